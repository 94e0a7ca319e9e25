#pragma once
// Helpers of the playback library.
namespace Replix {

// The size of a target of SHAEncrypt: 64 hex digits and the terminating 0.
constexpr int kSHAEncryptTargetSize = 65;
// The digest types of SHAEncrypt.
constexpr int kSHA256 = 1;

// Writes the SHA-256 digest of the 0-terminated source text as 64 lower-case
// hex digits and a terminating 0 into target, which holds at least
// kSHAEncryptTargetSize chars. Non-zero on success; 0 for a null argument or
// another type.
int SHAEncrypt(char* target, const char* source, int type);

} // namespace Replix
