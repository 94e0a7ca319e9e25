// CStreamPlayWindow: what the pane does for the live-view menu's and the tool bar's actions, the door
// commands, the alarm host's electric lock and siren, the panoramic view, the temperature display and the
// camera's linked access point.
#include "ui/StreamPlayWindow.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <QPixmap>
#include <QSignalBlocker>

#include <Avcore/AvcoreLib.h>
#include <Corvane/Error.h>
#include <Corvane/Log.h>
#include <DevLinkSDK/DevLinkSDK.h>
#include <Livora/PreviewICamera.h>
#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/D3DSupport.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/WarningExDlg.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/ICamera.h>

#include "controller/LiveView/ThermometricData.h"
#include "ui/IntercomDeviceState.h"
#include "ui/LinkageAccessPoint.h"
#include "ui/PTZ/OnScreenPtzController.h"

namespace {

// Each user action arrives at one of four slots: clicks, door commands, check boxes of the fire
// display, and toggles for the lock and siren. The slots look up the camera being previewed at
// that moment and then work through the live view controller, the host, the device SDK or a signal
// to the outer windows. Results flow back into the menu so that its items show what a click would
// do next. The flags for the panoramic view, the temperature display and manual thermometry are
// shared with the mouse handling. OnGetOtherStatus has to run before the menu opens, because it
// fits the items to the device.
CPublicClientController* Host()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

ViewBroker::CInformationMgr* Information()
{
    return VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>::Instance();
}

using Menu = CLiveViewMenuMgr;
using Ptz = COnScreenPtzController;

const char* const kLogAuthor = "StreamPlayWindow";

// The access-control right asked before a door, lock or siren command, and how a refusal is shown (the host
// tells the operator itself).
const int kAcsRightDoorControl = 412;
const int kAcsRightDoorControlValue = 8;
const int kShowRefusal = 1;

// Door commands to the host: the command type and its flag.
const int kDoorCommandOpenClose = 1;
// The flag picks the half of the pair, so four menu items need just two command types: remain with
// true holds the door open, remain with false holds it closed.
const int kDoorCommandRemain = 2;

// SignalUnlockDoor: the lock numbers and their commands.
const uint kLockFirst = 0;
// Only ActionLock2 addresses this lock; the other lock items go to lock 0.
const uint kLockSecond = 1;
const int kLockClose = 0;
const int kLockOpen = 1;
const int kLockRemainOpen = 2;
const int kLockRemainClosed = 3;

// The alarm host's output read for the menu: the siren and the electric lock.
const int kOutputSiren = WKL_ALARMHOST_OUTPUT_SIREN;
// Both output constants also serve as indexes into byOutputStatus in GetAlarmHostOutputState,
// which refuses other values.
const int kOutputElecLock = WKL_ALARMHOST_OUTPUT_ELECLOCK;
// The alarm host's assistant output switched (the first of its kind).
const WKL_DWORD kAssistantOutputNumber = 1;
// The base library's module of the device SDK's errors.
const int kErrorModuleDeviceSdk = 1;

// The eagle-eye view switch: its mode and its parameter record.
const int kEagleEyeViewMode = 1177;
// The record is handed over by address with only the mode number beside it, so the order and width
// of its members must stay as they are: five 32-bit values, 20 bytes.
struct EagleEyeViewParam
{
    // 1 when the view is entered, 0 when it is left; the four values after it are the same in both
    // cases.
    uint32_t dwEnable;
    int32_t nValues[4];
};

// The fire-info display masks of the check items.
int FirePointMask(CLiveViewMenuMgr::CheckActionType enumType)
{
    // The values are single bits and do not overlap, so 1 and 4 together would be 5. An item
    // without a bit gives 0, which the caller still passes on.
    switch (enumType) {
    case Menu::CheckShowFireRegion: return 1;
    case Menu::CheckShowMaxTemperatureInfo: return 2;
    case Menu::CheckShowMaxTemperatureRegion: return 4;
    case Menu::CheckShowFireTarget: return 8;
    default: return 0;
    }
}

// The comparison is exact and case-sensitive: "Open" in the list does not match "open". szItem
// must not be null, since it is compared as a C string.
bool Contains(const std::vector<std::string>& vecList, const char* szItem)
{
    return std::find(vecList.begin(), vecList.end(), szItem) != vecList.end();
}

} // namespace

