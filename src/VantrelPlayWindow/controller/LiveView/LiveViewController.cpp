/*
 * Starts and stops one pane's live view and keeps its menu in step with what the preview library
 * reports. A notification enters PreviewStateChanged() on the library's thread, is copied into an
 * event and emitted, and the self-connected slot OnUpdateLiveViewState() hands it to one handler
 * per code on the GUI thread. StartPreview() and StopPreview() therefore only drive the library
 * and write the operation log; the menu changes when the matching notification comes back. Both
 * threads share the atomic latch m_bStreamFailed, which holds repeated reconnect notices down to
 * one per outage. The plugin resolves camera ids and the menu may be absent, so the handlers check
 * for null before they use either.
 */
#include "controller/LiveView/LiveViewController.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <QMetaType>

#include <Featurix/ChannelInfoAbility.h>
#include <Livora/PreviewICamera.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/IToolbarConfig.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/SystemStatusMonitor.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/ICamera.h>

#include "controller/LiveView/LiveViewControllerHelpers.h"
#include "controller/LiveView/PreviewCycleWrapper.h"
#include "ui/LiveViewControllerPlugin.h"
#include "ui/LiveViewMenuMgr.h"

using namespace LiveViewControllerHelpers;

namespace {

using Menu = CLiveViewMenuMgr;

// Operation-log types of live view.
const int kLogLiveViewStart = 200;
const int kLogLiveViewStop = 201;

// Camera values the controller decides on.
const int kDeviceTypeEagle = 47;
const int kDeviceCategoryCloud = 100;
// Stream types: a zero channel previews stream 0; a cloud device numbers its
// main and sub stream 12 and 10.
const int kZeroChannelStream = 0;
const int kMainStream = 0;
const int kSubStream = 1;
const int kCloudMainStream = 12;
const int kCloudSubStream = 10;

// Neither this helper nor the two below checks pMenuMgr, so callers test it for null first.
void SetEnabled(CLiveViewMenuMgr* pMenuMgr, std::initializer_list<int> lstTypes, bool bEnabled)
{
    for (const int nType : lstTypes) {
        pMenuMgr->SetActionEnabled(nType, bEnabled);
    }
}

void SetVisible(CLiveViewMenuMgr* pMenuMgr, std::initializer_list<int> lstTypes, bool bVisible)
{
    for (const int nType : lstTypes) {
        pMenuMgr->SetActionVisible(nType, bVisible);
    }
}

void ShowAndEnable(CLiveViewMenuMgr* pMenuMgr, int nType, bool bOn)
{
    pMenuMgr->SetActionVisible(nType, bOn);
    pMenuMgr->SetActionEnabled(nType, bOn);
}

} // namespace

