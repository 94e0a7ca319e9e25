/*
 * Merges the rows of one SQLite database into another by attaching the source to the target's
 * connection and copying table by table in one transaction. The target decides what is copied: a
 * table it lacks is skipped, and none is created. Database errors arrive as CSQlite3Error and end
 * as a text in m_strError and a false answer.
 */
#include "DBUpdate.h"

#include <QFileInfo>
#include <QString>

#include <Kelvault/SQLite3Conn.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>

namespace Migrato {

bool CDBUpdate::ImportData(const std::string& strFrom, const std::string& strTo)
{
    StandIn::Journal::Instance().Record("Migrato", "CDBUpdate::ImportData",
        {{"from", QString::fromStdString(strFrom)}, {"to", QString::fromStdString(strTo)}});
    QVariant vFail;
    // Any scripted answer, whatever its value, makes the call fail with its text as the reason,
    // before a database is opened.
    if (StandIn::Script::Instance().TakeAnswer("CDBUpdate::ImportData", &vFail)) {
        m_strError = vFail.toString().toStdString();
        return false;
    }
    // Tested here because SQLite's ATTACH can create a missing file instead of failing.
    if (!QFileInfo(QString::fromStdString(strFrom)).isFile()) {
        m_strError = "source database not found: " + strFrom;
        return false;
    }
    Kelvault::CSQLite3Conn conn;
    try {
        conn.Open(strTo, false, "");
        conn.Execute("ATTACH DATABASE ? AS src", {Kelvault::CSQLite3Value(strFrom)});
        Kelvault::CSQLite3Recordset rs;
        conn.Execute("SELECT name FROM src.sqlite_master WHERE type='table'", rs);
        std::vector<std::string> vecTables;
        for (; !rs.IsEOF(); rs.Next()) {
            vecTables.push_back(rs.GetString(0));
        }
        conn.Begin();
        try {
            for (const std::string& strTable : vecTables) {
                if (!conn.TableExists(strTable)) {
                    continue;
                }
                // Table names come from sqlite_master of the source; quote them as identifiers.
                std::string strQuoted = "\"";
                for (char c : strTable) {
                    strQuoted += c;
                    // A quote inside a name is doubled, so a"b becomes "a""b".
                    if (c == '"') strQuoted += '"';
                }
                strQuoted += "\"";
                // SELECT * pairs columns by position, not by name, so both tables need the same
                // columns in the same order. A different column count or a key conflict raises an
                // error and ends the whole import.
                conn.Execute("INSERT INTO main." + strQuoted + " SELECT * FROM src." + strQuoted);
            }
            conn.Commit();
        } catch (const Kelvault::CSQlite3Error&) {
            // Takes back the tables already copied; the rethrow then lets the outer handler keep
            // the error text.
            conn.Rollback();
            throw;
        }
        conn.Execute("DETACH DATABASE src");
    } catch (const Kelvault::CSQlite3Error& e) {
        m_strError = e.ErrMsg();
        return false;
    }
    return true;
}

} // namespace Migrato
