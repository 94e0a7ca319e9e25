#pragma once
// A device's answer to a configuration sent to it.
#include <string>

namespace Featurix {

struct ResponseStatus
{
    int nStatusCode = 0;       // 1 OK; 0 no answer; otherwise the device's refusal
    std::string strStatus;     // "OK", "Invalid Content", ...
};

} // namespace Featurix