CLiveViewController::CLiveViewController(QWidget* pParent, QWidget* pDisplayWidget, CLiveViewMenuMgr* pMenuMgr,
                                         CLiveViewControllerPlugin* pPlugin)
    : QObject(pParent),
      m_pParent(pParent),
      m_pDisplayWidget(pDisplayWidget),
      m_pMenuMgr(pMenuMgr),
      m_pPlugin(pPlugin),
      m_tRecordStart(time(nullptr))
{
    // winId() makes Qt create the native window if the widget has none yet. Without a display
    // widget the handle stays 0.
    m_hDisplayWnd = m_pDisplayWidget ? m_pDisplayWidget->winId() : 0;

    // A queued connection stores copies of its arguments and looks their types up by name, so
    // these must be registered before the first emission that crosses threads.
    qRegisterMetaType<CLiveViewEvent>("CLiveViewEvent");
    qRegisterMetaType<CLiveViewController::CycleState>("CLiveViewController::CycleState");
    qRegisterMetaType<ToolbarStruct>("ToolbarStruct");

    m_pPreview.reset(new Livora::CPreviewICamera());
    m_pPreview->RegisterObserver(this);
    m_pCycleWrapper = new VantrelPlayWindow::CPreviewCycleWrapper(this);

    // Nothing is previewed yet, so the items that act on a running picture start out disabled.
    // OnPreviewStarted() enables those that fit the camera.
    if (m_pMenuMgr) {
        SetEnabled(m_pMenuMgr,
                   {Menu::ActionSnapshot, Menu::ActionPrintSnapshot, Menu::ActionEmailSnapshot, Menu::ActionRecord,
                    Menu::ActionWindowPTZ, Menu::ActionTrack, Menu::ActionTalk, Menu::ActionIPTalk, Menu::ActionSound,
                    Menu::ActionCameraState, Menu::ActionRemoteConfig, Menu::ActionVCAConfig, Menu::ActionSyncTime,
                    Menu::ActionPlayback, Menu::ActionTemperatureDisplay},
                   false);
    }

    // The connection type is left automatic: an emission from the library's thread is queued to
    // the thread this object lives in, while one from that same thread runs the slot at once.
    connect(this, &CLiveViewController::SignalUpdateLiveViewState, this, &CLiveViewController::OnUpdateLiveViewState);
    CPublicClientController* pHost = Host();
    connect(pHost, &CPublicClientController::SignalCameraVoiceTalkStateChanged, this,
            &CLiveViewController::OnUpdateVoiceTalkState);
    connect(pHost, &CPublicClientController::SignalIPCameraVoiceTalkStateChanged, this,
            &CLiveViewController::OnUpdateIPVoiceTalkState);
    connect(CObjectSingleton<CSystemStatusMonitor>::Instance(), &CSystemStatusMonitor::SignalRecordSpaceNotEnough,
            this, &CLiveViewController::OnRecordSpaceNotEnough);
    if (m_pMenuMgr) {
        connect(m_pMenuMgr, &CLiveViewMenuMgr::SignalMenuShow, this, &CLiveViewController::OnMenuShow);
    }
    // A signal joined to a signal: the host's tool-bar change is passed on under the controller's
    // own name, so listeners need only know the controller.
    connect(pHost, &CPublicClientController::SignalCustomPlayWindowToolBarChanged, this,
            &CLiveViewController::SignalCustomPlayWindowToolBarChanged);
}

CLiveViewController::~CLiveViewController()
{
    // What follows touches neither menu nor plugin and opens notices without a parent.
    m_pParent = nullptr;
    m_pMenuMgr = nullptr;
    m_pPlugin = nullptr;

    // The cycle goes first because StopPreview() returns right after StopCycle() when one is
    // running; in this order it is left with the plain preview.
    StopCycle();
    StopPreview();
    // StopPreview() returns early when nothing runs, for example after a refused start that left
    // its camera set, so the camera is cleared here in either case.
    m_pPreview->SetParam(nullptr);
    // Returns after a running notification; none reaches this object later.
    m_pPreview->SyncUnregisterObserver(this);
    delete m_pCycleWrapper;
    m_pCycleWrapper = nullptr;
    // The preview object is released last, since the steps above still call it.
    m_pPreview.reset();
}

// Filters the library's notifications through the latch and emits the rest. For the sequence
// reconnecting, reconnecting, reconnected, the first sets the latch and is emitted, the second is
// dropped, and the third is emitted with the failure flag set and clears the latch. The user so
// gets one failure notice and one recovery notice.
void CLiveViewController::PreviewStateChanged(const Livora::CPreviewObserver::Param& param)
{
    // The library's thread: the latch, a copy, one emission.
    const int nCode = param.nCode;
    // The exchange reads and sets the latch in one atomic step, because the GUI thread may clear
    // it at the same time. The code is tested first, so that other notifications do not set the
    // latch.
    if (nCode == kStreamReconnecting && m_bStreamFailed.exchange(true)) {
        return;   // the failure is told already; the next one comes after a reconnect or a stop
    }
    // A stop ends the outage: the next preview starts with a clear latch and its first reconnect
    // is told again.
    if (nCode == kPreviewStopped) {
        m_bStreamFailed = false;
    } else if (nCode == kStreamFailed) {
        m_bStreamFailed = true;
    }
    // Whether a failure was reported travels with the recovery: the latch is
    // cleared below, before the GUI thread sees the event.
    const bool bFailureReported = nCode == kStreamReconnected && m_bStreamFailed.load();
    emit SignalUpdateLiveViewState(CLiveViewEvent(param, bFailureReported));
    if (nCode == kStreamReconnected) {
        m_bStreamFailed = false;
    }
}

