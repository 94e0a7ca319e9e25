/*
 * Puts a widget face on the instant playback controller. The constructor creates the controller,
 * hands it to the base window and wires its signals to this window's; after that each call fetches
 * it again through GetController and casts it, so a missing controller yields false, zero or no
 * action. Sound changes take a detour: they arrive as playback events and are sorted by kind into
 * separate signals.
 */
#include "controller/playback/InstantPlaybackDisplayWnd.h"

#include "controller/playback/AbstractDrawDelegate.h"
#include "controller/playback/InstantPlaybackController.h"
#include "ui/PlaybackMenuManager.h"

namespace VantrelPlayWindow {

namespace {

// The kind of a volume change (the controller's kinds name the other sound ones).
constexpr int32_t kKindVolumeChanged = 22;

// The cast gives null both for no controller and for one of another class, so a single null test
// in the callers covers both.
CInstantPlaybackController* InstantController(QObject* pController)
{
    return qobject_cast<CInstantPlaybackController*>(pController);
}

// Used by the picture, speed, clip, sound, volume and snapshot calls, which need only the base
// camera controller and would work with another class derived from it.
CBaseCameraPlaybackController* CameraControllerOf(QObject* pController)
{
    return qobject_cast<CBaseCameraPlaybackController*>(pController);
}

} // namespace

CInstantPlaybackDisplayWnd::CInstantPlaybackDisplayWnd(CPlaybackMenuManager* pMenu, QWidget* pParent)
    : CBasePlaybackDisplayWnd(pMenu, pParent)
{
    auto* pController = new CInstantPlaybackController(pMenu, this);
    // From here on GetController returns this object; the methods below find the controller only
    // that way, as no typed pointer is kept.
    SetController(pController);

    using C = CInstantPlaybackController;
    using W = CInstantPlaybackDisplayWnd;
    connect(pController, &C::SignalPlaySpeedChanged, this, &W::SignalPlaySpeedChanged);
    // A failed search and a failed start of play both leave as SignalStartPlaybackFailed, so the
    // pane needs one handler for either.
    connect(pController, &C::SignalSignalStartPlaybackFailed, this, &W::SignalStartPlaybackFailed);
    connect(pController, &C::SignalSearchCameraFileFailed, this, &W::SignalStartPlaybackFailed);
    connect(pController, &C::SignalPlaybackStopped, this, &W::SignalPlaybackStopped);
    connect(pController, &C::SignalPlaybackStarted, this, &W::SignalPlaybackStarted);
    connect(pController, &C::SignalRecordChanged, this, &W::SignalRecordChanged);
    connect(pController, &C::SignalPictureSizeChanged, this, &W::SignalScaleTypeChanged);
    connect(pController, &C::SignalPlaybackEvent, this, &W::OnPlaybackEvent);
    connect(pController, &C::SignalInitPlayState, this, &W::OnHideAllAction);
    // The zoom delegate is looked up among the base window's draw delegates and may be absent. Its
    // drawing goes straight to the controller, without passing through this window.
    if (CAbstractDrawDelegate* pZoom = FindDrawDelegate(DrawDelegateDigitalZoom)) {
        connect(pZoom, &CAbstractDrawDelegate::SignalDrawDigitalZoom, pController, &C::OnDrawDigitalZoom);
    }
}

CInstantPlaybackDisplayWnd::~CInstantPlaybackDisplayWnd()
{
    // The base windows stop the playback once this class is gone: what the
    // controller says meanwhile must neither reach this window's slots nor be
    // relayed to a pane that may itself be going.
    if (QObject* pController = GetController()) {
        // The two null pointers are wildcards for signal and slot: every connection from the
        // controller to this window is cut, including the relays to its own signals. The zoom
        // delegate's connection to the controller isn't among them.
        disconnect(pController, nullptr, this, nullptr);
    }
}

bool CInstantPlaybackDisplayWnd::StartInstantPlayback(vantreldesk::ICamera* pCamera, time_t tmBegin, time_t tmEnd,
                                                      time_t tmPlay)
{
    CInstantPlaybackController* pController = InstantController(GetController());
    // The window passes itself as the display window. A false result covers a missing controller
    // as well as a search that didn't start, and either one raises the failure signal below.
    if (pController && pController->StartInstantPlayback(this, pCamera, tmBegin, tmEnd, tmPlay)) {
        return true;
    }
    emit SignalStartPlaybackFailed();
    return false;
}

void CInstantPlaybackDisplayWnd::StopInstantPlayback()
{
    if (CInstantPlaybackController* pController = InstantController(GetController())) {
        pController->StopInstantPlayback();
    }
}

bool CInstantPlaybackDisplayWnd::IsInstantPlaybacking() const
{
    const CInstantPlaybackController* pController = InstantController(GetController());
    return pController && pController->IsInstantPlaybacking();
}

bool CInstantPlaybackDisplayWnd::IsSupportReversePlay() const
{
    const CInstantPlaybackController* pController = InstantController(GetController());
    return pController && pController->IsSupportReversePlay();
}

bool CInstantPlaybackDisplayWnd::SetPlaybackTime(time_t tmPlay)
{
    CInstantPlaybackController* pController = InstantController(GetController());
    return pController && pController->SetPlaybackTime(tmPlay);
}

bool CInstantPlaybackDisplayWnd::GetPictureSize(int& iWidth, int& iHeight) const
{
    CBaseCameraPlaybackController* pController = CameraControllerOf(GetController());
    // Without a controller the call is skipped, so both sizes keep the caller's values; they
    // should be read only after a true result.
    return pController && pController->GetPictureSize(iWidth, iHeight);
}

int CInstantPlaybackDisplayWnd::GetPlaybackSpeed() const
{
    const CBaseCameraPlaybackController* pController = CameraControllerOf(GetController());
    return pController ? pController->GetPlaybackSpeed() : 0;
}

bool CInstantPlaybackDisplayWnd::IsClips() const
{
    const CBaseCameraPlaybackController* pController = CameraControllerOf(GetController());
    return pController && pController->IsClips();
}

bool CInstantPlaybackDisplayWnd::IsOpenSound() const
{
    const CBaseCameraPlaybackController* pController = CameraControllerOf(GetController());
    return pController && pController->IsOpenSound();
}

bool CInstantPlaybackDisplayWnd::OpenSound()
{
    CBaseCameraPlaybackController* pController = CameraControllerOf(GetController());
    return pController && pController->OpenSound();
}

void CInstantPlaybackDisplayWnd::CloseSound()
{
    if (CBaseCameraPlaybackController* pController = CameraControllerOf(GetController())) {
        pController->CloseSound();
    }
}

unsigned short CInstantPlaybackDisplayWnd::GetVolume() const
{
    const CBaseCameraPlaybackController* pController = CameraControllerOf(GetController());
    // Zero is also the answer without a controller, so it doesn't by itself prove that the sound
    // is turned down.
    return pController ? pController->GetVolume() : 0;
}

bool CInstantPlaybackDisplayWnd::SetVolume(unsigned short uVolume)
{
    CBaseCameraPlaybackController* pController = CameraControllerOf(GetController());
    return pController && pController->SetVolume(uVolume);
}

bool CInstantPlaybackDisplayWnd::Snapshot()
{
    CBaseCameraPlaybackController* pController = CameraControllerOf(GetController());
    return pController && pController->Snapshot();
}

void CInstantPlaybackDisplayWnd::OnPlaybackEvent(VantrelPlayWindow::CPlaybackRemoteEvent eventPlayback)
{
    switch (eventPlayback.GetEventKind()) {
    case CBaseCameraPlaybackController::EventSoundOpened:
        emit SignalSoundChanged(true);
        break;
    case CBaseCameraPlaybackController::EventSoundClosed:
        emit SignalSoundChanged(false);
        break;
    case kKindVolumeChanged:
        // The volume is read back from the controller rather than taken from the event. Widening
        // it from unsigned short to uint loses nothing.
        emit SignalSoundValueChanged(static_cast<uint>(GetVolume()));
        break;
    case CBaseCameraPlaybackController::EventSoundEnable:
        // One kind serves both directions: the event's own flag says whether sound became
        // available or not.
        emit SignalSoundEnable(eventPlayback.IsEnable());
        break;
    default:
        break;
    }
}

void CInstantPlaybackDisplayWnd::OnHideAllAction()
{
    // The playback menu is the menu bound to the base window.
    if (auto* pMenu = qobject_cast<CPlaybackMenuManager*>(GetMenu())) {
        // Reached when the controller signals its initial play state. If the bound menu is missing
        // or of another class, the cast gives null and nothing is hidden.
        pMenu->SetAllActionsVisible(false);
    }
}

} // namespace VantrelPlayWindow