// Without a preview camera idCamera is left untouched, which is why callers preset it to kNoCamera
// and test the result before using it.
bool CStreamPlayWindow::PreviewCameraId(ID& idCamera) const
{
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    if (!pCamera) {
        return false;
    }
    idCamera = static_cast<ID>(pCamera->GetCameraID());
    return true;
}

// Runs one clicked action. iRelayTime matters only to playback and iVoiceChannel only to talk; the
// other actions ignore them. Actions that open a window elsewhere are sent out as signals with the
// camera's ID and are dropped without a camera, while the toggles test their own conditions.
void CStreamPlayWindow::OnLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType,
                                                  int iRelayTime, uint iVoiceChannel)
{
    // An action the menu does not hold is ignored, wherever the request came from. The cases below
    // and the toggles they call use m_pLiveViewMenuMgr without testing it again, so this check
    // must stay in front of them.
    if (!m_pLiveViewMenuMgr || enumActionType == Menu::ActionNone || !m_pLiveViewMenuMgr->GetAction(enumActionType)) {
        return;
    }
    ID idCamera = CLiveViewController::kNoCamera;
    const bool bCamera = PreviewCameraId(idCamera);
    switch (enumActionType) {
    case Menu::ActionStopPreview:
        StopPreview();
        // Emitted after the stop, so a directly connected listener finds StopPreview already
        // called.
        emit SignalPlayClosedByBtn();
        break;
    case Menu::ActionSnapshot:
        // With the fish-eye soft snapshot on, the picture is not taken here but by whoever
        // receives the signal. The custom snapshot sends the same signal, which carries no
        // argument to tell the two apart.
        if (m_bFishEyeSoftSnapshot) {
            emit SignalFishEyeSoftSnapshot();
        } else {
            SnapshotPreviewCamera();
        }
        break;
    case Menu::ActionCustomSnapshot:
        if (m_bFishEyeSoftSnapshot) {
            emit SignalFishEyeSoftSnapshot();
        } else {
            CustomSnapshot();
        }
        break;
    case Menu::ActionPrintSnapshot:
        PrintSnapshot();
        break;
    case Menu::ActionEmailSnapshot:
        EmailSnapshot();
        break;
    case Menu::ActionRecord:
        ToggleRecording();
        break;
    case Menu::ActionWindowPTZ:
        ToggleOnScreenMode(Ptz::MODE_WINDOW_PTZ);
        break;
    case Menu::ActionEZoom:
        ToggleOnScreenMode(Ptz::MODE_DIGITAL_ZOOM);
        break;
    case Menu::ActionTrack:
        ToggleTrack();
        break;
    case Menu::ActionPlayback:
        // The time is stored with its sign turned, so 30 becomes -30. It is set before the
        // playback starts because that call takes no time as an argument.
        m_nRelaySeconds = -iRelayTime;
        RunInstantPlayback();
        break;
    case Menu::ActionTalk:
        if (m_pLiveViewController) {
            // The channel has to be set first, since ToggleVoiceTalk takes only a flag: true for
            // talk over a chosen channel, false for the IP talk below, which sets none.
            m_pLiveViewController->SetVoiceChannel(iVoiceChannel);
            m_pLiveViewController->ToggleVoiceTalk(true);
        }
        break;
    case Menu::ActionIPTalk:
        if (m_pLiveViewController) {
            m_pLiveViewController->ToggleVoiceTalk(false);
        }
        break;
    case Menu::ActionSound:
        ToggleSound();
        break;
    case Menu::ActionCameraState:
        if (bCamera) {
            emit SignalShowStreamState(idCamera);
        }
        break;
    case Menu::ActionRemoteConfig:
        if (bCamera) {
            emit SignalShowStreamConfig(idCamera);
        }
        break;
    case Menu::ActionVCAConfig:
        if (bCamera) {
            emit SignalShowStreamVCAConfig(idCamera);
        }
        break;
    case Menu::ActionSyncTime:
        CheckCameraTime();
        break;
    case Menu::ActionFishEyeExpansion:
        ShowFishEyeWindow();
        break;
    case Menu::ActionBallLinkage:
        ToggleOnScreenMode(Ptz::MODE_BALL_LINKAGE);
        break;
    // Three items share one command because the menu offers the unlock in different places;
    // OnGetOtherStatus chooses which of them the operator sees.
    case Menu::ActionUnlockDoor:
    case Menu::ActionLock1:
    case Menu::ActionOpenLock:
        EmitUnlockDoor(kLockFirst, kLockOpen);
        break;
    case Menu::ActionLock2:
        EmitUnlockDoor(kLockSecond, kLockOpen);
        break;
    case Menu::ActionCloseLock:
        EmitUnlockDoor(kLockFirst, kLockClose);
        break;
    case Menu::ActionRemainOpenLock:
        EmitUnlockDoor(kLockFirst, kLockRemainOpen);
        break;
    case Menu::ActionRemainClosedLock:
        EmitUnlockDoor(kLockFirst, kLockRemainClosed);
        break;
    case Menu::ActionPanoramicView:
        TogglePanoramicView();
        break;
    case Menu::ActionManualThermometry:
        ToggleManualThermometry();
        break;
    case Menu::ActionTemperatureDisplay: {
        // Worked out once before the call, because SetTemperatureDisplay rewrites the flag it is
        // read from; the display and the menu item thus get the same value.
        const bool bShow = !m_bTemperatureDisplayShown;
        SetTemperatureDisplay(bShow);
        m_pLiveViewMenuMgr->SetTemperatureDisplayActionState(bShow);
        break;
    }
    case Menu::ActionLinkageAccessPoint:
        ShowLinkageAccessPoint();
        break;
    case Menu::ActionConfigBasic:
        if (bCamera) {
            emit SignalProxyWebConfig(idCamera);
        }
        break;
    case Menu::ActionConfigAdvanced:
        if (bCamera) {
            emit SignalMoreRemConfig(idCamera);
        }
        break;
    default:
        // The holders of submenus and the door actions (their own slot) do nothing here.
        break;
    }
}

