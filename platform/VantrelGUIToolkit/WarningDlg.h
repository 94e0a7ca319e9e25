#pragma once
// The toolkit's question box: a picture (none when empty), a message and
// confirm and cancel buttons under a title.
//
// CheckMessageInfo asks and answers 1 for confirm, 0 otherwise. A scripted
// next answer ("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo", a number)
// is returned without showing anything. Every question is journalled with
// its title, text and answer.
#include <QPixmap>

#include "BaseDialogWithBottom.h"

class QLabel;

namespace VantrelGUIToolkit {

class CWarningDlg : public CBaseDialogWithBottom
{
    Q_OBJECT
public:
    explicit CWarningDlg(QWidget* parent = nullptr);
    ~CWarningDlg() override;

    void SetMessage(const QString& strTitle, const QString& strText, const QPixmap& pixmap = QPixmap());
    QString GetText() const;

    static int CheckMessageInfo(const QString& strTitle, const QString& strText, QWidget* pParent,
                                const QPixmap& pixmap = QPixmap());

private:
    QLabel* m_pLabelPixmap = nullptr;
    QLabel* m_pLabelText = nullptr;
};

} // namespace VantrelGUIToolkit
