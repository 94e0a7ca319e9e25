// The record-file search controller over the playback library's search on
// its worker thread: each notification code as signals in order, the
// searching flag and the failure message; a search refused at once, a range
// without files, a search stopped or restarted while it runs (no notification
// of the old search gets through), and the controller destroyed while its
// search still notifies.
#include <memory>
#include <thread>
#include <vector>

#include <QThread>
#include <QtTest>

#include <MarkingTranslator.h>
#include <SimHost.h>

#include <Replix/PlaybackFile.h>
#include <Replix/SearchObserver.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "controller/playback/SearchCameraFileController.h"
#include "controller/playback/SearchLabelFileController.h"

using VantrelPlayWindow::CAbstractSearchFileController;
using VantrelPlayWindow::CSearchCameraFileController;
using VantrelPlayWindow::CSearchLabelFileController;

namespace {

const int kEntrance = 101;   // "Entrance Camera": recordings over the last days
const char kSearchCall[] = "CSearchFileCamera::SearchRecordFiles";
const char kTelunoCall[] = "CSearchFileCamera::TelunoNotifications";
const char kDelayCall[] = "CSearchFileCamera::SearchDelay";   // how long the device takes, ms
const char kErrorBox[] = "CInformationMgr::ShowLastErrorInfo";
const char kContext[] = "VantrelPlayWindow::CSearchCameraFileController";

CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

// Every signal of a search controller as a word, in order of arrival, and
// whether each came on the GUI thread.
struct CSignalLog : public QObject
{
    explicit CSignalLog(CAbstractSearchFileController& controller) : m_controller(controller)
    {
        Word(&CAbstractSearchFileController::SignalAboutToClearSearch, "AboutToClear");
        Word(&CAbstractSearchFileController::SignalClearSearch, "Clear");
        Word(&CAbstractSearchFileController::SignalSearchFileStart, "Start");
        Word(&CAbstractSearchFileController::SignalSearchFileFailed, "Failed");
        Word(&CAbstractSearchFileController::SignalSearchFileSucc, "Succ");
        Word(&CAbstractSearchFileController::SignalSearchFileInterrupt, "Interrupt");
        Word(&CAbstractSearchFileController::SignalSearchFileComplete, "Complete");
        connect(&controller, &CAbstractSearchFileController::SignalTelunoPlay, this,
                [this](int iType, int iModule, int iCode) {
                    Note(QStringLiteral("Teluno(%1,%2,%3)").arg(iType).arg(iModule).arg(iCode));
                });
    }

    template <typename Signal>
    void Word(Signal signal, const char* szWord)
    {
        const QString strWord = QString::fromLatin1(szWord);
        connect(&m_controller, signal, this, [this, strWord]() { Note(strWord); });
    }

    void Note(const QString& strWord)
    {
        lstWords << strWord;
        // The searching flag as each signal sees it.
        lstFlags << m_controller.IsSearching();
        bAllOnGuiThread = bAllOnGuiThread && QThread::currentThread() == qApp->thread();
    }

    // Waits until the word arrived (or the time is up).
    bool WaitFor(const QString& strWord, int nMs = 5000)
    {
        return QTest::qWaitFor([&]() { return lstWords.contains(strWord); }, nMs);
    }

    CAbstractSearchFileController& m_controller;
    QStringList lstWords;
    QList<bool> lstFlags;
    bool bAllOnGuiThread = true;
};

vantreldesk::ICamera* Camera(int nId)
{
    return Host()->CameraObject(nId);
}

// A day of the camera's recordings, ending an hour ago.
struct Range
{
    time_t tmStart = QDateTime::currentSecsSinceEpoch() - 25 * 3600;
    time_t tmEnd = QDateTime::currentSecsSinceEpoch() - 3600;
};

int ErrorBoxes()
{
    return StandIn::Journal::Instance().Count(QString::fromLatin1(kErrorBox));
}

QVariantMap LastErrorBox()
{
    return StandIn::Journal::Instance().Last(QString::fromLatin1(kErrorBox)).mapArgs;
}

} // namespace

