// The module's database check and import objects: the error texts they keep
// for the host, which the plug-in interface does not show.
#include <QTemporaryDir>
#include <QtTest>

#include <Corvane/FileUtil.h>
#include <Kelvault/SQLite3Conn.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "AbstractDBOperation.h"
#include "DBCheckImpl.h"

using StatusMonitorPlugin::CAbstractDBOperation;
using StatusMonitorPlugin::CDBCheckImpl;

class tst_DBCheck : public QObject
{
    Q_OBJECT

private:
    // Plays the executable's folder for the whole run. As a member it lives as long as the test
    // object, and the database created in it is deleted along with the folder.
    QTemporaryDir m_exeDir;

private slots:
    // Must happen before the first check, which creates its database in whatever folder is set
    // here. cleanupTestCase() puts the empty setting back.
    void initTestCase() { Corvane::FileUtil::SetCurExeDirForTesting(m_exeDir.path().toStdString()); }
    void cleanupTestCase() { Corvane::FileUtil::SetCurExeDirForTesting(std::string()); }

    void init()
    {
        // Both singletons outlive a test. An unused scripted answer would hit the next test's
        // calls, and old journal entries would spoil Last() and Count().
        StandIn::Journal::Instance().Clear();
        StandIn::Script::Instance().Clear();
    }

    void checkKeepsHostError()
    {
        CDBCheckImpl check;
        QVERIFY(check.GetCheckError().isEmpty());
        // The last argument is how many calls get the scripted answer. With 1, the first Check()
        // fails and the second one below reaches the real code.
        StandIn::Script::Instance().SetAnswer("CDBCheckImplHelper::CheckSingleDBExisted", false, 1);
        QVERIFY(!check.Check());
        QCOMPARE(check.GetCheckError(), QStringLiteral("The database check failed (scripted)."));
        QCOMPARE(StandIn::Journal::Instance().Last("CDBCheckImplHelper::CheckSingleDBExisted").mapArgs.value("db").toString(),
                 QStringLiteral("Quellith"));
        QVERIFY(check.Check()); // the real check creates the database in the executable's folder
        QVERIFY(QFile::exists(m_exeDir.filePath(QStringLiteral("Quellith"))));
    }

    void importDBData()
    {
        QTemporaryDir dir;
        const std::string strFrom = dir.filePath(QStringLiteral("old")).toStdString();
        const std::string strTo = dir.filePath(QStringLiteral("new")).toStdString();
        // Source and target get the same table. Each connection lives for one pass of the loop, so
        // none of the test's own connections is still around when the import runs.
        for (const std::string& strPath : {strFrom, strTo}) {
            Kelvault::CSQLite3Conn conn;
            conn.Open(strPath, true, "");
            conn.Execute("CREATE TABLE EventSubcription (major INTEGER, minor INTEGER, flag INTEGER)");
        }
        {
            Kelvault::CSQLite3Conn conn;
            conn.Open(strFrom, false, "");
            conn.Execute("INSERT INTO EventSubcription VALUES (?, ?, ?)", {5, 76, 1});
        }

        CDBCheckImpl check;
        // The preset text shows that a successful import leaves the caller's string alone; a
        // failed one replaces it, as the "disk full" case below shows.
        QString strError = QStringLiteral("earlier");
        QVERIFY(check.ImportDBData(strError, strFrom, strTo));
        QCOMPARE(strError, QStringLiteral("earlier"));
        const StandIn::JournalEntry e = StandIn::Journal::Instance().Last("CDBUpdate::ImportData");
        QCOMPARE(e.mapArgs.value("from").toString(), QString::fromStdString(strFrom));
        QCOMPARE(e.mapArgs.value("to").toString(), QString::fromStdString(strTo));

        StandIn::Script::Instance().SetAnswer("CDBUpdate::ImportData", QStringLiteral("disk full"), 1);
        QVERIFY(!check.ImportDBData(strError, strFrom, strTo));
        QCOMPARE(strError, QStringLiteral("disk full"));

        // The scripted answer was used up by the call before, so this error comes from the import
        // itself, for a source file that does not exist. The text is matched only in part, and
        // printed if the match fails.
        QVERIFY(!check.ImportDBData(strError, dir.filePath(QStringLiteral("missing")).toStdString(), strTo));
        QVERIFY2(strError.contains(QStringLiteral("not found")), qPrintable(strError));
    }

    void importKeepsHostError()
    {
        CAbstractDBOperation op;
        QVERIFY(op.GetError().isEmpty());
        StandIn::Script::Instance().SetAnswer("CDBImportImplHelper::ImportSingleDB2x", false, 1);
        QVERIFY(!op.ImportDB(QStringLiteral("/old/Quellith")));
        const QString strHostError = op.GetError();
        QCOMPARE(strHostError, QStringLiteral("The database import failed (scripted)."));
        // A path of another database is refused without touching the text.
        QVERIFY(!op.ImportDB(QStringLiteral("/old/Quellith.bak")));
        QCOMPARE(op.GetError(), strHostError);
        // The count is still 1 from the first import: the refused path never reached the helper.
        // That is why the earlier error text survives, although this call returned false too.
        QCOMPARE(StandIn::Journal::Instance().Count("CDBImportImplHelper::ImportSingleDB2x"), 1);
    }
};

QTEST_GUILESS_MAIN(tst_DBCheck)
#include "tst_DBCheck.moc"
