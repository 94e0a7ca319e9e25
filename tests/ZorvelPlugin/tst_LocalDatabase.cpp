// The module's database statements and the stored parameter record, against
// a real SQLite file in a temporary executable folder. The test reads and
// prepares the tables through a connection of its own.
#include "LocalDatabase.h"
#include "StoredParamConfig.h"

#include <QTemporaryDir>
#include <QtTest>

#include <SubscriptionEntries.h>

#include <Corvane/FileUtil.h>
#include <Kelvault/SQLite3Conn.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/HostDatabaseSchema.h>

using namespace StatusMonitorPlugin;

using TestSupport::Describe;

namespace {

// Rows of a table as "a|b|c" texts, in rowid order.
QStringList Rows(Kelvault::CSQLite3Conn& conn, const std::string& strTable)
{
    // Columns are joined in table order, and an empty last column leaves a trailing bar: type 5
    // with content "x" and no GUID gives "5|x|". Stored parameter content has bars of its own, so
    // these texts are good for comparing whole but cannot be split back into columns.
    Kelvault::CSQLite3Recordset rs;
    conn.Execute("SELECT * FROM " + strTable + " ORDER BY rowid", rs);
    QStringList rows;
    for (; !rs.IsEOF(); rs.Next()) {
        QStringList cols;
        for (int c = 0; c < rs.GetColumnCount(); ++c) {
            cols << QString::fromStdString(rs.GetString(c));
        }
        rows << cols.join('|');
    }
    return rows;
}

// The name serves both the journal and the script. Both are singletons and the name does not tell
// connections apart, so statements run through m_check count as well. Script a failure only after
// the test's own preparing statements, or one of them will use it up.
const char* const kExecute = "CSQLite3Conn::Execute";

} // namespace

// Two connections work on one database file: m_check belongs to the test, and the module keeps its
// own behind GetDBConnection(). The tables last for the whole run and init() only empties them, so
// a test that drops or changes a table has to put it back.
class tst_LocalDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void dbPath_data();
    void dbPath();
    void connectionOpensTheFileInTheExecutableFolder();

    void paramsConfigInsertAndSelect();
    void paramsConfigGuidIsBound_data();
    void paramsConfigGuidIsBound();
    void paramsConfigUpdate();
    void failedSelectAppendsNothing();

    void subscriptionInsertAndSelect();
    void subscriptionInsertStopsAtFirstFailure();
    void subscriptionSave_data();
    void subscriptionSave();
    void subscriptionSaveFailureLeavesStoredRows_data();
    void subscriptionSaveFailureLeavesStoredRows();

    void storedParamsDefaultRow();
    void storedParamsLoad_data();
    void storedParamsLoad();
    void storedParamsSave();
    void storedParamsSaveWithoutRowWritesNothing();
    void storedParamsFailedReadAddsNoRow();

private:
    // A failing QVERIFY2 returns from this helper only. The test is marked as failed, but the
    // calling function carries on with its next line.
    void Exec(const std::string& strSql) { QVERIFY2(m_check.Execute(strSql), strSql.c_str()); }
    void FailSecondInsertOfMinor(int nMinor);

    // Declared before m_check, so it is destroyed after it: the connection is gone before the
    // folder is removed.
    QTemporaryDir m_dir;
    std::string m_strDBPath;
    Kelvault::CSQLite3Conn m_check;
};

void tst_LocalDatabase::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Must come before the first GetDBConnection(), because the module goes on using the
    // connection it got then.
    Corvane::FileUtil::SetCurExeDirForTesting(m_dir.path().toStdString());
    // Put together by hand rather than with MakeDBPath(), so that the path comparison in the
    // connection test does not rest on the function it checks.
    m_strDBPath = m_dir.path().toStdString() + "/Quellith";
    // The host creates the tables before the module uses them.
    m_check.Open(m_strDBPath, true, std::string());
    for (const ViewBroker::HostTableSchema& table : ViewBroker::HostDatabaseSchema::Tables("Quellith")) {
        Exec(table.strCreateSql);
    }
}

