#pragma once
// One simulated PTZ dome: where the camera looks (pan, tilt, zoom) and what
// the device keeps: presets and their names, patrol routes, patterns and the
// state of its tool functions. The live picture of the camera shows the
// dome's position (sim/video/LiveSource asks it at every frame).
//
// Motion runs on CPtzClock: a direction start moves the view at a rate that
// grows with the speed (1-7) until its stop; a zoom start changes the zoom
// (1 to kMaxZoom); auto scan pans on until it is stopped; a patrol route
// jumps from preset to preset, staying at each for its dwell, round and
// round; a pattern replays the recorded motion in a loop. A manual motion
// or a preset call ends a running patrol, pattern and auto scan.
//
// Thread-safe: the commands come from the GUI thread, the position is read
// by the streams' workers.
#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <QtGlobal>

namespace sim { namespace ptz {

// Where the dome looks: pan -1..1 (it turns round: past 1 it comes back at
// -1), tilt -1..1 (up is negative), zoom 1..kMaxZoom.
struct DomePosition
{
    double dPan = 0.0;
    double dTilt = 0.0;
    double dZoom = 1.0;
};

// One point slot of a patrol route, as the device keeps it: preset 256 is
// kept as preset 0 with the flag set.
struct DomeRouteSlot
{
    quint16 wPreset = 0;
    quint16 wDwell = 0;     // seconds
    quint8 bySpeed = 0;
    bool bPreset256 = false;
    bool IsUsed() const { return wPreset != 0 || bPreset256; }
    int PresetNumber() const { return wPreset != 0 ? wPreset : (bPreset256 ? 256 : 0); }
};

// The tool functions whose state the dome only keeps.
struct DomeTools
{
    bool bOneTouchPatrol = false;
    bool bOneTouchPark = false;
    bool bMenuOpen = false;
    int nOneKeyFocus = 0;      // one-touch focus runs so far
    int nResetLens = 0;        // lens initialisations so far
    int arrExposure[4] = {0, 0, 0, 0};   // the last regional exposure box
    int arrFocus[4] = {0, 0, 0, 0};      // the last regional focus box
    float arrTrack[4] = {0.0f, 0.0f, 0.0f, 0.0f};   // the last manual track box
    int nTrackType = -1;
    bool bFaceSnap = false;
    bool bSynchronizeFOV = false;
    int arr3D[3] = {0, 0, 0};  // the last 3D control's pan, tilt, zoom speeds
    bool b3DActive = false;
    int nLinkage = 0;          // 0 off, 1 on
    bool bDeicing = false;
    bool bRouteEdit = false;   // between the commands that bracket a point's edit
    int nEditRoute = 0;
    int nEditPoint = 0;
};

class CSimPtzDome
{
public:
    static constexpr int kRouteSlots = 256;
    static constexpr int kMaxRoute = 255;     // routes and points are one byte, from 1
    static constexpr int kMaxPoint = 255;
    static constexpr int kMaxPattern = 256;
    static constexpr int kMinSpeed = 1;
    static constexpr int kMaxSpeed = 7;
    static constexpr int kDefaultSpeed = 4;   // a start without a speed (-1)
    static constexpr double kMaxZoom = 10.0;
    // Per second and speed step: pan and tilt in fractions of the range at
    // zoom 1 (slower as the zoom grows), the zoom in zoom steps.
    static constexpr double kPanRate = 0.05;
    static constexpr double kZoomRate = 0.25;
    // A patrol point stays at least this long (a dwell of 0).
    static constexpr int kMinDwellMs = 1000;

    // The device's motion and lens commands.
    enum Command : unsigned int {
        kLight = 2,
        kWiper = 3,
        kZoomIn = 11,
        kZoomOut = 12,
        kFocusNear = 13,
        kFocusFar = 14,
        kIrisOpen = 15,
        kIrisClose = 16,
        kUp = 21,
        kDown = 22,
        kLeft = 23,
        kRight = 24,
        kUpLeft = 25,
        kUpRight = 26,
        kDownLeft = 27,
        kDownRight = 28,
        kAutoScan = 29,
        kMenu = 56
    };

    // nPresetMax: the highest preset number the device takes.
    CSimPtzDome(int nCameraId, int nPresetMax);
    CSimPtzDome(const CSimPtzDome&) = delete;
    CSimPtzDome& operator=(const CSimPtzDome&) = delete;

    int CameraId() const { return m_nCameraId; }
    int PresetMax() const { return m_nPresetMax; }

    // Where the dome looks now.
    DomePosition Position() const;
    // Puts the dome there at once, ending every motion (tests, the demo).
    void SetPosition(const DomePosition& pos);

    // A command start (bStop false) or stop; false for a command the dome
    // does not know. A start of a running command with another speed
    // changes the speed.
    bool Control(unsigned int nCommand, bool bStop, int nSpeed);
    // Whether a command is started and not stopped (lens, directions, auto
    // scan, light, wiper).
    bool IsActive(unsigned int nCommand) const;

