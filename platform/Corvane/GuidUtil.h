#pragma once
#include <string>

namespace Corvane {
namespace GuidUtil {

// A new GUID as 32 upper-case hex digits followed by nothing else.
std::string CreateGuid();

} // namespace GuidUtil
} // namespace Corvane
