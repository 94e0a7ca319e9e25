// The operator's playback operations of the controller: play control,
// direction and converted play, positioning, snapshots, clips, sound, eagle
// eye and the pass-through calls.
//
// Each operation checks its preconditions (a failed one answers false
// without a message; a missing right shows the host's own message), calls the
// playback library and shows a refusal in the host's error box; on success
// the controls move to the matching state. No operation changes the
// controller's state when the library refuses.
#include "controller/playback/BaseCameraPlaybackController.h"

#include <QDialog>
#include <QString>

#include <Corvane/Log.h>
#include <Replix/PlaybackCamera.h>
#include <Replix/PlaybackParam.h>
#include <VantrelGUIToolkit/RegExpValidator.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <ViewBroker/SystemStatusMonitor.h>
#include <vantreldesk/IAbstractChannel.h>
#include <vantreldesk/ICamera.h>

#include "controller/playback/PlaybackAbilityManager.h"
#include "controller/playback/PlaybackThermometricData.h"
#include "ui/CustomCaptureDialog.h"
#include "ui/PlaybackMenuManager.h"

namespace VantrelPlayWindow {

namespace {

using EagleEyeRecord = vantreldesk::IAbstractChannel::EagleEyePlayBackStruct;

const char* const kLogAuthor = "Playback";

// The device type of an eagle-eye device.
const int kDeviceTypeEagleEye = 47;
// The longest custom snapshot name, in bytes of the local code page.
const int kCustomSnapshotNameBytes = 64;

CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

ViewBroker::CInformationMgr* Notices()
{
    return CUiSingleton<ViewBroker::CInformationMgr>::Instance();
}

CPlaybackAbilityManager* AbilityManager()
{
    return CPlaybackAbilityManager::Instance();
}

// Paths reach the controller as byte strings from the playback library and the host log, while the
// dialogs and notices work with QString. FromLocal and ToLocal are the two directions of that
// conversion, applied where a path passes from one side to the other.
QString FromLocal(const std::string& strText)
{
    return VantrelGUIToolkit::ConvertToUnicode(strText.c_str());
}

std::string ToLocal(const QString& strText)
{
    return VantrelGUIToolkit::ConvertFromUnicode(strText).toStdString();
}

// The library's stream type of a camera's stream kind: kinds 0 to 3 are the
// recorded stream (-1) and streams 0 to 2; any other kind the recorded one.
int StreamTypeOf(const vantreldesk::CameraStruct& struCamera)
{
    const int nKind = struCamera.struChannel.nStreamKind;
    // Kind 0 gives -1, kind 1 gives 0 and kind 3 gives 2; a kind such as 7 or -5 lies outside the
    // range and falls back to -1.
    return nKind >= 0 && nKind <= 3 ? nKind - 1 : -1;
}

// The file name of a snapshot path: the part after its last slash or backslash.
QString FileNameOf(const QString& strPath)
{
    // Taking the later of the two positions copes with mixed separators: in C:\snap/a.jpg the
    // backslash is at 2 and the slash at 7, so the name starts at 8. Without a separator both
    // searches give -1 and mid(0) returns the whole text.
    const int nSlash = qMax(strPath.lastIndexOf(QLatin1Char('/')), strPath.lastIndexOf(QLatin1Char('\\')));
    return strPath.mid(nSlash + 1);
}

} // namespace

// ---- the playback control family

bool CBaseCameraPlaybackController::Fast()
{
    // Speed changes apply to running play, so a paused or frame-stepped playback is refused here.
    // The camera pointer is used below without a test of its own, which relies on IsPlaybacking()
    // being false while there is no playback camera.
    if (!IsPlaybacking() || IsPause() || IsFrame()) {
        return false;
    }
    if (!m_pPlaybackCamera->Fast()) {
        ShowPlaybackError(tr("Playback failed!"));
        return false;
    }
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::Slow()
{
    if (!IsPlaybacking() || IsPause() || IsFrame()) {
        return false;
    }
    if (!m_pPlaybackCamera->Slow()) {
        ShowPlaybackError(tr("Playback failed!"));
        return false;
    }
    emit SignalPlayStateChanged();
    return true;
}

// Unlike Fast and Slow, a playback that is already stepping is accepted, so repeated calls advance
// picture by picture. A paused one is refused, which matches SetPausedState switching both frame
// controls off.
bool CBaseCameraPlaybackController::Frame()
{
    if (!IsPlaybacking() || IsPause()) {
        return false;
    }
    if (!m_pPlaybackCamera->Frame()) {
        ShowPlaybackError(tr("Playback failed!"));
        return false;
    }
    // Must follow the library call, because SetFrameState returns without touching a control
    // unless IsFrame() already holds.
    SetFrameState();
    emit SignalPlayStateChanged();
    return true;
}

// Accepts any active playback, paused or stepping included. It is the way back from frame stepping
// to running play, since Pause refuses a stepping playback in both directions.
bool CBaseCameraPlaybackController::Normal()
{
    if (!IsPlaybacking()) {
        return false;
    }
    if (!m_pPlaybackCamera->Normal()) {
        ShowPlaybackError(tr("Playback failed!"));
        return false;
    }
    SetPlayingState();
    emit SignalPlayStateChanged();
    return true;
}

// Handles pausing and resuming with one library call. The state routine is picked from the
// requested value, and each one checks the playback again: SetPausedState needs IsPause(),
// SetPlayingState needs IsPlaybacking(). Both therefore have to run after the library has
// switched.
bool CBaseCameraPlaybackController::Pause(bool bPause)
{
    if (!IsPlaybacking() || IsFrame()) {
        CORVANE_LOG_WARN(kLogAuthor, "CBaseCameraPlaybackController::Pause");
        return false;
    }
    if (!m_pPlaybackCamera->Pause(bPause)) {
        ShowPlaybackError(tr("Playback failed!"));
        return false;
    }
    if (bPause) {
        SetPausedState();
    } else {
        SetPlayingState();
    }
    emit SignalPlayStateChanged();
    return true;
}

// A refusal by the library is passed back as false without an error box, and no state signal is
// sent on success.
bool CBaseCameraPlaybackController::SetSpeedTo(int iSpeed)
{
    if (!IsPlayingNormally()) {
        return false;
    }
    return m_pPlaybackCamera->SetSpeedTo(iSpeed) != 0;
}

// ---- positioning

bool CBaseCameraPlaybackController::SetPlaybackTime(time_t tmPlay)
{
    // The value -1 is what the C time functions return for a failed conversion, so it is turned
    // away before anything else. The right check sits behind the silent pointer and enable tests,
    // so its message appears only when those have passed.
    if (tmPlay == -1 || !m_pPlaybackCamera || !m_pPlaybackCamera->IsEnable()
        || !CheckPlaybackRight(m_struCamera, ParentWindow(), true) || m_pPlaybackCamera->IsAbortToPlayback()) {
        return false;
    }
    if (!m_pPlaybackCamera->SetPlaybackTime(tmPlay, false, false)) {
        ShowPlaybackError(tr("Playback failed!"));
        return false;
    }
    emit SignalPlayStateChanged();
    return true;
}

// Counterpart of SetPlaybackTime that jumps to a recorded file by its index. The index is handed
// on unchecked, so an index the library does not accept comes back as its refusal and ends in the
// error box.
bool CBaseCameraPlaybackController::SetPlaybackByFile(uint uFileIndex)
{
    if (!m_pPlaybackCamera || !CheckPlaybackRight(m_struCamera, ParentWindow(), true)
        || m_pPlaybackCamera->IsAbortToPlayback()) {
        return false;
    }
    if (!m_pPlaybackCamera->SetPlaybackByFile(uFileIndex, false)) {
        ShowPlaybackError(tr("Playback failed!"));
        return false;
    }
    emit SignalPlayStateChanged();
    return true;
}

// ---- direction and converted playback

CBaseCameraPlaybackController::SoundMemory CBaseCameraPlaybackController::CurrentSound() const
{
    // Reads the library directly, so callers must have checked m_pPlaybackCamera first. The bValid
    // mark separates a sound that was read and found closed from a default SoundMemory, which
    // stands for nothing remembered.
    SoundMemory struSound;
    struSound.bValid = true;
    struSound.bOpen = m_pPlaybackCamera->IsOpenSound();
    struSound.uVolume = m_pPlaybackCamera->GetVolume();
    return struSound;
}

// Starts forward play in three stages: the preconditions, then the parameters with the eagle-eye
// and cloud settings the library needs before it starts, and last the sound memory, the control
// state and the signal. It also serves as the way back from reverse and from converted play.
bool CBaseCameraPlaybackController::StartSequencePlayback(time_t tmStart)
{
    if (!m_pPlaybackCamera || !m_pCamera) {
        return false;
    }
    // The control's own state acts as a precondition. SetOpeningState and SetUnboundState set this
    // element to false, so a call made while it is off starts nothing.
    if (!GetElementValue(ElementSequencePlayEnabled).toBool()) {
        return false;
    }
    if (!CheckPlaybackRight(m_struCamera, ParentWindow(), true)) {
        return false;
    }
    // Plain forward play that already runs is not started again, but a converted playback passes,
    // so this call can replace it with the plain one.
    if (m_pPlaybackCamera->IsAbortToPlayback()
        || (m_pPlaybackCamera->IsSequencePlaybacking() && !m_pPlaybackCamera->IsConvertPlaybacking())) {
        return false;
    }
    // Sound memory, read once forward play has started: from reverse play
    // the sound of the forward play before it (reverse play has no sound of
    // its own), else nothing to reopen. Kept only when the start succeeds.
    SoundMemory struSound;
    if (m_pPlaybackCamera->IsReversePlaybacking()) {
        // Example: forward play with open sound at volume 40 was switched to reverse, which stored
        // that in m_struSoundBeforeReverse, and it is taken back here. If reverse play was started
        // with no forward play before it, nothing valid is stored and the current library sound is
        // used.
        struSound = m_struSoundBeforeReverse.bValid ? m_struSoundBeforeReverse : CurrentSound();
    }

    Replix::PlaybackParam param;
    param.tmStart = static_cast<int64_t>(tmStart);
    param.bSync = m_bSyncPlayback;
    param.iStreamType = StreamTypeOf(m_struCamera);

    // Decided before the start because SetPlayingState uses the flag to show the panoramic item,
    // and EagleEyeRotate and EagleEyeSetParam refuse to work without it. Either the device type or
    // the ability manager is enough to set it.
    m_bEagleEye = m_struCamera.nDeviceType == kDeviceTypeEagleEye || AbilityManager()->IsEagleEyeCamera(m_struCamera);
    param.bEagleEye = m_bEagleEye;
    if (const vantreldesk::ICamera* pObject = EagleEyeCameraObject()) {
        param.struEagleEye = pObject->GetEagleEyePlayBackParam();
    }
    // With -1 the open state is read from the camera's stored record, so the menu and the library
    // take up the view as it was last left.
    SetEagleEyeOpen(-1);

    // UpdateSpeedState, reached through SetPlayingState, reads this flag to decide whether speed
    // controls may be switched on, so it has to be current before then. The session is handed over
    // ahead of the start that uses it.
    m_bCloudPlayback = m_struCamera.IsCloudCamera();
    if (m_bCloudPlayback) {
        m_pPlaybackCamera->SetTelunoSession(m_strTelunoSession);
    }

    if (!m_pPlaybackCamera->StartSequencePlayback(param)) {
        ShowPlaybackError(tr("Playback failed!"));
        return false;
    }
    // The remembered sound moves from the reverse slot to the active one, and the reverse slot is
    // emptied so that a later change of direction cannot pick up an outdated volume.
    m_struSoundMemory = struSound;
    m_struSoundBeforeReverse = SoundMemory();
    SetPlayingState();
    emit SignalPlayStateChanged();
    return true;
}

// Starts reverse play under a client-wide limit of one. The limit is tested after the quieter
// refusals, so the notice about it appears only for a request that could otherwise go ahead.
bool CBaseCameraPlaybackController::StartReversePlayback(time_t tmStart, bool bFlag)
{
    if (!m_pPlaybackCamera || !m_pCamera) {
        return false;
    }
    if (!CheckPlaybackRight(m_struCamera, ParentWindow(), true)) {
        return false;
    }
    if (m_pPlaybackCamera->IsAbortToPlayback() || m_pPlaybackCamera->IsReversePlaybacking()) {
        return false;
    }
    // One reverse playback in the whole client.
    if (AbilityManager()->HasReversePlayback()) {
        Notices()->ShowInformationAtScreenRightBottom(tr("No more reverse play allowed."), ParentWindow(), false,
                                                      false, false);
        return false;
    }
    // The forward play's sound waits for the way back: reverse play has no
    // sound, its start reopens nothing. Kept only when the start succeeds.
    const SoundMemory struForwardSound = m_pPlaybackCamera->IsSequencePlaybacking() ? CurrentSound() : SoundMemory();

    Replix::PlaybackParam param;
    param.tmStart = static_cast<int64_t>(tmStart);
    // Reverse play is requested outside synchronous playback whatever m_bSyncPlayback holds; the
    // state routines likewise hide the reverse control while synchronous play is on.
    param.bSync = false;
    param.bSecondFlag = bFlag;
    param.iStreamType = StreamTypeOf(m_struCamera);

    if (!m_pPlaybackCamera->StartReversePlayback(param)) {
        ShowPlaybackError(tr("Playback failed!"));
        return false;
    }
    m_struSoundBeforeReverse = struForwardSound;
    m_struSoundMemory = SoundMemory();
    SetPlayingState();
    // Registered only after the library has started, so a refused start does not occupy the single
    // reverse slot. The key identifies this controller's entry, and from here on
    // HasReversePlayback() turns other requests away.
    AbilityManager()->AddReversePlayback(m_uReversePlaybackKey);
    emit SignalPlayStateChanged();
    return true;
}

// Converted play goes through the same library entry as forward play and differs in the
// parameters: resolution, bit rate and frame rate are filled in. SetPlayingState then sees
// IsConvertPlaybacking() and keeps the forward control available for the return to plain play. The
// two sound memories are not touched.
bool CBaseCameraPlaybackController::StartConvertPlayback(int iResolution, int iBitRate, int iFrameRate,
                                                         time_t tmStart)
{
    if (!m_pPlaybackCamera || !CheckPlaybackRight(m_struCamera, ParentWindow(), true) || !m_pCamera) {
        return false;
    }
    Replix::PlaybackParam param;
    param.tmStart = static_cast<int64_t>(tmStart);
    param.bSync = m_bSyncPlayback;
    param.bSecondFlag = true;
    param.iResolution = iResolution;
    param.iBitRate = iBitRate;
    param.iFrameRate = iFrameRate;

    if (!m_pPlaybackCamera->StartSequencePlayback(param)) {
        ShowPlaybackError(tr("Playback failed!"));
        return false;
    }
    SetPlayingState();
    emit SignalPlayStateChanged();
    return true;
}

// ---- snapshots and clips

bool CBaseCameraPlaybackController::TakeLibrarySnapshot()
{
    // Shared first half of Snapshot and CustomSnapshot. The checks run from right to disk space to
    // running playback: the first two tell the user why nothing was taken, while a playback that
    // is not running answers false silently.
    if (!m_pPlaybackCamera || !CheckSnapshotRight(m_struCamera, ParentWindow(), true)) {
        return false;
    }
    if (!CObjectSingleton<CSystemStatusMonitor>::Instance()->IsSnapshotSpaceEnough()) {
        Notices()->ShowInfoAtRightBottomANDAddEvent(GetInsufficientSpaceText(), ParentWindow());
        return false;
    }
    if (!m_pPlaybackCamera->IsPlaybacking()) {
        return false;
    }
    if (!m_pPlaybackCamera->Snapshot()) {
        ShowPlaybackError(tr("Snapshot failed!"));
        return false;
    }
    return true;
}

bool CBaseCameraPlaybackController::Snapshot()
{
    // The helper has already shown whatever message was due, so a failure is only passed on.
    if (!TakeLibrarySnapshot()) {
        return false;
    }
    // The path has to be read after the snapshot, since the library reports the last one taken.
    // The byte string goes to the log unchanged, and only the notice needs the converted text.
    const std::string strPath = m_pPlaybackCamera->GetLastSnapshotPath();
    Notices()->ShowSnapshotAtScreenRightBottom(FromLocal(strPath), ParentWindow());
    Host()->WriteSnapshotLog(LogPlaybackSnapshot, m_struCamera, strPath);
    return true;
}

// Takes the picture first and asks for the name afterwards, so the dialog can show the real image.
// The notice and the log entry wait until the dialog is accepted; a cancelled one leaves neither.
bool CBaseCameraPlaybackController::CustomSnapshot()
{
    if (!TakeLibrarySnapshot()) {
        return false;
    }
    const QString strPath = FromLocal(m_pPlaybackCamera->GetLastSnapshotPath());
    const QString strName = FileNameOf(strPath);

    CCustomCaptureDialog dlg(ParentWindow());
    dlg.SetTitle(tr("Custom Snap Name"));
    dlg.SetText(strName);
    // The limit counts bytes, not characters: in a code page with two bytes per Chinese character,
    // 64 bytes hold 32 of them. The dialog is passed as the validator's parent.
    dlg.SetValidator(new VantrelGUIToolkit::CRegExpValidator(kCustomSnapshotNameBytes, &dlg));
    dlg.SetPicture(strPath, strName);
    if (dlg.exec() != QDialog::Accepted) {
        // A cancel has removed the file already.
        return false;
    }
    const QString strNewPath = dlg.GetFilePath();
    const std::string strLocalPath = ToLocal(strNewPath);
    // The library still holds the path from before the dialog, so it is given the accepted one;
    // otherwise GetLastSnapshotPath() would go on naming the earlier file.
    m_pPlaybackCamera->SetLastSnapshotPath(strLocalPath);
    Notices()->ShowSnapshotAtScreenRightBottom(strNewPath, ParentWindow());
    Host()->WriteSnapshotLog(LogPlaybackSnapshot, m_struCamera, strLocalPath);
    return true;
}

// Follows the order of TakeLibrarySnapshot with the record right and the record disk space. A true
// result means that the library accepted the request, not that the controls have changed yet.
bool CBaseCameraPlaybackController::StartClips()
{
    if (!m_pPlaybackCamera || !CheckRecordRight(m_struCamera, ParentWindow(), true)) {
        return false;
    }
    if (!CObjectSingleton<CSystemStatusMonitor>::Instance()->IsRecordSapceEnough()) {
        Notices()->ShowInfoAtRightBottomANDAddEvent(GetInsufficientSpaceText(), ParentWindow());
        return false;
    }
    // A clip that is already running makes a second start answer false, so the running recording
    // is not disturbed.
    if (!m_pPlaybackCamera->IsPlaybacking() || m_pPlaybackCamera->IsClips()) {
        return false;
    }
    if (!m_pPlaybackCamera->StartClips()) {
        ShowPlaybackError(tr("start recording failed."));
        return false;
    }
    // The menu and SignalRecordChanged follow the library's notification.
    return true;
}

// Stopping asks for no right and no running playback, so a recording can still be ended after the
// conditions for starting one have gone.
void CBaseCameraPlaybackController::StopClips()
{
    if (m_pPlaybackCamera) {
        m_pPlaybackCamera->StopClips();
    }
}

// ---- sound

bool CBaseCameraPlaybackController::OpenSound()
{
    // Opening sound and setting the volume need an active playback, whereas CloseSound needs just
    // the playback camera and can be called at any time, also after playback has ended.
    if (!IsPlaybacking()) {
        return false;
    }
    if (!m_pPlaybackCamera->OpenSound()) {
        ShowPlaybackError(tr("open sound failed."));
        return false;
    }
    return true;
}

void CBaseCameraPlaybackController::CloseSound()
{
    if (m_pPlaybackCamera) {
        m_pPlaybackCamera->CloseSound();
    }
}

bool CBaseCameraPlaybackController::SetVolume(unsigned short uVolume)
{
    if (!IsPlaybacking()) {
        return false;
    }
    if (!m_pPlaybackCamera->SetVolume(uVolume)) {
        ShowPlaybackError(tr("set volume failed."));
        return false;
    }
    return true;
}

// ---- eagle-eye viewing

vantreldesk::ICamera* CBaseCameraPlaybackController::EagleEyeCameraObject() const
{
    // A negative id means no camera and must be caught before the cast: -1 would become 4294967295
    // as a 32-bit unsigned value and be looked up as a real id. Callers have to expect a null
    // result.
    if (m_struCamera.nCameraID < 0) {
        return nullptr;
    }
    return Host()->GetICameraByID(static_cast<unsigned int>(m_struCamera.nCameraID));
}

// Sends a stored rotation straight to the library instead of through EagleEyeRotate, which would
// add it to the record again: a stored 30 would become 60. The values start at zero, so entries
// other than the three set here stay 0. The caller must have checked the playback camera.
bool CBaseCameraPlaybackController::ApplyStoredRotation(float fRotateX, float fRotateY, float fZoom)
{
    float arrValues[tagTAVRIXSRTransformParam::kValueCount] = {};
    arrValues[tagTAVRIXSRTransformParam::ValueHorizontal] = fRotateX;
    arrValues[tagTAVRIXSRTransformParam::ValueVertical] = fRotateY;
    arrValues[tagTAVRIXSRTransformParam::ValueZoom] = fZoom;
    tagTAVRIXSRTransformParam struTransform;
    struTransform.pfValues = arrValues;
    return m_pPlaybackCamera->EagleEyeRotate(&struTransform);
}

// Turns the view by a step and keeps the running total. The parameter holds changes, not absolute
// positions, and the total is written both to the camera object, where it outlives this playback,
// and to the library.
bool CBaseCameraPlaybackController::EagleEyeRotate(tagTAVRIXSRTransformParam* pParam)
{
    if (!m_pPlaybackCamera || !m_pCamera || !m_bEagleEye || !m_pPlaybackCamera->IsPlaybacking()) {
        return false;
    }
    if (!pParam || !pParam->pfValues) {
        return false;   // no step to turn by
    }
    if (!m_pPlaybackCamera->EagleEyeRotate(pParam)) {
        ShowPlaybackError(tr("Rotate EagleEye failed!"));
        return false;
    }
    vantreldesk::ICamera* pObject = EagleEyeCameraObject();
    // Added only after the library has turned the view, so a refused step does not shift the
    // total. A stored fRotateX of 10 and a step of 5 give 15. Without a camera object the sum
    // starts from a default record and goes to the library alone.
    EagleEyeRecord struRecord = pObject ? pObject->GetEagleEyePlayBackParam() : EagleEyeRecord();
    struRecord.nEnable = 1;
    struRecord.fRotateX += pParam->pfValues[tagTAVRIXSRTransformParam::ValueHorizontal];
    struRecord.fRotateY += pParam->pfValues[tagTAVRIXSRTransformParam::ValueVertical];
    struRecord.fZoom += pParam->pfValues[tagTAVRIXSRTransformParam::ValueZoom];
    if (pObject) {
        pObject->SetEagleEyePlayBackParam(struRecord);
    }
    m_pPlaybackCamera->SetEagleEyePlayBackParam(struRecord);
    return true;
}

void CBaseCameraPlaybackController::EagleEyeSetParam(int iType, void* pParam)
{
    if (!m_pPlaybackCamera || !m_pCamera || !m_bEagleEye || !m_pPlaybackCamera->IsPlaybacking()) {
        return;
    }
    // The first byte behind the pointer is the switch, and a null pointer counts as off. The
    // caller must therefore pass at least one readable byte whenever the pointer is set.
    const bool bOn = pParam && *static_cast<const unsigned char*>(pParam) != 0;
    if (!m_pPlaybackCamera->EagleEyeSetParam(iType, pParam) && bOn) {
        ShowPlaybackError(tr("Switch EagleEye failed!"));
    }
    if (vantreldesk::ICamera* pObject = EagleEyeCameraObject()) {
        EagleEyeRecord struRecord = pObject->GetEagleEyePlayBackParam();
        // Only the enable mark changes. Rotation and zoom stay in the record through a switch-off,
        // so the next switch-on can restore them.
        struRecord.nEnable = bOn ? 1 : 0;
        pObject->SetEagleEyePlayBackParam(struRecord);
        m_pPlaybackCamera->SetEagleEyePlayBackParam(struRecord);
        if (bOn) {
            // The kept rotation once more, as it is: the record keeps its values.
            ApplyStoredRotation(struRecord.fRotateX, struRecord.fRotateY, struRecord.fZoom);
        }
    }
    m_bEagleEyeOpen = bOn;
}

void CBaseCameraPlaybackController::SetEagleEyeOpen(int iState)
{
    // Only a bound menu shows the panoramic view's state.
    if (!m_pPlaybackMenu) {
        return;
    }
    // The value -1 asks for the state kept in the camera's record, or off if there is no camera
    // object. Other values are the state to show, with 0 for off, and are also signalled.
    if (iState == -1) {
        const vantreldesk::ICamera* pObject = EagleEyeCameraObject();
        const EagleEyeRecord struRecord = pObject ? pObject->GetEagleEyePlayBackParam() : EagleEyeRecord();
        m_bEagleEyeOpen = struRecord.nEnable != 0;
        m_pPlaybackMenu->SetPanoramicViewState(m_bEagleEyeOpen);
        if (m_pPlaybackCamera) {
            m_pPlaybackCamera->SetEagleEyePlayBackParam(struRecord);
        }
        return;
    }
    m_pPlaybackMenu->SetPanoramicViewState(iState != 0);
    emit SignalEagleStateChanged(iState != 0);
}

// ---- the picture and pass-through calls

bool CBaseCameraPlaybackController::GetPictureSize(int& iWidth, int& iHeight)
{
    // The two references hold a usable size only when the result is true.
    if (!IsPlaybacking()) {
        return false;
    }
    if (!m_pPlaybackCamera->GetPictureSize(iWidth, iHeight)) {
        ShowPlaybackError(QString());
        return false;
    }
    // The thermometric data gets the size of the picture each time it is read successfully.
    m_pThermometricData->SetWndSize(iWidth, iHeight);
    return true;
}

// This call and those after it hand their arguments to the library and need just the playback
// camera. They show no error box and change no control, so a caller learns of a refusal from the
// result where there is one.
bool CBaseCameraPlaybackController::Rotate(int iRotate)
{
    return m_pPlaybackCamera && m_pPlaybackCamera->Rotate(iRotate);
}

void CBaseCameraPlaybackController::ClearAllBuffer()
{
    if (m_pPlaybackCamera) {
        m_pPlaybackCamera->ClearAllBuffer();
    }
}

void CBaseCameraPlaybackController::RefreshPlay()
{
    if (m_pPlaybackCamera) {
        m_pPlaybackCamera->RefreshPlay();
    }
}

bool CBaseCameraPlaybackController::SetPlaybackCamera(vantreldesk::ICamera* pCamera)
{
    return m_pPlaybackCamera && m_pPlaybackCamera->SetPlaybackCamera(pCamera);
}

bool CBaseCameraPlaybackController::SetSmartPlayControl(const std::vector<Replix::CPlaybackFile*>& vecFiles)
{
    return m_pPlaybackCamera && m_pPlaybackCamera->SetSmartPlayControl(vecFiles);
}

bool CBaseCameraPlaybackController::SetSmartPlayControlMode(bool bMode)
{
    return m_pPlaybackCamera && m_pPlaybackCamera->SetSmartPlayControlMode(bMode);
}

bool CBaseCameraPlaybackController::SetSmartPlayControlSpeed(int iSpeed, int iSmartSpeed)
{
    return m_pPlaybackCamera && m_pPlaybackCamera->SetSmartPlayControlSpeed(iSpeed, iSmartSpeed);
}

bool CBaseCameraPlaybackController::SetPlaySmartFileIndex(uint uIndex)
{
    return m_pPlaybackCamera && m_pPlaybackCamera->SetPlaySmartFileIndex(uIndex);
}

bool CBaseCameraPlaybackController::CancelSmartPlayControl()
{
    return m_pPlaybackCamera && m_pPlaybackCamera->CancelSmartPlayControl();
}

} // namespace VantrelPlayWindow
