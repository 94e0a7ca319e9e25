/*
 * Shows the holder of one swipe, looked up by card number. Both SetData overloads store the
 * number, let FillPerson write the labels from the person register, and then let ShowCaptured
 * fetch and scale the captured picture before they return. ClearHolderInfo is the common reset,
 * used at construction, for an empty card number and for a card the register does not know. The
 * stored number is what the details dialog opens with. SetData picks no page of the photo stack
 * when the holder is found, so that is left to SetStackedIndex.
 */
#include "RealCardRecordHolderInfo.h"

#include "ui_RealCardRecordHolderInfo.h"

#include <QCoreApplication>
#include <QPixmap>

#include <new>

#include <Corvane/Log.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/IOrgnizationManagerEx.h>
#include <vantreldesk/IPersonelManager.h>

#include "CardHolderDetailsInfor.h"
#include "RegisteredPhoto.h"
#include "ui/Public/PictureDownloader.h"

namespace StatusMonitorPlugin {

namespace {
// Shown when a picture address came with the swipe but gave no picture; a swipe without an address
// gets the default photo instead.
const char* const kFailedPicture =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/GetPicFailed.png";

CPublicClientController* Controller()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}
} // namespace

CRealCardRecordHolderInfo::CRealCardRecordHolderInfo(QWidget* parent)
    : QFrame(parent, Qt::FramelessWindowHint), m_pUi(new Ui::RealCardRecordHolderInfo)
{
    m_pUi->setupUi(this);
    for (QLabel* pCaption : {m_pUi->label, m_pUi->label_2, m_pUi->label_4}) {
        // The tooltip takes the caption before the colon is appended, so it shows the plain text.
        pCaption->setToolTip(pCaption->text());
        pCaption->setText(pCaption->text() + QStringLiteral(":"));
    }
    // clicked is emitted for the user's click but not for setCheckState, so SetAutoSelectState can
    // set the box without sending SignalAutoSelect back to its caller.
    connect(m_pUi->m_pChkAutoSelect, &QAbstractButton::clicked, this, &CRealCardRecordHolderInfo::OnAutoSelect);
    connect(m_pUi->m_pBtnDetails, &QAbstractButton::clicked, this, &CRealCardRecordHolderInfo::OnBtnDetails);
    ClearHolderInfo();
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only forward-declares that class.
CRealCardRecordHolderInfo::~CRealCardRecordHolderInfo() = default;

void CRealCardRecordHolderInfo::ClearHolderInfo()
{
    const QString strNone = QStringLiteral("-");
    m_pUi->m_pLabelPersonNo->setText(strNone);
    m_pUi->m_pLabelPersonName->setText(strNone);
    m_pUi->m_pLabelPersonGender->setText(strNone);
    m_pUi->m_pLabelDepartment->setText(strNone);
    CRegisteredPhoto::ShowDefault(m_pUi->m_pRegister);
    CRegisteredPhoto::ShowDefault(m_pUi->m_pSnapPicture);
    m_pUi->stackedWidget->setCurrentIndex(1);
    // Details opened after a reset gets an empty card number.
    m_strCardNo.clear();
}

void CRealCardRecordHolderInfo::SetData(const QString& strCardNo, const QString& strPictureUrl, const QString& strGUID)
{
    // Stored before the lookup, so Details has the number even when there is no person manager.
    m_strCardNo = strCardNo;
    if (strCardNo.isEmpty()) {
        ClearHolderInfo();
        return;
    }
    vantreldesk::IPersonelManager* pManager = Controller()->GetPersonelManager();
    if (!pManager) {
        return;
    }
    // The result is ignored on purpose of the order: an unknown card leaves "-" in the labels, yet
    // its captured picture is still shown. FillPerson must come first, because its reset puts the
    // default photo into the captured-picture label too and would wipe what ShowCaptured had set.
    FillPerson(pManager, strCardNo, true);
    ShowCaptured(strPictureUrl, strGUID);
}

void CRealCardRecordHolderInfo::SetData(const QString& strCardNo, const QString& strPictureUrl, const QString& strGUID,
                                        const IDCardInfoStruct& struIDCard)
{
    m_strCardNo = strCardNo;
    if (strCardNo.isEmpty()) {
        ClearHolderInfo();
        return;
    }
    // The ID card comes from the swipe itself, so it is filled in before the person manager is
    // needed.
    m_pUi->m_pIDCardWidget->SetIDCardInfo(struIDCard);
    vantreldesk::IPersonelManager* pManager = Controller()->GetPersonelManager();
    if (!pManager) {
        return;
    }
    FillPerson(pManager, strCardNo, false);
    ShowCaptured(strPictureUrl, strGUID);
}

void CRealCardRecordHolderInfo::SetStackedIndex(int nIndex)
{
    m_pUi->stackedWidget->setCurrentIndex(nIndex);
}

void CRealCardRecordHolderInfo::SetAutoSelectState(int nState)
{
    // The number is a Qt::CheckState: 0 is unchecked, 1 partially checked and 2 checked. A bool
    // passed here would turn true into 1, which is not the checked state.
    m_pUi->m_pChkAutoSelect->setCheckState(static_cast<Qt::CheckState>(nState));
}

bool CRealCardRecordHolderInfo::FillPerson(vantreldesk::IPersonelManager* pManager, const QString& strCardNo,
                                           bool bWithPhoto)
{
    if (!pManager || strCardNo.isEmpty()) {
        return false;
    }
    vantreldesk::PersonelInfoStruct struPersonel;
    // A card missing from the register resets the whole view, including the stored card number and
    // the page, which goes back to the registered photo.
    if (!pManager->GetPersonelInfoByCardNo(strCardNo.toStdString(), struPersonel)) {
        ClearHolderInfo();
        return false;
    }
    m_pUi->m_pLabelPersonNo->setText(VantrelGUIToolkit::ConvertToUnicode(struPersonel.strPersonNo.c_str()));
    m_pUi->m_pLabelPersonName->setText(VantrelGUIToolkit::ConvertToUnicode(struPersonel.strName.c_str()));
    // The words are looked up in the "QObject" translation context, not in that of this class, so
    // their translations must stay there.
    m_pUi->m_pLabelPersonGender->setText(struPersonel.nGender == 1 ? QCoreApplication::translate("QObject", "Male")
                                                                    : QCoreApplication::translate("QObject", "Female"));
    // Stays empty when there is no organization manager; the label is then blank rather than "-".
    QString strDepartment;
    if (vantreldesk::IOrgnizationManagerEx* pOrgManager = Controller()->GetOrgnizationExManager()) {
        strDepartment = VantrelGUIToolkit::ConvertToUnicode(pOrgManager->GetOrgnizationName(struPersonel.strOrgGUID).c_str());
    }
    m_pUi->m_pLabelDepartment->setText(strDepartment);
    if (bWithPhoto) {
        CRegisteredPhoto::Show(pManager, struPersonel.nPersonId, m_pUi->m_pRegister);
    }
    return true;
}

bool CRealCardRecordHolderInfo::ShowCaptured(const QString& strPictureUrl, const QString& strGUID)
{
    QLabel* pLabel = m_pUi->m_pSnapPicture;
    if (strPictureUrl.isEmpty() || strGUID.isEmpty()) {
        CRegisteredPhoto::ShowDefault(pLabel);
        return false;
    }
    try {
        QByteArray baPicture;
        QPixmap pixmap;
        // Decode runs only after a successful Download, and a failure of either falls through to
        // the placeholder below. The picture is stretched to the label without keeping its
        // proportions: 400x200 in a 100x100 label becomes 100x100.
        if (CPictureDownloader::Download(strGUID.toUtf8(), strPictureUrl.toUtf8(), CPictureDownloader::kHolderBufferSize,
                                         baPicture)
            && CPictureDownloader::Decode(baPicture, pixmap)) {
            pLabel->setPixmap(pixmap.scaled(pLabel->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
            return true;
        }
    } catch (const std::bad_alloc&) {
        CORVANE_LOG_ERROR("VAD", "[CRealCardRecordHolderInfo::ShowCaptured] Out of memory showing the captured picture.");
    }
    // The picture of an earlier swipe must not stay on show for this one.
    pLabel->setPixmap(QPixmap(QString::fromLatin1(kFailedPicture)));
    return false;
}

void CRealCardRecordHolderInfo::OnAutoSelect()
{
    emit SignalAutoSelect(m_pUi->m_pChkAutoSelect->isChecked());
}

void CRealCardRecordHolderInfo::OnBtnDetails()
{
    try {
        CCardHolderDetailsInfor dlg(this);
        dlg.SetCardHolderInfo(m_strCardNo);
        // exec() runs its own event loop until the dialog closes, so SetData may change
        // m_strCardNo meanwhile; the dialog was given its number before that.
        dlg.exec();
    } catch (const std::bad_alloc&) {
        CORVANE_LOG_ERROR("VAD", "[CRealCardRecordHolderInfo::OnBtnDetails] Out of memory opening the details.");
    }
}

QString CRealCardRecordHolderInfo::GetIDTypeText(int nIDType)
{
    return CCardHolderDetailsInfor::GetIDTypeText(nIDType);
}

} // namespace StatusMonitorPlugin
