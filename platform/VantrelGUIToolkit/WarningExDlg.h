#pragma once
// The toolkit's notice that a function cannot run on this computer's
// display: a picture (none when empty) and a text under the title
// "Information". With bNoticeOnly the box has one "OK" button; without it,
// confirm and cancel (the caller asks whether to go on).
//
// exec() takes a scripted next answer ("VantrelGUIToolkit::CWarningExDlg::exec",
// a number: 1 confirm, 0 cancel) without showing anything; every run is
// journalled with the text and the answer.
#include <QPixmap>

#include "BaseDialogWithBottom.h"

class QLabel;

namespace VantrelGUIToolkit {

class CWarningExDlg : public CBaseDialogWithBottom
{
    Q_OBJECT
public:
    CWarningExDlg(QWidget* parent, bool bNoticeOnly, const QPixmap& pixmap = QPixmap());
    ~CWarningExDlg() override;

    // The default text says that the display does not support the function.
    void SetText(const QString& strText);
    QString GetText() const;
    bool IsNoticeOnly() const { return m_bNoticeOnly; }

    int exec() override;

private:
    QLabel* m_pLabelPixmap = nullptr;
    QLabel* m_pLabelText = nullptr;
    bool m_bNoticeOnly = true;
};

} // namespace VantrelGUIToolkit
