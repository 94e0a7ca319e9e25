#pragma once
// The object (vehicle) feature search details of a device's record ability.
#include "CapabilityRecord.h"

namespace Featurix {

class ObjectFeature : public CapabilityRecord
{
public:
    explicit ObjectFeature(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    bool bSupport = false;     // the device searches its recordings by object features
};

} // namespace Featurix
