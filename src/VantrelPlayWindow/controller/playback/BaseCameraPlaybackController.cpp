/*
 * Drives the playback of one camera in a display window and keeps menu, logs and listeners in line
 * with what the library reports. SetParams binds camera and files. The library's notifications
 * arrive on its own thread, are copied into an event and queued to OnPlaybackEvent, which sets the
 * state, emits signals and hands the event to the delegate. A saved state is restored in two
 * steps, the start at once and the rest when the start is reported. ResetPlayback undoes the
 * binding. The library object may be null, so its uses are guarded.
 */
#include "controller/playback/BaseCameraPlaybackController.h"

#include <algorithm>
#include <new>

#include <QDateTime>
#include <QMetaType>
#include <QTimer>

#include <Corvane/GuidUtil.h>
#include <Corvane/Log.h>
#include <DevLinkSDK/DevLinkSDK.h>
#include <Featurix/ConfigCapXML.h>
#include <Replix/PlaybackCamera.h>
#include <Replix/ReplixUtil.h>
#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <ViewBroker/SystemStatusMonitor.h>
#include <XRT/XRT.h>
#include <vantreldesk/ICamera.h>

#include "controller/playback/CameraPlaybackDelegate.h"
#include "controller/playback/PlaybackAbilityManager.h"
#include "controller/playback/PlaybackThermometricData.h"
#include "ui/PlaybackMenuId.h"
#include "ui/PlaybackMenuManager.h"

namespace VantrelPlayWindow {

namespace {

const char* const kLogAuthor = "Playback";

// The device kind whose stream key the operator types into the pane.
const int kDeviceKindCloud = 4;
// A check-info source: this many characters of a new GUID text, then the key.
const int kCheckInfoGuidChars = 32;
// The wait before a restored pause, as the library needs it after a start.
const unsigned int kRestorePauseDelayMs = 200;

const char* const kEnabled = "enabled";
const char* const kVisible = "visible";

// The control ids that the playback menu's actions show, with the item and
// the action's property.
struct MenuControl
{
    uint uElementId;
    uint uMenuId;
    const char* pszProperty;
};

using Controller = CBaseCameraPlaybackController;
// SetPlaybackMenu goes through these rows when the menu changes. An id without a row, such as
// ElementSmartSearchEnabled, is not carried over to the new menu's actions.
const MenuControl kMenuControls[] = {
    {Controller::ElementReversePlayEnabled, PlaybackMenuReversePlay, kEnabled},
    {Controller::ElementReversePlayVisible, PlaybackMenuReversePlay, kVisible},
    {Controller::ElementSequencePlayEnabled, PlaybackMenuPlay, kEnabled},
    {Controller::ElementSequencePlayVisible, PlaybackMenuPlay, kVisible},
    {Controller::ElementPauseEnabled, PlaybackMenuPause, kEnabled},
    {Controller::ElementPauseVisible, PlaybackMenuPause, kVisible},
    {Controller::ElementStopEnabled, PlaybackMenuStop, kEnabled},
    {Controller::ElementStopVisible, PlaybackMenuStop, kVisible},
    {Controller::ElementFrameEnabled, PlaybackMenuFrame, kEnabled},
    {Controller::ElementFrameVisible, PlaybackMenuFrame, kVisible},
    {Controller::ElementReverseFrameEnabled, PlaybackMenuReverseFrame, kEnabled},
    {Controller::ElementReverseFrameVisible, PlaybackMenuReverseFrame, kVisible},
    {Controller::ElementFastEnabled, PlaybackMenuFast, kEnabled},
    {Controller::ElementFastVisible, PlaybackMenuFast, kVisible},
    {Controller::ElementSlowEnabled, PlaybackMenuSlow, kEnabled},
    {Controller::ElementSlowVisible, PlaybackMenuSlow, kVisible},
    {Controller::ElementSoundEnabled, PlaybackMenuSound, kEnabled},
    {Controller::ElementTemperatureEnabled, PlaybackMenuTemperatureDisplay, kEnabled},
    {Controller::ElementTemperatureVisible, PlaybackMenuTemperatureDisplay, kVisible},
};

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

QString FromLocal(const std::string& strText)
{
    return VantrelGUIToolkit::ConvertToUnicode(strText.c_str());
}

} // namespace

// The library object is created without throwing, so a failed allocation leaves a null pointer
// that the methods test for. The key stands for this controller in the ability manager's record of
// reverse playbacks.
CBaseCameraPlaybackController::CBaseCameraPlaybackController(QObject* parent)
    : CAbstractPlaybackController(parent),
      m_pPlaybackCamera(new (std::nothrow) Replix::CPlaybackCamera()),
      m_uReversePlaybackKey(CPlaybackAbilityManager::NewPlaybackKey()),
      m_tmClipStart(time(nullptr)),
      m_pThermometricData(new CPlaybackThermometricData())
{
    if (m_pPlaybackCamera) {
        m_pPlaybackCamera->RegisterObserver(this);
    }
    // The timer is set up but not started here; each timeout runs OnTimerout.
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kTimerIntervalMs);
    // As a child of this object the default delegate lives until the controller goes, even after
    // SetPlaybackDelegate has put another in its place.
    m_pPlaybackDelegate = new CCameraPlaybackDelegate(this);

