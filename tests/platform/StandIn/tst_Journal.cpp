// The stand-ins' journal: a bounded memory of the newest entries, and a file
// that receives every entry as it is recorded, from any thread.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

#include <StandIn/Journal.h>

using StandIn::Journal;
using StandIn::JournalEntry;

namespace {

// Opens the file anew by its path, so it can be called while the journal still has the file open
// for writing. A path that cannot be opened gives an empty list. A line that is not valid JSON
// still adds an empty object, so damage shows up as an entry without a call and not as a shorter
// list.
QList<QJsonObject> ReadLines(const QString& strPath)
{
    QFile file(strPath);
    QList<QJsonObject> lst;
    if (!file.open(QIODevice::ReadOnly)) {
        return lst;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Splitting "x\ny\n" gives "x", "y" and an empty piece after the last newline, which would
        // otherwise count as an extra entry.
        if (!line.isEmpty()) {
            lst.append(QJsonDocument::fromJson(line).object());
        }
    }
    return lst;
}

QStringList CallsOf(const QList<QJsonObject>& lst)
{
    QStringList lstCalls;
    for (const QJsonObject& obj : lst) {
        lstCalls.append(obj.value("call").toString());
    }
    return lstCalls;
}

QStringList CallsOf(const QList<JournalEntry>& lst)
{
    QStringList lstCalls;
    for (const JournalEntry& e : lst) {
        lstCalls.append(e.strCall);
    }
    return lstCalls;
}

} // namespace

