/*
 * Carries the panel's PTZ requests to the bound camera through two stream objects that this class
 * owns. The command methods share one path: check the camera, call the stream, then show the
 * host's last error on refusal or write a log entry on success. Direction starts pass a small
 * memory of the last command and speed first, so that repeats are not sent again. SetCamera must
 * bind a valid camera before those commands do anything. The shared running states take another
 * path, through the state object that the camera hands out at each use.
 */
#include "ui/PTZ/PTZControl.h"

#include <cstdio>

#include <QCoreApplication>

#include <Corvane/Log.h>
#include <Livora/FishEyePTZCtrlStream.h>
#include <Livora/PTZCtrlStream.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>
#include <vantreldesk/IPTZState.h>

namespace {

// The host's id of no camera.
const int kNoCameraId = -1;
// The operation-log type of a PTZ operation.
const int kLogPtzOperation = 300;
// A device kind whose patrol routes cannot be read (as the cloud service's).
const int kDeviceKindNoPatrolRead = 5;

// Device PTZ commands this sender treats apart.
const unsigned int kCmdDirectionFirst = 21;   // up
const unsigned int kCmdDirectionLast = 28;    // down-right
const unsigned int kCmdOpenMenu = 56;
const unsigned int kCmdCallPreset = 39;
// Sent with command 39 by PTZMenu, and only after command 56 was refused.
const unsigned int kMenuPreset = 95;          // calling it opens the menu on devices without command 56
const unsigned int kCmdPatrolSetPreset = 30;
const unsigned int kCmdPatrolRun = 37;
const unsigned int kCmdPatternRecordStart = 34;
const unsigned int kCmdPatternRun = 36;

// Failure texts (context "QObject": this class is no Qt object).
const char* const kTextControlFailed = QT_TRANSLATE_NOOP("QObject", "controls PTZ failed.");
const char* const kTextOneKeyFocusFailed = QT_TRANSLATE_NOOP("QObject", "Onekey focus failed.");
const char* const kTextResetLensFailed = QT_TRANSLATE_NOOP("QObject", "Reset length failed.");
const char* const kTextManualTrackFailed = QT_TRANSLATE_NOOP("QObject", "manual track failed.");
const char* const kTextSetPresetFailed = QT_TRANSLATE_NOOP("QObject", "set preset failed.");

// The patrol read's error line and its author.
const char* const kPatrolReadFailed = "Failed to get patrol information.Camera Name is %s. Error Info is %s";
const char* const kLogAuthor = "tpr";

CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

ViewBroker::CInformationMgr* Notices()
{
    return CUiSingleton<ViewBroker::CInformationMgr>::Instance();
}

// A plain range test, so it relies on the eight direction commands being the consecutive numbers
// 21 to 28.
bool IsDirection(unsigned int uCommand)
{
    return uCommand >= kCmdDirectionFirst && uCommand <= kCmdDirectionLast;
}

} // namespace

// Both streams are created whatever bFishEye says, and live as long as this object, so the methods
// can use them without creating them on demand. No camera is bound yet, so the camera commands
// return false until SetCamera succeeds in binding one.
CPTZControl::CPTZControl(QWidget* pParent, bool bFishEye)
    : m_pCamera(nullptr),
      m_pParent(pParent),
      m_pPTZCtrlStream(new Livora::CPTZCtrlStream()),
      m_pFishEyePTZCtrlStream(new Livora::CFishEyePTZCtrlStream()),
      m_bFishEye(bFishEye),
      m_uLastCommand(0),
      m_iLastSpeed(-1)
{
}

// Only the two streams are owned. The camera and the parent widget belong to others and are left
// alone.
CPTZControl::~CPTZControl()
{
    delete m_pPTZCtrlStream;
    m_pPTZCtrlStream = nullptr;
    delete m_pFishEyePTZCtrlStream;
    m_pFishEyePTZCtrlStream = nullptr;
}

