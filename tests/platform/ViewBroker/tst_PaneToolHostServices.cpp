// The host services behind the play window's tools: door commands handed to
// the door page, the access-control right as the door items ask it, the
// door group model, tracking per camera, the camera cycle's log and the
// camera time.
#include <QtTest>

#include <SimHost.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>

#include "common/DoorProtocol.h"
#include "ui/DoorMonitor/DoorStatusMonitorWidget.h"

namespace {

// Names both the journal entry and the script answer of the host's door command.
const QString kAcsDoorControl = QStringLiteral("CPublicClientController::AcsDoorControl");
const QString kNotice = QStringLiteral("CInformationMgr::ShowInformationAtScreenRightBottom");
// The model role that holds a door's id. It lies above Qt::UserRole (256), so it cannot collide
// with Qt's own roles.
constexpr int kDoorIdRole = 824;

// The controller is one shared object, so a spy or page connected to it sees the calls that the
// tests make through this function.
CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

// The journal's calls of the given names, in order.
QStringList CallsAmong(const QStringList& lstNames)
{
    // Keeps order and repeats and drops other names: a journal of A, X, B asked for A and B gives
    // A, B. Comparing the result with a list therefore checks the order and that each call came
    // exactly once.
    QStringList lst;
    for (const StandIn::JournalEntry& e : StandIn::Journal::Instance().Entries()) {
        if (lstNames.contains(e.strCall)) lst << e.strCall;
    }
    return lst;
}

// Door ids under each top-level row, and the rows' texts.
QStringList Outline(const QAbstractItemModel* pModel)
{
    // Turns the two-level model into plain strings such as "Warehouse:5,6,7,8", so that a whole
    // model can be compared in one step. A group without doors would give its name and a bare
    // colon.
    QStringList lst;
    for (int g = 0; g < pModel->rowCount(); ++g) {
        const QModelIndex group = pModel->index(g, 0);
        QStringList lstDoors;
        for (int d = 0; d < pModel->rowCount(group); ++d) {
            lstDoors << QString::number(pModel->index(d, 0, group).data(kDoorIdRole).toUInt());
        }
        lst << group.data().toString() + ":" + lstDoors.join(',');
    }
    return lst;
}

} // namespace

