// The playback display window's menu requests on a real playback of the
// simulated archive (frames granted one by one): what each id asks of the
// controller in each playback state, the synchronous-playback question,
// tags (quick, custom with the pause put back, the one Edit Tag dialog),
// snapshots with print and e-mail, the panoramic view's switch and its
// 20-byte record, and a window destroyed while it plays with zoom open.
#include <memory>
#include <vector>

#include <QAction>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <MarkingTranslator.h>
#include <SimHost.h>

#include <Replix/PlaybackCamera.h>
#include <Replix/PlaybackFile.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Action.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>

#include "controller/playback/BaseCameraWithSearchController.h"
#include "controller/playback/BasePlaybackDisplayWnd.h"
#include "controller/playback/SearchLabelFileController.h"
#include "ui/PlaybackEditTag.h"
#include "ui/PlaybackMenuId.h"
#include "ui/PlaybackMenuManager.h"

#include "PlaybackFixture.h"
#include "TestSyncPlaybackObject.h"

using namespace VantrelPlayWindow;
using namespace PlaybackTest;
// The playback menu (named in full: the controller's header also declares the name).
using CMenu = VantrelPlayWindow::CPlaybackMenuManager;

namespace {

// Two recorded minutes with a minute's gap.
const time_t kFirstBegin = 1767225600;   // 2026-01-01 00:00:00 UTC
// The files cover seconds 0 to 60 and 120 to 180 from kFirstBegin. Times such as kSecondBegin + 5
// therefore lie in the second file, across the gap.
const time_t kFirstEnd = kFirstBegin + 60;
const time_t kSecondBegin = kFirstBegin + 120;
const time_t kSecondEnd = kFirstBegin + 180;
const int kFps = 25;

const unsigned int kNoSyncCamera = 103;   // its playback rules synchronous play out
const unsigned int kEagleCamera = 104;    // an eagle-eye device

// The start time a reverse play from idle is expected to pass: 32 set bits read as a positive
// 64-bit number. Forward play from idle passes -1 instead, so the two are compared as different
// texts.
const qlonglong kFromTheEnd = 4294967295LL;

// qMax keeps the second argument at 1 or more, even when no frame is asked for.
bool Tick(int nFrames = 1)
{
    return TickAndDeliver(nFrames, qMax(nFrames, 1));
}

// Count() and Last() look calls up by their full name, class included. ControlCalls() below gives
// the short names in the order they were made.
int Count(const char* szCall)
{
    return StandIn::Journal::Instance().Count(QLatin1String(szCall));
}

StandIn::JournalEntry Last(const char* szCall)
{
    return StandIn::Journal::Instance().Last(QLatin1String(szCall));
}

// The playback library's control calls since the journal was cleared, with
// the argument that tells them apart: "StartReversePlayback(1767225610)",
// "Pause(false)", "Normal".
QStringList ControlCalls()
{
    // A call that is not in this list is dropped, so an empty result means none of these was made,
    // not that the journal is empty. RegisterDrawFun, for one, is left out and is checked by its
    // own name.
    static const QStringList s_lstCalls{"StartSequencePlayback", "StartReversePlayback", "Pause", "Normal",
                                        "Frame", "Fast", "Slow", "SetPlaybackTime", "StopPlayback",
                                        "StartClips", "StopClips", "OpenSound", "CloseSound", "Snapshot"};
    QStringList lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
        // Takes the part after the last "::", so "CBasePlayback::Pause" becomes "Pause" and can be
        // looked up in the list above.
        const QString strName = entry.strCall.section(QLatin1String("::"), -1);
        if (entry.strLibrary != QLatin1String("Replix") || !s_lstCalls.contains(strName)) {
            continue;
        }
        const QVariantMap& args = entry.mapArgs;
        // The first argument found decides the form: start, then pause, then time. A call with
        // none of them is listed by its bare name, for example "Fast".
        if (args.contains("start")) {
            lst << QStringLiteral("%1(%2)").arg(strName).arg(args.value("start").toLongLong());
        } else if (args.contains("pause")) {
            lst << QStringLiteral("%1(%2)").arg(strName, args.value("pause").toBool() ? "true" : "false");
        } else if (args.contains("time")) {
            lst << QStringLiteral("%1(%2)").arg(strName).arg(args.value("time").toLongLong());
        } else {
            lst << strName;
        }
    }
    return lst;
}

// The ids 1 to 28 in order. The dispatch test also sends 0 and 99, which lie outside this range.
QList<int> AllIds()
{
    QList<int> lst;
    for (int i = 1; i <= 28; ++i) {
        lst << i;
    }
    return lst;
}

// A pane holding the playback menu and a playback display window whose
// controller (with a tag search beside it) has two record files bound.
struct CWindow
{
    // The menu is created first because the window takes it in its constructor. The tag search is
    // attached to the controller before the window gets the controller, so the window is given a
    // complete one.
    explicit CWindow(unsigned int nCamera = kEntrance)
    {
        pane.resize(400, 300);
        pMenu = new CMenu(&pane);
        pMenu->CreateMenu(AllIds());
        pWnd = new CBasePlaybackDisplayWnd(pMenu, &pane);
        pWnd->setGeometry(1, 1, 352, 288);
        // Creates the native window although the pane is not shown, so playback has a window to
        // draw into.
        pWnd->winId();
        pController = new CBaseCameraWithSearchController(pWnd);
        pLabels = new CSearchLabelFileController(pWnd);
        pController->SetLabelSearchController(pLabels);
        pWnd->SetController(pController);
        // Makes one record file for each span. The vector owns them, and the controller is bound
        // to plain pointers from Files().
        for (const auto& span : {qMakePair(kFirstBegin, kFirstEnd), qMakePair(kSecondBegin, kSecondEnd)}) {
            vecFiles.emplace_back(new Replix::CDVRContinuousFile(span.first, span.second, "file", 0, 0, false));
        }
        bBound = pController->SetParams(Camera(nCamera), Files(), false);
        DeliverQueued();
    }
    ~CWindow()
    {
        // The window goes before the members do, so the record files still exist while playback
        // ends. pWnd is null if a test has already deleted the window, and deleting null does
        // nothing.
        delete pWnd.data();
        DeliverQueued();
    }

