/*
 * Runs the module's SQL on one shared connection and turns result rows into structs. The row
 * functions go through Run, which takes the statement lock, fetches the connection and turns a
 * CSQlite3Error into a debug line and false. SaveEventSubcription combines the smaller functions
 * into one transaction and holds the lock from begin to commit or rollback.
 */
#include "LocalDatabase.h"

#include <memory>
#include <mutex>

#include <Corvane/FileUtil.h>
#include <XRT/XRT.h>

#include "ZorvelDefines.h"

namespace StatusMonitorPlugin {

namespace {

using Kelvault::CSQLite3Conn;
using Kelvault::CSQLite3Recordset;
using Kelvault::CSQLite3Value;
using Kelvault::CSQlite3Error;

// Held by every statement, and by a subscription save for its whole
// transaction, so that no other statement lands inside that transaction.
std::recursive_mutex& StatementMutex()
{
    // It has to be recursive: SaveEventSubcription holds it while DBBegin, Run and DBCommit lock
    // it again on the same thread, which would deadlock with a plain mutex.
    static std::recursive_mutex s_mutex;
    return s_mutex;
}

// A failed open is only logged and the object is still returned, so callers get a non-null
// connection; the open is not tried again later.
std::unique_ptr<CSQLite3Conn> OpenConnection()
{
    std::unique_ptr<CSQLite3Conn> pConn(new CSQLite3Conn());
    const std::string strPath = MakeDBPath(Corvane::FileUtil::GetCurExeDirUtf8());
    try {
        pConn->Open(strPath, true, std::string());
    } catch (const CSQlite3Error& e) {
        XRT_OutputDebug("SSSSSSSS,%s", e.ErrMsg());
    }
    return pConn;
}

// A null pRs means a statement without result rows. The parameters follow the order of the
// question marks in the SQL text.
bool Run(const std::string& strSql, const std::vector<CSQLite3Value>& vecParams, CSQLite3Recordset* pRs)
{
    std::lock_guard<std::recursive_mutex> lock(StatementMutex());
    try {
        CSQLite3Conn* pConn = GetDBConnection();
        return pRs ? pConn->Execute(strSql, vecParams, *pRs) : pConn->Execute(strSql, vecParams);
    } catch (const CSQlite3Error& e) {
        XRT_OutputDebug("DBExecute failed,%s,%s", strSql.c_str(), e.ErrMsg());
        return false;
    }
}

} // namespace

std::string MakeDBPath(const std::string& strFolder)
{
    // The empty test comes first because back() on an empty string is undefined. An empty folder
    // gives the bare file name, without a leading slash that would point to the root.
    if (strFolder.empty() || strFolder.back() == '/' || strFolder.back() == '\\') {
        return strFolder + g_strDBName;
    }
    return strFolder + '/' + g_strDBName;
}

Kelvault::CSQLite3Conn* GetDBConnection()
{
    // Created once under the runtime's lock for local statics; closed at exit.
    static std::unique_ptr<CSQLite3Conn> s_pConn = OpenConnection();
    return s_pConn.get();
}

// Binds no parameters, so it fits fixed SQL text; statements with values go through Run.
bool DBExecute(const std::string& strSql)
{
    return Run(strSql, {}, nullptr);
}

bool DBExecuteQuery(const std::string& strSql, Kelvault::CSQLite3Recordset& rs)
{
    return Run(strSql, {}, &rs);
}

// The lock covers the begin itself and is free again on return. A caller that must keep other
// threads out of its transaction holds StatementMutex around the whole of it.
bool DBBegin()
{
    std::lock_guard<std::recursive_mutex> lock(StatementMutex());
    try {
        return GetDBConnection()->Begin();
    } catch (const CSQlite3Error& e) {
        XRT_OutputDebug("DBBegin failed,%s", e.ErrMsg());
        return false;
    }
}

bool DBCommit()
{
    std::lock_guard<std::recursive_mutex> lock(StatementMutex());
    try {
        return GetDBConnection()->Commit();
    } catch (const CSQlite3Error& e) {
        XRT_OutputDebug("DBCommit failed,%s", e.ErrMsg());
        return false;
    }
}

bool InsertParamsConfig(const ParamsConfigRow& row)
{
    return Run("INSERT INTO ParamsConfig (ParamsType, ParamsContent, DeviceGUID) VALUES (?, ?, ?)",
               {CSQLite3Value(row.ParamsType), CSQLite3Value(row.ParamsContent), CSQLite3Value(row.DeviceGUID)},
               nullptr);
}

bool SelectParamsConfig(std::vector<ParamsConfigRow>& vecRows, const std::string& strDeviceGUID)
{
    CSQLite3Recordset rs;
    const bool bOk = strDeviceGUID.empty()
        ? Run("SELECT * FROM ParamsConfig", {}, &rs)
        : Run("SELECT * FROM ParamsConfig WHERE DeviceGUID = ?", {CSQLite3Value(strDeviceGUID)}, &rs);
    if (!bOk) {
        return false;
    }
    std::vector<ParamsConfigRow> vecRead;
    try {
        for (; !rs.IsEOF(); rs.Next()) {
            ParamsConfigRow row;
            // Columns are read by position, so the table's column order must stay type, content,
            // GUID.
            row.ParamsType = rs.GetInt(0);
            row.ParamsContent = rs.GetString(1);
            row.DeviceGUID = rs.GetString(2);
            vecRead.push_back(row);
        }
    } catch (const CSQlite3Error& e) {
        XRT_OutputDebug("SelectParamsConfig failed,%s", e.ErrMsg());
        return false;
    }
    vecRows.insert(vecRows.end(), vecRead.begin(), vecRead.end());
    return true;
}

bool UpdateParamsConfig(const ParamsConfigRow& row)
{
    // The content is bound first here, unlike in the insert, because SET comes before WHERE.
    return Run("UPDATE ParamsConfig SET ParamsContent = ? WHERE ParamsType = ? AND DeviceGUID = ?",
               {CSQLite3Value(row.ParamsContent), CSQLite3Value(row.ParamsType), CSQLite3Value(row.DeviceGUID)},
               nullptr);
}

bool DeleteEventSubcription()
{
    return DBExecute("DELETE FROM EventSubcription");
}

// Opens no transaction of its own: called outside one, the entries before a failing one stay
// stored. The SQL names no columns, so the values must match the table's order of major, minor and
// subscribed.
bool InsertEventSubcription(const std::vector<EventSubdescription>& vecEntries)
{
    for (const EventSubdescription& entry : vecEntries) {
        if (!Run(" INSERT INTO EventSubcription VALUES (?, ?, ?) ",
                 {CSQLite3Value(entry.major), CSQLite3Value(entry.minor), CSQLite3Value(entry.subscribed ? 1 : 0)},
                 nullptr)) {
            return false;
        }
    }
    return true;
}

bool SelectEventSubcription(std::vector<EventSubdescription>& vecEntries)
{
    CSQLite3Recordset rs;
    if (!DBExecuteQuery("SELECT * FROM EventSubcription", rs)) {
        return false;
    }
    // Rows gather in a local vector first, so an error halfway leaves the caller's vector as it
    // was.
    std::vector<EventSubdescription> vecRead;
    try {
        for (; !rs.IsEOF(); rs.Next()) {
            EventSubdescription entry;
            entry.major = rs.GetInt(0);
            entry.minor = rs.GetInt(1);
            entry.subscribed = rs.GetInt(2) != 0;
            vecRead.push_back(entry);
        }
    } catch (const CSQlite3Error& e) {
        XRT_OutputDebug("SelectEventSubcription failed,%s", e.ErrMsg());
        return false;
    }
    vecEntries.insert(vecEntries.end(), vecRead.begin(), vecRead.end());
    return true;
}

bool SaveEventSubcription(const std::vector<EventSubdescription>& vecEntries)
{
    std::lock_guard<std::recursive_mutex> lock(StatementMutex());
    if (!DBBegin()) {
        return false;
    }
    // The chain stops at the first failure and goes on to the rollback. An empty vector is valid:
    // the delete is committed and the table ends up empty.
    if (DeleteEventSubcription() && InsertEventSubcription(vecEntries) && DBCommit()) {
        return true;
    }
    try {
        CSQLite3Conn* pConn = GetDBConnection();
        // SQLite can end a transaction by itself after some errors, and a rollback without an open
        // transaction is an error of its own.
        if (pConn->InTransaction()) {
            pConn->Rollback();
        }
    } catch (const CSQlite3Error& e) {
        XRT_OutputDebug("SaveEventSubcription rollback failed,%s", e.ErrMsg());
    }
    return false;
}

} // namespace StatusMonitorPlugin