// Runs the handler for each event code. Events may still be queued when the plugin is unbound or
// the destructor has begun, and the null plugin makes them end here.
void CLiveViewController::OnUpdateLiveViewState(const CLiveViewEvent& event)
{
    if (!m_pPlugin) {
        return;
    }
    // Null when the plugin does not know the id, for example because the camera was removed while
    // the event was queued. The start, stop and failure handlers check for that.
    const vantreldesk::ICamera* pCamera = m_pPlugin->GetCameraByID(event.GetCameraID());
    switch (event.GetEventCode()) {
    case kPreviewStarted:
        OnPreviewStarted(pCamera);
        break;
    case kPreviewStopped:
        OnPreviewStopped(pCamera);
        break;
    case kRecordStarted:
        // SetRecordFinishFileState() logs this as the start of the recording and moves it on after
        // each finished file, so a recording split over several files gets one start time per
        // file.
        m_tRecordStart = time(nullptr);
        UpdateRecordAction();
        break;
    case kRecordStopped:
        UpdateRecordAction();
        break;
    case kRecordFileFinished:
        SetRecordFinishFileState(event);
        break;
    case kRecordSpaceExhausted:
        Notices()->ShowInformationAtScreenRightBottom(
            QObject::tr("The disk free space is not enough for recording."), m_pParent, false, false, false);
        break;
    case kStreamReconnected:
        OnReconnected(pCamera, event.IsReconnectAfterFailure());
        break;
    // Both codes give the same notice. A reconnecting event gets here only as the first of an
    // outage, while a failed event is not held back by the latch.
    case kStreamReconnecting:
    case kStreamFailed:
        OnStreamFailed(pCamera, event.GetErrorModule(), event.GetErrorCode());
        break;
    case kSoundOpened:
        if (m_pMenuMgr) {
            m_pMenuMgr->SetSoundActionState(true);
        }
        break;
    case kSoundClosed:
        if (m_pMenuMgr) {
            m_pMenuMgr->SetSoundActionState(false);
        }
        break;
    case kStreamResumed:
        // The stream is back without a notice; clearing the latch lets the next reconnecting
        // notification through again.
        m_bStreamFailed = false;
        break;
    default:
        break;
    }
}

// Resolves the camera, ends the old preview, checks the right, picks the stream number and then
// calls the library. A start is logged only when the library accepted it, and the menu waits for
// the kPreviewStarted event.
bool CLiveViewController::StartPreview(ID idCamera, int nStreamType)
{
    if (!m_pPlugin) {
        return false;
    }
    const vantreldesk::ICamera* pCamera = m_pPlugin->GetCameraByID(idCamera);
    if (!pCamera) {
        return false;
    }
    // The old preview ends before the right is checked, so a refusal leaves the pane without a
    // picture.
    if (m_pPreview->IsPreview()) {
        StopPreview();
    }
    CPublicClientController* pHost = Host();
    if (!pHost->CheckCameraOperRight(kRightLiveView, idCamera, CameraName(pCamera), m_pParent, kShowRefusal)) {
        return false;
    }
    // The library's start call takes only a window and a stream number, so the camera has to be
    // set beforehand.
    m_pPreview->SetParam(pCamera);

    int nStream = pHost->IsZeroChannel(pCamera) ? kZeroChannelStream : nStreamType;

    if (pCamera->GetDeviceType() == kDeviceTypeEagle) {
        m_bEagle = true;
    } else {
        Featurix::ChannelInfo struInfo;
        int nError = 0;
        // Asked only for device types other than 47. The flag is read only if the query succeeded;
        // a failed query counts as no eagle eye.
        m_bEagle = Featurix::ChannelInfoAbility::GetChannelInfoAbility(struInfo, nError, pCamera->GetLoginID(),
                                                                       pCamera->GetChannelNo(), std::string())
                   && struInfo.bEagleEye;
    }
    m_pPreview->SetDeviceIsEagle(m_bEagle);

    // Comes after the zero-channel choice, whose 0 equals the main stream's 0. On a cloud device,
    // stream 1 of an ordinary camera becomes 10, while a zero channel asked for with stream 1 goes
    // to 0 and then to 12. Other stream numbers pass unchanged.
    if (pCamera->GetDeviceCategory() == kDeviceCategoryCloud) {
        if (nStream == kMainStream) {
            nStream = kCloudMainStream;
        } else if (nStream == kSubStream) {
            nStream = kCloudSubStream;
        }
    }

    if (!m_pPreview->StartPreview(m_hDisplayWnd, nStream)) {
        Notices()->ShowLastErrorInfo(pHost->GetErrorInfo(), CameraName(pCamera), QObject::tr("starts preview failed."),
                                     m_pParent);
        return false;
    }
    pHost->WriteLiveViewLog(kLogLiveViewStart, pCamera->GetCameraStruct());
    return true;
}

