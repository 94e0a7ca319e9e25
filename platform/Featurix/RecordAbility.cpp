/*
 * Fills a record of what a logged-in device can do with its recordings. The call asks for a
 * scripted error first and then looks up the device's values by login id. Only when both steps
 * succeed does a freshly built record replace the caller's, and the outcome is journalled either
 * way.
 */
#include "RecordAbility.h"

#include <StandIn/Journal.h>

#include "CapabilityRead.h"

namespace Featurix {

bool RecordAbility::GetRecordAbility(RecordAbility& record, int& nError, int nLoginId)
{
    static const QString kCall = QStringLiteral("RecordAbility::GetRecordAbility");
    CDeviceAnswers::DeviceValues values;
    nError = Detail::ScriptedError(kCall);
    if (nError == CDeviceAnswers::kErrorNone) nError = Detail::DeviceValuesOf(nLoginId, values);
    const bool bOk = nError == CDeviceAnswers::kErrorNone;
    if (bOk) {
        // Built aside from a non-empty text, because a record made from an empty one counts as
        // giving nothing.
        RecordAbility read("<RecordAbility/>");
        read.bSupportTag = values.bTag;
        read.bSupportConvertPlay = values.bConvertPlay;
        read.bSupportFirstFeatureSearch = values.bFirstFeatureSearch;
        read.bSupportSecondFeatureSearch = values.bSecondFeatureSearch;
        read.bSupportFishEyeRecord = values.bFishEyeRecord;
        read.vecConvertPlayResolution = values.vecConvertPlayResolution;
        // The feature records carry the same flags as the device reports them.
        read.struFirstHumanFeature.bSupport = values.bFirstFeatureSearch;
        read.struFirstObjectFeature.bSupport = values.bFirstFeatureSearch;
        read.struSecondHumanFeature.bSupport = values.bSecondFeatureSearch;
        read.struSecondObjectFeature.bSupport = values.bSecondFeatureSearch;
        record = read;
    }
    // A failed call is journalled with false flags and 0 resolutions, whatever values holds by
    // then.
    StandIn::Journal::Instance().Record("Featurix", kCall,
        {{"loginId", nLoginId}, {"error", nError}, {"tag", bOk && values.bTag},
         {"convertPlay", bOk && values.bConvertPlay},
         {"resolutions", bOk ? static_cast<int>(values.vecConvertPlayResolution.size()) : 0}},
        bOk);
    return bOk;
}

} // namespace Featurix
