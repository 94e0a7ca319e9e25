/*
 * Fills the strip from a card number in two steps: FillPerson looks the person up in the host's
 * register and writes the fields, then ShowCapturedPicture downloads the picture of the swipe.
 * Both pictures go through ShowPicture, which keeps the unscaled original in a member and paints
 * either a scaled copy or the default photo. The event filter on the two labels scales again from
 * those originals whenever a label is resized. Clear returns the fields, pictures and page to
 * their empty state, and FillPerson calls it when the register does not know the card.
 */
#include "HolderInfo.h"

#include "ui_HolderInfo.h"

#include <new>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEvent>

#include <Corvane/StringUtil.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/IOrgnizationManagerEx.h>
#include <vantreldesk/IPersonelManager.h>

#include "ui/Public/PictureDownloader.h"

namespace StatusMonitorPlugin {

namespace {

const char* const kDefaultPhoto =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/default_photo.png";
// Worn by the button while the details are open, when a click would hide them; kShowStyle is for
// the collapsed state.
const char* const kHideStyle =
    "QPushButton{border: none;margin:0;border-image:url(:/VantrelDesk/Alarm/Images/Alarm/Hide.png); }";
const char* const kShowStyle =
    "QPushButton{border: none;margin:0;border-image:url(:/VantrelDesk/Alarm/Images/Alarm/Show.png); }";

// The context is spelled out because tr() on the class would look under its namespace-qualified
// name, StatusMonitorPlugin::CHolderInfo. Without a translation the English source text comes
// back.
QString Tr(const char* szText)
{
    return QCoreApplication::translate("CHolderInfo", szText);
}

// The text is passed by c_str(), so anything after an embedded null character is dropped.
QString LocalText(const std::string& str)
{
    return VantrelGUIToolkit::ConvertToUnicode(str.c_str());
}

// A code outside 1 to 7 gives an empty string, which leaves the certificate field blank.
QString CertificateTypeText(int nType)
{
    switch (nType) {
    case 1: return Tr("ID Card");
    case 2: return Tr("Student Card");
    case 3: return Tr("Officer Card");
    case 4: return Tr("Hong Kong and Macao Passport");
    case 5: return Tr("Driver's license");
    case 6: return Tr("Passport");
    case 7: return Tr("Other Card");
    default: return QString();
    }
}

// The photo in a hex text; a trailing odd digit is no whole byte and is left
// out. Null when the text holds no picture.
QPixmap PhotoFromHex(const std::string& strHex)
{
    // Two hex digits make one byte: a text of 5 digits gives nBytes = 2, and substr below passes
    // on only the first 4 digits.
    const std::size_t nBytes = strHex.size() / 2;
    // The nothrow form returns null when memory runs out, so a huge photo text ends as a null
    // picture instead of an exception.
    std::unique_ptr<unsigned char[]> pBuffer(new (std::nothrow) unsigned char[nBytes]);
    if (!pBuffer) {
        return QPixmap();
    }
    std::size_t nWritten = 0;
    // The count written is checked against the buffer as well, because Decode reads nWritten bytes
    // from it.
    if (!Corvane::StringUtil::HexString2Value(strHex.substr(0, nBytes * 2), pBuffer.get(), nBytes, &nWritten)
        || nWritten > nBytes) {
        return QPixmap();
    }
    QPixmap pixmap;
    CPictureDownloader::Decode(reinterpret_cast<const char*>(pBuffer.get()), nWritten, pixmap);
    return pixmap;
}

} // namespace

CHolderInfo::CHolderInfo(QWidget* parent) : QFrame(parent, Qt::FramelessWindowHint), m_pUi(new Ui::HolderInfo)
{
    m_pUi->setupUi(this);
    QLabel* const pCaptions[] = {m_pUi->label, m_pUi->label_2, m_pUi->label_3, m_pUi->label_6, m_pUi->label_7,
                                 m_pUi->label_8, m_pUi->label_5, m_pUi->label_4, m_pUi->label_9};
    for (QLabel* pCaption : pCaptions) {
        // The tooltip is taken before the colon is added, so a caption "Name" shows as "Name:" but
        // its tooltip stays "Name".
        pCaption->setToolTip(pCaption->text());
        pCaption->setText(pCaption->text() + QLatin1Char(':'));
    }
    m_pUi->m_pInformationLabel->setText(Tr("Card Holder Information"));
    connect(m_pUi->m_pBtnShowHideContent, &QAbstractButton::clicked, this, &CHolderInfo::ShowHideHolderInfo);
    // A picture follows its label's size, scaled each time from the picture as it came.
    m_pUi->m_pRegister->installEventFilter(this);
    m_pUi->m_pSnapPicture->installEventFilter(this);
    // Has to follow setupUi, as it writes to the form's widgets. It gives a new strip the same
    // state as one that was cleared later.
    Clear();
}

// Defined here, where ui_HolderInfo.h makes Ui::HolderInfo a complete type; the unique_ptr in the
// header could not delete it from the forward declaration alone.
CHolderInfo::~CHolderInfo() = default;

// Leaves m_struIDCard alone, so GetIDCardInfo still returns the last record after a clear.
void CHolderInfo::Clear()
{
    VantrelGUIToolkit::CLineEdit* const pFields[] = {
        m_pUi->m_pStuffNumberEdit, m_pUi->m_pNameEdit,    m_pUi->m_pGenderEdit,
        m_pUi->m_pCertiTypeEdit,   m_pUi->m_pCertiNumberEdit, m_pUi->m_pDepartmentEdit,
        m_pUi->m_pPhoneEdit,       m_pUi->m_pHomeAddress, m_pUi->m_pEmail};
    for (VantrelGUIToolkit::CLineEdit* pField : pFields) {
        pField->clear();
    }
    ShowPicture(m_pUi->m_pRegister, m_pixRegister, QPixmap());
    ShowPicture(m_pUi->m_pSnapPicture, m_pixSnap, QPixmap());
    m_pUi->stackedWidget->setCurrentIndex(1);
}

void CHolderInfo::SetData(const QString& strCardNo, const QString& strPictureUrl, const QString& strDeviceGUID)
{
    if (strCardNo.isEmpty()) {
        Clear();
        return;
    }
    if (!CObjectSingleton<CPublicClientController>::Instance()->GetPersonelManager()) {
        return;
    }
    // The person comes first because FillPerson calls Clear for an unknown card, and that resets
    // the captured picture too. In the reverse order the picture of such a swipe would be lost;
    // this way it still shows beside empty fields.
    FillPerson(strCardNo, true);
    ShowCapturedPicture(strPictureUrl, strDeviceGUID);
}

void CHolderInfo::SetData(const QString& strCardNo, const QString& strPictureUrl, const QString& strDeviceGUID,
                          const IDCardInfoStruct& struIDCard)
{
    if (strCardNo.isEmpty()) {
        Clear();
        return;
    }
    // The record is kept and drawn before the register is asked for, so the ID card view is up to
    // date even when there is no register to fill the other fields from.
    m_struIDCard = struIDCard;
    m_pUi->m_pIDCardWidget->SetIDCardInfo(struIDCard);
    if (!CObjectSingleton<CPublicClientController>::Instance()->GetPersonelManager()) {
        return;
    }
    // False skips the registered photo, as the ID card view takes its place. For an unknown card
    // FillPerson switches the stack to page 1 through Clear, so a page picked with SetStackedIndex
    // before this call does not survive it.
    FillPerson(strCardNo, false);
    ShowCapturedPicture(strPictureUrl, strDeviceGUID);
}

bool CHolderInfo::FillPerson(const QString& strCardNo, bool bWithPhoto)
{
    CPublicClientController* pController = CObjectSingleton<CPublicClientController>::Instance();
    vantreldesk::IPersonelManager* pPersonel = pController->GetPersonelManager();
    if (!pPersonel) {
        return false;
    }
    vantreldesk::PersonelInfoStruct struPerson;
    // The register takes the card number as a std::string in the toolkit's encoding, the reverse
    // of what LocalText does for the texts that come back.
    if (!pPersonel->GetPersonelInfoByCardNo(VantrelGUIToolkit::ConvertFromUnicode(strCardNo).toStdString(),
                                            struPerson)) {
        Clear();
        return false;
    }
    m_pUi->m_pStuffNumberEdit->setText(LocalText(struPerson.strPersonNo));
    m_pUi->m_pNameEdit->setText(LocalText(struPerson.strName));
    m_pUi->m_pGenderEdit->setText(struPerson.nGender == 1 ? Tr("Male") : Tr("Female"));
    m_pUi->m_pCertiTypeEdit->setText(CertificateTypeText(struPerson.nIDType));
    m_pUi->m_pCertiNumberEdit->setText(LocalText(struPerson.strIDNo));
    // The person record holds only the organisation's GUID; the name is looked up separately, and
    // the department stays empty when there is no organisation manager.
    vantreldesk::IOrgnizationManagerEx* pOrganisations = pController->GetOrgnizationExManager();
    m_pUi->m_pDepartmentEdit->setText(
        pOrganisations ? LocalText(pOrganisations->GetOrgnizationName(struPerson.strOrgGUID)) : QString());
    m_pUi->m_pPhoneEdit->setText(LocalText(struPerson.strPhone));
    m_pUi->m_pHomeAddress->setText(LocalText(struPerson.strAddress));
    m_pUi->m_pEmail->setText(LocalText(struPerson.strEmail));
    // Long texts read from their start.
    for (QLineEdit* pField : m_pUi->m_pFrameInfo->findChildren<QLineEdit*>()) {
        pField->setCursorPosition(0);
    }
    if (bWithPhoto) {
        ShowRegisteredPhoto(struPerson.strPersonGUID, struPerson.nPersonId);
    }
    return true;
}

// Relies on FillPerson having found the register, and does not test the pointer again. The hex
// photo stored under the person's GUID is tried first; the raw bytes stored under the numeric id
// are asked for only when that text is empty.
void CHolderInfo::ShowRegisteredPhoto(const std::string& strPersonGUID, int nPersonId)
{
    vantreldesk::IPersonelManager* pPersonel =
        CObjectSingleton<CPublicClientController>::Instance()->GetPersonelManager();
    // A photo that cannot be read shows the default photo, never the photo
    // of the holder shown before.
    QPixmap pixPhoto;
    const std::string strHex = pPersonel->GetPersonelPhotoHex(strPersonGUID);
    if (!strHex.empty()) {
        // A hex text that is present but yields no picture does not lead to the second source;
        // ShowPicture then gets a null picture and shows the default photo.
        pixPhoto = PhotoFromHex(strHex);
    } else {
        std::string strPhoto;
        if (pPersonel->GetPersonelPhoto(nPersonId, strPhoto) && !strPhoto.empty()) {
            CPictureDownloader::Decode(strPhoto.data(), strPhoto.size(), pixPhoto);
        }
    }
    ShowPicture(m_pUi->m_pRegister, m_pixRegister, pixPhoto);
}

void CHolderInfo::ShowCapturedPicture(const QString& strPictureUrl, const QString& strDeviceGUID)
{
    // The picture of this swipe, or the default photo: a failed download
    // must not leave the picture of an earlier swipe on show.
    QPixmap pixPicture;
    QByteArray baPicture;
    // kPictureBufferSize, 1048576 bytes or 1 MiB, is the buffer size handed to the download.
    if (CPictureDownloader::Download(VantrelGUIToolkit::ConvertFromUnicode(strDeviceGUID),
                                     VantrelGUIToolkit::ConvertFromUnicode(strPictureUrl), kPictureBufferSize,
                                     baPicture)) {
        CPictureDownloader::Decode(baPicture, pixPicture);
    }
    ShowPicture(m_pUi->m_pSnapPicture, m_pixSnap, pixPicture);
}

// pixOriginal is the member that belongs to the label, m_pixRegister or m_pixSnap. It is replaced
// even by a null picture, because eventFilter would otherwise paint the earlier picture over the
// default photo at the next resize.
void CHolderInfo::ShowPicture(QLabel* pLabel, QPixmap& pixOriginal, const QPixmap& pixPicture)
{
    pixOriginal = pixPicture;
    if (pixOriginal.isNull()) {
        pLabel->setPixmap(QPixmap(QString::fromLatin1(kDefaultPhoto)));
    } else {
        FitPicture(pLabel, pixOriginal);
    }
}

// Fills the label exactly and gives up the proportions: a 300 x 400 picture on a 100 x 100 label
// becomes 100 x 100.
void CHolderInfo::FitPicture(QLabel* pLabel, const QPixmap& pixOriginal)
{
    pLabel->setPixmap(pixOriginal.scaled(pLabel->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

bool CHolderInfo::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A resize event arrives after the label has its new size, so FitPicture can read size()
    // directly. Null originals are skipped, which leaves the default photo in place.
    if (pEvent->type() == QEvent::Resize) {
        if (pWatched == m_pUi->m_pRegister && !m_pixRegister.isNull()) {
            FitPicture(m_pUi->m_pRegister, m_pixRegister);
        } else if (pWatched == m_pUi->m_pSnapPicture && !m_pixSnap.isNull()) {
            FitPicture(m_pUi->m_pSnapPicture, m_pixSnap);
        }
    }
    // The event is passed on rather than swallowed, so the label still handles its own resize.
    return QFrame::eventFilter(pWatched, pEvent);
}

void CHolderInfo::SetStackedIndex(int nIndex)
{
    m_pUi->stackedWidget->setCurrentIndex(nIndex);
}

bool CHolderInfo::IsHolderInfoShown() const
{
    // Asks isHidden, not isVisible: isVisible is also false while a parent is hidden, and the
    // strip would then count as collapsed although its details are open.
    return !m_pUi->m_pFrameInfo->isHidden();
}

void CHolderInfo::ShowHideHolderInfo()
{
    int nHeight = m_pUi->pFrameUp->height();
    // Read before anything changes, so it holds the old state: details that were shown are about
    // to be collapsed, which is the value SignalRaise carries.
    const bool bRaised = IsHolderInfoShown();
    if (!bRaised) {
        m_pUi->m_pBtnShowHideContent->setStyleSheet(QString::fromLatin1(kHideStyle));
        m_pUi->m_pBtnShowHideContent->setToolTip(Tr("Hide"));
        m_pUi->m_pFrameInfo->show();
        nHeight += m_pUi->m_pFrameInfo->height();
    } else {
        m_pUi->m_pBtnShowHideContent->setStyleSheet(QString::fromLatin1(kShowStyle));
        m_pUi->m_pBtnShowHideContent->setToolTip(Tr("Show"));
        m_pUi->m_pFrameInfo->hide();
    }
    // The height is fixed to the parts on show. With a title bar of 40 and details of 200 pixels,
    // it is 240 when expanded and 40 when collapsed. The signal follows, so a receiver already
    // finds the new height set.
    setFixedHeight(nHeight);
    emit SignalRaise(bRaised);
}

} // namespace StatusMonitorPlugin