class TestSearchFileController : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    TestSupport::CMarkingTranslator m_translator{
        {{kContext, "[C]"}, {"VantrelPlayWindow::CSearchLabelFileController", "[L]"}}};

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        m_host.InitTestCase();
        QVERIFY(m_translator.Install());
    }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    // The library's outcomes, as they arrive on the GUI thread.
    void outcomes_data()
    {
        QTest::addColumn<QVariant>("searchAnswer");   // scripted answer of the search; invalid: none
        QTest::addColumn<QVariantList>("telunoCodes"); // codes 12-14 after the start
        QTest::addColumn<bool>("interrupt");           // InterruptSearch while it runs
        QTest::addColumn<QStringList>("words");        // after the two clear signals
        QTest::addColumn<bool>("files");               // GetFiles succeeds with files
        QTest::addColumn<int>("errorCode");            // the box's error code; -1 no box

        QTest::newRow("succeeded") << QVariant() << QVariantList() << false
                                   << QStringList{"Start", "Succ", "Complete"} << true << -1;
        QTest::newRow("failed") << QVariant(7) << QVariantList() << false
                                << QStringList{"Start", "Failed", "Complete"} << false << 7;
        QTest::newRow("interrupted") << QVariant() << QVariantList() << true
                                     << QStringList{"Start", "Interrupt", "Complete"} << false << -1;
        QTest::newRow("cloud-service play")
            << QVariant() << QVariantList{12, 13, 14} << false
            << QStringList{"Start", "Teluno(0,0,0)", "Teluno(1,0,0)", "Teluno(2,0,0)", "Succ", "Complete"} << true << -1;
    }

    void outcomes()
    {
        QFETCH(QVariant, searchAnswer);
        QFETCH(QVariantList, telunoCodes);
        QFETCH(bool, interrupt);
        QFETCH(QStringList, words);
        QFETCH(bool, files);
        QFETCH(int, errorCode);

        if (searchAnswer.isValid()) {
            StandIn::Script::Instance().SetAnswer(kSearchCall, searchAnswer);
        }
        if (!telunoCodes.isEmpty()) {
            StandIn::Script::Instance().SetAnswer(kTelunoCall, telunoCodes);
        }
        if (interrupt) {
            StandIn::Script::Instance().SetAnswer(kDelayCall, 3000);
        }
        CSearchCameraFileController controller(nullptr);
        CSignalLog log(controller);
        const Range range;
        QVERIFY(controller.SearchRecordFiles(Camera(kEntrance), range.tmStart, range.tmEnd));
        QVERIFY(controller.IsSearching());
        std::vector<Replix::CPlaybackFile*> vecFiles{nullptr};
        QVERIFY(!controller.GetFiles(vecFiles));   // not while it runs
        QVERIFY(vecFiles.empty());
        if (interrupt) {
            QVERIFY(log.WaitFor("Start"));
            controller.InterruptSearch();
        }
        QVERIFY(log.WaitFor("Complete"));
        QTest::qWait(50);   // nothing follows

        QCOMPARE(log.lstWords, QStringList({"AboutToClear", "Clear"}) + words);
        QVERIFY(log.bAllOnGuiThread);
        QVERIFY(!controller.IsSearching());
        // The flag is down before the end's signals, up while starting.
        QCOMPARE(log.lstFlags.last(), false);
        QCOMPARE(log.lstFlags.at(2), true);
        QCOMPARE(controller.GetFiles(vecFiles) && !vecFiles.empty(), files);
        for (const Replix::CPlaybackFile* pFile : vecFiles) {
            QVERIFY(pFile->GetFileEndTime() > range.tmStart && pFile->GetFileBegTime() < range.tmEnd);
        }

        QCOMPARE(ErrorBoxes(), errorCode < 0 ? 0 : 1);
        if (errorCode >= 0) {
            const QVariantMap mapBox = LastErrorBox();
            QCOMPARE(mapBox.value("operation").toString(), QStringLiteral("[C]Failed to search file."));
            QCOMPARE(mapBox.value("name").toString(), QString::fromStdString(Camera(kEntrance)->GetCameraName()));
            QVERIFY(!mapBox.value("errorInfo").toString().isEmpty());
        }
    }

    // An offline recorder fails with its module and code; the box carries
    // the host's text for them and the camera name of the event's record.
    void offlineRecorder()
    {
        m_host.EditSite([](sim::SiteData& site) {
            for (sim::SiteCamera& camera : site.lstCameras) {
                if (camera.nId == kEntrance) {
                    camera.offline = true;
                    camera.offlineErrorModule = 3;
                    camera.offlineErrorCode = 41;
                }
            }
        });
        m_host.Init();
        m_host.EditSite([](sim::SiteData&) {});
        CSearchCameraFileController controller(nullptr);
        CSignalLog log(controller);
        const Range range;
        QVERIFY(controller.SearchRecordFiles(Camera(kEntrance), range.tmStart, range.tmEnd));
        QVERIFY(log.WaitFor("Complete"));
        QCOMPARE(log.lstWords, QStringList({"AboutToClear", "Clear", "Start", "Failed", "Complete"}));
        QCOMPARE(ErrorBoxes(), 1);
        const QVariantMap mapBox = LastErrorBox();
        QCOMPARE(mapBox.value("errorInfo").toString(), Host()->GetErrorInfoByCode(3, 41));
        QCOMPARE(mapBox.value("name").toString(), QString::fromStdString(Camera(kEntrance)->GetCameraName()));
        QCOMPARE(mapBox.value("operation").toString(), QStringLiteral("[C]Failed to search file."));
    }

    // Refused at once: the box with the library's last error, then Start,
    // Failed, Complete before the call returns; nothing later.
    void refusedAtOnce()
    {
        StandIn::Script::Instance().SetAnswer(kSearchCall, false);
        CSearchCameraFileController controller(nullptr);
        CSignalLog log(controller);
        const Range range;
        QVERIFY(!controller.SearchRecordFiles(Camera(kEntrance), range.tmStart, range.tmEnd));
        QCOMPARE(log.lstWords, QStringList({"AboutToClear", "Clear", "Start", "Failed", "Complete"}));
        QVERIFY(!controller.IsSearching());
        QCOMPARE(ErrorBoxes(), 1);
        QCOMPARE(LastErrorBox().value("operation").toString(), QStringLiteral("[C]Failed to search file."));
        QCOMPARE(LastErrorBox().value("errorInfo").toString(), Host()->GetErrorInfo());
        QTest::qWait(100);
        QCOMPARE(log.lstWords.size(), 5);
    }

    void nullCamera()
    {
        CSearchCameraFileController controller(nullptr);
        CSignalLog log(controller);
        QVERIFY(!controller.SearchRecordFiles(nullptr, 0, 100));
        QVERIFY(log.lstWords.isEmpty());
        QCOMPARE(m_host.Calls(kSearchCall), 0);
    }

    // A range the recordings do not reach: success without files.
    void noFiles()
    {
        CSearchCameraFileController controller(nullptr);
        CSignalLog log(controller);
        const time_t tmFuture = QDateTime::currentSecsSinceEpoch() + 10 * 86400;
        QVERIFY(controller.SearchRecordFiles(Camera(kEntrance), tmFuture, tmFuture + 3600));
        QVERIFY(log.WaitFor("Complete"));
        QCOMPARE(log.lstWords, QStringList({"AboutToClear", "Clear", "Start", "Succ", "Complete"}));
        std::vector<Replix::CPlaybackFile*> vecFiles;
        controller.GetFiles(vecFiles);
        QVERIFY(vecFiles.empty());
        QVERIFY(!controller.IsExistFileInTimeRange(tmFuture, tmFuture + 3600));
        QCOMPARE(ErrorBoxes(), 0);
    }

    // Stopped while it runs: the clear signals only, the flag down at once,
    // and nothing of the stopped search arrives later (no interruption, no
    // failure, no files).
    void stopMidSearch()
    {
        StandIn::Script::Instance().SetAnswer(kDelayCall, 300);
        CSearchCameraFileController controller(nullptr);
        CSignalLog log(controller);
        const Range range;
        QVERIFY(controller.SearchRecordFiles(Camera(kEntrance), range.tmStart, range.tmEnd));
        QVERIFY(log.WaitFor("Start"));
        log.lstWords.clear();
        controller.ClearSearch();
        QVERIFY(!controller.IsSearching());
        QCOMPARE(log.lstWords, QStringList({"AboutToClear", "Clear"}));
        QTest::qWait(600);
        QCOMPARE(log.lstWords, QStringList({"AboutToClear", "Clear"}));
        QVERIFY(controller.GetCamera() == nullptr);
        QCOMPARE(controller.GetBeginTime(), time_t(-1));
        std::vector<Replix::CPlaybackFile*> vecFiles;
        controller.GetFiles(vecFiles);
        QVERIFY(vecFiles.empty());
        QCOMPARE(ErrorBoxes(), 0);
    }

    // A second search while one runs: the first is cleared before anything
    // of the second, and only the second's ending arrives.
    void restartMidSearch()
    {
        StandIn::Script::Instance().SetAnswer(kDelayCall, 200);
        CSearchCameraFileController controller(nullptr);
        CSignalLog log(controller);
        const Range range;
        QVERIFY(controller.SearchRecordFiles(Camera(kEntrance), range.tmStart, range.tmEnd));
        QVERIFY(controller.SearchRecordFiles(Camera(kEntrance), range.tmEnd - 3600, range.tmEnd));
        QVERIFY(log.WaitFor("Complete"));
        QTest::qWait(400);
        const QStringList lstWords = log.lstWords;
        QCOMPARE(lstWords.count("Complete"), 1);
        QCOMPARE(lstWords.count("Succ"), 1);
        QVERIFY(!lstWords.contains("Interrupt") && !lstWords.contains("Failed"));
        QCOMPARE(lstWords.mid(0, 4), QStringList({"AboutToClear", "Clear", "AboutToClear", "Clear"}).mid(0, 4));
        std::vector<Replix::CPlaybackFile*> vecFiles;
        QVERIFY(controller.GetFiles(vecFiles));
        for (const Replix::CPlaybackFile* pFile : vecFiles) {
            QVERIFY(pFile->GetFileEndTime() > range.tmEnd - 3600);
        }
    }

    // Codes the search controller does not know change nothing.
    void unknownCode()
    {
        CSearchCameraFileController controller(nullptr);
        CSignalLog log(controller);
        std::thread worker([&controller]() {
            for (int nCode : {4, 11, 15, -1}) {
                Replix::CSearchObserver::Param param;
                param.nCode = nCode;
                controller.SearchStateChanged(param);
            }
        });
        worker.join();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(log.lstWords.isEmpty());
        QVERIFY(!controller.IsSearching());
    }

    // The controller goes while its search notifies from the worker: no
    // notification reaches it afterwards (the sanitizer build sees a late one).
    void destroyedAmidNotifications()
    {
        for (int i = 0; i < 20; ++i) {
            StandIn::Script::Instance().SetAnswer(kTelunoCall, QVariantList{12, 13, 14, 13, 14});
            auto* pController = new CSearchCameraFileController(nullptr);
            const Range range;
            QVERIFY(pController->SearchRecordFiles(Camera(kEntrance), range.tmStart, range.tmEnd));
            if (i % 2) {
                QTest::qWait(1);
            }
            delete pController;
        }
        QTest::qWait(50);
    }

    // Overlap of a range with the found files, bounds included.
    void fileInTimeRange()
    {
        CSearchCameraFileController controller(nullptr);
        CSignalLog log(controller);
        const Range range;
        QVERIFY(controller.SearchRecordFiles(Camera(kEntrance), range.tmStart, range.tmEnd));
        QVERIFY(log.WaitFor("Complete"));
        std::vector<Replix::CPlaybackFile*> vecFiles;
        QVERIFY(controller.GetFiles(vecFiles));
        QVERIFY(vecFiles.size() >= 2);
        const Replix::CPlaybackFile* pFile = vecFiles.at(1);
        const time_t tmBegin = pFile->GetFileBegTime();
        const time_t tmEnd = pFile->GetFileEndTime();
        QVERIFY(tmEnd - tmBegin > 2);
        QVERIFY(controller.IsExistFileInTimeRange(tmBegin + 1, tmEnd - 1));    // inside
        QVERIFY(controller.IsExistFileInTimeRange(tmBegin - 1, tmEnd + 1));    // covering
        QVERIFY(controller.IsExistFileInTimeRange(tmEnd, tmEnd + 5));          // at the end bound
        QVERIFY(controller.IsExistFileInTimeRange(tmBegin - 5, tmBegin));      // at the begin bound
        const time_t tmLast = vecFiles.back()->GetFileEndTime();
        QVERIFY(!controller.IsExistFileInTimeRange(tmLast + 86400, tmLast + 2 * 86400));
        QVERIFY(controller.CalculateTotalSizeByTime(tmBegin, tmEnd) > 0);
    }

    // Tags of the found files: search, insert with its notice, rename,
    // delete; failures with their texts in the tag controller's context.
    void labels()
    {
        CSearchCameraFileController files(nullptr);
        CSignalLog fileLog(files);
        const Range range;
        QVERIFY(files.SearchRecordFiles(Camera(kEntrance), range.tmStart, range.tmEnd));
        QVERIFY(fileLog.WaitFor("Complete"));
        std::vector<Replix::CPlaybackFile*> vecFiles;
        QVERIFY(files.GetFiles(vecFiles));

        CSearchLabelFileController labels(nullptr);
        CSignalLog log(labels);
        QSignalSpy spyInsert(&labels, &CSearchLabelFileController::SignalInsertLabelFile);
        QSignalSpy spyRename(&labels, &CSearchLabelFileController::SignalModifyLabelName);
        QSignalSpy spyDelete(&labels, &CSearchLabelFileController::SignalDeleteLabelFile);

        StandIn::Script::Instance().SetAnswer("CSearchLabelFile::SearchLabelFiles", false, 1);
        QVERIFY(!labels.SearchLabelFiles(Camera(kEntrance), vecFiles, std::string()));
        QCOMPARE(log.lstWords, QStringList({"AboutToClear", "Clear", "Start", "Failed", "Complete"}));
        QCOMPARE(LastErrorBox().value("operation").toString(), QStringLiteral("[L]Failed to search label file."));

        log.lstWords.clear();
        QVERIFY(labels.SearchLabelFiles(Camera(kEntrance), vecFiles, std::string()));
        QVERIFY(log.WaitFor("Complete"));
        QCOMPARE(log.lstWords, QStringList({"AboutToClear", "Clear", "Start", "Succ", "Complete"}));

        const time_t tmTag = range.tmStart + 600;
        const unsigned int uIndex = labels.InsertLabelFile(tmTag, -1, "door held");
        QVERIFY(uIndex != CSearchLabelFileController::kNoLabel);
        QCOMPARE(spyInsert.count(), 1);
        QCOMPARE(spyInsert.at(0).at(0).toUInt(), uIndex);
        const StandIn::JournalEntry notice =
            StandIn::Journal::Instance().Last("CInformationMgr::ShowInformationAtScreenRightBottom");
        QCOMPARE(notice.mapArgs.value("text").toString(),
                 QString::fromStdString(Camera(kEntrance)->GetCameraName()) + " [L]insert label successful.");

        QVERIFY(labels.ModifyLabelFile(uIndex, "door forced"));
        QCOMPARE(spyRename.count(), 1);
        QVERIFY(labels.DeleteLabelFiles(uIndex));
        QCOMPARE(spyDelete.count(), 1);
        const int nBoxes = ErrorBoxes();
        QVERIFY(!labels.DeleteLabelFiles(100000));   // no such tag: false, no message
        QCOMPARE(ErrorBoxes(), nBoxes);

        StandIn::Script::Instance().SetAnswer("CSearchLabelFile::InsertLabelFile", false, 1);
        QCOMPARE(labels.InsertLabelFile(tmTag, -1, "x"), CSearchLabelFileController::kNoLabel);
        QCOMPARE(spyInsert.count(), 1);
        QCOMPARE(ErrorBoxes(), nBoxes + 1);
        QCOMPARE(LastErrorBox().value("operation").toString(), QStringLiteral("[L]insert label failed!"));
        QCOMPARE(LastErrorBox().value("name").toString(), QString::fromStdString(Camera(kEntrance)->GetCameraName()));
    }

    // The label controller's own answers without a search object call.
    void labelControllerWithoutCamera()
    {
        CSearchLabelFileController controller(nullptr);
        QSignalSpy spyInsert(&controller, &CSearchLabelFileController::SignalInsertLabelFile);
        QCOMPARE(controller.InsertLabelFile(1700000000, 1, "tag"), CSearchLabelFileController::kNoLabel);
        QVERIFY(!controller.ModifyLabelFile(0, "x"));
        QVERIFY(!controller.DeleteLabelFiles(0));
        QCOMPARE(spyInsert.count(), 0);
        QCOMPARE(controller.CalculateTotalSizeByTime(0, 2000000000), quint64(0));
        QVERIFY(!controller.SearchLabelFiles(Camera(kEntrance), {}, std::string()));
        QCOMPARE(ErrorBoxes(), 0);
    }
};

QTEST_MAIN(TestSearchFileController)
#include "tst_SearchFileController.moc"
