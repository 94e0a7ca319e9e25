/*
 * Lays keys typed in by the operator over the site's camera data. SetStreamKey puts a key into a
 * map by camera id that outlives the camera objects; GetCameraStruct overwrites the base record's
 * key with it, and GetStreamKey reads the key from that record. CheckStreamKey compares with the
 * site's expected key and ignores the map.
 */
#include "SimTelunoCamera.h"

#include <map>
#include <mutex>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "LocalText.h"
#include "sim/Site.h"

namespace sim {

namespace {

std::mutex& KeyMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

// Keys stored by the operator, by camera id (KeyMutex held); forgotten
// when a site is loaded.
std::map<int, std::string>& StoredKeys()
{
    static std::map<int, std::string> s_map;
    static std::once_flag s_once;
    // Connected once, on first use of the map; before that there are no keys to forget. The
    // handler takes KeyMutex, so a site must not be loaded while that mutex is held.
    std::call_once(s_once, [] {
        QObject::connect(&CSite::Instance(), &CSite::SignalSiteLoaded, [] { CSimTelunoCamera::ResetStoredStreamKeys(); });
    });
    return s_map;
}

bool FindStoredKey(int nCameraId, std::string* pKey)
{
    std::lock_guard<std::mutex> lock(KeyMutex());
    const auto it = StoredKeys().find(nCameraId);
    // Leaves *pKey alone, which GetCameraStruct relies on to keep the site's key.
    if (it == StoredKeys().end()) return false;
    *pKey = it->second;
    return true;
}

} // namespace

void CSimTelunoCamera::ResetStoredStreamKeys()
{
    std::lock_guard<std::mutex> lock(KeyMutex());
    StoredKeys().clear();
}

vantreldesk::CameraStruct CSimTelunoCamera::GetCameraStruct() const
{
    vantreldesk::CameraStruct stru = CSimCamera::GetCameraStruct();
    FindStoredKey(GetCameraID(), &stru.strStreamKey);
    return stru;
}

std::string CSimTelunoCamera::GetStreamKey() const
{
    return GetCameraStruct().strStreamKey;
}

bool CSimTelunoCamera::CheckStreamKey(const std::string& strKey)
{
    static const QString kCall = QStringLiteral("ITelunoCamera::CheckStreamKey");
    SiteCamera c;
    bool bAccepted = CSite::Instance().FindCamera(GetCameraID(), &c) && strKey == ToLocal(c.streamKey.expectedKey);
    // A scripted answer overrides the comparison either way.
    bAccepted = StandIn::Script::Instance().AnswerOr<bool>(kCall, bAccepted);
    StandIn::Journal::Instance().Record("Host", kCall, {{"cameraId", GetCameraID()}}, bAccepted);
    return bAccepted;
}

void CSimTelunoCamera::SetStreamKey(const std::string& strKey, bool bPersist)
{
    {
        std::lock_guard<std::mutex> lock(KeyMutex());
        StoredKeys()[GetCameraID()] = strKey;
    }
    // The persist flag is only journalled; the key is kept in memory whichever value it has.
    StandIn::Journal::Instance().Record("Host", QStringLiteral("ITelunoCamera::SetStreamKey"),
                                        {{"cameraId", GetCameraID()}, {"persist", bPersist}});
}

} // namespace sim
