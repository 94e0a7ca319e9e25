// The playback display window: binding of the controller and the menu, the
// menu's requests, tags, print and e-mail of snapshots and the panoramic
// view's switch. The input handlers are in BasePlaybackDisplayWndInput.cpp.
#include "controller/playback/BasePlaybackDisplayWnd.h"

#include <string>

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QtEndian>

#include <Avcore/AvcoreLib.h>
#include <Replix/PlaybackCamera.h>
#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/D3DSupport.h>
#include <VantrelGUIToolkit/PrintCaptureDialog.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TagEditDialog.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <VantrelGUIToolkit/WarningDlg.h>
#include <VantrelGUIToolkit/WarningExDlg.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <ViewBroker/SendEmailDlg.h>
#include <vantreldesk/PictureFileStruct.h>

#include "controller/playback/AbstractSyncPlaybackObject.h"
#include "controller/playback/BaseCameraPlaybackController.h"
#include "controller/playback/BaseCameraWithSearchController.h"
#include "controller/playback/DigitalZoomDelegate.h"
#include "controller/playback/PlaybackAbilityManager.h"
#include "controller/playback/SearchLabelFileController.h"
#include "ui/PlaybackEditTag.h"
#include "ui/PlaybackMenuId.h"
#include "ui/PlaybackMenuManager.h"