    // Plain pointers in the order of the files, for calls that read but do not own. They are valid
    // as long as this CWindow is.
    std::vector<Replix::CPlaybackFile*> Files() const
    {
        std::vector<Replix::CPlaybackFile*> vec;
        for (const auto& pFile : vecFiles) {
            vec.push_back(pFile.get());
        }
        return vec;
    }

    // Just one frame is granted after the start, so the OSD time is still the start time. Many
    // expected values below are kFirstBegin + 10 for that reason.
    bool Play(time_t tmStart = kFirstBegin + 10)
    {
        const bool bOk = pController->StartSequencePlayback(tmStart);
        Tick();
        return bOk && pController->IsSequencePlaybacking();
    }
    // Starts ten seconds before the end of the first file, that is at second 50, so that reverse
    // and forward play differ in their OSD times.
    bool PlayReverse(time_t tmStart = kFirstEnd - 10)
    {
        const bool bOk = pController->StartReversePlayback(tmStart, false);
        Tick();
        return bOk && pController->IsReversePlaybacking();
    }
    // Needs a running playback, forward or reverse. The granted frame comes before the check of
    // the state.
    bool Pause()
    {
        const bool bOk = pController->Pause(true);
        Tick();
        return bOk && pController->IsPause();
    }

    // The tag search over the bound files, up to its end.
    bool SearchTags()
    {
        // The spy has to exist before the search starts, otherwise an end that is signalled during
        // the call itself would be missed.
        QSignalSpy spyDone(pLabels, &CAbstractSearchFileController::SignalSearchFileComplete);
        if (!pLabels->SearchLabelFiles(Camera(kEntrance), Files(), std::string())) {
            return false;
        }
        // The count is looked at first, because wait() waits for a further signal and would run
        // into its five seconds if the search had already ended.
        return spyDone.count() > 0 || spyDone.wait(5000);
    }

    // A choice of the menu, as the menu hands it on.
    void Request(uint uMenuId)
    {
        PlaybackMenuParam param;
        param.uMenuId = uMenuId;
        // Emits the menu's signal directly, so the window gets the id whether or not the menu's
        // item is enabled at that moment. That also allows ids for which no item exists.
        emit pMenu->SignalPlaybackMenuTriggered(param);
    }

    // Declared first and so destroyed last: the menu and the window are its children and must not
    // outlive it.
    QWidget pane;
    CMenu* pMenu = nullptr;
    // Turns null when the window is deleted, which lets the tests that destroy it check this, and
    // keeps the destructor from deleting it twice.
    QPointer<CBasePlaybackDisplayWnd> pWnd;
    CBaseCameraWithSearchController* pController = nullptr;
    CSearchLabelFileController* pLabels = nullptr;
    std::vector<std::unique_ptr<Replix::CPlaybackFile>> vecFiles;
    bool bBound = false;
};

// The starting points of the dispatch test. Enter() brings a fresh window into one of them and
// reports whether the controller really got there.
enum PlayState
{
    Idle,
    Forward,
    ForwardPaused,
    Reverse,
    ReversePaused,
    Converted,
};

bool Enter(CWindow& window, PlayState state)
{
    switch (state) {
    case Idle:
        return true;
    case Forward:
        return window.Play();
    case ForwardPaused:
        // A paused state is reached through the playing one. If the start fails, the pause is not
        // tried and the test stops at its QVERIFY.
        return window.Play() && window.Pause();
    case Reverse:
        return window.PlayReverse();
    case ReversePaused:
        return window.PlayReverse() && window.Pause();
    case Converted: {
        // Begins at the same second as plain forward play, so the rows for both can expect the
        // same OSD time.
        const bool bOk = window.pController->StartConvertPlayback(1, 1, 14, kFirstBegin + 10);
        Tick();
        return bOk && window.pController->IsConvertPlaybacking();
    }
    }
    return false;
}

} // namespace

// Needed to use the enum as a test data column and in QFETCH. It has to stand at global scope, and
// before the first use of the type in a column.
Q_DECLARE_METATYPE(PlayState)

