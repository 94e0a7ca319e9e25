// The alarm page's subscription saves: the page takes an accepted dialog's
// entries and posts their save to the module's worker thread as a pooled
// task, which stores its own copy in one transaction. Against a real
// database file in a temporary executable folder.
#include "LocalDatabase.h"
#include "common/ModuleWorkThread.h"
#include "ui/alarm-monitor/AcsAlarmMonitorWidget.h"
#include "ui/alarm-monitor/AlarmSubcriptionTask.h"
#include "ui/alarm-monitor/AlarmSubscribeDlg.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include <QAbstractButton>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <Corvane/FileUtil.h>
#include <Corvane/MessageLoopWorkThread.h>
#include <Kelvault/SQLite3Conn.h>
#include <ModalAnswer.h>
#include <ModuleDatabaseDir.h>
#include <SimHost.h>
#include <SubscriptionEntries.h>
#include <VantrelGUIToolkit/TableView.h>
#include <ViewBroker/HostDatabaseSchema.h>

using namespace StatusMonitorPlugin;

using TestSupport::Describe;

namespace {

// The stored subscription of every test: two door entries, three card
// reader entries (one not shown), one device entry.
const char* const kStored = "2/0/1 2/1/1 3/0/1 3/1/0 3/2/1 0/4/1";
// The same as the dialog gives it back unchanged: grouped device, alarm
// input, door, card reader.
const char* const kStoredAsAccepted = "0/4/1 2/0/1 2/1/1 3/0/1 3/1/0 3/2/1";

// Holds the worker on a task until the test opens it, so that the saves
// posted after that task are known to be still queued. A gate opens at the
// latest when it goes, so that a failed check leaves no worker waiting.
class CGate
{
public:
    CGate() : m_future(m_promise.get_future().share()) {}
    ~CGate() { Open(); }

    // The task to post; it waits on the worker until Open().
    Corvane::CTask* Task() const { return new CGateTask(m_future); }
    void Open()
    {
        if (!m_bOpen.exchange(true)) {
            m_promise.set_value();
        }
    }

private:
    class CGateTask : public Corvane::CTask
    {
    public:
        explicit CGateTask(std::shared_future<void> future) : m_future(std::move(future)) {}
        void Run() override { m_future.wait(); }

    private:
        std::shared_future<void> m_future;
    };

    std::promise<void> m_promise;
    std::shared_future<void> m_future;
    std::atomic<bool> m_bOpen{false};
};

// A task that counts its runs and its destruction.
class CCountingTask : public Corvane::CTask
{
public:
    CCountingTask(std::atomic<int>* pRuns, std::atomic<int>* pDeleted) : m_pRuns(pRuns), m_pDeleted(pDeleted) {}
    ~CCountingTask() override { ++*m_pDeleted; }
    void Run() override { ++*m_pRuns; }

private:
    std::atomic<int>* m_pRuns;
    std::atomic<int>* m_pDeleted;
};

// Sets the check state of a row of one of the dialog's tabs.
void SetChecked(CAlarmSubscribeDlg* pDlg, const char* szView, int iRow, bool bChecked)
{
    VantrelGUIToolkit::CTableView* pView = pDlg->findChild<VantrelGUIToolkit::CTableView*>(szView);
    QVERIFY(pView);
    auto* pModel = qobject_cast<QStandardItemModel*>(pView->model());
    QVERIFY(pModel && pModel->item(iRow));
    pModel->item(iRow)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

// Answers the page's subscription dialog: edits it, then confirms it (or
// closes it without confirming).
TestSupport::CModalAnswer AnswerDialog(std::function<void(CAlarmSubscribeDlg*)> fnEdit, bool bConfirm = true)
{
    return TestSupport::CModalAnswer([fnEdit, bConfirm](QDialog* pDialog) {
        auto* pDlg = qobject_cast<CAlarmSubscribeDlg*>(pDialog);
        QVERIFY(pDlg);
        fnEdit(pDlg);
        if (bConfirm) {
            QTest::mouseClick(pDlg->GetConfirmBtn(), Qt::LeftButton);
        }
    });
}

void OpenDialog(CAcsAlarmMonitorWidget& page)
{
    QAbstractButton* pButton = page.findChild<QAbstractButton*>("m_pBtnSubcript");
    QVERIFY(pButton);
    pButton->click();
}

// Opens the page's dialog, unticks (or ticks) one card reader row and confirms.
void AcceptWithReader(CAcsAlarmMonitorWidget& page, int iRow, bool bChecked)
{
    const TestSupport::CModalAnswer answer = AnswerDialog(
        [iRow, bChecked](CAlarmSubscribeDlg* pDlg) { SetChecked(pDlg, "m_pCardReaderEventType", iRow, bChecked); });
    OpenDialog(page);
    QCOMPARE(answer.Shown(), 1);
}

} // namespace

class tst_AlarmSubcriptionStore : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void acceptStoresExactlyTheEntries_data();
    void acceptStoresExactlyTheEntries();
    void rejectedDialogStoresNothing();
    void storeNeedsNoPage();
    void failedInsertKeepsTheStoredSubscription();
    void lastAcceptWins();
    void pageGoneWithASaveQueued();
    void newPageReadsAfterTheQueuedSaves();
    void exhaustedPoolKeepsTheStoredSubscription();

