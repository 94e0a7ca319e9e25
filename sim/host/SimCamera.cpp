#include "SimCamera.h"

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "LocalText.h"
#include "sim/Site.h"

namespace sim {

CSimCamera* CSimCamera::Create(int nCameraId)
{
    return CSite::Instance().FindCamera(nCameraId, nullptr) ? new CSimCamera(nCameraId) : nullptr;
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
        stru.struChannel.strChannelGUID = c.strGuid.toStdString();
        stru.struChannel.strChannelName = ToLocal(c.strName);
        stru.struChannel.nChannelNo = c.nChannel;
        stru.nCameraID = c.nId;
        stru.strCameraName = ToLocal(c.strName);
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

} // namespace sim
