/*
 * Builds a picture and text box whose buttons depend on m_bNoticeOnly, and overrides exec() so
 * that a scripted answer can replace the modal run. The constructor sets a default text, which
 * SetText may replace before exec().
 */
#include "WarningExDlg.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ModalScript.h"

namespace VantrelGUIToolkit {

CWarningExDlg::CWarningExDlg(QWidget* parent, bool bNoticeOnly, const QPixmap& pixmap)
    : CBaseDialogWithBottom(parent), m_bNoticeOnly(bNoticeOnly)
{
    SetTitle(tr("Information"));
    m_pLabelPixmap = new QLabel(GetSetUpUiWidget());
    m_pLabelPixmap->setObjectName(QStringLiteral("m_pLabelPixmap"));
    m_pLabelPixmap->setPixmap(pixmap);
    m_pLabelPixmap->setVisible(!pixmap.isNull());
    m_pLabelText = new QLabel(tr("The graphics of this computer do not support this function."), GetSetUpUiWidget());
    m_pLabelText->setObjectName(QStringLiteral("m_pLabelText"));
    m_pLabelText->setWordWrap(true);
    auto* pLayout = new QHBoxLayout(GetSetUpUiWidget());
    pLayout->setContentsMargins(20, 16, 20, 8);
    pLayout->setSpacing(12);
    pLayout->addWidget(m_pLabelPixmap, 0, Qt::AlignTop);
    pLayout->addWidget(m_pLabelText, 1);
    // The single button of a notice is the cancel button relabelled; the confirm button is hidden.
    if (m_bNoticeOnly) {
        SetCancelBtnText(tr("OK"));
        SetConfirmBtnVisible(false);
    }
    setMinimumSize(360, 170);
}

CWarningExDlg::~CWarningExDlg() = default;

void CWarningExDlg::SetText(const QString& strText)
{
    m_pLabelText->setText(strText);
}

QString CWarningExDlg::GetText() const
{
    return m_pLabelText->text();
}

int CWarningExDlg::exec()
{
    static const QString kCall = QStringLiteral("VantrelGUIToolkit::CWarningExDlg::exec");
    QVariant vAnswer;
    int nResult = 0;
    if (CModalScript::TakeAnswer(kCall, &vAnswer)) {
        // Any nonzero script number counts as confirm: 7 gives Accepted, which is 1.
        nResult = vAnswer.toInt() != 0 ? QDialog::Accepted : QDialog::Rejected;
        // No dialog ran, so the result is stored by hand to make result() agree with the returned
        // value.
        setResult(nResult);
    } else {
        nResult = CBaseDialogWithBottom::exec();
    }
    // The text is read here, after the run, so the journal holds what SetText last set.
    CModalScript::Record(kCall, {{"text", GetText()}, {"noticeOnly", m_bNoticeOnly}}, parentWidget(), nResult);
    return nResult;
}

} // namespace VantrelGUIToolkit
