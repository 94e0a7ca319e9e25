#pragma once
// The video-intercom abilities of a device.
#include "CapabilityRecord.h"

namespace Featurix {

class VideoIntercomCapAbility : public CapabilityRecord
{
public:
    explicit VideoIntercomCapAbility(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}
};

} // namespace Featurix
