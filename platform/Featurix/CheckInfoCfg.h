#pragma once
// A stream-key check sent to a device: a fresh GUID text and the SHA-256
// hex digest of the GUID text's first 32 characters followed by the stream
// key. The key itself never travels.
#include <string>

namespace Featurix {

struct CheckInfoCfg
{
    std::string strGuid;
    std::string strHash;
};

} // namespace Featurix
