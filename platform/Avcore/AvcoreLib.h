#pragma once
// The multimedia library's own information.
#include <string>

namespace Avcore {

// The library's version text, with the platform it was built for ("Linux"
// in it here). Script (StandIn::Script): "Avcore::AvcoreLibVersion" answers
// another text, e.g. one of a 64-bit Windows build ("Win64" in it).
std::string AvcoreLibVersion();

} // namespace Avcore
