/*
 * Answers the version text from the script, or a fixed Linux text by default.
 */
#include "AvcoreLib.h"

#include <StandIn/Script.h>

namespace Avcore {

std::string AvcoreLibVersion()
{
    return StandIn::Script::Instance()
        .AnswerOr<QString>(QStringLiteral("Avcore::AvcoreLibVersion"), QStringLiteral("Avcore 1.0.0 Linux64"))
        .toStdString();
}

} // namespace Avcore
