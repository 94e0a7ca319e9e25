// CStreamPlayWindow: what the pane shows for the events of its live view.
#include "ui/StreamPlayWindow.h"

#include <algorithm>
#include <vector>

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QVariant>


#include <ViewBroker/InformationMgr.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/PublicClientController.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <Livora/PreviewICamera.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/ICamera.h>
#include <vantreldesk/ITelunoCamera.h>

#include "controller/alarm/AlarmParam.h"
#include "controller/alarm/StreamPlayWindowAlarmListener.h"
#include "ui/IntercomDeviceState.h"
#include "ui/LiveViewControllerPlugin.h"
#include "ui/LiveViewEventTip.h"
#include "ui/PTZ/OnScreenPtzController.h"
#include "ui/StreamKeyConfigWindow.h"
#include "ui/StreamPlayStateBar.h"
#include "ui/StreamPlayStateBarSupportTimeSlider.h"

namespace {

// Turns the events of a live view into what the pane shows: tips, state-bar icons, notices, the
// stream key prompt and the tool bar. OnUpdateLiveViewState finds the event's camera, hands the
// work to the method for that event and then re-emits the event to its listeners. These methods
// share the pane's widgets, the pointer to the display in front (live or playback) and the live
// window's updates flag, which is turned off when a stream starts or reconnects and on when a
// connection tip is due. Starting a preview first brings the pane back from playback.
CPublicClientController* Host()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

using VantrelPlayWindow::CLiveViewEvent;
using State = CStreamPlayStateBar::State;
using Menu = CLiveViewMenuMgr;

// Record types of a recording started by an event (the live-view
// controller's own recordings are manual, CLiveViewController::ManualRecord).
const int kRecordTypeMotion = 1;
const int kRecordTypeAlarm = 2;
const int kRecordTypeAlarmOrMotion = 3;

// The stream type every pane asks for.
const int kDefaultStreamType = 100;

// A camera whose encrypted stream takes a key typed into the pane.
const int kKindKeyInPane = 4;
// The device category whose talk ends when the stream fails.
const int kCategoryCloudDevice = 100;
// Intercom device categories.
const int kCategoryIntercomA = 603;
const int kCategoryIntercomB = 605;

// The error of a stream that needs its key.
const int kStreamKeyErrorModule = 19;
const int kStreamKeyErrorCode = 104;

// Camera IDs are cast to unsigned before they are compared with this, so an ID of -1 becomes
// 4294967295 and counts as no camera.
const unsigned int kNoId = 0xFFFFFFFFu;

// A null camera gives an empty name, so a notice can be built without checking the camera first.
QString CameraName(vantreldesk::ICamera* pCamera)
{
    return pCamera ? VantrelGUIToolkit::ConvertToUnicode(pCamera->GetCameraName().c_str()) : QString();
}

QString ErrorText(int nErrorModule, int nErrorCode)
{
    return Host()->GetErrorInfoByCode(nErrorModule, nErrorCode);
}

} // namespace