    // Queued calls store copies of their arguments, for which Qt needs the types registered; the
    // event goes under the qualified name that the slot's signature uses.
    qRegisterMetaType<CPlaybackRemoteEvent>("VantrelPlayWindow::CPlaybackRemoteEvent");
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");

    // Emitted on the library's thread, so queued to this object's (GUI) thread.
    connect(this, &CBaseCameraPlaybackController::SignalPlaybackEvent, this,
            &CBaseCameraPlaybackController::OnPlaybackEvent);
    connect(m_pTimer, &QTimer::timeout, this, &CBaseCameraPlaybackController::OnTimerout);
    connect(m_pThermometricData.get(), &CPlaybackThermometricData::SignalRealPlaybackRect, this,
            &CBaseCameraPlaybackController::OnRealRects);

    // These ids have no menu action and begin as false. The menu table does not list them, so a
    // change of menu leaves them alone.
    for (const uint uId : {ElementSmartSearchEnabled, ElementFirstFeatureSearchEnabled,
                           ElementSecondFeatureSearchEnabled}) {
        AddMapping(uId, nullptr, "enabled");
        SetMappedValue(uId, false);
    }
}

// Playback is stopped first, while the members are still whole, and the observer is taken out
// before the library object goes. Events still queued for this object are discarded by Qt.
CBaseCameraPlaybackController::~CBaseCameraPlaybackController()
{
    // The base version: the derived controllers have gone already.
    CBaseCameraPlaybackController::ResetPlayback();
    if (m_pPlaybackCamera) {
        // Returns after a running notification; none starts later.
        m_pPlaybackCamera->SyncUnregisterObserver(this);
    }
    // StopPlayback removes the key just when the library reports reverse play, and returns early
    // when nothing plays, so the key is taken out here for the remaining cases.
    AbilityManager()->RemoveReversePlayback(m_uReversePlaybackKey);
    // The playback goes before the thermometry data object it may still feed.
    m_pPlaybackCamera.reset();
}

void CBaseCameraPlaybackController::PlaybackStateChanged(const Replix::CPlaybackObserver::Param& param)
{
    // The library's thread: a copy and one emission, nothing else.
    emit SignalPlaybackEvent(CPlaybackRemoteEvent(param));
}

// ---- CAbstractPlaybackController

int CBaseCameraPlaybackController::GetPort()
{
    return m_pPlaybackCamera ? static_cast<int>(m_pPlaybackCamera->GetPort()) : -1;
}

void CBaseCameraPlaybackController::RegisterDrawFun(Replix::DrawFun pfnDraw, long nUser, unsigned int uFlag)
{
    if (m_pPlaybackCamera) {
        m_pPlaybackCamera->RegisterDrawFun(pfnDraw, nUser, uFlag);
    }
}

// Without a running playback the call is refused silently; a refusal by the library itself is
// shown to the operator.
bool CBaseCameraPlaybackController::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    if (!m_pPlaybackCamera || !m_pPlaybackCamera->IsPlaybacking()) {
        return false;
    }
    if (!m_pPlaybackCamera->SetDisplayRegion(fLeft, fTop, fRight, fBottom)) {
        ShowPlaybackError(QString());
        return false;
    }
    return true;
}

// An object of another class, or null, leaves no delegate at all, and OnPlaybackEvent then ends
// after its own handling.
void CBaseCameraPlaybackController::SetPlaybackDelegate(QObject* pDelegate)
{
    m_pPlaybackDelegate = qobject_cast<CAbstractCameraPlaybackDelegate*>(pDelegate);
}

// ---- binding

void CBaseCameraPlaybackController::SetPlaybackMenu(CPlaybackMenuManager* pMenu)
{
    // Setting the same menu again must not reach SetUnboundState below, which would reset the
    // controls in the middle of a playback.
    if (pMenu == m_pPlaybackMenu.data()) {
        return;
    }
    m_pPlaybackMenu = pMenu;
    for (const MenuControl& control : kMenuControls) {
        // The value the id was given goes with the id to the new menu's
        // action of the same item.
        const QVariant value = GetElementValue(control.uElementId);
        RemoveMapping(control.uElementId);
        AddMapping(control.uElementId, pMenu ? pMenu->GetAction(control.uMenuId) : nullptr, control.pszProperty);
        // An id without a valid value leaves the property of the new action as it is.
        if (value.isValid()) {
            SetMappedValue(control.uElementId, value);
        }
    }
    SetUnboundState();
}

// A value given for the id wins over the one read through the mapping, so an id with no action can
// still answer.
QVariant CBaseCameraPlaybackController::GetElementValue(uint uId) const
{
    const QVariant value = GetGivenValue(uId);
    return value.isValid() ? value : GetMappedValue(uId);
}

