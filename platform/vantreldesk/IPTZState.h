#pragma once
// The PTZ state the host keeps for a camera: what is running on the dome as
// the operator started it from any window. One object per camera, shared by
// every window bound to the camera and owned by the host; fetch it through
// ICamera::GetPTZState() at each use rather than keeping it.
#include <string>

namespace vantreldesk {

class IPTZState
{
public:
    virtual ~IPTZState() {}

    virtual bool GetLightState() const = 0;
    virtual void SetLightState(bool bOn) = 0;
    virtual bool GetWiperState() const = 0;
    virtual void SetWiperState(bool bOn) = 0;
    virtual bool GetAutoScanState() const = 0;
    virtual void SetAutoScanState(bool bOn) = 0;
    virtual bool GetPatternRecordState() const = 0;
    virtual void SetPatternRecordState(bool bOn) = 0;
    virtual bool GetPatternRunState() const = 0;
    virtual void SetPatternRunState(bool bOn) = 0;
    virtual bool GetPatrolRunState() const = 0;
    virtual void SetPatrolRunState(bool bOn) = 0;

    // The name the host stores for preset nPreset (a text in the local code
    // page, kept whole as given); empty when none is stored. The setter
    // stores it (an empty name removes it); false for a number below 1.
    virtual std::string GetPresetName(int nPreset) const = 0;
    virtual bool SetPresetName(int nPreset, const std::string& strName) = 0;
};

} // namespace vantreldesk
