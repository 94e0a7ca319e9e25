#include "PTZCtrlStream.h"

namespace Livora {

CPTZCtrlStream::CPTZCtrlStream() = default;
CPTZCtrlStream::~CPTZCtrlStream() = default;

bool CPTZCtrlStream::SetStream(vantreldesk::ICamera*) { return false; }
bool CPTZCtrlStream::Control(unsigned int, bool, int) { return false; }
bool CPTZCtrlStream::Control(const std::string&, unsigned int, bool, int) { return false; }
bool CPTZCtrlStream::Control(tagKB3DPTZCONTROL*, bool) { return false; }
bool CPTZCtrlStream::OneTouchCurise(bool) { return false; }
bool CPTZCtrlStream::OneTouchLightHouse(bool) { return false; }
bool CPTZCtrlStream::FocusOnePush() { return false; }
bool CPTZCtrlStream::ResetLens() { return false; }
bool CPTZCtrlStream::Preset(unsigned int, unsigned int) { return false; }
bool CPTZCtrlStream::PresetTeluno(unsigned int, unsigned int&) { return false; }
bool CPTZCtrlStream::Cruise(unsigned int, uint8_t, uint8_t, uint16_t) { return false; }
bool CPTZCtrlStream::GetCruise(WKL_CRUISEPOINT_V50&, long, int) { return false; }
bool CPTZCtrlStream::Track(unsigned int) { return false; }
bool CPTZCtrlStream::TrackEx(unsigned int, int) { return false; }
bool CPTZCtrlStream::SelZoomIn(WKL_POINT_FRAME*) { return false; }
bool CPTZCtrlStream::RegionalExposure(int, int, int, int) { return false; }
bool CPTZCtrlStream::RegionalFocus(int, int, int, int) { return false; }
bool CPTZCtrlStream::ManualTrack(float, float, float, float, int) { return false; }
bool CPTZCtrlStream::SetManualFaceSnap(bool) { return false; }
bool CPTZCtrlStream::GetManualFaceSnap(bool&) { return false; }
bool CPTZCtrlStream::SetSynchronizeFOV(bool) { return false; }
bool CPTZCtrlStream::SupportSynchronizeFOV() { return false; }
bool CPTZCtrlStream::IsSupportRegionalExposure() { return false; }
bool CPTZCtrlStream::IsSupportRegionalFocus() { return false; }
bool CPTZCtrlStream::SetPresetName(tagWKL_PRESET_NAME*, int) { return false; }
bool CPTZCtrlStream::GetPresetName(tagWKL_PRESET_NAME*, int) { return false; }
int CPTZCtrlStream::GetLinkageStatus() { return -1; }
bool CPTZCtrlStream::SetLinkageStatus(bool) { return false; }
int CPTZCtrlStream::GetManualDeicingStatus() { return -1; }
int CPTZCtrlStream::SetManualDeicingStatus(bool) { return -1; }
int CPTZCtrlStream::GetLastError() const { return m_nLastError; }

} // namespace Livora
