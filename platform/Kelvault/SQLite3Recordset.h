#pragma once
// The rows of one query, read in full when the query runs.
#include <string>
#include <vector>

#include "SQLite3Value.h"

namespace Kelvault {

class CSQLite3Recordset
{
public:
    CSQLite3Recordset() = default;

    // Column values of the current row; a column out of range throws CSQlite3Error.
    int GetInt(int nColumn) const;
    long long GetInt64(int nColumn) const;
    std::string GetString(int nColumn) const;
    int GetColumnCount() const { return static_cast<int>(m_vecColumns.size()); }
    const std::string& GetColumnName(int nColumn) const;

    // Moves to the next row; IsEOF() is true once every row was passed.
    void Next();
    bool IsEOF() const { return m_nRow >= m_vecRows.size(); }
    size_t GetRowCount() const { return m_vecRows.size(); }

    // Filled by the connection.
    void Reset(const std::vector<std::string>& vecColumns);
    void AppendRow(const std::vector<CSQLite3Value>& row);

private:
    const CSQLite3Value& At(int nColumn) const;

    std::vector<std::string> m_vecColumns;
    std::vector<std::vector<CSQLite3Value>> m_vecRows;
    size_t m_nRow = 0;
};

} // namespace Kelvault
