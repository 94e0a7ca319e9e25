#pragma once
// The PTZ state the simulated host keeps for a camera: one object per
// camera id for the whole process, so every camera object of that id (also
// one made again after the old one was deleted) hands out the same state.
// The objects are never deleted; loading another site resets their values.
#include <map>
#include <mutex>
#include <string>

#include <vantreldesk/IPTZState.h>

namespace sim {

class CSimPtzState : public vantreldesk::IPTZState
{
public:
    // The state of camera nCameraId, made on first use.
    static CSimPtzState* ForCamera(int nCameraId);
    // Every camera's flags off and preset names gone (a new site).
    static void ResetAll();

    bool GetLightState() const override { return Flag(m_bLight); }
    void SetLightState(bool bOn) override { SetFlag(m_bLight, bOn, "SetLightState"); }
    bool GetWiperState() const override { return Flag(m_bWiper); }
    void SetWiperState(bool bOn) override { SetFlag(m_bWiper, bOn, "SetWiperState"); }
    bool GetAutoScanState() const override { return Flag(m_bAutoScan); }
    void SetAutoScanState(bool bOn) override { SetFlag(m_bAutoScan, bOn, "SetAutoScanState"); }
    bool GetPatternRecordState() const override { return Flag(m_bPatternRecord); }
    void SetPatternRecordState(bool bOn) override { SetFlag(m_bPatternRecord, bOn, "SetPatternRecordState"); }
    bool GetPatternRunState() const override { return Flag(m_bPatternRun); }
    void SetPatternRunState(bool bOn) override { SetFlag(m_bPatternRun, bOn, "SetPatternRunState"); }
    bool GetPatrolRunState() const override { return Flag(m_bPatrolRun); }
    void SetPatrolRunState(bool bOn) override { SetFlag(m_bPatrolRun, bOn, "SetPatrolRunState"); }

    // Journalled as "IPTZState::SetPresetName" with the camera, the preset
    // and the name (as UTF-8 when it is, else its bytes in hex).
    std::string GetPresetName(int nPreset) const override;
    bool SetPresetName(int nPreset, const std::string& strName) override;

    int GetCameraID() const { return m_nCameraId; }

private:
    explicit CSimPtzState(int nCameraId) : m_nCameraId(nCameraId) {}
    bool Flag(const bool& bFlag) const;
    // Journalled as "IPTZState::<szCall>" with the camera id and the value.
    void SetFlag(bool& bFlag, bool bOn, const char* szCall);
    void Reset();

    const int m_nCameraId;
    mutable std::mutex m_mutex;
    bool m_bLight = false;
    bool m_bWiper = false;
    bool m_bAutoScan = false;
    bool m_bPatternRecord = false;
    bool m_bPatternRun = false;
    bool m_bPatrolRun = false;
    std::map<int, std::string> m_mapPresetNames;
};

} // namespace sim
