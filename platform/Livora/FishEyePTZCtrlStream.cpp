#include "FishEyePTZCtrlStream.h"

namespace Livora {

CFishEyePTZCtrlStream::CFishEyePTZCtrlStream() = default;
CFishEyePTZCtrlStream::~CFishEyePTZCtrlStream() = default;

bool CFishEyePTZCtrlStream::SetStream(vantreldesk::ICamera*) { return false; }
bool CFishEyePTZCtrlStream::GetAllPresets(std::vector<FishEyePresetInfo>&) { return false; }
bool CFishEyePTZCtrlStream::AddPreset(const FishEyePresetInfo&) { return false; }
bool CFishEyePTZCtrlStream::RemovePreset(const FishEyePresetInfo&) { return false; }
bool CFishEyePTZCtrlStream::GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>&) { return false; }
bool CFishEyePTZCtrlStream::AddPresetToCruise(int, int, const FishEyePresetInfo&) { return false; }
bool CFishEyePTZCtrlStream::SetCruisePtDwell(int, int, int) { return false; }
bool CFishEyePTZCtrlStream::SetCruisePtSpeed(int, int, int) { return false; }
bool CFishEyePTZCtrlStream::RemovePresetFromCurisePt(int, int) { return false; }
int CFishEyePTZCtrlStream::GetLastError() const { return m_nLastError; }

} // namespace Livora
