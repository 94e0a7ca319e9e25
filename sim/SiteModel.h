#pragma once
// Plain records of the simulated site, as read from a site file.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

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

    QList<SiteOutage> lstOutages;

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

struct SiteOperator
{
    QString strName = QStringLiteral("admin");
    bool bAcsOperRight = true;
};

struct SiteData
{
    QString strName;
    SiteOperator op;
    QList<SiteController> lstControllers;
    QList<SiteDoor> lstDoors;
    QList<SiteReader> lstReaders;
    QList<SiteGroup> lstGroups;
    QList<SiteCamera> lstCameras;
    QList<SitePerson> lstPeople;
    QList<SiteTimelineEvent> lstTimeline;
    QList<SiteCameraAlarm> lstCameraAlarms;
    QString strCaptureFolder;  // where the host's configuration says captures go ("" = the demo's own folder)
};

} // namespace sim