bool CPTZControl::SetCamera(vantreldesk::ICamera* pCamera)
{
    // The test compares with the pointer kept, not the one last passed in. After a zero channel
    // the kept pointer is null, so passing that same camera again runs the whole binding once
    // more, with the same result.
    if (pCamera == m_pCamera) {
        return true;
    }
    // A zero channel (the device's composite picture) takes no PTZ command.
    m_pCamera = IsZeroChannelCamera(pCamera) ? nullptr : pCamera;
    // The streams get the filtered pointer rather than the argument, so a zero channel reaches
    // them as null and they never disagree with m_pCamera.
    m_pPTZCtrlStream->SetStream(m_pCamera);
    m_pFishEyePTZCtrlStream->SetStream(m_pCamera);
    // Without this reset, a start on the new camera with the direction and speed last used on the
    // old one would be taken for a repeat and never sent.
    m_iLastSpeed = -1;
    m_uLastCommand = 0;
    return true;
}

vantreldesk::ICamera* CPTZControl::GetCamera() const
{
    return IsCameraValid(m_pCamera) ? m_pCamera : nullptr;
}

Livora::CFishEyePTZCtrlStream* CPTZControl::GetFishEyeStream() const
{
    return m_pFishEyePTZCtrlStream;
}

Livora::CPTZCtrlStream* CPTZControl::GetPTZStream() const
{
    return m_pPTZCtrlStream;
}

bool CPTZControl::IsCameraValid(const vantreldesk::ICamera* pCamera)
{
    return pCamera && pCamera->GetCameraID() != kNoCameraId;
}

bool CPTZControl::IsZeroChannelCamera(const vantreldesk::ICamera* pCamera)
{
    // The validity test comes first, so the host is not asked about a null camera or one without
    // an id.
    return IsCameraValid(pCamera) && Host()->IsZeroChannel(pCamera);
}

bool CPTZControl::IsValid() const
{
    // A fisheye panel counts as valid even with no camera bound. The camera commands below do not
    // use this test; they check the camera itself and still return false in that case.
    return m_bFishEye || IsCameraValid(m_pCamera);
}

int CPTZControl::GetLinkageStatus()
{
    if (!IsCameraValid(m_pCamera)) {
        return -1;
    }
    return m_pPTZCtrlStream->GetLinkageStatus();
}

bool CPTZControl::SetLinkageStatus(bool bOpen)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    return m_pPTZCtrlStream->SetLinkageStatus(bOpen);
}

bool CPTZControl::IsManualDeicingOn()
{
    // Only the answer 1 means on. Any other value, like a missing camera, reads as off, so a
    // caller cannot tell these cases apart.
    return IsCameraValid(m_pCamera) && m_pPTZCtrlStream && m_pPTZCtrlStream->GetManualDeicingStatus() == 1;
}

int CPTZControl::SetManualDeicingStatus(bool bOpen)
{
    if (!IsCameraValid(m_pCamera) || !m_pPTZCtrlStream) {
        return -1;
    }
    return m_pPTZCtrlStream->SetManualDeicingStatus(bOpen);
}

bool CPTZControl::GetManualFaceSnap()
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    // The flag is returned only after a successful read, so whatever a failed read may have left
    // in it is ignored.
    bool bOpen = false;
    if (!m_pPTZCtrlStream->GetManualFaceSnap(bOpen)) {
        return false;
    }
    return bOpen;
}

// Only directions are remembered. A stop or any other command clears the memory, so the next
// direction start is sent again. Example: 21 at speed 4 is new, the same again is a repeat, 21 at
// speed 5 is new, and after a stop 21 at speed 5 is new once more. The cleared command 0 lies
// outside 21 to 28, so it matches no direction.
bool CPTZControl::IsRepeatedStart(unsigned int uCommand, bool bStop, int iSpeed)
{
    if (!IsDirection(uCommand) || bStop) {
        m_iLastSpeed = -1;
        m_uLastCommand = 0;
        return false;
    }
    const bool bRepeated = uCommand == m_uLastCommand && iSpeed == m_iLastSpeed;
    m_uLastCommand = uCommand;
    m_iLastSpeed = iSpeed;
    return bRepeated;
}

