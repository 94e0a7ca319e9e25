// The access alarm page: which host events become rows and how, and what a
// click on a row's map and live-video icons asks of the host. The page reads
// its subscription from a real database file in a temporary executable
// folder; the site is the simulated default site.
#include "common/ACSAlarmDataConvert.h"
#include "common/AcsAlarmModel.h"
#include "common/AcsAlarmRowStruct.h"
#include "ui/alarm-monitor/AcsAlarmMonitorWidget.h"
#include "ui/alarm-monitor/VideoPreviewDlg.h"

#include <memory>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <Corvane/FileUtil.h>
#include <Kelvault/SQLite3Conn.h>
#include <ModalAnswer.h>
#include <ModuleDatabaseDir.h>
#include <SimHost.h>
#include <VantrelGUIToolkit/TableView.h>
#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/HostDatabaseSchema.h>
#include <Livora/BasePreview.h>
#include <ViewBroker/PublicClientController.h>

using namespace StatusMonitorPlugin;

namespace {

// Stands as the controller GUID of each event and row built here. It doubles as the expected
// object GUID of a device event, which names no object of its own.
const char* const kController = "7C1E0A52-0001-4B8F-9D11-0000000000A1";
const char* const kControllerName = "Main Building Controller";
// The two call names below are the keys under which the journal counts calls. A check passes one
// to m_host.Calls() and reads the arguments back with Journal::Last().
const char* const kShowFrame = "CPublicClientController::ShowFrame";
const char* const kNotice = "CInformationMgr::ShowInformationAtScreenRightBottom";

// The (major, minor) pairs the tests' events carry, one of each major type,
// and a card-reader pair that the stored subscription lists as not shown.
const int kDeviceMinor = 0;
const int kAlarmInputMinor = 0;
const int kDoorMinor = 0;
const int kReaderMinor = 1;
const int kReaderMinorOff = 2;
// init() stores no row for this pair, so it tests absence. kReaderMinorOff does have a row, with 0
// in its third column. Both must be refused.
const int kReaderMinorUnlisted = 3;

// The tests raise host events by emitting signals on this one instance. No test connects the page
// to it, so the page must exist before the emit to receive anything.
CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

// An access event as the host delivers it.
std::unique_ptr<ViewBroker::CClientAlarmEventPool> MakeEvent(int nObjectType, const char* szObjectGuid,
                                                             const char* szObjectName, int nMajor, int nMinor,
                                                             bool bPulse = true)
{
    // The test owns the event and hands the signal a raw pointer. It keeps the pointer's owner in
    // a local, so the event outlives the emit and its id can still be compared afterwards.
    std::unique_ptr<ViewBroker::CClientAlarmEventPool> pEvent(new ViewBroker::CClientAlarmEventPool());
    // Counts up across all tests, so the first event gets 7001 and no two share an id.
    // pictureAddress() needs the id to name its event's row.
    static unsigned int s_nAlarmId = 7000;
    pEvent->SetAlarmID(++s_nAlarmId);
    pEvent->SetAlarmTime(1767000000);
    pEvent->SetObjectType(nObjectType);
    pEvent->SetObjectGUID(szObjectGuid);
    pEvent->SetObjectName(szObjectName);
    pEvent->SetAbstractDeviceGUID(kController);
    pEvent->SetDeviceName(kControllerName);
    pEvent->SetAlarmPulse(bPulse);
    vantreldesk::ACSAlarmStruct struAcs;
    // A code the converter does not list classifies as (-1, -1).
    struAcs.nAlarmType = nMajor < 0 ? 0x7FFF0 : CACSAlarmDataConvert::MajorMinorToAlarmType(nMajor, nMinor);
    pEvent->SetACSAlarmData(struAcs);
    return pEvent;
}

// Builds a row for the tests that feed the model directly and so skip the intake checks of
// subscription, pulse and object type. The default camera id of -1 means no linked camera, so
// tests that don't pass one have no live video.
AcsAlarmRowStruct MakeRow(int nObjectType, const char* szObjectGuid, bool bMapLink, int nCameraId = -1)
{
    AcsAlarmRowStruct row;
    row.nAlarmId = 42;
    row.strEventKind = "Event";
    row.tEventTime = 1767000000;
    row.strPosition = "position";
    row.strDeviceGUID = kController;
    row.nLinkCameraId = nCameraId;
    row.strObjectGUID = szObjectGuid;
    row.nObjectType = nObjectType;
    row.bMapLink = bMapLink;
    return row;
}

// The operation cell of the page's (proxy) row 0.
QModelIndex OperationCell(CAcsAlarmMonitorWidget& page)
{
    // The index comes from the proxy because that is the model the table shows; an index of the
    // source model would belong to another model. The page needs at least one row, or the index is
    // invalid.
    return page.GetProxyModel()->index(0, CAcsAlarmModel::ColumnOperation);
}

// Emits the table's own click signal instead of simulating a mouse press, so no icon has to be
// painted or hit. The role says which part of the operation cell was clicked.
void Click(CAcsAlarmMonitorWidget& page, VantrelGUIToolkit::CItemDataRole enumRole)
{
    emit page.GetTable()->SignalClicked(OperationCell(page), enumRole);
}

} // namespace