void tst_LocalDatabase::init()
{
    // Cleared first, since a scripted Execute failure left by the previous test would otherwise
    // strike the statements below. The journal is cleared last, so that these statements do not
    // show up in the counts of the test.
    StandIn::Script::Instance().Clear();
    Exec("DELETE FROM ParamsConfig");
    Exec("DELETE FROM EventSubcription");
    Exec("DROP TRIGGER IF EXISTS FailInsert");
    StandIn::Journal::Instance().Clear();
}

void tst_LocalDatabase::cleanupTestCase()
{
    StandIn::Script::Instance().Clear();
    Corvane::FileUtil::SetCurExeDirForTesting(std::string());
}

void tst_LocalDatabase::FailSecondInsertOfMinor(int nMinor)
{
    // RAISE(ABORT) undoes the one refused INSERT but keeps earlier statements and leaves an open
    // transaction open, so any clearing up is left to the code under test. SQLite allows no bound
    // parameters inside a trigger, hence the number in the text. init() drops the trigger by its
    // fixed name.
    Exec("CREATE TRIGGER FailInsert BEFORE INSERT ON EventSubcription WHEN NEW.minor = " + std::to_string(nMinor)
         + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

void tst_LocalDatabase::dbPath_data()
{
    // A separator is added only when the folder does not already end in a slash or a backslash,
    // and the one added is a slash. The last row checks that bytes outside ASCII pass through
    // unchanged.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("slash at the end") << "/opt/client/" << "/opt/client/Quellith";
    QTest::newRow("no separator") << "/opt/client" << "/opt/client/Quellith";
    QTest::newRow("backslash at the end") << "C:\\Client\\" << "C:\\Client\\Quellith";
    QTest::newRow("utf-8 folder") << QString::fromUtf8("/opt/kl\xc3\xa4nt") << QString::fromUtf8("/opt/kl\xc3\xa4nt/Quellith");
}

void tst_LocalDatabase::dbPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(QString::fromStdString(MakeDBPath(folder.toStdString())), path);
}

void tst_LocalDatabase::connectionOpensTheFileInTheExecutableFolder()
{
    Kelvault::CSQLite3Conn* pConn = GetDBConnection();
    QVERIFY(pConn);
    QVERIFY(pConn->IsOpen());
    QCOMPARE(QString::fromStdString(pConn->GetPath()), QString::fromStdString(m_strDBPath));
    QCOMPARE(GetDBConnection(), pConn);
}

void tst_LocalDatabase::paramsConfigInsertAndSelect()
{
    // The types go in as 5, 2, 3, so rows[1] being type 2 shows that the select keeps the stored
    // order and does not sort by type.
    QVERIFY(InsertParamsConfig({5, "1|7|00:00:00|C:/Access Controller|0", ""}));
    QVERIFY(InsertParamsConfig({2, "a", "{GUID-1}"}));
    QVERIFY(InsertParamsConfig({3, "b", "{GUID-2}"}));
    QCOMPARE(Rows(m_check, "ParamsConfig"),
             QStringList({"5|1|7|00:00:00|C:/Access Controller|0|", "2|a|{GUID-1}", "3|b|{GUID-2}"}));

    std::vector<ParamsConfigRow> rows;
    // An empty GUID means no filter here, so all three rows come back, including the one whose
    // GUID is empty.
    QVERIFY(SelectParamsConfig(rows, ""));
    QCOMPARE(rows.size(), size_t(3));
    QCOMPARE(rows[1].ParamsType, 2);
    QCOMPARE(rows[1].ParamsContent, std::string("a"));
    QCOMPARE(rows[1].DeviceGUID, std::string("{GUID-1}"));

    // With a GUID only its rows, appended after what the vector holds.
    QVERIFY(SelectParamsConfig(rows, "{GUID-2}"));
    QCOMPARE(rows.size(), size_t(4));
    QCOMPARE(rows[3].ParamsType, 3);
    QCOMPARE(rows[3].DeviceGUID, std::string("{GUID-2}"));

    std::vector<ParamsConfigRow> none;
    // No match is still a success. False is kept for a statement that failed, and callers have to
    // look at the vector to tell whether anything was found.
    QVERIFY(SelectParamsConfig(none, "{GUID-unknown}"));
    QVERIFY(none.empty());
}

void tst_LocalDatabase::paramsConfigGuidIsBound_data()
{
    QTest::addColumn<QString>("guid");
    QTest::newRow("single quote") << "{AB'CD}";
    QTest::newRow("double quote") << "{AB\"CD}";
    QTest::newRow("injection") << "x' OR '1'='1";
    // Pasted into the statement text, this value would end the INSERT and empty the table. Bound
    // as a parameter it is stored and compared as plain text.
    QTest::newRow("statement end") << "x'); DELETE FROM ParamsConfig; --";
}

void tst_LocalDatabase::paramsConfigGuidIsBound()
{
    QFETCH(QString, guid);
    const std::string strGuid = guid.toStdString();
    QVERIFY(InsertParamsConfig({1, "other", "{OTHER}"}));
    QVERIFY(InsertParamsConfig({4, "it's \"mine\"", strGuid}));
    QVERIFY(InsertParamsConfig({4, "also mine", strGuid}));

    std::vector<ParamsConfigRow> rows;
    QVERIFY(SelectParamsConfig(rows, strGuid));
    QCOMPARE(rows.size(), size_t(2));
    QCOMPARE(rows[0].ParamsContent, std::string("it's \"mine\""));
    QCOMPARE(rows[0].DeviceGUID, strGuid);
    QCOMPARE(rows[1].ParamsContent, std::string("also mine"));

    // Taken before the update and before Rows() runs its own statement, so the last entry is the
    // select. Its text must not contain the GUID, and its single parameter is that GUID.
    const StandIn::JournalEntry last = StandIn::Journal::Instance().Last(kExecute);
    QVERIFY(!last.mapArgs.value("sql").toString().contains(guid));
    QCOMPARE(last.mapArgs.value("params").toInt(), 1);

    // The update goes by type and GUID together and changes every match: both type 4 rows get the
    // new content, and the row of the other device stays as it was.
    QVERIFY(UpdateParamsConfig({4, "changed", strGuid}));
    QCOMPARE(Rows(m_check, "ParamsConfig"),
             QStringList({"1|other|{OTHER}", "4|changed|" + guid, "4|changed|" + guid}));
}

void tst_LocalDatabase::paramsConfigUpdate()
{
    QVERIFY(InsertParamsConfig({5, "old", ""}));
    QVERIFY(InsertParamsConfig({5, "device", "{D1}"}));
    QVERIFY(InsertParamsConfig({6, "other type", ""}));

    // Here an empty GUID is a value to match and not a wildcard as in the select: of the two type
    // 5 rows only the one without a GUID changes. The three bound values are the content, the type
    // and the GUID.
    QVERIFY(UpdateParamsConfig({5, "new", ""}));
    QCOMPARE(StandIn::Journal::Instance().Last(kExecute).mapArgs.value("params").toInt(), 3);
    QCOMPARE(Rows(m_check, "ParamsConfig"), QStringList({"5|new|", "5|device|{D1}", "6|other type|"}));

    // No matching row: nothing changes.
    QVERIFY(UpdateParamsConfig({7, "nobody", ""}));
    QCOMPARE(Rows(m_check, "ParamsConfig"), QStringList({"5|new|", "5|device|{D1}", "6|other type|"}));
}

void tst_LocalDatabase::failedSelectAppendsNothing()
{
    QVERIFY(InsertParamsConfig({5, "x", ""}));
    QVERIFY(InsertEventSubcription({{2, 1, true}}));
    // Each vector starts with one element, so that both an appended row and a cleared vector would
    // show up in the size.
    std::vector<ParamsConfigRow> rows(1);
    Entries entries(1);

    // Two failing answers, one for each select that follows.
    StandIn::Script::Instance().SetAnswer(kExecute, "disk I/O error", 2);
    QVERIFY(!SelectParamsConfig(rows, ""));
    QVERIFY(!SelectEventSubcription(entries));
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(entries.size(), size_t(1));

    // A table without the expected columns fails the read the same way.
    Exec("DROP TABLE ParamsConfig");
    Exec("CREATE TABLE ParamsConfig (ParamsType INTEGER)");
    // With a row in the table, a select that does run has a record to read, and that record lacks
    // two of the columns.
    Exec("INSERT INTO ParamsConfig VALUES (5)");
    QVERIFY(!SelectParamsConfig(rows, ""));
    QCOMPARE(rows.size(), size_t(1));
    Exec("DROP TABLE ParamsConfig");
    // The later tests share this table, so the full set of columns has to be back before this one
    // ends.
    Exec("CREATE TABLE ParamsConfig (ParamsType INTEGER, ParamsContent TEXT, DeviceGUID TEXT)");
}

void tst_LocalDatabase::subscriptionInsertAndSelect()
{
    const int nBefore = StandIn::Journal::Instance().Count(kExecute);
    // An empty list succeeds without running a statement, which the unchanged count proves.
    QVERIFY(InsertEventSubcription({}));
    QCOMPARE(StandIn::Journal::Instance().Count(kExecute), nBefore);

    QVERIFY(InsertEventSubcription({{0, 3, true}, {2, 1, false}, {3, 7, true}}));
    const StandIn::JournalEntry last = StandIn::Journal::Instance().Last(kExecute);
    QCOMPARE(last.mapArgs.value("sql").toString(), QString(" INSERT INTO EventSubcription VALUES (?, ?, ?) "));
    // Three parameters for a list of three entries means one INSERT per entry with its own major,
    // minor and flag; a single combined statement would have bound nine.
    QCOMPARE(last.mapArgs.value("params").toInt(), 3);
    QCOMPARE(Rows(m_check, "EventSubcription"), QStringList({"0|3|1", "2|1|0", "3|7|1"}));

    // A flag other than 0 or 1 written by someone else still reads as set;
    // the entries are appended after those the vector holds.
    Exec("INSERT INTO EventSubcription VALUES (1, 2, 5)");
    Entries entries{{9, 9, false}};
    QVERIFY(SelectEventSubcription(entries));
    QCOMPARE(Describe(entries), QString("9/9/0 0/3/1 2/1/0 3/7/1 1/2/1"));
}

void tst_LocalDatabase::subscriptionInsertStopsAtFirstFailure()
{
    FailSecondInsertOfMinor(2);
    // The insert alone is not all or nothing: 0/1 was stored before 0/2 was refused and it stays,
    // while 0/3 is not written. A caller that needs the old rows kept on failure has to use
    // SaveEventSubcription().
    QVERIFY(!InsertEventSubcription({{0, 1, true}, {0, 2, true}, {0, 3, true}}));
    QCOMPARE(Rows(m_check, "EventSubcription"), QStringList({"0|1|1"}));
}

void tst_LocalDatabase::subscriptionSave_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("replaces") << Entries{{3, 4, true}, {1, 0, false}} << QStringList({"3|4|1", "1|0|0"});
    // Saving an empty list clears the table, whereas inserting an empty list does nothing.
    QTest::newRow("empty") << Entries{} << QStringList();
}