// Switches the mode off if it is the current one, otherwise on. From window PTZ, a click on
// digital zoom calls SetMode(zoom, true), and a second click calls SetMode(zoom, false).
void CStreamPlayWindow::ToggleOnScreenMode(int nMode)
{
    m_pOnScreenPtz->SetMode(nMode, m_pOnScreenPtz->GetMode() != nMode);
}

void CStreamPlayWindow::ToggleRecording()
{
    if (!m_pLiveViewController) {
        return;
    }
    // The controller is asked for the state every time and no copy is kept here, so a recording
    // that ended by other means does not turn the next click the wrong way.
    if (m_pLiveViewController->IsRecording()) {
        m_pLiveViewController->StopRecording();
    } else {
        m_pLiveViewController->StartRecording();
    }
}

void CStreamPlayWindow::ToggleTrack()
{
    if (!m_pLiveViewController) {
        return;
    }
    // The item offers the other state: tracking on (2) offers to disable it.
    const int kTrackEnabled = 2;
    const int kTrackDisabled = 1;
    // The controller does the switching and returns the state it reached. A result other than the
    // two below leaves the menu item as it was.
    const int nResult = m_pLiveViewController->ToggleTrack();
    if (nResult == kTrackEnabled) {
        m_pLiveViewMenuMgr->SetTrackActionState(false);
    } else if (nResult == kTrackDisabled) {
        m_pLiveViewMenuMgr->SetTrackActionState(true);
    }
}

void CStreamPlayWindow::ToggleSound()
{
    if (IsPreviewSoundOpen()) {
        CloseSound();
    } else {
        OpenSound();
    }
}

// Switching off only clears the flag, which mouseReleaseEvent tests before it measures a click.
// Switching on can fail, so the flag takes the result and the menu item is set from the flag, not
// from what was asked.
void CStreamPlayWindow::ToggleManualThermometry()
{
    if (m_bManualThermometryEnabled) {
        m_bManualThermometryEnabled = false;
    } else {
        m_bManualThermometryEnabled = EnableManualThermometry();
    }
    m_pLiveViewMenuMgr->SetManualThermometryActionState(m_bManualThermometryEnabled);
}

void CStreamPlayWindow::CloseSound()
{
    // This test also stands in for a check of the controller pointer: IsPreviewSoundOpen must stay
    // false while there is no controller. A second call on closed sound does nothing.
    if (IsPreviewSoundOpen()) {
        m_pLiveViewController->GetPreview()->CloseSound();
    }
}