// Qt Test runs init() and cleanup() around each test function, and around each data row of those
// with a matching _data() function. Each test builds its own page after init(), because the page
// reads the stored subscription in its constructor.
class tst_AcsAlarmMonitorWidget : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void form();
    void subscriptionReadAtConstruction();
    void intake_data();
    void intake();
    void intakeDropped_data();
    void intakeDropped();
    void pictureAddress();

    void mapIcon_data();
    void mapIcon();
    void liveVideoIcon_data();
    void liveVideoIcon();
    void liveVideoOfAnOnlineCameraOpensThePreview();
    void pageGoneWhileThePreviewRuns();

private:
    // On a failed statement QVERIFY2 records the failure, with the SQL as its message, and returns
    // from Exec() only; the caller goes on with its next statement.
    void Exec(const std::string& strSql) { QVERIFY2(m_db.Conn().Execute(strSql), strSql.c_str()); }

    // One database serves the whole run, from initTestCase() to cleanupTestCase(), so rows stay
    // between tests until init() replaces them.
    TestSupport::CModuleDatabaseDir m_db;
};

void tst_AcsAlarmMonitorWidget::initTestCase()
{
    m_host.InitTestCase();
    QVERIFY(m_db.Create());
}

void tst_AcsAlarmMonitorWidget::cleanupTestCase()
{
    m_host.CleanupTestCase();
    m_db.Release();
}

void tst_AcsAlarmMonitorWidget::init()
{
    // Emptying the table first leaves exactly the five rows below, whatever ran before;
    // subscriptionReadAtConstruction() counts on that number.
    Exec("DELETE FROM EventSubcription");
    // Each row is major, minor and the shown flag. The majors are 0 for device, 1 for alarm input,
    // 2 for door and 3 for card reader.
    const int kRows[][3] = {{0, kDeviceMinor, 1},    {1, kAlarmInputMinor, 1}, {2, kDoorMinor, 1},
                            {3, kReaderMinor, 1},    {3, kReaderMinorOff, 0}};
    for (const auto& row : kRows) {
        // The values go in by column position, so their order must match the table's. The last
        // entry, {3, 2, 0}, becomes VALUES (3, 2, 0).
        Exec("INSERT INTO EventSubcription VALUES (" + std::to_string(row[0]) + ", " + std::to_string(row[1]) + ", "
             + std::to_string(row[2]) + ")");
    }
    m_host.Init();
}

void tst_AcsAlarmMonitorWidget::cleanup()
{
    m_host.Cleanup();
}

void tst_AcsAlarmMonitorWidget::form()
{
    CAcsAlarmMonitorWidget page;
    QCOMPARE(page.objectName(), QStringLiteral("uiRealAlarmMonitor"));
    // Checked on its own first, because the next line dereferences the result of the same lookup.
    QVERIFY(page.findChild<QAbstractButton*>("m_pBtnSubcript"));
    QCOMPARE(page.findChild<QAbstractButton*>("m_pBtnSubcript")->text(), QStringLiteral("Alarm Subcription"));
    VantrelGUIToolkit::CTableView* pTable = page.findChild<VantrelGUIToolkit::CTableView*>("m_pAlarmTable");
    QCOMPARE(pTable, page.GetTable());
    // Together with the next check this fixes the chain from table to proxy to source model. The
    // click helpers depend on it, as they take their index from the proxy while rows are added to
    // the source.
    QCOMPARE(pTable->model(), page.GetProxyModel());
    QCOMPARE(page.GetProxyModel()->sourceModel(), page.GetModel());
    QVERIFY(pTable->isSortingEnabled());
    // With dynamic sorting off, the proxy does not re-sort by itself when rows arrive in or change
    // in the source model.
    QVERIFY(!page.GetProxyModel()->dynamicSortFilter());
}