    // Presets 1..PresetMax(): store the current view, forget it (with its
    // name), go to it (a preset never stored leaves the view). False for a
    // number out of range.
    bool SetPreset(int nPreset);
    bool ClearPreset(int nPreset);
    bool CallPreset(int nPreset);
    // Stores a view under the preset at once (the presets a site starts with).
    bool StorePreset(int nPreset, const DomePosition& pos);
    bool HasPreset(int nPreset) const;
    bool GetPreset(int nPreset, DomePosition* pOut) const;
    // The lowest number with neither a view nor a name; 0 when all are taken.
    int FirstFreePreset() const;
    // A preset's name, kept whole; false for a number out of range.
    bool SetPresetName(int nPreset, const std::string& strName);
    std::string PresetName(int nPreset) const;

    // Patrol routes 1..kMaxRoute of kRouteSlots slots; points 1..kMaxPoint
    // address slots 0..254. A point's preset is 1..PresetMax() (256 is kept
    // as 0 with the flag); the speed one byte. False for anything out of
    // range. Removing a point empties its slot: the later slots keep their
    // places.
    bool SetPointPreset(int nRoute, int nPoint, int nPreset);
    bool SetPointDwell(int nRoute, int nPoint, int nDwell);
    bool SetPointSpeed(int nRoute, int nPoint, int nSpeed);
    bool RemovePoint(int nRoute, int nPoint);
    bool BeginPointEdit(int nRoute, int nPoint);
    bool EndPointEdit(int nRoute, int nPoint);
    bool GetRoute(int nRoute, std::array<DomeRouteSlot, kRouteSlots>* pOut) const;
    // Runs the route: preset to preset (slots in order, the used ones whose
    // preset is stored), each for its dwell; ends a running pattern and
    // auto scan. StopRoute leaves the view where it is.
    bool RunRoute(int nRoute);
    bool StopRoute();
    int RunningRoute() const;   // 0: none

    // Patterns 1..kMaxPattern: recording keeps the dome's motion from the
    // start to the stop; a replay runs it in a loop from its first view. A
    // stop of recording while none runs is no error; a run of a pattern
    // never recorded leaves the view. The current pattern is the one named
    // last (1 at first), for the commands without an id.
    bool StartRecording(int nPattern);
    bool StopRecording(int nPattern);
    bool RunPattern(int nPattern);
    bool StopPattern();
    bool ClearPattern(int nPattern);
    void ClearAllPatterns();
    bool HasPattern(int nPattern) const;
    int RecordingPattern() const;   // 0: none
    int RunningPattern() const;     // 0: none
    int CurrentPattern() const;

    // 3D positioning: the box (0..255 of the shown picture) is centred, and
    // the view zooms in by the box's size (drawn right to left: out).
    void SelZoomIn(int nStartX, int nStartY, int nEndX, int nEndY);

    DomeTools Tools() const;
    void UpdateTools(const std::function<void(DomeTools&)>& fnUpdate);

private:
    struct Keyframe
    {
        qint64 nMs;          // since the recording's start
        DomePosition pos;    // pan not turned round, so that it interpolates
    };
    struct PatrolStop
    {
        DomePosition pos;
        qint64 nDwellMs;
    };

    // With m_mutex held.
    DomePosition ManualAt(qint64 nNow) const;
    DomePosition At(qint64 nNow) const;
    void Settle(qint64 nNow);              // the manual motion restarts from where it is
    void EndAutomatic(qint64 nNow);        // patrol, pattern replay, auto scan end where they are
    void ApplyVelocity();
    void StopMotions();                    // directions, zoom and auto scan end
    void Jump(qint64 nNow, const DomePosition& pos);
    void AddKeyframe(qint64 nNow);
    void FinishRecording(qint64 nNow);
    bool IsPresetNumber(int nPreset) const { return nPreset >= 1 && nPreset <= m_nPresetMax; }
    DomeRouteSlot* Slot(int nRoute, int nPoint);

    const int m_nCameraId;
    const int m_nPresetMax;

    mutable std::mutex m_mutex;
    // The manual motion: from m_pos at m_nSince at the velocities (per ms).
    DomePosition m_pos;
    qint64 m_nSince = 0;
    double m_dPanPerMs = 0.0;
    double m_dTiltPerMs = 0.0;
    double m_dZoomPerMs = 0.0;
    std::map<unsigned int, int> m_mapActive;   // started commands and their speeds

    std::map<int, DomePosition> m_mapPresets;
    std::map<int, std::string> m_mapPresetNames;
    std::map<int, std::array<DomeRouteSlot, kRouteSlots>> m_mapRoutes;

    int m_nRunningRoute = 0;
    qint64 m_nRouteSince = 0;
    std::vector<PatrolStop> m_vecPatrol;
    DomePosition m_posPatrolStart;

    std::map<int, std::vector<Keyframe>> m_mapPatterns;
    int m_nCurrentPattern = 1;
    int m_nRecording = 0;
    qint64 m_nRecordingSince = 0;
    std::vector<Keyframe> m_vecRecording;
    int m_nReplaying = 0;
    qint64 m_nReplaySince = 0;
    std::vector<Keyframe> m_vecReplay;

    DomeTools m_tools;
};

}} // namespace sim::ptz