void CStreamPlayWindow::OnUpdateLiveViewState(VantrelPlayWindow::CLiveViewEvent eventLiveView)
{
    if (!m_pControllerPlugin) {
        return;
    }
    vantreldesk::ICamera* pCamera = m_pControllerPlugin->GetCameraByID(eventLiveView.GetCameraID());
    // The plugin no longer knows the camera, so the pane is reset as for a stop. Null is enough,
    // since SetLiveViewStopState doesn't use its argument. The event is not passed on to
    // listeners.
    if (!pCamera) {
        SetLiveViewStopState(nullptr);
        return;
    }
    const int nModule = eventLiveView.GetErrorModule();
    const int nCode = eventLiveView.GetErrorCode();
    switch (eventLiveView.GetEventCode()) {
    case CLiveViewEvent::PreviewStarted:
        SetLiveViewStartState(pCamera);
        break;
    case CLiveViewEvent::PreviewStopped:
        SetLiveViewStopState(pCamera);
        break;
    case CLiveViewEvent::RecordStarted:
    // Start and stop share one path because SetRecordState reads the record type from the
    // controller instead of relying on the event.
    case CLiveViewEvent::RecordStopped:
        SetRecordState(pCamera);
        break;
    case CLiveViewEvent::StreamReconnected:
        SetReconnectedState(pCamera);
        break;
    case CLiveViewEvent::StreamReconnecting:
        ShowReconnectingTip(pCamera, nModule, nCode);
        // Talk ends here only for this device category; on other devices it carries on while the
        // stream reconnects.
        if (pCamera->GetDeviceCategory() == kCategoryCloudDevice) {
            StopVoiceTalkOfPreview();
        }
        break;
    case CLiveViewEvent::StreamFailed:
        ShowConnectingTip(pCamera, nModule, nCode);
        break;
    case CLiveViewEvent::SoundOpened:
        m_pStateBar->AddState(State::StateVoice);
        break;
    case CLiveViewEvent::SoundClosed:
        m_pStateBar->RemoveState(State::StateVoice);
        break;
    case CLiveViewEvent::StreamFailureCleared:
        UpdateDisplayLayout(true, false);
        break;
    case CLiveViewEvent::StreamKeyInvalid:
        // False means that a stored key was rejected. The return then skips the signal at the end,
        // so listeners don't hear of this event.
        if (!HandleEncryptedStream(pCamera)) {
            return;
        }
        break;
    case CLiveViewEvent::VoiceTalkException:
        ShowNotice(tr("Voice talk exception.") + ErrorText(nModule, nCode));
        StopVoiceTalkOfPreview();
        break;
    case CLiveViewEvent::PtzException:
        ShowNotice(tr("PTZ Exception.") + ErrorText(nModule, nCode));
        break;
    case CLiveViewEvent::PtzControlFailed:
        ShowNotice(tr("controls PTZ failed.") + ErrorText(nModule, nCode));
        break;
    case CLiveViewEvent::CloudVoiceMessage:
        // Only code 0 reaches the host. With another code nothing is set, though the event is
        // still emitted below.
        if (nCode == 0) {
            Host()->SetTelunoVoiceMessage(1, 0);
        }
        break;
    case CLiveViewEvent::CloudVoiceMessageEnd:
        if (nCode == 0) {
            Host()->SetTelunoVoiceMessage(2, 0);
        }
        break;
    case CLiveViewEvent::PreviewRestart:
        if (m_pLiveViewController) {
            StartPreview(static_cast<unsigned int>(pCamera->GetCameraID()), kDefaultStreamType);
        }
        break;
    default:
        break;
    }
    // Events without a case above also get here, so listeners can react to codes the pane itself
    // ignores.
    emit SignalUpdateLiveViewState(eventLiveView);
}

// Sorts an encrypted stream into three cases. A stored key that the controller finds invalid gives
// a notice and false. A stored key that is not found invalid gives true with no message. Without a
// stored key the user is told where to enter one, and the result is true.
bool CStreamPlayWindow::HandleEncryptedStream(vantreldesk::ICamera* pCamera)
{
    if (!pCamera->GetStreamKey().empty()) {
        if (m_pLiveViewController && m_pLiveViewController->CheckStreamKeyInvalid(pCamera)) {
            ShowNotice(CameraName(pCamera) + " " +
                       tr("Invalid encryption key. Go to camera interface to modify encryption key and retry."));
            return false;
        }
        return true;
    }
    if (pCamera->GetKind() == kKindKeyInPane) {
        ShowNotice(CameraName(pCamera) + " " + tr("The video is encrypted. Input the stream key to view the video."));
        ShowStreamKeyWindow(true, pCamera);
    } else {
        ShowNotice(CameraName(pCamera) + " " +
                   tr(" stream is encrypted.  Please go to the Modify Camera interface to set the Encryption Key and "
                      "restart live view."));
    }
    return true;
}

// Showing needs both bShow and a camera; any other combination hides the prompt. That lets callers
// close it with (false, nullptr), and ShowConnectionTip can pass its test result straight in.
void CStreamPlayWindow::ShowStreamKeyWindow(bool bShow, vantreldesk::ICamera* pCamera)
{
    if (!m_pStreamKeyWindow) {
        return;
    }
    if (bShow && pCamera) {
        // The slider bar gives way to the prompt. ShowToolBar checks IsStreamKeyWindowHidden, so
        // moving the cursor over the pane doesn't bring the bar back while the prompt is open.
        m_pTimeSliderBar->hide();
        if (m_pStreamKeyWindow->isHidden()) {
            m_pStreamKeyWindow->show();
        }
        // Set even when the prompt is already open, so that it follows a change of camera. The
        // cast yields null for a camera that is not an ITelunoCamera.
        m_pStreamKeyWindow->SetCamera(dynamic_cast<vantreldesk::ITelunoCamera*>(pCamera));
    } else if (!m_pStreamKeyWindow->isHidden()) {
        m_pStreamKeyWindow->hide();
    }
}