void tst_AcsAlarmMonitorWidget::subscriptionReadAtConstruction()
{
    CAcsAlarmMonitorWidget page;
    // Five, not four: the entry marked as not shown is kept in the list too, and only
    // IsSubscribed() tells it apart.
    QCOMPARE(int(page.GetSubscription().size()), 5);
    QVERIFY(page.IsSubscribed(3, kReaderMinor));
    QVERIFY(!page.IsSubscribed(3, kReaderMinorOff));
    QVERIFY(!page.IsSubscribed(3, kReaderMinorUnlisted));
    // This is the pair an unlisted alarm code classifies as, so it must not count as subscribed.
    QVERIFY(!page.IsSubscribed(-1, -1));
}

void tst_AcsAlarmMonitorWidget::intake_data()
{
    QTest::addColumn<int>("objectType");
    QTest::addColumn<QString>("objectGuid");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("rowObjectGuid");

    const QString strController = QString::fromLatin1(kController);
    const QString strPrefix = QString::fromLatin1(kControllerName) + ":";
    // The event has no object name or GUID. The position is then the controller's name alone,
    // without a colon, and the row's object GUID falls back to the controller's.
    QTest::newRow("device") << 13 << "" << "" << 0 << kDeviceMinor << "Device Event" << QString::fromLatin1(kControllerName)
                            << strController;
    // For an event with an object, the position joins both names: "Main Building Controller:Main
    // Entrance".
    QTest::newRow("door") << 14 << "MB-DOOR-01" << "Main Entrance" << 2 << kDoorMinor << "Door Event"
                          << strPrefix + "Main Entrance" << "MB-DOOR-01";
    QTest::newRow("card reader") << 15 << "MB-RDR-01" << "Main Entrance Reader" << 3 << kReaderMinor
                                 << "CardReader Event" << strPrefix + "Main Entrance Reader" << "MB-RDR-01";
    QTest::newRow("alarm input") << 16 << "MB-AI-01" << "Lobby Smoke Detector" << 1 << kAlarmInputMinor
                                 << "AlarmInput Event" << strPrefix + "Lobby Smoke Detector" << "MB-AI-01";
    // Object types 16 and 17 both arrive with major 1 and must give the same kind text, while the
    // row keeps the type it came with.
    QTest::newRow("alarm input, second kind") << 17 << "AI-EX-01" << "Fence Sensor" << 1 << kAlarmInputMinor
                                              << "AlarmInput Event" << strPrefix + "Fence Sensor" << "AI-EX-01";
}

void tst_AcsAlarmMonitorWidget::intake()
{
    QFETCH(int, objectType);
    QFETCH(QString, objectGuid);
    QFETCH(QString, objectName);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, kind);
    QFETCH(QString, position);
    QFETCH(QString, rowObjectGuid);

    CAcsAlarmMonitorWidget page;
    const auto pEvent = MakeEvent(objectType, objectGuid.toUtf8().constData(), objectName.toUtf8().constData(), major,
                                  minor);
    emit Host()->SignalClientAlarmEvent(pEvent.get());

    CAcsAlarmModel* pModel = page.GetModel();
    QCOMPARE(pModel->rowCount(), 1);
    QCOMPARE(pModel->index(0, CAcsAlarmModel::ColumnAlarmType).data().toString(), kind);
    QCOMPARE(pModel->index(0, CAcsAlarmModel::ColumnPosition).data().toString(), position);
    QCOMPARE(pModel->index(0, CAcsAlarmModel::ColumnAlarmContents).data().toString(),
             CACSAlarmDataConvert::Instance()->GetAlarmText(major, minor));
    // The operation cell carries the ids and GUIDs under custom roles, so one index is enough to
    // read what the row stored.
    const QModelIndex miOperation = pModel->index(0, CAcsAlarmModel::ColumnOperation);
    QCOMPARE(miOperation.data(CAcsAlarmModel::AlarmIdRole).toUInt(), pEvent->GetAlarmID());
    QCOMPARE(miOperation.data(CAcsAlarmModel::ObjectGUIDRole).toString(), rowObjectGuid);
    QCOMPARE(miOperation.data(CAcsAlarmModel::DeviceGUIDRole).toString(), QString::fromLatin1(kController));
    QCOMPARE(miOperation.data(CAcsAlarmModel::ObjectTypeRole).toInt(), objectType);
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(miOperation.data(CAcsAlarmModel::EventTimeRole).toLongLong(), qint64(1767000000));
}

