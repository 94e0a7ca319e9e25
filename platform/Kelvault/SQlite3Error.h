#pragma once
#include <string>

namespace Kelvault {

// Thrown by the wrapper for every failure of the database.
class CSQlite3Error
{
public:
    CSQlite3Error(int nCode, const std::string& strMsg) : m_nCode(nCode), m_strMsg(strMsg) {}
    int ErrCode() const { return m_nCode; }
    const char* ErrMsg() const { return m_strMsg.c_str(); }

private:
    int m_nCode;
    std::string m_strMsg;
};

} // namespace Kelvault
