#pragma once
// The preview library's digest of a text, for the stream-key check: the
// SHA-256 digest of the source's text as 64 lower-case hex digits.
//
// Journalled as "SHAEncrypt" (library "Livora") with the type and the
// result only: never the texts or the digest. Scriptable under
// "Livora::SHAEncrypt": an int answers that result (0: fail, no digest).
#include <string>

namespace Livora {

// What to hash: the text, and a second text that the digest type 1 leaves
// aside (callers pass it empty).
struct SourceInfo
{
    std::string strSource;
    std::string strExtra;
};

// The digest.
struct TargeInfo
{
    std::string strTarget;
};

// The digest types.
constexpr int kSHA256 = 1;

// Writes the digest of source.strSource into target.strTarget. Non-zero on
// success; 0 for another type (target then left as it was).
int SHAEncrypt(TargeInfo& target, const SourceInfo& source, int nType);

} // namespace Livora