void CStreamPlayWindow::CheckCameraTime()
{
    if (!IsPreviewing()) {
        return;
    }
    Host()->CheckCameraTime(GetPreviewCamera(), this);
}

// Only reports what was asked for and leaves the sending to the receiver. ActionLock2, for
// instance, goes out as the camera's ID with lock 1 and command 1.
void CStreamPlayWindow::EmitUnlockDoor(uint uLockNumber, int nCommand)
{
    ID idCamera = CLiveViewController::kNoCamera;
    if (PreviewCameraId(idCamera)) {
        emit SignalUnlockDoor(idCamera, uLockNumber, nCommand);
    }
}

// ------------------------------------------------------------------ doors, lock and siren

bool CStreamPlayWindow::CheckDoorControlRight()
{
    // A refusal is shown to the operator, so callers put this test last, after those for a camera
    // and a door; otherwise a message could appear for a command that had no target anyway.
    return Host()->CheckAcsOperRight(kAcsRightDoorControl, kAcsRightDoorControlValue, this, kShowRefusal);
}

// Turns one of four door items into a command type and a flag and sends them to the access point
// linked to the camera. ActionRemainClosed, for example, becomes type 2 with false.
void CStreamPlayWindow::OnDoorActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType)
{
    int nCommand = 0;
    bool bFlag = false;
    switch (enumActionType) {
    case Menu::ActionOpenDoor:
        nCommand = kDoorCommandOpenClose;
        bFlag = true;
        break;
    case Menu::ActionCloseDoor:
        nCommand = kDoorCommandOpenClose;
        bFlag = false;
        break;
    case Menu::ActionRemainOpen:
        nCommand = kDoorCommandRemain;
        bFlag = true;
        break;
    case Menu::ActionRemainClosed:
        nCommand = kDoorCommandRemain;
        bFlag = false;
        break;
    default:
        // Other actions end here without a trace, just as OnLiveViewActionTriggered lets the door
        // actions fall through, so an action is carried out by one of the two slots and not by
        // both.
        return;
    }
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    if (!pCamera) {
        return;
    }
    const unsigned int uDoorId = pCamera->GetLinkageAccessPoint();
    // A camera without a linked door stops here before the right is asked.
    if (uDoorId == vantreldesk::ICamera::kNoLinkageAccessPoint || !CheckDoorControlRight()) {
        return;
    }
    // The text speaks of a queue and sends the operator to the door's status, since nothing here
    // waits for the outcome.
    ShowNotice(tr("The access control point is added to the execution queue. Please check access control point "
                  "status."));
    Host()->AcsDoorControl(uDoorId, nCommand, bFlag);
}

// Takes the items that stay checked. bToggle is the item's new check state and at the same time
// the wanted state of the output, true for open.
void CStreamPlayWindow::OnLiveViewActionToggled(CLiveViewMenuMgr::LiveViewActionType enumActionType, bool bToggle)
{
    if (!m_pLiveViewMenuMgr || enumActionType == Menu::ActionNone || !m_pLiveViewMenuMgr->GetAction(enumActionType)) {
        return;
    }
    if (enumActionType == Menu::ActionOpenElec) {
        SetElecLockOpen(bToggle);
    } else if (enumActionType == Menu::ActionOpenSiren) {
        SetSirenOpen(bToggle);
    }
}

void CStreamPlayWindow::SetElecLockOpen(bool bOpen)
{
    SetAlarmHostOutput(true, bOpen);
}

void CStreamPlayWindow::SetSirenOpen(bool bOpen)
{
    SetAlarmHostOutput(false, bOpen);
}

