/*
 * Reads a channel's PTZ ability through an installed source callback and keeps four separate
 * caches for its preset, patrol, pattern and wiper parts. A read fills only the caller's record;
 * the caller then saves each part it wants kept, and a lookup finds just the parts that were
 * saved. The cache methods go through two shared templates that lock, copy and then journal. A
 * single mutex guards the callback and all four maps.
 */
#include "PTZAbility.h"

#include <map>
#include <mutex>
#include <tuple>

#include <QString>
#include <QVariant>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "CapabilityRead.h"
#include "DeviceAnswers.h"

namespace Featurix {

namespace {

using CacheKey = std::tuple<std::string, std::string, int>;

// The remove-wiper-status option as the cache keeps it (the element's own
// constructor belongs to its user).
struct WiperStatus
{
    bool bPresent = false;
    std::vector<std::string> vecOptions;
    std::vector<std::string> vecAttributes;
};

// The parts live in separate maps, so a key may be present in one and missing from another.
struct Shared
{
    std::mutex mutex;
    PTZAbility::Source source;
    std::map<CacheKey, Preset> mapPreset;
    std::map<CacheKey, Patrol> mapPatrol;
    std::map<CacheKey, Pattern> mapPattern;
    std::map<CacheKey, WiperStatus> mapWiper;
};

// Built on first use and then shared by every caller in the process.
Shared& TheShared()
{
    static Shared s_shared;
    return s_shared;
}

// Builds the journal arguments common to lookups and saves. They hold the key alone, so the
// journal does not show which values were cached.
QVariantMap KeyArgs(const std::string& strDeviceA, const std::string& strDeviceB, int nChannelNo)
{
    return {{"deviceA", QString::fromStdString(strDeviceA)}, {"deviceB", QString::fromStdString(strDeviceB)},
            {"channel", nChannelNo}};
}

// Copies a cached part into out and reports whether it was there; on a miss out stays as it was.
// Callers pass a reference to a map inside the shared state, but its contents are read only under
// the lock taken here.
template <typename T>
bool Find(std::map<CacheKey, T>& map, T& out, const char* szCall, const std::string& strDeviceA,
          const std::string& strDeviceB, int nChannelNo)
{
    bool bFound = false;
    {
        std::lock_guard<std::mutex> lock(TheShared().mutex);
        const auto it = map.find(CacheKey(strDeviceA, strDeviceB, nChannelNo));
        if (it != map.end()) {
            // Copied while the lock is held, because a save or clear on another thread could
            // change or destroy the entry once it is released.
            out = it->second;
            bFound = true;
        }
    }
    // Journalled after the lock is released, so journal work does not hold up other cache users. A
    // miss is recorded as an unsuccessful call.
    StandIn::Journal::Instance().Record("Featurix", QString::fromLatin1(szCall),
                                        KeyArgs(strDeviceA, strDeviceB, nChannelNo), bFound);
    return bFound;
}

// Stores a copy of one part, replacing any earlier one under the same key. The indexing below
// default-constructs a missing entry before assigning it, so T needs a default constructor.
template <typename T>
void Save(std::map<CacheKey, T>& map, const T& value, const char* szCall, const std::string& strDeviceA,
          const std::string& strDeviceB, int nChannelNo)
{
    {
        std::lock_guard<std::mutex> lock(TheShared().mutex);
        map[CacheKey(strDeviceA, strDeviceB, nChannelNo)] = value;
    }
    StandIn::Journal::Instance().Record("Featurix", QString::fromLatin1(szCall),
                                        KeyArgs(strDeviceA, strDeviceB, nChannelNo), true);
}

} // namespace

// Overwrites all three fields, so an option absent from this record also clears bPresent and both
// lists in a reused opt.
void PTZAbility::GetRemoveWiperStatus(OptElement<std::string>& opt) const
{
    opt.bPresent = m_bWiperStatus;
    opt.vecOptions = m_vecWiperOptions;
    opt.vecAttributes = m_vecWiperAttributes;
}

void PTZAbility::SetSource(Source source)
{
    std::lock_guard<std::mutex> lock(TheShared().mutex);
    TheShared().source = std::move(source);
}

// Every failure, a scripted one included, resets the caller's record to the default. Values a
// source filled in before returning an error are dropped, since they are copied only on success.
bool PTZAbility::GetPTZAbility(PTZAbility& ability, int& nError, int nLoginId, int nChannelNo)
{
    static const QString kCall = QStringLiteral("PTZAbility::GetPTZAbility");
    Values values;
    if (!Detail::TakeScriptedError(kCall, kErrorUnknownRequest, nError)) {
        Source source;
        {
            // The source is copied here and called after the lock ends, so it may use the cache or
            // install another source without deadlocking on the mutex.
            std::lock_guard<std::mutex> lock(TheShared().mutex);
            source = TheShared().source;
        }
        nError = source ? source(nLoginId, nChannelNo, values) : kErrorNotLoggedIn;
    }
    const bool bOk = nError == CDeviceAnswers::kErrorNone;
    // Replaces the whole record first; the parts assigned below would be lost if this came later.
    ability = bOk ? PTZAbility("<PTZAbility/>") : PTZAbility();
    if (bOk) {
        ability.m_preset = values.preset;
        ability.m_patrol = values.patrol;
        ability.m_pattern = values.pattern;
        ability.m_bWiperStatus = values.bWiperStatus;
        ability.m_vecWiperOptions = values.vecWiperOptions;
        ability.m_vecWiperAttributes = values.vecWiperAttributes;
    }
    // The wiper option is not among the journalled parts.
    StandIn::Journal::Instance().Record("Featurix", kCall,
        {{"loginId", nLoginId}, {"channel", nChannelNo}, {"error", nError},
         {"preset", bOk && values.preset.bPresent}, {"patrol", bOk && values.patrol.bPresent},
         {"pattern", bOk && values.pattern.bPresent}},
        bOk);
    return bOk;
}

bool PTZAbility::GetPresetAbility(Preset& preset, const std::string& strDeviceA, const std::string& strDeviceB,
                                  int nChannelNo)
{
    return Find(TheShared().mapPreset, preset, "PTZAbility::GetPresetAbility", strDeviceA, strDeviceB, nChannelNo);
}

bool PTZAbility::GetPatrolAbility(Patrol& patrol, const std::string& strDeviceA, const std::string& strDeviceB,
                                  int nChannelNo)
{
    return Find(TheShared().mapPatrol, patrol, "PTZAbility::GetPatrolAbility", strDeviceA, strDeviceB, nChannelNo);
}

bool PTZAbility::GetPatternAbility(Pattern& pattern, const std::string& strDeviceA, const std::string& strDeviceB,
                                   int nChannelNo)
{
    return Find(TheShared().mapPattern, pattern, "PTZAbility::GetPatternAbility", strDeviceA, strDeviceB,
                nChannelNo);
}

// Looks up into a local WiperStatus and copies to opt only on a hit, so a miss leaves all of opt
// unchanged.
bool PTZAbility::GetRemoveWiperStatusAbility(OptElement<std::string>& opt, const std::string& strDeviceA,
                                             const std::string& strDeviceB, int nChannelNo)
{
    WiperStatus status;
    if (!Find(TheShared().mapWiper, status, "PTZAbility::GetRemoveWiperStatusAbility", strDeviceA, strDeviceB,
              nChannelNo)) {
        return false;
    }
    opt.bPresent = status.bPresent;
    opt.vecOptions = status.vecOptions;
    opt.vecAttributes = status.vecAttributes;
    return true;
}

void PTZAbility::SavePresetAbility(const Preset& preset, const std::string& strDeviceA, const std::string& strDeviceB,
                                   int nChannelNo)
{
    Save(TheShared().mapPreset, preset, "PTZAbility::SavePresetAbility", strDeviceA, strDeviceB, nChannelNo);
}

void PTZAbility::SavePatrolAbility(const Patrol& patrol, const std::string& strDeviceA, const std::string& strDeviceB,
                                   int nChannelNo)
{
    Save(TheShared().mapPatrol, patrol, "PTZAbility::SavePatrolAbility", strDeviceA, strDeviceB, nChannelNo);
}

void PTZAbility::SavePatternAbility(const Pattern& pattern, const std::string& strDeviceA,
                                    const std::string& strDeviceB, int nChannelNo)
{
    Save(TheShared().mapPattern, pattern, "PTZAbility::SavePatternAbility", strDeviceA, strDeviceB, nChannelNo);
}

// Converts the option to the cache's own struct before saving. Storing OptElement in the map would
// call its default constructor, which this library declares but does not define.
void PTZAbility::SaveRemoveWiperStatusAbility(const OptElement<std::string>& opt, const std::string& strDeviceA,
                                              const std::string& strDeviceB, int nChannelNo)
{
    WiperStatus status;
    status.bPresent = opt.bPresent;
    status.vecOptions = opt.vecOptions;
    status.vecAttributes = opt.vecAttributes;
    // An option with bPresent false is stored like any other, so a later lookup returns true with
    // bPresent false: the return value means saved, not supported.
    Save(TheShared().mapWiper, status, "PTZAbility::SaveRemoveWiperStatusAbility", strDeviceA, strDeviceB,
         nChannelNo);
}

// Drops the cached parts but keeps the installed source, so later reads still work.
void PTZAbility::ClearCache()
{
    // One lock spans all four clears, so no lookup runs while only some maps are empty. Two
    // separate lookups can still fall on either side of a clear.
    std::lock_guard<std::mutex> lock(TheShared().mutex);
    TheShared().mapPreset.clear();
    TheShared().mapPatrol.clear();
    TheShared().mapPattern.clear();
    TheShared().mapWiper.clear();
}

} // namespace Featurix
