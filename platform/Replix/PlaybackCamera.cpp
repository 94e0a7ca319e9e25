#include "PlaybackCamera.h"

#include "BasePlaybackImpl.h"

namespace Replix {

CPlaybackCamera::CPlaybackCamera() = default;
CPlaybackCamera::~CPlaybackCamera() = default;

bool CPlaybackCamera::SetParams(WId, const vantreldesk::ICamera*, const std::vector<CPlaybackFile*>&) { return false; }
void CPlaybackCamera::DisableParams() {}
bool CPlaybackCamera::SetPlaybackCamera(const vantreldesk::ICamera*) { return false; }
bool CPlaybackCamera::Fast() { return false; }
bool CPlaybackCamera::Slow() { return false; }
int CPlaybackCamera::SetSpeedTo(int) { return 0; }
bool CPlaybackCamera::SetSmartPlayControl(const std::vector<CPlaybackFile*>&) { return false; }
bool CPlaybackCamera::SetSmartPlayControlMode(bool) { return false; }
bool CPlaybackCamera::SetSmartPlayControlSpeed(int, int) { return false; }
bool CPlaybackCamera::SetPlaySmartFileIndex(unsigned int) { return false; }
bool CPlaybackCamera::CancelSmartPlayControl() { return false; }

} // namespace Replix