CPlaybackMenuManager* CBaseCameraPlaybackController::GetPlaybackMenu() const
{
    return m_pPlaybackMenu.data();
}

// Keeps the window for later; the library gets its handle at the next SetParams, so a running
// playback is not moved by this call.
void CBaseCameraPlaybackController::SetDisplayWindow(QWidget* pWindow)
{
    if (pWindow != m_pDisplayWindow.data() && (pWindow || m_pDisplayWindow)) {
        m_pDisplayWindow = pWindow;
    }
}

// With the window, camera or library object missing the call returns at once and the earlier
// binding stays. Past that check the earlier camera is replaced on success and dropped on failure.
bool CBaseCameraPlaybackController::SetParams(vantreldesk::ICamera* pCamera,
                                              const std::vector<Replix::CPlaybackFile*>& vecFiles, bool bOption)
{
    if (!m_pDisplayWindow || !pCamera || !m_pPlaybackCamera) {
        return false;
    }
    m_bBindOption = bOption;
    SetUnboundState();
    const vantreldesk::CameraStruct struCamera = pCamera->GetCameraStruct();
    const bool bBound = m_pPlaybackCamera->SetParams(m_pDisplayWindow->winId(), pCamera, vecFiles);
    if (bBound) {
        m_struCamera = struCamera;
        m_pCamera = pCamera;
        // On success the signal goes out twice, here before the ready state is set and again at
        // the end, so its slots must bear repetition; on failure it goes out once.
        emit SignalParamChanged();
        SetReadyState();
    } else {
        // Both members are cleared together, so they describe the same camera or none.
        m_struCamera = vantreldesk::CameraStruct();
        m_pCamera = nullptr;
        Notices()->ShowLastErrorInfo(Host()->GetErrorInfo(), QString(), QString(), ParentWindow());
    }
    emit SignalParamChanged();
    return bBound;
}

void CBaseCameraPlaybackController::StopPlayback()
{
    // Forgotten even when nothing plays: a start notification that is still queued would otherwise
    // apply the old speed, pause or sound through RestoreAfterStart.
    m_bRestorePending = false;
    m_struSavedState = PlaybackStateStruct();
    // IsAbortToPlayback is asked as well, because in that state the library still has something to
    // stop although it may not report playing.
    if (!m_pPlaybackCamera || !(m_pPlaybackCamera->IsPlaybacking() || m_pPlaybackCamera->IsAbortToPlayback())) {
        return;
    }
    // Asked before the stop, since the direction may no longer be reported afterwards.
    if (m_pPlaybackCamera->IsReversePlaybacking()) {
        AbilityManager()->RemoveReversePlayback(m_uReversePlaybackKey);
    }
    m_pPlaybackCamera->StopPlayback(false, 0, 0);
    SetStoppedState();
    emit SignalPlayStateChanged();
    // Also takes the thermometry callback out of the library, so no more data arrives for a
    // playback that has ended.
    SetTemperatureDisplay(false);
}

// Can be called with nothing playing or bound: StopPlayback then returns early, and the signals
// and the unbound state follow all the same.
void CBaseCameraPlaybackController::ResetPlayback()
{
    StopPlayback();
    // Emitted before the camera members are cleared, so that slots can still ask which camera is
    // going.
    emit SignalAboutToClear(static_cast<uint>(m_struCamera.nCameraID));
    if (m_pPlaybackCamera) {
        m_pPlaybackCamera->DisableParams();
    }
    m_struCamera = vantreldesk::CameraStruct();
    m_pCamera = nullptr;
    SetUnboundState();
    CPlaybackAbility::Reset();
    emit SignalParamChanged();
    // Otherwise the next timer tick would send SignalSetPlayTime for a playback that has been
    // reset.
    m_bPlayTimeOnce = false;
}

// ---- state of the library

bool CBaseCameraPlaybackController::IsPlaybacking() const
{
    // This and the queries down to GetLastSnapshotPath ask the library anew at each call and keep
    // no copy. Without a library object they answer false, 0 or an empty string.
    return m_pPlaybackCamera && m_pPlaybackCamera->IsPlaybacking();
}

bool CBaseCameraPlaybackController::IsPause() const
{
    return m_pPlaybackCamera && m_pPlaybackCamera->IsPause();
}

bool CBaseCameraPlaybackController::IsFrame() const
{
    return m_pPlaybackCamera && m_pPlaybackCamera->IsFrame();
}

bool CBaseCameraPlaybackController::IsReversePlaybacking() const
{
    return m_pPlaybackCamera && m_pPlaybackCamera->IsReversePlaybacking();
}

bool CBaseCameraPlaybackController::IsSequencePlaybacking() const
{
    return m_pPlaybackCamera && m_pPlaybackCamera->IsSequencePlaybacking();
}

bool CBaseCameraPlaybackController::IsConvertPlaybacking() const
{
    return m_pPlaybackCamera && m_pPlaybackCamera->IsConvertPlaybacking();
}