class TestPlaybackDisplayWndMenu : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    // Receives the snapshots and removes itself with everything in it when the test object is
    // destroyed.
    QTemporaryDir m_captures;

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        m_host.InitTestCase();
        QVERIFY(m_captures.isValid());
        const QString strCaptures = m_captures.path();
        // The lambda takes the path by value, so it does not depend on how long the local string
        // lives.
        m_host.EditSite([strCaptures](sim::SiteData& site) {
            // Snapshots must land in the temporary folder, since the snapshot and e-mail tests
            // look for the files and even change their size.
            site.strCaptureFolder = strCaptures;
            for (sim::SiteCamera& camera : site.lstCameras) {
                camera.nWidth = 352;
                camera.nHeight = 288;
                camera.nFps = kFps;
                if (camera.nId == static_cast<int>(kNoSyncCamera)) {
                    // Makes this the camera on which forward play asks about the synchronous play.
                    // The other cameras keep their setting.
                    camera.playback.playbackLimit = 2;
                }
                if (camera.nId == static_cast<int>(kEagleCamera)) {
                    camera.nDeviceType = 47;
                }
            }
        });
        // From here on frames come from Tick() alone, so the OSD time in the expected calls is
        // exact. cleanupTestCase() turns it back.
        Replix::CBasePlayback::SetManualPacing(true);
    }
    void cleanupTestCase()
    {
        Replix::CBasePlayback::SetManualPacing(false);
        m_host.CleanupTestCase();
    }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    // Each id in the playback states it acts on: the library calls it leads to.
    void dispatch_data()
    {
        QTest::addColumn<PlayState>("state");
        QTest::addColumn<uint>("menuId");
        QTest::addColumn<QStringList>("calls");

        // One frame has been played when the request is sent, so the OSD time still equals the
        // time the playback started from, 10 seconds after the begin or 10 before the end.
        const QString strOsd = QString::number(kFirstBegin + 10);
        const QString strReverseOsd = QString::number(kFirstEnd - 10);
        QTest::newRow("1 forward: reverse from the OSD time")
            << Forward << 1u << QStringList{"StartReversePlayback(" + strOsd + ")"};
        // A paused playback resumes in its own direction with the same id that started it. While
        // it is running, that id goes back to normal speed, and the id of the other direction
        // starts anew from the OSD time.
        QTest::newRow("1 paused: resumes") << ReversePaused << 1u << QStringList{"Pause(false)"};
        QTest::newRow("1 reverse: normal speed") << Reverse << 1u << QStringList{"Normal"};
        QTest::newRow("1 idle: reverse from the end")
            << Idle << 1u << QStringList{"StartReversePlayback(" + QString::number(kFromTheEnd) + ")"};
        QTest::newRow("2 forward: normal speed") << Forward << 2u << QStringList{"Normal"};
        QTest::newRow("2 paused: resumes") << ForwardPaused << 2u << QStringList{"Pause(false)"};
        QTest::newRow("2 reverse: forward from the OSD time")
            << Reverse << 2u << QStringList{"StartSequencePlayback(" + strReverseOsd + ")"};
        // The converted playback runs forward too, yet id 2 does not just reset its speed: it
        // starts a plain forward play from the OSD time.
        QTest::newRow("2 converted: forward from the OSD time")
            << Converted << 2u << QStringList{"StartSequencePlayback(" + strOsd + ")"};
        QTest::newRow("2 idle: from the first file") << Idle << 2u << QStringList{"StartSequencePlayback(-1)"};
        QTest::newRow("3 playing: pauses") << Forward << 3u << QStringList{"Pause(true)"};
        QTest::newRow("3 paused: resumes") << ForwardPaused << 3u << QStringList{"Pause(false)"};
        // This row is judged by the controller's state, because dispatch() removes the stop calls
        // from the list before it compares.
        QTest::newRow("4 stops") << Forward << 4u << QStringList{"StopPlayback"};
        QTest::newRow("5 fast") << Forward << 5u << QStringList{"Fast"};
        QTest::newRow("6 slow") << Forward << 6u << QStringList{"Slow"};
        QTest::newRow("7 one frame") << Forward << 7u << QStringList{"Frame"};
        QTest::newRow("8 one frame") << Forward << 8u << QStringList{"Frame"};
        QTest::newRow("22 starts a clip") << Forward << 22u << QStringList{"StartClips"};
        QTest::newRow("24 opens the sound") << Forward << 24u << QStringList{"OpenSound"};
        // For these ids no playback control call may follow. 0 and 99 are not menu ids at all and
        // must be passed over in the same way.
        for (const uint uId : {10u, 18u, 23u, 25u, 26u, 28u, 0u, 99u}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 does nothing").arg(uId))) << Forward << uId << QStringList();
        }
    }
    void dispatch()
    {
        QFETCH(PlayState, state);
        QFETCH(uint, menuId);
        QFETCH(QStringList, calls);

        CWindow window;
        QVERIFY(window.bBound);
        // Brings the fresh window into the row's state. The calls this takes are cleared from the
        // journal right after, so that the list holds the request's own calls.
        QVERIFY(Enter(window, state));
        StandIn::Journal::Instance().Clear();
        window.Request(menuId);
        QStringList lstCalls = ControlCalls();
        // Only what the request led to first: a start may stop the old play.
        lstCalls.removeAll(QStringLiteral("StopPlayback"));
        // With the stops removed, the list can no longer show the one stop that was asked for, so
        // the stop row checks that nothing plays any more.
        if (calls == QStringList{"StopPlayback"}) {
            QVERIFY(!window.pController->IsPlaybacking());
        } else {
            QCOMPARE(lstCalls, calls);
        }
    }

    // The second state of the toggles: a clip running stops, open sound closes.
    void togglesOff()
    {
        CWindow window;
        QVERIFY(window.Play());
        window.Request(PlaybackMenuRecord);
        window.Request(PlaybackMenuSound);
        // A full second of frames passes with clip and sound on, so the second pair of requests
        // meets toggles that are really active.
        Tick(kFps);
        QVERIFY(window.pController->IsClips());
        QVERIFY(window.pController->IsOpenSound());
        StandIn::Journal::Instance().Clear();
        window.Request(PlaybackMenuRecord);
        window.Request(PlaybackMenuSound);
        // Each toggle answers its own second request, in the order asked, and no start call is
        // repeated.
        QCOMPARE(ControlCalls(), QStringList({"StopClips", "CloseSound"}));
    }

    // Forward play while synchronous play runs on a camera that cannot take
    // part: the operator is asked; no leaves everything, yes ends the
    // synchronous play and plays.
    void forwardPlayAsksAboutSynchronousPlay_data()
    {
        QTest::addColumn<unsigned int>("camera");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("stops");
        QTest::addColumn<bool>("plays");

        // In the answer column 0 is no and 1 is yes. After no, neither play changes, and after yes
        // the synchronous play is stopped once and forward play begins.
        QTest::newRow("unsupported, no") << kNoSyncCamera << true << 0 << 1 << 0 << false;
        QTest::newRow("unsupported, yes") << kNoSyncCamera << true << 1 << 1 << 1 << true;
        // Both the missing support and a running synchronous play are needed for the question.
        // This row and the next each lack one of them, so play starts without asking.
        QTest::newRow("unsupported, not active") << kNoSyncCamera << false << 0 << 0 << 0 << true;
        QTest::newRow("supported") << kEntrance << true << 0 << 0 << 0 << true;
    }
    void forwardPlayAsksAboutSynchronousPlay()
    {
        QFETCH(unsigned int, camera);
        QFETCH(bool, active);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(int, stops);
        QFETCH(bool, plays);

        CWindow window(camera);
        QVERIFY(window.bBound);
        CTestSyncPlaybackObject sync(active);
        window.pWnd->SetSyncPlaybackObject(&sync);
        StandIn::Journal::Instance().Clear();
        // The scripted answer takes the place of a click in the dialog, which would otherwise wait
        // for the operator.
        StandIn::Script::Instance().SetAnswer("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo", answer, 1);
        window.Request(PlaybackMenuPlay);
        Tick();

        QCOMPARE(Count("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo"), questions);
        if (questions) {
            const QVariantMap args = Last("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo").mapArgs;
            QCOMPARE(args.value("title").toString(), QStringLiteral("Information"));
            QCOMPARE(args.value("text").toString(), QStringLiteral("The camera is not support synchronous playback."
                                                                   "Do you want to stop synchronous playback?"));
        }
        QCOMPARE(sync.nStopCalls, stops);
        QCOMPARE(window.pController->IsSequencePlaybacking(), plays);
        // sync was created after the window and is therefore destroyed before it. Detaching it
        // keeps the window from holding a pointer to an object that is gone.
        window.pWnd->SetSyncPlaybackObject(nullptr);
    }

    // A sync object of another class counts as none.
    void foreignSyncObjectIsIgnored()
    {
        CWindow window(kNoSyncCamera);
        // A plain QObject in place of a synchronous playback. The camera is the one that would
        // lead to the question, so its absence is due to the object being ignored.
        QObject notSync;
        window.pWnd->SetSyncPlaybackObject(&notSync);
        StandIn::Journal::Instance().Clear();
        window.Request(PlaybackMenuPlay);
        QCOMPARE(Count("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo"), 0);
        QCOMPARE(ControlCalls(), QStringList{"StartSequencePlayback(-1)"});
    }

    // Precise position goes to the synchronous play while it runs, else to
    // the controller; so does SetPlaybackDateTime.
    void precisePosition_data()
    {
        QTest::addColumn<bool>("hasSync");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("viaWindowCall");
        // The row names give the three conditions. What decides is whether the synchronous play is
        // active: an attached but inactive object leaves the position to the controller.
        QTest::newRow("no sync object") << false << false << false;
        QTest::newRow("sync inactive") << true << false << false;
        QTest::newRow("sync active") << true << true << false;
        QTest::newRow("window call, sync active") << true << true << true;
        QTest::newRow("window call, no sync") << false << false << true;
    }
    void precisePosition()
    {
        QFETCH(bool, hasSync);
        QFETCH(bool, active);
        QFETCH(bool, viaWindowCall);

        CWindow window;
        QVERIFY(window.Play());
        CTestSyncPlaybackObject sync(active);
        if (hasSync) {
            window.pWnd->SetSyncPlaybackObject(&sync);
        }
        // Second 125 from kFirstBegin, in the second file, while the playback is in the first. The
        // new position thus crosses the gap between the files.
        const time_t tmTarget = kSecondBegin + 5;
        const QDateTime dtTarget = QDateTime::fromTime_t(static_cast<uint>(tmTarget));
        StandIn::Journal::Instance().Clear();
        if (viaWindowCall) {
            window.pWnd->SetPlaybackDateTime(dtTarget);
        } else {
            // Calls the menu's own slot, so the way from the menu to the window is tested as well,
            // while the other branch enters at the window.
            window.pMenu->OnPrecisePosition(dtTarget);
        }
        if (active) {
            // Exactly one of the two receives the time. The empty list on the other side proves
            // that the position is not set twice.
            QCOMPARE(sync.lstSyncTimes, QList<qint64>{qint64(tmTarget)});
            QCOMPARE(ControlCalls(), QStringList());
        } else {
            QCOMPARE(sync.lstSyncTimes, QList<qint64>());
            QCOMPARE(ControlCalls(), QStringList{"SetPlaybackTime(" + QString::number(tmTarget) + ")"});
        }
        window.pWnd->SetSyncPlaybackObject(nullptr);
    }

    void convertPlayStartsFromTheOsdTime()
    {
        CWindow window;
        QVERIFY(window.Play());
        StandIn::Journal::Instance().Clear();
        window.pMenu->OnStartConvertPlayback(1, 1, 14);
        // Converted play uses the same library call as plain forward play. The second flag and the
        // three conversion values tell them apart.
        const QVariantMap args = Last("CBasePlayback::StartSequencePlayback").mapArgs;
        QCOMPARE(args.value("secondFlag").toBool(), true);
        QCOMPARE(args.value("resolution").toInt(), 1);
        QCOMPARE(args.value("bitRate").toInt(), 1);
        QCOMPARE(args.value("frameRate").toInt(), 14);
        QCOMPARE(args.value("start").toLongLong(), qlonglong(kFirstBegin + 10));
    }

    // Digital zoom opens on the first request and closes on the second.
    void digitalZoomToggles()
    {
        CWindow window;
        QVERIFY(window.Play());
        window.Request(PlaybackMenuDigitalZoom);
        QVERIFY(window.pWnd->IsDrawDelegateOpen(CBasePlaybackDisplayWnd::kDigitalZoomType));
        // The draw is registered with a callback on opening, and registered again without one on
        // closing. The last such call therefore shows whether the library still draws for the
        // window.
        QVERIFY(Last("CBasePlayback::RegisterDrawFun").mapArgs.value("callback").toBool());
        window.Request(PlaybackMenuDigitalZoom);
        QVERIFY(!window.pWnd->IsDrawDelegateOpen(CBasePlaybackDisplayWnd::kDigitalZoomType));
        QVERIFY(!Last("CBasePlayback::RegisterDrawFun").mapArgs.value("callback").toBool());
    }

    // The temperature display and the menu's item follow each other.
    void temperatureDisplayToggles()
    {
        CWindow window;
        QVERIFY(window.Play());
        // The item's text is compared with itself before and after instead of with fixed words, so
        // the test does not depend on the wording.
        const QString strOff = window.pMenu->GetAction(PlaybackMenuTemperatureDisplay)->text();
        window.Request(PlaybackMenuTemperatureDisplay);
        QVERIFY(window.pController->IsTemperatureDisplay());
        const QString strOn = window.pMenu->GetAction(PlaybackMenuTemperatureDisplay)->text();
        QVERIFY(strOn != strOff);
        window.Request(PlaybackMenuTemperatureDisplay);
        QVERIFY(!window.pController->IsTemperatureDisplay());
        QCOMPARE(window.pMenu->GetAction(PlaybackMenuTemperatureDisplay)->text(), strOff);
    }

    // Quick tag: one tag at the OSD time with the playback's stream and no name.
    void quickTag()
    {
        CWindow window;
        // The search over the bound files has to be finished before the tag is added, since the
        // tag goes in through the same tag search controller.
        QVERIFY(window.SearchTags());
        QVERIFY(window.Play());
        QSignalSpy spyInsert(window.pLabels, &CSearchLabelFileController::SignalInsertLabelFile);
        window.Request(PlaybackMenuQuickAddTag);
        QCOMPARE(spyInsert.count(), 1);
        // The time is the OSD time, ten seconds into the first file, and the handle must be that
        // of the running playback, which ties the tag to the right stream.
        const QVariantMap args = Last("CSearchLabelFile::InsertLabelFile").mapArgs;
        QCOMPARE(args.value("time").toLongLong(), qlonglong(kFirstBegin + 10));
        QCOMPARE(args.value("streamHandle").toInt(), window.pController->GetStreamHandle());
        QCOMPARE(args.value("name").toString(), QStringLiteral("Tag 2026-01-01 00:00:10"));   // the library names it
    }

    // Custom tag: the playback pauses while the dialog is open and goes back
    // to how it was; a confirmed name becomes a tag at the dialog's time.
    void customTagRestoresThePause_data()
    {
        QTest::addColumn<bool>("pausedBefore");
        // A text stands for a dialog confirmed with that name, and 0 for a cancelled one, hence
        // the QVariant column.
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<int>("tags");
        QTest::newRow("playing, named") << false << QVariant(QStringLiteral("Gate")) << 1;
        QTest::newRow("paused, named") << true << QVariant(QStringLiteral("Gate")) << 1;
        QTest::newRow("playing, cancelled") << false << QVariant(0) << 0;
    }
    void customTagRestoresThePause()
    {
        QFETCH(bool, pausedBefore);
        QFETCH(QVariant, answer);
        QFETCH(int, tags);

        CWindow window;
        QVERIFY(window.SearchTags());
        QVERIFY(window.Play());
        if (pausedBefore) {
            QVERIFY(window.Pause());
        }
        QSignalSpy spyInsert(window.pLabels, &CSearchLabelFileController::SignalInsertLabelFile);
        StandIn::Journal::Instance().Clear();
        // The dialog returns at once with the scripted answer. The pause, the dialog and the way
        // back all happen within the request below.
        StandIn::Script::Instance().SetAnswer("VantrelGUIToolkit::CTagEditDialog::exec", answer, 1);
        window.Request(PlaybackMenuCustomAddTag);
        Tick();

        const QVariantMap shown = Last("VantrelGUIToolkit::CTagEditDialog::exec").mapArgs;
        QCOMPARE(shown.value("title").toString(), QStringLiteral("Add Custom Tag"));
        QCOMPARE(shown.value("time").toString(), QStringLiteral("2026-01-01 00:00:10"));
        // The pause is asked for in every row, even if the playback was paused before. The last
        // call then puts back the earlier state: Pause(true) if it was paused, Pause(false) if it
        // was playing.
        QCOMPARE(ControlCalls().first(), QStringLiteral("Pause(true)"));
        QCOMPARE(ControlCalls().last(), pausedBefore ? QStringLiteral("Pause(true)") : QStringLiteral("Pause(false)"));
        QCOMPARE(window.pController->IsPause(), pausedBefore);
        // A cancelled dialog adds no tag, but the playback is still put back to how it was.
        QCOMPARE(spyInsert.count(), tags);
        if (tags) {
            const QVariantMap args = Last("CSearchLabelFile::InsertLabelFile").mapArgs;
            QCOMPARE(args.value("time").toLongLong(), qlonglong(kFirstBegin + 10));
            QCOMPARE(args.value("name").toString(), QStringLiteral("Gate"));
        }
    }

    // Without playback the custom tag dialog does not open.
    void customTagNeedsPlayback()
    {
        CWindow window;
        StandIn::Journal::Instance().Clear();
        window.Request(PlaybackMenuCustomAddTag);
        QCOMPARE(Count("VantrelGUIToolkit::CTagEditDialog::exec"), 0);
        QCOMPARE(ControlCalls(), QStringList());
    }

    // Edit Tag: one dialog, modal, centred on the window's screen, shown again
    // by a second request; a disabled Edit Tag item hides it; its locate
    // reaches the controller.
    void editTagDialog()
    {
        CWindow window;
        QVERIFY(window.SearchTags());
        QVERIFY(window.Play());
        // A child dialog can be shown without it, but the pane is shown so that the window has a
        // visible place on a screen.
        window.pane.show();
        window.Request(PlaybackMenuEditTag);
        const QList<CPlaybackEditTag*> lstDialogs = window.pWnd->findChildren<CPlaybackEditTag*>();
        QCOMPARE(lstDialogs.size(), 1);
        CPlaybackEditTag* pDialog = lstDialogs.first();
        QVERIFY(pDialog->isVisible());
        QVERIFY(pDialog->isModal());
        const QRect rcScreen = window.pWnd->screen()->geometry();
        // Centred on the whole screen, not on the window: left edge plus half of the width that
        // the dialog leaves free, and the same for the height.
        const QPoint ptCentred(rcScreen.x() + (rcScreen.width() - pDialog->width()) / 2,
                               rcScreen.y() + (rcScreen.height() - pDialog->height()) / 2);
        QCOMPARE(pDialog->pos(), ptCentred);

        pDialog->hide();
        // Moved away while hidden, so that the second request has to centre the dialog again and
        // not merely show it.
        pDialog->move(0, 0);
        window.Request(PlaybackMenuEditTag);
        QCOMPARE(window.pWnd->findChildren<CPlaybackEditTag*>().size(), 1);
        QVERIFY(pDialog->isVisible());
        QCOMPARE(pDialog->pos(), ptCentred);

        StandIn::Journal::Instance().Clear();
        // Stands for the operator's locate in the dialog. The time lies in the second file and
        // must reach the library unchanged.
        emit pDialog->SignalSetPlaybackTime(kSecondBegin + 3);
        QCOMPARE(ControlCalls(), QStringList{"SetPlaybackTime(" + QString::number(kSecondBegin + 3) + ")"});

        // Enabling must not hide the dialog. It also ensures that the next call is a real change,
        // because QAction reports nothing when the value stays the same.
        window.pMenu->GetAction(PlaybackMenuEditTag)->setEnabled(true);
        QVERIFY(pDialog->isVisible());
        window.pMenu->GetAction(PlaybackMenuEditTag)->setEnabled(false);
        QVERIFY(!pDialog->isVisible());

        window.pWnd->DeleteEditTagDialog();
        // The dialog is gone as soon as the call returns. No events are delivered in between, so a
        // deferred deletion would fail here.
        QVERIFY(window.pWnd->findChildren<CPlaybackEditTag*>().isEmpty());
    }

    // Snapshot: the picture is shown by the window (besides the controller's
    // own notice); print shows the picture with the camera's name.
    void snapshotAndPrint()
    {
        CWindow window;
        QVERIFY(window.Play());
        StandIn::Journal::Instance().Clear();
        window.Request(PlaybackMenuSnapshot);
        QCOMPARE(Count("CBasePlayback::Snapshot"), 1);
        const QList<StandIn::JournalEntry> lstShown =
            StandIn::Journal::Instance().Entries("CInformationMgr::ShowSnapshotAtScreenRightBottom");
        // Two notices for one snapshot: one from the controller and one from the window. The last
        // one's path is used to check that the picture was really written.
        QCOMPARE(lstShown.size(), 2);
        const QString strPath = lstShown.last().mapArgs.value("path").toString();
        QVERIFY(QFile::exists(strPath));

        StandIn::Journal::Instance().Clear();
        // Keeps the modal print dialog from waiting. What it was given is read from the journal
        // afterwards.
        StandIn::Script::Instance().SetAnswer("VantrelGUIToolkit::CPrintCaptureDialog::exec", 0, 1);
        window.Request(PlaybackMenuPrintSnapshot);
        QCOMPARE(Count("VantrelGUIToolkit::CPrintCaptureDialog::exec"), 1);
        const QVariantMap args = Last("VantrelGUIToolkit::CPrintCaptureDialog::exec").mapArgs;
        QCOMPARE(args.value("name").toString(), QString::fromStdString(Camera(kEntrance)->GetCameraName()));
        QVERIFY(QFile::exists(args.value("path").toString()));

        // No picture, no print dialog.
        window.pController->StopPlayback();
        // Playback is stopped and its queued events delivered first, so the request meets a
        // controller that has no picture to print.
        DeliverQueued();
        StandIn::Journal::Instance().Clear();
        window.Request(PlaybackMenuPrintSnapshot);
        QCOMPARE(Count("VantrelGUIToolkit::CPrintCaptureDialog::exec"), 0);
    }

    // E-mail of a snapshot: the right, the 5 MB limit (inclusive), the e-mail
    // settings question and the dialog with its subject and body.
    void emailSnapshot_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("settingsEmpty");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("sizeNotice");
        QTest::addColumn<int>("settingsWindows");
        QTest::addColumn<bool>("dialog");

        // The limit is 5 * 1024 * 1024 = 5,242,880 bytes. A file of exactly that size is still
        // sent, and one byte more brings the notice instead of the dialog.
        QTest::newRow("5,242,880 bytes") << true << qint64(5242880) << false << -1 << false << 0 << true;
        QTest::newRow("5,242,881 bytes") << true << qint64(5242881) << false << -1 << true << 0 << false;
        // A size of 0 leaves the picture as it was written, and an answer of -1 means that no
        // question is expected and none is scripted.
        QTest::newRow("right refused") << false << qint64(0) << false << -1 << false << 0 << false;
        QTest::newRow("no settings, no") << true << qint64(0) << true << 0 << false << 0 << false;
        // After yes the settings window opens and the e-mail dialog still follows. After no, in
        // the row above, neither appears.
        QTest::newRow("no settings, yes") << true << qint64(0) << true << 1 << false << 1 << true;
    }
    void emailSnapshot()
    {
        QFETCH(bool, right);
        QFETCH(qint64, size);
        QFETCH(bool, settingsEmpty);
        QFETCH(int, answer);
        QFETCH(bool, sizeNotice);
        QFETCH(int, settingsWindows);
        QFETCH(bool, dialog);

        CWindow window;
        QVERIFY(window.Play());
        // The host outlives this row, so the setting is put back to configured at the end of the
        // test.
        Host()->SetEmailConfigured(!settingsEmpty);
        if (!right) {
            StandIn::Script::Instance().SetAnswer("CPublicClientController::CheckOtherOperRight", false, 1);
        }
        if (answer >= 0) {
            StandIn::Script::Instance().SetAnswer("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo", answer, 1);
        }
        StandIn::Script::Instance().SetAnswer("CSendEmailDlg::exec", 0, 1);
        // The picture grows to the size asked as soon as it is written.
        QMetaObject::Connection resize;
        if (size > 0) {
            // The notice comes after the file is written and before the window looks at its size,
            // which is the moment to change it. The connection is direct, so the slot runs inside
            // the request.
            resize = connect(CUiSingleton<ViewBroker::CInformationMgr>::Instance(),
                             &ViewBroker::CInformationMgr::SignalNoticeShown, this, [size](const QString& strText) {
                                 QFile file(strText);
                                 // The signal's text is a path for a snapshot, but other notices
                                 // pass here as well, such as the one about the size. Those name
                                 // no existing file and are skipped.
                                 if (file.exists()) {
                                     QVERIFY(file.resize(size));
                                 }
                             });
        }
        StandIn::Journal::Instance().Clear();
        window.Request(PlaybackMenuEmailSnapshot);
        // The lambda must not act on pictures of later rows. With size 0 nothing was connected,
        // and disconnecting an empty connection is harmless.
        disconnect(resize);

        QCOMPARE(Last("CPublicClientController::CheckOtherOperRight").mapArgs.value("right").toInt(), 200);
        // The right is checked first: if it is refused, not even a snapshot is taken.
        QCOMPARE(Count("CBasePlayback::Snapshot"), right ? 1 : 0);
        const QStringList lstNotices = HostCalls().filter(QStringLiteral("info "));
        QCOMPARE(lstNotices.contains(QStringLiteral("info The size of file(s) should be less than 5M.")), sizeNotice);
        QCOMPARE(Count("CPublicClientController::ShowEMailConfigWindow"), settingsWindows);
        QCOMPARE(Count("CSendEmailDlg::exec"), dialog ? 1 : 0);
        if (dialog) {
            const QVariantMap args = Last("CSendEmailDlg::exec").mapArgs;
            QCOMPARE(args.value("subject").toString(), QStringLiteral("Email Snapshot"));
            const QString strCamera = QString::fromStdString(Camera(kEntrance)->GetCameraName());
            const QString strBody = args.value("body").toString();
            // The time is that of the real clock, so just the first two digits of the year are
            // compared.
            QVERIFY2(strBody.startsWith("Camera Name: " + strCamera + "\nCreate Time: 20"), qPrintable(strBody));
            QCOMPARE(args.value("pictures").toStringList().size(), 1);
            if (size > 0) {
                QCOMPARE(QFileInfo(args.value("pictures").toStringList().first()).size(), size);
            }
        }
        Host()->SetEmailConfigured(true);
    }

    // The window's texts are translated under its class name alone.
    void textsOfTheWindowsContext()
    {
        // Puts "[W]" before each text that is looked up under the window's class name. A text
        // translated under another context, or not at all, would lack the mark.
        TestSupport::CMarkingTranslator translator({{"CBasePlaybackDisplayWnd", "[W]"}});
        QVERIFY(translator.Install());
        CWindow window;
        QVERIFY(window.Play());
        Host()->SetEmailConfigured(false);
        // Yes to the question leads on to the e-mail dialog, so a single request shows the texts
        // of both.
        StandIn::Script::Instance().SetAnswer("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo", 1, 1);
        StandIn::Script::Instance().SetAnswer("CSendEmailDlg::exec", 0, 1);
        window.Request(PlaybackMenuEmailSnapshot);
        Host()->SetEmailConfigured(true);

        const QVariantMap question = Last("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo").mapArgs;
        QCOMPARE(question.value("title").toString(), QStringLiteral("[W]Information"));
        QCOMPARE(question.value("text").toString(), QStringLiteral("[W]Do you want to configure email?"));
        const QVariantMap mail = Last("CSendEmailDlg::exec").mapArgs;
        QCOMPARE(mail.value("subject").toString(), QStringLiteral("[W]Email Snapshot"));
        QVERIFY(mail.value("body").toString().startsWith(QStringLiteral("[W]Camera Name: ")));
        // The two labels carry a mark each, so they are translated one by one and joined
        // afterwards, with the line break outside the translated text.
        QVERIFY(mail.value("body").toString().contains(QStringLiteral("\n[W]Create Time: ")));
    }

    // Without playback no right is asked and no snapshot taken.
    void emailNeedsPlayback()
    {
        CWindow window;
        StandIn::Journal::Instance().Clear();
        window.Request(PlaybackMenuEmailSnapshot);
        QCOMPARE(Count("CPublicClientController::CheckOtherOperRight"), 0);
        QCOMPARE(Count("CBasePlayback::Snapshot"), 0);
    }

    // Whether the panoramic view can be shown: a 64-bit Windows build asks
    // the player, any other the display library's presence.
    void supportsPanoramicView_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("player");
        QTest::addColumn<bool>("d3d");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<int>("playerQuestions");
        // The two answers are opposite in every row, so the result alone shows which of them the
        // window relied on. The question count confirms it.
        QTest::newRow("Win64, player yes") << "6.1.0 Win64 build" << true << false << true << 1;
        QTest::newRow("Win64, player no") << "6.1.0 Win64 build" << false << true << false << 1;
        // An empty version means that none is scripted, and the library's default version then
        // counts as a build other than 64-bit Windows.
        QTest::newRow("Linux, D3D present") << "" << false << true << true << 0;
        QTest::newRow("Linux, D3D missing") << "" << true << false << false << 0;
    }
    void supportsPanoramicView()
    {
        QFETCH(QString, version);
        QFETCH(bool, player);
        QFETCH(bool, d3d);
        QFETCH(bool, supported);
        QFETCH(int, playerQuestions);

        CWindow window;
        if (!version.isEmpty()) {
            StandIn::Script::Instance().SetAnswer("Avcore::AvcoreLibVersion", version);
        }
        StandIn::Script::Instance().SetAnswer("CPlayBase::IsSupportFishEyeAndEagleFuc", player);
        StandIn::Script::Instance().SetAnswer("VantrelGUIToolkit::IsContainD3DDLL", d3d);
        StandIn::Journal::Instance().Clear();
        QCOMPARE(window.pWnd->IsSupportPanoramicView(), supported);
        QCOMPARE(Count("CPlayBase::IsSupportFishEyeAndEagleFuc"), playerQuestions);

        // A window without menu and controller must say no whatever the answers are, including the
        // row where the player says yes.
        CBasePlaybackDisplayWnd bare(nullptr);
        QVERIFY(!bare.IsSupportPanoramicView());
    }

    // Panoramic view: unsupported shows the toolkit's notice and nothing
    // else; supported switches the controller's eagle eye, which comes back
    // to the window as command 1177.
    void panoramicView_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::newRow("unsupported") << false;
        QTest::newRow("supported") << true;
    }
    void panoramicView()
    {
        QFETCH(bool, supported);

        CWindow window(kEagleCamera);
        QVERIFY(window.Play());
        // No library version is scripted here, so the answer about the display library decides
        // whether the view is supported.
        StandIn::Script::Instance().SetAnswer("VantrelGUIToolkit::IsContainD3DDLL", supported);
        StandIn::Script::Instance().SetAnswer("VantrelGUIToolkit::CWarningExDlg::exec", 1, 1);
        StandIn::Journal::Instance().Clear();
        window.Request(PlaybackMenuPanoramicView);
        DeliverQueued();

        QCOMPARE(Count("VantrelGUIToolkit::CWarningExDlg::exec"), supported ? 0 : 1);
        QCOMPARE(Count("CBasePlayback::EagleEyeSetParam"), supported ? 1 : 0);
        QCOMPARE(window.pController->IsEagleEyeOpen(), supported);
        // The controller and the window keep a state each. The queued events were delivered first,
        // since the window's state follows the controller's.
        QCOMPARE(window.pWnd->IsEagleEyeOn(), supported);
        if (supported) {
            QCOMPARE(Last("CBasePlayback::EagleEyeSetParam").mapArgs.value("type").toInt(), 1177);
            QVERIFY(Last("CBasePlayback::EagleEyeSetParam").mapArgs.value("on").toBool());

            window.Request(PlaybackMenuPanoramicView);
            DeliverQueued();
            // The journal was not cleared after the first request, so the count of two includes
            // the call that switched the view on.
            QCOMPARE(Count("CBasePlayback::EagleEyeSetParam"), 2);
            QVERIFY(!Last("CBasePlayback::EagleEyeSetParam").mapArgs.value("on").toBool());
            QVERIFY(!window.pWnd->IsEagleEyeOn());
        }
    }

    // Command 1177's record, byte by byte.
    void eagleEyeSwitchRecord_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QByteArray>("bytes");
        // Five little-endian 32-bit values: the switch, 0, 1, 0 and 1. Between on and off just the
        // first of them changes.
        QTest::newRow("on") << true << QByteArray::fromHex("01000000" "00000000" "01000000" "00000000" "01000000");
        QTest::newRow("off") << false << QByteArray::fromHex("00000000" "00000000" "01000000" "00000000" "01000000");
    }
    void eagleEyeSwitchRecord()
    {
        QFETCH(bool, on);
        QFETCH(QByteArray, bytes);
        const CBasePlaybackDisplayWnd::EagleEyeSwitchParam aParam = CBasePlaybackDisplayWnd::MakeEagleEyeSwitchParam(on);
        // Compares the raw bytes, size included, so a record that grew, shrank or changed its
        // order fails here.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(aParam.data()), int(aParam.size())), bytes);
    }

    // A switch the controller cannot make (not an eagle-eye camera) leaves
    // the window's state off.
    void eagleEyeSwitchOnAPlainCamera()
    {
        CWindow window;
        QVERIFY(window.Play());
        StandIn::Journal::Instance().Clear();
        // Goes straight to the window's slot, past the check for support. The controller has no
        // eagle-eye camera, so it sends no command and the window must not switch on by itself.
        window.pWnd->OnPlaybackEagleStateChanged(true);
        QCOMPARE(Count("CBasePlayback::EagleEyeSetParam"), 0);
        QVERIFY(!window.pWnd->IsEagleEyeOn());
    }

    // Without a camera playback controller no request does anything.
    void noControllerNoRequest()
    {
        QWidget pane;
        auto* pMenu = new CMenu(&pane);
        pMenu->CreateMenu(AllIds());
        auto* pWnd = new CBasePlaybackDisplayWnd(pMenu, &pane);
        // An object of a foreign class, which the window has to treat like no controller.
        QObject notAController;
        pWnd->SetController(&notAController);
        StandIn::Journal::Instance().Clear();
        for (const int nId : AllIds()) {
            PlaybackMenuParam param;
            param.uMenuId = static_cast<quint32>(nId);
            emit pMenu->SignalPlaybackMenuTriggered(param);
        }
        // The whole journal has to be empty, not only the playback calls: no dialog, no question
        // and no snapshot for all 28 ids.
        QCOMPARE(StandIn::Journal::Instance().Entries().size(), 0);
        QVERIFY(pWnd->findChildren<CPlaybackEditTag*>().isEmpty());
    }

    // Binding: the controller plays into the window with its menu; a second
    // menu takes over the requests from the first.
    void bindingMenuAndController()
    {
        CWindow window;
        QCOMPARE(window.pController->GetDisplayWindow(), window.pWnd.data());
        QCOMPARE(window.pController->GetPlaybackMenu(), window.pMenu);
        QCOMPARE(window.pWnd->GetMenu(), window.pMenu);

        auto* pOther = new CMenu(&window.pane);
        pOther->CreateMenu(AllIds());
        // A null menu is ignored, so the window keeps the one it has. The check after it would
        // fail if null unbound the menu.
        window.pWnd->SetPlaybackMenu(nullptr);
        QCOMPARE(window.pWnd->GetMenu(), window.pMenu);
        window.pWnd->SetPlaybackMenu(pOther);
        QCOMPARE(window.pWnd->GetMenu(), pOther);
        // The change is passed on: after SetPlaybackMenu() on the window, the controller works
        // with the new menu too.
        QCOMPARE(window.pController->GetPlaybackMenu(), pOther);

        window.Request(PlaybackMenuDigitalZoom);   // the old menu
        QVERIFY(!window.pWnd->IsDrawDelegateOpen(CBasePlaybackDisplayWnd::kDigitalZoomType));
        PlaybackMenuParam param;
        param.uMenuId = PlaybackMenuDigitalZoom;
        // The same request as before, now from the new menu. That it opens the zoom shows that the
        // first request failed because of its sender and not because of the window's state.
        emit pOther->SignalPlaybackMenuTriggered(param);
        QVERIFY(window.pWnd->IsDrawDelegateOpen(CBasePlaybackDisplayWnd::kDigitalZoomType));
    }

    // A stop of the controller closes the draws.
    void controllerSignalsReachTheDraws()
    {
        CWindow window;
        QVERIFY(window.Play());
        window.Request(PlaybackMenuDigitalZoom);
        QVERIFY(window.pWnd->IsDrawDelegateOpen(CBasePlaybackDisplayWnd::kDigitalZoomType));
        // Stops at the controller, not through the menu, so the zoom can close only if the window
        // hears of the stop.
        window.pController->StopPlayback();
        // The library's stop notification comes from its own thread.
        QTRY_VERIFY_WITH_TIMEOUT(!window.pWnd->IsDrawDelegateOpen(CBasePlaybackDisplayWnd::kDigitalZoomType), 5000);
    }

    // A window destroyed while it plays with zoom and temperature display
    // open: playback stops and the draw is unregistered before anything of
    // the window goes; no callback runs afterwards (sanitizer build).
    void destroyedWhilePlayingWithZoomOpen()
    {
        CWindow window;
        QVERIFY(window.Play());
        window.Request(PlaybackMenuDigitalZoom);
        window.Request(PlaybackMenuTemperatureDisplay);
        QVERIFY(window.pWnd->IsDrawDelegateOpen(CBasePlaybackDisplayWnd::kDigitalZoomType));
        // Lets the zoom and the temperature display take part in some frames before the window is
        // deleted.
        Tick(3);
        StandIn::Journal::Instance().Clear();
        delete window.pWnd.data();
        QVERIFY(window.pWnd.isNull());
        QVERIFY(Count("CBasePlayback::RegisterDrawFun") >= 1);
        // The first registration call after the delete must be the one that removes the callback.
        // A call with a callback here would mean the draw was set up again on a dying window.
        QVERIFY(!StandIn::Journal::Instance().Entries("CBasePlayback::RegisterDrawFun").first().mapArgs.value("callback").toBool());
        const QStringList lstCalls = ControlCalls();
        QVERIFY(!lstCalls.isEmpty());
        // The stop comes before any other control call. Draw registrations are not part of this
        // list, so they do not affect the comparison.
        QCOMPARE(lstCalls.first(), QStringLiteral("StopPlayback"));
        // A second of further frames, granted to the library directly. If a callback were still
        // registered, it would run now, after the window is gone.
        Replix::CBasePlayback::Tick(kFps);
        DeliverQueued();
    }
};

// The test class is declared in this source file, so its moc output is included right below and
// must follow the class.
QTEST_MAIN(TestPlaybackDisplayWndMenu)
#include "tst_PlaybackDisplayWndMenu.moc"
