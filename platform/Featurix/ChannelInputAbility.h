#pragma once
// The additional inputs of a device's video channel (POS information, ...).
#include <string>
#include <vector>

#include "CapabilityRecord.h"

namespace Featurix {

class ChannelInputAbility : public CapabilityRecord
{
public:
    explicit ChannelInputAbility(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    bool bSupport = false;                 // the channel takes additional inputs
    std::vector<std::string> vecInputType; // their kinds, "POS", ...

    // Reads the input ability of channel nChannelNo of the device logged in
    // as nLoginId (strExtra: a further selector, empty for a plain channel);
    // as BasicCapability::GetBasicCapability
    // ("ChannelInputAbility::GetChannelInputAbility"); an unknown channel
    // fails with CDeviceAnswers::kErrorNoSuchChannel.
    static bool GetChannelInputAbility(ChannelInputAbility& record, int& nError, int nLoginId, int nChannelNo,
                                       const std::string& strExtra);
};

} // namespace Featurix
