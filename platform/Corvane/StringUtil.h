#pragma once
#include <string>
#include <vector>

namespace Corvane {
namespace StringUtil {

// Splits on every occurrence of the separator; empty parts are kept.
std::vector<std::string> SplitString(const std::string& strText, const std::string& strSeparator);
// Hex text ("0A1b...") to bytes; false on an odd length or a non-hex digit.
bool HexString2Value(const std::string& strHex, unsigned char* pBuf, size_t nBufSize, size_t* pWritten = nullptr);
std::string Value2HexString(const unsigned char* pBuf, size_t nSize);

} // namespace StringUtil
} // namespace Corvane