// Tests call the controller through Host() and look at its return values, its signals and the
// journal, where m_host.Calls counts the entries of one name. A test that needs another site
// changes a copy of the default one and loads it; a test that needs a refusal scripts it.
class TestPaneToolHostServices : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    // The case functions run once around the whole class, while init and cleanup run around each
    // test function and each data row.
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    // The pane's door items (command type, flag) reach the controller through
    // the door page, each as its own door command.
    void doorCommandReachesTheController_data()
    {
        // The type chooses between a single command (1) and a lasting state (2), and the flag
        // between open and closed: 2 with false must arrive as CommandRemainClosed.
        QTest::addColumn<int>("nType");
        QTest::addColumn<bool>("bFlag");
        QTest::addColumn<int>("nCommand");
        QTest::newRow("open door") << 1 << true << int(StatusMonitorPlugin::DoorProtocol::CommandOpen);
        QTest::newRow("close door") << 1 << false << int(StatusMonitorPlugin::DoorProtocol::CommandClose);
        QTest::newRow("remain open") << 2 << true << int(StatusMonitorPlugin::DoorProtocol::CommandRemainOpen);
        QTest::newRow("remain closed") << 2 << false << int(StatusMonitorPlugin::DoorProtocol::CommandRemainClosed);
    }

    void doorCommandReachesTheController()
    {
        QFETCH(int, nType);
        QFETCH(bool, bFlag);
        QFETCH(int, nCommand);
        StandIn::Script::Instance().SetAnswer(QStringLiteral("Gatrix.EventDelayMs"), 20);
        // The page is never shown, but it has to exist: the host only emits a signal, and the page
        // turns that into the controller call.
        StatusMonitorPlugin::CDoorStatusMonitorWidget page;
        QSignalSpy spy(Host(), &CPublicClientController::SignalDoorControl);
        // Cleared after the page is built, so that calls made during its start are not taken for
        // the door command.
        StandIn::Journal::Instance().Clear();

        QVERIFY(Host()->AcsDoorControl(1, nType, bFlag));

        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toUInt(), 1u);
        // The signal still carries the tool's own type and flag; they become a protocol command
        // further on.
        QCOMPARE(spy.at(0).at(1).toInt(), nType);
        QCOMPARE(spy.at(0).at(2).toBool(), bFlag);
        // The equal lists show that the host's call is recorded before the controller's and that
        // neither comes twice.
        QCOMPARE(CallsAmong({kAcsDoorControl, QStringLiteral("Gatrix_DoControl")}),
                 QStringList({kAcsDoorControl, QStringLiteral("Gatrix_DoControl")}));
        const StandIn::JournalEntry host = StandIn::Journal::Instance().Last(kAcsDoorControl);
        QCOMPARE(host.mapArgs.value("doorId").toUInt(), 1u);
        QCOMPARE(host.mapArgs.value("command").toInt(), nType);
        QCOMPARE(host.mapArgs.value("flag").toBool(), bFlag);
        const StandIn::JournalEntry sent = StandIn::Journal::Instance().Last(QStringLiteral("Gatrix_DoControl"));
        // The controller's entry carries the translated command, while the host's entry above
        // keeps the type and flag as given.
        QCOMPARE(sent.mapArgs.value("command").toInt(), nCommand);
        QCOMPARE(sent.mapArgs.value("doorNo").toInt(), 1);
    }

    // A door the host does not know, or a host that refuses, sends nothing.
    void doorCommandNotSent_data()
    {
        QTest::addColumn<uint>("nDoorId");
        QTest::addColumn<bool>("bRefused");
        QTest::newRow("unknown door") << 999u << false;
        // The largest unsigned value, which is -1 as unsigned, stands for no door and is refused
        // like an unknown id.
        QTest::newRow("no door") << 0xFFFFFFFFu << false;
        QTest::newRow("host refuses") << 1u << true;
    }

    void doorCommandNotSent()
    {
        QFETCH(uint, nDoorId);
        QFETCH(bool, bRefused);
        // Door 1 exists and would be accepted, so in this row the scripted false is the only
        // reason for the refusal.
        if (bRefused) StandIn::Script::Instance().SetAnswer(kAcsDoorControl, false, 1);
        StatusMonitorPlugin::CDoorStatusMonitorWidget page;
        // A page is present here too, so the missing controller call is due to the host and not to
        // a lack of listeners.
        QSignalSpy spy(Host(), &CPublicClientController::SignalDoorControl);
        StandIn::Journal::Instance().Clear();
        QVERIFY(!Host()->AcsDoorControl(nDoorId, 1, true));
        QCOMPARE(spy.size(), 0);
        QCOMPARE(m_host.Calls("Gatrix_DoControl"), 0);
        // A refused command is still recorded, with the id exactly as asked.
        QCOMPARE(StandIn::Journal::Instance().Last(kAcsDoorControl).mapArgs.value("doorId").toUInt(), nDoorId);
    }

    // The door items ask with way 1: a refusal is told to the operator; way 0
    // (the door page's frame) stays silent.
    void accessRightRefusalIsTold_data()
    {
        QTest::addColumn<bool>("bHeld");
        QTest::addColumn<int>("nShowWay");
        QTest::addColumn<int>("nNotices");
        // Of the three rows only a refusal with way 1 gives a notice; the answer itself follows
        // the right held, whatever the way.
        QTest::newRow("held, way 1") << true << 1 << 0;
        QTest::newRow("refused, way 1") << false << 1 << 1;
        QTest::newRow("refused, way 0") << false << 0 << 0;
    }

    void accessRightRefusalIsTold()
    {
        QFETCH(bool, bHeld);
        QFETCH(int, nShowWay);
        QFETCH(int, nNotices);
        // DefaultSite gives data to edit; the change takes effect only with Load.
        sim::SiteData data = sim::CSiteLoader::DefaultSite();
        data.op.bAcsOperRight = bHeld;
        sim::CSite::Instance().Load(data);
        QWidget pane;
        QCOMPARE(Host()->CheckAcsOperRight(412, 8, &pane, nShowWay), bHeld);
        QCOMPARE(m_host.Calls(kNotice), nNotices);
        const StandIn::JournalEntry e =
            StandIn::Journal::Instance().Last(QStringLiteral("CPublicClientController::CheckAcsOperRight"));
        // The permission type, the value and the way must reach the journal unchanged.
        QCOMPARE(e.mapArgs.value("permissionType").toInt(), 412);
        QCOMPARE(e.mapArgs.value("value").toInt(), 8);
        QCOMPARE(e.mapArgs.value("showWay").toInt(), nShowWay);
    }

    // The site's groups with their doors; the door id as the linkage dialog
    // looks for it (an unsigned value, recursive match from the first row).
    void doorGroupModelFromTheSite()
    {
        QAbstractItemModel* pModel = Host()->GetDoorGroupMgrModel();
        QVERIFY(pModel);
        // Door 5 belongs to two groups and is listed under both, so a door id need not be unique
        // in the model.
        QCOMPARE(Outline(pModel), QStringList({QStringLiteral("Headquarters:1,2,3,4,5"),
                                               QStringLiteral("Warehouse:5,6,7,8"),
                                               QStringLiteral("Elevators:9,10,11,12")}));
        // The inner index is the second group, Warehouse, and the outer one its second door: of 5,
        // 6, 7, 8 that is door 6.
        const QModelIndex door6 = pModel->index(1, 0, pModel->index(1, 0));
        QCOMPARE(door6.data().toString(), QStringLiteral("Loading Bay"));
        QVERIFY(!(pModel->flags(door6) & Qt::ItemIsEditable));
        // The flag 0x40 is Qt::MatchRecursive with exact comparison. Door 7 lies below the second
        // row, so a search of the top level alone would miss it; the 1 stops at the first hit.
        const QModelIndexList lstHits = pModel->match(pModel->index(0, 0), kDoorIdRole, QVariant(7u), 1,
                                                      Qt::MatchFlags(0x40));
        QCOMPARE(lstHits.size(), 1);
        QCOMPARE(lstHits.at(0).data().toString(), QStringLiteral("Cold Store"));
        QCOMPARE(Host()->GetDoorGroupMgrModel(), pModel);   // the host's one model
    }

    // Handing the model out again brings in group changes, and only then
    // resets it; a site load rebuilds it at once.
    void doorGroupModelFollowsTheGroups()
    {
        QAbstractItemModel* pModel = Host()->GetDoorGroupMgrModel();
        // The spy is set up after the first call, so only resets caused by later calls are
        // counted.
        QSignalSpy spyReset(pModel, &QAbstractItemModel::modelReset);
        Host()->GetDoorGroupMgrModel();
        QCOMPARE(spyReset.size(), 0);

        // Two changes are made before the model is asked for again, and together they cause one
        // reset. Door 6 leaves group 2, so 5,6,7,8 becomes 5,7,8.
        QVERIFY(sim::CSite::Instance().RemoveDoorFromGroup(2, 6));
        QVERIFY(sim::CSite::Instance().RenameGroup(3, QStringLiteral("Lifts")));
        QCOMPARE(Host()->GetDoorGroupMgrModel(), pModel);
        QCOMPARE(spyReset.size(), 1);
        // The first row, Headquarters, is skipped because neither change touches it.
        QCOMPARE(Outline(pModel).mid(1), QStringList({QStringLiteral("Warehouse:5,7,8"), QStringLiteral("Lifts:9,10,11,12")}));

        sim::SiteData data = sim::CSiteLoader::DefaultSite();
        // Door 2 exists and 404 does not. The model is not asked for again after the load, so the
        // outline below shows that the load alone rebuilt it.
        data.lstGroups = {sim::SiteGroup{4, QStringLiteral("Only"), {2, 404}}};
        sim::CSite::Instance().Load(data);
        QCOMPARE(Outline(pModel), QStringList({QStringLiteral("Only:2")}));   // a door the site lacks is left out
    }

    void doorGroupModelScriptedAway()
    {
        // A scripted false makes the host hand out no model, for one call; the next call gives the
        // model again.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CPublicClientController::GetDoorGroupMgrModel"), false, 1);
        QVERIFY(!Host()->GetDoorGroupMgrModel());
        QVERIFY(Host()->GetDoorGroupMgrModel());
    }

    // Each camera starts with the site's tracking state; toggling answers
    // the new state (2 on, 1 off) and the state read follows it; a device
    // that does not track answers 0 and, asked to show errors, says so.
    void trackingPerCamera_data()
    {
        QTest::addColumn<bool>("bSupported");
        QTest::addColumn<bool>("bEnabled");
        QTest::addColumn<QList<int>>("lstAnswers");   // get, toggle, get, toggle
        QTest::addColumn<int>("nNotices");
        // The first read gives 1 (off), the toggle gives 2, the second read still 2, and the
        // second toggle returns to 1.
        QTest::newRow("starts off") << true << false << QList<int>({1, 2, 2, 1}) << 0;
        QTest::newRow("starts on") << true << true << QList<int>({2, 1, 1, 2}) << 0;
        // All four calls ask for errors to be shown, so there are four notices.
        QTest::newRow("no tracking") << false << false << QList<int>({0, 0, 0, 0}) << 4;
    }

    void trackingPerCamera()
    {
        QFETCH(bool, bSupported);
        QFETCH(bool, bEnabled);
        QFETCH(QList<int>, lstAnswers);
        QFETCH(int, nNotices);
        sim::SiteData data = sim::CSiteLoader::DefaultSite();
        // Every camera gets the same start, so camera 102 can later be compared with the first
        // answer in the row.
        for (sim::SiteCamera& c : data.lstCameras) {
            c.tracking.bSupported = bSupported;
            c.tracking.bEnabled = bEnabled;
        }
        sim::CSite::Instance().Load(data);
        vantreldesk::ICamera* pCamera = Host()->GetICameraByID(101);
        QWidget pane;
        QList<int> lstGot;
        // The order of the calls matters: the second read must give what the first toggle
        // answered.
        lstGot << Host()->GetTrackEnable(pCamera, true, &pane) << Host()->TrackEnable(pCamera, true, &pane)
               << Host()->GetTrackEnable(pCamera, true, &pane) << Host()->TrackEnable(pCamera, true, &pane);
        QCOMPARE(lstGot, lstAnswers);
        QCOMPARE(m_host.Calls(QStringLiteral("CInformationMgr::ShowLastErrorInfo")), nNotices);
        // Another camera keeps its own state.
        QCOMPARE(Host()->GetTrackEnable(Host()->GetICameraByID(102), false, &pane), lstAnswers.at(0));
        // No camera is an accepted argument and answers 0, like a device that does not track.
        QCOMPARE(Host()->TrackEnable(nullptr, true, &pane), 0);
        // A site load starts again from the site's state.
        Host()->TrackEnable(pCamera, false, &pane);
        // The two toggles above brought the camera back to its start, so the third one is what the
        // load has to undo: "starts off" goes 1, 2, 1, 2 and is 1 again after the load.
        sim::CSite::Instance().Load(data);
        // The camera pointer fetched before the load is used again here, so it has to stay usable
        // across a site load.
        QCOMPARE(Host()->GetTrackEnable(pCamera, false, &pane), lstAnswers.at(0));
    }

    void cycleLogNamesTheCamera()
    {
        // The name is passed as UTF-8 bytes, of which the last two form one letter. The journal
        // must hold the decoded text; read byte by byte it would be one character longer.
        Host()->WriteGroupCycleLog(208, "Gate \xC3\xA9", 101);
        const StandIn::JournalEntry e =
            StandIn::Journal::Instance().Last(QStringLiteral("CPublicClientController::WriteGroupCycleLog"));
        QCOMPARE(e.mapArgs.value("logType").toInt(), 208);
        QCOMPARE(e.mapArgs.value("cameraId").toUInt(), 101u);
        QCOMPARE(e.mapArgs.value("cameraName").toString(), QString::fromUtf8("Gate \xC3\xA9"));
    }

    void cameraTime_data()
    {
        QTest::addColumn<bool>("bCamera");
        // An invalid QVariant means that nothing is scripted, which is different from a scripted
        // false.
        QTest::addColumn<QVariant>("vScripted");
        QTest::addColumn<bool>("bSet");
        QTest::addColumn<int>("nNotices");
        QTest::newRow("set") << true << QVariant() << true << 0;
        QTest::newRow("device refuses") << true << QVariant(false) << false << 1;
        // Without a camera the answer is false too, but no notice appears; only the device's
        // refusal is told to the operator.
        QTest::newRow("no camera") << false << QVariant() << false << 0;
    }

    void cameraTime()
    {
        QFETCH(bool, bCamera);
        QFETCH(QVariant, vScripted);
        QFETCH(bool, bSet);
        QFETCH(int, nNotices);
        // The test is isValid and not toBool, because toBool would treat the unscripted rows like
        // the refusing one.
        if (vScripted.isValid()) {
            StandIn::Script::Instance().SetAnswer(QStringLiteral("CPublicClientController::CheckCameraTime"), vScripted, 1);
        }
        QWidget pane;
        QCOMPARE(Host()->CheckCameraTime(bCamera ? Host()->GetICameraByID(101) : nullptr, &pane), bSet);
        QCOMPARE(m_host.Calls(kNotice), nNotices);
        const StandIn::JournalEntry e =
            StandIn::Journal::Instance().Last(QStringLiteral("CPublicClientController::CheckCameraTime"));
        // A missing camera is recorded with the id -1.
        QCOMPARE(e.mapArgs.value("cameraId").toInt(), bCamera ? 101 : -1);
        QCOMPARE(e.mapArgs.value("parent").toString(), QStringLiteral("QWidget"));
    }
};

QTEST_MAIN(TestPaneToolHostServices)
#include "tst_PaneToolHostServices.moc"
