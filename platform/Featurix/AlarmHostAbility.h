#pragma once
// The alarm-host abilities of a device: which assistant outputs it can
// switch (an electric lock, a siren). A record built from an empty text has
// neither.
#include "CapabilityRecord.h"

namespace Featurix {

class AlarmHostAbility : public CapabilityRecord
{
public:
    explicit AlarmHostAbility(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    bool bSupportElecLock = false;
    bool bSupportSiren = false;
};

} // namespace Featurix
