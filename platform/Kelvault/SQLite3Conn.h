#pragma once
// A connection to one SQLite database. Every failure throws CSQlite3Error;
// the statements with values take them as bound parameters, never pasted
// into the SQL text.
#include <string>
#include <vector>

#include "SQLite3Recordset.h"
#include "SQLite3Value.h"
#include "SQlite3Error.h"

struct sqlite3;

namespace Kelvault {

class CSQLite3Conn
{
public:
    CSQLite3Conn() = default;
    ~CSQLite3Conn();
    CSQLite3Conn(const CSQLite3Conn&) = delete;
    CSQLite3Conn& operator=(const CSQLite3Conn&) = delete;

    // Opens (and with bCreate creates) the file. strKey must be empty: this
    // build has no encrypted databases.
    bool Open(const std::string& strPath, bool bCreate, const std::string& strKey);
    void Close();
    bool IsOpen() const { return m_pDb != nullptr; }
    const std::string& GetPath() const { return m_strPath; }

    bool Execute(const std::string& strSql);
    bool Execute(const std::string& strSql, CSQLite3Recordset& rs);
    bool Execute(const std::string& strSql, const std::vector<CSQLite3Value>& vecParams);
    bool Execute(const std::string& strSql, const std::vector<CSQLite3Value>& vecParams, CSQLite3Recordset& rs);

    bool Begin();
    bool Commit();
    bool Rollback();
    bool InTransaction() const;

    // Whether the named table exists in the main database.
    bool TableExists(const std::string& strTable);

private:
    bool Run(const std::string& strSql, const std::vector<CSQLite3Value>& vecParams, CSQLite3Recordset* pRs);

    sqlite3* m_pDb = nullptr;
    std::string m_strPath;
};

} // namespace Kelvault
