#pragma once
// Whether the client's Direct3D display library is installed, which the
// fish-eye and eagle-eye (panoramic) views draw with. True by default;
// script (StandIn::Script): "VantrelGUIToolkit::IsContainD3DDLL" answers a
// bool.
#include <StandIn/Script.h>

namespace VantrelGUIToolkit {

inline bool IsContainD3DDLL()
{
    return StandIn::Script::Instance().AnswerOr<bool>(QStringLiteral("VantrelGUIToolkit::IsContainD3DDLL"), true);
}

} // namespace VantrelGUIToolkit