// Every test works on the one Journal instance of the process, so capacity, stored entries and an
// open stream would carry over from one test to the next if init() did not reset them.
class tst_Journal : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again for each data row, so a test that
    // stopped halfway with its stream open does not affect the next one.
    void init()
    {
        Journal::Instance().CloseStream();
        Journal::Instance().SetCapacity(Journal::kDefaultCapacity);
        Journal::Instance().Clear();
    }

    // No init() follows the last test, so the shared journal is reset once more here.
    void cleanupTestCase() { init(); }

    // Memory keeps the newest entries, oldest first, with their running numbers.
    void memoryKeepsTheNewest_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("room for all") << 10 << QStringList{"a", "b", "c", "d", "e"};
        QTest::newRow("room for three") << 3 << QStringList{"c", "d", "e"};
        QTest::newRow("room for one") << 1 << QStringList{"e"};
        QTest::newRow("none") << 0 << QStringList{};
    }

    void memoryKeepsTheNewest()
    {
        QFETCH(int, capacity);
        QFETCH(QStringList, kept);
        Journal& journal = Journal::Instance();
        // The limit is set before anything is recorded: with 3, recording "d" pushes out "a" and
        // "e" pushes out "b".
        journal.SetCapacity(capacity);
        for (const char* szCall : {"a", "b", "c", "d", "e"}) {
            journal.Record("Test", QLatin1String(szCall));
        }
        const QList<JournalEntry> lst = journal.Entries();
        QCOMPARE(CallsOf(lst), kept);
        // Neighbours are compared instead of fixed numbers, so it doesn't matter where the
        // numbering starts. With one entry or none the loop does not run.
        for (int i = 1; i < lst.size(); ++i) {
            QCOMPARE(lst.at(i).nSeq, lst.at(i - 1).nSeq + 1);
        }
        // "e" is recorded last, so any capacity above zero still holds it.
        QCOMPARE(journal.Count("e"), kept.isEmpty() ? 0 : 1);
        // Last() gives an entry with an empty call when no stored entry matches, as for "a" with a
        // capacity of 3.
        QCOMPARE(journal.Last("a").strCall.isEmpty(), !kept.contains("a"));
    }

    void loweringTheCapacityDropsTheOldest()
    {
        Journal& journal = Journal::Instance();
        for (const char* szCall : {"a", "b", "c", "d"}) {
            journal.Record("Test", QLatin1String(szCall));
        }
        journal.SetCapacity(2);
        QCOMPARE(CallsOf(journal.Entries()), (QStringList{"c", "d"}));
        journal.Record("Test", "e");
        QCOMPARE(CallsOf(journal.Entries()), (QStringList{"d", "e"}));
    }

    // The file holds what memory held when it was opened and then every
    // entry at once, however small the memory; nothing after it is closed.
    void fileReceivesEveryEntryAsRecorded()
    {
        QTemporaryDir dir;
        const QString strPath = dir.filePath("journal.jsonl");
        Journal& journal = Journal::Instance();
        journal.Record("Test", "before");
        // One slot is enough to keep "before" until the stream opens, and it makes the later
        // entries push each other out of memory.
        journal.SetCapacity(1);
        QString strError;
        QVERIFY2(journal.StreamTo(strPath, &strError), qPrintable(strError));
        QVERIFY(journal.IsStreaming());
        QCOMPARE(CallsOf(ReadLines(strPath)), QStringList{"before"});

        journal.Record("Gatrix", "Gatrix_DoControl", QVariantMap{{"doorId", 4}, {"cmd", 1}}, true);
        journal.Record("Test", "third");
        // On disk before the file is closed.
        const QList<QJsonObject> lst = ReadLines(strPath);
        QCOMPARE(CallsOf(lst), (QStringList{"before", "Gatrix_DoControl", "third"}));
        const QJsonObject control = lst.at(1);
        QCOMPARE(control.value("library").toString(), QStringLiteral("Gatrix"));
        QCOMPARE(control.value("args").toObject().value("doorId").toInt(), 4);
        QCOMPARE(control.value("result").toBool(), true);
        // The test body runs on the application's main thread; the workers further down check the
        // opposite value.
        QCOMPARE(control.value("guiThread").toBool(), true);
        QCOMPARE(control.value("seq").toInt() + 1, lst.at(2).value("seq").toInt());
        QCOMPARE(CallsOf(journal.Entries()), QStringList{"third"});

        QVERIFY(journal.CloseStream(&strError));
        QVERIFY(!journal.IsStreaming());
        journal.Record("Test", "after");
        QCOMPARE(ReadLines(strPath).size(), 3);
    }

    void fileTakesEntriesFromManyThreads()
    {
        QTemporaryDir dir;
        const QString strPath = dir.filePath("journal.jsonl");
        Journal& journal = Journal::Instance();
        // With no room in memory, the file is the only place where the workers' entries can be
        // found.
        journal.SetCapacity(0);
        QVERIFY(journal.StreamTo(strPath));
        const int nThreads = 4;
        const int nEach = 500;
        std::vector<std::unique_ptr<QThread>> vecThreads;
        for (int t = 0; t < nThreads; ++t) {
            // The loop variable t is captured by value because it changes while the threads are
            // running.
            vecThreads.emplace_back(QThread::create([t, &journal]() {
                for (int i = 0; i < nEach; ++i) {
                    journal.Record("Test", QStringLiteral("worker"), QVariantMap{{"thread", t}, {"i", i}});
                }
            }));
            vecThreads.back()->start();
        }
        for (auto& pThread : vecThreads) {
            // All workers must have finished before the stream is closed, or their remaining
            // entries would be missing from the file.
            QVERIFY(pThread->wait(30000));
        }
        QVERIFY(journal.CloseStream());

        const QList<QJsonObject> lst = ReadLines(strPath);
        QCOMPARE(lst.size(), nThreads * nEach);
        // Holds, for each thread, the value of "i" expected in its next entry.
        QVector<int> vecNext(nThreads, 0);
        for (int i = 0; i < lst.size(); ++i) {
            const QJsonObject obj = lst.at(i);
            QVERIFY2(obj.value("call").toString() == QLatin1String("worker"), "a line was torn");
            QVERIFY(!obj.value("guiThread").toBool());
            if (i > 0) {
                // Lines must lie in the file in the order of their numbers, even across threads,
                // so numbering and writing may not be interleaved.
                QCOMPARE(obj.value("seq").toInt(), lst.at(i - 1).value("seq").toInt() + 1);
            }
            // Each thread's entries in the order it made them.
            const QJsonObject args = obj.value("args").toObject();
            // The increment comes after the comparison: a thread's first entry is checked against
            // 0, which leaves 1 for its next.
            QCOMPARE(args.value("i").toInt(), vecNext[args.value("thread").toInt()]++);
        }
        QVERIFY(journal.Entries().isEmpty());
    }

    void fileThatCannotBeOpened()
    {
        QTemporaryDir dir;
        QString strError;
        // The path names an existing directory, which cannot be opened as a file.
        QVERIFY(!Journal::Instance().StreamTo(dir.path(), &strError));
        QVERIFY(!strError.isEmpty());
        QVERIFY(!Journal::Instance().IsStreaming());
    }
};

QTEST_GUILESS_MAIN(tst_Journal)
#include "tst_Journal.moc"
