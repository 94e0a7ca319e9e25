#pragma once
// The live-preview library's PTZ object of a fisheye view: the view's own
// presets and cruise paths, kept by the library per camera (the camera set
// with SetStream), not on the device.
//
// Every call is journalled (library "Livora", calls
// "Livora::CFishEyePTZCtrlStream::<name>", the arguments by name, the
// result). A script of the call's name makes it fail (false: the general
// reason; a text: that reason), with the host's last error and
// GetLastError set. Without a camera, or for a camera the site lacks,
// every call fails the same way. The lists go when the site is replaced.
//
// A cruise path has fixed point slots: a slot keeps its place when an
// earlier one is removed, and GetAllCruisePaths hands a path's slots up to
// its last used one, the unused ones in between as points whose dwell and
// speed are 0.
//
// Threads: the GUI thread (the lists themselves are thread-safe).
#include <cstdint>
#include <string>
#include <vector>

namespace vantreldesk {
class ICamera;
}

namespace Livora {

// A preset of the fisheye view (16 bytes): the preset id (0-based) and where
// the view looks; the library keeps the rest as it was given.
struct FishEyePresetInfo
{
    int32_t nPresetId = 0;
    float fPan = 0.0f;     // -1..1
    float fTilt = 0.0f;    // -1..1
    float fZoom = 1.0f;    // >= 1
};
static_assert(sizeof(FishEyePresetInfo) == 16, "a fisheye preset is 16 bytes");

// A point of a fisheye cruise path: the preset, the dwell (seconds) and the
// speed.
struct FishEyeCruisePointInfo
{
    FishEyePresetInfo struPreset;
    uint8_t byDwell = 0;
    uint8_t bySpeed = 0;
};

// A cruise path: its id (0-based, the path index of the calls) and its
// point slots in order.
struct FishEyeCruisePathInfo
{
    int32_t nPathId = 0;
    std::vector<FishEyeCruisePointInfo> vecPoints;
};

class CFishEyePTZCtrlStream
{
public:
    // The library's error numbers (GetLastError), as CPTZCtrlStream's.
    enum ErrorCode : int {
        kErrorNone = 0,
        kErrorNoCamera = 1,
        kErrorRefused = 9,
        kErrorParameter = 11,   // a path or point out of range, an unknown preset
        kErrorNoSuchPreset = 12
    };
    static constexpr int kMaxPaths = 32;        // paths 0..31
    static constexpr int kMaxPathPoints = 256;  // slots 0..255 of a path
    static constexpr int kMaxPresets = 256;     // preset ids 0..255

    CFishEyePTZCtrlStream();
    ~CFishEyePTZCtrlStream();
    CFishEyePTZCtrlStream(const CFishEyePTZCtrlStream&) = delete;
    CFishEyePTZCtrlStream& operator=(const CFishEyePTZCtrlStream&) = delete;

    // The camera of the following calls (null: none); only its id is kept.
    bool SetStream(vantreldesk::ICamera* pCamera);

    // The view's presets, ordered by id.
    bool GetAllPresets(std::vector<FishEyePresetInfo>& vecPresets);
    // Stores the preset under its id (replacing one of the same id).
    bool AddPreset(const FishEyePresetInfo& struPreset);
    // Removes the preset of that id; false when there is none.
    bool RemovePreset(const FishEyePresetInfo& struPreset);

    // The cruise paths that have a point, ordered by id.
    bool GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& vecPaths);
    // Puts the preset into slot nPoint of path nPath (its dwell and speed
    // stay); the preset must be one of the view's.
    bool AddPresetToCruise(int nPath, int nPoint, const FishEyePresetInfo& struPreset);
    bool SetCruisePtDwell(int nPath, int nPoint, int nDwell);
    bool SetCruisePtSpeed(int nPath, int nPoint, int nSpeed);
    // Empties slot nPoint of path nPath; the later slots keep their places.
    bool RemovePresetFromCurisePt(int nPath, int nPoint);

    // The error of this object's last failed call (kErrorNone after a success).
    int GetLastError() const;

    // Forgets every camera's presets and cruise paths (as a new site does).
    static void ClearAll();

private:
    int m_nCameraId = -1;
    int m_nLastError = kErrorNone;
    friend struct FishEyeCall;
};

} // namespace Livora
