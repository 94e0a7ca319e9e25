#pragma once
// The intercom notice-video abilities of a device.
#include "CapabilityRecord.h"

namespace Featurix {

class IntercomNoticeVideoAbility : public CapabilityRecord
{
public:
    explicit IntercomNoticeVideoAbility(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}
};

} // namespace Featurix
