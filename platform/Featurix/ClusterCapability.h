#pragma once
// The device's cluster capability document.
#include "CapabilityRecord.h"

namespace Featurix {

class ClusterCapability : public CapabilityRecord
{
public:
    explicit ClusterCapability(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}
};

} // namespace Featurix