void tst_LocalDatabase::subscriptionSave()
{
    QFETCH(Entries, entries);
    QFETCH(QStringList, stored);
    // Rows that are not in the new list must be gone after the save, which shows that it replaces
    // and does not merge.
    QVERIFY(InsertEventSubcription({{0, 0, true}, {2, 5, false}}));
    QVERIFY(SaveEventSubcription(entries));
    QCOMPARE(Rows(m_check, "EventSubcription"), stored);
    // The connection is shared, so a transaction still open here would swallow the statements of
    // later callers.
    QVERIFY(!GetDBConnection()->InTransaction());
}

void tst_LocalDatabase::subscriptionSaveFailureLeavesStoredRows_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("second insert refused") << "insert";
    QTest::newRow("delete refused") << "delete";
    QTest::newRow("begin fails") << "begin";
    QTest::newRow("commit fails") << "commit";
}

void tst_LocalDatabase::subscriptionSaveFailureLeavesStoredRows()
{
    // The cases break the save at its four stages: begin, delete, insert and commit. Whichever one
    // fails, the old rows must still be there and no transaction may stay open.
    QFETCH(QString, failure);
    if (failure == "commit") {
        // A deferred foreign key lets every statement pass and fails the commit.
        Exec("DROP TABLE EventSubcription");
        Exec("CREATE TABLE Majors (id INTEGER PRIMARY KEY)");
        // These ids cover the majors 0, 2 and 3 stored below. The save then writes major 1, which
        // has no parent row, and the deferred check reports that only at the commit.
        Exec("INSERT INTO Majors VALUES (0), (2), (3)");
        Exec("CREATE TABLE EventSubcription (major INTEGER REFERENCES Majors(id) DEFERRABLE INITIALLY DEFERRED,"
             " minor INTEGER, flag INTEGER)");
        // SQLite keeps this setting per connection, so it has to go through the module's
        // connection; set on m_check it would not touch the save.
        QVERIFY(DBExecute("PRAGMA foreign_keys = ON"));
    }
    QVERIFY(InsertEventSubcription({{0, 0, true}, {2, 5, false}, {3, 1, true}}));
    const QStringList before = Rows(m_check, "EventSubcription");

    if (failure == "insert") {
        // 8 is the second of the minors 7, 8 and 9. By then the old rows are deleted and one new
        // row is in, so only a rollback can bring the old state back.
        FailSecondInsertOfMinor(8);
    } else if (failure == "delete") {
        Exec("CREATE TRIGGER FailInsert BEFORE DELETE ON EventSubcription BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else if (failure == "begin") {
        // The next statement to run is the save's own begin; before was already read above, so it
        // does not use up the answer.
        StandIn::Script::Instance().SetAnswer(kExecute, "database is locked", 1);
    }
    QVERIFY(!SaveEventSubcription({{1, 7, true}, {1, 8, true}, {1, 9, true}}));
    QCOMPARE(Rows(m_check, "EventSubcription"), before);
    // After a commit refused by a deferred foreign key SQLite leaves the transaction open, so the
    // save has to roll back in that case too.
    QVERIFY(!GetDBConnection()->InTransaction());

    if (failure == "commit") {
        // The module's connection and the table are shared with the later tests, so both go back
        // to their plain state. The table that refers to Majors is dropped before Majors itself.
        QVERIFY(DBExecute("PRAGMA foreign_keys = OFF"));
        Exec("DROP TABLE EventSubcription");
        Exec("DROP TABLE Majors");
        Exec("CREATE TABLE EventSubcription (major INTEGER, minor INTEGER, flag INTEGER)");
    }
    // The connection is usable afterwards.
    Exec("DROP TRIGGER IF EXISTS FailInsert");
    QVERIFY(SaveEventSubcription({{2, 2, true}}));
    QCOMPARE(Rows(m_check, "EventSubcription"), QStringList({"2|2|1"}));
}

void tst_LocalDatabase::storedParamsDefaultRow()
{
    StoredParamConfig config;
    StoredParamRecord record;
    // Before Load() the record holds its constructed values, flag false and number 0. The defaults
    // with number 7 appear only once Load() has found no stored row.
    config.GetRecord(record);
    QCOMPARE(record.flag, false);
    QCOMPARE(record.number, 0);
    QCOMPARE(record.folder, std::string());

    config.Load();
    config.GetRecord(record);
    QCOMPARE(record.flag, true);
    QCOMPARE(record.number, 7);
    QCOMPARE(record.time, std::string("00:00:00"));
    QCOMPARE(record.folder, std::string("C:/Access Controller"));
    QCOMPARE(record.value, int64_t(0));
    // The stored text reads as type 5, then the content as flag, number, time, folder and value,
    // then an empty GUID after the last bar.
    QCOMPARE(Rows(m_check, "ParamsConfig"), QStringList({"5|1|7|00:00:00|C:/Access Controller|0|"}));

    // Neither a repeated load nor a second object adds another row, because the first default row
    // is now found.
    config.Load();
    StoredParamConfig second;
    second.Load();
    QCOMPARE(Rows(m_check, "ParamsConfig").size(), 1);
}

void tst_LocalDatabase::storedParamsLoad_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<qlonglong>("value");
    QTest::newRow("five parts") << "0|3|12:30:00|D:/x|17" << false << 3 << "12:30:00" << "D:/x" << 17LL;
    // Only 1 counts as set here, unlike the subscription flag, where a stored 5 reads as set.
    QTest::newRow("flag 2 is not set") << "2|3|12:30:00|D:/x|17" << false << 3 << "12:30:00" << "D:/x" << 17LL;
    // The empty folder between two bars still counts as a part, so this text has five. Its value
    // does not fit in 32 bits.
    QTest::newRow("flag 1") << "1|-4|23:59:59||9000000000" << true << -4 << "23:59:59" << "" << 9000000000LL;
    // Any other number of parts leaves the record as constructed.
    QTest::newRow("four parts") << "1|3|12:30:00|D:/x" << false << 0 << "" << "" << 0LL;
    QTest::newRow("six parts") << "1|3|12:30:00|D:/x|17|1" << false << 0 << "" << "" << 0LL;
}

