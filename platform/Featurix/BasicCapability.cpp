/*
 * Answers a device's basic capability and keeps a process-wide cache of its 3D PTZ flag. A read
 * takes its error from the script first and goes to the installed device answers only if the
 * script left none; either way the outcome is journalled. The cache stands apart: the read neither
 * consults nor fills it, so the caller saves and looks up the flag itself.
 */
#include "BasicCapability.h"

#include <map>
#include <mutex>
#include <utility>

#include <StandIn/Journal.h>

#include "CapabilityRead.h"

namespace Featurix {

namespace {

using CacheKey = std::pair<std::string, std::string>;

// The mutex guards the map; each lookup, save and clear below holds it.
struct Cache3D
{
    std::mutex mutex;
    std::map<CacheKey, bool> map;
};

Cache3D& The3DCache()
{
    // Built on first use, which the language makes safe when several threads arrive together.
    static Cache3D s_cache;
    return s_cache;
}

} // namespace

bool BasicCapability::GetBasicCapability(BasicCapability& record, int& nError, int nLoginId)
{
    static const QString kCall = QStringLiteral("BasicCapability::GetBasicCapability");
    CDeviceAnswers::DeviceValues values;
    nError = Detail::ScriptedError(kCall);
    if (nError == CDeviceAnswers::kErrorNone) nError = Detail::DeviceValuesOf(nLoginId, values);
    const bool bOk = nError == CDeviceAnswers::kErrorNone;
    if (bOk) {
        // Replacing the whole record drops flags from an earlier read, and the non-empty text
        // makes IsEmpty() false.
        record = BasicCapability("<BasicCapability/>");
        record.bSupportSmartSearch = values.bSmartSearch;
        record.bSupport3DPTZ = values.b3DPtz;
    }
    StandIn::Journal::Instance().Record("Featurix", kCall,
        {{"loginId", nLoginId}, {"error", nError}, {"smartSearch", bOk && values.bSmartSearch},
         {"ptz3D", bOk && values.b3DPtz}},
        bOk);
    return bOk;
}

bool BasicCapability::GetIsSupper3DPTZAbility(bool& bSupport, const std::string& strDeviceA,
                                              const std::string& strDeviceB)
{
    // On a miss bSupport keeps the caller's value, so the journal entry below tests bFound before
    // it reads bSupport.
    bool bFound = false;
    {
        std::lock_guard<std::mutex> lock(The3DCache().mutex);
        const auto it = The3DCache().map.find(CacheKey(strDeviceA, strDeviceB));
        if (it != The3DCache().map.end()) {
            bSupport = it->second;
            bFound = true;
        }
    }
    StandIn::Journal::Instance().Record("Featurix", QStringLiteral("BasicCapability::GetIsSupper3DPTZAbility"),
        {{"deviceA", QString::fromStdString(strDeviceA)}, {"deviceB", QString::fromStdString(strDeviceB)},
         {"ptz3D", bFound && bSupport}},
        bFound);
    return bFound;
}

void BasicCapability::SaveIsSupper3DPTZAbility(bool bSupport, const std::string& strDeviceA,
                                               const std::string& strDeviceB)
{
    {
        std::lock_guard<std::mutex> lock(The3DCache().mutex);
        // Overwrites an earlier answer for the same pair. The order of the texts counts: a flag
        // saved under ("A", "B") is not found under ("B", "A").
        The3DCache().map[CacheKey(strDeviceA, strDeviceB)] = bSupport;
    }
    StandIn::Journal::Instance().Record("Featurix", QStringLiteral("BasicCapability::SaveIsSupper3DPTZAbility"),
        {{"deviceA", QString::fromStdString(strDeviceA)}, {"deviceB", QString::fromStdString(strDeviceB)},
         {"ptz3D", bSupport}},
        true);
}

void BasicCapability::ClearCache()
{
    std::lock_guard<std::mutex> lock(The3DCache().mutex);
    The3DCache().map.clear();
}

} // namespace Featurix
