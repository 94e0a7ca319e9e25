#include "SimCamera.h"

#include <map>
#include <mutex>

#include <Featurix/ChannelInfoAbility.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "LocalText.h"
#include "SimTelunoCamera.h"
#include "sim/Site.h"

namespace sim {

namespace {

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

[[maybe_unused]] const bool s_bChannelInfoSource = (Featurix::ChannelInfoAbility::SetSource(&SiteChannelInfo), true);

} // namespace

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

int CSimCamera::LoginOf(const SiteCamera& camera)
{
    if (camera.strDeviceGuid.isEmpty()) {
        return kEncoderLoginBase + camera.nId;
    }
    SiteController controller;
    return CSite::Instance().FindController(camera.strDeviceGuid, &controller) ? controller.nLoginId : -1;
}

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

vantreldesk::CameraStruct CSimCamera::GetCameraStruct() const
{
    vantreldesk::CameraStruct stru;
    SiteCamera c;
    if (CSite::Instance().FindCamera(m_nCameraId, &c)) {
        stru.struChannel.strChannelGUID = (c.strChannelGuid.isEmpty() ? c.strGuid : c.strChannelGuid).toStdString();
        stru.struChannel.strChannelName = ToLocal(c.strName);
        stru.struChannel.nChannelNo = c.nChannel;
        stru.struChannel.strDeviceGUID = DeviceGuidOf(c).toStdString();
        stru.struChannel.strPluginID = c.strPluginId.toStdString();
        stru.nCameraID = c.nId;
        stru.strCameraName = ToLocal(c.strName);
        stru.nDeviceType = c.nDeviceType;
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
    bOnline = StandIn::Script::Instance().AnswerOr<bool>(kCall, bOnline);
    StandIn::Journal::Instance().Record("Host", kCall, {{"cameraId", m_nCameraId}}, bOnline);
    return bOnline;
}

int CSimCamera::GetLoginID() const
{
    SiteCamera c;
    return CSite::Instance().FindCamera(m_nCameraId, &c) ? LoginOf(c) : -1;
}

unsigned int CSimCamera::GetLinkageAccessPoint() const
{
    {
        std::lock_guard<std::mutex> lock(LinkageMutex());
        const auto it = StoredLinkage().find(m_nCameraId);
        if (it != StoredLinkage().end()) return it->second;
    }
    SiteCamera c;
    if (CSite::Instance().FindCamera(m_nCameraId, &c) && c.nLinkedDoorId >= 0) {
        return static_cast<unsigned int>(c.nLinkedDoorId);
    }
    return kNoLinkageAccessPoint;
}

void CSimCamera::SetLinkageAccessPoint(unsigned int nDoorId)
{
    {
        std::lock_guard<std::mutex> lock(LinkageMutex());
        StoredLinkage()[m_nCameraId] = nDoorId;
    }
    StandIn::Journal::Instance().Record("Host", QStringLiteral("ICamera::SetLinkageAccessPoint"),
                                        {{"cameraId", m_nCameraId}, {"doorId", nDoorId}});
}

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
