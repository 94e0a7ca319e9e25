/*
 * Answers whether a channel is a fisheye camera by passing one error code through successive
 * checks, where the first failure decides the result and the record is written only when none
 * occurs. The extra text goes only into the journal.
 */
#include "FishEyeAbility.h"

#include <StandIn/Journal.h>

#include "CapabilityRead.h"

namespace Featurix {

bool FishEyeAbility::GetFishEyeAbility(FishEyeAbility& record, int& nError, int nLoginId, int nChannelNo,
                                       const std::string& strExtra)
{
    static const QString kCall = QStringLiteral("FishEyeAbility::GetFishEyeAbility");
    CDeviceAnswers::ChannelValues values;
    nError = Detail::ScriptedError(kCall);
    if (nError == CDeviceAnswers::kErrorNone) nError = Detail::ChannelValuesOf(nLoginId, nChannelNo, values);
    // Unknown differs from no: an unreadable ability fails with 29, while a known ability with
    // bFishEye false succeeds and gives bSupport false.
    if (nError == CDeviceAnswers::kErrorNone && !values.bFishEyeKnown) nError = CDeviceAnswers::kErrorNotSupported;
    const bool bOk = nError == CDeviceAnswers::kErrorNone;
    if (bOk) {
        record = FishEyeAbility("<FishEyeAbility/>");
        record.bSupport = values.bFishEye;
    }
    StandIn::Journal::Instance().Record("Featurix", kCall,
        {{"loginId", nLoginId}, {"channel", nChannelNo}, {"extra", QString::fromStdString(strExtra)},
         {"error", nError}, {"fishEye", bOk && values.bFishEye}},
        bOk);
    return bOk;
}

} // namespace Featurix
