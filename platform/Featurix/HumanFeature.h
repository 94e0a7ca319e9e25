#pragma once
// The human-feature search details of a device's record ability.
#include "CapabilityRecord.h"

namespace Featurix {

class HumanFeature : public CapabilityRecord
{
public:
    explicit HumanFeature(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    bool bSupport = false;     // the device searches its recordings by human features
};

} // namespace Featurix