bool CBaseCameraPlaybackController::IsAbortToPlayback() const
{
    return m_pPlaybackCamera && m_pPlaybackCamera->IsAbortToPlayback();
}

bool CBaseCameraPlaybackController::IsEnable() const
{
    return m_pPlaybackCamera && m_pPlaybackCamera->IsEnable();
}

bool CBaseCameraPlaybackController::IsClips() const
{
    return m_pPlaybackCamera && m_pPlaybackCamera->IsClips();
}

bool CBaseCameraPlaybackController::IsOpenSound() const
{
    return m_pPlaybackCamera && m_pPlaybackCamera->IsOpenSound();
}

int CBaseCameraPlaybackController::GetPlaybackSpeed() const
{
    return m_pPlaybackCamera ? m_pPlaybackCamera->GetPlaybackSpeed() : 0;
}

unsigned short CBaseCameraPlaybackController::GetVolume() const
{
    return m_pPlaybackCamera ? m_pPlaybackCamera->GetVolume() : 0;
}

time_t CBaseCameraPlaybackController::GetOSDTime() const
{
    return m_pPlaybackCamera ? static_cast<time_t>(m_pPlaybackCamera->GetOSDTime()) : 0;
}

int CBaseCameraPlaybackController::GetStreamHandle() const
{
    return m_pPlaybackCamera ? m_pPlaybackCamera->GetStreamHandle() : 0;
}

bool CBaseCameraPlaybackController::GetPTZInfo(Avcore::PTZInfo& struInfo)
{
    return m_pPlaybackCamera && m_pPlaybackCamera->GetPTZInfo(struInfo);
}

bool CBaseCameraPlaybackController::GetTemperatureData(Avcore::TemperatureData& struData, int iWidth, int iHeight,
                                                       float fX, float fY)
{
    return m_pPlaybackCamera && m_pPlaybackCamera->GetTemperatureData(struData, iWidth, iHeight, fX, fY);
}

std::string CBaseCameraPlaybackController::GetLastSnapshotPath() const
{
    return m_pPlaybackCamera ? m_pPlaybackCamera->GetLastSnapshotPath() : std::string();
}

bool CBaseCameraPlaybackController::IsSoundEnabled() const
{
    // Tells whether the sound control is enabled, not whether sound is being heard; that is
    // IsOpenSound.
    return GetElementValue(ElementSoundEnabled).toBool();
}

bool CBaseCameraPlaybackController::IsPlayingNormally() const
{
    // Pause and single-frame play are reported apart from playing, so both have to be ruled out.
    return IsPlaybacking() && !IsPause() && !IsFrame();
}

// ---- saved state

PlaybackStateStruct CBaseCameraPlaybackController::GetPlaybackState() const
{
    // Takes the values that RestorePlaybackState needs later. The synchronous flag and the
    // abilities are the controller's own and are filled in even without a library object.
    PlaybackStateStruct struState;
    if (m_pPlaybackCamera) {
        struState.bPlaying = m_pPlaybackCamera->IsPlaybacking();
        struState.bReverse = m_pPlaybackCamera->IsReversePlaybacking();
        struState.bPause = m_pPlaybackCamera->IsPause();
        struState.bFrame = m_pPlaybackCamera->IsFrame();
        struState.bClips = m_pPlaybackCamera->IsClips();
        struState.iSpeed = m_pPlaybackCamera->GetPlaybackSpeed();
        struState.tmOSD = static_cast<int64_t>(m_pPlaybackCamera->GetOSDTime());
        struState.bOpenSound = m_pPlaybackCamera->IsOpenSound();
        struState.uVolume = m_pPlaybackCamera->GetVolume();
    }
    struState.bSync = m_bSyncPlayback;
    struState.struAbility = GetAbilityStruct();
    return struState;
}

// Starts or stops the playback now and leaves speed, pause, sound and the like to
// RestoreAfterStart. Saved at time 1000 with speed 2 and paused, it starts at 1000 here; once
// EventStarted arrives the speed is set to 2 and the pause follows. False means that nothing was
// changed; true does not say that the start succeeded, as its result is not looked at.
bool CBaseCameraPlaybackController::RestorePlaybackState(const PlaybackStateStruct& struState)
{
    if (!m_pPlaybackCamera || !m_pPlaybackCamera->IsEnable()
        || !CheckPlaybackRight(m_struCamera, ParentWindow(), true)) {
        return false;
    }
    m_struSavedState = struState;
    if (struState.bPlaying) {
        // A running clip is ended first, so that it does not run on into the restored playback.
        if (m_pPlaybackCamera->IsClips()) {
            StopClips();
        }
        // Raised before the start call, so the start notification finds it set however soon it
        // comes.
        m_bRestorePending = true;
        const time_t tmPlay = static_cast<time_t>(struState.tmOSD);
        if (struState.bReverse) {
            StartReversePlayback(tmPlay, false);
        } else {
            StartSequencePlayback(tmPlay);
        }
        SetPlaybackTime(tmPlay);
    } else if (struState.bSync) {
        // A state saved while stopped but in synchronous playback just shows the controls as
        // stopped and makes no stop call to the library.
        SetStoppedState();
    } else if (m_pPlaybackCamera->IsPlaybacking() || m_pPlaybackCamera->IsAbortToPlayback()) {
        m_pPlaybackCamera->StopPlayback(false, 0, 0);
        SetStoppedState();
        emit SignalPlayStateChanged();
    }
    // Applied last, after the branches above have set their own control states.
    SetAbilityStruct(struState.struAbility);
    return true;
}

