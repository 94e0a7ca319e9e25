// The demo's operator on a live pane: the window says when its first pane
// plays, an action is chosen only when the pane's menu offers it, the name
// dialog and the stream-key prompt are answered, a door opened from the pane
// reaches the controller through the door page, and a cycle shows the queued
// cameras in turn with its log entries, an unknown id kept as an empty entry
// that is skipped; on the thermal camera a press reads a temperature whose
// tip the window's screenshot shows.
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <HostResources.h>
#include <Livora/BasePreview.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <VantrelGUIToolkit/ToolTip.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <vantreldesk/ICamera.h>

#include "DemoHost.h"
#include "LivePaneStepTarget.h"
#include "TestEnv.h"
#include "LiveWindow.h"
#include "StepRunner.h"
#include "WindowShot.h"
#include "ui/StreamPlayWindow.h"

namespace {

// The given argument of each journal entry of the call, in order.
QVariantList ArgOf(const QString& strCall, const QString& strArg)
{
    QVariantList lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries(strCall)) {
        lst.append(entry.mapArgs.value(strArg));
    }
    return lst;
}

// A shown live window whose first pane plays.
bool StartPlaying(CLiveWindow& window)
{
    window.resize(CLiveWindow::DefaultSize(window.CameraIds().size()));
    window.show();
    QSignalSpy settled(&window, &CLiveWindow::SignalFirstPaneSettled);
    window.Start();
    return settled.wait(CLiveWindow::kSettleTimeoutMs + 1000) && window.Panes().constFirst()->IsPreviewing();
}

// Runs the live steps on the window's first pane; the runner's log.
QStringList RunSteps(CLiveWindow& window, const QString& strSteps)
{
    QVector<DemoStep> vecSteps;
    QString strError;
    if (!CStepRunner::ParseLive(strSteps, vecSteps, &strError)) {
        return {strError};
    }
    CLivePaneStepTarget target(window.Panes().constFirst(), QStringLiteral("pane 1"));
    CStepRunner runner;
    QSignalSpy finished(&runner, &CStepRunner::SignalFinished);
    runner.Start(vecSteps, {&target});
    if (!finished.wait(30000)) {
        return {QStringLiteral("the steps did not finish")};
    }
    // What the last step set off from the event loop has run.
    QTest::qWait(50);
    return runner.Log();
}

} // namespace