void tst_LocalDatabase::storedParamsLoad()
{
    QFETCH(QString, content);
    // A readable row of another type stands first in the table, so a load that took the first row
    // and ignored the type would be caught.
    QVERIFY(InsertParamsConfig({2, "1|1|01:01:01|not this|1", ""}));
    QVERIFY(InsertParamsConfig({5, content.toStdString(), ""}));
    StoredParamConfig config;
    config.Load();
    StoredParamRecord record;
    config.GetRecord(record);
    QTEST(record.flag, "flag");
    QTEST(int(record.number), "number");
    QTEST(QString::fromStdString(record.time), "time");
    QTEST(QString::fromStdString(record.folder), "folder");
    QTEST(qlonglong(record.value), "value");
    // Still two rows: content with the wrong number of parts is not replaced by the default row,
    // since a type 5 row does exist.
    QCOMPARE(Rows(m_check, "ParamsConfig").size(), 2);
}

void tst_LocalDatabase::storedParamsSave()
{
    StoredParamConfig config;
    // The load is needed for its side effect: it creates the row that Save() then updates.
    config.Load();
    StoredParamRecord record;
    record.flag = true;
    record.number = 2;
    record.time = "01:00:00";
    record.folder = "E:/y";
    record.value = 17;
    config.Save(record);
    QCOMPARE(Rows(m_check, "ParamsConfig"), QStringList({"5|1|2|01:00:00|E:/y|17|"}));

    // A value beyond 32 bits is written in full and loads back unchanged.
    record.flag = false;
    // This is 2^33 + 5, so a value cut down to 32 bits anywhere on the way would come back as 5.
    record.value = 8589934597LL;
    config.Save(record);
    QCOMPARE(Rows(m_check, "ParamsConfig"), QStringList({"5|0|2|01:00:00|E:/y|8589934597|"}));
    StoredParamRecord kept;
    config.GetRecord(kept);
    QCOMPARE(qlonglong(kept.value), 8589934597LL);

    // A new object has to take the record from the database, while the check above could be met
    // from memory alone.
    StoredParamConfig reloaded;
    reloaded.Load();
    StoredParamRecord loaded;
    reloaded.GetRecord(loaded);
    QCOMPARE(loaded.flag, false);
    QCOMPARE(loaded.number, 2);
    QCOMPARE(loaded.time, std::string("01:00:00"));
    QCOMPARE(loaded.folder, std::string("E:/y"));
    QCOMPARE(qlonglong(loaded.value), 8589934597LL);
}

