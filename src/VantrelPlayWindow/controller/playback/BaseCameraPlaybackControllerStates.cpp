// The control states of the playback controller: which playback controls are
// enabled or visible in each state of the playback. Every control is set
// through its id in the mapper (ids without a control keep their values).
// The playback menu's own items (its direct enabled and visible settings and
// its hiding) follow the same routines once a menu is bound; no menu is ever
// bound yet, so those settings have nothing to act on.
#include <initializer_list>

#include <QTimer>

#include <Replix/PlaybackCamera.h>
#include <Replix/PlaybackFile.h>

#include "controller/playback/BaseCameraPlaybackController.h"

namespace VantrelPlayWindow {

namespace {

// The record-file kinds on which a tag can always be set, and the kind on
// which it can be set unless the file streams from network storage.
const int kFileKindFirstTaggable = 1;
const int kFileKindLastTaggable = 3;
const int kFileKindNetworkTaggable = 4;

} // namespace

void CBaseCameraPlaybackController::SetElements(std::initializer_list<uint> lstIds, bool bValue)
{
    for (const uint uId : lstIds) {
        SetMappedValue(uId, bValue);
    }
}

void CBaseCameraPlaybackController::SetOpeningState()
{
    SetElements({ElementReversePlayEnabled, ElementSequencePlayEnabled, ElementPauseEnabled, ElementFrameEnabled,
              ElementReverseFrameEnabled, ElementFastEnabled, ElementSlowEnabled, ElementNormalPlayEnabled}, false);
    SetMappedValue(ElementStopEnabled, true);
    SetMappedValue(ElementSoundEnabled, false);
}

void CBaseCameraPlaybackController::SetPlayingState()
{
    if (!IsPlaybacking()) {
        return;
    }
    // The library draws into the window now.
    if (m_pDisplayWindow) {
        m_pDisplayWindow->setUpdatesEnabled(false);
    }
    m_pTimer->start(kTimerIntervalMs);

    const bool bReverse = IsReversePlaybacking();
    if (m_bSyncPlayback) {
        SetElements({ElementReversePlayVisible, ElementSequencePlayVisible, ElementReverseFrameVisible,
                  ElementFrameVisible}, false);
    } else {
        const bool bForward = IsSequencePlaybacking();
        const bool bConvert = IsConvertPlaybacking();
        SetMappedValue(ElementReversePlayVisible, bForward && IsSupportReversePlay() && !bConvert);
        SetMappedValue(ElementReversePlayEnabled, bForward);
        SetMappedValue(ElementSequencePlayVisible, !bForward || bConvert);
        SetMappedValue(ElementSequencePlayEnabled, !bForward || bConvert);
        SetMappedValue(ElementReverseFrameVisible, bReverse);
        SetMappedValue(ElementReverseFrameEnabled, bReverse);
        SetMappedValue(ElementFrameVisible, bForward);
        SetMappedValue(ElementFrameEnabled, bForward);
    }
    SetMappedValue(ElementPauseVisible, !m_bSyncPlayback);
    SetMappedValue(ElementPauseEnabled, true);
    if (m_bTemperatureDisplay) {
        SetMappedValue(ElementTemperatureEnabled, true);
        SetMappedValue(ElementTemperatureVisible, true);
        SetTemperatureDisplay(true);
    }
    SetMappedValue(ElementStopEnabled, true);
    SetMappedValue(ElementSmartSearchEnabled, IsSupportSmartSearch());
    SetMappedValue(ElementFirstFeatureSearchEnabled, IsSupportFirstFeatureSearch());
    SetMappedValue(ElementSecondFeatureSearchEnabled, IsSupportSecondFeatureSearch());
    UpdateSpeedState();
    SetElementValue(ElementSoundEnabled, !bReverse);
    UpdateTagState();
    emit SignalPlaySpeedChanged(GetPlaybackSpeed());
}

void CBaseCameraPlaybackController::SetPausedState()
{
    if (!IsPause()) {
        return;
    }
    SetMappedValue(ElementReversePlayVisible, !m_bSyncPlayback && IsSupportReversePlay());
    SetElements({ElementReversePlayEnabled, ElementSequencePlayVisible, ElementSequencePlayEnabled}, true);
    SetElements({ElementPauseVisible, ElementPauseEnabled}, false);
    SetMappedValue(ElementStopEnabled, true);
    SetElements({ElementFrameEnabled, ElementReverseFrameEnabled}, false);
    UpdateSpeedState();
}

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
}