class tst_LivePaneSteps : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        InitHostResources();
        VantrelGUIToolkit::SetSettingsFolder(m_settings.path());
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    }

    void init()
    {
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
    }

    void cleanup() { QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0); }

    // Once a start, when the first pane's preview has started.
    void firstPaneSettlesOnce()
    {
        CLiveWindow window({102, 101});
        QSignalSpy settled(&window, &CLiveWindow::SignalFirstPaneSettled);
        QVERIFY(StartPlaying(window));
        QTest::qWait(300);
        QCOMPARE(settled.size(), 1);
        QCOMPARE(window.Panes().constFirst()->GetPreviewCamera()->GetCameraID(), 102u);
    }

    // An item is chosen when the menu that pops up shows and enables it,
    // and then does what the menu's item does.
    void actionChosenAsTheMenuOffersIt_data()
    {
        QTest::addColumn<uint>("uCamera");
        QTest::addColumn<QString>("strSteps");
        QTest::addColumn<QStringList>("lstLog");
        QTest::addColumn<QString>("strCall");
        QTest::addColumn<int>("nCalls");
        const QString kLiveViewLog = QStringLiteral("CPublicClientController::WriteLiveViewLog");
        const QString kSiren = QStringLiteral("WKL_AlarmHostAssistantControl");
        QTest::newRow("stop preview") << 101u << "3" << QStringList{"pane 1: 3 done"} << kLiveViewLog << 2;
        QTest::newRow("nothing once stopped")
            << 101u << "3;11" << QStringList{"pane 1: 3 done", "pane 1: 11 had no effect"} << kLiveViewLog << 2;
        // A picture to take is there once the first frame has come.
        QTest::newRow("snapshot") << 101u << "wait=500;4" << QStringList{"wait=500 done", "pane 1: 4 done"}
                                  << "CPublicClientController::WriteSnapshotLog" << 1;
        QTest::newRow("siren of the camera's alarm host") << 101u << "2" << QStringList{"pane 1: 2 done"} << kSiren << 1;
        QTest::newRow("no alarm host: no siren")
            << 102u << "2" << QStringList{"pane 1: 2 had no effect"} << kSiren << 0;
        QTest::newRow("panoramic view of a plain camera")
            << 101u << "34" << QStringList{"pane 1: 34 had no effect"} << "CBasePreview::EagleEyeSetParam" << 0;
        QTest::newRow("reserved code: no item")
            << 101u << "23" << QStringList{"pane 1: 23 had no effect"} << kLiveViewLog << 1;
    }

    void actionChosenAsTheMenuOffersIt()
    {
        QFETCH(uint, uCamera);
        QFETCH(QString, strSteps);
        QFETCH(QStringList, lstLog);
        QFETCH(QString, strCall);
        QFETCH(int, nCalls);
        CLiveWindow window({uCamera});
        QVERIFY(StartPlaying(window));
        QCOMPARE(RunSteps(window, strSteps), lstLog);
        QCOMPARE(StandIn::Journal::Instance().Count(strCall), nCalls);
        // No menu stays open behind the steps.
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The custom snapshot's name dialog refuses a name with a path and
    // takes a plain one: the picture is renamed and logged under it.
    void customSnapshotNamed()
    {
        CLiveWindow window({101});
        QVERIFY(StartPlaying(window));
        QCOMPARE(RunSteps(window, QStringLiteral("wait=500;6;wait=300;name=../x;name=gate-%1").arg(QCoreApplication::applicationPid())),
                 (QStringList{"wait=500 done", "pane 1: 6 done", "wait=300 done", "pane 1: name=../x had no effect",
                              QStringLiteral("pane 1: name=gate-%1 done").arg(QCoreApplication::applicationPid())}));
        const QVariantList lstPaths = ArgOf(QStringLiteral("CPublicClientController::WriteSnapshotLog"), "picturePath");
        QCOMPARE(lstPaths.size(), 1);
        const QFileInfo picture(lstPaths.constFirst().toString());
        QCOMPARE(picture.completeBaseName(), QStringLiteral("gate-%1").arg(QCoreApplication::applicationPid()));
        QVERIFY(picture.exists());
        QFile::remove(picture.filePath());
    }

    // With the temperature display on, a press (and its release) inside the
    // thermal camera's area rule leaves the read-out showing, and the
    // window's screenshot holds it.
    void temperatureReadOutInTheShot()
    {
        CLiveWindow window({105});
        QVERIFY(StartPlaying(window));
        QCOMPARE(RunSteps(window, QStringLiteral("wait=500;36;wait=1500;press=300,260;wait=300")),
                 (QStringList{"wait=500 done", "pane 1: 36 done", "wait=1500 done", "pane 1: press=300,260 done",
                              "wait=300 done"}));
        QVERIFY(VantrelGUIToolkit::CToolTip::LastText().startsWith(QStringLiteral("Average Temperature:")));
        QWidget* pTip = VantrelGUIToolkit::CToolTip::TipWidget();
        QVERIFY(pTip);
        const QRect rcWindow(window.mapToGlobal(QPoint(0, 0)), window.size());
        const QRect rcTip(pTip->mapToGlobal(QPoint(0, 0)), pTip->size());
        QVERIFY(rcWindow.contains(rcTip.topLeft()));
        const QImage tip = pTip->grab().toImage();
        const QImage shot = CWindowShot::Grab(&window);
        const QPoint ptOrigin = (rcWindow | rcTip).topLeft();
        const QPoint ptInTip(rcTip.width() / 2, rcTip.height() / 2);
        QCOMPARE(shot.pixelColor(rcTip.topLeft() + ptInTip - ptOrigin), tip.pixelColor(ptInTip));
        VantrelGUIToolkit::CToolTip::HideText();
        window.Stop();
    }

    // The Cloud Camera streams encrypted without a stored key: its pane asks
    // for the key, a wrong one leaves the prompt, the device's one plays.
    void streamKeyEntered()
    {
        CLiveWindow window({106});
        QVERIFY(StartPlaying(window));
        QCOMPARE(RunSteps(window, QStringLiteral("wait=500;name=wrong1;name=CloudKey106;wait=500")),
                 (QStringList{"wait=500 done", "pane 1: name=wrong1 had no effect", "pane 1: name=CloudKey106 done",
                              "wait=500 done"}));
        QCOMPARE(ArgOf(QStringLiteral("PreviewStateChanged"), "code").count(QVariant(13)), 1);
        QCOMPARE(StandIn::Journal::Instance().Count(QStringLiteral("ITelunoCamera::SetStreamKey")), 1);
        QCOMPARE(StandIn::Journal::Instance().Count(QStringLiteral("CBasePreview::StartPreview")), 2);
        QVERIFY(window.Panes().constFirst()->IsPreviewing());
        QVERIFY(window.Panes().constFirst()->IsStreamKeyWindowHidden());
        window.Stop();
        // The key stored for the process goes with the site.
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    }

    // "Open Door" on the Entrance Camera's pane: the host hands the command
    // to the door page, which sends it to the door the camera watches.
    void doorActionReachesTheDoor()
    {
        CDemoHost host;
        QString strError;
        QVERIFY2(host.Load(TestEnv::PluginPath(), &strError), qPrintable(strError));
        QVERIFY2(host.Start(&strError), qPrintable(strError));
        {
            CLiveWindow window({101});
            QVERIFY(StartPlaying(window));
            StandIn::Journal::Instance().Clear();
            QCOMPARE(RunSteps(window, QStringLiteral("39")), QStringList{"pane 1: 39 done"});
            QStringList lstOrder;
            for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
                if (entry.strCall == QLatin1String("CPublicClientController::AcsDoorControl")
                    || entry.strCall == QLatin1String("Gatrix_DoControl")) {
                    lstOrder << entry.strCall;
                }
            }
            QCOMPARE(lstOrder, (QStringList{"CPublicClientController::AcsDoorControl", "Gatrix_DoControl"}));
            const StandIn::JournalEntry asked =
                StandIn::Journal::Instance().Last(QStringLiteral("CPublicClientController::AcsDoorControl"));
            QCOMPARE(asked.mapArgs.value("doorId").toUInt(), 1u);
            QCOMPARE(asked.mapArgs.value("command").toInt(), 1);
            QCOMPARE(asked.mapArgs.value("flag").toBool(), true);
            QCOMPARE(StandIn::Journal::Instance().Last(QStringLiteral("Gatrix_DoControl")).mapArgs.value("doorNo").toInt(), 1);
        }
        host.Shutdown();
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    }

    // cycle= previews the cameras in turn, the first at once; the id the
    // site lacks stays an empty entry that is skipped; the cycle's start and
    // stop are logged for the first camera; while it runs, the pane offers
    // no menu.
    void cycleShowsTheCamerasInTurn()
    {
        CLiveWindow window({104});
        QVERIFY(StartPlaying(window));
        StandIn::Journal::Instance().Clear();
        QCOMPARE(RunSteps(window, QStringLiteral("cycle=101,999,102,103@1;wait=2400;4")),
                 (QStringList{"pane 1: cycle=101,999,102,103@1 done", "wait=2400 done", "pane 1: 4 had no effect"}));
        const QVariantList lstShown = ArgOf(QStringLiteral("CPreviewStreamCycle::NextCycle"), "cameraId");
        QVERIFY2(lstShown.size() >= 3, qPrintable(QString::number(lstShown.size())));
        QCOMPARE(lstShown.mid(0, 3), (QVariantList{101, 102, 103}));
        QCOMPARE(ArgOf(QStringLiteral("CPublicClientController::WriteGroupCycleLog"), "logType"), QVariantList{202});

        window.Stop();
        QCOMPARE(ArgOf(QStringLiteral("CPublicClientController::WriteGroupCycleLog"), "logType"),
                 (QVariantList{202, 207}));
        QCOMPARE(ArgOf(QStringLiteral("CPublicClientController::WriteGroupCycleLog"), "cameraId"),
                 (QVariantList{101, 101}));
    }
};

QTEST_MAIN(tst_LivePaneSteps)
#include "tst_LivePaneSteps.moc"
