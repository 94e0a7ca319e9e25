/*
 * Looks up the device behind a site's cameras in CSite whenever its name, online state, abilities
 * or talk channels are asked for; the object itself keeps just the GUID and the last abilities
 * read. A controller of that GUID answers first for name and online state; without one, the first
 * camera whose device GUID matches answers. Abilities start from CSimDevice::AbilityOf and are
 * completed from the cameras.
 */
#include "SimCameraDevice.h"

#include <algorithm>

#include <StandIn/Journal.h>

#include "LocalText.h"
#include "SimCamera.h"
#include "SimDevice.h"
#include "sim/Site.h"

namespace sim {

namespace {

QList<SiteCamera> CamerasOf(const QString& strGuid)
{
    QList<SiteCamera> lst;
    for (const SiteCamera& c : CSite::Instance().Data().lstCameras) {
        if (CSimCamera::DeviceGuidOf(c) == strGuid) lst << c;
    }
    return lst;
}

} // namespace

CSimCameraDevice::CSimCameraDevice(const QString& strGuid)
    : m_strGuid(strGuid), m_struAbility(AbilityOf(strGuid))
{
}

DeviceAbilityStruct CSimCameraDevice::AbilityOf(const QString& strGuid)
{
    DeviceAbilityStruct stru = CSimDevice::AbilityOf(strGuid);
    // The device measures at a point when one of its cameras does.
    const QList<SiteCamera> lst = CamerasOf(strGuid);
    const bool bManual = std::any_of(lst.begin(), lst.end(), [](const SiteCamera& c) { return c.bManualThermometry; });
    // any_of is false over an empty list, so a controller without cameras gets 0 here.
    stru.byFlags[DeviceAbilityStruct::kFlagManualThermometry] = bManual ? 1 : 0;
    return stru;
}

bool CSimCameraDevice::Exists(const QString& strGuid)
{
    return CSite::Instance().FindController(strGuid, nullptr) || !CamerasOf(strGuid).isEmpty();
}

std::string CSimCameraDevice::GetDeviceName() const
{
    SiteController controller;
    if (CSite::Instance().FindController(m_strGuid, &controller)) {
        return ToLocal(controller.strName);
    }
    const QList<SiteCamera> lst = CamerasOf(m_strGuid);
    return lst.isEmpty() ? std::string() : ToLocal(lst.first().strName);
}

bool CSimCameraDevice::IsOnline() const
{
    SiteController controller;
    if (CSite::Instance().FindController(m_strGuid, &controller)) {
        return controller.bOnline;
    }
    const QList<SiteCamera> lst = CamerasOf(m_strGuid);
    // An unknown GUID counts as offline, and the emptiness test keeps first() off an empty list.
    return !lst.isEmpty() && lst.first().bOnline;
}

const DeviceAbilityStruct& CSimCameraDevice::GetDeviceAbility() const
{
    // The returned reference is to this member, so the next call rewrites what an earlier caller
    // still refers to.
    m_struAbility = AbilityOf(m_strGuid);
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAbstractMorvDevice::GetDeviceAbility"),
        {{"guid", m_strGuid}, {"elecLock", m_struAbility.struAlarmHost.bSupportElecLock},
         {"siren", m_struAbility.struAlarmHost.bSupportSiren}});
    return m_struAbility;
}

bool CSimCameraDevice::GetManualCaptureParam(int& nPicSize, int& nPicQuality) const
{
    // Fixed codes, the same pair CSimDevice answers when no script is set.
    nPicSize = 9;
    nPicQuality = 0;
    return true;
}

// Goes through GetVoiceTalkChannelNum, so asking for the text also leaves that call's entry in the
// journal.
std::string CSimCameraDevice::GetDeviceCapabilityText() const
{
    return QStringLiteral("<DeviceCap><talkChannels>%1</talkChannels></DeviceCap>")
        .arg(GetVoiceTalkChannelNum()).toStdString();
}

int CSimCameraDevice::GetVoiceTalkChannelNum() const
{
    int nChannels = 0;
    for (const SiteCamera& c : CamerasOf(m_strGuid)) {
        // Takes the largest count, not the sum: cameras with 1 and 2 talk channels give 2, and a
        // device without cameras gives 0.
        nChannels = std::max(nChannels, c.nTalkChannelCount);
    }
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAbstractMorvDevice::GetVoiceTalkChannelNum"),
                                        {{"guid", m_strGuid}}, nChannels);
    return nChannels;
}

bool CSimCameraDevice::IsSupportBasicAdvancedConfig() const
{
    return false;
}

} // namespace sim
