/*
 * Splits text at a separator and converts between bytes and hex text, without any shared state.
 */
#include "StringUtil.h"

namespace Corvane {
namespace StringUtil {

std::vector<std::string> SplitString(const std::string& strText, const std::string& strSeparator)
{
    std::vector<std::string> parts;
    // An empty separator would match at nStart each time without moving on, and the loop would not
    // end.
    if (strSeparator.empty()) {
        parts.push_back(strText);
        return parts;
    }
    size_t nStart = 0;
    for (;;) {
        const size_t nPos = strText.find(strSeparator, nStart);
        if (nPos == std::string::npos) {
            // The rest is added even when empty: "a,,b," split at "," gives "a", "", "b" and "".
            parts.push_back(strText.substr(nStart));
            break;
        }
        parts.push_back(strText.substr(nStart, nPos - nStart));
        nStart = nPos + strSeparator.size();
    }
    return parts;
}

static int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool HexString2Value(const std::string& strHex, unsigned char* pBuf, size_t nBufSize, size_t* pWritten)
{
    // Two digits make one byte, so an odd length fails, as does a buffer smaller than half the
    // text.
    if (strHex.size() % 2 != 0 || !pBuf || strHex.size() / 2 > nBufSize) {
        return false;
    }
    for (size_t i = 0; i < strHex.size(); i += 2) {
        const int hi = HexDigit(strHex[i]);
        const int lo = HexDigit(strHex[i + 1]);
        if (hi < 0 || lo < 0) {
            // Bytes before the bad digit are already in pBuf by now, but pWritten is left
            // untouched.
            return false;
        }
        pBuf[i / 2] = static_cast<unsigned char>(hi * 16 + lo);
    }
    if (pWritten) {
        *pWritten = strHex.size() / 2;
    }
    return true;
}

std::string Value2HexString(const unsigned char* pBuf, size_t nSize)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(nSize * 2);
    for (size_t i = 0; i < nSize; ++i) {
        // High half first: 0xA5 becomes "A5".
        out.push_back(kDigits[pBuf[i] >> 4]);
        out.push_back(kDigits[pBuf[i] & 0x0F]);
    }
    return out;
}

} // namespace StringUtil
} // namespace Corvane