// Uses the camera's name without a check, so callers must have found the camera valid. szText is
// one of the marked texts above and is translated here, at display time; the context "QObject"
// must stay the same in both places or the translation is not found.
void CPTZControl::ShowFailure(const char* szText) const
{
    Notices()->ShowLastErrorInfo(Host()->GetErrorInfo(),
                                 VantrelGUIToolkit::ConvertToUnicode(m_pCamera->GetCameraName().c_str()),
                                 QCoreApplication::translate("QObject", szText), m_pParent);
}

// Like ShowFailure, this needs a valid camera, which the callers have checked before sending their
// command.
void CPTZControl::WriteLog() const
{
    Host()->WriteLiveViewLog(kLogPtzOperation, m_pCamera->GetCameraStruct());
}

bool CPTZControl::PTZControl(unsigned int uCommand, int iStop, int iSpeed, const std::string& strSession)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    // Only 1 is a stop; every other value, 2 or -1 included, is treated as a start.
    const bool bStop = iStop == 1;
    // The memory is written before the call: a refused start is dropped on
    // its repeats too, until a stop or another command.
    if (IsRepeatedStart(uCommand, bStop, iSpeed)) {
        // A dropped repeat reports success but reaches neither the device nor the operation log,
        // so holding a direction button does not fill the log.
        return true;
    }
    // An empty session text selects the overload without a session; any other text is passed along
    // with the command.
    const bool bDone = strSession.empty() ? m_pPTZCtrlStream->Control(uCommand, bStop, iSpeed)
                                          : m_pPTZCtrlStream->Control(strSession, uCommand, bStop, iSpeed);
    if (!bDone) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    // Stops are not logged, so a press and its release leave one entry, written for the start.
    if (!bStop) {
        WriteLog();
    }
    return true;
}

// Sends each call on without the repeat check, and leaves the direction memory as it is. The stop
// flag and the logging follow the same rules as in PTZControl.
bool CPTZControl::PTZControl3D(tagKB3DPTZCONTROL* pControl, int iStop)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    const bool bStop = iStop == 1;
    if (!m_pPTZCtrlStream->Control(pControl, bStop)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    if (!bStop) {
        WriteLog();
    }
    return true;
}

// Starting and ending are both logged here, unlike in PTZControl, where a stop leaves no entry.
bool CPTZControl::PTZOneTouchPatrol(bool bStart)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->OneTouchCurise(bStart)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    WriteLog();
    return true;
}

bool CPTZControl::PTZOneTouchPark(bool bStart)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->OneTouchLightHouse(bStart)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    WriteLog();
    return true;
}

bool CPTZControl::PTZMenu()
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    // The second call runs only when the first is refused, so a device that accepts command 56
    // never gets the preset call. The failure box appears only when both are refused, and either
    // success gives a single log entry.
    if (!m_pPTZCtrlStream->Control(kCmdOpenMenu, false, -1) && !m_pPTZCtrlStream->Preset(kCmdCallPreset, kMenuPreset)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    WriteLog();
    return true;
}

bool CPTZControl::PTZOneKeyFocus()
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->FocusOnePush()) {
        ShowFailure(kTextOneKeyFocusFailed);
        return false;
    }
    WriteLog();
    return true;
}

bool CPTZControl::PTZResetLens()
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->ResetLens()) {
        ShowFailure(kTextResetLensFailed);
        return false;
    }
    WriteLog();
    return true;
}

bool CPTZControl::PTZPreset(unsigned int uCommand, unsigned int uPresetNo)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->Preset(uCommand, uPresetNo)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    WriteLog();
    return true;
}

// uPresetNo is passed on by reference, so after the call the caller must go on with the value it
// then holds, not with the number it sent. Success is not logged.
bool CPTZControl::PTZPresetTeluno(unsigned int uCommand, unsigned int& uPresetNo)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->PresetTeluno(uCommand, uPresetNo)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    return true;
}

bool CPTZControl::PTZPatrol(unsigned int uCommand, unsigned char byRoute, unsigned char byPoint, unsigned short wValue)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->Cruise(uCommand, byRoute, byPoint, wValue)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    // Only running a route (37) and setting a point's preset (30) are logged; other patrol
    // commands succeed without an entry.
    if (uCommand == kCmdPatrolRun || uCommand == kCmdPatrolSetPreset) {
        WriteLog();
    }
    return true;
}

