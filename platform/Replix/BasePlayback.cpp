#include "BasePlayback.h"

#include "BasePlaybackImpl.h"

namespace Replix {

CBasePlayback::CBasePlayback() : m_pImpl(new CBasePlaybackImpl) {}
CBasePlayback::~CBasePlayback() = default;
CBasePlaybackImpl& CBasePlayback::Impl() const { return *m_pImpl; }

bool CBasePlayback::RegisterObserver(CPlaybackObserver*) { return false; }
void CBasePlayback::SyncUnregisterObserver(CPlaybackObserver*) {}
bool CBasePlayback::StartSequencePlayback(const PlaybackParam&) { return false; }
bool CBasePlayback::StartReversePlayback(const PlaybackParam&) { return false; }
bool CBasePlayback::StopPlayback(bool, int, int) { return false; }
bool CBasePlayback::SetPlaybackTime(time_t, bool, bool) { return false; }
bool CBasePlayback::SetPlaybackByFile(unsigned int, bool) { return false; }
bool CBasePlayback::Pause(bool) { return false; }
bool CBasePlayback::Normal() { return false; }
bool CBasePlayback::Frame() { return false; }
bool CBasePlayback::Snapshot() { return false; }
std::string CBasePlayback::GetLastSnapshotPath() const { return std::string(); }
void CBasePlayback::SetLastSnapshotPath(const std::string&) {}
bool CBasePlayback::StartClips() { return false; }
bool CBasePlayback::StopClips() { return false; }
bool CBasePlayback::IsClips() const { return false; }
bool CBasePlayback::OpenSound() { return false; }
bool CBasePlayback::CloseSound() { return false; }
bool CBasePlayback::IsOpenSound() const { return false; }
bool CBasePlayback::SetVolume(unsigned short) { return false; }
unsigned short CBasePlayback::GetVolume() const { return 0; }
bool CBasePlayback::SetDisplayRegion(float, float, float, float) { return false; }
bool CBasePlayback::SetRegion(const std::vector<Avcore::Sharp>&, int) { return false; }
void CBasePlayback::RegisterDrawFun(DrawFun, long, unsigned int) {}
bool CBasePlayback::EagleEyeRotate(tagTAVRIXSRTransformParam*) { return false; }
bool CBasePlayback::EagleEyeSetParam(int, void*) { return false; }
void CBasePlayback::SetEagleEyePlayBackParam(const vantreldesk::IAbstractChannel::EagleEyePlayBackStruct&) {}
vantreldesk::IAbstractChannel::EagleEyePlayBackStruct CBasePlayback::GetEagleEyePlayBackParam() const { return {}; }
void CBasePlayback::SetTelunoSession(const std::string&) {}
void CBasePlayback::TelunoPlayCallback(int, int, int) {}
void CBasePlayback::ClearAllBuffer() {}
bool CBasePlayback::ReisterPlaybackThermometricDataFun(long, PlaybackThermometricDataFun, void*) { return false; }
bool CBasePlayback::OpenShowRegion() { return false; }
bool CBasePlayback::CloseShowRegion() { return false; }
bool CBasePlayback::IsShowRegion() const { return false; }
bool CBasePlayback::GetTemperatureData(Avcore::TemperatureData&, int, int, float, float) { return false; }
bool CBasePlayback::DisplayOnAnotherWindow(unsigned int, WId, bool) { return false; }
bool CBasePlayback::GetPictureSize(int&, int&) const { return false; }
bool CBasePlayback::RefreshPlay() { return false; }
bool CBasePlayback::Rotate(int) { return false; }
bool CBasePlayback::GetPTZInfo(Avcore::PTZInfo&) const { return false; }
bool CBasePlayback::IsPlaybacking() const { return false; }
bool CBasePlayback::IsPause() const { return false; }
bool CBasePlayback::IsFrame() const { return false; }
bool CBasePlayback::IsReversePlaybacking() const { return false; }
bool CBasePlayback::IsSequencePlaybacking() const { return false; }
bool CBasePlayback::IsConvertPlaybacking() const { return false; }
bool CBasePlayback::IsAbortToPlayback() const { return false; }
bool CBasePlayback::IsEnable() const { return false; }
bool CBasePlayback::IsGetStreamFromNAS() const { return false; }
int CBasePlayback::GetPlaybackSpeed() const { return 0; }
time_t CBasePlayback::GetOSDTime() const { return -1; }
long CBasePlayback::GetPort() const { return -1; }
int CBasePlayback::GetStreamHandle() const { return -1; }
CPlaybackFile* CBasePlayback::GetCurPlayFile() const { return nullptr; }
PlaybackCounters CBasePlayback::GetFrameCounters() const { return {}; }
int CBasePlayback::InjectNotification(uint32_t, int, int, int) { return 0; }
int CBasePlayback::RunningPlaybackCount() { return 0; }

} // namespace Replix