// Ends recording, sound and voice talk before the picture itself, for a plain preview as well as
// for a cycle. With neither running it does nothing, so it may be called repeatedly.
void CLiveViewController::StopPreview()
{
    const bool bPreview = m_pPreview->IsPreview();
    const bool bCycle = IsCycle();
    if (!bPreview && !bCycle) {
        return;
    }
    // Taken now because SetParam(nullptr) below clears the preview's camera, which the stop log
    // still needs. During a cycle it stays null, so neither the voice-talk step nor the log here
    // applies.
    const vantreldesk::ICamera* pCamera = bPreview && !bCycle ? m_pPreview->GetPreviewCamera() : nullptr;

    if (m_pPreview->IsRecord()) {
        m_pPreview->StopRecord();
    }
    if (m_pPreview->IsOpenSound()) {
        m_pPreview->CloseSound();
    }
    StopVoiceTalkOf(pCamera);

    if (bCycle) {
        StopCycle();
        return;
    }
    m_pPreview->StopPreview();
    m_pPreview->SetParam(nullptr);
    if (pCamera) {
        Host()->WriteLiveViewLog(kLogLiveViewStop, pCamera->GetCameraStruct());
    }
}

// Call this while the plugin still resolves the id; an unknown one ends the method at the first
// check. The preview is matched by its set camera, whether or not it is running.
void CLiveViewController::RemoveCamera(ID idCamera)
{
    // kNoCamera has to be refused because PreviewCameraId() returns the same value when no camera
    // is set, and the two would match below.
    if (!m_pPlugin || idCamera == kNoCamera || !m_pPlugin->GetCameraByID(idCamera)) {
        return;
    }
    if (PreviewCameraId() == idCamera) {
        StopVoiceTalkOf(m_pPreview->GetPreviewCamera());
        m_pPreview->StopPreview();
        m_pPreview->SetParam(nullptr);
    }
    if (IsCycle()) {
        m_pCycleWrapper->RemoveCamera(m_pPlugin->GetCameraByID(idCamera));
        // Empty entries (ids that did not resolve) show nothing: a queue of
        // those alone is an empty one.
        const std::vector<vantreldesk::ICamera*> vecQueue = m_pCycleWrapper->GetICameraQue();
        // none_of is also true for an empty vector, so both {} and {null, null} stop the cycle,
        // while {null, camera} goes on.
        if (std::none_of(vecQueue.begin(), vecQueue.end(), [](vantreldesk::ICamera* p) { return p != nullptr; })) {
            StopCycle();
        }
    }
}

IToolbarConfig* CLiveViewController::GetToolbarConfig()
{
    return Host()->GetToolbarConfig();
}

