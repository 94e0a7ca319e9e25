/*
 * Fills a read-only dialog with the person behind a card number. The constructor builds the form
 * and puts it in its blank state; SetCardHolderInfo then asks the person register for the record,
 * converts its texts for display and takes the department name from the organization manager and
 * the photo from the register. Clear brings back the blank state whenever a look-up fails, so the
 * labels hold either one person's data or the placeholders.
 */
#include "CardHolderDetailsInfor.h"

#include "ui_DlgCardHolderDetailInfo.h"

#include <QCoreApplication>

#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/IOrgnizationManagerEx.h>
#include <vantreldesk/IPersonelManager.h>

#include "RegisteredPhoto.h"

namespace StatusMonitorPlugin {

namespace {
QString FromLocal(const std::string& str)
{
    // The conversion gets a C string, so text after an embedded NUL would be dropped.
    return VantrelGUIToolkit::ConvertToUnicode(str.c_str());
}
} // namespace

CCardHolderDetailsInfor::CCardHolderDetailsInfor(QWidget* parent)
    : VantrelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::DlgCardHolderDetailInfo)
{
    // Must come first: the labels used below exist only after setupUi.
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Card Holder Details"));
    setFixedSize(637, 400);
    SetConfirmBtnVisible(false);
    SetCancelBtnText(tr("Close"));
    for (QLabel* pCaption : {m_pUi->label, m_pUi->label_2, m_pUi->label_3, m_pUi->label_8, m_pUi->label_7, m_pUi->label_4,
                             m_pUi->label_5, m_pUi->label_6, m_pUi->label_9}) {
        // The tooltip takes the caption before the colon is added: "Name" gives the tooltip "Name"
        // and the text "Name:". Running this loop twice would add a second colon.
        pCaption->setToolTip(pCaption->text());
        pCaption->setText(pCaption->text() + QStringLiteral(":"));
    }
    Clear();
}

// Defined here because the unique_ptr can delete the form only where its full type is known, and
// the header merely declares it.
CCardHolderDetailsInfor::~CCardHolderDetailsInfor() = default;

void CCardHolderDetailsInfor::Clear()
{
    const QString strNone = QStringLiteral("-");
    for (QLabel* pValue : {m_pUi->m_pLabelPersonNo, m_pUi->m_pLabelName, m_pUi->m_pLabelGender, m_pUi->m_pLabelIDType,
                           m_pUi->m_pLabelIDNo, m_pUi->m_pLabelDepartment, m_pUi->m_pLabelContactNo,
                           m_pUi->m_pLabelAddress, m_pUi->m_pLableEmail}) {
        pValue->setText(strNone);
    }
    CRegisteredPhoto::ShowDefault(m_pUi->m_pRegistPicture);
}

void CCardHolderDetailsInfor::SetCardHolderInfo(const QString& strCardNo)
{
    CPublicClientController* pController = VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    // An empty number skips the register entirely and shares the early return with a missing
    // register.
    vantreldesk::IPersonelManager* pManager = strCardNo.isEmpty() ? nullptr : pController->GetPersonelManager();
    if (!pManager) {
        return;
    }
    vantreldesk::PersonelInfoStruct struPersonel;
    if (!pManager->GetPersonelInfoByCardNo(strCardNo.toStdString(), struPersonel)) {
        // Without this, the previous holder's details would stay on show under a card that was not
        // found.
        Clear();
        return;
    }
    m_pUi->m_pLabelPersonNo->setText(FromLocal(struPersonel.strPersonNo));
    m_pUi->m_pLabelName->setText(FromLocal(struPersonel.strName));
    m_pUi->m_pLabelGender->setText(struPersonel.nGender == 1 ? tr("Male") : tr("Female"));
    m_pUi->m_pLabelIDType->setText(GetIDTypeText(struPersonel.nIDType));
    m_pUi->m_pLabelIDNo->setText(FromLocal(struPersonel.strIDNo));
    // Stays empty without an organization manager, so the row then turns blank instead of keeping
    // its "-".
    QString strDepartment;
    if (vantreldesk::IOrgnizationManagerEx* pOrgManager = pController->GetOrgnizationExManager()) {
        strDepartment = FromLocal(pOrgManager->GetOrgnizationName(struPersonel.strOrgGUID));
    }
    m_pUi->m_pLabelDepartment->setText(strDepartment);
    m_pUi->m_pLabelContactNo->setText(FromLocal(struPersonel.strPhone));
    m_pUi->m_pLabelAddress->setText(FromLocal(struPersonel.strAddress));
    m_pUi->m_pLableEmail->setText(FromLocal(struPersonel.strEmail));
    // The photo is looked up by the person id from the record, not by the card number.
    CRegisteredPhoto::Show(pManager, struPersonel.nPersonId, m_pUi->m_pRegistPicture);
}

QString CCardHolderDetailsInfor::GetIDTypeText(int nIDType)
{
    // The texts are translated in the "QObject" context, not this class's, so their translations
    // must be filed there. A code outside 1 to 7, such as 0 or 8, gives an empty text.
    switch (nIDType) {
    case 1: return QCoreApplication::translate("QObject", "ID Card");
    case 2: return QCoreApplication::translate("QObject", "Student Card");
    case 3: return QCoreApplication::translate("QObject", "Officer Card");
    case 4: return QCoreApplication::translate("QObject", "Hong Kong and Macao Passport");
    case 5: return QCoreApplication::translate("QObject", "Driver's license");
    case 6: return QCoreApplication::translate("QObject", "Passport");
    case 7: return QCoreApplication::translate("QObject", "Other Card");
    default: return QString();
    }
}

} // namespace StatusMonitorPlugin
