#pragma once
// The multimedia library's own information.
#include <string>

namespace Avcore {

// The library's version text, with the platform it was built for.
std::string AvcoreLibVersion();

} // namespace Avcore
