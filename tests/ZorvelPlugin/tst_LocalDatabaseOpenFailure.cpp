// A database that cannot be opened: the debugger line names the error, the
// connection stays, and every statement and the stored parameter record
// report failure or fall back to defaults without writing anything.
#include "LocalDatabase.h"
#include "StoredParamConfig.h"

#include <QTemporaryDir>
#include <QtTest>

#include <Corvane/FileUtil.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>

using namespace StatusMonitorPlugin;

// This test needs a process of its own, because the module opens its connection once and keeps it;
// after a successful open in the same process the failure could not be brought about.
class tst_LocalDatabaseOpenFailure : public QObject
{
    Q_OBJECT

private slots:
    void openFailureIsReportedAndStatementsFail();
};

void tst_LocalDatabaseOpenFailure::openFailureIsReportedAndStatementsFail()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Corvane::FileUtil::SetCurExeDirForTesting(dir.path().toStdString());
    // Has to be set before the first GetDBConnection(), the call that opens the file.
    StandIn::Script::Instance().SetAnswer("CSQLite3Conn::Open", "unable to open database file", 1);

    Kelvault::CSQLite3Conn* pConn = GetDBConnection();
    QVERIFY(pConn);
    QVERIFY(!pConn->IsOpen());
    QCOMPARE(GetDBConnection(), pConn);
    // Two calls, one open: a failed open is not tried again, so the module stays without a
    // database for the rest of the process.
    QCOMPARE(StandIn::Journal::Instance().Count("CSQLite3Conn::Open"), 1);
    QCOMPARE(StandIn::Journal::Instance().Last("CSQLite3Conn::Open").mapArgs.value("path").toString(),
             dir.path() + "/Quellith");
    QCOMPARE(StandIn::Journal::Instance().Last("XRT_OutputDebug").mapArgs.value("text").toString(),
             QString("SSSSSSSS,unable to open database file"));

    QVERIFY(!DBExecute("SELECT 1"));
    QVERIFY(!InsertParamsConfig({5, "x", ""}));
    std::vector<ParamsConfigRow> rows;
    QVERIFY(!SelectParamsConfig(rows, ""));
    QVERIFY(!UpdateParamsConfig({5, "x", ""}));
    std::vector<EventSubdescription> entries;
    QVERIFY(!SelectEventSubcription(entries));
    QVERIFY(!InsertEventSubcription({{0, 1, true}}));
    // Succeeds even now because an empty list runs no statement. The empty save below fails, since
    // it still has to clear the table.
    QVERIFY(InsertEventSubcription({}));
    QVERIFY(!SaveEventSubcription({{0, 1, true}}));
    QVERIFY(!SaveEventSubcription({}));

    // The refused statements above may be in the journal too, so the check below compares against
    // this count and not against zero.
    const int nExecutes = StandIn::Journal::Instance().Count("CSQLite3Conn::Execute");
    StoredParamConfig config;
    config.Load();
    StoredParamRecord record;
    config.GetRecord(record);
    QCOMPARE(record.number, 7);
    QCOMPARE(record.folder, std::string("C:/Access Controller"));
    // Only the read was tried: no default row after a failed read.
    QCOMPARE(StandIn::Journal::Instance().Count("CSQLite3Conn::Execute"), nExecutes + 1);

    Corvane::FileUtil::SetCurExeDirForTesting(std::string());
    StandIn::Script::Instance().Clear();
}

QTEST_GUILESS_MAIN(tst_LocalDatabaseOpenFailure)
#include "tst_LocalDatabaseOpenFailure.moc"
