#pragma once
// The PTZ panel's one way to its camera: every PTZ command of the panel is
// one call of the live-preview library's PTZ objects, made here. A call
// needs a valid camera (no message without one); a refused call shows the
// host's last-error box; a done call writes a PTZ entry (type 300) to the
// host's operation log where the command is worth one. The running states
// that all panels of a camera share (light, wiper, auto scan, pattern,
// patrol, the host-kept preset names) are read and written through the
// camera's PTZ state object, fetched from the camera at each use.
//
// A plain class, one per panel; GUI thread only.
#include <string>
#include <vector>

#include <QString>

#include <DevLinkSDK/PTZRecords.h>

class QWidget;

namespace vantreldesk {
class ICamera;
class IPTZState;
}

namespace Livora {
class CPTZCtrlStream;
class CFishEyePTZCtrlStream;
struct FishEyeCruisePathInfo;
}

class CPTZControl
{
public:
    // pParent: the parent of the failure messages (not owned). bFishEye: the
    // panel drives a fisheye view and may act without a camera.
    CPTZControl(QWidget* pParent, bool bFishEye);
    ~CPTZControl();
    CPTZControl(const CPTZControl&) = delete;
    CPTZControl& operator=(const CPTZControl&) = delete;

    // Binds pCamera (null unbinds; a zero channel binds as none), hands it
    // to both streams and forgets the last direction start. The same
    // pointer again changes nothing. Always true.
    bool SetCamera(vantreldesk::ICamera* pCamera);
    // The bound camera when valid, else null.
    vantreldesk::ICamera* GetCamera() const;
    Livora::CFishEyePTZCtrlStream* GetFishEyeStream() const;

    // A camera is valid when non-null and its id is not 0xFFFFFFFF.
    static bool IsCameraValid(const vantreldesk::ICamera* pCamera);
    // Valid and reported by the host as a zero channel.
    static bool IsZeroChannelCamera(const vantreldesk::ICamera* pCamera);
    // Fisheye mode, or a valid camera bound.
    bool IsValid() const;

    // -1 without a valid camera, else the device's answer.
    int GetLinkageStatus();
    bool SetLinkageStatus(bool bOpen);
    bool IsManualDeicingOn();
    // -1 without a valid camera or stream, else the device's result code.
    int SetManualDeicingStatus(bool bOpen);
    // The device's manual face snap flag; false when the read fails.
    bool GetManualFaceSnap();

    // The command family. True when done (a dropped repeated direction start
    // counts as done), false without a valid camera (silently) or when the
    // device refuses (with the host's last-error box).
    bool PTZControl(unsigned int uCommand, int iStop, int iSpeed, const std::string& strSession = std::string());
    bool PTZControl3D(tagKB3DPTZCONTROL* pControl, int iStop);
    bool PTZOneTouchPatrol(bool bStart);
    bool PTZOneTouchPark(bool bStart);
    // The device's on-screen menu; a device without one gets preset 95.
    bool PTZMenu();
    bool PTZOneKeyFocus();
    bool PTZResetLens();
    bool PTZPreset(unsigned int uCommand, unsigned int uPresetNo);
    // Cloud-service cameras: the device may give the preset another number.
    bool PTZPresetTeluno(unsigned int uCommand, unsigned int& uPresetNo);
    bool PTZPatrol(unsigned int uCommand, unsigned char byRoute, unsigned char byPoint, unsigned short wValue);
    bool PTZPattern(unsigned int uCommand);
    bool PTZPatternEx(unsigned int uCommand, int iPatternId);
    bool PTZSelZoomIn(WKL_POINT_FRAME* pFrame);
    bool PTZRegionalExposure(int iStartX, int iStartY, int iEndX, int iEndY);
    bool PTZRegionalFocus(int iStartX, int iStartY, int iEndX, int iEndY);
    bool PTZManualTrack(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    bool PTZManualFaceSnap(bool bOpen);
    bool PTZSynchronizeFOV(bool bOpen);
    bool PTZSetPresetName(tagWKL_PRESET_NAME* pPresetName, int iCount);
    // The device's answer; a no shows the failure message too.
    bool PTZSupportSynchronizeFOV();
    bool PTZSupportRegionalExposure();
    bool PTZSupportRegionalFocus();

    // Reads iCount preset-name records; no message on failure.
    bool GetPresetNames(tagWKL_PRESET_NAME* pPresetName, int iCount);
    // Reads a patrol route; refused for device kinds 5 and 100; a failure
    // goes to the error log only.
    bool GetPTZPatrol(long lRoute, WKL_CRUISEPOINT_V50& struCruise, int iParam);
    bool GetFishEyeCruisePaths(std::vector<Livora::FishEyeCruisePathInfo>& vecPaths);

    // The host-kept name of a preset (empty without a camera or state object).
    QString GetStoredPresetName(int iPresetNum);
    bool SetStoredPresetName(QString strName, int iPresetNum);

    // The camera's shared running states; false (or nothing done) without a
    // valid camera or when the host gives no state object.
    bool GetLightState();
    void SetLightState(bool bOn);
    bool GetWiperState();
    void SetWiperState(bool bOn);
    bool GetAutoScanState();
    // The speed is not kept.
    bool SetAutoScanState(bool bOn, int iSpeed);
    bool GetPatternRecordState();
    void SetPatternRecordState(bool bOn);
    bool GetPatternRunState();
    void SetPatternRunState(bool bOn);
    bool GetPatrolRunState();
    void SetPatrolRunState(bool bOn);

    // Tests.
    Livora::CPTZCtrlStream* GetPTZStream() const;

private:
    // Whether a direction start repeats the last one (same command, same
    // speed, no stop between); keeps the start for the next question.
    bool IsRepeatedStart(unsigned int uCommand, bool bStop, int iSpeed);
    // The camera's state object, asked for at each use; null without one.
    vantreldesk::IPTZState* PTZState() const;
    // The host's last-error box for a refused call.
    void ShowFailure(const char* szText) const;
    // The operation-log entry of a done command.
    void WriteLog() const;

    vantreldesk::ICamera* m_pCamera;
    QWidget* m_pParent;
    Livora::CPTZCtrlStream* m_pPTZCtrlStream;
    Livora::CFishEyePTZCtrlStream* m_pFishEyePTZCtrlStream;
    bool m_bFishEye;
    unsigned int m_uLastCommand;
    int m_iLastSpeed;
};
