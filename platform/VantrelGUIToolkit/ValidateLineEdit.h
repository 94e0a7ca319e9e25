#pragma once
// A line edit that tells the operator why a keystroke was refused: when its
// validator refuses an input, the refusal tip (if set) is shown under the
// field as a tool tip (CToolTip). IsInputAcceptable() answers whether the
// current text passes the validator (true without one).
#include <QString>

#include "LineEdit.h"

namespace VantrelGUIToolkit {

class CValidateLineEdit : public CLineEdit
{
    Q_OBJECT
public:
    explicit CValidateLineEdit(QWidget* parent = nullptr);
    ~CValidateLineEdit() override;

    void SetRefusalTip(const QString& strTip);
    QString GetRefusalTip() const { return m_strRefusalTip; }
    bool IsInputAcceptable() const;

signals:
    // The validator refused an input.
    void SignalInputRefused();

private:
    void OnInputRejected();

    QString m_strRefusalTip;
};

} // namespace VantrelGUIToolkit