bool CPTZControl::PTZPattern(unsigned int uCommand)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->Track(uCommand)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    // Starting a recording (34) and running the pattern (36) are logged; any other pattern command
    // succeeds without an entry. PTZPatternEx keeps the same rule and adds the pattern's id.
    if (uCommand == kCmdPatternRecordStart || uCommand == kCmdPatternRun) {
        WriteLog();
    }
    return true;
}

bool CPTZControl::PTZPatternEx(unsigned int uCommand, int iPatternId)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->TrackEx(uCommand, iPatternId)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    if (uCommand == kCmdPatternRecordStart || uCommand == kCmdPatternRun) {
        WriteLog();
    }
    return true;
}

bool CPTZControl::PTZSelZoomIn(WKL_POINT_FRAME* pFrame)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->SelZoomIn(pFrame)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    WriteLog();
    return true;
}

bool CPTZControl::PTZRegionalExposure(int iStartX, int iStartY, int iEndX, int iEndY)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->RegionalExposure(iStartX, iStartY, iEndX, iEndY)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    WriteLog();
    return true;
}

bool CPTZControl::PTZRegionalFocus(int iStartX, int iStartY, int iEndX, int iEndY)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->RegionalFocus(iStartX, iStartY, iEndX, iEndY)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    WriteLog();
    return true;
}

bool CPTZControl::PTZManualTrack(float fStartX, float fStartY, float fEndX, float fEndY, int iType)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->ManualTrack(fStartX, fStartY, fEndX, fEndY, iType)) {
        ShowFailure(kTextManualTrackFailed);
        return false;
    }
    WriteLog();
    return true;
}

bool CPTZControl::PTZManualFaceSnap(bool bOpen)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->SetManualFaceSnap(bOpen)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    WriteLog();
    return true;
}

bool CPTZControl::PTZSynchronizeFOV(bool bOpen)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->SetSynchronizeFOV(bOpen)) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    WriteLog();
    return true;
}

bool CPTZControl::PTZSetPresetName(tagWKL_PRESET_NAME* pPresetName, int iCount)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->SetPresetName(pPresetName, iCount)) {
        ShowFailure(kTextSetPresetFailed);
        return false;
    }
    WriteLog();
    return true;
}

// False has two causes: no valid camera, which is silent, or a no from the stream, which shows the
// failure box. This and the two queries after it write no log entry, since they change nothing.
bool CPTZControl::PTZSupportSynchronizeFOV()
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->SupportSynchronizeFOV()) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    return true;
}

bool CPTZControl::PTZSupportRegionalExposure()
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->IsSupportRegionalExposure()) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    return true;
}

bool CPTZControl::PTZSupportRegionalFocus()
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->IsSupportRegionalFocus()) {
        ShowFailure(kTextControlFailed);
        return false;
    }
    return true;
}

bool CPTZControl::GetPresetNames(tagWKL_PRESET_NAME* pPresetName, int iCount)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    if (!m_pPTZCtrlStream->GetPresetName(pPresetName, iCount)) {
        return false;
    }
    WriteLog();
    return true;
}

bool CPTZControl::GetPTZPatrol(long lRoute, WKL_CRUISEPOINT_V50& struCruise, int iParam)
{
    if (!IsCameraValid(m_pCamera)) {
        return false;
    }
    const int iKind = m_pCamera->GetDeviceKind();
    // These kinds are turned away before the stream is asked, so they leave no line in the error
    // log.
    if (iKind == kDeviceKindNoPatrolRead || iKind == vantreldesk::ICamera::kDeviceKindCloud) {
        return false;
    }
    if (m_pPTZCtrlStream->GetCruise(struCruise, lRoute, iParam)) {
        return true;
    }
    // The names are the host's and the device's: the formatted line goes to
    // the logger as an argument, never as its format.
    char szMessage[Corvane::details::CLog::kBufferSize] = {0};
    // Both texts are kept in locals because snprintf reads them through raw pointers, which must
    // stay valid during the call. A line longer than the buffer is cut and still ends in a null.
    const std::string strName = m_pCamera->GetCameraName();
    const QByteArray baError = VantrelGUIToolkit::ConvertFromUnicode(Host()->GetErrorInfo());
    std::snprintf(szMessage, sizeof(szMessage), kPatrolReadFailed, strName.c_str(), baError.constData());
    CORVANE_LOG_ERROR(kLogAuthor, "%s", szMessage);
    return false;
}

