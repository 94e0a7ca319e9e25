#pragma once
// The live-preview library's PTZ object: the PTZ commands of one camera
// (directions, lens, light and wiper, auto scan, presets, patrol routes,
// patterns, the tool functions), sent to the camera set with SetStream.
//
// Every call is journalled (library "Livora", calls
// "Livora::CPTZCtrlStream::<name>", the arguments by name, the result: the
// bool, or the code of the calls that answer one). Every entry carries
// "cameraId" (-1: none bound); the others are the parameters' names without
// their type prefix: "command", "stop", "speed" (and "session" for the
// cloud form; the 3D form of Control has "panSpeed", "tiltSpeed",
// "zoomSpeed" and "stop"), "preset" (PresetTeluno adds "answeredPreset"),
// "route", "point", "value", "flag" (GetCruise adds "points", the used
// slots), "id", "xTop" ... "counter", "startX" ... "endY", "type", "open",
// "start", "count" (SetPresetName adds "presets" and "names").
// A script of the call's name makes it fail: false refuses it with the
// library's general reason, a text with that reason; the host's last error
// and GetLastError then tell why. An int answers that code where the call
// returns one (the de-icing and linkage calls; PresetTeluno: the number the
// device gives); a QByteArray is the record GetCruise or GetPresetName
// fills (its bytes, the rest zero), for records a test builds by hand. Without a camera, or for a camera that is no PTZ dome,
// every call fails (false; the code calls answer -1) with the last error set.
//
// The simulated dome of the camera carries the commands out: a direction or
// zoom start moves the camera's live picture at its speed until the stop,
// presets store and recall the view, patrol routes and patterns run.
//
// Threads: the GUI thread (the dome itself is thread-safe).
#include <cstdint>
#include <string>

#include <DevLinkSDK/PTZRecords.h>

namespace vantreldesk {
class ICamera;
}

namespace Livora {

class CPTZCtrlStream
{
public:
    // The library's PTZ error numbers (GetLastError).
    enum ErrorCode : int {
        kErrorNone = 0,
        kErrorNoCamera = 1,      // no camera set, or the site has no such camera
        kErrorNotSupported = 6,  // the camera is no PTZ dome, or lacks the function
        kErrorRefused = 9,       // the device refused the call
        kErrorParameter = 11     // an argument out of range, a null record
    };

    CPTZCtrlStream();
    ~CPTZCtrlStream();
    CPTZCtrlStream(const CPTZCtrlStream&) = delete;
    CPTZCtrlStream& operator=(const CPTZCtrlStream&) = delete;

    // The camera of the following calls (null: none); only its id is kept.
    bool SetStream(vantreldesk::ICamera* pCamera);

    // A PTZ command (codes: 2 light, 3 wiper, 11/12 zoom, 13/14 focus,
    // 15/16 iris, 21-28 directions, 29 auto scan, 56 the on-screen menu):
    // bStop false starts it, true stops it; nSpeed 1-7 (-1: the device's).
    bool Control(unsigned int nCommand, bool bStop, int nSpeed);
    // The same through a cloud-service session.
    bool Control(const std::string& strSession, unsigned int nCommand, bool bStop, int nSpeed);
    // A 3D PTZ keyboard's control, passed to the device.
    bool Control(tagKB3DPTZCONTROL* pControl, bool bStop);

    bool OneTouchCurise(bool bStart);       // one-touch patrol
    bool OneTouchLightHouse(bool bStart);   // one-touch park
    bool FocusOnePush();                    // one-touch focus
    bool ResetLens();                       // lens initialisation

    // Presets: 8 set (the current view under nPreset), 9 clear, 39 call.
    bool Preset(unsigned int nCommand, unsigned int nPreset);
    // The same for a cloud-service camera; a set with nPreset 0 gives the
    // new preset the first free number and answers it in nPreset.
    bool PresetTeluno(unsigned int nCommand, unsigned int& nPreset);

    // Patrol routes (route 1-255, point 1-255): 30 a point's preset, 31 its
    // dwell (seconds), 32 its speed, 33 removes the point, 37 runs the route,
    // 38 stops it, 41 / 42 bracket a point's edit.
    bool Cruise(unsigned int nCommand, uint8_t byRoute, uint8_t byPoint, uint16_t wValue);
    // Fills the route's record (256 slots as the device keeps them).
    bool GetCruise(WKL_CRUISEPOINT_V50& struCruise, long nRoute, int nFlag);

    // Patterns: 36 runs the current pattern, 44 stops the running one.
    bool Track(unsigned int nCommand);
    // 34 / 35 start / stop recording pattern nId, 36 runs it, 45 clears it,
    // 46 clears all patterns.
    bool TrackEx(unsigned int nCommand, int nId);

    // 3D positioning: centres the box and zooms in.
    bool SelZoomIn(WKL_POINT_FRAME* pFrame);
    bool RegionalExposure(int nStartX, int nStartY, int nEndX, int nEndY);
    bool RegionalFocus(int nStartX, int nStartY, int nEndX, int nEndY);
    bool ManualTrack(float fStartX, float fStartY, float fEndX, float fEndY, int nType);
    bool SetManualFaceSnap(bool bOpen);
    bool GetManualFaceSnap(bool& bOpen);
    bool SetSynchronizeFOV(bool bOpen);
    bool SupportSynchronizeFOV();
    bool IsSupportRegionalExposure();
    bool IsSupportRegionalFocus();

    // Preset names: writes nCount records (each names its preset), reads
    // nCount records (record i: preset i + 1; name cut at 32 bytes).
    bool SetPresetName(tagWKL_PRESET_NAME* pNames, int nCount);
    bool GetPresetName(tagWKL_PRESET_NAME* pNames, int nCount);

    // Ball linkage: the status (0 off, 1 on; -1 when the call fails).
    int GetLinkageStatus();
    bool SetLinkageStatus(bool bOpen);

    // Manual de-icing: 1 while on, 0 off (-1 when the call fails).
    int GetManualDeicingStatus();
    // Switching on answers the device's code: 0 done, 3001 not supported
    // under this power supply, 3003 refused; off answers 0 (-1 when the
    // call fails).
    int SetManualDeicingStatus(bool bOpen);

    // The error of this object's last failed call (kErrorNone after a success).
    int GetLastError() const;

    // The codes the de-icing calls answer.
    static constexpr int kDeicingDone = 0;
    static constexpr int kDeicingPowerSupply = 3001;
    static constexpr int kDeicingFailed = 3003;

private:
    int m_nCameraId = -1;
    int m_nLastError = kErrorNone;
    friend struct PtzCall;
};

} // namespace Livora