// Common path of the electric lock and the siren: switch the output through the SDK, then either
// update the menu or report the failure. Opening the siren sends the siren type, output 1 and the
// open command.
void CStreamPlayWindow::SetAlarmHostOutput(bool bElecLock, bool bOpen)
{
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    if (!m_pLiveViewMenuMgr || !pCamera || !CheckDoorControlRight()) {
        return;
    }
    const WKL_DWORD dwType = bElecLock ? WKL_ALARMHOST_ELECLOCK : WKL_ALARMHOST_SIREN;
    const WKL_DWORD dwCommand = bOpen ? WKL_ALARMHOST_OPEN : WKL_ALARMHOST_CLOSE;
    if (WKL_AlarmHostAssistantControl(pCamera->GetLoginID(), dwType, kAssistantOutputNumber, dwCommand)) {
        // The menu's state changes only after the SDK has accepted the command, so a failed one
        // does not show as done.
        if (bElecLock) {
            m_pLiveViewMenuMgr->SetElecState(bOpen);
        } else {
            m_pLiveViewMenuMgr->SetSirenState(bOpen);
        }
        return;
    }
    QString strMessage;
    // The four cases have whole sentences of their own, so a translation is not bound to the
    // English word order.
    if (bElecLock) {
        strMessage = bOpen ? tr("Open elec locker failed!") : tr("Close elec locker failed!");
    } else {
        strMessage = bOpen ? tr("Open siren failed!") : tr("Close siren failed!");
    }
    Information()->ShowInfoAtRightBottomANDAddEvent(strMessage + Host()->GetErrorInfo(), this);
}

// Reads one output of the alarm host. False means that the state is unknown, not that the output
// is closed; bState is written only when the result is true.
bool CStreamPlayWindow::GetAlarmHostOutputState(int nLoginId, int nWhich, bool& bState)
{
    WKL_ALARMHOST_OUTPUT_STATUS struStatus{};
    // The size goes both into the record and into the call, and the two must describe the same
    // structure.
    struStatus.dwSize = sizeof(struStatus);
    WKL_DWORD dwReturned = 0;
    if (!WKL_GetDVRConfig(nLoginId, WKL_GET_ALARMHOST_OUTPUT, -1, &struStatus, sizeof(struStatus), &dwReturned)) {
        // The SDK's error is copied to the base library's last error under the SDK's module
        // number. The two refusals further down return false without setting an error.
        Corvane::Error::SetLastError(kErrorModuleDeviceSdk, static_cast<int>(WKL_GetLastError()));
        return false;
    }
    // nWhich is used as an array index right below, so nothing but the two known outputs may pass.
    if (nWhich != kOutputSiren && nWhich != kOutputElecLock) {
        return false;
    }
    const uint8_t byState = struStatus.byOutputStatus[nWhich];
    // Only 0 and 1 count as an answer. A byte of 2, say, gives false and leaves bState as the
    // caller set it.
    if (byState != 0 && byState != 1) {
        return false;
    }
    bState = byState == 1;
    return true;
}

