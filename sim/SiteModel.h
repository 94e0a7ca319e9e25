#pragma once
// Plain records of the simulated site, as read from a site file.
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace sim {

enum class ControllerKind { Access, Elevator };

struct SiteDoor
{
    int nId = -1;              // the host's door id
    QString strGuid;           // the door's channel GUID
    QString strControllerGuid;
    int nNumber = 0;           // door number on its controller, from 1
    QString strName;
    QString strLabel;
    int nLockState = 0;        // as the controller reports it (doorLockSt)
    int nDoorState = 0;        // as the controller reports it (doorSt)
    QString strReaderGuid;     // the card reader at this door ("" when none)
};

struct SiteReader
{
    QString strGuid;
    QString strName;
    QString strControllerGuid;
    int nDoorId = -1;
    int nCameraId = -1;        // linked camera; -1 none
    int nMapId = -1;           // map the reader is placed on; -1 none
};

// An alarm input of a controller: an alarm event source (object type 16,
// or 17 for the second kind) with the camera and the map link of its event
// linkage.
struct SiteAlarmInput
{
    int nId = -1;              // the host's id (the map module's id of it is nId + 100000); -1 none
    QString strGuid;
    QString strName;
    QString strControllerGuid;
    int nCameraId = -1;        // linked camera; -1 none
    bool bMapLink = false;     // the linkage opens the map
    bool bEx = false;          // the second kind (object type 17)
};

struct SiteController
{
    QString strGuid;
    QString strName;
    ControllerKind kind = ControllerKind::Access;
    int nGateMode = 0;         // 2: the doors form one gate
    QStringList lstCapabilities; // e.g. "manualSnapshot"
    int nLoginId = -1;         // login id in the device SDK
    QString strAddress;
    bool bOnline = true;
};

struct SiteGroup
{
    int nId = -1;
    QString strName;
    QList<int> lstDoorIds;
};

// A stretch of time in which a camera's stream fails: from nOffsetMs after
// the start of the run (and again every nRepeatMs, 0: once) for nDurationMs.
// While it lasts the live source reports the failure with nErrorModule and
// nErrorCode.
struct SiteOutage
{
    int nOffsetMs = 0;
    int nRepeatMs = 0;
    int nDurationMs = 0;
    int nErrorModule = 0;
    int nErrorCode = 0;
};

// One rule of a camera's recording schedule (times in UTC seconds).
// - Continuous: files of fileMinutes back to back, cut at multiples of the
//   file length since 1970-01-01 (so a file's bounds do not depend on when
//   it is looked for); the base every other rule cuts into.
// - Event: segments of `seconds` length, every `everySeconds` from
//   `atSeconds` into each period (periods counted from 1970-01-01), or once
//   (everySeconds 0) starting agoSeconds before now. An event segment is a
//   file of its own and replaces the continuous recording under it.
// - Gap: no recording, timed like an event.
// Later rules win over earlier ones where they overlap; a gap wins over
// every event and the swipe segments.
struct SiteRecordRule
{
    enum class Kind { Continuous, Event, Gap };
    Kind kind = Kind::Continuous;
    int fileMinutes = 60;       // Continuous: length of a file
    int fileKind = -1;          // the playback library's file kind (1..8); -1: the camera's continuous kind (1 when none)
    int recordType = 0;         // 0 schedule, 1 motion, 2 alarm, 5 command, 6 manual, ... (the library's record types)
    bool atm = false;           // the record type is of the ATM vocabulary
    int everySeconds = 0;       // Event, Gap: period; 0 once
    int atSeconds = 0;          // Event, Gap with a period: start within each period
    int agoSeconds = 0;         // Event, Gap once: start this long before now
    int seconds = 0;            // Event, Gap: length
};

struct SiteRecording
{
    int daysBack = 31;          // recordings reach back this many days from now
    QVector<SiteRecordRule> rules; // empty: one continuous rule (60 min files, kind 1, schedule)
    // One event segment per swipe of a reader linked to the camera (its
    // linked camera is this one, or its door is the camera's linked door).
    // The past swipes repeat the site's timeline in absolute time: an entry
    // (at, every) swipes at (at + k * every) * swipeScale ms since 1970 for
    // every whole k (entries without a repeat give none). A segment spans
    // swipeBefore seconds before the swipe to swipeAfter seconds after it.
    bool swipeSegments = false;
    int swipeScale = 100;
    int swipeBefore = 15;
    int swipeAfter = 15;
    int swipeRecordType = 2;    // record type of a swipe segment (alarm)
};

// What the host, the capability library and the device report about the
// camera's playback.
struct SitePlaybackCaps
{
    int cameraKind = 0;         // the camera record's kind; 100: a camera of the cloud service
    int playbackLimit = 1;      // the camera record's field after the kind; 2: no reverse or synchronous play
    bool tag = true;            // the device keeps tags on its recordings
    bool convert = false;       // converted playback (other resolution, bit rate, frame rate)
    QStringList convertResolutions; // offered for converted play, e.g. "1280*720"
    bool smartSearch = false;
    bool featureSearch1 = false;
    bool featureSearch2 = false;
    bool fisheyeRecord = false; // fisheye flag of the record ability
    bool pos = false;           // the channel delivers POS information
    bool eagleEye = false;      // playback offers eagle-eye viewing (the file's default: the camera's "eagle")
    // The device's fisheye ability: 0 none (reading it fails), 1 read but
    // not supported, 2 supported.
    int fisheyeType = 0;
    // Mount code the device answers in its fisheye parameters (byte 5 of
    // the 68-byte record): 0, 1, 2 or any other value; -1: the read fails.
    int fisheyeMount = -1;
    QString linkedDeviceGuid;   // GUID of a linked device ("" none)
};

// The stream key of an encrypted stream: what the host stores for the
// camera and what the device holds. With checkInfo the device answers the
// check-info exchange (hash of a GUID text and the stored key) and rejects
// a key other than the expected one.
struct SiteStreamKey
{
    bool encrypted = false;     // the camera's recorded stream is encrypted
    QString storedKey;          // "" none
    QString expectedKey;
    bool checkInfo = false;
};

// A tag on the camera's recordings as the device keeps it at start.
struct SiteTag
{
    qint64 utc = 0;             // seconds since 1970 (UTC)
    QString name;
};

// A thermometry rule of a thermal camera.
struct SiteThermalRule
{
    // The rule types as the thermometry block carries them.
    static constexpr int kArea = 1;
    static constexpr int kLine = 2;
    static constexpr int kPoint = 3;

    int type = kPoint;          // kArea, kLine or kPoint
    QVector<QPointF> points;    // fractions 0..1 of the picture
    float fMin = 0.0f;
    float fMax = 0.0f;
    float fAvg = 0.0f;          // a point rule's temperature
    float fDiff = 0.0f;
};

// The zero-channel zoom parameter of a device's channel as the device keeps
// it: the zoom point (fractions) and two flag bytes (any value is kept).
struct SiteZoomParam
{
    float fX = 0.0f;
    float fY = 0.0f;
    quint8 byFlagA = 0;         // 1: zoomed in
    quint8 byFlagB = 0;         // 0: zoom switched off
};

// The alarm-host outputs of a camera's device: which outputs exist and the
// state each reports (0 closed, 1 open; other values are passed on as they
// are).
struct SiteAlarmHost
{
    bool bElecLock = false;
    bool bSiren = false;
    int nElecLockState = 0;
    int nSirenState = 0;
};

// Tracking of a camera: what the device's event ability says and the state
// the host starts with.
struct SiteTracking
{
    bool bSupported = false;    // the event ability's track part says so
    int nAbilityError = 0;      // 0: the ability reads; 23: the device does not know the request; others fail
    bool bEnabled = false;      // tracking on at start
};

// A preset position a PTZ dome holds when the site starts: its number, the
// name the device keeps for it and the view it recalls (pan and tilt -1..1,
// zoom 1 and more, as the picture's PTZ view).
struct SitePtzPreset
{
    int nNumber = 1;
    QString strName;
    double dPan = 0.0;
    double dTilt = 0.0;
    double dZoom = 1.0;
};

// The PTZ side of a camera: whether it is a dome, what its device reports of
// its PTZ abilities and how it answers the PTZ commands that only keep state.
// The defaults describe a fixed camera.
struct SitePtz
{
    bool bPtz = false;          // a PTZ dome (every PTZ command of a fixed camera is refused)
    // The PTZ ability read: 0 answers (a fixed camera: 23, the device does not
    // know the request); any other code fails the read with it.
    int nAbilityError = 0;

    // Presets: the preset-number range 1..nPresetMax (0: the ability gives
    // none), and the name length the device keeps (bPresetNameFromDevice:
    // the ability gives the value, the names are read from the device).
    int nPresetMax = 0;
    bool bPresetNameFromDevice = false;
    int nPresetNameLength = 32;
    // Preset numbers that may not serve as patrol points (bExcludedPresets:
    // the ability gives the list, which may be empty).
    bool bExcludedPresets = false;
    QList<int> lstExcludedPresets;
    QList<SitePtzPreset> lstPresets; // presets held at start

    // Patrols: the route range nPatrolRouteMin..nPatrolRouteMin + nPatrolRoutes - 1
    // (nPatrolRoutes 0: the ability gives no range), the maximum number of
    // points of a route (bPatrolPointMax: the ability gives nPatrolPointMax),
    // the dwell (seconds) and speed ranges and defaults (a default of 0: none).
    int nPatrolRoutes = 0;
    int nPatrolRouteMin = 1;
    bool bPatrolPointMax = false;
    int nPatrolPointMax = 32;
    bool bDwellRange = false;
    int nDwellMin = 1;
    int nDwellMax = 120;
    int nDwellDefault = 0;
    bool bSpeedRange = false;
    int nSpeedMin = 1;
    int nSpeedMax = 40;
    int nSpeedDefault = 0;

    // Patterns: the id range nPatternMin..nPatternMax (both 0: the ability
    // gives none; a lower bound above the upper one is kept as given) and the
    // operations the device names ("delete", "deleteAll"; empty: none given).
    int nPatternMin = 0;
    int nPatternMax = 0;
    QStringList lstPatternOperations;

    // 3D PTZ: the device's basic capability and the channel's dynamic ability.
    bool b3DPtz = false;
    bool b3DPtzChannel = false;
    bool bRegionalExposure = false;
    bool bRegionalFocus = false;
    bool bSynchronizeFOV = false;
    bool bManualFaceSnap = false;     // the device supports the manual face snap
    int nDeicingAnswer = 0;           // answer to a manual de-icing switch: 0 done, 3001, 3003, ...
    QStringList lstWiperStatus;       // the remove-wiper-status option values (empty: the ability gives none)

    // What the host reports of the camera: its device kind (0 ordinary, 5,
    // 100 a camera of the cloud service; a camera of a cloud device, kind 4,
    // is 100 unless the file says otherwise) and its type code (47 an
    // eagle-eye camera; 0: the camera's "deviceType").
    int nDeviceKind = 0;
    int nTypeCode = 0;
};

struct SiteCamera
{
    int nId = -1;
    QString strGuid;
    QString strName;
    int nChannel = 1;
    bool bOnline = true;
    QString strDeviceGuid;     // the controller this camera is a channel of ("" = an encoder of its own)

    // The picture.
    int nWidth = 704;
    int nHeight = 576;
    int nFps = 25;

    // The access-control point shown in the picture and commanded from the
    // pane: by default the door of the reader linked to this camera; -1 none.
    int nLinkedDoorId = -1;

    // The operator's camera rights by right code; a code that is not listed
    // is granted.
    QMap<int, bool> mapRights;

    // What the host reports about the camera's channel and device.
    QString strChannelGuid;    // "" in the file: the camera's own GUID
    QString strPluginId = QStringLiteral("sim.camera");
    int nDeviceType = 0;       // 47: an eagle-eye device
    int nDeviceCategory = 0;   // 100: the talk of such a device stops on reconnect
    int nKind = 0;             // 4: a cloud device (its stream key can be typed in)
    quint32 nTranscoderId = 0xFFFFFFFFu; // 0xFFFFFFFF: not behind a transcoder
    int nIpTalk = 0;           // the IP-talk value
    bool bTalkSupport = false;
    int nTalkChannelCount = 0; // voice channels of the camera's device
    bool bZeroChannel = false;
    bool bEagle = false;       // eagle-eye (panoramic) channel
    bool bPanoramicSupport = true; // the preview library can show the panoramic view

    // Live-view tools of the device.
    SiteZoomParam zoom;        // the zero-channel zoom parameter (bZeroChannel cameras)
    SiteAlarmHost alarmHost;   // the alarm-host outputs of the camera's device
    SiteTracking tracking;
    SitePtz ptz;               // the PTZ dome (a fixed camera by default)
    bool bManualThermometry = false; // the device measures at a clicked point
    // Where a click can be measured (fractions of the picture); a click
    // outside fails with the device's "out of the field" error.
    QRectF rcThermometryField = QRectF(0.0, 0.0, 1.0, 1.0);

    QList<SiteOutage> lstOutages;

    // Playback: the recordings, what the camera can do in playback, the
    // stream key, the device's tags and thermometry rules.
    SiteRecording recording;
    SitePlaybackCaps playback;
    SiteStreamKey streamKey;
    QVector<SiteTag> tags;
    QVector<SiteThermalRule> thermalRules;
    // The camera's recorder cannot be reached: record searches fail with
    // this module and code.
    bool offline = false;
    int offlineErrorModule = 1;
    int offlineErrorCode = 7;

    bool IsRightGranted(int nRightCode) const { return mapRights.value(nRightCode, true); }
};

struct SitePerson
{
    int nId = -1;
    QString strName;
    QString strCardNo;
    QString strOrganization;
    QString strEmployeeNo;
    QString strPhotoColor;     // colour of the generated registered photo
    QString strIdCardNo;       // empty: the person carries no ID card
    QString strIdCardAddress;
    QString strGender;
    QString strNation;
    QString strBirth;          // yyyy-MM-dd
    QString strCardIdentifier; // the card's identifier text in the host's card register
    QString strIdCardAuthority;
    QString strIdCardValidFrom; // yyyyMMdd
    QString strIdCardValidTo;   // yyyyMMdd; empty: valid without end
    QString strPhone;           // contact details in the host's person register
    QString strEmail;
    QString strAddress;
};

// One entry of the site's timeline: a card swipe at a reader.
struct SiteTimelineEvent
{
    int nOffsetMs = 0;         // from the start of the run
    int nRepeatMs = 0;         // 0: once
    QString strReaderGuid;
    QString strCardNo;         // empty: an unknown card
    bool bIdCard = false;      // the swipe carries ID-card data
    int nEventCode = 0x30902;  // access event code reported by the controller (legal card)
};

// A camera alarm on the site's timeline: it starts at nOffsetMs (and again
// every nRepeatMs, 0: once) and ends nDurationMs later.
struct SiteCameraAlarm
{
    int nCameraId = -1;
    int nAlarmType = 3;        // vantreldesk::Alarm::AlarmType
    QString strName;
    int nOffsetMs = 0;
    int nRepeatMs = 0;
    int nDurationMs = 0;
};

// The camera operation rights of an operator, by right code.
struct SiteCameraRight
{
    static constexpr int kLive = 1;
    static constexpr int kPtz = 2;
    static constexpr int kSnapshot = 3;
    static constexpr int kRecord = 4;
    static constexpr int kVoiceTalk = 10;
};

struct SiteOperator
{
    QString strName = QStringLiteral("admin");
    bool bAcsOperRight = true;
    // The operator's camera rights (SiteCameraRight codes) for every camera;
    // a code that is not listed is granted.
    QMap<int, bool> mapCameraRights;

    // A camera's own entry for the code wins; then the operator's; else granted.
    bool IsCameraRightGranted(const SiteCamera& camera, int nRightCode) const
    {
        if (camera.mapRights.contains(nRightCode)) return camera.mapRights.value(nRightCode);
        return mapCameraRights.value(nRightCode, true);
    }
};

struct SiteData
{
    QString strName;
    SiteOperator op;
    QList<SiteController> lstControllers;
    QList<SiteDoor> lstDoors;
    QList<SiteReader> lstReaders;
    QList<SiteAlarmInput> lstAlarmInputs;
    QList<SiteGroup> lstGroups;
    QList<SiteCamera> lstCameras;
    QList<SitePerson> lstPeople;
    QList<SiteTimelineEvent> lstTimeline;
    QList<SiteCameraAlarm> lstCameraAlarms;
    QString strCaptureFolder;  // where the host's configuration says captures go ("" = the demo's own folder)
};

} // namespace sim
