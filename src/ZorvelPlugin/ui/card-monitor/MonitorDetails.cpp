/*
 * Shows one card record in a separate frameless window with three tabs: the holder, the captured
 * picture and the video. SetData fills the holder tab from the person register and downloads the
 * swipe's picture, much as the holder strip does. The larger picture and the playback are passed
 * on to their own widgets, and the caller starts them and picks the tab and stack pages. Clear
 * resets all three parts, while ClearHolderInfo and ClearCapturedPicture each reset one. Resizing
 * a label scales its picture again from the unscaled original in m_pixRegister or m_pixSnap.
 */
#include "MonitorDetails.h"

#include "ui_MonitorDetails.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>

#include <new>
#include <string>

#include <Corvane/Log.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/IOrgnizationManagerEx.h>
#include <vantreldesk/IPersonelManager.h>

#include "CardHolderDetailsInfor.h"
#include "CreditCardRecordsPlaybackWnd.h"
#include "RegisteredPhoto.h"
#include "ui/StreamPlayWindow.h"
#include "ui/Public/PictureDownloader.h"
#include "ui/Public/PicturePreviewDlg.h"

namespace StatusMonitorPlugin {

namespace {

const char* const kFailedPicture =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/GetPicFailed.png";
const char* const kHolderIcon =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/CardHolderInfomation.png";
const char* const kPictureIcon =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/Picture.png";
const char* const kVideoIcon = ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/Video.png";
// Worn by the maximize button while the window is enlarged; kMaximizeStyle is for the normal size.
const char* const kRestoreStyle =
    "QPushButton{border: none;margin:0;border-image:url(:/VantrelDesk/Dialog/Images/Public/Control/Dialog/Restore.png);}";
const char* const kMaximizeStyle =
    "QPushButton{border: none;margin:0;border-image:url(:/VantrelDesk/Dialog/Images/Public/Control/Dialog/Maximize.png);}";

// The tabs of the record's three views.
enum Tab
{
    // The values are page indexes of the tab widget, so they must follow the order of the tabs in
    // the form. GetCurrentTab and signalCardRecordTabIndexChanged report the same numbers.
    kTabHolder = 0,
    kTabCapturedPicture = 1,
    kTabVideo = 2,
};
// Pages of the stacks.
const int kPageRegisteredPhoto = 1;
// Belongs to m_pVideoStackedWidget, whereas kPageRegisteredPhoto above is a page of
// m_pStackedWidget on the holder tab.
const int kPageVideoLink = 0;

CPublicClientController* Controller()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

QString LocalText(const std::string& str)
{
    return VantrelGUIToolkit::ConvertToUnicode(str.c_str());
}

// Forgets the original before showing the placeholder. The Fit methods skip a null original, so a
// later resize cannot bring the old picture back over the placeholder.
void ShowPlaceholder(QLabel* pLabel, const char* szPixmap, QPixmap& pixOriginal)
{
    pixOriginal = QPixmap();
    pLabel->setPixmap(QPixmap(QString::fromLatin1(szPixmap)));
}

} // namespace

// Qt::Window makes this a window of its own even when it has a parent; the parent still deletes
// it. Without a system frame, the title bar is the form's m_pTitleFrame.
CMonitorDetails::CMonitorDetails(QWidget* parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint), m_pUi(new Ui::CMonitorDetails)
{
    m_pUi->setupUi(this);

    setFixedSize(720, 540);
    m_pUi->m_pInformationLabel->setText(QCoreApplication::translate("CMonitorDetails", "Monitor Details"));
    m_pUi->m_pTitleFrame->SetOpenDoubleClickEnable(true);

    // Owned by the Qt object tree, so it needs no delete; the layout moves it under the widget it
    // manages.
    m_pPicturePanel = new CPicturePreviewDlg(this);
    m_pUi->gridLayout->addWidget(m_pPicturePanel, 0, 0);

    QTabWidget* pTabs = m_pUi->m_pCreditCardRecordTabWidget;
    pTabs->setTabIcon(kTabHolder, QIcon(QString::fromLatin1(kHolderIcon)));
    pTabs->setTabIcon(kTabCapturedPicture, QIcon(QString::fromLatin1(kPictureIcon)));
    pTabs->setTabIcon(kTabVideo, QIcon(QString::fromLatin1(kVideoIcon)));
    // Chosen before currentChanged is connected below, so that building the window emits no
    // signalCardRecordTabIndexChanged.
    pTabs->setCurrentIndex(kTabHolder);
    m_pUi->m_pStackedWidget->setCurrentIndex(kPageRegisteredPhoto);
    m_pUi->m_pVideoStackedWidget->setCurrentIndex(kPageVideoLink);

    connect(m_pUi->m_pBtnPackup, &QAbstractButton::clicked, this, &CMonitorDetails::signalPackup);
    connect(m_pUi->m_pBtnMaxsize, &QAbstractButton::clicked, this, &CMonitorDetails::OnMaxSizeClicked);
    // Uses clicked, which only a user action or click() emits. SetAutoSelectState can therefore
    // set the box from code without a signalAutoSelect coming back.
    connect(m_pUi->m_pChkAutoSelect, &QAbstractButton::clicked, this, &CMonitorDetails::OnAutoSelect);
    connect(pTabs, &QTabWidget::currentChanged, this, &CMonitorDetails::signalCardRecordTabIndexChanged);

    // A picture follows its label's size, scaled each time from the picture as it came.
    m_pUi->m_pRegister->installEventFilter(this);
    m_pUi->m_pSnapPicture->installEventFilter(this);
}

CMonitorDetails::~CMonitorDetails()
{
    // The pane is stopped while the window's widgets are all still there:
    // stopping a pane that plays back (or searches for it) brings its
    // camera's live view up for a moment, which must not happen half-way
    // through deleting the children.
    if (CStreamPlayWindow* pPane = m_pUi->m_pPlaybackWndPage->GetPlayWindow()) {
        pPane->StopPlay();
    }
}

// Returning to the holder tab emits signalCardRecordTabIndexChanged if another tab was open, so
// that step comes last, when the other parts are already reset.
void CMonitorDetails::Clear()
{
    ClearHolderInfo();
    m_pPicturePanel->Clear();
    SetVideoStackedIndex(kPageVideoLink);
    StopPlayBack();
    SetCurrentTab(kTabHolder);
}

// Empties the holder tab only: the picture panel and the playback keep what they show. The stack
// goes back to the registered photo, so an ID card view that was open is left.
void CMonitorDetails::ClearHolderInfo()
{
    VantrelGUIToolkit::CLineEdit* const pFields[] = {
        m_pUi->m_pStuffNumberEdit, m_pUi->m_pNameEdit,       m_pUi->m_pGenderEdit,
        m_pUi->m_pCertiTypeEdit,   m_pUi->m_pCertiNumberEdit, m_pUi->m_pDepartmentEdit,
        m_pUi->m_pPhoneEdit,       m_pUi->m_pHomeAddress,    m_pUi->m_pEmail};
    for (VantrelGUIToolkit::CLineEdit* pField : pFields) {
        pField->clear();
    }
    ShowPlaceholder(m_pUi->m_pRegister, CRegisteredPhoto::kDefaultPhoto, m_pixRegister);
    ShowPlaceholder(m_pUi->m_pSnapPicture, CRegisteredPhoto::kDefaultPhoto, m_pixSnap);
    m_pUi->m_pStackedWidget->setCurrentIndex(kPageRegisteredPhoto);
}

// Clears the large picture in the panel; the small one in m_pSnapPicture belongs to
// ClearHolderInfo.
void CMonitorDetails::ClearCapturedPicture()
{
    m_pPicturePanel->Clear();
}

void CMonitorDetails::SetData(const QString& strCardNo, const QString& strPictureUrl, const QString& strGUID)
{
    if (strCardNo.isEmpty()) {
        ClearHolderInfo();
        return;
    }
    vantreldesk::IPersonelManager* pManager = Controller()->GetPersonelManager();
    if (!pManager) {
        return;
    }
    // Must come before ShowCaptured: for an unknown card FillPerson calls ClearHolderInfo, which
    // also resets m_pSnapPicture. In this order the swipe's picture still appears beside the empty
    // fields.
    FillPerson(pManager, strCardNo, true);
    ShowCaptured(strPictureUrl, strGUID);
}

void CMonitorDetails::SetData(const QString& strCardNo, const QString& strPictureUrl, const QString& strGUID,
                              const IDCardInfoStruct& struIDCard)
{
    if (strCardNo.isEmpty()) {
        ClearHolderInfo();
        return;
    }
    // Written before the register is asked for, so the card view is filled even without one. The
    // page is not switched here; SetStackedIndex does that, and it has to come after this call,
    // because an unknown card sends the stack back to the registered photo.
    m_pUi->m_pIDCardWidget->SetIDCardInfo(struIDCard);
    vantreldesk::IPersonelManager* pManager = Controller()->GetPersonelManager();
    if (!pManager) {
        return;
    }
    FillPerson(pManager, strCardNo, false);
    ShowCaptured(strPictureUrl, strGUID);
}

// Returns true only when the person was found and written. An unknown card empties the holder tab,
// while a null manager or empty card number returns before anything is touched.
bool CMonitorDetails::FillPerson(vantreldesk::IPersonelManager* pManager, const QString& strCardNo, bool bWithPhoto)
{
    if (!pManager || strCardNo.isEmpty()) {
        return false;
    }
    vantreldesk::PersonelInfoStruct struPersonel;
    if (!pManager->GetPersonelInfoByCardNo(VantrelGUIToolkit::ConvertFromUnicode(strCardNo).toStdString(),
                                           struPersonel)) {
        ClearHolderInfo();
        return false;
    }
    m_pUi->m_pStuffNumberEdit->setText(LocalText(struPersonel.strPersonNo));
    m_pUi->m_pNameEdit->setText(LocalText(struPersonel.strName));
    m_pUi->m_pGenderEdit->setText(struPersonel.nGender == 1 ? QCoreApplication::translate("QObject", "Male")
                                                             : QCoreApplication::translate("QObject", "Female"));
    // The wording comes from CCardHolderDetailsInfor through GetIDTypeText, so both classes name a
    // certificate type alike.
    m_pUi->m_pCertiTypeEdit->setText(GetIDTypeText(struPersonel.nIDType));
    m_pUi->m_pCertiNumberEdit->setText(LocalText(struPersonel.strIDNo));
    // Stays empty when there is no organisation manager, and is still written, so the previous
    // holder's department does not remain.
    QString strDepartment;
    if (vantreldesk::IOrgnizationManagerEx* pOrgManager = Controller()->GetOrgnizationExManager()) {
        strDepartment = LocalText(pOrgManager->GetOrgnizationName(struPersonel.strOrgGUID));
    }
    m_pUi->m_pDepartmentEdit->setText(strDepartment);
    m_pUi->m_pPhoneEdit->setText(LocalText(struPersonel.strPhone));
    m_pUi->m_pHomeAddress->setText(LocalText(struPersonel.strAddress));
    m_pUi->m_pEmail->setText(LocalText(struPersonel.strEmail));
    // Long texts read from their start.
    for (QLineEdit* pField : m_pUi->m_pInfoWgt->findChildren<QLineEdit*>()) {
        pField->setCursorPosition(0);
    }
    if (bWithPhoto) {
        // Skipped for a swipe with an ID card, whose photo is drawn by the ID card view.
        ShowRegisteredPhoto(pManager, struPersonel.nPersonId);
    }
    return true;
}

void CMonitorDetails::ShowRegisteredPhoto(vantreldesk::IPersonelManager* pManager, int nPersonId)
{
    // No photo, or none that can be read: the default photo, never the
    // photo of the holder shown before.
    m_pixRegister = CRegisteredPhoto::Load(pManager, nPersonId);
    // m_pixRegister was replaced above in either case, so while the default photo shows it is null
    // and a resize leaves the label alone.
    if (m_pixRegister.isNull()) {
        CRegisteredPhoto::ShowDefault(m_pUi->m_pRegister);
    } else {
        FitRegisteredPhoto();
    }
}

// Ends in one of three ways: the default photo when the swipe has no picture path or device, the
// failed picture when the download or decoding did not work, or the picture itself. Only the last
// returns true.
bool CMonitorDetails::ShowCaptured(const QString& strPictureUrl, const QString& strGUID)
{
    QLabel* pLabel = m_pUi->m_pSnapPicture;
    if (strPictureUrl.isEmpty() || strGUID.isEmpty()) {
        ShowPlaceholder(pLabel, CRegisteredPhoto::kDefaultPhoto, m_pixSnap);
        return false;
    }
    try {
        QByteArray baPicture;
        QPixmap pixmap;
        if (CPictureDownloader::Download(strGUID.toUtf8(), VantrelGUIToolkit::ConvertFromUnicode(strPictureUrl),
                                         CPictureDownloader::kHolderBufferSize, baPicture)
            && CPictureDownloader::Decode(baPicture, pixmap)) {
            // The original is replaced only after decoding has succeeded, and before
            // FitCapturedPicture, which scales from it.
            m_pixSnap = pixmap;
            FitCapturedPicture();
            return true;
        }
    } catch (const std::bad_alloc&) {
        // Does not return here: the failed picture below replaces whatever was on the label.
        CORVANE_LOG_ERROR("VAD", "[CMonitorDetails::ShowCaptured] Out of memory showing the captured picture.");
    }
    // The picture of an earlier swipe must not stay on show for this one.
    ShowPlaceholder(pLabel, kFailedPicture, m_pixSnap);
    return false;
}

// Stretches the photo over the whole label without keeping its proportions. Does nothing while a
// placeholder is up, since the original is null then.
void CMonitorDetails::FitRegisteredPhoto()
{
    if (!m_pixRegister.isNull()) {
        m_pUi->m_pRegister->setPixmap(
            m_pixRegister.scaled(m_pUi->m_pRegister->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}

// Keeps the proportions, unlike the registered photo: a 1920 x 1080 picture on a 320 x 320 label
// becomes 320 x 180, and the rest of the label stays free.
void CMonitorDetails::FitCapturedPicture()
{
    if (!m_pixSnap.isNull()) {
        m_pUi->m_pSnapPicture->setPixmap(
            m_pixSnap.scaled(m_pUi->m_pSnapPicture->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    }
}

void CMonitorDetails::SetStackedIndex(int nIndex)
{
    m_pUi->m_pStackedWidget->setCurrentIndex(nIndex);
}

// Feeds the picture panel, which is separate from the small picture that SetData downloads;
// setting one does not update the other.
void CMonitorDetails::SetPictureInfo(const QString& strDeviceGUID, const QString& strPictureUrl)
{
    m_pPicturePanel->SetPictureInfo(strDeviceGUID, strPictureUrl);
}

void CMonitorDetails::ShowCapturedPicture()
{
    m_pPicturePanel->ShowPicture();
}

void CMonitorDetails::ShowPictureNotExists()
{
    m_pPicturePanel->ShowPictureNotExists();
}

// Passes the camera and the time range to the playback page but does not itself turn the video
// stack to that page or open the video tab; SetVideoStackedIndex and SetCurrentTab do so.
void CMonitorDetails::StartPlayBack(vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd)
{
    m_pUi->m_pPlaybackWndPage->StartPlayBack(pCamera, tmStart, tmEnd);
}

void CMonitorDetails::StopPlayBack()
{
    m_pUi->m_pPlaybackWndPage->StopPlayBack();
}

// QStackedWidget ignores an index without a page, so the current page then stays.
void CMonitorDetails::SetVideoStackedIndex(int nIndex)
{
    m_pUi->m_pVideoStackedWidget->setCurrentIndex(nIndex);
}

// Goes through the same path as a click on a tab, so signalCardRecordTabIndexChanged is emitted
// when the index really changes, and not when the tab is already open.
void CMonitorDetails::SetCurrentTab(int nIndex)
{
    m_pUi->m_pCreditCardRecordTabWidget->setCurrentIndex(nIndex);
}

// nState is a Qt::CheckState as a number: 0 is unchecked and 2 is checked, so a bool converted to
// 1 would mean partially checked.
void CMonitorDetails::SetAutoSelectState(int nState)
{
    m_pUi->m_pChkAutoSelect->setCheckState(static_cast<Qt::CheckState>(nState));
}

QString CMonitorDetails::GetIDTypeText(int nIDType)
{
    return CCardHolderDetailsInfor::GetIDTypeText(nIDType);
}

// The page belongs to this window's form, so the pointer must not be deleted or used after the
// window is gone.
CCreditCardRecordsPlaybackWnd* CMonitorDetails::GetPlaybackWnd() const
{
    return m_pUi->m_pPlaybackWndPage;
}

int CMonitorDetails::GetCurrentTab() const
{
    return m_pUi->m_pCreditCardRecordTabWidget->currentIndex();
}

int CMonitorDetails::GetVideoStackedIndex() const
{
    return m_pUi->m_pVideoStackedWidget->currentIndex();
}

// The box has already changed when clicked arrives, so isChecked gives the state after the click.
void CMonitorDetails::OnAutoSelect()
{
    emit signalAutoSelect(m_pUi->m_pChkAutoSelect->isChecked());
}

void CMonitorDetails::OnMaxSizeClicked()
{
    VantrelGUIToolkit::CFancyTitle* pTitle = m_pUi->m_pTitleFrame;
    // Read before the title bar acts, while the window is still in its old state. The button takes
    // the look of the state that follows: from normal size it turns to Restore, from maximized or
    // full screen back to Maximize.
    const bool bNormal = !pTitle->IsFullScreen(this) && !pTitle->IsMaximized(this);
    m_pUi->m_pBtnMaxsize->setStyleSheet(QString::fromLatin1(bNormal ? kRestoreStyle : kMaximizeStyle));
    // Resizing is left to the title bar's double-click handling, so the button and a double click
    // share one way of doing it.
    pTitle->OnImitateDoubleClick();
}

bool CMonitorDetails::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A label's size follows the window's and the layout's: each time, the
    // pictures are scaled from the originals, so that repeated resizes
    // never blur them.
    if (pEvent->type() == QEvent::Resize) {
        if (pWatched == m_pUi->m_pRegister) {
            FitRegisteredPhoto();
        } else if (pWatched == m_pUi->m_pSnapPicture) {
            FitCapturedPicture();
        }
    }
    // The event goes on to the label, which still has to handle its own resize.
    return QFrame::eventFilter(pWatched, pEvent);
}

} // namespace StatusMonitorPlugin