// Fits the menu to the previewed camera's device: first which alarm host items are visible, then
// their state as read from the device, and last which form the door unlock takes. OnShowMenu calls
// it just before the menu pops up. It reads the device once for each supported output.
void CStreamPlayWindow::OnGetOtherStatus()
{
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    if (!m_pLiveViewMenuMgr || !pCamera) {
        return;
    }
    const int nLoginId = pCamera->GetLoginID();
    // The cast gives null for a missing device as well as for one of another kind; the items then
    // stay as they are.
    auto* pDevice = dynamic_cast<vantreldesk::IAbstractMorvDevice*>(Host()->GetIDeviceByGUID(pCamera->GetDeviceGUID()));
    if (!pDevice) {
        return;
    }
    const Featurix::AlarmHostAbility& struAlarmHost = pDevice->GetDeviceAbility().struAlarmHost;
    const bool bElecLock = struAlarmHost.bSupportElecLock;
    const bool bSiren = struAlarmHost.bSupportSiren;
    const VantrelPlayWindow::IntercomDeviceState intercom = VantrelPlayWindow::ReadIntercomDeviceState(*pDevice);
    const unsigned int nWorkStatus = intercom.nWorkStatus;
    const std::vector<std::string>& vecCommands = intercom.vecCommands;

    // Visibility depends on the device's ability alone, so a supported output keeps its item even
    // if reading its state fails below.
    if (bSiren) {
        m_pLiveViewMenuMgr->ShowSirenAction();
    } else {
        m_pLiveViewMenuMgr->HideSirenAction();
    }
    if (bElecLock) {
        m_pLiveViewMenuMgr->ShowElecAction();
    } else {
        m_pLiveViewMenuMgr->HideElecAction();
    }

    // The items follow the device's outputs; that is no command, so their toggles are not reported.
    bool bSirenState = false;
    // Keeps "not read" apart from "closed", which bSirenState alone could not do; the log line at
    // the end needs the difference.
    bool bSirenRead = false;
    if (bElecLock) {
        bool bState = false;
        if (GetAlarmHostOutputState(nLoginId, kOutputElecLock, bState)) {
            // Lives only to the end of this block. Without it, setting the check mark could come
            // back through OnLiveViewActionToggled and send the lock a real command merely because
            // a menu was opened.
            const QSignalBlocker blocker(m_pLiveViewMenuMgr->GetAction(Menu::ActionOpenElec));
            m_pLiveViewMenuMgr->SetElecChecked(bState);
            m_pLiveViewMenuMgr->SetElecState(bState);
        }
    }
    if (bSiren) {
        if (GetAlarmHostOutputState(nLoginId, kOutputSiren, bSirenState)) {
            bSirenRead = true;
            const QSignalBlocker blocker(m_pLiveViewMenuMgr->GetAction(Menu::ActionOpenSiren));
            m_pLiveViewMenuMgr->SetSirenChecked(bSirenState);
            m_pLiveViewMenuMgr->SetSirenState(bSirenState);
        }
    }

    // The first match wins: a work status above 0 shows the lock holder, otherwise a list of
    // commands shows the door lock holder, otherwise the plain unlock item remains. With the
    // commands "open" and "close", the items for opening and closing show and the two for
    // remaining open or closed are hidden.
    if (nWorkStatus > 0) {
        m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionUnlockDoor, false);
        m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionLockHolder, true);
    } else if (!vecCommands.empty()) {
        m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionUnlockDoor, false);
        m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionDoorLockHolder, true);
        m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionOpenLock, Contains(vecCommands, "open"));
        m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionCloseLock, Contains(vecCommands, "close"));
        m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionRemainOpenLock, Contains(vecCommands, "normalOpen"));
        // The device's word for this item is "resume", not a form of "closed"; the words must
        // match the device's list exactly.
        m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionRemainClosedLock, Contains(vecCommands, "resume"));
    } else {
        m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionUnlockDoor, true);
        m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionDoorLockHolder, false);
    }
    CORVANE_LOG_DEBUG(kLogAuthor, "siren state %s", !bSirenRead ? "unknown" : (bSirenState ? "open" : "closed"));
}

// Passes the item's bit and its new check state on to the controller; the pane keeps no copy of
// the fire display settings.
void CStreamPlayWindow::OnLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType enumCheckActionType,
                                                       bool bChecked)
{
    if (m_pLiveViewController) {
        m_pLiveViewController->SetFirePointInfo(FirePointMask(enumCheckActionType), bChecked);
    }
}

// ------------------------------------------------------------------ panoramic and fish-eye views

bool CStreamPlayWindow::IsSupportPanoramicView() const
{
    // The library's version text decides whom to ask. With "Win64" in it the preview reports its
    // own ability, and without a controller the answer is no; otherwise the Direct3D library has
    // to be present, and no controller is needed.
    if (Avcore::AvcoreLibVersion().find("Win64") != std::string::npos) {
        return m_pLiveViewController && m_pLiveViewController->GetPreview()->IsSupportFishEyeAndEagleFuc();
    }
    return VantrelGUIToolkit::IsContainD3DDLL();
}

void CStreamPlayWindow::ShowPanoramicWarning()
{
    VantrelGUIToolkit::CWarningExDlg dlg(this, true, QPixmap());
    dlg.exec();
}

// The support test comes before either direction; where it fails, the operator gets the warning
// and both the view and the menu item stay untouched. m_bPanoramicView then decides whether to
// enter or leave.
void CStreamPlayWindow::TogglePanoramicView()
{
    if (!IsSupportPanoramicView()) {
        ShowPanoramicWarning();
        return;
    }
    if (!m_bPanoramicView) {
        m_pLiveViewMenuMgr->SetPanoramicViewActionState(true);
        EnterPanoramicView();
    } else {
        m_pLiveViewMenuMgr->SetPanoramicViewActionState(false);
        LeavePanoramicView();
    }
}

