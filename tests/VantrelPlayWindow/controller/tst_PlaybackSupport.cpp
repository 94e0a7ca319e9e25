// The small classes around the playback controller: the operator's rights
// asked of the host, the shared texts, the process-wide reverse-play list and
// its keys, and the camera delegate's end-of-recording notice.
#include <set>

#include <QtTest>

#include <MarkingTranslator.h>
#include <SimHost.h>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "controller/PlaybackRemoteEvent.h"
#include "controller/playback/CameraPlaybackDelegate.h"
#include "controller/playback/EventPlaybackDelegate.h"
#include "controller/playback/PlaybackAbilityManager.h"
#include "controller/playback/PlaybackPermission.h"
#include "controller/playback/PlaybackString.h"

#include "PlaybackFixture.h"

using namespace VantrelPlayWindow;
using namespace PlaybackTest;

// QtTest calls init and cleanup around every test function and every data row, so each case starts
// on a freshly set up m_host. The journal, the script and the ability manager are reached through
// Instance(). Tests that read the journal therefore clear it right before the call they examine.
class TestPlaybackSupport : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    // Each row pairs one of the four checks with the right number the host must be asked for. The
    // check column only selects a branch of the lambda in rightsAskTheHost.
    void rightsAskTheHost_data()
    {
        QTest::addColumn<int>("check");   // 0 playback, 1 record, 2 snapshot, 3 download
        QTest::addColumn<int>("right");
        QTest::newRow("playback: 7") << 0 << 7;
        QTest::newRow("record: 9") << 1 << 9;
        QTest::newRow("snapshot: 3") << 2 << 3;
        QTest::newRow("download: 8") << 3 << 8;
    }

    void rightsAskTheHost()
    {
        QFETCH(int, check);
        QFETCH(int, right);
        const CPlaybackPermission permission;
        QWidget parent;
        // The first three checks take the camera's struct, the download check takes the camera
        // pointer. The lambda hides that difference, so camera and parent stay fixed and only
        // bShow varies between calls.
        const auto Check = [&](bool bShow) {
            switch (check) {
            case 0: return permission.CheckPlaybackRight(Camera(kEntrance)->GetCameraStruct(), &parent, bShow);
            case 1: return permission.CheckRecordRight(Camera(kEntrance)->GetCameraStruct(), &parent, bShow);
            case 2: return permission.CheckSnapshotRight(Camera(kEntrance)->GetCameraStruct(), &parent, bShow);
            default: return permission.CheckDownloadRight(Camera(kEntrance), &parent, bShow);
            }
        };
        // Without this, Last could return an entry left by setting up the host.
        StandIn::Journal::Instance().Clear();
        QVERIFY(Check(true));
        const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last("CPublicClientController::CheckCameraOperRight");
        QCOMPARE(entry.mapArgs.value("right").toInt(), right);
        QCOMPARE(entry.mapArgs.value("cameraId").toInt(), int(kEntrance));
        QCOMPARE(entry.mapArgs.value("showWay").toInt(), 1);

        // A refusal by the host must come back as false from the check. The same call also covers
        // the other flag value: bShow true arrived as showWay 1 above, false has to arrive as 0.
        StandIn::Script::Instance().SetAnswer("CPublicClientController::CheckCameraOperRight", false, 1);
        QVERIFY(!Check(false));
        QCOMPARE(StandIn::Journal::Instance().Last("CPublicClientController::CheckCameraOperRight").mapArgs.value("showWay").toInt(), 0);
    }

    void noCameraIsRefusedWithoutAskingTheHost()
    {
        const CPlaybackPermission permission;
        const vantreldesk::CameraStruct struNone;   // id -1, read as 0xFFFFFFFF
        StandIn::Journal::Instance().Clear();
        // Three checks get a struct without a valid id, the download check a null pointer. All
        // four must return false even with bShow true.
        QVERIFY(!permission.CheckPlaybackRight(struNone, nullptr, true));
        QVERIFY(!permission.CheckRecordRight(struNone, nullptr, true));
        QVERIFY(!permission.CheckSnapshotRight(struNone, nullptr, true));
        QVERIFY(!permission.CheckDownloadRight(nullptr, nullptr, true));
        // A count of 0 shows that the refusal is decided before the host is called, not by the
        // host's answer.
        QCOMPARE(m_host.Calls("CPublicClientController::CheckCameraOperRight"), 0);
    }

    void textsInTheirContext()
    {
        // The expected texts carry the translator's angle brackets. A text looked up under a
        // context other than "CPlaybackString" would come back without them and fail the
        // comparison.
        TestSupport::CMarkingTranslator translator("CPlaybackString");
        QVERIFY(translator.Install());
        QCOMPARE(CPlaybackString::GetInsufficientSpaceText(), QStringLiteral("<Insufficient HDD space.>"));
        QCOMPARE(CPlaybackString::GetTimeRangeText(),
                 QStringLiteral("<The start time can't be later than or equal to end time.>"));
        QCOMPARE(CPlaybackString::GetNoDownloadRightText(), QStringLiteral("<No permission on remote download.>"));
    }

    void reverseListHoldsEachKeyOnce()
    {
        // The list belongs to the whole process, so this test relies on finding it empty and
        // leaves it empty for whatever runs later.
        CPlaybackAbilityManager* pManager = CPlaybackAbilityManager::Instance();
        QCOMPARE(pManager, CPlaybackAbilityManager::Instance());
        const uint uFirst = CPlaybackAbilityManager::NewPlaybackKey();
        const uint uSecond = CPlaybackAbilityManager::NewPlaybackKey();
        QVERIFY(!pManager->HasReversePlayback());
        pManager->AddReversePlayback(uFirst);
        // The second add of the same key must not create a second entry; the single removal below
        // would otherwise leave one behind.
        pManager->AddReversePlayback(uFirst);
        pManager->RemoveReversePlayback(uSecond);   // not listed: nothing
        QVERIFY(pManager->IsReversePlayback(uFirst));
        pManager->RemoveReversePlayback(uFirst);    // one removal empties it: it was there once
        QVERIFY(!pManager->HasReversePlayback());
    }

    // Keys are serials: distinct for every playback of the process, never 0
    // (the address of an object cut to 32 bits is not).
    void playbackKeysNeverCollide()
    {
        std::set<uint> setKeys;
        for (int i = 0; i < 10000; ++i) {
            const uint uKey = CPlaybackAbilityManager::NewPlaybackKey();
            QVERIFY(uKey != 0);
            // insert().second is false when the key is already in the set, so the first repeated
            // key fails the test.
            QVERIFY(setKeys.insert(uKey).second);
        }
        // Both windows are alive at once, so their controllers must hold different keys at the
        // same moment; the serials are checked here through the controllers that use them.
        CPlaybackWindow first;
        CPlaybackWindow second;
        QVERIFY(first.pController->GetReversePlaybackKey() != second.pController->GetReversePlaybackKey());
    }

    // Only the limit 2 rules out synchronous playback in these rows; 0 and 1 both allow it.
    void syncPlaybackFollowsThePlaybackLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("sync");
        QTest::newRow("1 (default)") << 1 << true;
        QTest::newRow("2: none") << 2 << false;
        QTest::newRow("0") << 0 << true;
    }

    void syncPlaybackFollowsThePlaybackLimit()
    {
        QFETCH(int, limit);
        QFETCH(bool, sync);
        // This is a local copy, so overwriting nChannelKind leaves the simulated camera as it was.
        vantreldesk::CameraStruct struCamera = Camera(kEntrance)->GetCameraStruct();
        struCamera.struChannel.nChannelKind = limit;
        QCOMPARE(CPlaybackAbilityManager::Instance()->IsSupportSyncPlayback(struCamera), sync);
    }

    // The last row has an eagle-eye channel whose ability query fails: no answer must read as "not
    // eagle-eye", whatever the channel really is.
    void eagleEyeCameraAsksTheChannel_data()
    {
        QTest::addColumn<bool>("eagle");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<bool>("expected");
        QTest::newRow("eagle-eye channel") << true << true << true;
        QTest::newRow("plain channel") << false << true << false;
        QTest::newRow("no answer") << true << false << false;
    }

    void eagleEyeCameraAsksTheChannel()
    {
        QFETCH(bool, eagle);
        QFETCH(bool, answers);
        QFETCH(bool, expected);
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        for (sim::SiteCamera& camera : site.lstCameras) {
            if (camera.nId == int(kEntrance)) {
                camera.bEagle = eagle;
            }
        }
        // The edited site must be loaded before the camera is fetched below, so that the struct
        // and the ability answer both come from it.
        sim::CSite::Instance().Load(site);
        if (!answers) {
            StandIn::Script::Instance().SetAnswer("ChannelInfoAbility::GetChannelInfoAbility", false, 1);
        }
        const vantreldesk::CameraStruct struCamera = Camera(kEntrance)->GetCameraStruct();
        StandIn::Journal::Instance().Clear();
        QCOMPARE(CPlaybackAbilityManager::Instance()->IsEagleEyeCamera(struCamera), expected);
        // The query must use the camera's own login id and channel number; a right answer obtained
        // for another channel would fail here.
        const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last("ChannelInfoAbility::GetChannelInfoAbility");
        QCOMPARE(entry.mapArgs.value("loginId").toInt(), struCamera.nDeviceLoginID);
        QCOMPARE(entry.mapArgs.value("channel").toInt(), struCamera.struChannel.nChannelNo);
    }

    void cameraDelegateTellsTheEndOnce()
    {
        TestSupport::CMarkingTranslator translator("VantrelPlayWindow::CCameraPlaybackDelegate");
        QVERIFY(translator.Install());
        QWidget window;
        // The controller is a plain QObject, so the parent "QWidget" expected in the notice can
        // only be this window, found through the controller's parent.
        QObject controller(&window);
        CCameraPlaybackDelegate delegate(&controller);
        StandIn::Journal::Instance().Clear();
        // Four different codes go in and a single notice may come out.
        for (const int nCode : {5, 6, 2, 7}) {
            delegate.HandlePlaybackEvent(CPlaybackRemoteEvent(Notification(nCode)));
        }
        const QList<StandIn::JournalEntry> lstNotices =
            StandIn::Journal::Instance().Entries("CInformationMgr::ShowInfoAtRightBottomANDAddEvent");
        QCOMPARE(lstNotices.size(), 1);
        QCOMPARE(lstNotices.first().mapArgs.value("text").toString(), QStringLiteral("Entrance Camera <Playback complete.>"));
        QCOMPARE(lstNotices.first().mapArgs.value("parent").toString(), QStringLiteral("QWidget"));

        // The journal is not cleared in between, so the count of 1 is still the camera delegate's
        // notice: the event delegate adds none for code 6.
        CEventPlaybackDelegate eventDelegate(nullptr);
        eventDelegate.HandlePlaybackEvent(CPlaybackRemoteEvent(Notification(6)));
        QCOMPARE(StandIn::Journal::Instance().Entries("CInformationMgr::ShowInfoAtRightBottomANDAddEvent").size(), 1);
    }
};

// The tests create widgets, which need the application object that this macro sets up.
QTEST_MAIN(TestPlaybackSupport)
#include "tst_PlaybackSupport.moc"