// Works in layers: first the visibility of the device-dependent items, then a common set of
// enabled items, and last the camera's exceptions. Later calls override earlier ones, so the order
// matters. Without a camera only the common set is applied.
void CLiveViewController::OnPreviewStarted(const vantreldesk::ICamera* pCamera)
{
    if (!m_pMenuMgr) {
        return;
    }
    CPublicClientController* pHost = Host();
    if (pCamera) {
        // The camera's device; only a maker device found by its GUID tells
        // its capabilities and talk channels.
        vantreldesk::ILinkageObject* pDevice = pHost->GetIDeviceByGUID(pCamera->GetDeviceGUID());
        const vantreldesk::IAbstractMorvDevice* pMakerDevice =
            pDevice ? dynamic_cast<vantreldesk::IAbstractMorvDevice*>(pDevice) : nullptr;
        if (!pDevice) {
            pDevice = pHost->GetIDeviceByID(pCamera->GetDeviceID(), pCamera->GetDeviceCategory());
        }
        const std::string strDeviceText = pMakerDevice ? pMakerDevice->GetDeviceCapabilityText() : std::string();

        if (pCamera->GetDeviceCategory() == kDeviceCategoryCloud) {
            // Visibility is what lasts from this call: UpdateMenuByCamera() sets the enabled state
            // of ActionTalk again, so an unsupported talk is kept away by being hidden.
            ShowAndEnable(m_pMenuMgr, Menu::ActionTalk, pCamera->IsSupportTalk());
            ShowAndEnable(m_pMenuMgr, Menu::ActionIPTalk, false);
            m_pMenuMgr->SetTalkActionState(pHost->IsCameraVoiceTalk(pCamera, true));
            SetVisible(m_pMenuMgr,
                       {Menu::ActionSyncTime, Menu::ActionUnlockDoor, Menu::ActionLockHolder, Menu::ActionCameraState,
                        Menu::ActionDoorLockHolder},
                       false);
        } else {
            SetVisible(m_pMenuMgr, {Menu::ActionSyncTime, Menu::ActionUnlockDoor, Menu::ActionCameraState}, true);
            SetVisible(m_pMenuMgr, {Menu::ActionLockHolder, Menu::ActionDoorLockHolder}, false);
            // The text is non-empty only if pMakerDevice is set, which is what makes the call
            // through that pointer valid. A device found only by its id has no text here and gets
            // neither talk item.
            if (pDevice && !strDeviceText.empty() && pMakerDevice->GetVoiceTalkChannelNum() > 0) {
                ShowAndEnable(m_pMenuMgr, Menu::ActionTalk, true);
                ShowAndEnable(m_pMenuMgr, Menu::ActionIPTalk, true);
                m_pMenuMgr->SetTalkActionState(pHost->IsCameraVoiceTalk(pCamera, true));
                // IP talk stays visible only if the camera has a non-zero kind, a non-zero IP talk
                // value and is no zero channel. A device with 2 talk channels and a camera whose
                // GetIPTalk() is 0 shows ActionTalk alone.
                if (pCamera->GetKind() != 0 && pCamera->GetIPTalk() != 0 && !pHost->IsZeroChannel(pCamera)) {
                    ShowAndEnable(m_pMenuMgr, Menu::ActionIPTalk, true);
                    m_pMenuMgr->SetIPTalkActionState(pHost->IsCameraVoiceTalk(pCamera, false));
                } else {
                    m_pMenuMgr->SetActionVisible(Menu::ActionIPTalk, false);
                }
            } else {
                SetVisible(m_pMenuMgr, {Menu::ActionTalk, Menu::ActionIPTalk}, false);
            }
        }
        SetVisible(m_pMenuMgr, {Menu::ActionTrack, Menu::ActionRemoteConfig}, true);
    }

    SetEnabled(m_pMenuMgr,
               {Menu::ActionRecord, Menu::ActionSnapshot, Menu::ActionOtherSnapshot, Menu::ActionCustomSnapshot,
                Menu::ActionPrintSnapshot, Menu::ActionEmailSnapshot, Menu::ActionWindowPTZ, Menu::ActionEZoom,
                Menu::ActionTrack, Menu::ActionPlayback, Menu::ActionCameraState, Menu::ActionRemoteConfig},
               true);
    m_pMenuMgr->SetActionEnabled(Menu::ActionVCAConfig, false);
    SetEnabled(m_pMenuMgr,
               {Menu::ActionSyncTime, Menu::ActionPlayback, Menu::ActionSound, Menu::ActionStopPreview,
                Menu::ActionTemperatureDisplay},
               true);
    m_pMenuMgr->SetTemperatureDisplayActionState(false);
    m_pMenuMgr->SetManualThermometryActionState(false);
    // Sound may already be open when this event is handled, so the mark is taken from the library;
    // when it is closed the item is left as it was.
    if (m_pPreview->IsOpenSound()) {
        m_pMenuMgr->SetSoundActionState(true);
    }

    if (pCamera) {
        // Must follow the enabling above, since it takes items away again, such as ActionWindowPTZ
        // for a zero channel.
        UpdateMenuByCamera(pCamera);
        UpdateRecordAction();
    }
}

