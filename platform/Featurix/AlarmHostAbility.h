#pragma once
// The alarm-host abilities of a device.
#include "CapabilityRecord.h"

namespace Featurix {

class AlarmHostAbility : public CapabilityRecord
{
public:
    explicit AlarmHostAbility(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}
};

} // namespace Featurix