void CBaseCameraPlaybackController::RestoreAfterStart(bool bFileSwitched)
{
    if (m_bRestorePending) {
        // Works on a copy, because the calls below can lead to code that resets the saved state,
        // as StopPlayback does.
        const PlaybackStateStruct struState = m_struSavedState;
        if (bFileSwitched) {
            Normal();
        }
        // A speed of 0 is taken as nothing to restore.
        if (struState.iSpeed != 0) {
            SetSpeedTo(struState.iSpeed);
        }
        if (struState.bPause) {
            // The wait blocks the calling GUI thread for 200 ms. After a file switch the playback
            // was already running, so it is left out.
            if (!bFileSwitched) {
                XRT_Sleep(kRestorePauseDelayMs);
            }
            Pause(true);
        }
        if (struState.bFrame) {
            Frame();
        }
        if (struState.bSync) {
            SetSyncPlayback(true);
        }
        if (struState.bClips) {
            StartClips();
        }
        if (struState.bOpenSound) {
            OpenSound();
            SetVolume(struState.uVolume);
        }
        // Lowered after the last step, so the next start or file switch does not restore again.
        m_bRestorePending = false;
    } else if (m_struSoundMemory.bValid && m_struSoundMemory.bOpen) {
        // The sound of the previous direction, once: a later file switch
        // leaves the operator's volume alone.
        const unsigned short uVolume = m_struSoundMemory.uVolume;
        // Clearing the memory wipes the volume too, which is why it was copied first.
        m_struSoundMemory = SoundMemory();
        OpenSound();
        SetVolume(uVolume);
    }
}

// ---- notifications