void tst_LocalDatabase::storedParamsSaveWithoutRowWritesNothing()
{
    StoredParamConfig config;
    StoredParamRecord record;
    record.number = 3;
    // Save() updates and does not insert, so with no type 5 row the database stays empty. The
    // object still keeps the record and hands it out below.
    config.Save(record);
    QVERIFY(Rows(m_check, "ParamsConfig").isEmpty());
    StoredParamRecord kept;
    config.GetRecord(kept);
    QCOMPARE(kept.number, 3);
}

void tst_LocalDatabase::storedParamsFailedReadAddsNoRow()
{
    QVERIFY(InsertParamsConfig({5, "0|3|12:30:00|D:/x|17", ""}));
    // Scripted after the insert so that it strikes the read inside Load(). A failed read must not
    // be taken for an empty table, or the default row would be added beside the stored one.
    StandIn::Script::Instance().SetAnswer(kExecute, "database is locked", 1);
    StoredParamConfig config;
    config.Load();
    StoredParamRecord record;
    config.GetRecord(record);
    // The default record is handed out, but no second type-5 row is written.
    QCOMPARE(record.number, 7);
    QCOMPARE(Rows(m_check, "ParamsConfig"), QStringList({"5|0|3|12:30:00|D:/x|17|"}));
}

QTEST_GUILESS_MAIN(tst_LocalDatabase)
#include "tst_LocalDatabase.moc"
