// The operator's playback operations of the controller: play control,
// direction and converted play, positioning, snapshots, clips, sound, eagle
// eye and the pass-through calls.
//
// Placeholder bodies: every operation refuses (false) or does nothing until
// the operations are written here.
#include "controller/playback/BaseCameraPlaybackController.h"

namespace VantrelPlayWindow {

bool CBaseCameraPlaybackController::Fast() { return false; }
bool CBaseCameraPlaybackController::Slow() { return false; }
bool CBaseCameraPlaybackController::Frame() { return false; }
bool CBaseCameraPlaybackController::Normal() { return false; }
bool CBaseCameraPlaybackController::Pause(bool) { return false; }
bool CBaseCameraPlaybackController::SetSpeedTo(int) { return false; }
bool CBaseCameraPlaybackController::SetPlaybackTime(time_t) { return false; }
bool CBaseCameraPlaybackController::SetPlaybackByFile(uint) { return false; }
bool CBaseCameraPlaybackController::StartSequencePlayback(time_t) { return false; }
bool CBaseCameraPlaybackController::StartReversePlayback(time_t, bool) { return false; }
bool CBaseCameraPlaybackController::StartConvertPlayback(int, int, int, time_t) { return false; }
bool CBaseCameraPlaybackController::Snapshot() { return false; }
bool CBaseCameraPlaybackController::CustomSnapshot() { return false; }
bool CBaseCameraPlaybackController::StartClips() { return false; }
void CBaseCameraPlaybackController::StopClips() {}
bool CBaseCameraPlaybackController::OpenSound() { return false; }
void CBaseCameraPlaybackController::CloseSound() {}
bool CBaseCameraPlaybackController::SetVolume(unsigned short) { return false; }
bool CBaseCameraPlaybackController::EagleEyeRotate(tagTAVRIXSRTransformParam*) { return false; }
void CBaseCameraPlaybackController::EagleEyeSetParam(int, void*) {}
void CBaseCameraPlaybackController::SetEagleEyeOpen(int) {}
bool CBaseCameraPlaybackController::GetPictureSize(int&, int&) { return false; }
bool CBaseCameraPlaybackController::Rotate(int) { return false; }
void CBaseCameraPlaybackController::ClearAllBuffer() {}
void CBaseCameraPlaybackController::RefreshPlay() {}
bool CBaseCameraPlaybackController::SetPlaybackCamera(vantreldesk::ICamera*) { return false; }
bool CBaseCameraPlaybackController::SetSmartPlayControl(const std::vector<Replix::CPlaybackFile*>&) { return false; }
bool CBaseCameraPlaybackController::SetSmartPlayControlMode(bool) { return false; }
bool CBaseCameraPlaybackController::SetSmartPlayControlSpeed(int, int) { return false; }
bool CBaseCameraPlaybackController::SetPlaySmartFileIndex(uint) { return false; }
bool CBaseCameraPlaybackController::CancelSmartPlayControl() { return false; }

} // namespace VantrelPlayWindow