// Each row departs from an event that intake() shows to be accepted: type 15, major 3,
// kReaderMinor, pulse set. A row here therefore points to the one check that should have dropped
// it.
void tst_AcsAlarmMonitorWidget::intakeDropped_data()
{
    QTest::addColumn<int>("objectType");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("pulse");

    QTest::newRow("not a pulse") << 15 << 3 << kReaderMinor << false;
    QTest::newRow("pair not in the subscription") << 15 << 3 << kReaderMinorUnlisted << true;
    QTest::newRow("pair not shown") << 15 << 3 << kReaderMinorOff << true;
    QTest::newRow("unclassified code") << 15 << -1 << -1 << true;
    // 12 and 18 lie just outside the types 13 to 17 that intake() expects to be taken. The pair is
    // a subscribed one, so only the type can cause the drop.
    QTest::newRow("object type 12") << 12 << 3 << kReaderMinor << true;
    QTest::newRow("object type 18") << 18 << 3 << kReaderMinor << true;
}

void tst_AcsAlarmMonitorWidget::intakeDropped()
{
    QFETCH(int, objectType);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, pulse);

    CAcsAlarmMonitorWidget page;
    const auto pEvent = MakeEvent(objectType, "MB-RDR-01", "Main Entrance Reader", major, minor, pulse);
    emit Host()->SignalClientAlarmEvent(pEvent.get());
    // Not an event object at all.
    QObject other;
    // The signal takes any QObject, so the page has to check the type before it reads the
    // argument. The count below covers both emits.
    emit Host()->SignalClientAlarmEvent(&other);
    QCOMPARE(page.GetModel()->rowCount(), 0);
}

void tst_AcsAlarmMonitorWidget::pictureAddress()
{
    CAcsAlarmMonitorWidget page;
    const auto pEvent = MakeEvent(15, "MB-RDR-01", "Main Entrance Reader", 3, kReaderMinor);
    emit Host()->SignalClientAlarmEvent(pEvent.get());
    // The picture address arrives in a signal of its own after the event, and must end up on the
    // row already added for that alarm id.
    emit Host()->SignalClientAlarmEventUrl(pEvent->GetAlarmID(), 1, "MB-RDR-01", QStringLiteral("sim://capture/x"),
                                           1767000000, 0);
    const QModelIndex miOperation = page.GetModel()->index(0, CAcsAlarmModel::ColumnOperation);
    QCOMPARE(miOperation.data(CAcsAlarmModel::PictureAttachedRole).toInt(), 1);
    QCOMPARE(miOperation.data(CAcsAlarmModel::PictureUrlRole).toString(), QStringLiteral("sim://capture/x"));

    // A click on the picture icon shows nothing.
    Click(page, VantrelGUIToolkit::ItemPictureIconRole);
    QCOMPARE(m_host.Calls(kShowFrame), 0);
    QCOMPARE(m_host.Calls(kNotice), 0);
}

void tst_AcsAlarmMonitorWidget::mapIcon_data()
{
    QTest::addColumn<int>("objectType");
    QTest::addColumn<QString>("objectGuid");
    QTest::addColumn<bool>("mapLink");
    QTest::addColumn<int>("mapId");   // -1: no ShowFrame

    QTest::newRow("door: its id") << 14 << "MB-DOOR-02" << true << 2;
    // A card reader opens the map it is placed on, while a door passes its own id. Reader
    // MB-RDR-01 therefore expects 1, and the next row, a reader on no map, expects no call.
    QTest::newRow("card reader: its map") << 15 << "MB-RDR-01" << true << 1;
    QTest::newRow("card reader on no map") << 15 << "MB-RDR-02" << true << -1;
    QTest::newRow("unknown card reader") << 15 << "NO-SUCH-READER" << true << -1;
    // Alarm inputs are offset by 100000, which keeps them apart from doors: door 2 is sent as 2,
    // but alarm input 2 as 100002.
    QTest::newRow("alarm input: id + 100000") << 16 << "WH-AI-01" << true << 100003;
    QTest::newRow("alarm input, second kind") << 17 << "MB-AI-02" << true << 100002;
    QTest::newRow("alarm input without id") << 16 << "AI-NO-ID" << true << -1;
    QTest::newRow("unknown alarm input") << 16 << "NO-SUCH-INPUT" << true << -1;
    QTest::newRow("unknown door") << 14 << "NO-SUCH-DOOR" << true << -1;
    QTest::newRow("device event") << 13 << kController << true << -1;
    // The same door as in the first row, so the missing map link is the only reason for no call.
    QTest::newRow("no map link") << 14 << "MB-DOOR-02" << false << -1;
}

