#pragma once
// The module's database "Quellith" with the host's tables, made in a
// temporary folder that the module takes for its executable's folder, and a
// connection of the test's own beside the module's, for arranging and
// checking rows.
//
//   TestSupport::CModuleDatabaseDir m_db;
//   void initTestCase() { QVERIFY(m_db.Create()); }
//   void cleanupTestCase() { m_db.Release(); }
//   QVERIFY(m_db.Conn().Execute("DELETE FROM EventSubcription"));
#include <string>

#include <QTemporaryDir>

#include <Corvane/FileUtil.h>
#include <Kelvault/SQLite3Conn.h>
#include <ViewBroker/HostDatabaseSchema.h>

namespace TestSupport {

class CModuleDatabaseDir
{
public:
    // False when the folder, the file or one of the tables cannot be made.
    bool Create()
    {
        if (!m_dir.isValid()) {
            return false;
        }
        Corvane::FileUtil::SetCurExeDirForTesting(m_dir.path().toStdString());
        if (!m_conn.Open(m_dir.path().toStdString() + "/Quellith", true, std::string())) {
            return false;
        }
        for (const ViewBroker::HostTableSchema& table : ViewBroker::HostDatabaseSchema::Tables("Quellith")) {
            if (!m_conn.Execute(table.strCreateSql)) {
                return false;
            }
        }
        return true;
    }
    // The module looks for its folder where the process runs again.
    void Release() { Corvane::FileUtil::SetCurExeDirForTesting(std::string()); }

    Kelvault::CSQLite3Conn& Conn() { return m_conn; }

private:
    QTemporaryDir m_dir;
    Kelvault::CSQLite3Conn m_conn;
};

} // namespace TestSupport
