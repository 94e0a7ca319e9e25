#pragma once
// The track part of a device's event ability: whether the channel can
// follow a target. A record built from an empty text supports nothing.
#include "CapabilityRecord.h"

namespace Featurix {

class Track : public CapabilityRecord
{
public:
    explicit Track(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    bool bSupport = false;
};

} // namespace Featurix