void tst_AcsAlarmMonitorWidget::mapIcon()
{
    QFETCH(int, objectType);
    QFETCH(QString, objectGuid);
    QFETCH(bool, mapLink);
    QFETCH(int, mapId);

    m_host.EditSite([](sim::SiteData& site) {
        // No numeric id is set on this input. The "alarm input without id" row relies on that: the
        // input is found by its GUID, yet gives nothing to open.
        sim::SiteAlarmInput input;
        input.strGuid = QStringLiteral("AI-NO-ID");
        input.strName = QStringLiteral("Unnumbered Input");
        input.strControllerGuid = QString::fromLatin1(kController);
        site.lstAlarmInputs.append(input);
    });
    m_host.Init();
    CAcsAlarmMonitorWidget page;
    page.GetModel()->AddAlarmRecord(MakeRow(objectType, objectGuid.toUtf8().constData(), mapLink));

    // Only the map icon opens the map.
    Click(page, VantrelGUIToolkit::ItemCellRole);
    Click(page, VantrelGUIToolkit::ItemMapLinkIconRole);
    m_host.EditSite([](sim::SiteData&) {});

    // Returns early because with no ShowFrame call there are no arguments to read.
    if (mapId == -1) {
        QCOMPARE(m_host.Calls(kShowFrame), 0);
        return;
    }
    // Two clicks were made, so a count of one also shows that the click on the plain cell opened
    // nothing.
    QCOMPARE(m_host.Calls(kShowFrame), 1);
    const QVariantMap args = StandIn::Journal::Instance().Last(kShowFrame).mapArgs;
    QCOMPARE(args.value("id").toInt(), mapId);
    QCOMPARE(args.value("deviceGuid").toString(), QString::fromLatin1(kController));
    QCOMPARE(args.value("from").toString(), QStringLiteral("ZorvelPlugin"));
    QCOMPARE(args.value("plugin").toString(), QStringLiteral("PlenMarkPlugin"));
    QCOMPARE(args.value("module").toString(), QStringLiteral("PlenmarkPlugin"));
    QCOMPARE(args.value("show").toBool(), true);
}

void tst_AcsAlarmMonitorWidget::liveVideoIcon_data()
{
    QTest::addColumn<int>("cameraId");
    QTest::addColumn<QString>("afterAdd");   // what happens to the camera once the row is there
    QTest::addColumn<QString>("notice");     // empty: none

    QTest::newRow("went offline") << 102 << "offline" << "Camera is offline.";
    QTest::newRow("gone from the host") << 102 << "removed" << "Camera is disabled or unavailable.";
    // Here the camera is offline before the row is added, and the click stays silent. In the first
    // row it goes offline afterwards, and the click gives a notice. The camera's state at the time
    // of adding decides whether the row has live video.
    QTest::newRow("offline when the row came") << 102 << "offline before" << "";
    QTest::newRow("no linked camera") << -1 << "" << "";
}

void tst_AcsAlarmMonitorWidget::liveVideoIcon()
{
    QFETCH(int, cameraId);
    QFETCH(QString, afterAdd);
    QFETCH(QString, notice);

    // Works on a copy of the site data and loads the whole copy back.
    auto editCamera = [cameraId](bool bRemove) {
        sim::SiteData site = sim::CSite::Instance().Data();
        // Runs from the end so that removeAt() shifts only entries already visited.
        for (int i = site.lstCameras.size() - 1; i >= 0; --i) {
            if (site.lstCameras[i].nId != cameraId) continue;
            if (bRemove) site.lstCameras.removeAt(i);
            else site.lstCameras[i].bOnline = false;
        }
        sim::CSite::Instance().Load(site);
    };
    CAcsAlarmMonitorWidget page;
    if (afterAdd == "offline before") {
        editCamera(false);
    }
    page.GetModel()->AddAlarmRecord(MakeRow(15, "MB-RDR-02", false, cameraId));
    if (afterAdd == "offline" || afterAdd == "removed") {
        editCamera(afterAdd == "removed");
    }
    // Drops what building the page and adding the row wrote to the journal, so the counts below
    // belong to the click alone.
    StandIn::Journal::Instance().Clear();
    Click(page, VantrelGUIToolkit::ItemLiveVideoIconRole);

    if (notice.isEmpty()) {
        QCOMPARE(m_host.Calls(kNotice), 0);
        // No lookup either: the click must stop at the row itself, before it asks the host for the
        // camera.
        QCOMPARE(m_host.Calls("CPublicClientController::GetICameraByID"), 0);
        return;
    }
    QCOMPARE(m_host.Calls(kNotice), 1);
    const QVariantMap args = StandIn::Journal::Instance().Last(kNotice).mapArgs;
    QCOMPARE(args.value("text").toString(), notice);
    // The parent's class name shows that the page itself raised the notice. The preview test uses
    // the same name to tell the page's notices from others.
    QCOMPARE(args.value("parent").toString(), QStringLiteral("StatusMonitorPlugin::CAcsAlarmMonitorWidget"));
    QCOMPARE(args.value("flag1").toBool(), false);
    QCOMPARE(args.value("flag2").toBool(), false);
    QCOMPARE(args.value("flag3").toBool(), false);
}