namespace VantrelPlayWindow {

namespace {

using C = CBaseCameraPlaybackController;

// How tag times and picture times are written and read back.
const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
// The host's way of telling a refused right: a notice.
const int kShowRefusalAsNotice = 1;
// The question box's answer that goes on.
const int kAnswerYes = 1;
// The two questions test the answer from opposite sides: the synchronous playback question gives
// up only on No (0), the e-mail question goes on only on Yes (1). An answer that is neither would
// therefore go on in the first and give up in the second.
const int kAnswerNo = 0;

CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

ViewBroker::CInformationMgr* Notices()
{
    return CUiSingleton<ViewBroker::CInformationMgr>::Instance();
}

// The window's texts belong to the translation context of its class name.
QString Tr(const char* szText)
{
    // A lookup that finds nothing returns szText itself, so a wrong context would show as
    // untranslated text and not as an error.
    return QCoreApplication::translate("CBasePlaybackDisplayWnd", szText);
}

QString FromLocal(const std::string& strText)
{
    return VantrelGUIToolkit::ConvertToUnicode(strText.c_str());
}

// A time of the controller as the dialogs show it (local time).
QString FormatTime(time_t tmTime)
{
    return QDateTime::fromTime_t(static_cast<uint>(tmTime)).toString(QLatin1String(kTimeFormat));
}

// The tag search controller beside a camera playback controller; null when
// the controller has none or is no controller with searches.
CSearchLabelFileController* LabelController(C* pController)
{
    // qobject_cast gives null for a null argument as well as for another class, so callers may
    // pass a null controller. The second cast does the same for a search controller of another
    // kind.
    auto* pSearch = qobject_cast<CBaseCameraWithSearchController*>(pController);
    return pSearch ? qobject_cast<CSearchLabelFileController*>(pSearch->GetSearchLabelFileController()) : nullptr;
}

// Reverse play with nothing playing starts from the latest possible time:
// the date lies beyond what toTime_t can give, so it answers 4294967295.
time_t ReverseFromTheEnd()
{
    return static_cast<time_t>(QDate(7999, 12, 31).startOfDay().toTime_t());
}

} // namespace

CBasePlaybackDisplayWnd::CBasePlaybackDisplayWnd(CPlaybackMenuManager* pMenu, QWidget* pParent)
    : CBasePlayDisplayWnd(pParent)
{
    // No controller is bound yet, so this only binds the menu; SetController hands it to the
    // controller later. A null menu leaves the window without one.
    SetPlaybackMenu(pMenu);
    // The base class keeps only a guarded pointer; the delegate is a child of this window and is
    // destroyed with it.
    AddDrawDelegate(new CDigitalZoomDelegate(this));
    connect(this, &CBasePlayDisplayWnd::SignalPlaybackEagleStateChanged, this,
            &CBasePlaybackDisplayWnd::OnPlaybackEagleStateChanged);
    // Qt delivers touch events to a widget only when this attribute is set.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

// The menu stays unset here and can be bound later with SetPlaybackMenu; until then the null tests
// in the other methods skip the menu's part.
CBasePlaybackDisplayWnd::CBasePlaybackDisplayWnd(QWidget* pParent) : CBasePlayDisplayWnd(pParent)
{
    AddDrawDelegate(new CDigitalZoomDelegate(this));
    connect(this, &CBasePlayDisplayWnd::SignalPlaybackEagleStateChanged, this,
            &CBasePlaybackDisplayWnd::OnPlaybackEagleStateChanged);
    connect(this, &CBasePlayDisplayWnd::SignalPlaybackDisplayWndSizeChanged, this,
            &CBasePlaybackDisplayWnd::OnPlaybackDisplayWndSizeChanged);
    setAttribute(Qt::WA_AcceptTouchEvents);
}

CBasePlaybackDisplayWnd::~CBasePlaybackDisplayWnd()
{
    // The controller and the delegates are children that go only after this
    // class is gone: nothing of theirs may reach the window from now on.
    if (C* pController = CameraController()) {
        // Stopped here because the base destructor would be too late: by then the members of this
        // class are gone and virtual calls reach only the base versions. The connections are still
        // in place, so signals sent by the stop are still received.
        pController->StopPlayback();
    }
    // Called directly too, since without a controller no stop signal would trigger it. The base
    // destructor calls it once more, so a delegate's Close has to bear being repeated.
    OnCloseAllDraw();
    if (QObject* pController = GetController()) {
        // Comes after the stop, whose signals were still wanted, and before the members they would
        // touch are gone.
        disconnect(pController, nullptr, this, nullptr);
    }
    if (m_pPlaybackMenu) {
        disconnect(m_pPlaybackMenu.data(), nullptr, this, nullptr);
    }
    m_pThermometricData = nullptr;
}

void CBasePlaybackDisplayWnd::SetController(QObject* pController)
{
    // Read before the base class overwrites the pointer, as the old controller could not be
    // reached for disconnecting afterwards.
    C* pBefore = CameraController();
    // Binding the same controller again skips the disconnects; Qt::UniqueConnection below then
    // keeps each signal from being connected twice.
    if (pBefore && pBefore != pController) {
        disconnect(pBefore, &C::SignalSwitchFile, this, &CBasePlayDisplayWnd::OnResetDigitalZoomState);
        disconnect(pBefore, &C::SignalPlaybackStopped, this, &CBasePlayDisplayWnd::OnCloseAllDraw);
        disconnect(pBefore, &C::SignalEagleStateChanged, this, &CBasePlayDisplayWnd::OnResetEagleState);
    }
    CBasePlayDisplayWnd::SetController(pController);
    C* pCamera = CameraController();
    // An object of another class stays stored in the base class but gets no window, no menu and no
    // connections.
    if (!pCamera) {
        return;
    }
    pCamera->SetDisplayWindow(this);
    // The menu may still be null at this point. SetPlaybackMenu passes a later one on, so the two
    // setters can be called in either order.
    pCamera->SetPlaybackMenu(m_pPlaybackMenu.data());
    // These connections keep the drawing in step with playback: a file switch drops the zoom
    // rectangles, a stop closes the draws, and a change of the panoramic state is passed on as
    // this window's own signal.
    connect(pCamera, &C::SignalSwitchFile, this, &CBasePlayDisplayWnd::OnResetDigitalZoomState, Qt::UniqueConnection);
    connect(pCamera, &C::SignalPlaybackStopped, this, &CBasePlayDisplayWnd::OnCloseAllDraw, Qt::UniqueConnection);
    connect(pCamera, &C::SignalEagleStateChanged, this, &CBasePlayDisplayWnd::OnResetEagleState,
            Qt::UniqueConnection);
}

void CBasePlaybackDisplayWnd::SetPlaybackMenu(CPlaybackMenuManager* pMenu)
{
    // Null leaves the present menu bound, so this method cannot be used to unbind one.
    if (!pMenu) {
        return;
    }
    // The old link is cut even when the same menu is set again, because the connect below does not
    // check for duplicates. With two links each request would run twice, and a pause request would
    // cancel itself.
    if (m_pPlaybackMenu) {
        disconnect(m_pPlaybackMenu.data(), &CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
                   &CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu);
    }
    SetMenu(pMenu);
    m_pPlaybackMenu = pMenu;
    connect(pMenu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
            &CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu);
    if (C* pController = CameraController()) {
        pController->SetPlaybackMenu(pMenu);
    }
}

void CBasePlaybackDisplayWnd::SetSyncPlaybackObject(QObject* pObject)
{
    m_pSyncPlaybackObject = pObject;
}

void CBasePlaybackDisplayWnd::DeleteEditTagDialog()
{
    // Deleting null does nothing, so this may be called when no dialog exists. The next EditTag
    // builds a new dialog around the tag search controller of that moment.
    delete m_pEditTagDialog.data();
    m_pEditTagDialog = nullptr;
}

void CBasePlaybackDisplayWnd::SetPlaybackDateTime(const QDateTime& dtPlay)
{
    const time_t tmPlay = static_cast<time_t>(dtPlay.toTime_t());
    if (CAbstractSyncPlaybackObject* pSync = SyncObject()) {
        // With synchronous playback active the time goes to the sync object alone; the early
        // return keeps this camera from being moved a second time on its own.
        if (pSync->IsSyncActive()) {
            pSync->SetSyncTime(tmPlay);
            return;
        }
    }
    if (C* pController = CameraController()) {
        pController->SetPlaybackTime(tmPlay);
    }
}

bool CBasePlaybackDisplayWnd::IsSupportPanoramicView()
{
    C* pController = CameraController();
    if (!pController) {
        return false;
    }
    // When the library's version text contains "Win64", the open playback camera decides, and
    // without one the answer is false. With another version text the toolkit's D3D check decides
    // and the camera is not asked.
    if (Avcore::AvcoreLibVersion().find("Win64") != std::string::npos) {
        const Replix::CPlaybackCamera* pPlayback = pController->GetPlaybackCamera();
        return pPlayback && pPlayback->IsSupportFishEyeAndEagleFuc();
    }
    return VantrelGUIToolkit::IsContainD3DDLL();
}

CBasePlaybackDisplayWnd::EagleEyeSwitchParam CBasePlaybackDisplayWnd::MakeEagleEyeSwitchParam(bool bOn)
{
    EagleEyeSwitchParam aParam{};
    aParam[0] = bOn ? 1 : 0;
    // Bytes 1 to 3 stay zero; four 32-bit values follow.
    const qint32 aValues[] = {0, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        // For i = 0 to 3 the offsets are 4, 8, 12 and 16, so the last value ends at byte 19 and
        // the array needs at least 20 bytes. Writing little-endian explicitly makes the layout
        // independent of the processor. Only byte 0 differs between on and off.
        qToLittleEndian<qint32>(aValues[i], aParam.data() + 4 + 4 * i);
    }
    return aParam;
}

// Casts afresh on each call, because the guarded pointer in the base class may have turned null
// since the last one. An object of another class gives null too, so callers have to test the
// result.
CBaseCameraPlaybackController* CBasePlaybackDisplayWnd::CameraController() const
{
    return qobject_cast<C*>(GetController());
}

CAbstractSyncPlaybackObject* CBasePlaybackDisplayWnd::SyncObject() const
{
    return qobject_cast<CAbstractSyncPlaybackObject*>(m_pSyncPlaybackObject.data());
}

QWidget* CBasePlaybackDisplayWnd::HostParent()
{
    // A window without a parent serves as the parent itself, so the result is never null.
    return parentWidget() ? parentWidget() : this;
}

// ---- the menu's requests

void CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu(PlaybackMenuParam struPlaybackMenuParam)
{
    C* pController = CameraController();
    if (!pController) {
        return;
    }
    switch (struPlaybackMenuParam.uMenuId) {
    case PlaybackMenuReversePlay:
        PlayReverse(pController);
        break;
    case PlaybackMenuPlay:
        PlaySequence(pController);
        break;
    case PlaybackMenuPause:
        // One request serves both ways: it pauses running play and resumes paused play.
        pController->Pause(!pController->IsPause());
        break;
    case PlaybackMenuStop:
        pController->StopPlayback();
        break;
    case PlaybackMenuFast:
        pController->Fast();
        break;
    case PlaybackMenuSlow:
        pController->Slow();
        break;
    case PlaybackMenuReverseFrame:
    case PlaybackMenuFrame:
        pController->Frame();
        break;
    case PlaybackMenuDigitalZoom:
        // Another toggle, judged by the delegate's own state. Opening the zoom first closes
        // whatever else is drawing, through OpenDrawDelegate.
        if (IsDrawDelegateOpen(kDigitalZoomType)) {
            CloseDrawDelegate(kDigitalZoomType);
        } else {
            OpenDrawDelegate(kDigitalZoomType);
        }
        break;
    case PlaybackMenuQuickAddTag:
        QuickAddTag(pController);
        break;
    case PlaybackMenuCustomAddTag:
        CustomAddTag(pController);
        break;
    case PlaybackMenuEditTag:
        // sender() is the object whose signal started this slot, or null on a direct call; EditTag
        // starts from it to find the menu action.
        EditTag(sender());
        break;
    case PlaybackMenuConvertPlay:
        // Starts at the time the controller reports now, so the converted play takes over where
        // the present one stands.
        pController->StartConvertPlayback(struPlaybackMenuParam.iResolution, struPlaybackMenuParam.iBitRate,
                                          struPlaybackMenuParam.iFrameRate, pController->GetOSDTime());
        break;
    case PlaybackMenuTemperatureDisplay:
        ToggleTemperatureDisplay(pController);
        break;
    case PlaybackMenuPrecisePosition:
        PrecisePosition(pController, struPlaybackMenuParam.dtPosition);
        break;
    case PlaybackMenuSnapshot:
        ShowSnapshot(pController);
        break;
    case PlaybackMenuPrintSnapshot:
        PrintSnapshot(pController);
        break;
    case PlaybackMenuEmailSnapshot:
        EmailSnapshot(pController);
        break;
    case PlaybackMenuCustomSnapshot:
        pController->CustomSnapshot();
        break;
    case PlaybackMenuRecord:
        // Recording and sound are toggled by the state the controller reports, not by a copy kept
        // here that could fall out of step.
        if (pController->IsClips()) {
            pController->StopClips();
        } else {
            pController->StartClips();
        }
        break;
    case PlaybackMenuSound:
        if (pController->IsOpenSound()) {
            pController->CloseSound();
        } else {
            pController->OpenSound();
        }
        break;
    case PlaybackMenuPanoramicView:
        TogglePanoramicView(pController);
        break;
    default:
        // The holders of submenus, download, channel switch, fish-eye
        // expansion and preview are carried out by the pane or not at all.
        break;
    }
}

void CBasePlaybackDisplayWnd::PlayReverse(C* pController)
{
    // The first test that holds decides. Forward play is turned round at its present time;
    // otherwise a pause is lifted. The pause is tested before reverse play, because where both
    // hold Normal() would be called and the pause not lifted.
    if (pController->IsSequencePlaybacking()) {
        pController->StartReversePlayback(pController->GetOSDTime(), false);
    } else if (pController->IsPause()) {
        pController->Pause(false);
    } else if (pController->IsReversePlaybacking()) {
        pController->Normal();
    } else {
        pController->StartReversePlayback(ReverseFromTheEnd(), false);
    }
}

void CBasePlaybackDisplayWnd::PlaySequence(C* pController)
{
    CAbstractSyncPlaybackObject* pSync = SyncObject();
    if (pSync && pSync->IsSyncActive()
        && !CPlaybackAbilityManager::Instance()->IsSupportSyncPlayback(pController->GetCameraStruct())) {
        // The question box runs its own event loop, in which the controller may be destroyed; the
        // guard shows that afterwards.
        const QPointer<C> pGuard(pController);
        const int nAnswer = VantrelGUIToolkit::CWarningDlg::CheckMessageInfo(
            Tr("Information"),
            Tr("The camera is not support synchronous playback.") + Tr("Do you want to stop synchronous playback?"),
            this, QPixmap());
        if (nAnswer == kAnswerNo) {
            return;
        }
        // Fetched again, since the object tested before the question may have gone while the box
        // was open.
        if (CAbstractSyncPlaybackObject* pStillSync = SyncObject()) {
            pStillSync->StopSync();
        }
        if (!pGuard) {
            return;
        }
    }
    // Tested before the pause, because lifting the pause of a reverse or converted play would only
    // continue it in its old mode. Forward play has to be started anew at the present time.
    if (pController->IsReversePlaybacking() || pController->IsConvertPlaybacking()) {
        pController->StartSequencePlayback(pController->GetOSDTime());
    } else if (pController->IsPause()) {
        pController->Pause(false);
    } else if (pController->IsSequencePlaybacking()) {
        pController->Normal();
    } else {
        pController->StartSequencePlayback(-1);   // from the start of the found files
    }
}

// ---- tags

void CBasePlaybackDisplayWnd::QuickAddTag(C* pController)
{
    if (CSearchLabelFileController* pLabels = LabelController(pController)) {
        // Stored at once at the controller's present time, with no dialog and no pause. Without a
        // tag search controller the request has no effect.
        pLabels->InsertLabelFile(pController->GetOSDTime(), pController->GetStreamHandle(), std::string());
    }
}

void CBasePlaybackDisplayWnd::CustomAddTag(C* pController)
{
    if (!pController->IsPlaybacking()) {
        return;
    }
    // Remembered so that a play already paused before the request stays paused after it.
    const bool bWasPaused = pController->IsPause();
    // With playback held, the time written into the dialog keeps matching the picture behind it.
    pController->Pause(true);

    const QPointer<C> pGuard(pController);
    // The dialog is a child of this window and may be destroyed with it during exec(). The guarded
    // pointer is then null, and the delete below does nothing where a plain pointer would be
    // deleted twice.
    const QPointer<VantrelGUIToolkit::CTagEditDialog> pDialog = new VantrelGUIToolkit::CTagEditDialog(this);
    pDialog->SetTitle(Tr("Add Custom Tag"));
    pDialog->SetTagTime(FormatTime(pController->GetOSDTime()));
    connect(pDialog.data(), &VantrelGUIToolkit::CTagEditDialog::SignalSaveInput, this,
            &CBasePlaybackDisplayWnd::OnAddCustomTag);
    // Blocks until the dialog ends. A save reaches OnAddCustomTag during this call, so the tag is
    // handled before the dialog is deleted.
    pDialog->exec();
    delete pDialog.data();

    // The controller may have been destroyed while the dialog was open; then there is no pause
    // state left to restore.
    if (pGuard) {
        pGuard->Pause(bWasPaused);
    }
}

void CBasePlaybackDisplayWnd::OnAddCustomTag(QString strTagTime, QString strTagName)
{
    C* pController = CameraController();
    CSearchLabelFileController* pLabels = LabelController(pController);
    // LabelController gives null for a null controller, so passing this test also proves that
    // pController may be used below.
    if (!pLabels) {
        return;
    }
    // The text has to be in the format FormatTime writes; both treat it as local time.
    const QDateTime dtTag = QDateTime::fromString(strTagTime, QLatin1String(kTimeFormat));
    pLabels->InsertLabelFile(static_cast<time_t>(dtTag.toTime_t()), pController->GetStreamHandle(),
                             VantrelGUIToolkit::ConvertFromUnicode(strTagName).toStdString());
}

void CBasePlaybackDisplayWnd::EditTag(QObject* pSender)
{
    // The dialog is built on the first request and only shown again later, so it keeps the tag
    // search controller it was built with until DeleteEditTagDialog removes it.
    if (!m_pEditTagDialog) {
        auto* pSearch = qobject_cast<CBaseCameraWithSearchController*>(CameraController());
        if (!pSearch) {
            return;
        }
        m_pEditTagDialog = new CPlaybackEditTag(
            qobject_cast<CSearchLabelFileController*>(pSearch->GetSearchLabelFileController()), this);
        m_pEditTagDialog->setModal(true);
        connect(m_pEditTagDialog.data(), &CPlaybackEditTag::SignalSetPlaybackTime, this,
                &CBasePlaybackDisplayWnd::OnSetPlaybackTime);
        // The Edit Tag item: the request's own action, or the bound menu's
        // item when the request came from the menu's signal.
        QAction* pAction = qobject_cast<QAction*>(pSender);
        if (!pAction && m_pPlaybackMenu) {
            pAction = m_pPlaybackMenu->GetAction(PlaybackMenuEditTag);
        }
        if (pAction) {
            // The action can outlive the dialog. When a second dialog is built, the unique
            // connection keeps the same action from being connected again.
            connect(pAction, &QAction::changed, this, &CBasePlaybackDisplayWnd::OnEditTagActionChanged,
                    Qt::UniqueConnection);
        }
    }
    // Centred on the screen that holds this window.
    if (const QScreen* pScreen = screen()) {
        const QRect rcScreen = pScreen->geometry();
        // Half the free space goes on each side, added to the screen's origin, which need not be 0
        // with several screens. A dialog 400 wide on a screen 1920 wide that begins at x = 1920
        // goes to 1920 + (1920 - 400) / 2 = 2680.
        m_pEditTagDialog->move(rcScreen.x() + (rcScreen.width() - m_pEditTagDialog->width()) / 2,
                               rcScreen.y() + (rcScreen.height() - m_pEditTagDialog->height()) / 2);
    }
    // show() returns at once, unlike exec(), so the dialog stays as a member and its time requests
    // arrive later through OnSetPlaybackTime.
    m_pEditTagDialog->show();
}

void CBasePlaybackDisplayWnd::OnEditTagActionChanged()
{
    // QAction::changed has no arguments and is sent for other property changes as well, so the
    // action is taken from sender() and its enabled state tested. The dialog is only hidden, which
    // keeps it for the next request.
    const QAction* pAction = qobject_cast<QAction*>(sender());
    if (pAction && !pAction->isEnabled() && m_pEditTagDialog) {
        m_pEditTagDialog->hide();
    }
}

void CBasePlaybackDisplayWnd::OnSetPlaybackTime(time_t tmTime)
{
    if (auto* pSearch = qobject_cast<CBaseCameraWithSearchController*>(CameraController())) {
        pSearch->SetPlaybackTime(tmTime);
    }
}

// ---- temperature, position, snapshots

void CBasePlaybackDisplayWnd::ToggleTemperatureDisplay(C* pController)
{
    // The new state is worked out once from the controller and given to both controller and menu,
    // so that the menu shows what was asked for.
    const bool bOn = !pController->IsTemperatureDisplay();
    pController->SetTemperatureDisplay(bOn);
    if (m_pPlaybackMenu) {
        m_pPlaybackMenu->SetTemperatureDisplayState(bOn);
    }
}

void CBasePlaybackDisplayWnd::PrecisePosition(C* pController, const QDateTime& dtPosition)
{
    const time_t tmPlay = static_cast<time_t>(dtPosition.toTime_t());
    CAbstractSyncPlaybackObject* pSync = SyncObject();
    // The same choice as in SetPlaybackDateTime: the sync object moves when it is active,
    // otherwise this camera alone.
    if (pSync && pSync->IsSyncActive()) {
        pSync->SetSyncTime(tmPlay);
    } else {
        pController->SetPlaybackTime(tmPlay);
    }
}

void CBasePlaybackDisplayWnd::ShowSnapshot(C* pController)
{
    // The path is read only after a successful snapshot, as a failed one has no new picture to
    // show.
    if (pController->Snapshot()) {
        Notices()->ShowSnapshotAtScreenRightBottom(FromLocal(pController->GetLastSnapshotPath()), HostParent());
    }
}

void CBasePlaybackDisplayWnd::PrintSnapshot(C* pController)
{
    if (!pController->Snapshot()) {
        return;
    }
    const QPointer<VantrelGUIToolkit::CPrintCaptureDialog> pDialog = new VantrelGUIToolkit::CPrintCaptureDialog(this);
    pDialog->SetName(FromLocal(pController->GetCameraStruct().strCameraName));
    // This is the clock's time at the moment of printing, not the time within the recording.
    pDialog->SetTime(QDateTime::currentDateTime().toString(QLatin1String(kTimeFormat)));
    pDialog->SetPixmapPath(FromLocal(pController->GetLastSnapshotPath()));
    pDialog->LoadPrint();
    pDialog->exec();
    delete pDialog.data();
}

void CBasePlaybackDisplayWnd::EmailSnapshot(C* pController)
{
    if (!pController->IsPlaybacking()) {
        return;
    }
    // The right is checked before the snapshot, so a refused request leaves no picture behind.
    if (!Host()->CheckOtherOperRight(kMailSnapshotRight, HostParent(), kShowRefusalAsNotice)) {
        return;
    }
    if (!pController->Snapshot()) {
        return;
    }
    // Path and camera name are copied into local values now, so nothing after the dialogs below
    // needs the controller, which may be gone by then.
    const std::string strLocalPath = pController->GetLastSnapshotPath();
    const QString strCameraName = FromLocal(pController->GetCameraStruct().strCameraName);
    vantreldesk::PictureFileStruct struPicture;
    Host()->FindPictureFileByPath(struPicture, strLocalPath);
    const QString strPath = FromLocal(strLocalPath);

    // Tested before the mail settings, so that nobody is led through the configuration for a
    // picture that is too large to send.
    if (QFileInfo(strPath).size() > kMaxMailPictureBytes) {
        Notices()->ShowInformationAtScreenRightBottom(Tr("The size of file(s) should be less than 5M."), this, false,
                                                      false, false);
        return;
    }
    if (Host()->CheckEmailConfigEmpty(HostParent())) {
        const int nAnswer = VantrelGUIToolkit::CWarningDlg::CheckMessageInfo(
            Tr("Information"), Tr("Do you want to configure email?"), this, QPixmap());
        // An answer other than Yes gives up the mail. After Yes the method continues with the mail
        // dialog once the configuration call returns.
        if (nAnswer != kAnswerYes) {
            return;
        }
        Host()->ShowEMailConfigWindow(HostParent());
    }

    QDateTime dtPicture;
    // The stored time of the picture is turned into local time for the body, which has the camera
    // name on its first line and this time on its second.
    dtPicture.setTime_t(static_cast<uint>(struPicture.nTime));
    const QString strBody = Tr("Camera Name:") + QLatin1Char(' ') + strCameraName + QLatin1Char('\n')
                            + Tr("Create Time:") + QLatin1Char(' ')
                            + dtPicture.toString(QLatin1String(kTimeFormat));
    const QPointer<CSendEmailDlg> pDialog =
        new CSendEmailDlg(this, QStringList{strPath}, Tr("Email Snapshot"), strBody);
    pDialog->exec();
    delete pDialog.data();
}

// ---- the panoramic view

void CBasePlaybackDisplayWnd::TogglePanoramicView(C* pController)
{
    if (!IsSupportPanoramicView()) {
        const QPointer<VantrelGUIToolkit::CWarningExDlg> pDialog =
            new VantrelGUIToolkit::CWarningExDlg(this, true, QPixmap());
        pDialog->exec();
        delete pDialog.data();
        return;
    }
    // The member is first brought level with the controller and the opposite state is then
    // requested. It is not set to the requested state here; OnPlaybackEagleStateChanged does that
    // from what the controller reports after the switch.
    m_bEagleEyeOn = pController->IsEagleEyeOpen();
    pController->SetEagleEyeOpen(!m_bEagleEyeOn);
}

// Reached from the controller's SignalEagleStateChanged by way of OnResetEagleState, which sends
// the window signal this slot is connected to.
void CBasePlaybackDisplayWnd::OnPlaybackEagleStateChanged(bool bState)
{
    C* pController = CameraController();
    if (!pController) {
        return;
    }
    EagleEyeSwitchParam aParam = MakeEagleEyeSwitchParam(bState);
    pController->EagleEyeSetParam(kEagleEyeSwitchCommand, aParam.data());
    // The controller keeps the state the switch reached: on when switching
    // on worked, off when switching off did.
    const bool bOpenNow = pController->IsEagleEyeOpen();
    // When switching on, the member takes the state reached, so a failed switch leaves it false.
    // When switching off fails and the view is still open, both members keep their values; a drag
    // is ended only once the view is closed.
    if (bState) {
        m_bEagleEyeOn = bOpenNow;
    } else if (!bOpenNow) {
        m_bEagleEyeOn = false;
        m_bEagleEyeDragging = false;
    }
}

} // namespace VantrelPlayWindow