void CBaseCameraPlaybackController::OnPlaybackEvent(VantrelPlayWindow::CPlaybackRemoteEvent eventPlayback)
{
    // Runs on the GUI thread, in the order in which the notifications were queued. Most cases set
    // the control state before they emit, so slots find the controls up to date.
    const int nKind = eventPlayback.GetEventKind();
    switch (nKind) {
    case EventOpening:
        SetOpeningState();
        // The key is added or removed at each opening, so it follows a change of direction without
        // a stop in between.
        if (eventPlayback.GetCameraListFlag()) {
            AbilityManager()->AddReversePlayback(m_uReversePlaybackKey);
        } else {
            AbilityManager()->RemoveReversePlayback(m_uReversePlaybackKey);
        }
        Host()->WritePlaybackLog(LogPlaybackStarted, eventPlayback.GetCameraStruct());
        break;
    case EventStarted:
        // The playing state comes before RestoreAfterStart; set afterwards, it would overwrite the
        // paused or frame state that a restore brings about.
        SetPlayingState();
        emit SignalPlaybackStarted();
        emit SignalPlayStateChanged();
        RestoreAfterStart(false);
        break;
    case EventReopening:
        SetOpeningState();
        break;
    case EventFileSwitched:
        SetPlayingState();
        // A switch to the next file is not a new start: neither SignalPlaybackStarted nor a log
        // entry goes out.
        emit SignalSwitchFile();
        RestoreAfterStart(true);
        break;
    case EventStopped:
    case EventPlayedToEnd:
        HandleStopEvent(eventPlayback);
        break;
    case EventFailed:
        // A failure is shown first and then ends like an ordinary stop, with the same signals and
        // log entry.
        ShowEventError(eventPlayback, tr("Playback failed!"));
        HandleStopEvent(eventPlayback);
        break;
    case EventPaused:
        SetPausedState();
        emit SignalPlayStateChanged();
        break;
    case EventSyncPaused:
        SetSyncPauseState();
        // Outside synchronous playback the controls still change, but no other window is told.
        if (m_bSyncPlayback) {
            emit SignalSyncPause();
        }
        emit SignalPlayStateChanged();
        break;
    case EventResumed:
        SetPlayingState();
        emit SignalCancelPause();
        emit SignalPlayStateChanged();
        break;
    case EventSpeedChanged:
        // The speed is read from the library at this moment, not from the event, so after several
        // quick changes it may already be the latest one.
        emit SignalPlaySpeedChanged(GetPlaybackSpeed());
        UpdateSpeedState();
        break;
    case EventFrame:
        SetFrameState();
        emit SignalPlayStateChanged();
        break;
    case EventNormal:
        SetPlayingState();
        emit SignalPlayStateChanged();
        break;
    case EventClipStarted:
        if (m_pPlaybackMenu) {
            m_pPlaybackMenu->SetRecordingState(true);
        }
        emit SignalRecordChanged(true);
        // Kept for the clip's start entry, which is not written until the clip is finished.
        m_tmClipStart = time(nullptr);
        break;
    case EventClipStopped:
        if (m_pPlaybackMenu) {
            m_pPlaybackMenu->SetRecordingState(false);
        }
        emit SignalRecordChanged(false);
        break;
    case EventClipFinished: {
        const std::string strFile = eventPlayback.GetFilePath();
        const vantreldesk::CameraStruct struCamera = eventPlayback.GetCameraStruct();
        Notices()->ShowInformationAtScreenRightBottom(FromLocal(strFile), ParentWindow(), true, false, false);
        // Both log entries are written here, as the file's name and times come with this event.
        // With a start noted at 100 and the end at 160, the entries carry 100 and 160, and a
        // following clip of the same recording counts from 160.
        CPublicClientController* pHost = Host();
        pHost->WriteVideoLog(LogClipStarted, m_tmClipStart, struCamera, strFile, eventPlayback.GetPicturePath(),
                             eventPlayback.GetFileBegTime(), eventPlayback.GetFileEndTime());
        pHost->WriteVideoLog(LogClipFinished, time(nullptr), struCamera, strFile, eventPlayback.GetPicturePath(),
                             eventPlayback.GetFileBegTime(), eventPlayback.GetFileEndTime());
        m_tmClipStart = time(nullptr);
        break;
    }
    case EventClipFailed:
    case EventClipWriteFailed:
        ShowEventError(eventPlayback, tr("Clipping failed."));
        break;
    case EventPictureSizeChanged:
        emit SignalPictureSizeChanged();
        break;
    case EventSnapshotTaken:
        Host()->WriteSnapshotLog(LogPlaybackSnapshot, eventPlayback.GetCameraStruct(), eventPlayback.GetFilePath());
        break;
    case EventEncryptedStream:
        // With a rejected key the event ends here and the delegate does not get it.
        if (!HandleEncryptedStream(eventPlayback)) {
            return;
        }
        break;
    case EventSoundOpened:
    case EventSoundClosed:
        if (m_pPlaybackMenu) {
            m_pPlaybackMenu->SetSoundState(nKind == EventSoundOpened);
        }
        break;
    case EventTemperatureOff:
    case EventTemperatureOn:
        if (m_pPlaybackMenu) {
            m_pPlaybackMenu->SetTemperatureDisplayState(nKind == EventTemperatureOn);
        }
        break;
    case EventStreamKeyInput:
        emit SignalTelunoStreamKeyInput();
        break;
    default:
        // The sound enable made by SetElementValue and every other kind:
        // nothing here.
        break;
    }
    // The delegate comes last, so it sees the state that this controller has already set.
    if (m_pPlaybackDelegate) {
        m_pPlaybackDelegate->HandlePlaybackEvent(eventPlayback);
    }
}

// The common end of a stop, a playback that reached its end and a failure. The flag in the event
// tells whether this playback was entered as a reverse one at its opening.
void CBaseCameraPlaybackController::HandleStopEvent(const CPlaybackRemoteEvent& eventPlayback)
{
    if (eventPlayback.GetCameraListFlag()) {
        AbilityManager()->RemoveReversePlayback(m_uReversePlaybackKey);
    }
    SetStoppedState();
    emit SignalPlaybackStopped();
    emit SignalPlayStateChanged();
    Host()->WritePlaybackLog(LogPlaybackStopped, eventPlayback.GetCameraStruct());
}

// The result tells OnPlaybackEvent whether to pass the event on. A missing key gives a notice
// suited to the device kind and true, a key the device refuses gives a notice and false, and a key
// not known to be wrong gives true without a notice.
bool CBaseCameraPlaybackController::HandleEncryptedStream(const CPlaybackRemoteEvent& eventPlayback)
{
    Q_UNUSED(eventPlayback);
    const QString strName = FromLocal(m_struCamera.strCameraName);
    if (m_struCamera.strStreamKey.empty()) {
        if (m_struCamera.nKind == kDeviceKindCloud) {
            Notices()->ShowInformationAtScreenRightBottom(
                strName + QLatin1Char(' ') + tr("The video is encrypted. Input the stream key to view the video."),
                ParentWindow(), false, false, false);
            emit SignalTelunoPlayException(kStreamKeyErrorModule, kStreamKeyErrorCode);
        } else {
            Notices()->ShowInformationAtScreenRightBottom(
                strName + QLatin1Char(' ')
                    + tr(" stream is encrypted.  Please go to the Modify Camera interface to set the Encryption Key "
                         "and restart playback."),
                ParentWindow(), false, false, false);
        }
        return true;
    }
    // A null m_pCamera counts as not rejected, so the pointer can be used inside the branch.
    if (IsStreamKeyRejected(m_pCamera)) {
        Notices()->ShowInformationAtScreenRightBottom(
            FromLocal(m_pCamera->GetCameraName()) + QLatin1Char(' ')
                + tr("Invalid encryption key. Go to camera interface to modify encryption key and restart playback."),
            ParentWindow(), false, false, false);
        return false;
    }
    return true;
}

