// The demo host's playback window: its panes play their cameras back, each
// with a tag search handed to its instant controller and run after the
// record search; the window says when every pane has started. The step
// target drives a playing pane as an operator (menu items, Precise
// Position, Convert Play, a quick tag), presses reach the pane, and the
// custom-name dialog is filled as an operator would.
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <HostResources.h>
#include <Livora/BasePreview.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>

#include "LiveWindow.h"
#include "PaneLabelSearch.h"
#include "PaneStepTarget.h"
#include "PlaybackWindow.h"
#include "StepRunner.h"
#include "controller/playback/InstantPlaybackController.h"
#include "controller/playback/SearchLabelFileController.h"
#include "ui/CustomCaptureDialog.h"
#include "ui/LiveViewMenuMgr.h"
#include "ui/StreamPlayWindow.h"

namespace {

// Gives the logType values in the order the calls were journaled. An entry without that argument
// counts as 0, as toInt on an invalid QVariant returns 0.
QList<int> LiveViewLogTypes()
{
    QList<int> lst;
    for (const StandIn::JournalEntry& entry :
         StandIn::Journal::Instance().Entries(QStringLiteral("CPublicClientController::WriteLiveViewLog"))) {
        lst.append(entry.mapArgs.value(QStringLiteral("logType")).toInt());
    }
    return lst;
}

// The count covers the time since init() last cleared the journal, so a test that looks at one
// step has to compare it with an earlier count.
int Calls(const QString& strCall)
{
    return StandIn::Journal::Instance().Count(strCall);
}

// Runs the steps on the window's playing panes; true when they all ran.
bool RunSteps(CPlaybackWindow& window, const QString& strSteps, QStringList* pLog = nullptr)
{
    QVector<DemoStep> vecSteps;
    // A string that does not parse ends here with false, before a target is made, and leaves pLog
    // as the caller passed it.
    if (!CStepRunner::Parse(strSteps, CPlaybackWindow::kLastPlaybackMenuId, vecSteps, nullptr)) {
        return false;
    }
    QList<CPaneStepTarget*> lstOwned;
    QList<IStepTarget*> lstTargets;
    for (CStreamPlayWindow* pPane : window.PlayingPanes()) {
        // The size is read before the new target goes in, so names start at "pane 1"; they appear
        // in front of the step text in the runner's log.
        lstOwned << new CPaneStepTarget(pPane, QStringLiteral("pane %1").arg(lstOwned.size() + 1));
        lstTargets << lstOwned.last();
    }
    CStepRunner runner;
    QSignalSpy finished(&runner, &CStepRunner::SignalFinished);
    runner.Start(vecSteps, lstTargets);
    // Spins the event loop the steps need and gives up after 20 s with false. The log is copied in
    // both cases, so a caller can print how far a stuck run came.
    const bool bDone = finished.wait(20000);
    if (pLog) {
        *pLog = runner.Log();
    }
    // Has to come after the wait: the runner works on these pointers while the event loop spins.
    qDeleteAll(lstOwned);
    return bDone;
}

} // namespace

