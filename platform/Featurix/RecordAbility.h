#pragma once
// What a device can do with its recordings: tags, converted playback with
// its resolutions, feature searches, fisheye recording.
#include <vector>

#include "CapabilityRecord.h"
#include "HumanFeature.h"
#include "ObjectFeature.h"
#include "VideoResolutionEntryOfPlayConvert.h"

namespace Featurix {

class RecordAbility : public CapabilityRecord
{
public:
    explicit RecordAbility(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    bool bSupportTag = false;
    bool bSupportConvertPlay = false;
    bool bSupportFirstFeatureSearch = false;
    bool bSupportSecondFeatureSearch = false;
    bool bSupportFishEyeRecord = false;
    // The resolutions of converted playback, in the device's order.
    std::vector<VideoResolutionEntryOfPlayConvert> vecConvertPlayResolution;
    // The details of the two feature searches.
    HumanFeature struFirstHumanFeature;
    ObjectFeature struFirstObjectFeature;
    HumanFeature struSecondHumanFeature;
    ObjectFeature struSecondObjectFeature;

    // Reads the record ability of the device logged in as nLoginId; as
    // BasicCapability::GetBasicCapability ("RecordAbility::GetRecordAbility").
    static bool GetRecordAbility(RecordAbility& record, int& nError, int nLoginId);
};

} // namespace Featurix
