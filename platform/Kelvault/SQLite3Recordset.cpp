/*
 * Keeps a query's whole result in memory as rows of values with a cursor over them. Reset empties
 * it and sets the column names, AppendRow fills it, and Next moves the cursor until IsEOF. The
 * value getters go through At, which checks row and column, and then convert the value to the type
 * asked for.
 */
#include "SQLite3Recordset.h"

#include <cstdlib>

#include <sqlite3.h>

#include "SQlite3Error.h"

namespace Kelvault {

const CSQLite3Value& CSQLite3Recordset::At(int nColumn) const
{
    // An empty result or a cursor past the end has no row, so this check must come before
    // m_vecRows[m_nRow] is read below.
    if (IsEOF()) {
        throw CSQlite3Error(SQLITE_RANGE, "no current row");
    }
    if (nColumn < 0 || static_cast<size_t>(nColumn) >= m_vecRows[m_nRow].size()) {
        throw CSQlite3Error(SQLITE_RANGE, "column index out of range");
    }
    return m_vecRows[m_nRow][static_cast<size_t>(nColumn)];
}

int CSQLite3Recordset::GetInt(int nColumn) const
{
    // Narrows to int, so a value beyond the int range is not kept; read such columns with
    // GetInt64.
    return static_cast<int>(GetInt64(nColumn));
}

long long CSQLite3Recordset::GetInt64(int nColumn) const
{
    const CSQLite3Value& v = At(nColumn);
    switch (v.GetType()) {
    case CSQLite3Value::Integer: return v.GetInt();
    case CSQLite3Value::Real: return static_cast<long long>(v.GetReal());
    // Takes the leading number only: "12abc" gives 12 and "abc" gives 0.
    case CSQLite3Value::Text: return std::strtoll(v.GetText().c_str(), nullptr, 10);
    default: return 0;
    }
}

std::string CSQLite3Recordset::GetString(int nColumn) const
{
    const CSQLite3Value& v = At(nColumn);
    switch (v.GetType()) {
    case CSQLite3Value::Integer: return std::to_string(v.GetInt());
    // Writes six decimals, so 1.5 becomes "1.500000".
    case CSQLite3Value::Real: return std::to_string(v.GetReal());
    case CSQLite3Value::Text: return v.GetText();
    default: return std::string();
    }
}

const std::string& CSQLite3Recordset::GetColumnName(int nColumn) const
{
    if (nColumn < 0 || static_cast<size_t>(nColumn) >= m_vecColumns.size()) {
        throw CSQlite3Error(SQLITE_RANGE, "column index out of range");
    }
    return m_vecColumns[static_cast<size_t>(nColumn)];
}

void CSQLite3Recordset::Next()
{
    // Stops one past the last row, so further calls at the end change nothing.
    if (m_nRow < m_vecRows.size()) {
        ++m_nRow;
    }
}

void CSQLite3Recordset::Reset(const std::vector<std::string>& vecColumns)
{
    m_vecColumns = vecColumns;
    m_vecRows.clear();
    m_nRow = 0;
}

void CSQLite3Recordset::AppendRow(const std::vector<CSQLite3Value>& row)
{
    m_vecRows.push_back(row);
}

} // namespace Kelvault
