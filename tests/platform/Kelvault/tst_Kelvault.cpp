// The database wrapper over sqlite3: bound values, failures as exceptions,
// transactions and reading a record set.
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <Kelvault/SQLite3Conn.h>

using Kelvault::CSQLite3Conn;
using Kelvault::CSQLite3Recordset;
using Kelvault::CSQLite3Value;
using Kelvault::CSQlite3Error;

// Runs the wrapper against a real database file. Qt Test calls init and cleanup around each test
// function and data row, so a test starts with an open connection and an empty table t in a new
// temporary directory. The tests write through Execute with a list of values and read back through
// a record set that Execute fills, while Count gives the number of rows from a separate query.
class tst_Kelvault : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
    std::unique_ptr<CSQLite3Conn> m_pConn;

    // COUNT(*) gives one row even for an empty table, so column 0 can be read straight after the
    // query.
    int Count()
    {
        CSQLite3Recordset rs;
        m_pConn->Execute("SELECT COUNT(*) FROM t", rs);
        return rs.GetInt(0);
    }

private slots:
    void init()
    {
        m_pDir.reset(new QTemporaryDir);
        m_pConn.reset(new CSQLite3Conn);
        QVERIFY(m_pConn->Open(m_pDir->filePath("db").toStdString(), true, ""));
        m_pConn->Execute("CREATE TABLE t (id INTEGER, name TEXT, weight REAL)");
    }

    void cleanup()
    {
        // The connection goes before the directory holding its file; otherwise the directory would
        // be removed under an open database, which Windows refuses.
        m_pConn.reset();
        m_pDir.reset();
    }

    void boundValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("single quote") << "O'Brien";
        // Pasted into the SQL, this text would end the literal and the INSERT, then run the DROP;
        // bound, it is only text.
        QTest::newRow("statement in a value") << "x'); DROP TABLE t; --";
        QTest::newRow("double quotes") << "say \"hi\"";
        QTest::newRow("question mark") << "?";
        // One two-byte and one three-byte UTF-8 character. The r after \xbc is no hex digit, so it
        // ends the escape; a letter from a to f there would be read into it.
        QTest::newRow("non-ASCII") << QString::fromUtf8("T\xc3\xbcr 3 \xe9\x97\xa8");
        QTest::newRow("empty") << "";
    }

    void boundValues()
    {
        QFETCH(QString, text);
        const std::string strText = text.toUtf8().toStdString();
        m_pConn->Execute("INSERT INTO t VALUES (?, ?, ?)", {7, strText, 1.5});
        CSQLite3Recordset rs;
        // The text is bound again as the search value, so finding the row shows that it survived
        // both the write and the comparison.
        m_pConn->Execute("SELECT id, name, weight FROM t WHERE name = ?", {strText}, rs);
        QCOMPARE(rs.GetRowCount(), size_t(1));
        QCOMPARE(rs.GetInt(0), 7);
        QCOMPARE(rs.GetString(1), strText);
        // std::to_string(1.5) is "1.500000": a REAL read as text has six decimals, not SQLite's
        // own "1.5".
        QCOMPARE(rs.GetString(2), std::to_string(1.5));
        QVERIFY(m_pConn->TableExists("t"));
        QCOMPARE(Count(), 1);
    }

    void nullAndLargeValues()
    {
        // 9000000000 is beyond the 32-bit maximum of 2147483647, hence GetInt64 below. The
        // default-constructed name reads back as an empty string, just as stored empty text does.
        m_pConn->Execute("INSERT INTO t VALUES (?, ?, ?)", {CSQLite3Value(9000000000LL), CSQLite3Value(), CSQLite3Value()});
        CSQLite3Recordset rs;
        m_pConn->Execute("SELECT id, name FROM t", rs);
        QCOMPARE(rs.GetInt64(0), 9000000000LL);
        QCOMPARE(rs.GetString(1), std::string());
    }

    void failuresThrow_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("params");
        QTest::newRow("syntax error") << "SELEKT * FROM t" << 0;
        QTest::newRow("unknown table") << "SELECT * FROM nowhere" << 0;
        // SQLite itself treats unbound parameters as NULL and would insert this row, so the
        // wrapper has to compare the counts.
        QTest::newRow("too few values") << "INSERT INTO t VALUES (?, ?, ?)" << 2;
        QTest::newRow("too many values") << "INSERT INTO t VALUES (?, ?, ?)" << 4;
        QTest::newRow("table exists") << "CREATE TABLE t (x)" << 0;
    }

    void failuresThrow()
    {
        QFETCH(QString, sql);
        QFETCH(int, params);
        // Parentheses choose the constructor that makes this many copies of the value 1; zero
        // gives an empty list.
        const std::vector<CSQLite3Value> vecParams(static_cast<size_t>(params), CSQLite3Value(1));
        bool bThrown = false;
        try {
            m_pConn->Execute(sql.toStdString(), vecParams);
        } catch (const CSQlite3Error& e) {
            bThrown = true;
            QVERIFY(e.ErrCode() != 0);
            QVERIFY(std::string(e.ErrMsg()).size() > 0);
        }
        QVERIFY(bThrown);
        // A failed statement must leave no row behind, and the connection must still answer
        // queries.
        QCOMPARE(Count(), 0);
    }

    void closedConnectionThrows()
    {
        m_pConn->Close();
        QVERIFY(!m_pConn->IsOpen());
        QVERIFY_EXCEPTION_THROWN(m_pConn->Execute("SELECT 1"), CSQlite3Error);
        CSQLite3Conn conn;
        // SQLite creates a missing file but not missing directories, so this open fails.
        QVERIFY_EXCEPTION_THROWN(conn.Open(m_pDir->filePath("missing/sub/db").toStdString(), false, ""), CSQlite3Error);
    }

    void rollbackKeepsRows()
    {
        m_pConn->Execute("INSERT INTO t VALUES (?, ?, ?)", {1, "kept", 0.0});
        QVERIFY(!m_pConn->InTransaction());
        m_pConn->Begin();
        QVERIFY(m_pConn->InTransaction());
        m_pConn->Execute("INSERT INTO t VALUES (?, ?, ?)", {2, "dropped", 0.0});
        m_pConn->Execute("DELETE FROM t WHERE id = ?", {1});
        // One row was added and one deleted, so the count is 1 both here and after the rollback;
        // only the name "kept" below tells the two states apart.
        QCOMPARE(Count(), 1);
        m_pConn->Rollback();
        QVERIFY(!m_pConn->InTransaction());
        CSQLite3Recordset rs;
        m_pConn->Execute("SELECT id, name FROM t", rs);
        QCOMPARE(rs.GetRowCount(), size_t(1));
        QCOMPARE(rs.GetString(1), std::string("kept"));

        m_pConn->Begin();
        m_pConn->Execute("INSERT INTO t VALUES (?, ?, ?)", {3, "committed", 0.0});
        m_pConn->Commit();
        QCOMPARE(Count(), 2);
    }

    void recordSet()
    {
        for (int i = 1; i <= 3; ++i) {
            m_pConn->Execute("INSERT INTO t VALUES (?, ?, ?)", {i, "n" + std::to_string(i), i * 0.5});
        }
        CSQLite3Recordset rs;
        m_pConn->Execute("SELECT id AS number, name FROM t ORDER BY id", rs);
        QCOMPARE(rs.GetColumnCount(), 2);
        QCOMPARE(rs.GetColumnName(0), std::string("number"));
        QCOMPARE(rs.GetColumnName(1), std::string("name"));
        QVERIFY_EXCEPTION_THROWN(rs.GetColumnName(2), CSQlite3Error);
        // Starts at the first id and rises once per row, so three rows leave it at 4; a loop that
        // ended early would show there.
        int nExpected = 1;
        for (; !rs.IsEOF(); rs.Next(), ++nExpected) {
            QCOMPARE(rs.GetInt(0), nExpected);
            QCOMPARE(rs.GetString(1), "n" + std::to_string(nExpected));
            QCOMPARE(rs.GetString(0), std::to_string(nExpected));
            QVERIFY_EXCEPTION_THROWN(rs.GetInt(2), CSQlite3Error);
            QVERIFY_EXCEPTION_THROWN(rs.GetInt(-1), CSQlite3Error);
        }
        QCOMPARE(nExpected, 4);
        // Past the end: reading throws, moving on stays at the end.
        QVERIFY_EXCEPTION_THROWN(rs.GetInt(0), CSQlite3Error);
        rs.Next();
        QVERIFY(rs.IsEOF());

        // A record set is refilled by the next query.
        m_pConn->Execute("SELECT name FROM t WHERE id = ?", {2}, rs);
        QCOMPARE(rs.GetColumnCount(), 1);
        QCOMPARE(rs.GetRowCount(), size_t(1));
        QCOMPARE(rs.GetString(0), std::string("n2"));
        // A query without matches is no error: the set is at its end at once.
        m_pConn->Execute("SELECT name FROM t WHERE id = ?", {99}, rs);
        QVERIFY(rs.IsEOF());
    }
};

QTEST_GUILESS_MAIN(tst_Kelvault)
#include "tst_Kelvault.moc"
