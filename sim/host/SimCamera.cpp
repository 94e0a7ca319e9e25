/*
 * Answers for the simulated host's cameras and feeds the capability library from the same site
 * data. A camera object keeps little beyond its id and looks the site up again when asked for its
 * name, record, online flag or login, so a newly loaded site shows through existing objects.
 * Static initialisers register three sources, which find a camera by device login and channel
 * instead of by id. Doors linked by the operator live in a process-wide map under a mutex, outside
 * the camera objects.
 */
#include "SimCamera.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <Featurix/BasicCapability.h>
#include <Featurix/ChannelInfoAbility.h>
#include <Featurix/DeviceAnswers.h>
#include <Featurix/DynChannelAbility.h>
#include <Featurix/PTZAbility.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "LocalText.h"
#include "SimPtzState.h"
#include "SimTelunoCamera.h"
#include "sim/Site.h"

namespace sim {

namespace {

// Guards StoredLinkage(), so hold it for each access to that map. Both are function-local statics,
// built on first use whatever the order of static initialisation.
std::mutex& LinkageMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

// Doors linked by the operator, by camera id.
std::map<int, unsigned int>& StoredLinkage()
{
    static std::map<int, unsigned int> s_map;
    return s_map;
}

// The channel information the devices report comes from the site's cameras.
bool SiteChannelInfo(int nLoginId, int nChannelNo, Featurix::ChannelInfo& struInfo)
{
    // Login and channel are both needed, since the cameras of one controller share its login.
    // Without a match struInfo is left as it came.
    for (const SiteCamera& c : CSite::Instance().Data().lstCameras) {
        if (CSimCamera::LoginOf(c) == nLoginId && c.nChannel == nChannelNo) {
            struInfo.bEagleEye = c.bEagle;
            struInfo.bFishEye = false;
            struInfo.nChannelNo = c.nChannel;
            return true;
        }
    }
    return false;
}

// The comma expression makes the registration part of initialising a constant, so it runs when the
// library loads, with no explicit call. The value itself is never read.
[[maybe_unused]] const bool s_bChannelInfoSource = (Featurix::ChannelInfoAbility::SetSource(&SiteChannelInfo), true);

void WatchSiteLoads();

// The PTZ ability a dome's device reports from the site's PTZ entry; a
// fixed camera's device does not know the request.
Featurix::PTZAbility::Values PtzValuesOf(const SitePtz& ptz)
{
    Featurix::PTZAbility::Values v;
    Featurix::Preset& preset = v.preset;
    preset = Featurix::Preset("<PresetAbility/>");
    preset.bPresent = true;
    // Preset numbers start at 1: a maximum of 300 reports 1 to 300, and 0 reports no range at all.
    preset.bPresetNumRange = ptz.nPresetMax > 0;
    preset.nPresetNumMin = preset.bPresetNumRange ? 1 : 0;
    preset.nPresetNumMax = ptz.nPresetMax;
    preset.bNameLength = ptz.bPresetNameFromDevice;
    preset.nNameLengthMax = ptz.bPresetNameFromDevice ? ptz.nPresetNameLength : 0;
    preset.bExcludedPresets = ptz.bExcludedPresets;
    preset.vecExcludedPresets.assign(ptz.lstExcludedPresets.cbegin(), ptz.lstExcludedPresets.cend());

    Featurix::Patrol& patrol = v.patrol;
    patrol = Featurix::Patrol("<PatrolAbility/>");
    patrol.bPresent = true;
    patrol.bRouteRange = ptz.nPatrolRoutes > 0;
    if (patrol.bRouteRange) {
        patrol.nRouteMin = ptz.nPatrolRouteMin;
        // The upper bound is inclusive: minimum 1 with 8 routes gives 1 + 8 - 1 = 8.
        patrol.nRouteMax = ptz.nPatrolRouteMin + ptz.nPatrolRoutes - 1;
    }
    patrol.bMaxPoints = ptz.bPatrolPointMax;
    patrol.nMaxPoints = ptz.bPatrolPointMax ? ptz.nPatrolPointMax : 0;
    patrol.bDwellRange = ptz.bDwellRange;
    if (ptz.bDwellRange) {
        patrol.nDwellMin = ptz.nDwellMin;
        patrol.nDwellMax = ptz.nDwellMax;
    }
    // A default of 0 means the device reports none; the speed default below works alike.
    patrol.bDefaultDwell = ptz.nDwellDefault > 0;
    patrol.nDefaultDwell = ptz.nDwellDefault;
    patrol.bSpeedRange = ptz.bSpeedRange;
    if (ptz.bSpeedRange) {
        patrol.nSpeedMin = ptz.nSpeedMin;
        patrol.nSpeedMax = ptz.nSpeedMax;
    }
    patrol.bDefaultSpeed = ptz.nSpeedDefault > 0;
    patrol.nDefaultSpeed = ptz.nSpeedDefault;

    Featurix::Pattern& pattern = v.pattern;
    pattern = Featurix::Pattern("<PatternAbility/>");
    pattern.bPresent = true;
    // Only 0 to 0 counts as no range; one non-zero bound is enough to report it.
    pattern.bIdRange = ptz.nPatternMin != 0 || ptz.nPatternMax != 0;
    pattern.nIdMin = static_cast<unsigned int>(ptz.nPatternMin);
    pattern.nIdMax = static_cast<unsigned int>(ptz.nPatternMax);
    pattern.bOperations = !ptz.lstPatternOperations.isEmpty();
    for (const QString& str : ptz.lstPatternOperations) pattern.vecOperations.push_back(str.toStdString());

    v.bWiperStatus = !ptz.lstWiperStatus.isEmpty();
    for (const QString& str : ptz.lstWiperStatus) v.vecWiperOptions.push_back(str.toStdString());
    return v;
}

// The order of the checks decides the answer: a failed lookup first, then the error the site sets
// for this camera, which wins even for a fixed camera, then the unknown request of a camera
// without PTZ. The values are written only on success.
[[maybe_unused]] const bool s_bPtzSource = (Featurix::PTZAbility::SetSource(
    [](int nLoginId, int nChannelNo, Featurix::PTZAbility::Values& values) {
        // An ability may be asked for before any camera object exists, so the watch is started
        // here as well.
        WatchSiteLoads();
        SiteCamera c;
        const int nError = CSimCamera::FindChannelCamera(nLoginId, nChannelNo, &c);
        if (nError != Featurix::CDeviceAnswers::kErrorNone) return nError;
        if (c.ptz.nAbilityError != 0) return c.ptz.nAbilityError;
        if (!c.ptz.bPtz) return Featurix::PTZAbility::kErrorUnknownRequest;
        values = PtzValuesOf(c.ptz);
        return 0;
    }), true);

// Unlike the PTZ source, a fixed camera is no error here: it succeeds with false. On a failed
// lookup the flag is left as it came.
[[maybe_unused]] const bool s_bDynChannelSource = (Featurix::DynChannelAbility::SetSource(
    [](int nLoginId, int nChannelNo, bool& bSupport3DPTZ) {
        WatchSiteLoads();
        SiteCamera c;
        const int nError = CSimCamera::FindChannelCamera(nLoginId, nChannelNo, &c);
        if (nError == Featurix::CDeviceAnswers::kErrorNone) bSupport3DPTZ = c.ptz.bPtz && c.ptz.b3DPtzChannel;
        return nError;
    }), true);

// Another site means other cameras: the host's PTZ states start afresh, and
// what the capability library cached of the PTZ abilities of the old
// devices is forgotten. Watched from the first camera object on (not at
// load time of the library, when the site cannot be read yet).
void WatchSiteLoads()
{
    static std::once_flag s_once;
    // Called from each camera constructor and ability query, but must connect once only, or one
    // site load would run the reset many times.
    std::call_once(s_once, [] {
        // The direct connection runs the reset inside the emit, so whoever loads a site finds the
        // old states and caches gone when the signal returns.
        QObject::connect(&CSite::Instance(), &CSite::SignalSiteLoaded, &CSite::Instance(), [] {
            CSimPtzState::ResetAll();
            Featurix::PTZAbility::ClearCache();
            Featurix::BasicCapability::ClearCache();
            Featurix::DynChannelAbility::ClearCache();
        }, Qt::DirectConnection);
    });
}

} // namespace

// The id is not checked here, only in Create. An object whose id the site lacks answers with empty
// strings, a login of -1 and offline.
CSimCamera::CSimCamera(int nCameraId) : m_nCameraId(nCameraId)
{
    WatchSiteLoads();
}

// The caller owns the new object. The kind is read once, so an object keeps its class even if a
// later site changes the camera's kind.
CSimCamera* CSimCamera::Create(int nCameraId)
{
    SiteCamera c;
    if (!CSite::Instance().FindCamera(nCameraId, &c)) {
        return nullptr;
    }
    return c.nKind == kCloudDeviceKind ? new CSimTelunoCamera(nCameraId) : new CSimCamera(nCameraId);
}

const QString& CSimCamera::EncoderPrefix()
{
    static const QString s_str = QStringLiteral("ENC-");
    return s_str;
}

QString CSimCamera::DeviceGuidOf(const SiteCamera& camera)
{
    return camera.strDeviceGuid.isEmpty() ? EncoderPrefix() + camera.strGuid : camera.strDeviceGuid;
}

// Must branch on the same empty device GUID as DeviceGuidOf, so that GUID and login name the same
// device. Camera 12 without a controller gets 5000 + 12 = 5012; a controller GUID the site does
// not know gives -1.
int CSimCamera::LoginOf(const SiteCamera& camera)
{
    if (camera.strDeviceGuid.isEmpty()) {
        return kEncoderLoginBase + camera.nId;
    }
    SiteController controller;
    return CSite::Instance().FindController(camera.strDeviceGuid, &controller) ? controller.nLoginId : -1;
}

int CSimCamera::FindChannelCamera(int nLoginId, int nChannelNo, SiteCamera* pCamera)
{
    // Needed before the search: LoginOf gives -1 for a camera whose controller is missing, and a
    // login of -1 would otherwise match it.
    if (nLoginId < 0) return Featurix::CDeviceAnswers::kErrorNotLoggedIn;
    // One copy serves both loops, so controllers and cameras come from the same site.
    const SiteData data = CSite::Instance().Data();
    // Controllers are checked on their own so that one without cameras still counts as logged in.
    // Encoders are known only through their cameras, so the loop below sets the flag for them. If
    // camera 12 is an encoder on channel 1, login 5012 with channel 2 gives kErrorNoSuchChannel.
    bool bLoggedIn = std::any_of(data.lstControllers.cbegin(), data.lstControllers.cend(),
                                 [nLoginId](const SiteController& c) { return c.nLoginId == nLoginId; });
    for (const SiteCamera& c : data.lstCameras) {
        if (LoginOf(c) != nLoginId) continue;
        bLoggedIn = true;
        if (c.nChannel == nChannelNo) {
            *pCamera = c;
            return Featurix::CDeviceAnswers::kErrorNone;
        }
    }
    return bLoggedIn ? Featurix::CDeviceAnswers::kErrorNoSuchChannel : Featurix::CDeviceAnswers::kErrorNotLoggedIn;
}

// Loading another site does not clear these doors, so a test that needs the site's own links must
// call this.
void CSimCamera::ResetStoredLinkage()
{
    std::lock_guard<std::mutex> lock(LinkageMutex());
    StoredLinkage().clear();
}

std::string CSimCamera::GetCameraName() const
{
    SiteCamera c;
    return CSite::Instance().FindCamera(m_nCameraId, &c) ? ToLocal(c.strName) : std::string();
}

std::string CSimCamera::GetCameraGUID() const
{
    SiteCamera c;
    return CSite::Instance().FindCamera(m_nCameraId, &c) ? c.strGuid.toStdString() : std::string();
}

// An id the site lacks gives the record as constructed, with no error. Names are converted to the
// local code page, while GUIDs stay UTF-8.
vantreldesk::CameraStruct CSimCamera::GetCameraStruct() const
{
    vantreldesk::CameraStruct stru;
    SiteCamera c;
    if (CSite::Instance().FindCamera(m_nCameraId, &c)) {
        // A camera without a channel GUID of its own uses its camera GUID, so the field is filled
        // either way.
        stru.struChannel.strChannelGUID = (c.strChannelGuid.isEmpty() ? c.strGuid : c.strChannelGuid).toStdString();
        stru.struChannel.strChannelName = ToLocal(c.strName);
        stru.struChannel.nChannelNo = c.nChannel;
        stru.struChannel.strDeviceGUID = DeviceGuidOf(c).toStdString();
        stru.struChannel.strPluginID = c.strPluginId.toStdString();
        stru.nCameraID = c.nId;
        stru.strCameraName = ToLocal(c.strName);
        // The PTZ entry's type code takes precedence when it is non-zero.
        stru.nDeviceType = c.ptz.nTypeCode != 0 ? c.ptz.nTypeCode : c.nDeviceType;
        // The camera kind: the playback values' when they set one.
        stru.nDeviceCategory = c.playback.cameraKind != 0 ? c.playback.cameraKind : c.nDeviceCategory;
        stru.nKind = c.nKind;
        stru.struChannel.nChannelKind = c.playback.playbackLimit;
        stru.nDeviceLoginID = LoginOf(c);
        stru.strLinkedDeviceGUID = c.playback.linkedDeviceGuid.toStdString();
        stru.strStreamKey = ToLocal(c.streamKey.storedKey);
        stru.nTranscoderID = static_cast<int32_t>(c.nTranscoderId);
        stru.nIPTalk = c.nIpTalk;
        stru.bSupportTalk = c.bTalkSupport;
    }
    return stru;
}

bool CSimCamera::IsOnline() const
{
    static const QString kCall = QStringLiteral("ICamera::IsOnline");
    SiteCamera c;
    bool bOnline = CSite::Instance().FindCamera(m_nCameraId, &c) && c.bOnline;
    // The site's flag is only the default; a scripted answer replaces it, and the journal gets the
    // value really returned.
    bOnline = StandIn::Script::Instance().AnswerOr<bool>(kCall, bOnline);
    StandIn::Journal::Instance().Record("Host", kCall, {{"cameraId", m_nCameraId}}, bOnline);
    return bOnline;
}

int CSimCamera::GetLoginID() const
{
    SiteCamera c;
    return CSite::Instance().FindCamera(m_nCameraId, &c) ? LoginOf(c) : -1;
}

int CSimCamera::GetDeviceKind() const
{
    SiteCamera c;
    return CSite::Instance().FindCamera(m_nCameraId, &c) ? c.ptz.nDeviceKind : 0;
}

vantreldesk::IPTZState* CSimCamera::GetPTZState() const
{
    return CSimPtzState::ForCamera(m_nCameraId);
}

// Looks first at the stored door, then at the site's, then gives kNoLinkageAccessPoint. The inner
// block frees the mutex before the site is read.
unsigned int CSimCamera::GetLinkageAccessPoint() const
{
    {
        std::lock_guard<std::mutex> lock(LinkageMutex());
        const auto it = StoredLinkage().find(m_nCameraId);
        if (it != StoredLinkage().end()) return it->second;
    }
    SiteCamera c;
    // Door id 0 is valid; only a negative id means no link.
    if (CSite::Instance().FindCamera(m_nCameraId, &c) && c.nLinkedDoorId >= 0) {
        return static_cast<unsigned int>(c.nLinkedDoorId);
    }
    return kNoLinkageAccessPoint;
}

// Stored by camera id, so other objects of the same camera see it too. The id is not checked:
// storing kNoLinkageAccessPoint is an entry like any other and hides the site's door.
void CSimCamera::SetLinkageAccessPoint(unsigned int nDoorId)
{
    {
        std::lock_guard<std::mutex> lock(LinkageMutex());
        StoredLinkage()[m_nCameraId] = nDoorId;
    }
    StandIn::Journal::Instance().Record("Host", QStringLiteral("ICamera::SetLinkageAccessPoint"),
                                        {{"cameraId", m_nCameraId}, {"doorId", nDoorId}});
}

// Kept in this object alone, so another object of the same camera id does not see it, unlike the
// linked door.
vantreldesk::IAbstractChannel::EagleEyePlayBackStruct CSimCamera::GetEagleEyePlayBackParam() const
{
    return m_struEagleEye;
}

void CSimCamera::SetEagleEyePlayBackParam(const vantreldesk::IAbstractChannel::EagleEyePlayBackStruct& struParam)
{
    m_struEagleEye = struParam;
    StandIn::Journal::Instance().Record("Host", QStringLiteral("ICamera::SetEagleEyePlayBackParam"),
                                        {{"cameraId", m_nCameraId},
                                         {"enable", struParam.nEnable},
                                         {"rotateX", static_cast<double>(struParam.fRotateX)},
                                         {"rotateY", static_cast<double>(struParam.fRotateY)},
                                         {"zoom", static_cast<double>(struParam.fZoom)}});
}

} // namespace sim
