/*
 * Reads a channel's 3D PTZ flag through an installed source callback and separately keeps a cache
 * of such flags. The two paths do not feed each other: a read never stores its answer, so a caller
 * that wants it cached has to save it under the device's two texts and the channel. One mutex
 * guards both the callback and the cache, and it is released before the callback or the journal
 * runs.
 */
#include "DynChannelAbility.h"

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

// Both members are touched only with the mutex held.
struct Shared
{
    std::mutex mutex;
    DynChannelAbility::Source source;
    std::map<CacheKey, bool> cache;
};

// A function-local static is built on first use, so a source can be set even during another file's
// static initialisation.
Shared& TheShared()
{
    static Shared s_shared;
    return s_shared;
}

} // namespace

void DynChannelAbility::SetSource(Source source)
{
    std::lock_guard<std::mutex> lock(TheShared().mutex);
    TheShared().source = std::move(source);
}

// Only a successful read writes to the record, so on failure the caller still sees whatever it
// passed in.
bool DynChannelAbility::GetDynChannelAbility(DynChannelAbility& ability, int& nError, int nLoginId, int nChannelNo)
{
    static const QString kCall = QStringLiteral("DynChannelAbility::GetDynChannelAbility");
    bool b3D = false;
    if (!Detail::TakeScriptedError(kCall, kErrorUnknownRequest, nError)) {
        Source source;
        {
            // The callback is copied under the lock and called outside it, so a slow source holds
            // up no cache user, and a source that itself calls the cache methods does not deadlock
            // on this non-recursive mutex.
            std::lock_guard<std::mutex> lock(TheShared().mutex);
            source = TheShared().source;
        }
        nError = source ? source(nLoginId, nChannelNo, b3D) : kErrorNotLoggedIn;
    }
    const bool bOk = nError == CDeviceAnswers::kErrorNone;
    if (bOk) {
        ability = DynChannelAbility("<DynChannelAbility/>");
        ability.bSupport3DPTZ = b3D;
    }
    // The flag is masked with bOk because a source may set it and still return an error.
    StandIn::Journal::Instance().Record("Featurix", kCall,
        {{"loginId", nLoginId}, {"channel", nChannelNo}, {"error", nError}, {"ptz3D", bOk && b3D}}, bOk);
    return bOk;
}

bool DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(bool& bSupport, const std::string& strDeviceA,
                                                           const std::string& strDeviceB, int nChannelNo)
{
    bool bFound = false;
    {
        std::lock_guard<std::mutex> lock(TheShared().mutex);
        const auto it = TheShared().cache.find(CacheKey(strDeviceA, strDeviceB, nChannelNo));
        if (it != TheShared().cache.end()) {
            // On a miss the output is left untouched, so callers must test the return value first.
            bSupport = it->second;
            bFound = true;
        }
    }
    StandIn::Journal::Instance().Record("Featurix", QStringLiteral("DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel"),
        {{"deviceA", QString::fromStdString(strDeviceA)}, {"deviceB", QString::fromStdString(strDeviceB)},
         {"channel", nChannelNo}, {"ptz3D", bFound && bSupport}},
        bFound);
    return bFound;
}

void DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(bool bSupport, const std::string& strDeviceA,
                                                            const std::string& strDeviceB, int nChannelNo)
{
    {
        std::lock_guard<std::mutex> lock(TheShared().mutex);
        // Saving again under the same key replaces the earlier answer.
        TheShared().cache[CacheKey(strDeviceA, strDeviceB, nChannelNo)] = bSupport;
    }
    StandIn::Journal::Instance().Record("Featurix", QStringLiteral("DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel"),
        {{"deviceA", QString::fromStdString(strDeviceA)}, {"deviceB", QString::fromStdString(strDeviceB)},
         {"channel", nChannelNo}, {"ptz3D", bSupport}},
        true);
}

void DynChannelAbility::ClearCache()
{
    // The source stays installed; only saved answers go.
    std::lock_guard<std::mutex> lock(TheShared().mutex);
    TheShared().cache.clear();
}

} // namespace Featurix
