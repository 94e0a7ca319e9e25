#pragma once
// The toolkit's tag dialog: the tag's time (read only) and its name. Confirm
// is enabled while the name holds more than blanks; it emits SignalSaveInput
// with the time text and the name, then accepts.
//
// exec() takes a scripted next answer ("VantrelGUIToolkit::CTagEditDialog::exec"):
// a text is typed as the name and confirmed, a number 1 confirms the name
// shown, 0 cancels; nothing is shown then. A confirm with a blank name
// emits nothing and answers 0, as the operator could not confirm it.
#include "BaseDialogWithBottom.h"

class QLabel;
class QLineEdit;

namespace VantrelGUIToolkit {

class CTagEditDialog : public CBaseDialogWithBottom
{
    Q_OBJECT
public:
    explicit CTagEditDialog(QWidget* parent = nullptr);
    ~CTagEditDialog() override;

    void SetTagTime(const QString& strTime);
    QString GetTagTime() const;
    void SetInputText(const QString& strText);
    QString GetInputText() const;
    QLineEdit* GetNameEdit() const { return m_pEditName; }

    int exec() override;

signals:
    void SignalSaveInput(const QString& strTagTime, const QString& strTagName);

private slots:
    void OnConfirm();
    void OnTextChanged(const QString& strText);

private:
    QLabel* m_pLabelTime = nullptr;
    QLineEdit* m_pEditName = nullptr;
};

} // namespace VantrelGUIToolkit
