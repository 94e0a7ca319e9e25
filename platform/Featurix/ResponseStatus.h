#pragma once
// A device's answer to a configuration sent to it.
#include <string>

namespace Featurix {

struct ResponseStatus
{
    // The device's status codes.
    static constexpr int kStatusNone = 0;             // no answer
    static constexpr int kStatusOk = 1;               // "OK"
    static constexpr int kStatusInvalidContent = 4;   // "Invalid Content": the content was refused

    int nStatusCode = kStatusNone;   // kStatusOk, or the device's refusal
    std::string strStatus;           // "OK", "Invalid Content", ...
};

} // namespace Featurix