    void taskRunsOnItsOwnCopy();
    void workerStartsQueuedTasksAndStopsAfterThem();
    void moduleWorkerRestartsAfterTheModuleStopsIt();

private:
    void Exec(const std::string& strSql) { QVERIFY2(m_db.Conn().Execute(strSql), strSql.c_str()); }
    QString Stored();

    TestSupport::CModuleDatabaseDir m_db;
};

void tst_AlarmSubcriptionStore::initTestCase()
{
    m_host.InitTestCase();
    QVERIFY(m_db.Create());
}

void tst_AlarmSubcriptionStore::cleanupTestCase()
{
    CModuleWorkThread::Stop();
    m_host.CleanupTestCase();
    m_db.Release();
}

void tst_AlarmSubcriptionStore::init()
{
    m_host.Init();
    Exec("DROP TRIGGER IF EXISTS FailInsert");
    Exec("DELETE FROM EventSubcription");
    for (const QString& entry : QString::fromLatin1(kStored).split(' ')) {
        const QStringList parts = entry.split('/');
        Exec(QString("INSERT INTO EventSubcription VALUES (%1, %2, %3)").arg(parts[0], parts[1], parts[2]).toStdString());
    }
}

void tst_AlarmSubcriptionStore::cleanup()
{
    CModuleWorkThread::Flush();
    m_host.Cleanup();
}

QString tst_AlarmSubcriptionStore::Stored()
{
    Kelvault::CSQLite3Recordset rs;
    m_db.Conn().Execute("SELECT * FROM EventSubcription ORDER BY rowid", rs);
    Entries entries;
    for (; !rs.IsEOF(); rs.Next()) {
        entries.push_back({rs.GetInt(0), rs.GetInt(1), rs.GetInt(2) != 0});
    }
    return Describe(entries);
}

void tst_AlarmSubcriptionStore::acceptStoresExactlyTheEntries_data()
{
    QTest::addColumn<int>("readerRow");   // -1: nothing changed
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("stored");

    QTest::newRow("unchanged: rewritten all the same") << -1 << false << kStoredAsAccepted;
    QTest::newRow("one unticked") << 0 << false << "0/4/1 2/0/1 2/1/1 3/0/0 3/1/0 3/2/1";
    QTest::newRow("one ticked") << 1 << true << "0/4/1 2/0/1 2/1/1 3/0/1 3/1/1 3/2/1";
}

void tst_AlarmSubcriptionStore::acceptStoresExactlyTheEntries()
{
    QFETCH(int, readerRow);
    QFETCH(bool, checked);
    QFETCH(QString, stored);

    CAcsAlarmMonitorWidget page;
    QCOMPARE(Describe(page.GetSubscription()), QString::fromLatin1(kStored));
    if (readerRow < 0) {
        const TestSupport::CModalAnswer answer = AnswerDialog([](CAlarmSubscribeDlg*) {});
        OpenDialog(page);
        QCOMPARE(answer.Shown(), 1);
    } else {
        AcceptWithReader(page, readerRow, checked);
    }
    QCOMPARE(Describe(page.GetSubscription()), stored);
    CModuleWorkThread::Flush();
    QCOMPARE(Stored(), stored);
}

void tst_AlarmSubcriptionStore::rejectedDialogStoresNothing()
{
    CAcsAlarmMonitorWidget page;
    StandIn::Journal::Instance().Clear();
    const TestSupport::CModalAnswer answer = AnswerDialog(
        [](CAlarmSubscribeDlg* pDlg) { SetChecked(pDlg, "m_pCardReaderEventType", 0, false); }, false);
    OpenDialog(page);
    QCOMPARE(answer.Shown(), 1);
    CModuleWorkThread::Flush();
    QCOMPARE(m_host.Calls("CSQLite3Conn::Execute"), 0);
    QCOMPARE(Describe(page.GetSubscription()), QString::fromLatin1(kStored));
    QCOMPARE(Stored(), QString::fromLatin1(kStored));
}

