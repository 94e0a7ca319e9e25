#pragma once
#include <string>

namespace vantreldesk {

// The host's GUID text: the identity of devices, doors, readers and channels.
typedef std::string StrGUID;

} // namespace vantreldesk