void CBaseCameraPlaybackController::SetSyncPauseState()
{
    if (!m_bSyncPlayback) {
        return;
    }
    SetElements({ElementReversePlayVisible, ElementSequencePlayVisible, ElementPauseVisible}, false);
    SetMappedValue(ElementStopEnabled, true);
}

void CBaseCameraPlaybackController::SetStoppedState()
{
    if (IsPlaybacking() || IsAbortToPlayback()) {
        return;
    }
    if (m_pDisplayWindow) {
        m_pDisplayWindow->setUpdatesEnabled(true);
    }
    ReleaseMirrorWindows();
    const bool bEnable = IsEnable();
    const bool bSpeedVisible = !m_bSyncPlayback && !IsCloudCamera();
    SetMappedValue(ElementReversePlayVisible, !m_bSyncPlayback && IsSupportReversePlay());
    SetMappedValue(ElementReversePlayEnabled, bEnable);
    SetMappedValue(ElementSequencePlayVisible, true);
    SetMappedValue(ElementSequencePlayEnabled, bEnable);
    SetElements({ElementReverseFrameEnabled, ElementFrameEnabled}, false);
    SetMappedValue(ElementFastVisible, bSpeedVisible);
    SetMappedValue(ElementSlowVisible, bSpeedVisible);
    SetElements({ElementPauseVisible, ElementPauseEnabled, ElementStopEnabled}, false);
    SetElements({ElementSmartSearchEnabled, ElementFirstFeatureSearchEnabled, ElementSecondFeatureSearchEnabled}, false);
    UpdateSpeedState();
    SetElementValue(ElementSoundEnabled, false);
    m_pTimer->stop();
}

void CBaseCameraPlaybackController::SetUnboundState()
{
    SetStoppedState();
    SetMappedValue(ElementReversePlayVisible, !m_bSyncPlayback && IsSupportReversePlay());
    SetMappedValue(ElementReversePlayEnabled, false);
    SetMappedValue(ElementSequencePlayVisible, true);
    SetMappedValue(ElementSequencePlayEnabled, false);
    emit SignalInitPlayState();
    emit SignalPlayStateChanged();
}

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
    SetElements({ElementSmartSearchEnabled, ElementFirstFeatureSearchEnabled, ElementSecondFeatureSearchEnabled}, false);
    emit SignalReadyPlayState();
    emit SignalPlayStateChanged();
    m_bPlayTimeOnce = true;
}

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
    if (!bFast || bMaySwitchOn) {
        SetMappedValue(ElementFastEnabled, bFast);
    }
    if (!bSlow || bMaySwitchOn) {
        SetMappedValue(ElementSlowEnabled, bSlow);
    }
}

bool CBaseCameraPlaybackController::IsTagAddable() const
{
    if (!IsPlaybacking()) {
        return false;
    }
    const Replix::CPlaybackFile* pFile = m_pPlaybackCamera->GetCurPlayFile();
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
    // Sets only the menu's tag items (shown by the tag ability, enabled by
    // IsTagAddable); no menu is bound yet.
}

void CBaseCameraPlaybackController::EnterSyncState()
{
    SetMappedValue(ElementReversePlayVisible, false);
    SetMappedValue(ElementSequencePlayVisible, !IsPlaybacking() && !IsAbortToPlayback());
    SetElements({ElementPauseVisible, ElementReverseFrameVisible, ElementFrameVisible}, false);
    UpdateSpeedState();
}

void CBaseCameraPlaybackController::LeaveSyncState()
{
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
}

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
    if (SetMappedValue(uId, value) && uId == ElementSoundEnabled) {
        CPlaybackRemoteEvent eventSound(CPlaybackRemoteEvent::kKindSoundEnable);
        eventSound.SetEnable(value.toBool());
        emit SignalPlaybackEvent(eventSound);
    }
}

void CBaseCameraPlaybackController::UpdateDownloadVisible()
{
    // Sets only the menu's download item (hidden for a cloud-service camera);
    // no menu is bound yet.
}

} // namespace VantrelPlayWindow