// The simulated site is loaded once and shared by all tests, while the script and the journal
// start empty for each, so call counts don't leak from one test into the next.
class tst_PlaybackWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        InitHostResources();
        // Points the settings at a temporary folder, which goes away with the test object, so a
        // run does not depend on settings left on the machine.
        VantrelGUIToolkit::SetSettingsFolder(m_settings.path());
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    }
    void init()
    {
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
    }
    // Qt Test runs this after a test function has returned, when its local windows are already
    // destroyed; a preview still running by then fails the test.
    void cleanup() { QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0); }

    void panesPlayBackWithATagSearch()
    {
        // Two kinds of request: swipe names a moment an hour ago to play from, own leaves dtSwipe
        // at its default. The window gets own first, so pane 0 shows camera 101 and pane 1 camera
        // 102.
        PlaybackRequest swipe;
        swipe.uCameraId = 102;
        swipe.dtSwipe = QDateTime::currentDateTime().addSecs(-3600);
        PlaybackRequest own;
        own.uCameraId = 101;
        CPlaybackWindow window({own, swipe});
        window.resize(CLiveWindow::DefaultSize(2));
        window.show();
        QCOMPARE(window.Panes().size(), 2);
        for (int i = 0; i < 2; ++i) {
            CStreamPlayWindow* pPane = window.Panes().at(i);
            CLiveViewMenuMgr* pMenu = pPane->findChild<CLiveViewMenuMgr*>();
            QVERIFY(pMenu && pMenu->GetAction(CLiveViewMenuMgr::ActionPlayback));
            VantrelPlayWindow::CInstantPlaybackController* pController = CPlaybackWindow::InstantController(pPane);
            QVERIFY(pController && window.LabelSearch(i));
            // Checked before Start(), because the tag search must be in the controller's hands
            // before the first record search runs.
            QCOMPARE(pController->GetSearchLabelFileController(), window.LabelSearch(i)->LabelSearch());
        }
        QSignalSpy settled(&window, &CPlaybackWindow::SignalPlaybackSettled);
        window.Start();
        QVERIFY(window.Panes().at(0)->IsSelected());
        QVERIFY(settled.wait(15000));
        QCOMPARE(window.PlayingPanes(), window.Panes());
        // Polled, since a tag search follows its record search and need not have been counted when
        // the window reports that its panes play. With two panes the counts add up to 2.
        QTRY_COMPARE(window.LabelSearch(0)->SearchCount() + window.LabelSearch(1)->SearchCount(), 2);
        QVERIFY(!window.Panes().at(0)->IsPreviewing());

        window.Stop();
        QVERIFY(window.Panes().isEmpty());
        QVERIFY(window.LabelSearch(0) == nullptr);
        const int nLogs = LiveViewLogTypes().size();
        // A second Stop() finds no panes and must be harmless: no further log entries, and no
        // second SignalPlaybackSettled.
        window.Stop();
        QCOMPARE(LiveViewLogTypes().size(), nLogs);
        QCOMPARE(settled.size(), 1);
    }

    // The operator's steps on a playing pane reach the playback library.
    void stepsReachThePlayback_data()
    {
        // strCall is the journaled library call a step must cause. An empty strArg means that the
        // call alone is checked; otherwise that argument of the latest call must equal vValue.
        QTest::addColumn<QString>("strSteps");
        QTest::addColumn<QString>("strCall");
        QTest::addColumn<QString>("strArg");
        QTest::addColumn<QVariant>("vValue");
        QTest::newRow("pause") << "3" << "CBasePlayback::Pause" << "pause" << QVariant(true);
        // The time is worked out when the rows are built, two hours back, and written with seconds
        // because the parser refuses a time without them.
        QTest::newRow("precise position")
            << QStringLiteral("16=%1").arg(QDateTime::currentDateTime().addSecs(-7200).toString("yyyy-MM-ddThh:mm:ss"))
            << "CBasePlayback::SetPlaybackTime" << "" << QVariant();
        // The values are resolution, bit rate and frame rate codes, not sizes: resolution code 1
        // has to arrive at the library as a picture 352 wide.
        QTest::newRow("convert play") << "14=1/1/14" << "CBasePlayback::StartSequencePlayback" << "pictureWidth"
                                      << QVariant(352);   // CIF
        QTest::newRow("quick tag") << "11" << "CSearchLabelFile::InsertLabelFile" << "" << QVariant();
    }
    void stepsReachThePlayback()
    {
        QFETCH(QString, strSteps);
        QFETCH(QString, strCall);
        QFETCH(QString, strArg);
        QFETCH(QVariant, vValue);
        PlaybackRequest request;
        request.uCameraId = 101;
        CPlaybackWindow window({request});
        window.resize(CLiveWindow::DefaultSize(1));
        window.show();
        QSignalSpy settled(&window, &CPlaybackWindow::SignalPlaybackSettled);
        window.Start();
        QVERIFY(settled.wait(15000));
        QCOMPARE(window.PlayingPanes().size(), 1);
        QTRY_COMPARE(window.LabelSearch(0)->SearchCount(), 1);
        QTest::qWait(300);   // the tag search's answer
        // Taken once playback and its tag search are under way, so a call of the same name made
        // while starting up is not credited to the step.
        const int nBefore = Calls(strCall);
        QStringList lstLog;
        // The added wait keeps the run, and with it the event loop, going for 300 ms after the
        // step, as a chosen menu item is triggered from the event loop and not inside the call.
        QVERIFY(RunSteps(window, strSteps + QStringLiteral(";wait=300"), &lstLog));
        // With one pane the first log line belongs to the step under test; it ends in " done" when
        // the target could act and in " had no effect" when it could not.
        QVERIFY2(lstLog.first().endsWith(QStringLiteral(" done")), qPrintable(lstLog.join('\n')));
        QTRY_VERIFY(Calls(strCall) > nBefore);
        if (!strArg.isEmpty()) {
            QCOMPARE(StandIn::Journal::Instance().Last(strCall).mapArgs.value(strArg), vValue);
        }
        window.Stop();
    }

    void pressReachesThePane()
    {
        PlaybackRequest request;
        request.uCameraId = 101;
        CPlaybackWindow window({request, request});
        window.resize(CLiveWindow::DefaultSize(2));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Start();
        CStreamPlayWindow* pSecond = window.Panes().at(1);
        CPaneStepTarget target(pSecond, QStringLiteral("pane 2"));
        // Start() selects the first pane, so the press below has a selection to move.
        QVERIFY(!pSecond->IsSelected());
        QVERIFY(target.PressAt(QPoint(20, 20)));
        QVERIFY(pSecond->IsSelected());
        QVERIFY(!window.Panes().at(0)->IsSelected());
        // Five pixels past the right edge there is no widget of this pane to press, and the target
        // says so with false.
        QVERIFY(!target.PressAt(QPoint(pSecond->width() + 5, 5)));
        window.Stop();
    }

    // The custom-name dialog the pane opened: a refused name leaves it open
    // and the file as it was; a good one renames the snapshot; cancel closes.
    void customNameDialog()
    {
        QTemporaryDir folder;
        const QString strPath = folder.filePath(QStringLiteral("cam101_20260310120000000.jpg"));
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QVERIFY(image.save(strPath));

        QWidget pane;
        CStreamPlayWindow* pPane = new CStreamPlayWindow({3}, {}, nullptr, nullptr, &pane);
        CPaneStepTarget target(pPane, QStringLiteral("pane"));
        // Without an open dialog there is nothing to fill in or close, so both calls report false.
        QVERIFY(!target.AcceptCustomName(QStringLiteral("x")));
        QVERIFY(!target.CancelDialog());

        // This dialog and the later one live on the stack with pPane as parent. Being declared
        // after pane, they are destroyed before it deletes pPane; the other way round, the parent
        // would delete stack objects.
        VantrelPlayWindow::CCustomCaptureDialog dialog(pPane);
        dialog.SetPicture(strPath, QStringLiteral("cam101_20260310120000000.jpg"));
        dialog.show();
        QVERIFY(!target.AcceptCustomName(QStringLiteral("a/b")));
        QVERIFY(dialog.isVisible());
        QVERIFY(QFile::exists(strPath));

        // The name is given without an extension; the renamed file keeps the picture's folder and
        // its .jpg, giving door.jpg.
        QVERIFY(target.AcceptCustomName(QStringLiteral("door")));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetFilePath(), folder.filePath(QStringLiteral("door.jpg")));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("door.jpg"))));

        // A plain QDialog shows that cancelling is not tied to the custom-name dialog, which is
        // hidden by now and so does not get in the way.
        QDialog other(pPane);
        other.show();
        QVERIFY(target.CancelDialog());
        QVERIFY(!other.isVisible());
        QCOMPARE(other.result(), int(QDialog::Rejected));
        // Done by hand while pPane still exists; it is deleted with its parent when the test
        // returns.
        pPane->UnbindPlugins();
    }
};

QTEST_MAIN(tst_PlaybackWindow)
#include "tst_PlaybackWindow.moc"
