#pragma once
// The basic capability of a device.
#include "CapabilityRecord.h"

namespace Featurix {

class BasicCapability : public CapabilityRecord
{
public:
    explicit BasicCapability(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    bool bSupportSmartSearch = false;

    // Reads the basic capability of the device logged in as nLoginId. True
    // and the record on success; false with nError set (the record stays as
    // it was). Journalled; scriptable under "BasicCapability::GetBasicCapability"
    // (false fails with CDeviceAnswers::kErrorNotSupported, an int fails with
    // that error).
    static bool GetBasicCapability(BasicCapability& record, int& nError, int nLoginId);
};

} // namespace Featurix
