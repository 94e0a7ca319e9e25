// The control states of the playback controller: which playback controls are
// enabled or visible in each state of the playback. Every control is set
// through its id in the mapper (ids without a control keep their values).
// While a playback menu is bound, the routines also switch and show its
// further items directly (those that no control id stands for) and hide the
// menu once playback has stopped.
#include <initializer_list>

#include <QMenu>
#include <QTimer>

#include <Replix/PlaybackCamera.h>
#include <Replix/PlaybackFile.h>
#include <VantrelGUIToolkit/Action.h>

#include "controller/playback/BaseCameraPlaybackController.h"
#include "ui/PlaybackMenuId.h"
#include "ui/PlaybackMenuManager.h"

namespace VantrelPlayWindow {

namespace {

// The record-file kinds on which a tag can always be set, and the kind on
// which it can be set unless the file streams from network storage.
const int kFileKindFirstTaggable = 1;
const int kFileKindLastTaggable = 3;
const int kFileKindNetworkTaggable = 4;

} // namespace

// Writes one value to several controls through SetMappedValue, so no playback event is sent. A
// change of the sound control that has to be announced must go through SetElementValue instead.
void CBaseCameraPlaybackController::SetElements(std::initializer_list<uint> lstIds, bool bValue)
{
    for (const uint uId : lstIds) {
        SetMappedValue(uId, bValue);
    }
}

// Without a bound menu this does nothing, so the state routines can call it unconditionally. A
// menu bound later does not receive the settings made before it.
void CBaseCameraPlaybackController::SetMenuEnabled(std::initializer_list<uint> lstMenuIds, bool bEnable)
{
    if (!m_pPlaybackMenu) {
        return;
    }
    for (const uint uMenuId : lstMenuIds) {
        m_pPlaybackMenu->SetActionEnabled(uMenuId, bEnable);
    }
}

void CBaseCameraPlaybackController::SetMenuVisible(std::initializer_list<uint> lstMenuIds, bool bVisible)
{
    if (!m_pPlaybackMenu) {
        return;
    }
    for (const uint uMenuId : lstMenuIds) {
        m_pPlaybackMenu->SetActionVisible(uMenuId, bVisible);
    }
}

// True when the switch item exists, has a submenu and that submenu holds at least one entry; an
// item without channels would open an empty list.
bool CBaseCameraPlaybackController::HasChannelsToSwitch() const
{
    const QAction* pSwitch = m_pPlaybackMenu ? m_pPlaybackMenu->GetAction(PlaybackMenuSwitchChannel) : nullptr;
    return pSwitch && pSwitch->menu() && !pSwitch->menu()->isEmpty();
}

// Used by the states in which no playback is running forward or backward, such as paused, stopped
// and ready. SetPlayingState makes its own decision, because there it also matters whether
// converted play already runs.
bool CBaseCameraPlaybackController::ConvertPlayOffered() const
{
    return !m_bSyncPlayback && IsSupportConvertPlay();
}

// Shared by the paused and the frame state, in which a picture stands still in the window. Adding
// tags is left out here and stays with SetPlayingState and UpdateTagState.
void CBaseCameraPlaybackController::EnableStillPictureItems()
{
    SetMenuEnabled({PlaybackMenuDigitalZoom, PlaybackMenuTemperatureDisplay, PlaybackMenuPrecisePosition,
                    PlaybackMenuSnapshot, PlaybackMenuOtherSnapshot, PlaybackMenuCustomSnapshot,
                    PlaybackMenuPrintSnapshot, PlaybackMenuEmailSnapshot}, true);
    SetMenuVisible({PlaybackMenuRecord}, true);
    SetMenuEnabled({PlaybackMenuRecord}, true);
}

// State between a start request and the first picture; LeaveSyncState enters it while
// IsAbortToPlayback() holds. Every play control listed here goes off and Stop goes on, leaving the
// user a way to end the opening.
void CBaseCameraPlaybackController::SetOpeningState()
{
    SetElements({ElementReversePlayEnabled, ElementSequencePlayEnabled, ElementPauseEnabled, ElementFrameEnabled,
              ElementReverseFrameEnabled, ElementFastEnabled, ElementSlowEnabled, ElementNormalPlayEnabled}, false);
    SetMappedValue(ElementStopEnabled, true);
    SetMenuEnabled({PlaybackMenuConvertPlay}, false);
    SetMenuEnabled({PlaybackMenuDownload}, true);
    SetMenuEnabled({PlaybackMenuTagControl, PlaybackMenuFishEyeExpansion, PlaybackMenuPanoramicView}, false);
    SetMappedValue(ElementSoundEnabled, false);
}

// Brings all controls in line with a running playback and derives them from the library's current
// answers, not from what the caller asked for. It can be called again after each change of
// direction or mode. Without a running playback it does nothing, so it has to come after a
// successful start.
void CBaseCameraPlaybackController::SetPlayingState()
{
    if (!IsPlaybacking()) {
        return;
    }
    // The library draws into the window now.
    if (m_pDisplayWindow) {
        // With updates disabled Qt sends the widget no paint events and cannot paint over the
        // library's picture. SetStoppedState enables them again, so the two must stay paired.
        m_pDisplayWindow->setUpdatesEnabled(false);
    }
    // Starting a QTimer that already runs restarts its interval, so repeated calls leave a single
    // timer. SetStoppedState stops it.
    m_pTimer->start(kTimerIntervalMs);

    const bool bReverse = IsReversePlaybacking();
    if (m_bSyncPlayback) {
        SetElements({ElementReversePlayVisible, ElementSequencePlayVisible}, false);
        SetMenuVisible({PlaybackMenuConvertPlay}, false);
        SetElements({ElementReverseFrameVisible, ElementFrameVisible}, false);
    } else {
        const bool bForward = IsSequencePlaybacking();
        const bool bConvert = IsConvertPlaybacking();
        // Plain forward play shows the reverse control, if supported, and hides the forward one.
        // Reverse play does the opposite. Converted play counts as forward but hides reverse and
        // shows forward, which then leads back to plain play.
        SetMappedValue(ElementReversePlayVisible, bForward && IsSupportReversePlay() && !bConvert);
        SetMappedValue(ElementReversePlayEnabled, bForward);
        SetMappedValue(ElementSequencePlayVisible, !bForward || bConvert);
        SetMappedValue(ElementSequencePlayEnabled, !bForward || bConvert);
        // Only the frame control of the current direction is shown and enabled, so stepping
        // follows the direction of play.
        SetMappedValue(ElementReverseFrameVisible, bReverse);
        SetMappedValue(ElementReverseFrameEnabled, bReverse);
        SetMappedValue(ElementFrameVisible, bForward);
        SetMappedValue(ElementFrameEnabled, bForward);
        SetMenuVisible({PlaybackMenuConvertPlay}, !bConvert && IsSupportConvertPlay());
        SetMenuEnabled({PlaybackMenuConvertPlay}, !bConvert);
    }
    SetMappedValue(ElementPauseVisible, !m_bSyncPlayback);
    SetMappedValue(ElementPauseEnabled, true);
    // The temperature display was switched on earlier and has to be applied again to the playback
    // that now runs.
    if (m_bTemperatureDisplay) {
        SetMappedValue(ElementTemperatureEnabled, true);
        SetMappedValue(ElementTemperatureVisible, true);
        SetTemperatureDisplay(true);
    }
    SetMappedValue(ElementStopEnabled, true);
    SetMappedValue(ElementSmartSearchEnabled, IsSupportSmartSearch());
    SetMappedValue(ElementFirstFeatureSearchEnabled, IsSupportFirstFeatureSearch());
    SetMappedValue(ElementSecondFeatureSearchEnabled, IsSupportSecondFeatureSearch());
    // Runs after the start so that GetPlaybackSpeed() describes the new playback. It sets Fast,
    // Slow and Normal, which are not touched elsewhere in this routine.
    UpdateSpeedState();
    SetMenuEnabled({PlaybackMenuDigitalZoom, PlaybackMenuTemperatureDisplay, PlaybackMenuQuickAddTag,
                    PlaybackMenuCustomAddTag, PlaybackMenuPrecisePosition, PlaybackMenuSnapshot,
                    PlaybackMenuOtherSnapshot, PlaybackMenuCustomSnapshot, PlaybackMenuPrintSnapshot,
                    PlaybackMenuEmailSnapshot}, true);
    SetMenuVisible({PlaybackMenuRecord}, true);
    SetMenuEnabled({PlaybackMenuRecord}, true);
    // Reverse play has no sound, so its control is off there. SetElementValue is used because a
    // change here may have to be announced as a playback event.
    SetElementValue(ElementSoundEnabled, !bReverse);
    SetMenuEnabled({PlaybackMenuSwitchChannel}, HasChannelsToSwitch());
    SetMenuVisible({PlaybackMenuFishEyeExpansion}, true);
    SetMenuEnabled({PlaybackMenuFishEyeExpansion}, true);
    SetMenuVisible({PlaybackMenuPanoramicView}, m_bEagleEye);
    SetMenuEnabled({PlaybackMenuPanoramicView}, true);
    UpdateTagState();
    emit SignalPlaySpeedChanged(GetPlaybackSpeed());
}

// Does nothing unless the library reports a pause. The forward control takes the place of the
// Pause control, so exactly one of the two is visible to the user.
void CBaseCameraPlaybackController::SetPausedState()
{
    if (!IsPause()) {
        return;
    }
    SetMappedValue(ElementReversePlayVisible, !m_bSyncPlayback && IsSupportReversePlay());
    SetElements({ElementReversePlayEnabled, ElementSequencePlayVisible, ElementSequencePlayEnabled}, true);
    SetElements({ElementPauseVisible, ElementPauseEnabled}, false);
    SetMappedValue(ElementStopEnabled, true);
    // Frame() refuses a paused playback, and the controls follow that rule.
    SetElements({ElementFrameEnabled, ElementReverseFrameEnabled}, false);
    SetMenuVisible({PlaybackMenuConvertPlay}, ConvertPlayOffered());
    SetMenuEnabled({PlaybackMenuConvertPlay}, true);
    UpdateSpeedState();
    EnableStillPictureItems();
}

// Resembles the paused state, except that the frame control of the current direction stays
// enabled, so that the next picture can be requested. Fast and Slow are switched off by
// UpdateSpeedState, as both operations refuse a stepping playback.
void CBaseCameraPlaybackController::SetFrameState()
{
    if (!IsFrame()) {
        return;
    }
    const bool bReverse = IsReversePlaybacking();
    SetMappedValue(ElementReversePlayVisible, !m_bSyncPlayback && IsSupportReversePlay());
    SetElements({ElementReversePlayEnabled, ElementSequencePlayVisible, ElementSequencePlayEnabled}, true);
    SetElements({ElementPauseVisible, ElementPauseEnabled}, false);
    SetMappedValue(ElementStopEnabled, true);
    SetMappedValue(ElementFrameEnabled, !bReverse);
    SetMappedValue(ElementReverseFrameEnabled, bReverse);
    UpdateSpeedState();
    EnableStillPictureItems();
}

// Applies to synchronous playback only. The forward, reverse and Pause controls are all hidden,
// and Stop remains enabled.
void CBaseCameraPlaybackController::SetSyncPauseState()
{
    if (!m_bSyncPlayback) {
        return;
    }
    SetElements({ElementReversePlayVisible, ElementSequencePlayVisible, ElementPauseVisible}, false);
    SetMappedValue(ElementStopEnabled, true);
    SetMenuVisible({PlaybackMenuConvertPlay}, false);
}

// Resets the controls and gives the window back to Qt. While a playback runs or is still opening
// it returns at once, so it has to be called after the library has really stopped.
void CBaseCameraPlaybackController::SetStoppedState()
{
    if (IsPlaybacking() || IsAbortToPlayback()) {
        return;
    }
    if (m_pDisplayWindow) {
        m_pDisplayWindow->setUpdatesEnabled(true);
    }
    ReleaseMirrorWindows();
    // Forward, reverse and converted play are offered again only if the controller is enabled;
    // otherwise they stay visible but off.
    const bool bEnable = IsEnable();
    const bool bSpeedVisible = !m_bSyncPlayback && !IsCloudCamera();
    SetMappedValue(ElementReversePlayVisible, !m_bSyncPlayback && IsSupportReversePlay());
    SetMappedValue(ElementReversePlayEnabled, bEnable);
    SetMappedValue(ElementSequencePlayVisible, true);
    SetMappedValue(ElementSequencePlayEnabled, bEnable);
    SetElements({ElementReverseFrameEnabled, ElementFrameEnabled}, false);
    // Visibility is set here because UpdateSpeedState, called below, returns early without a
    // playback and then only disables the speed controls.
    SetMappedValue(ElementFastVisible, bSpeedVisible);
    SetMappedValue(ElementSlowVisible, bSpeedVisible);
    SetElements({ElementPauseVisible, ElementPauseEnabled, ElementStopEnabled}, false);
    SetElements({ElementSmartSearchEnabled, ElementFirstFeatureSearchEnabled, ElementSecondFeatureSearchEnabled}, false);
    SetMenuVisible({PlaybackMenuConvertPlay}, ConvertPlayOffered());
    SetMenuEnabled({PlaybackMenuConvertPlay}, bEnable);
    UpdateSpeedState();
    SetMenuEnabled({PlaybackMenuDigitalZoom, PlaybackMenuTemperatureDisplay, PlaybackMenuQuickAddTag,
                    PlaybackMenuCustomAddTag, PlaybackMenuPrecisePosition, PlaybackMenuSnapshot,
                    PlaybackMenuOtherSnapshot, PlaybackMenuCustomSnapshot, PlaybackMenuPrintSnapshot,
                    PlaybackMenuEmailSnapshot, PlaybackMenuRecord}, false);
    SetElementValue(ElementSoundEnabled, false);
    SetMenuEnabled({PlaybackMenuSwitchChannel, PlaybackMenuFishEyeExpansion, PlaybackMenuPanoramicView}, false);
    if (m_pPlaybackMenu) {
        m_pPlaybackMenu->hide();
    }
    // Ends the timer started by SetPlayingState, as there is no play position left to follow.
    m_pTimer->stop();
}

// Builds on the stopped state and then takes away what needs a camera. The play controls are
// switched off explicitly, since SetStoppedState may have enabled them or may have returned early.
void CBaseCameraPlaybackController::SetUnboundState()
{
    SetStoppedState();
    SetMappedValue(ElementReversePlayVisible, !m_bSyncPlayback && IsSupportReversePlay());
    SetMappedValue(ElementReversePlayEnabled, false);
    SetMappedValue(ElementSequencePlayVisible, true);
    SetMappedValue(ElementSequencePlayEnabled, false);
    SetMenuVisible({PlaybackMenuConvertPlay}, ConvertPlayOffered());
    SetMenuEnabled({PlaybackMenuConvertPlay, PlaybackMenuDownload}, false);
    SetMenuVisible({PlaybackMenuTagControl}, true);
    SetMenuEnabled({PlaybackMenuTagControl}, false);
    SetMenuVisible({PlaybackMenuFishEyeExpansion}, true);
    SetMenuEnabled({PlaybackMenuFishEyeExpansion}, false);
    SetMenuVisible({PlaybackMenuPanoramicView}, m_bEagleEye);
    SetMenuEnabled({PlaybackMenuPanoramicView}, false);
    SetMenuVisible({PlaybackMenuRecord}, true);
    UpdateDownloadVisible();
    emit SignalInitPlayState();
    emit SignalPlayStateChanged();
}

// State of a bound camera before its first start. Play can be requested, and the items that need a
// picture are made visible while their enabling is left to SetPlayingState.
void CBaseCameraPlaybackController::SetReadyState()
{
    const bool bSpeedVisible = !m_bSyncPlayback && !IsCloudCamera();
    SetMappedValue(ElementReversePlayVisible, !m_bSyncPlayback && IsSupportReversePlay());
    SetElements({ElementReversePlayEnabled, ElementSequencePlayVisible, ElementSequencePlayEnabled}, true);
    UpdateTagState();
    SetMappedValue(ElementPauseVisible, false);
    SetMappedValue(ElementStopVisible, true);
    SetMappedValue(ElementReverseFrameVisible, false);
    SetMappedValue(ElementFrameVisible, !m_bSyncPlayback);
    SetMappedValue(ElementFastVisible, bSpeedVisible);
    SetMappedValue(ElementSlowVisible, bSpeedVisible);
    SetMappedValue(ElementSmartSearchVisible, IsSupportSmartSearch());
    SetMappedValue(ElementFirstFeatureSearchVisible, IsSupportFirstFeatureSearch());
    SetMappedValue(ElementSecondFeatureSearchVisible, IsSupportSecondFeatureSearch());
    // Search is shown according to what is supported but stays off until playback runs, when
    // SetPlayingState enables the same three controls.
    SetElements({ElementSmartSearchEnabled, ElementFirstFeatureSearchEnabled, ElementSecondFeatureSearchEnabled}, false);
    SetMenuVisible({PlaybackMenuConvertPlay}, ConvertPlayOffered());
    SetMenuEnabled({PlaybackMenuConvertPlay}, true);
    SetMenuVisible({PlaybackMenuDigitalZoom, PlaybackMenuTemperatureDisplay, PlaybackMenuPrecisePosition,
                    PlaybackMenuSnapshot, PlaybackMenuOtherSnapshot, PlaybackMenuCustomSnapshot,
                    PlaybackMenuPrintSnapshot, PlaybackMenuEmailSnapshot, PlaybackMenuSound, PlaybackMenuPreview},
                   true);
    SetMenuVisible({PlaybackMenuTagControl}, IsSupportTag());
    SetMenuEnabled({PlaybackMenuTagControl, PlaybackMenuDownload}, true);
    SetMenuVisible({PlaybackMenuFishEyeExpansion}, true);
    SetMenuEnabled({PlaybackMenuFishEyeExpansion}, false);
    SetMenuVisible({PlaybackMenuPanoramicView}, m_bEagleEye);
    SetMenuEnabled({PlaybackMenuPanoramicView}, false);
    SetMenuVisible({PlaybackMenuRecord}, true);
    UpdateDownloadVisible();
    emit SignalReadyPlayState();
    emit SignalPlayStateChanged();
    m_bPlayTimeOnce = true;
}

// The one place that decides on Fast, Slow and Normal. All three are off without a playback, and
// also while paused or stepping. In running play Normal is on, and Fast and Slow depend on whether
// the speed is at one end of its range.
void CBaseCameraPlaybackController::UpdateSpeedState()
{
    if (!IsPlaybacking()) {
        SetElements({ElementFastEnabled, ElementSlowEnabled, ElementNormalPlayEnabled}, false);
        return;
    }
    const bool bSpeedVisible = !m_bSyncPlayback && !IsCloudCamera();
    SetMappedValue(ElementFastVisible, bSpeedVisible);
    SetMappedValue(ElementSlowVisible, bSpeedVisible);
    if (IsPause() || IsFrame()) {
        SetElements({ElementFastEnabled, ElementSlowEnabled, ElementNormalPlayEnabled}, false);
        return;
    }
    // A cloud-service playback keeps no speed: nothing is switched on for it.
    const bool bMaySwitchOn = !m_bCloudPlayback;
    if (bMaySwitchOn) {
        SetMappedValue(ElementNormalPlayEnabled, true);
    }
    const int iSpeed = GetPlaybackSpeed();
    const bool bFast = iSpeed != kFastestSpeed;
    const bool bSlow = iSpeed != kSlowestSpeed;
    // Switching off is always carried out, switching on needs a playback that keeps a speed. Cloud
    // play at the fastest speed thus gets Fast switched off, while Slow keeps its earlier value;
    // other play at that speed gets Fast off and Slow on.
    if (!bFast || bMaySwitchOn) {
        SetMappedValue(ElementFastEnabled, bFast);
    }
    if (!bSlow || bMaySwitchOn) {
        SetMappedValue(ElementSlowEnabled, bSlow);
    }
}

// Answers whether a tag may be added at the current position. Kinds 1 to 3 always qualify, kind 4
// only if its stream does not come from network storage, and kinds such as 0 or 5 do not.
bool CBaseCameraPlaybackController::IsTagAddable() const
{
    if (!IsPlaybacking()) {
        return false;
    }
    const Replix::CPlaybackFile* pFile = m_pPlaybackCamera->GetCurPlayFile();
    // With no current file reported there is nothing that rules a tag out, so adding is allowed.
    if (!pFile) {
        return true;
    }
    const int nKind = pFile->GetFileKind();
    if (nKind >= kFileKindFirstTaggable && nKind <= kFileKindLastTaggable) {
        return true;
    }
    return nKind == kFileKindNetworkTaggable && !m_pPlaybackCamera->IsGetStreamFromNAS();
}

void CBaseCameraPlaybackController::UpdateTagState()
{
    if (!m_pPlaybackMenu) {
        return;
    }
    SetMenuVisible({PlaybackMenuTagControl}, IsSupportTag());
    // Editing existing tags stays possible even where the current file does not accept new ones;
    // only the two adding items depend on IsTagAddable().
    SetMenuEnabled({PlaybackMenuTagControl, PlaybackMenuEditTag}, true);
    SetMenuEnabled({PlaybackMenuQuickAddTag, PlaybackMenuCustomAddTag}, IsTagAddable());
}

// Called with m_bSyncPlayback already true, which UpdateSpeedState needs to hide Fast and Slow in
// a running playback. The forward control stays visible only if nothing is playing or opening.
void CBaseCameraPlaybackController::EnterSyncState()
{
    SetMappedValue(ElementReversePlayVisible, false);
    SetMappedValue(ElementSequencePlayVisible, !IsPlaybacking() && !IsAbortToPlayback());
    SetElements({ElementPauseVisible, ElementReverseFrameVisible, ElementFrameVisible}, false);
    UpdateSpeedState();
    SetMenuEnabled({PlaybackMenuFishEyeExpansion, PlaybackMenuPanoramicView}, false);
}

void CBaseCameraPlaybackController::LeaveSyncState()
{
    // The order of the tests matters: a stepping or paused playback also counts as playing, so
    // asking IsPlaybacking() first would give it the controls of running play. Each routine checks
    // its own condition again.
    if (IsFrame()) {
        SetFrameState();
    } else if (IsPause()) {
        SetPausedState();
    } else if (IsPlaybacking()) {
        SetPlayingState();
    } else if (IsAbortToPlayback()) {
        SetOpeningState();
    } else if (IsEnable()) {
        SetReadyState();
    } else {
        SetUnboundState();
    }
    SetMappedValue(ElementReversePlayVisible, IsSupportReversePlay());
    SetMappedValue(ElementFrameVisible, !m_bSyncPlayback);
    UpdateSpeedState();
    SetMenuEnabled({PlaybackMenuFishEyeExpansion, PlaybackMenuPanoramicView}, true);
}

// Setting the value it already has does nothing and sends no signal. The flag is stored before the
// state routines run, because they read it to choose which controls to show.
void CBaseCameraPlaybackController::SetSyncPlayback(bool bSync)
{
    if (bSync == m_bSyncPlayback) {
        return;
    }
    m_bSyncPlayback = bSync;
    if (bSync) {
        EnterSyncState();
    } else {
        LeaveSyncState();
    }
    emit SignalPlayStateChanged();
}

void CBaseCameraPlaybackController::SetElementValue(uint uId, const QVariant& value)
{
    // The event is sent only when the mapper call answers true and the control is the sound
    // control, so other ids are stored silently.
    if (SetMappedValue(uId, value) && uId == ElementSoundEnabled) {
        CPlaybackRemoteEvent eventSound(CPlaybackRemoteEvent::kKindSoundEnable);
        eventSound.SetEnable(value.toBool());
        emit SignalPlaybackEvent(eventSound);
    }
}

// Hides the download item for cloud cameras. Whether a visible item can be used is decided
// separately by the opening, ready and unbound states.
void CBaseCameraPlaybackController::UpdateDownloadVisible()
{
    SetMenuVisible({PlaybackMenuDownload}, !IsCloudCamera());
}

} // namespace VantrelPlayWindow
