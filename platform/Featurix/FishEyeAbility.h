#pragma once
// Whether a device's video channel works as a fisheye camera.
#include <string>

#include "CapabilityRecord.h"

namespace Featurix {

class FishEyeAbility : public CapabilityRecord
{
public:
    explicit FishEyeAbility(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    bool bSupport = false;

    // Reads the fisheye ability of channel nChannelNo of the device logged in
    // as nLoginId; as ChannelInputAbility::GetChannelInputAbility
    // ("FishEyeAbility::GetFishEyeAbility"); a channel without fisheye
    // parameters fails with CDeviceAnswers::kErrorNotSupported.
    static bool GetFishEyeAbility(FishEyeAbility& record, int& nError, int nLoginId, int nChannelNo,
                                  const std::string& strExtra);
};

} // namespace Featurix
