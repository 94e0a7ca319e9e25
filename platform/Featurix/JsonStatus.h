#pragma once
// A device's answer to a JSON configuration sent to it.
#include <string>

#include "CapabilityRecord.h"

namespace Featurix {

class JsonStatus : public CapabilityRecord
{
public:
    static constexpr int kStatusNone = 0;   // no answer
    static constexpr int kStatusOk = 1;

    explicit JsonStatus(const std::string& strText = std::string()) : CapabilityRecord(strText) {}

    int nStatusCode = kStatusNone;
    std::string strStatusString;           // "OK", or the device's reason
};

} // namespace Featurix