// A pane without a prompt counts as hidden, otherwise ShowToolBar could not show the slider bar
// there.
bool CStreamPlayWindow::IsStreamKeyWindowHidden() const
{
    return !m_pStreamKeyWindow || m_pStreamKeyWindow->isHidden();
}

// Starts the preview again for the camera already in the pane. The prompt is not closed here:
// SetLiveViewStartState does that when the start event arrives.
void CStreamPlayWindow::OnStreamKeyCorrect()
{
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    if (pCamera) {
        StartPreview(static_cast<unsigned int>(pCamera->GetCameraID()), kDefaultStreamType);
    }
}

void CStreamPlayWindow::OnUpdateVoiceTalkState(bool bTalk)
{
    if (bTalk) {
        m_pStateBar->AddState(State::StateTalk);
    } else {
        m_pStateBar->RemoveState(State::StateTalk);
    }
}

void CStreamPlayWindow::OnUpdateAlarmState(vantreldesk::StrGUID guidAlarmChannel, std::string strAlarmPID,
                                           vantreldesk::Alarm::AlarmType enumAlarmType, bool bStart,
                                           QString strAlarmName)
{
    // An empty channel GUID is dropped before the comparison below, so it can't match a camera
    // whose own GUID is empty.
    if (!IsPreviewing() || guidAlarmChannel.empty()) {
        return;
    }
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    if (!pCamera || static_cast<unsigned int>(pCamera->GetCameraID()) == kNoId) {
        return;
    }
    // Both the channel and the plugin ID must match; an alarm with the same channel GUID from
    // another plugin is ignored.
    if (pCamera->GetChannelGUID() != guidAlarmChannel || pCamera->GetPluginID() != strAlarmPID) {
        return;
    }
    UpdateAlarmIndicator(enumAlarmType, bStart, strAlarmName);
}

void CStreamPlayWindow::ShowNotice(const QString& strText)
{
    VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(strText, this, false,
                                                                                              false, false);
}

bool CStreamPlayWindow::IsCursorInside() const
{
    // QCursor::pos() is in screen coordinates while rect() is the pane's own, hence the mapping.
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void CStreamPlayWindow::ShowToolBar()
{
    if (!Host()->IsShowPlayWindowToolbar()) {
        return;
    }
    if (GetPreviewCamera()) {
        m_pTimeSliderBar->SetRecordButtonVisible(true);
    }
    if (m_bStateBarEnabled && IsStreamKeyWindowHidden()) {
        m_pTimeSliderBar->show();
    }
}

// Brings the pane into its live state. Alarms that began before the preview are read from the
// listener here, because OnUpdateAlarmState drops alarms that arrive while nothing is previewing.
void CStreamPlayWindow::SetLiveViewStartState(vantreldesk::ICamera* pCamera)
{
    if (!IsLiveCurrent()) {
        ReturnToLiveView(false);
    }
    // Must follow ReturnToLiveView, which shows the tip again if it still has text.
    m_pLiveViewEventTip->ClearTip();

    if (IsCursorInside()) {
        ShowToolBar();
        ShowCloseButton(true);
    }

    // Qt doesn't paint a widget while its updates are off. ShowConnectionTip turns them on again
    // when the stream fails, and SetLiveViewStopState does so once no preview camera is left.
    m_pLiveViewWindow->setUpdatesEnabled(false);
    m_pLiveViewEventTip->ClearTip();

    // The camera's alarms that are active now.
    auto& listener = VantrelPlayWindow::CStreamPlayWindowAlarmListener::Instance();
    QList<QVariant> lstAlarms;
    if (pCamera && static_cast<unsigned int>(pCamera->GetCameraID()) != kNoId &&
        listener.GetCameraAlarmState(pCamera, lstAlarms)) {
        // varAlarm is a copy, so the in-place convert() below leaves the list unchanged.
        for (QVariant varAlarm : lstAlarms) {
            if (!varAlarm.isValid()) {
                continue;
            }
            VantrelPlayWindow::AlarmParam alarm;
            if (varAlarm.canConvert<VantrelPlayWindow::AlarmParam>() &&
                varAlarm.convert(qMetaTypeId<VantrelPlayWindow::AlarmParam>())) {
                alarm = varAlarm.value<VantrelPlayWindow::AlarmParam>();
            }
            if (listener.IsSupportAlarmType(alarm.enumAlarmType)) {
                m_pStateBar->AddAlarmState(alarm.enumAlarmType, alarm.strAlarmName);
            }
        }
    }

    if (m_pLiveViewController && m_pLiveViewMenuMgr) {
        m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionManualThermometry,
                                             m_pLiveViewController->IsSupportManualThermometry());
    }

    ShowDoorButtons(pCamera);

    // A camera linked to a door offers the door's actions.
    const bool bLinkedDoor = pCamera && pCamera->GetLinkageAccessPoint() != kNoId;
    m_pTimeSliderBar->SetDoorActionButtonsVisible(bLinkedDoor);
    m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionDoorAction, bLinkedDoor);

    m_pLiveViewMenuMgr->SetActionVisible(
        Menu::ActionLinkageAccessPoint, Host()->IsSupportAccessControl());

    SetRecordState(pCamera);
    // A running stream needs no key, so a prompt left from an earlier failure closes here.
    ShowStreamKeyWindow(false, nullptr);
}

