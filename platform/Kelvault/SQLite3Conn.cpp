/*
 * Wraps one SQLite connection and sends its SQL through a single function. Open obtains the handle
 * that Run needs, and Close or the destructor gives it up. The Execute overloads, the transaction
 * calls and TableExists are thin fronts for Run, which prepares, binds, steps and collects rows.
 * Failures to open or run are thrown as CSQlite3Error, not returned as false. A script can make
 * either fail before SQLite is called.
 */
#include "SQLite3Conn.h"

#include <sqlite3.h>

#include <QString>
#include <QVariantMap>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

namespace Kelvault {

CSQLite3Conn::~CSQLite3Conn()
{
    Close();
}

bool CSQLite3Conn::Open(const std::string& strPath, bool bCreate, const std::string& strKey)
{
    StandIn::Journal::Instance().Record("Kelvault", "CSQLite3Conn::Open",
        {{"path", QString::fromStdString(strPath)}, {"create", bCreate}});
    QVariant vFail;
    if (StandIn::Script::Instance().TakeAnswer("CSQLite3Conn::Open", &vFail)) {
        throw CSQlite3Error(SQLITE_CANTOPEN, vFail.toString().toStdString());
    }
    if (!strKey.empty()) {
        throw CSQlite3Error(SQLITE_MISUSE, "encrypted databases are not supported");
    }
    // The previous connection is dropped only here, so a scripted failure or a refused key leaves
    // it open. If the open below fails, the object stays closed.
    Close();
    sqlite3* pDb = nullptr;
    // Without bCreate a missing file is an error instead of a new database. FULLMUTEX has SQLite
    // serialize calls from several threads on this handle.
    const int nFlags = SQLITE_OPEN_READWRITE | (bCreate ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_FULLMUTEX;
    const int rc = sqlite3_open_v2(strPath.c_str(), &pDb, nFlags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still returns a handle, which holds the message and has to be
        // closed, so the text is copied first. The handle is null when SQLite could not allocate
        // it; closing null does nothing.
        const std::string strMsg = pDb ? sqlite3_errmsg(pDb) : sqlite3_errstr(rc);
        sqlite3_close(pDb);
        throw CSQlite3Error(rc, strMsg);
    }
    // A lock held by another connection is waited for up to 2000 ms before a call fails as busy.
    sqlite3_busy_timeout(pDb, 2000);
    m_pDb = pDb;
    m_strPath = strPath;
    return true;
}

void CSQLite3Conn::Close()
{
    if (m_pDb) {
        // This variant accepts a handle with unfinished statements and frees it once they are
        // finalized. Clearing the pointer makes a second Close, such as the destructor's, do
        // nothing.
        sqlite3_close_v2(m_pDb);
        m_pDb = nullptr;
    }
}

bool CSQLite3Conn::Execute(const std::string& strSql)
{
    return Run(strSql, {}, nullptr);
}

bool CSQLite3Conn::Execute(const std::string& strSql, CSQLite3Recordset& rs)
{
    return Run(strSql, {}, &rs);
}

bool CSQLite3Conn::Execute(const std::string& strSql, const std::vector<CSQLite3Value>& vecParams)
{
    return Run(strSql, vecParams, nullptr);
}

bool CSQLite3Conn::Execute(const std::string& strSql, const std::vector<CSQLite3Value>& vecParams, CSQLite3Recordset& rs)
{
    return Run(strSql, vecParams, &rs);
}

// SQLite does not nest BEGIN, so a second Begin inside an open transaction throws.
bool CSQLite3Conn::Begin() { return Run("BEGIN TRANSACTION", {}, nullptr); }
bool CSQLite3Conn::Commit() { return Run("COMMIT", {}, nullptr); }
bool CSQLite3Conn::Rollback() { return Run("ROLLBACK", {}, nullptr); }

bool CSQLite3Conn::InTransaction() const
{
    // Autocommit is off from BEGIN until COMMIT or ROLLBACK. SQLite rolls back by itself on some
    // errors, and this then turns false without a Rollback call.
    return m_pDb && sqlite3_get_autocommit(m_pDb) == 0;
}

bool CSQLite3Conn::TableExists(const std::string& strTable)
{
    CSQLite3Recordset rs;
    // The name is bound as a value, so a quote in it needs no escaping.
    Run("SELECT name FROM sqlite_master WHERE type='table' AND name=?", {CSQLite3Value(strTable)}, &rs);
    return !rs.IsEOF();
}

bool CSQLite3Conn::Run(const std::string& strSql, const std::vector<CSQLite3Value>& vecParams, CSQLite3Recordset* pRs)
{
    StandIn::Journal::Instance().Record("Kelvault", "CSQLite3Conn::Execute",
        {{"sql", QString::fromStdString(strSql)}, {"params", static_cast<int>(vecParams.size())}});
    QVariant vFail;
    if (StandIn::Script::Instance().TakeAnswer("CSQLite3Conn::Execute", &vFail)) {
        throw CSQlite3Error(SQLITE_ERROR, vFail.toString().toStdString());
    }
    if (!m_pDb) {
        throw CSQlite3Error(SQLITE_MISUSE, "database is not open");
    }
    sqlite3_stmt* pStmt = nullptr;
    // Only the first statement in strSql is compiled and the rest is not looked at, so each
    // statement needs its own call.
    int rc = sqlite3_prepare_v2(m_pDb, strSql.c_str(), static_cast<int>(strSql.size()), &pStmt, nullptr);
    if (rc != SQLITE_OK) {
        throw CSQlite3Error(rc, sqlite3_errmsg(m_pDb));
    }
    // Finalizes the statement on every way out, the throws below included. Finalizing null is
    // harmless, which covers the empty statement.
    struct Finalizer { sqlite3_stmt* p; ~Finalizer() { sqlite3_finalize(p); } } fin{pStmt};
    if (!pStmt) {
        return true; // empty statement
    }
    // SQLite would read a parameter left unbound as NULL, so a short list is refused instead of
    // running with gaps.
    if (static_cast<int>(vecParams.size()) != sqlite3_bind_parameter_count(pStmt)) {
        throw CSQlite3Error(SQLITE_RANGE, "parameter count does not match the statement");
    }
    for (size_t i = 0; i < vecParams.size(); ++i) {
        // SQLite numbers parameters from 1, the vector from 0.
        const int nIdx = static_cast<int>(i) + 1;
        const CSQLite3Value& v = vecParams[i];
        switch (v.GetType()) {
        case CSQLite3Value::Integer: rc = sqlite3_bind_int64(pStmt, nIdx, v.GetInt()); break;
        case CSQLite3Value::Real: rc = sqlite3_bind_double(pStmt, nIdx, v.GetReal()); break;
        case CSQLite3Value::Text:
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend on
            // how long the value's text lives.
            rc = sqlite3_bind_text(pStmt, nIdx, v.GetText().c_str(), static_cast<int>(v.GetText().size()), SQLITE_TRANSIENT);
            break;
        default: rc = sqlite3_bind_null(pStmt, nIdx); break;
        }
        if (rc != SQLITE_OK) {
            throw CSQlite3Error(rc, sqlite3_errmsg(m_pDb));
        }
    }
    if (pRs) {
        std::vector<std::string> vecCols;
        const int nCols = sqlite3_column_count(pStmt);
        for (int c = 0; c < nCols; ++c) {
            const char* szName = sqlite3_column_name(pStmt, c);
            vecCols.emplace_back(szName ? szName : "");
        }
        // Set before the first step, so a query that finds no rows still hands over its column
        // names.
        pRs->Reset(vecCols);
    }
    for (;;) {
        rc = sqlite3_step(pStmt);
        if (rc == SQLITE_DONE) {
            break;
        }
        if (rc != SQLITE_ROW) {
            throw CSQlite3Error(rc, sqlite3_errmsg(m_pDb));
        }
        // Without a recordset the rows are dropped, but stepping goes on to SQLITE_DONE so that
        // the statement runs to its end.
        if (pRs) {
            std::vector<CSQLite3Value> row;
            const int nCols = sqlite3_column_count(pStmt);
            for (int c = 0; c < nCols; ++c) {
                switch (sqlite3_column_type(pStmt, c)) {
                case SQLITE_INTEGER: row.emplace_back(static_cast<long long>(sqlite3_column_int64(pStmt, c))); break;
                case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(pStmt, c)); break;
                case SQLITE_NULL: row.emplace_back(); break;
                default: {
                    // Blobs come here as well as text. The text is fetched before the byte count,
                    // because the count then refers to the converted UTF-8 text. A null pointer,
                    // as for an empty blob, becomes an empty string.
                    const unsigned char* p = sqlite3_column_text(pStmt, c);
                    const int n = sqlite3_column_bytes(pStmt, c);
                    row.emplace_back(std::string(p ? reinterpret_cast<const char*>(p) : "", static_cast<size_t>(n)));
                    break;
                }
                }
            }
            pRs->AppendRow(row);
        }
    }
    return true;
}

} // namespace Kelvault