// Has the device check the camera's stream key by way of a hash. True means that the device
// refused it; a null camera, a device without this check or a failed hash gives false, as the key
// is then merely unproven.
bool CBaseCameraPlaybackController::IsStreamKeyRejected(vantreldesk::ICamera* pCamera)
{
    if (!pCamera) {
        return false;
    }
    const int nLoginId = pCamera->GetLoginID();
    Featurix::NetworkCap struCap;
    if (!Featurix::ConfigCapXML::GetCheckInfoCfg(nLoginId, struCap) || !struCap.bSupportCheckInfo) {
        return false;
    }
    const std::string strGuid = Corvane::GuidUtil::CreateGuid();
    // The device gets the GUID and the hash, not the key. With a key of 3 characters and a GUID
    // text of at least 32, the hashed source has 35. The prefix length has to match what the
    // device expects.
    std::string strSource = strGuid.substr(0, kCheckInfoGuidChars) + pCamera->GetStreamKey();
    char szHash[Replix::kSHAEncryptTargetSize] = {};
    const int nDigest = Replix::SHAEncrypt(szHash, strSource.c_str(), Replix::kSHA256);
    // The key leaves memory as soon as it is hashed.
    std::fill(strSource.begin(), strSource.end(), '\0');
    if (nDigest == 0) {
        return false;
    }
    Featurix::CheckInfoCfg struCfg;
    struCfg.strGuid = strGuid;
    struCfg.strHash = szHash;
    // The configuration holds its own copy of the hash by now, so the buffer can be cleared before
    // the call.
    std::fill(std::begin(szHash), std::end(szHash), '\0');
    Featurix::ResponseStatus struStatus;
    const bool bAccepted = Featurix::ConfigCapXML::SetCheckInfoCfg(nLoginId, struCfg, struStatus);
    std::fill(struCfg.strHash.begin(), struCfg.strHash.end(), '\0');
    // A failed call alone does not mean a wrong key; the error must be the refusal code. Clearing
    // the hash in between makes no library call, so the last error still belongs to
    // SetCheckInfoCfg.
    return !bAccepted && WKL_GetLastError() == Featurix::ConfigCapXML::kErrorCheckInfoRefused;
}

// Uses the codes carried in the event, since other library calls may have changed the last error
// while the event was queued.
void CBaseCameraPlaybackController::ShowEventError(const CPlaybackRemoteEvent& eventPlayback,
                                                   const QString& strFailure) const
{
    Notices()->ShowLastErrorInfo(Host()->GetErrorInfoByCode(eventPlayback.GetErrorModule(), eventPlayback.GetErrorCode()),
                                 FromLocal(eventPlayback.GetCameraStruct().strCameraName), strFailure, ParentWindow());
}

// Reads the library's last error, so it has to follow the failed call directly.
void CBaseCameraPlaybackController::ShowPlaybackError(const QString& strFailure) const
{
    Notices()->ShowLastErrorInfo(Host()->GetErrorInfo(), FromLocal(m_struCamera.strCameraName), strFailure,
                                 ParentWindow());
}

// Climbs from the parent to the nearest widget, or gives null if there is none. The controller
// itself is no widget and is skipped.
QWidget* CBaseCameraPlaybackController::ParentWindow() const
{
    for (QObject* pObject = parent(); pObject; pObject = pObject->parent()) {
        if (pObject->isWidgetType()) {
            return static_cast<QWidget*>(pObject);
        }
    }
    return nullptr;
}

// ---- timer

void CBaseCameraPlaybackController::OnTimerout()
{
    // Space is checked just while a clip is written. When it runs short the clip is stopped and
    // this tick reports no time.
    if (m_pPlaybackCamera && m_pPlaybackCamera->IsClips()
        && !CObjectSingleton<CSystemStatusMonitor>::Instance()->IsRecordSapceEnough()) {
        Notices()->ShowInfoAtRightBottomANDAddEvent(GetInsufficientSpaceText(), ParentWindow());
        StopClips();
        return;
    }
    const time_t tmOSD = GetOSDTime();
    // -1 stands for no time yet. The one-time request below stays raised and is served by a later
    // tick.
    if (tmOSD == -1) {
        return;
    }
    CORVANE_LOG_DEBUG(kLogAuthor, "OSD time %s",
                      QDateTime::fromSecsSinceEpoch(static_cast<qint64>(tmOSD))
                          .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                          .toUtf8()
                          .constData());
    // Serves a single request for the play time, ahead of the regular update of the same tick.
    if (m_bPlayTimeOnce) {
        emit SignalSetPlayTime(tmOSD);
        m_bPlayTimeOnce = false;
    }
    emit SignalUpdateOSDTime(tmOSD);
}