// Chooses which door controls the slider bar offers. A null camera counts as category 0 and, like
// any device that is not an intercom, gets none of them.
void CStreamPlayWindow::ShowDoorButtons(vantreldesk::ICamera* pCamera)
{
    if (!m_pTimeSliderBar) {
        return;
    }
    const int nCategory = pCamera ? pCamera->GetDeviceCategory() : 0;
    if (nCategory != kCategoryIntercomA && nCategory != kCategoryIntercomB) {
        m_pTimeSliderBar->SetUnlockDoorButtonVisible(false);
        m_pTimeSliderBar->SetLockButtonsVisible(false);
        m_pTimeSliderBar->SetDoorLockButtonsVisible(false, false, false, false);
        return;
    }
    auto* pDevice = dynamic_cast<vantreldesk::IAbstractMorvDevice*>(Host()->GetIDeviceByGUID(pCamera->GetDeviceGUID()));
    if (!pDevice) {
        return;
    }
    const VantrelPlayWindow::IntercomDeviceState intercom = VantrelPlayWindow::ReadIntercomDeviceState(*pDevice);
    const unsigned int nWorkStatus = intercom.nWorkStatus;
    const std::vector<std::string>& vecCommands = intercom.vecCommands;
    const auto has = [&vecCommands](const char* szCommand) {
        return std::find(vecCommands.begin(), vecCommands.end(), szCommand) != vecCommands.end();
    };
    // A work status above 0 takes precedence over the command list. At status 0 an empty list
    // gives the single unlock button, while a list holding "open" and "close" shows those two and
    // hides the "normalOpen" and "resume" buttons.
    if (nWorkStatus > 0) {
        m_pTimeSliderBar->SetUnlockDoorButtonVisible(false);
        m_pTimeSliderBar->SetLockButtonsVisible(true);
        m_pTimeSliderBar->SetDoorLockButtonsVisible(false, false, false, false);
    } else if (vecCommands.empty()) {
        m_pTimeSliderBar->SetUnlockDoorButtonVisible(true);
        m_pTimeSliderBar->SetLockButtonsVisible(false);
        m_pTimeSliderBar->SetDoorLockButtonsVisible(false, false, false, false);
    } else {
        m_pTimeSliderBar->SetUnlockDoorButtonVisible(false);
        m_pTimeSliderBar->SetLockButtonsVisible(false);
        m_pTimeSliderBar->SetDoorLockButtonsVisible(has("open"), has("close"), has("normalOpen"), has("resume"));
    }
}

void CStreamPlayWindow::SetLiveViewStopState(vantreldesk::ICamera* /*pCamera*/)
{
    if (!m_pLiveViewController || !m_pOnScreenPtz) {
        return;
    }
    m_pTimeSliderBar->hide();
    m_pStateBar->ClearAllState();
    // The text has to go before ReturnToLiveView runs below, or that method would show the old tip
    // again.
    m_pLiveViewEventTip->ClearTip();
    CloseTemperatureDisplay();
    ShowStreamKeyWindow(false, nullptr);
    // While a preview camera remains, the updates flag is left as it is.
    if (!GetPreviewCamera()) {
        m_pLiveViewWindow->setUpdatesEnabled(true);
    }
    if (!IsLiveCurrent()) {
        m_pTimeSliderBar->SetTimeSliderMode(0, false);
        ReturnToLiveView(true);
    }
    update();
    m_pOnScreenPtz->SetMode(COnScreenPtzController::MODE_NONE, true);
    m_pStateBar->SetRightOffset(0);
    m_pCloseBtn->hide();
}