void tst_AlarmSubcriptionStore::storeNeedsNoPage()
{
    const Entries entries = {{1, 3, true}, {3, 7, false}};
    QVERIFY(CAcsAlarmMonitorWidget::StoreSubscription(entries));
    QCOMPARE(Stored(), Describe(entries));
}

void tst_AlarmSubcriptionStore::failedInsertKeepsTheStoredSubscription()
{
    CAcsAlarmMonitorWidget page;
    // The third entry of the accepted list is 2/1: its insert fails.
    Exec("CREATE TRIGGER FailInsert BEFORE INSERT ON EventSubcription WHEN NEW.major = 2 AND NEW.minor = 1"
         " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    AcceptWithReader(page, 0, false);
    CModuleWorkThread::Flush();
    QCOMPARE(Stored(), QString::fromLatin1(kStored));
    // The page goes on with what the operator accepted.
    QCOMPARE(Describe(page.GetSubscription()), QStringLiteral("0/4/1 2/0/1 2/1/1 3/0/0 3/1/0 3/2/1"));
    QVERIFY(!page.IsSubscribed(3, 0));
}

void tst_AlarmSubcriptionStore::lastAcceptWins()
{
    CAcsAlarmMonitorWidget page;
    CModuleWorkThread::Flush();
    // Both saves wait behind the gate, then run in posting order.
    CGate gate;
    CModuleWorkThread::PostTask(gate.Task());
    AcceptWithReader(page, 0, false);
    AcceptWithReader(page, 0, true);
    QCOMPARE(Stored(), QString::fromLatin1(kStored));
    gate.Open();
    CModuleWorkThread::Flush();
    QCOMPARE(Stored(), QString::fromLatin1(kStoredAsAccepted));
}

void tst_AlarmSubcriptionStore::pageGoneWithASaveQueued()
{
    {
        CAcsAlarmMonitorWidget page;
        CModuleWorkThread::Flush();
        CGate gate;
        CModuleWorkThread::PostTask(gate.Task());
        AcceptWithReader(page, 0, false);
        QCOMPARE(Stored(), QString::fromLatin1(kStored));
        // The gate, made after the page, goes first: it opens just as the
        // page goes, with the save still queued.
    }
    // The page waited for its save, and left the worker running.
    QCOMPARE(Stored(), QStringLiteral("0/4/1 2/0/1 2/1/1 3/0/0 3/1/0 3/2/1"));
    QVERIFY(CModuleWorkThread::IsRunning());

    CAcsAlarmMonitorWidget second;
    AcceptWithReader(second, 2, false);
    CModuleWorkThread::Flush();
    QCOMPARE(Stored(), QStringLiteral("0/4/1 2/0/1 2/1/1 3/0/0 3/1/0 3/2/0"));
}

void tst_AlarmSubcriptionStore::newPageReadsAfterTheQueuedSaves()
{
    CAcsAlarmMonitorWidget first;
    CModuleWorkThread::Flush();
    CGate gate;
    CModuleWorkThread::PostTask(gate.Task());
    AcceptWithReader(first, 0, false);
    QCOMPARE(Stored(), QString::fromLatin1(kStored));

    // The gate opens while the second page is being built: the page waits
    // for the queued save before it reads the subscription.
    std::thread opener([&gate]() {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        gate.Open();
    });
    CAcsAlarmMonitorWidget second;
    opener.join();
    QCOMPARE(Describe(second.GetSubscription()), Describe(first.GetSubscription()));
    QVERIFY(!second.IsSubscribed(3, 0));
}

void tst_AlarmSubcriptionStore::exhaustedPoolKeepsTheStoredSubscription()
{
    CAcsAlarmMonitorWidget page;
    CModuleWorkThread::Flush();
    // Every block of the pool taken.
    std::vector<std::unique_ptr<CAlarmSubcriptionTask>> vecTaken;
    QString strWhat;
    for (;;) {
        try {
            vecTaken.emplace_back(new CAlarmSubcriptionTask({}, nullptr));
        } catch (const std::bad_alloc& e) {
            strWhat = QString::fromLatin1(e.what());
            break;
        }
        QVERIFY(vecTaken.size() <= CAlarmSubcriptionTask::kMaxPendingTasks);
    }
    QCOMPARE(vecTaken.size(), CAlarmSubcriptionTask::kMaxPendingTasks);
    QCOMPARE(strWhat, QStringLiteral("bad allocation"));

    AcceptWithReader(page, 0, false);
    QCOMPARE(m_host.Errors().size(), 1);
    QVERIFY2(m_host.Errors().first().contains("bad allocation"), qPrintable(m_host.Errors().first()));
    QCOMPARE(Describe(page.GetSubscription()), QStringLiteral("0/4/1 2/0/1 2/1/1 3/0/0 3/1/0 3/2/1"));
    CModuleWorkThread::Flush();
    QCOMPARE(Stored(), QString::fromLatin1(kStored));

    // Blocks given back serve the next save.
    vecTaken.clear();
    AcceptWithReader(page, 0, true);
    CModuleWorkThread::Flush();
    QCOMPARE(Stored(), QString::fromLatin1(kStoredAsAccepted));
}

void tst_AlarmSubcriptionStore::taskRunsOnItsOwnCopy()
{
    Entries entries = {{0, 1, true}, {3, 2, false}};
    Entries received;
    CAlarmSubcriptionTask task(entries, [&received](const Entries& v) { received = v; });
    entries.clear();
    task.Run();
    QCOMPARE(Describe(received), QStringLiteral("0/1/1 3/2/0"));

    CAlarmSubcriptionTask empty({}, nullptr);
    QVERIFY_EXCEPTION_THROWN(empty.Run(), std::bad_function_call);
}

void tst_AlarmSubcriptionStore::workerStartsQueuedTasksAndStopsAfterThem()
{
    std::atomic<int> nRuns(0);
    std::atomic<int> nDeleted(0);
    Corvane::CMessageLoopWorkThread worker;
    worker.PostTask(new CCountingTask(&nRuns, &nDeleted));
    worker.Flush();   // no thread yet: returns at once
    QCOMPARE(nRuns.load(), 0);
    QVERIFY(!worker.IsRunning());

    worker.Start();
    worker.Start();
    QVERIFY(worker.IsRunning());
    worker.Flush();
    QCOMPARE(nRuns.load(), 1);

    // Stop runs what is queued behind a held task, then ends the thread.
    CGate gate;
    worker.PostTask(gate.Task());
    worker.PostTask(new CCountingTask(&nRuns, &nDeleted));
    QCOMPARE(nRuns.load(), 1);
    gate.Open();
    worker.Stop();
    QCOMPARE(nRuns.load(), 2);
    QVERIFY(!worker.IsRunning());

    // Once stopped: a task is deleted without running; no new start.
    worker.PostTask(new CCountingTask(&nRuns, &nDeleted));
    worker.Start();
    QVERIFY(!worker.IsRunning());
    QCOMPARE(nRuns.load(), 2);
    QCOMPARE(nDeleted.load(), 3);

    // A worker stopped before it ever ran still runs what was posted.
    Corvane::CMessageLoopWorkThread never;
    never.PostTask(new CCountingTask(&nRuns, &nDeleted));
    never.Stop();
    QCOMPARE(nRuns.load(), 3);
}

void tst_AlarmSubcriptionStore::moduleWorkerRestartsAfterTheModuleStopsIt()
{
    {
        CAcsAlarmMonitorWidget page;
        QVERIFY(CModuleWorkThread::IsRunning());
        CModuleWorkThread::Flush();
        CGate gate;
        CModuleWorkThread::PostTask(gate.Task());
        AcceptWithReader(page, 0, false);
        QCOMPARE(Stored(), QString::fromLatin1(kStored));
        // The module's exit: the queued save lands before the thread ends.
        gate.Open();
        CModuleWorkThread::Stop();
        QVERIFY(!CModuleWorkThread::IsRunning());
        QCOMPARE(Stored(), QStringLiteral("0/4/1 2/0/1 2/1/1 3/0/0 3/1/0 3/2/1"));
    }
    CAcsAlarmMonitorWidget page;
    QVERIFY(CModuleWorkThread::IsRunning());
    AcceptWithReader(page, 0, true);
    CModuleWorkThread::Flush();
    QCOMPARE(Stored(), QString::fromLatin1(kStoredAsAccepted));
}

QTEST_MAIN(tst_AlarmSubcriptionStore)
#include "tst_AlarmSubcriptionStore.moc"