// Corrects the common enabled set for a zero channel, a transcoder camera or an ordinary one. It
// uses the menu and the camera unchecked, so the caller has to rule out null for both.
void CLiveViewController::UpdateMenuByCamera(const vantreldesk::ICamera* pCamera)
{
    const bool bZeroChannel = Host()->IsZeroChannel(pCamera);
    const bool bTranscoder = pCamera->GetTranscoderID() != vantreldesk::ICamera::kNoTranscoder;
    // A zero channel behind a transcoder matches both special cases; it gets neither and keeps
    // what OnPreviewStarted() set.
    if (bZeroChannel && bTranscoder) {
        return;
    }
    if (bZeroChannel) {
        m_pMenuMgr->SetActionEnabled(Menu::ActionWindowPTZ, false);
        m_pMenuMgr->SetActionEnabled(Menu::ActionEZoom, true);
        SetEnabled(m_pMenuMgr,
                   {Menu::ActionTrack, Menu::ActionPlayback, Menu::ActionSound, Menu::ActionCameraState,
                    Menu::ActionVCAConfig},
                   false);
        SetEnabled(m_pMenuMgr, {Menu::ActionSyncTime, Menu::ActionTalk}, true);
        m_pMenuMgr->SetCameraStateActionText(tr("Camera State"));
    } else if (bTranscoder) {
        // ActionTrack is not named in this branch, so it keeps the enabled state given by the
        // caller.
        SetEnabled(m_pMenuMgr, {Menu::ActionWindowPTZ, Menu::ActionEZoom, Menu::ActionPlayback}, false);
        SetEnabled(m_pMenuMgr, {Menu::ActionSound, Menu::ActionCameraState}, true);
        SetEnabled(m_pMenuMgr, {Menu::ActionVCAConfig, Menu::ActionSyncTime, Menu::ActionTalk}, false);
        m_pMenuMgr->SetCameraStateActionText(tr("Transcoder State"));
    } else {
        SetEnabled(m_pMenuMgr,
                   {Menu::ActionWindowPTZ, Menu::ActionEZoom, Menu::ActionTrack, Menu::ActionPlayback,
                    Menu::ActionSound, Menu::ActionCameraState},
                   true);
        m_pMenuMgr->SetActionEnabled(Menu::ActionVCAConfig, false);
        SetEnabled(m_pMenuMgr, {Menu::ActionSyncTime, Menu::ActionTalk}, true);
        m_pMenuMgr->SetCameraStateActionText(tr("Camera State"));
    }
}

// Disables the picture's items and clears their marks, but leaves their visibility alone until the
// next start decides it.
void CLiveViewController::OnPreviewStopped(const vantreldesk::ICamera* pCamera)
{
    if (m_pMenuMgr) {
        SetEnabled(m_pMenuMgr,
                   {Menu::ActionTalk, Menu::ActionIPTalk, Menu::ActionRecord, Menu::ActionSnapshot,
                    Menu::ActionOtherSnapshot, Menu::ActionCustomSnapshot, Menu::ActionPrintSnapshot,
                    Menu::ActionEmailSnapshot, Menu::ActionWindowPTZ, Menu::ActionEZoom, Menu::ActionTrack,
                    Menu::ActionPlayback, Menu::ActionCameraState, Menu::ActionRemoteConfig, Menu::ActionVCAConfig,
                    Menu::ActionSyncTime, Menu::ActionSound, Menu::ActionStopPreview,
                    Menu::ActionTemperatureDisplay},
                   false);
        m_pPreview->CloseShowRegion();
        m_pMenuMgr->SetTemperatureDisplayActionState(false);
        m_pMenuMgr->SetRecordActionState(false);
        m_pMenuMgr->SetTalkActionState(false);
        m_pMenuMgr->SetWindowPTZActionState(false);
        m_pMenuMgr->SetEZoomActionState(false);
        m_pMenuMgr->SetSoundActionState(false);
        m_pMenuMgr->SetManualThermometryActionState(false);
    }
    // Outside the menu check, so a talk ends without a menu too. After StopPreview() the talk is
    // normally stopped already and the host query finds none; this covers a stop that did not come
    // from there.
    StopVoiceTalkOf(pCamera);
}