// The flag takes the result of the call, so a refused switch leaves the view marked as off.
// Without a controller the flag does not change. The return value is the flag.
bool CStreamPlayWindow::EnterPanoramicView()
{
    if (m_pLiveViewController) {
        EagleEyeViewParam struParam{1, {0, 1, 0, 1}};
        m_bPanoramicView = m_pLiveViewController->EagleEyeSetParam(kEagleEyeViewMode, &struParam);
    }
    return m_bPanoramicView;
}

// The result is inverted here: success clears the flag, while a failure keeps the view marked as
// on. The return value tells whether the view is still on, so false means that it was left.
bool CStreamPlayWindow::LeavePanoramicView()
{
    if (m_pLiveViewController) {
        EagleEyeViewParam struParam{0, {0, 1, 0, 1}};
        m_bPanoramicView = !m_pLiveViewController->EagleEyeSetParam(kEagleEyeViewMode, &struParam);
    }
    return m_bPanoramicView;
}

// Does nothing and returns false while the view is off, so the timers that turn the view can call
// it without further checks.
bool CStreamPlayWindow::RotatePanoramicView(tagTAVRIXSRTransformParam* pParam)
{
    return m_bPanoramicView && m_pLiveViewController && m_pLiveViewController->EagleEyeRotate(pParam);
}

void CStreamPlayWindow::ShowFishEyeWindow()
{
    if (!IsSupportPanoramicView()) {
        ShowPanoramicWarning();
        return;
    }
    ID idCamera = CLiveViewController::kNoCamera;
    if (PreviewCameraId(idCamera)) {
        emit SignalShowFishEyeWnd(idCamera);
    }
}

// ------------------------------------------------------------------ temperature display

void CStreamPlayWindow::SetTemperatureDisplay(bool bShow)
{
    if (!m_pThermometricData || !m_pLiveViewController) {
        return;
    }
    // Closing is handled before the camera is looked for, so the display can still be closed once
    // the preview has no camera.
    if (!bShow) {
        CloseTemperatureDisplay();
        return;
    }
    if (!GetPreviewCamera()) {
        return;
    }
    // The receiver of the data is registered before the regions are opened, so it is in place when
    // they start; CloseTemperatureDisplay goes the opposite way.
    m_pLiveViewController->RegisterThermometricData(m_pThermometricData);
    m_pLiveViewController->GetPreview()->OpenShowRegion();
    m_bTemperatureDisplayShown = true;
}

void CStreamPlayWindow::CloseTemperatureDisplay()
{
    if (!m_pThermometricData || !m_pLiveViewController) {
        return;
    }
    // The flag pairs the close with an earlier open, so a repeated call does not close or
    // unregister twice.
    if (m_bTemperatureDisplayShown) {
        m_pLiveViewController->GetPreview()->CloseShowRegion();
        m_pLiveViewController->UnregisterThermometricData();
    }
    m_bTemperatureDisplayShown = false;
}

// ------------------------------------------------------------------ linked access point

void CStreamPlayWindow::ShowLinkageAccessPoint()
{
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    if (!pCamera) {
        return;
    }
    // Kept from before the dialog for two uses: to preselect the door and to tell afterwards
    // whether the choice changed.
    const unsigned int uOldDoorId = pCamera->GetLinkageAccessPoint();
    VantrelPlayWindow::CLinkageAccessPoint dlg(this);
    // The marker for "no door" is not a door number and is kept out of the dialog.
    if (uOldDoorId != vantreldesk::ICamera::kNoLinkageAccessPoint) {
        dlg.SetLinkageDoorId(uOldDoorId);
    }
    if (dlg.exec() != QDialog::Accepted) {
        return;
    }
    // The preview may have moved on to another camera (or stopped) while the dialog was open: the choice
    // was made for the camera it was opened for, and that one is no longer shown.
    if (GetPreviewCamera() != pCamera) {
        return;
    }
    const unsigned int uNewDoorId = dlg.GetLinkageDoorId();
    // Only a real change is written to the camera. Going from door 7 to 7 stores nothing and gives
    // the short notice; going from 7 to 9 stores 9 and tells the operator to reconnect.
    if (uNewDoorId != uOldDoorId) {
        pCamera->SetLinkageAccessPoint(uNewDoorId);
        ShowNotice(tr("Save successful. It will take effect after reconnecting."));
    } else {
        ShowNotice(tr("Save successful."));
    }
}