bool CPTZControl::GetFishEyeCruisePaths(std::vector<Livora::FishEyeCruisePathInfo>& vecPaths)
{
    // There is no camera check, since a fisheye panel may act without one, and a failure shows no
    // box and writes no log line.
    return m_pFishEyePTZCtrlStream->GetAllCruisePaths(vecPaths);
}

// The state methods below all come through here and test for null, which stands for no valid
// camera as well as for a camera that gives no state object. The pointer is not kept, so a change
// of camera cannot leave an old one in use.
vantreldesk::IPTZState* CPTZControl::PTZState() const
{
    return IsCameraValid(m_pCamera) ? m_pCamera->GetPTZState() : nullptr;
}

QString CPTZControl::GetStoredPresetName(int iPresetNum)
{
    vantreldesk::IPTZState* pState = PTZState();
    if (!pState) {
        return QString();
    }
    return VantrelGUIToolkit::ConvertToUnicode(pState->GetPresetName(iPresetNum).c_str());
}

bool CPTZControl::SetStoredPresetName(QString strName, int iPresetNum)
{
    vantreldesk::IPTZState* pState = PTZState();
    if (!pState) {
        return false;
    }
    return pState->SetPresetName(iPresetNum, VantrelGUIToolkit::ConvertFromUnicode(strName).toStdString());
}

bool CPTZControl::GetLightState()
{
    vantreldesk::IPTZState* pState = PTZState();
    // Off and no state object both give false; the other state getters below answer the same way.
    return pState && pState->GetLightState();
}

void CPTZControl::SetLightState(bool bOn)
{
    if (vantreldesk::IPTZState* pState = PTZState()) {
        pState->SetLightState(bOn);
    }
}

bool CPTZControl::GetWiperState()
{
    vantreldesk::IPTZState* pState = PTZState();
    return pState && pState->GetWiperState();
}

void CPTZControl::SetWiperState(bool bOn)
{
    if (vantreldesk::IPTZState* pState = PTZState()) {
        pState->SetWiperState(bOn);
    }
}

bool CPTZControl::GetAutoScanState()
{
    vantreldesk::IPTZState* pState = PTZState();
    return pState && pState->GetAutoScanState();
}

// True means only that a state object was there to take the value. This records the state for the
// other panels and sends nothing through the streams, so the scan command itself has to go out
// separately.
bool CPTZControl::SetAutoScanState(bool bOn, int /*iSpeed*/)
{
    vantreldesk::IPTZState* pState = PTZState();
    if (!pState) {
        return false;
    }
    pState->SetAutoScanState(bOn);
    return true;
}

bool CPTZControl::GetPatternRecordState()
{
    vantreldesk::IPTZState* pState = PTZState();
    return pState && pState->GetPatternRecordState();
}

void CPTZControl::SetPatternRecordState(bool bOn)
{
    if (vantreldesk::IPTZState* pState = PTZState()) {
        pState->SetPatternRecordState(bOn);
    }
}

bool CPTZControl::GetPatternRunState()
{
    vantreldesk::IPTZState* pState = PTZState();
    return pState && pState->GetPatternRunState();
}

void CPTZControl::SetPatternRunState(bool bOn)
{
    if (vantreldesk::IPTZState* pState = PTZState()) {
        pState->SetPatternRunState(bOn);
    }
}

bool CPTZControl::GetPatrolRunState()
{
    vantreldesk::IPTZState* pState = PTZState();
    return pState && pState->GetPatrolRunState();
}

void CPTZControl::SetPatrolRunState(bool bOn)
{
    if (vantreldesk::IPTZState* pState = PTZState()) {
        pState->SetPatrolRunState(bOn);
    }
}