void CStreamPlayWindow::SetRecordState(vantreldesk::ICamera* /*pCamera*/)
{
    if (!m_pLiveViewController) {
        return;
    }
    // Without a preview the controller's record type is not consulted.
    if (!IsPreviewing()) {
        m_pStateBar->RemoveState(State::StateScheduleRecord);
        return;
    }
    // The controller's record type to the state bar's record state.
    switch (m_pLiveViewController->GetRecordType()) {
    case CLiveViewController::StopRecord:
        m_pStateBar->RemoveState(State::StateScheduleRecord);
        break;
    case kRecordTypeMotion:
        m_pStateBar->AddState(State::StateMotionRecord);
        break;
    case kRecordTypeAlarm:
        m_pStateBar->AddState(State::StateAlarmRecord);
        break;
    case kRecordTypeAlarmOrMotion:
        m_pStateBar->AddState(State::StateAlarmOrMotionRecord);
        break;
    case CLiveViewController::ManualRecord:
        m_pStateBar->AddState(State::StateManualRecord);
        break;
    // A record type without a case of its own is shown as a scheduled recording.
    default:
        m_pStateBar->AddState(State::StateScheduleRecord);
        break;
    }
}

void CStreamPlayWindow::ShowReconnectingTip(vantreldesk::ICamera* pCamera, int nErrorModule, int nErrorCode)
{
    ShowConnectionTip(pCamera, tr("Reconnecting."), nErrorModule, nErrorCode);
}

void CStreamPlayWindow::ShowConnectingTip(vantreldesk::ICamera* pCamera, int nErrorModule, int nErrorCode)
{
    ShowConnectionTip(pCamera, tr("connecting to device."), nErrorModule, nErrorCode);
}

// Reports a connection problem in two places. The notice carries the camera name, for example
// "Gate Reconnecting. Timeout", while the tip inside the pane leaves the name out. A missing
// stream key gets the prompt instead of a tip, but the notice is sent in both cases.
void CStreamPlayWindow::ShowConnectionTip(vantreldesk::ICamera* pCamera, const QString& strText, int nErrorModule,
                                          int nErrorCode)
{
    const bool bStreamKeyCase = IsStreamKeyError(nErrorModule, nErrorCode);
    const QString strError = ErrorText(nErrorModule, nErrorCode);
    const QString strNotice = CameraName(pCamera) + " " + strText + " " + strError;
    const QString strTip = strText + strError;
    if (!bStreamKeyCase && !strTip.isEmpty()) {
        m_pLiveViewEventTip->SetTipText(strTip);
        // During playback the text is stored but not shown; ReturnToLiveView shows it when the
        // live window comes back.
        if (IsLiveCurrent()) {
            m_pLiveViewEventTip->show();
        }
    }
    // The host's event information.
    VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowEventInformation(strNotice, this);
    m_pLiveViewWindow->setUpdatesEnabled(true);
    // The prompt is shown for a stream that needs its key, and goes for any other failure.
    ShowStreamKeyWindow(bStreamKeyCase, pCamera);
}

bool CStreamPlayWindow::IsStreamKeyError(int nErrorModule, int nErrorCode)
{
    return nErrorModule == kStreamKeyErrorModule && nErrorCode == kStreamKeyErrorCode;
}

// Undoes what ShowConnectionTip did to the tip and the updates flag. It doesn't switch displays,
// so a playback in front stays there.
void CStreamPlayWindow::SetReconnectedState(vantreldesk::ICamera* /*pCamera*/)
{
    m_pLiveViewWindow->setUpdatesEnabled(false);
    m_pLiveViewEventTip->ClearTip();
    if (m_pLiveViewController && m_nFireInfoMode != 1) {
        m_pLiveViewController->SetFirePointInfo(2, false);
    }
}

// The result tells whether the pane has a preview camera, not whether a talk was ended: it is true
// even if no talk was running.
bool CStreamPlayWindow::StopVoiceTalkOfPreview()
{
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    if (!pCamera) {
        return false;
    }
    auto* pHost = Host();
    if (pHost->IsCameraVoiceTalk(pCamera, true)) {
        pHost->StopVoiceTalk(pCamera, m_pLiveViewController->GetTalkSession(), this);
    }
    return true;
}

// ReturnToLiveView makes this true by pointing m_pCurrentDisplay at the live window.
bool CStreamPlayWindow::IsLiveCurrent() const
{
    return m_pCurrentDisplay == m_pLiveViewWindow;
}
