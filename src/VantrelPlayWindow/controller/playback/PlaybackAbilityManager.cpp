/*
 * Keeps a list of the keys of playbacks now running in reverse, and answers two questions about a
 * camera, one from its record and one by a query for its channel. A key from NewPlaybackKey
 * identifies a playback when it is added, tested and removed. An entry stays until
 * RemoveReversePlayback is called with its key, and until then HasReversePlayback answers true.
 */
#include "controller/playback/PlaybackAbilityManager.h"

#include <atomic>
#include <string>

#include <Featurix/ChannelInfoAbility.h>
#include <vantreldesk/CameraStruct.h>

namespace VantrelPlayWindow {

CPlaybackAbilityManager::CPlaybackAbilityManager() = default;
CPlaybackAbilityManager::~CPlaybackAbilityManager() = default;

uint CPlaybackAbilityManager::NewPlaybackKey()
{
    static std::atomic<uint> s_uLastKey{0};
    // The atomic increment gives concurrent callers different values; the first call gets 1.
    uint uKey = ++s_uLastKey;
    if (uKey == 0) {   // after 2^32 playbacks: 0 stays free
        uKey = ++s_uLastKey;
    }
    return uKey;
}

void CPlaybackAbilityManager::AddReversePlayback(uint uKey)
{
    if (!m_lstReversePlaybacks.contains(uKey)) {
        m_lstReversePlaybacks.append(uKey);
    }
}

void CPlaybackAbilityManager::RemoveReversePlayback(uint uKey)
{
    m_lstReversePlaybacks.removeAll(uKey);
}

bool CPlaybackAbilityManager::HasReversePlayback() const
{
    return !m_lstReversePlaybacks.isEmpty();
}

bool CPlaybackAbilityManager::IsReversePlayback(uint uKey) const
{
    return m_lstReversePlaybacks.contains(uKey);
}

bool CPlaybackAbilityManager::IsSupportSyncPlayback(const vantreldesk::CameraStruct& struCamera) const
{
    return struCamera.GetPlaybackLimit() != kNoSyncPlayback;
}

bool CPlaybackAbilityManager::IsEagleEyeCamera(const vantreldesk::CameraStruct& struCamera) const
{
    Featurix::ChannelInfo struInfo;
    int nError = 0;
    // A failed query counts as no eagle eye, and the error code is dropped, so the caller can't
    // tell the two cases apart.
    if (!Featurix::ChannelInfoAbility::GetChannelInfoAbility(struInfo, nError, struCamera.nDeviceLoginID,
                                                             struCamera.struChannel.nChannelNo, std::string())) {
        return false;
    }
    return struInfo.bEagleEye;
}

} // namespace VantrelPlayWindow
