/*
 * Lays out a picture beside a wrapping message and asks the question through the static
 * CheckMessageInfo. That call first looks for a scripted answer; without one it fills a local
 * dialog with SetMessage and runs it modally. Both ways end in the same journal record.
 */
#include "WarningDlg.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ModalScript.h"

namespace VantrelGUIToolkit {

CWarningDlg::CWarningDlg(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    m_pLabelPixmap = new QLabel(GetSetUpUiWidget());
    m_pLabelPixmap->setObjectName(QStringLiteral("m_pLabelPixmap"));
    m_pLabelText = new QLabel(GetSetUpUiWidget());
    m_pLabelText->setObjectName(QStringLiteral("m_pLabelText"));
    m_pLabelText->setWordWrap(true);
    auto* pLayout = new QHBoxLayout(GetSetUpUiWidget());
    pLayout->setContentsMargins(20, 16, 20, 8);
    pLayout->setSpacing(12);
    pLayout->addWidget(m_pLabelPixmap, 0, Qt::AlignTop);
    pLayout->addWidget(m_pLabelText, 1);
    setMinimumSize(360, 170);
}

CWarningDlg::~CWarningDlg() = default;

void CWarningDlg::SetMessage(const QString& strTitle, const QString& strText, const QPixmap& pixmap)
{
    SetTitle(strTitle);
    m_pLabelText->setText(strText);
    m_pLabelPixmap->setPixmap(pixmap);
    // A hidden label takes no room in the layout, so the text moves to the left edge when there is
    // no picture.
    m_pLabelPixmap->setVisible(!pixmap.isNull());
}

QString CWarningDlg::GetText() const
{
    return m_pLabelText->text();
}

int CWarningDlg::CheckMessageInfo(const QString& strTitle, const QString& strText, QWidget* pParent,
                                  const QPixmap& pixmap)
{
    static const QString kCall = QStringLiteral("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo");
    QVariant vAnswer;
    int nResult = 0;
    if (CModalScript::TakeAnswer(kCall, &vAnswer)) {
        // A scripted number is returned as it is, so 5 stays 5, while the dialog yields only 1 or
        // 0.
        nResult = vAnswer.toInt();
    } else {
        CWarningDlg dlg(pParent);
        dlg.SetMessage(strTitle, strText, pixmap);
        nResult = dlg.exec() == QDialog::Accepted ? 1 : 0;
    }
    CModalScript::Record(kCall, {{"title", strTitle}, {"text", strText}, {"pixmap", !pixmap.isNull()}}, pParent,
                         nResult);
    return nResult;
}

} // namespace VantrelGUIToolkit
