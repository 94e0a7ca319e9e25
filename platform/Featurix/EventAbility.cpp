/*
 * Reads whether a channel tracks through an installed source callback, and keeps a separate cache
 * of track records under two device texts and a channel number. Reading does not fill the cache;
 * the caller takes the track part out of the record and saves it. Callback and cache share one
 * mutex, which is let go before the callback or the journal is called.
 */
#include "EventAbility.h"

#include <map>
#include <mutex>
#include <tuple>

#include <QString>

#include <StandIn/Journal.h>

#include "CapabilityRead.h"

namespace Featurix {

namespace {

using CacheKey = std::tuple<std::string, std::string, int>;

// One mutex covers both the callback and the map, so hold it for any access to either.
struct Shared
{
    std::mutex mutex;
    EventAbility::Source source;
    std::map<CacheKey, Track> cache;
};

Shared& TheShared()
{
    static Shared s_shared;
    return s_shared;
}

} // namespace

void EventAbility::SetSource(Source source)
{
    std::lock_guard<std::mutex> lock(TheShared().mutex);
    TheShared().source = std::move(source);
}

// An error, scripted or from the source, replaces the caller's record with a default one, so no
// track flag from an earlier read survives.
bool EventAbility::GetEventAbility(EventAbility& ability, int& nError, int nLoginId, int nChannelNo)
{
    static const QString kCall = QStringLiteral("EventAbility::GetEventAbility");
    bool bTrack = false;
    // A scripted error skips the source, which leaves bTrack false.
    if (!Detail::TakeScriptedError(kCall, kErrorUnknownRequest, nError)) {
        Source source;
        {
            // Calling a copy outside the lock lets the source use the cache methods or replace
            // itself without deadlocking.
            std::lock_guard<std::mutex> lock(TheShared().mutex);
            source = TheShared().source;
        }
        nError = source ? source(nLoginId, nChannelNo, bTrack) : kErrorNotLoggedIn;
    }
    const bool bOk = nError == CDeviceAnswers::kErrorNone;
    ability = bOk ? EventAbility("<EventAbility/>") : EventAbility();
    if (bOk) {
        // This assignment replaces the whole part, so the flag has to be set after it.
        ability.m_track = Track("<Track/>");
        ability.m_track.bSupport = bTrack;
    }
    StandIn::Journal::Instance().Record("Featurix", kCall,
        {{"loginId", nLoginId}, {"channel", nChannelNo}, {"error", nError}, {"track", bOk && bTrack}}, bOk);
    return bOk;
}

bool EventAbility::GetTrackAbility(Track& track, const std::string& strDeviceA, const std::string& strDeviceB,
                                   int nChannelNo)
{
    bool bFound = false;
    {
        std::lock_guard<std::mutex> lock(TheShared().mutex);
        const auto it = TheShared().cache.find(CacheKey(strDeviceA, strDeviceB, nChannelNo));
        if (it != TheShared().cache.end()) {
            track = it->second;
            bFound = true;
        }
    }
    // On a miss track still holds the caller's own value, so bFound masks it out of the journal.
    StandIn::Journal::Instance().Record("Featurix", QStringLiteral("EventAbility::GetTrackAbility"),
        {{"deviceA", QString::fromStdString(strDeviceA)}, {"deviceB", QString::fromStdString(strDeviceB)},
         {"channel", nChannelNo}, {"track", bFound && track.bSupport}},
        bFound);
    return bFound;
}

void EventAbility::SaveTrackAbility(const Track& track, const std::string& strDeviceA, const std::string& strDeviceB,
                                    int nChannelNo)
{
    {
        std::lock_guard<std::mutex> lock(TheShared().mutex);
        // The map keeps its own copy, and a later save for the same key overwrites it.
        TheShared().cache[CacheKey(strDeviceA, strDeviceB, nChannelNo)] = track;
    }
    StandIn::Journal::Instance().Record("Featurix", QStringLiteral("EventAbility::SaveTrackAbility"),
        {{"deviceA", QString::fromStdString(strDeviceA)}, {"deviceB", QString::fromStdString(strDeviceB)},
         {"channel", nChannelNo}, {"track", track.bSupport}},
        true);
}

void EventAbility::ClearCache()
{
    // Leaves the installed source in place.
    std::lock_guard<std::mutex> lock(TheShared().mutex);
    TheShared().cache.clear();
}

} // namespace Featurix