// ---- the picture's overlays, thermometry, mirrors

void CBaseCameraPlaybackController::OnDrawDigitalZoom(QVector<Avcore::Sharp> vsSharp)
{
    // An empty list is passed on like any other, which is how the shapes are taken off the picture
    // again.
    if (m_pPlaybackCamera) {
        m_pPlaybackCamera->SetRegion(std::vector<Avcore::Sharp>(vsSharp.cbegin(), vsSharp.cend()), 0);
    }
}

void CBaseCameraPlaybackController::OnRealRects(QMap<int, QPolygon> vcPolygons)
{
    // An empty result is ignored, so the last known rectangles stay available to GetRealRects.
    if (!vcPolygons.isEmpty()) {
        m_mapRealRects = vcPolygons;
    }
}

void CBaseCameraPlaybackController::GetRealRects(QMap<int, QPolygon>& vcPolygons)
{
    // Without known rectangles vcPolygons keeps what the caller put into it.
    if (!m_mapRealRects.isEmpty()) {
        vcPolygons = m_mapRealRects;
    }
}

void CBaseCameraPlaybackController::SetTemperatureDisplay(bool bOn)
{
    // The flag and the menu follow the request even when there is no library object to carry it
    // out.
    m_bTemperatureDisplay = bOn;
    if (m_pThermometricData && m_pPlaybackCamera) {
        const long nPort = m_pPlaybackCamera->GetPort();
        if (bOn) {
            // The callback is registered before the regions are opened, so the first data finds a
            // receiver. The library keeps the raw pointer, so the data object must outlive the
            // registration.
            m_pPlaybackCamera->ReisterPlaybackThermometricDataFun(
                nPort, &CBaseCameraPlaybackController::PlaybackThermometricDataCallback, m_pThermometricData.get());
            m_pPlaybackCamera->OpenShowRegion();
        } else {
            m_pPlaybackCamera->CloseShowRegion();
            // Returns after a running callback; none starts later.
            m_pPlaybackCamera->ReisterPlaybackThermometricDataFun(nPort, nullptr, nullptr);
            // Cleared after the callback is gone; the other way round, a late record could fill it
            // again.
            m_pThermometricData->ClearThermometricData();
        }
    }
    if (m_pPlaybackMenu) {
        m_pPlaybackMenu->SetTemperatureDisplayState(bOn);
    }
}

void CBaseCameraPlaybackController::PlaybackThermometricDataCallback(long /*nPort*/,
                                                                     const Replix::ThermometricDataInfo* pRecord,
                                                                     void* pUser)
{
    // A negative length has to be refused here, as std::min below would let it through.
    if (!pRecord || !pRecord->pData || !pUser || pRecord->nDataLen < 0) {
        return;
    }
    // A longer record is cut to one block; length 0 says there is no data.
    const int nLength = std::min(static_cast<int>(pRecord->nDataLen), CPlaybackThermometricData::kBlockSize);
    static_cast<CPlaybackThermometricData*>(pUser)->SetThermometricData(pRecord->pData, nLength);
}

// Shows the running playback in a further window under the caller's key. The entry is made after
// the library has agreed, so the map holds just windows that were accepted.
bool CBaseCameraPlaybackController::AddMirrorWindow(uint uKey, QWidget* pWindow)
{
    if (!pWindow || !IsPlaybacking()) {
        return false;
    }
    // A key already in use counts as success and keeps its first window, whatever pWindow is.
    if (m_mapMirrorWindows.contains(uKey)) {
        return true;
    }
    if (!m_pPlaybackCamera->DisplayOnAnotherWindow(uKey, pWindow->winId(), true)) {
        ShowPlaybackError(QString());
        return false;
    }
    m_mapMirrorWindows.insert(uKey, pWindow);
    // Stops Qt from painting the widget, which would cover the picture that the library draws into
    // it. ReleaseMirrorWindows turns it on again.
    pWindow->setUpdatesEnabled(false);
    return true;
}

void CBaseCameraPlaybackController::ReleaseMirrorWindows()
{
    for (auto it = m_mapMirrorWindows.cbegin(); it != m_mapMirrorWindows.cend(); ++it) {
        QWidget* pWindow = it.value().data();
        // The window may have been destroyed in the meantime; its entry goes with the clear at the
        // end.
        if (!pWindow) {
            continue;
        }
        // The library is told just while it has a playback to detach from. An error is shown, but
        // the loop goes on with the other windows.
        if (m_pPlaybackCamera && (m_pPlaybackCamera->IsPlaybacking() || m_pPlaybackCamera->IsAbortToPlayback())
            && !m_pPlaybackCamera->DisplayOnAnotherWindow(it.key(), pWindow->winId(), false)) {
            ShowPlaybackError(QString());
        }
        // Done even after a failed detach, so that the window does not stay frozen.
        pWindow->setUpdatesEnabled(true);
    }
    m_mapMirrorWindows.clear();
}

} // namespace VantrelPlayWindow
