#pragma once
// The network capability of a device, as far as the stream-key check needs it.
#include "CapabilityRecord.h"

namespace Featurix {

class NetworkCap : public CapabilityRecord
{
public:
    explicit NetworkCap(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    // The device checks a stream key sent to it (ConfigCapXML::SetCheckInfoCfg).
    bool bSupportCheckInfo = false;
};

} // namespace Featurix
