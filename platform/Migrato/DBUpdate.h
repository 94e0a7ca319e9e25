#pragma once
// Copies the rows of an older database into the current one.
#include <string>

namespace Migrato {

class CDBUpdate
{
public:
    // Appends the rows of every table of strFrom that strTo also has, in one
    // transaction; false (with the reason in GetLastErrorMsg) on any failure,
    // in which case strTo is left as it was.
    bool ImportData(const std::string& strFrom, const std::string& strTo);
    std::string GetLastErrorMsg() const { return m_strError; }

private:
    std::string m_strError;
};

} // namespace Migrato
