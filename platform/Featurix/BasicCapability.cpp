#include "BasicCapability.h"

#include <StandIn/Journal.h>

#include "CapabilityRead.h"

namespace Featurix {

bool BasicCapability::GetBasicCapability(BasicCapability& record, int& nError, int nLoginId)
{
    static const QString kCall = QStringLiteral("BasicCapability::GetBasicCapability");
    CDeviceAnswers::DeviceValues values;
    nError = Detail::ScriptedError(kCall);
    if (nError == CDeviceAnswers::kErrorNone) nError = Detail::DeviceValuesOf(nLoginId, values);
    const bool bOk = nError == CDeviceAnswers::kErrorNone;
    if (bOk) {
        record = BasicCapability("<BasicCapability/>");
        record.bSupportSmartSearch = values.bSmartSearch;
    }
    StandIn::Journal::Instance().Record("Featurix", kCall,
        {{"loginId", nLoginId}, {"error", nError}, {"smartSearch", bOk && values.bSmartSearch}}, bOk);
    return bOk;
}

} // namespace Featurix
