/*
 * Builds a form with recipient, subject, attachment names and body, and reports how the dialog was
 * answered. The constructor keeps pictures, subject and body as members and fills the widgets from
 * the same arguments. exec() takes its result from a scripted answer if one is waiting, otherwise
 * from the base dialog, and journals the members either way, so text edited in the fields reaches
 * neither the journal nor the getters.
 */
#include "SendEmailDlg.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

CSendEmailDlg::CSendEmailDlg(QWidget* parent, const QStringList& lstPicturePaths, const QString& strSubject,
                             const QString& strBody)
    : CBaseDialogWithBottom(parent), m_lstPicturePaths(lstPicturePaths), m_strSubject(strSubject), m_strBody(strBody)
{
    SetTitle(tr("Send Email"));
    auto* pEditTo = new QLineEdit(GetSetUpUiWidget());
    // The widgets are locals owned by their Qt parent; the object name lets code outside the
    // constructor find them with findChild().
    pEditTo->setObjectName(QStringLiteral("m_pEditTo"));
    auto* pEditSubject = new QLineEdit(strSubject, GetSetUpUiWidget());
    pEditSubject->setObjectName(QStringLiteral("m_pEditSubject"));
    auto* pEditBody = new QPlainTextEdit(strBody, GetSetUpUiWidget());
    pEditBody->setObjectName(QStringLiteral("m_pEditBody"));
    QStringList lstNames;
    // Shows b.png for /a/b.png; the full paths stay in m_lstPicturePaths.
    for (const QString& strPath : lstPicturePaths) lstNames << QFileInfo(strPath).fileName();
    auto* pLabelFiles = new QLabel(lstNames.join(QStringLiteral("; ")), GetSetUpUiWidget());
    pLabelFiles->setObjectName(QStringLiteral("m_pLabelAttachments"));
    pLabelFiles->setWordWrap(true);
    auto* pLayout = new QFormLayout(GetSetUpUiWidget());
    pLayout->setContentsMargins(20, 16, 20, 8);
    pLayout->addRow(tr("To"), pEditTo);
    pLayout->addRow(tr("Subject"), pEditSubject);
    pLayout->addRow(tr("Attachment"), pLabelFiles);
    pLayout->addRow(tr("Content"), pEditBody);
    GetConfirmBtn()->setText(tr("Send"));
    resize(480, 360);
}

CSendEmailDlg::~CSendEmailDlg() = default;

int CSendEmailDlg::exec()
{
    static const QString kCall = QStringLiteral("CSendEmailDlg::exec");
    QVariant vAnswer;
    int nResult = 0;
    if (StandIn::Script::Instance().TakeAnswer(kCall, &vAnswer)) {
        // An answer that does not convert to a number becomes 0 and counts as rejected.
        nResult = vAnswer.toInt() != 0 ? QDialog::Accepted : QDialog::Rejected;
        // The base exec() is skipped here, so result() must be set by hand to agree with the
        // return value.
        setResult(nResult);
    } else {
        nResult = CBaseDialogWithBottom::exec();
    }
    StandIn::Journal::Instance().Record(QStringLiteral("ViewBroker"), kCall,
        {{"parent", parentWidget() ? QString::fromLatin1(parentWidget()->metaObject()->className()) : QString()},
         {"pictures", m_lstPicturePaths}, {"subject", m_strSubject}, {"body", m_strBody}},
        nResult);
    return nResult;
}
