#include "AvcoreLib.h"

namespace Avcore {

std::string AvcoreLibVersion()
{
    return "Avcore 1.0.0 Linux64";
}

} // namespace Avcore
