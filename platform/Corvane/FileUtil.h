#pragma once
#include <string>

namespace Corvane {
namespace FileUtil {

// The executable's folder in UTF-8, with a trailing "/".
std::string GetCurExeDirUtf8();
// Tests point the executable's folder elsewhere; an empty text restores it.
void SetCurExeDirForTesting(const std::string& strDir);

} // namespace FileUtil
} // namespace Corvane