// The preview is not stopped, since the library goes on reconnecting; only the region display and
// the temperature mark are reset, and the other menu items stay as they are.
void CLiveViewController::OnStreamFailed(const vantreldesk::ICamera* pCamera, int nErrorModule, int nErrorCode)
{
    if (m_pMenuMgr) {
        m_pPreview->CloseShowRegion();
        m_pMenuMgr->SetTemperatureDisplayActionState(false);
        emit SignalCloseShow();
    }
    if (pCamera) {
        // The text is built from the module and code carried by the event, because the host's
        // current last error may come from a later call by the time the event is handled.
        Notices()->ShowLastErrorInfo(Host()->GetErrorInfoByCode(nErrorModule, nErrorCode), CameraName(pCamera),
                                     tr("Get stream failed, begin reconnect."), m_pParent);
    }
}

void CLiveViewController::OnReconnected(const vantreldesk::ICamera* pCamera, bool bFailureReported)
{
    // A recovery is announced only if its failure was told, so the user does not read of a
    // reconnect without having heard of the break.
    if (bFailureReported) {
        Notices()->ShowInfoAtRightBottomANDAddEvent(CameraName(pCamera) + tr("Reconnect successful."), m_pParent);
    }
}

// The host signals talk changes for any camera, so those of cameras other than this pane's are
// ignored. One talk kind excludes the other: the IP mark is cleared first, and with bTalk false
// both end up off.
void CLiveViewController::OnUpdateVoiceTalkState(ID idCamera, bool bTalk)
{
    if (idCamera == kNoCamera || idCamera != PreviewCameraId()) {
        return;
    }
    if (m_pMenuMgr) {
        m_pMenuMgr->SetIPTalkActionState(false);
        m_pMenuMgr->SetTalkActionState(bTalk);
    }
    emit SignalUpdateVoiceTalkState(bTalk);
}

void CLiveViewController::OnUpdateIPVoiceTalkState(ID idCamera, bool bTalk)
{
    // The first test is needed because an unset preview camera also yields kNoCamera and would
    // equal such an id.
    if (idCamera == kNoCamera || idCamera != PreviewCameraId()) {
        return;
    }
    if (m_pMenuMgr) {
        m_pMenuMgr->SetTalkActionState(false);
        m_pMenuMgr->SetIPTalkActionState(bTalk);
    }
    emit SignalUpdateVoiceTalkState(bTalk);
}

void CLiveViewController::OnRecordSpaceNotEnough()
{
    // The notice comes with the library's code 5 instead.
}

// Asks the library for the present state instead of trusting the event, so a late event cannot set
// an outdated mark. Without a running preview the item is left alone; OnPreviewStopped() clears
// it.
void CLiveViewController::UpdateRecordAction()
{
    if (m_pMenuMgr && m_pPreview->IsPreview()) {
        m_pMenuMgr->SetRecordActionState(m_pPreview->IsRecord());
    }
}

void CLiveViewController::StopVoiceTalkOf(const vantreldesk::ICamera* pCamera)
{
    if (!pCamera) {
        return;
    }
    CPublicClientController* pHost = Host();
    // StopVoiceTalk() is not told the kind of talk, so a single call serves whichever kind the
    // host reports.
    if (pHost->IsCameraVoiceTalk(pCamera, true) || pHost->IsCameraVoiceTalk(pCamera, false)) {
        pHost->StopVoiceTalk(pCamera, GetTalkSession(), m_pParent);
    }
}

const vantreldesk::ICamera* CLiveViewController::PreviewingCamera() const
{
    return m_pPreview->IsPreview() ? m_pPreview->GetPreviewCamera() : nullptr;
}

// Unlike PreviewingCamera(), this does not ask whether a preview runs: between SetParam() and the
// library's start it already gives the new camera's id.
ID CLiveViewController::PreviewCameraId() const
{
    const vantreldesk::ICamera* pCamera = m_pPreview->GetPreviewCamera();
    return pCamera ? static_cast<ID>(pCamera->GetCameraID()) : kNoCamera;
}