void tst_AcsAlarmMonitorWidget::liveVideoOfAnOnlineCameraOpensThePreview()
{
    CAcsAlarmMonitorWidget page;
    page.GetModel()->AddAlarmRecord(MakeRow(16, "MB-AI-01", true, 102));
    // Filled in while the dialog is up, because it no longer exists when Click() returns.
    unsigned int nPreviewed = 0;
    bool bPreviewing = false;
    QWidget* pParent = nullptr;
    // Has to be in place before the click, since the click does not return until the modal dialog
    // has ended.
    const TestSupport::CModalAnswer answer([&](QDialog* pDialog) {
        auto* pPreview = qobject_cast<CVideoPreviewDlg*>(pDialog);
        QVERIFY(pPreview);
        nPreviewed = pPreview->GetCameraId();
        bPreviewing = pPreview->IsPreviewing();
        pParent = pPreview->parentWidget();
    });
    Click(page, VantrelGUIToolkit::ItemLiveVideoIconRole);

    QCOMPARE(answer.Shown(), 1);
    QCOMPARE(answer.DialogClass(), QStringLiteral("StatusMonitorPlugin::CVideoPreviewDlg"));
    // The unsigned suffix matches the type of nPreviewed, as QCOMPARE needs equal types.
    QCOMPARE(nPreviewed, 102u);
    QVERIFY(bPreviewing);
    QCOMPARE(pParent, static_cast<QWidget*>(&page));
    // No camera message of the page (the pane may tell of its stream).
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries(kNotice)) {
        QVERIFY2(entry.mapArgs.value("parent").toString() != "StatusMonitorPlugin::CAcsAlarmMonitorWidget",
                 qPrintable(entry.mapArgs.value("text").toString()));
    }
    // The dialog went with its run: its preview too.
    QTRY_COMPARE_WITH_TIMEOUT(Livora::CBasePreview::RunningPreviewCount(), 0, 10000);
}

// The page deleted while its preview dialog runs takes the dialog with it,
// once: the slot's own clean-up must not delete it a second time.
void tst_AcsAlarmMonitorWidget::pageGoneWhileThePreviewRuns()
{
    // On the heap, because the timer handler below deletes it while Click() is still running.
    auto* pPage = new CAcsAlarmMonitorWidget;
    pPage->GetModel()->AddAlarmRecord(MakeRow(16, "MB-AI-01", true, 102));
    // Becomes null by itself when the dialog is destroyed, which makes the deletion visible to the
    // test.
    QPointer<QDialog> pSeen;
    // The click blocks in the dialog's own event loop, so the page can only be deleted from
    // something that loop runs. The timer ticks every 10 ms until a modal dialog is active.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&]() {
        if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // Stopped before the delete, so that no later tick can act on the page again.
            poll.stop();
            pSeen = pDialog;
            // The page is the dialog's parent, so this destroys the dialog as well, while the
            // page's click slot is still on the call stack.
            delete pPage;
            pPage = nullptr;
        }
    });
    poll.start();
    Click(*pPage, VantrelGUIToolkit::ItemLiveVideoIconRole);

    // Shows that the handler really ran. Without it the next check would also pass if no dialog
    // had ever appeared, as pSeen starts out null.
    QVERIFY(!pPage);
    QVERIFY(pSeen.isNull());
    // Retries for up to 10 seconds, because the preview may end some time after its dialog is
    // gone.
    QTRY_COMPARE_WITH_TIMEOUT(Livora::CBasePreview::RunningPreviewCount(), 0, 10000);
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_AcsAlarmMonitorWidget)
#include "tst_AcsAlarmMonitorWidget.moc"
