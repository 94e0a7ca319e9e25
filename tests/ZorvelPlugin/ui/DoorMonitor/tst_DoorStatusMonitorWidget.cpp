// The door page on the simulated site: group selection and door-state
// reads, the command buttons, door commands with their log entries and
// refusals, host callbacks from a host thread, and the balance of every
// object and observer the page was handed.
#include <QAbstractButton>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QtTest>

#include <VantrelGUIToolkit/MultilevelComboBox.h>
#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/Alarm.h>
#include <vantreldesk/IDoor.h>

#include "DoorFixture.h"
#include "common/CardSwingModel.h"
#include "ui/DoorMonitor/DoorStatusMonitorWidget.h"
#include "ui/DoorMonitor/DoorStatusWidget.h"
#include "ui/DoorMonitor/DoorWidget.h"
#include "ui/DoorMonitor/Model/DoorGroupModel.h"
#include "ui/card-monitor/RealCardLogMonitorWidget.h"

using StatusMonitorPlugin::CDoorGroupModel;
using StatusMonitorPlugin::CDoorStatusMonitorWidget;
using StatusMonitorPlugin::CDoorWidget;

namespace {

// Keys into the journal. kLog counts operation-log entries and kNotice the pop-up notices, and the
// two are kept apart because a refused batch raises a notice and writes no log.
const char* const kLog = "CPublicClientController::WriteAccessControllerOperateLog";
const char* const kNotice = "CInformationMgr::ShowInfoAtRightBottomANDAddEvent";

// Gives the door ids in tile order, so comparisons also fix the order. A tile without a door
// yields -1 instead of being skipped, and so cannot go unnoticed.
QList<int> TileDoorIds(const CDoorStatusMonitorWidget& page)
{
    QList<int> lst;
    for (CDoorWidget* p : page.GetDoorStatusWidget()->GetAllDoorWidgets()) {
        lst << (p->GetDoor() ? p->GetDoor()->GetDoorID() : -1);
    }
    return lst;
}

// Returns null when no tile shows the door. The callers use the result directly, so ask only for
// doors of the group that is on display.
CDoorWidget* Tile(const CDoorStatusMonitorWidget& page, int nDoorId)
{
    for (CDoorWidget* p : page.GetDoorStatusWidget()->GetAllDoorWidgets()) {
        if (p->GetDoor() && p->GetDoor()->GetDoorID() == nDoorId) return p;
    }
    return nullptr;
}

// Sets the state of every tile, so a new call replaces the earlier selection and an empty list
// clears it. The buttons are updated once, after the last tile, so that they are judged on the
// whole selection.
void Select(CDoorStatusMonitorWidget& page, const QList<int>& lstDoorIds)
{
    for (CDoorWidget* p : page.GetDoorStatusWidget()->GetAllDoorWidgets()) {
        p->SetSelected(p->GetDoor() && lstDoorIds.contains(p->GetDoor()->GetDoorID()));
    }
    page.UpdateControlButtons();
}

// Looks a button up by its object name and gives null if the page has none of that name.
QAbstractButton* Button(const CDoorStatusMonitorWidget& page, const char* szName)
{
    return page.findChild<QAbstractButton*>(QLatin1String(szName));
}

// Finds the row of a group by its id role. The returned index is not persistent: it holds only
// until the model changes, so tests fetch it right before use.
QModelIndex GroupIndex(const CDoorStatusMonitorWidget& page, int nGroupId)
{
    CDoorGroupModel* pModel = page.GetDoorGroupModel();
    for (int i = 0; i < pModel->rowCount(); ++i) {
        const QVariant v = pModel->index(i, 0).data(CDoorGroupModel::kGroupIdRole);
        // A row without an id is passed over by isValid(); otherwise its empty variant would
        // convert to 0 and match a group of that number.
        if (v.isValid() && v.toInt() == nGroupId) return pModel->index(i, 0);
    }
    return QModelIndex();
}

// Lists the target devices in call order and keeps repeats, so one comparison checks which
// controllers were asked, how often and in what sequence.
QStringList JournalDevices(const char* szCall)
{
    QStringList lst;
    for (const StandIn::JournalEntry& e : StandIn::Journal::Instance().Entries(QLatin1String(szCall))) {
        lst << e.mapArgs.value("device").toString();
    }
    return lst;
}

// Reads the device list handed to the card log, in its own order. SwipesShown checks the other
// side, namely which rows really pass the filter.
QStringList CardLogDevices(const CDoorStatusMonitorWidget& page)
{
    QStringList lst;
    for (const std::string& s : page.GetCardLog()->GetDeviceGUIDs()) lst << QString::fromStdString(s);
    return lst;
}

// A controller the site does not have.
const char* const kOtherController = "7C1E0A52-0009-4B8F-9D11-0000000000F9";

// One card swipe at each of the site's controllers and at one the site does
// not have, as the host reports them; then the controllers of the rows the
// card log shows, sorted.
QStringList SwipesShown(const CDoorStatusMonitorWidget& page)
{
    const std::vector<std::string> vecDevices = {DoorTest::kMainController, DoorTest::kWarehouseController,
                                                 DoorTest::kElevatorController, kOtherController};
    unsigned int nAlarmId = 1;
    for (const std::string& strDevice : vecDevices) {
        // The signal carries the address of this local event, which is gone at the end of the
        // pass. The rows are read right after the loop without running an event loop, so the card
        // log must take the event over during the emission.
        ViewBroker::CClientAlarmEventPool event;
        event.SetAlarmID(nAlarmId);
        // The id is added to the time, so the four swipes have four different ids and times, from
        // 1700000001 to 1700000004, and cannot be taken for one event.
        event.SetAlarmTime(1700000000 + nAlarmId);
        event.SetObjectType(vantreldesk::IAlarm::ObjectCardReader);
        event.SetObjectGUID("RDR-" + std::to_string(nAlarmId));
        event.SetAbstractDeviceGUID(strDevice);
        event.SetAlarmPulse(true);
        vantreldesk::ACSAlarmStruct struAcs;
        struAcs.nAlarmType = 0x30902;
        struAcs.strCardNo = "10000001";
        event.SetACSAlarmData(struAcs);
        emit CObjectSingleton<CPublicClientController>::Instance()->SignalClientAlarmEvent(&event);
        ++nAlarmId;
    }
    QStringList lst;
    // The proxy is read and not the model behind it, because the filter by controller shows only
    // in the proxy's rows.
    const QSortFilterProxyModel* pProxy = page.GetCardLog()->GetProxyModel();
    for (int nRow = 0; nRow < pProxy->rowCount(); ++nRow) {
        lst << pProxy->index(nRow, StatusMonitorPlugin::CCardSwingModel::ColumnOperation)
                   .data(StatusMonitorPlugin::CCardSwingModel::DeviceGUIDRole)
                   .toString();
    }
    // Sorted so that the display order of the card log does not matter. Expected lists must
    // therefore be in ascending order themselves.
    lst.sort();
    return lst;
}

// Compared with the sorted result of SwipesShown, so these must stay in ascending order of their
// text, and kOtherController has to sort after them because one test appends it at the end.
const QStringList kSiteControllers = {DoorTest::kMainController, DoorTest::kWarehouseController,
                                      DoorTest::kElevatorController};

} // namespace

// Each slot builds its own page on the host prepared by init(), drives it through its slots, its
// buttons or host signals, and judges it by its tiles and by the journal of host calls. The page
// is local to the slot, so it is destroyed before cleanup() counts what was handed back.
class tst_DoorStatusMonitorWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup()
    {
        m_host.Cleanup();   // nothing outstanding; UTF-8 again
        // Observers are counted apart from acquired objects. One left behind would point into a
        // page that no longer exists.
        QCOMPARE(sim::CAcquireLedger::Instance().TotalObservers(), 0);
    }

    void allShowsEveryDoorOnceAndReadsEachControllerOnce()
    {
        CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        page.OnSelectTheFirstDoorGroup();
        // Door 5 belongs to both group 1 and group 2 but has a single tile, so "All" has to merge
        // the groups and drop duplicates.
        QCOMPARE(TileDoorIds(page), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        // Twelve doors lead to three requests: the state is read once for each controller, not
        // once for each door.
        QCOMPARE(JournalDevices("Gatrix_GetDevConfig"),
                 QStringList({DoorTest::kMainController, DoorTest::kWarehouseController, DoorTest::kElevatorController}));
        QCOMPARE(CardLogDevices(page), JournalDevices("Gatrix_GetDevConfig"));
        QCOMPARE(SwipesShown(page), kSiteControllers);   // filtered to the controllers of every group
        // "All" is no group of the host and reports -1, so the notice about group 2 below does not
        // match it.
        QCOMPARE(page.GetDoorStatusWidget()->GetGroupID(), -1);
        QCOMPARE(Tile(page, 1)->GetDoorIconName(), QStringLiteral("door_closed.png"));
        QCOMPARE(Tile(page, 2)->GetDoorIconName(), QStringLiteral("normally_open.png"));
        QCOMPARE(Tile(page, 3)->GetDoorIconName(), QStringLiteral("door_open.png"));
        QCOMPARE(Tile(page, 6)->GetDoorIconName(), QStringLiteral("normally_closed.png"));
        // A notice of a group leaves "All" alone.
        QVERIFY(m_host.Groups()->RemoveDoorFromGroup(2, 6));
        QCOMPARE(TileDoorIds(page).size(), 12);
    }

    void firstShowSelectsAll()
    {
        CDoorStatusMonitorWidget page;
        page.show();
        QCOMPARE(TileDoorIds(page).size(), 12);
        page.hide();
        // Cleared while the page is hidden, so the three reads counted below, one for each
        // controller, belong to the second show alone.
        StandIn::Journal::Instance().Clear();
        page.show();   // each show reads the states again
        QCOMPARE(m_host.Calls("Gatrix_GetDevConfig"), 3);
    }

    void groupSelection_data()
    {
        QTest::addColumn<int>("groupId");
        QTest::addColumn<QList<int>>("doors");
        QTest::addColumn<QStringList>("requests");
        // Door 5 hangs on the warehouse controller, so this group needs two requests although its
        // other four doors share the main one.
        QTest::newRow("headquarters") << 1 << QList<int>({1, 2, 3, 4, 5})
                                      << QStringList({DoorTest::kMainController, DoorTest::kWarehouseController});
        QTest::newRow("warehouse") << 2 << QList<int>({5, 6, 7, 8}) << QStringList({DoorTest::kWarehouseController});
        // Group 9 is not part of the site. The test adds it before each row.
        QTest::newRow("group without doors") << 9 << QList<int>() << QStringList();
    }

    void groupSelection()
    {
        QFETCH(int, groupId);
        QFETCH(QList<int>, doors);
        QFETCH(QStringList, requests);
        sim::SiteGroup empty;
        empty.nId = 9;
        empty.strName = QStringLiteral("Empty");
        // Added before the page is built, so the group already has a row when GroupIndex looks for
        // it and no notice has to be awaited.
        QVERIFY(m_host.Groups()->AddGroup(empty));
        CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        page.OnSelectTheFirstDoorGroup();
        // Selecting door 1 enables the buttons first. Without this the last check, that they are
        // disabled after the change of group, would prove nothing.
        Select(page, {1});
        // Discards the reads made for "All", leaving only those of the group clicked next.
        StandIn::Journal::Instance().Clear();
        page.OnTreeViewDoorGroupClicked(GroupIndex(page, groupId));
        QCOMPARE(TileDoorIds(page), doors);
        QCOMPARE(JournalDevices("Gatrix_GetDevConfig"), requests);
        // The card log gets the same controllers in the same order as the state requests,
        // including the empty list for a group without doors.
        QCOMPARE(CardLogDevices(page), requests);
        QCOMPARE(page.GetDoorStatusWidget()->GetGroupID(), groupId);
        QVERIFY(!Button(page, "m_pBtnOpenDoor")->isEnabled());   // the selection was cleared
    }

    void groupTheHostNoLongerKnows()
    {
        CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        page.OnSelectTheFirstDoorGroup();
        // The index is taken while the host still has the group. The model keeps the row because
        // the removal goes straight to the site and sends no notice, so the page meets a group it
        // can no longer acquire.
        const QModelIndex index = GroupIndex(page, 2);
        sim::CSite::Instance().RemoveGroup(2);   // the host tells nobody
        StandIn::Journal::Instance().Clear();
        page.OnTreeViewDoorGroupClicked(index);
        for (CDoorWidget* p : page.GetDoorStatusWidget()->GetAllDoorWidgets()) {
            // The tiles need not leave the list. What matters is that none is shown any more.
            QVERIFY(p->isHidden());
        }
        QCOMPARE(m_host.Calls("Gatrix_GetDevConfig"), 0);
        // The failed selection must leave the filter as it was: the three controllers of the site
        // still pass, and the fourth swipe is still held back.
        QCOMPARE(SwipesShown(page), kSiteControllers);   // the filter of "All" still holds
        QVERIFY(!Button(page, "m_pBtnOpenDoor")->isEnabled());
    }

    void withoutDeviceManager()
    {
        // Sets the host up again with the group manager alone, before the page is built.
        m_host.Init(DoorTest::CDoorHost::GroupManager);
        CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        page.OnSelectTheFirstDoorGroup();
        QCOMPARE(TileDoorIds(page).size(), 12);
        QCOMPARE(m_host.Calls("Gatrix_GetDevConfig"), 0);
        // The filter is still complete, so the controller ids must come from the doors and not
        // from acquired devices.
        QCOMPARE(CardLogDevices(page).size(), 3);
        QCOMPARE(SwipesShown(page), kSiteControllers);
        // Commands still go out, logged as for a door controller with no device name.
        Select(page, {9});
        // Door 9 is on the elevator controller, where command 0 would be logged as 4006. With the
        // kind unknown it becomes 4002.
        page.ControlSelectedDoors(0);
        QCOMPARE(m_host.Calls("Gatrix_DoControl"), 1);
        QCOMPARE(StandIn::Journal::Instance().Last(kLog).mapArgs.value("logType").toInt(), 4002);
        QCOMPARE(StandIn::Journal::Instance().Last(kLog).mapArgs.value("deviceName").toString(), QString());
    }

    void withoutGroupManagerNothingHappens()
    {
        // The counterpart of the test above: devices exist, but with no group manager there are no
        // doors to show.
        m_host.Init(DoorTest::CDoorHost::DeviceManager);
        CDoorStatusMonitorWidget page;
        page.OnSelectTheFirstDoorGroup();
        QCOMPARE(TileDoorIds(page).size(), 0);
        // Never filtered: every swipe shows.
        QCOMPARE(SwipesShown(page), kSiteControllers + QStringList{kOtherController});
    }

    void commandButtons_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QList<int>>("doors");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("calls");
        QTest::addColumn<bool>("capture");
        const QStringList lstDoor({"Open Door", "Close Door", "Remain Open", "Remain Closed"});
        const QStringList lstElevator({"Open Door", "Controlled", "Freedom", "Disable"});
        // The elevator calls and the capture button depend on what is selected. With nothing
        // selected the page falls back to the door texts and hides both.
        QTest::newRow("nothing selected") << true << QList<int>() << false << lstDoor << false << false;
        QTest::newRow("door controller with capture") << true << QList<int>({1}) << true << lstDoor << false << true;
        QTest::newRow("door controller") << true << QList<int>({5}) << true << lstDoor << false << false;
        QTest::newRow("elevator") << true << QList<int>({9}) << true << lstElevator << true << false;
        // Door 5 has no capture, so the examination goes on to door 9 and the elevator texts win.
        QTest::newRow("door then elevator") << true << QList<int>({5, 9}) << true << lstElevator << true << false;
        // Door 1 has capture, which ends the examination before door 9 is reached. The door texts
        // stay and the call buttons remain hidden, although an elevator door is selected too.
        QTest::newRow("capture ends the examination") << true << QList<int>({1, 9}) << true << lstDoor << false << true;
        // Without the right the texts still follow the elevator, but the buttons are disabled and
        // the calls hidden.
        QTest::newRow("right missing") << false << QList<int>({9}) << false << lstElevator << false << false;
    }

    void commandButtons()
    {
        QFETCH(bool, right);
        QFETCH(QList<int>, doors);
        QFETCH(bool, enabled);
        QFETCH(QStringList, texts);
        QFETCH(bool, calls);
        QFETCH(bool, capture);
        CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        page.OnSelectTheFirstDoorGroup();
        // Set before Select, whose closing update of the buttons then takes the right into
        // account.
        page.SetOperRight(right);
        Select(page, doors);
        for (const char* sz : {"m_pBtnOpenDoor", "m_pBtnCloseDoor", "m_pBtnNormalOpen", "m_pBtnNormalClose", "m_pBtnCapture"}) {
            QCOMPARE(Button(page, sz)->isEnabled(), enabled);
        }
        QCOMPARE(QStringList({Button(page, "m_pBtnOpenDoor")->text(), Button(page, "m_pBtnCloseDoor")->text(),
                              Button(page, "m_pBtnNormalOpen")->text(), Button(page, "m_pBtnNormalClose")->text()}), texts);
        // isHidden() tells the button's own state. isVisible() would be false throughout, because
        // the page itself is not shown in this test.
        QCOMPARE(!Button(page, "m_pBtnCallLadder")->isHidden(), calls);
        QCOMPARE(!Button(page, "m_pBtnVisitLadder")->isHidden(), calls);
        QCOMPARE(Button(page, "m_pBtnCallLadder")->text(), QStringLiteral("Visiter Call"));
        QCOMPARE(!Button(page, "m_pBtnCapture")->isHidden(), capture);
    }

    void rightIsAskedWhenThePageIsBuilt()
    {
        // Scripted before the page is constructed, since the right is asked during construction
        // and, as the count below shows, only once.
        StandIn::Script::Instance().SetAnswer("CPublicClientController::CheckAcsOperRight", false, 1);
        CDoorStatusMonitorWidget page;
        QVERIFY(!page.GetOperRight());
        QCOMPARE(m_host.Calls("CPublicClientController::CheckAcsOperRight"), 1);
        QCOMPARE(StandIn::Journal::Instance().Last("CPublicClientController::CheckAcsOperRight").mapArgs.value("permissionType").toInt(), 412);
        page.resize(1400, 800);
        page.OnSelectTheFirstDoorGroup();
        Select(page, {1, 9});
        QVERIFY(!Button(page, "m_pBtnOpenDoor")->isEnabled());
        // The routine itself refuses, whatever the buttons show.
        Button(page, "m_pBtnOpenDoor")->setEnabled(true);
        // The button was enabled by hand, so this call gets past it. The slot and the direct call
        // must both stop at the missing right, without a command or a log entry.
        page.OnBtnOpenDoorClicked();
        page.ControlSelectedDoors(1);
        QCOMPARE(m_host.Calls("Gatrix_DoControl"), 0);
        QCOMPARE(m_host.Calls(kLog), 0);
        page.SetOperRight(true);
        page.OnBtnOpenDoorClicked();
        // With the selection unchanged, both doors get their command as soon as the right is
        // granted. The zero above was therefore due to the right and not to an empty selection.
        QCOMPARE(m_host.Calls("Gatrix_DoControl"), 2);
    }

    void logTypes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("logType");
        // Pairs of command and log type. Code 4 is no command and gives 4002 in both tables, while
        // command 1 gives 4001 for a door controller and 4005 for an elevator.
        const int arrDoor[7][2] = {{2, 4000}, {1, 4001}, {0, 4002}, {3, 4003}, {5, 4002}, {6, 4002}, {4, 4002}};
        const int arrElevator[7][2] = {{2, 4000}, {1, 4005}, {0, 4006}, {3, 4007}, {5, 4008}, {6, 4009}, {4, 4002}};
        for (const auto& r : arrDoor) QTest::addRow("door %d", r[0]) << 0 << r[0] << r[1];
        for (const auto& r : arrElevator) QTest::addRow("elevator %d", r[0]) << 1 << r[0] << r[1];
        // Kinds other than 0 and 1 have no entries, so even command 2 falls back to 4002.
        QTest::newRow("other kind open") << 2 << 2 << 4002;
        QTest::newRow("other kind close") << 7 << 1 << 4002;
    }

    void logTypes()
    {
        QFETCH(int, kind);
        QFETCH(int, command);
        QFETCH(int, logType);
        QCOMPARE(CDoorStatusMonitorWidget::GetOperateLogType(command, kind), logType);
        // Kinds above 1 are checked on the function alone; the second half has a door for kinds 0
        // and 1 only.
        if (kind > 1) {
            return;
        }
        // And as a command on a door of that kind of controller.
        CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        page.OnSelectTheFirstDoorGroup();
        // Door 1 stands for the door controller and door 9 for the elevator controller.
        Select(page, {kind == 0 ? 1 : 9});
        page.ControlSelectedDoors(command);
        // Holds for code 4 as well: a code that is no command still leaves exactly one log entry.
        QCOMPARE(m_host.Calls(kLog), 1);
        QCOMPARE(StandIn::Journal::Instance().Last(kLog).mapArgs.value("logType").toInt(), logType);
    }

    void sameGate_data()
    {
        QTest::addColumn<QList<int>>("doors");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("sent");
        QTest::newRow("two doors of a gate") << QList<int>({5, 6})
            << "Dock GateAndLoading Bay Belong to the same Gate,Cannot operate at the same time" << 0;
        // The notice pairs the first door of the gate with each later one. Doors 5, 6 and 7 give 5
        // with 6 and 5 with 7, but not 6 with 7.
        QTest::newRow("three doors of a gate") << QList<int>({5, 6, 7})
            << "Dock GateAndLoading Bay,Dock GateAndCold Store Belong to the same Gate,Cannot operate at the same time" << 0;
        // Door 1 is on another controller and in no conflict, yet nothing is sent to it either:
        // one conflict stops the whole batch before the first command.
        QTest::newRow("gate and another door") << QList<int>({1, 5, 8})
            << "Dock GateAndYard Exit Belong to the same Gate,Cannot operate at the same time" << 0;
        // Sharing a controller is not enough for a conflict. In gate mode 0 its three doors are
        // all operated.
        QTest::newRow("controller in gate mode 0") << QList<int>({1, 2, 3}) << "" << 3;
        // Only one of the two doors is on the warehouse controller, so there is no pair to object
        // to.
        QTest::newRow("one door of a gate") << QList<int>({1, 6}) << "" << 2;
    }

    void sameGate()
    {
        QFETCH(QList<int>, doors);
        QFETCH(QString, notice);
        QFETCH(int, sent);
        CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        page.OnSelectTheFirstDoorGroup();
        Select(page, doors);
        page.ControlSelectedDoors(2);
        QCOMPARE(m_host.Calls("Gatrix_DoControl"), sent);
        // The log must match the commands one for one. A batch stopped by the gate test writes no
        // entry, unlike a command that was sent and refused.
        QCOMPARE(m_host.Calls(kLog), sent);
        QCOMPARE(m_host.Calls(kNotice), notice.isEmpty() ? 0 : 1);
        if (!notice.isEmpty()) {
            const StandIn::JournalEntry e = StandIn::Journal::Instance().Last(kNotice);
            QCOMPARE(e.mapArgs.value("text").toString(), notice);
            QCOMPARE(e.mapArgs.value("parent").toString(), QStringLiteral("StatusMonitorPlugin::CDoorStatusMonitorWidget"));
        }
    }

    void oneFailureDoesNotStopTheOthers()
    {
        CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        page.OnSelectTheFirstDoorGroup();
        Select(page, {1, 2, 3});
        // The answer 7 is set for one call. The first door uses it up, and the two after it get
        // the ordinary answer.
        StandIn::Script::Instance().SetAnswer("Gatrix_DoControl", 7, 1);
        page.OnBtnCloseDoorClicked();
        const QList<StandIn::JournalEntry> lstSent = StandIn::Journal::Instance().Entries("Gatrix_DoControl");
        QCOMPARE(lstSent.size(), 3);
        QCOMPARE(lstSent.at(0).vResult.toInt(), 7);
        // The last call is for door 3, so the commands go out in tile order and the refusal of
        // door 1 did not end the loop.
        QCOMPARE(lstSent.at(2).mapArgs.value("doorNo").toInt(), 3);
        QCOMPARE(lstSent.at(2).mapArgs.value("value").toInt(), 1);
        QCOMPARE(lstSent.at(2).mapArgs.value("command").toInt(), 1);
        const QList<StandIn::JournalEntry> lstLog = StandIn::Journal::Instance().Entries(kLog);
        QCOMPARE(lstLog.size(), 3);
        QCOMPARE(lstLog.at(0).mapArgs.value("text").toString(), QStringLiteral("Sending operation command failed"));
        QCOMPARE(lstLog.at(1).mapArgs.value("text").toString(), QStringLiteral("Operation command sent"));
        QCOMPARE(lstLog.at(1).mapArgs.value("logType").toInt(), 4001);
        // A refused command is reported through its log text only. The notice is kept for doors of
        // the same gate.
        QCOMPARE(m_host.Calls(kNotice), 0);
    }

    void openDoorReachesTheTileThroughTheEvent()
    {
        CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        page.OnSelectTheFirstDoorGroup();
        Select(page, {1});
        QCOMPARE(Tile(page, 1)->GetDoorIconName(), QStringLiteral("door_closed.png"));
        // A real click, so the connection from the button to its slot is tested as well.
        QTest::mouseClick(Button(page, "m_pBtnOpenDoor"), Qt::LeftButton);
        const StandIn::JournalEntry log = StandIn::Journal::Instance().Last(kLog);
        QCOMPARE(log.mapArgs.value("logType").toInt(), 4000);
        QCOMPARE(log.mapArgs.value("deviceName").toString(), QStringLiteral("Main Building Controller"));
        QCOMPARE(log.mapArgs.value("doorName").toString(), QStringLiteral("Main Entrance"));
        QCOMPARE(log.mapArgs.value("elementType").toInt(), 51);
        QCOMPARE(log.mapArgs.value("text").toString(), QStringLiteral("Operation command sent"));
        QCOMPARE(log.mapArgs.value("cameraId").toUInt(), 0xFFFFFFFFu);
        // Not re-read at once: the controller's event changes the picture.
        QCOMPARE(Tile(page, 1)->GetDoorIconName(), QStringLiteral("door_closed.png"));
        // The comparison is repeated while the event loop runs, which is what lets the
        // controller's event arrive.
        QTRY_COMPARE(Tile(page, 1)->GetDoorIconName(), QStringLiteral("door_open.png"));
        // Door 2 is on the same controller, and its icon must survive an event that concerns door
        // 1.
        QCOMPARE(Tile(page, 2)->GetDoorIconName(), QStringLiteral("normally_open.png"));
        // Remain closed on the elevator's floor 2 ("Disable").
        Select(page, {10});
        page.OnBtnNormalCloseClicked();
        // Commands 2 and 3 both come back as events, and the elevator controller's event reaches
        // its tile just as the door controller's did.
        QTRY_COMPARE(Tile(page, 10)->GetDoorIconName(), QStringLiteral("normally_closed.png"));
        QCOMPARE(StandIn::Journal::Instance().Last(kLog).mapArgs.value("logType").toInt(), 4007);
    }

    void hostDoorControl_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("command");
        // The type picks a pair of commands and the flag one of the two: type 1 gives 2 or 1, type
        // 2 gives 0 or 3.
        QTest::newRow("1 open") << 1 << true << 2;
        QTest::newRow("1 close") << 1 << false << 1;
        QTest::newRow("2 open") << 2 << true << 0;
        QTest::newRow("2 close") << 2 << false << 3;
        // A type outside these pairs gives command 2, even though the flag here says close.
        QTest::newRow("other") << 9 << false << 2;
    }

    void hostDoorControl()
    {
        QFETCH(int, type);
        QFETCH(bool, open);
        QFETCH(int, command);
        CDoorStatusMonitorWidget page;
        // The page has just been built and no group was chosen, so door 6 has no tile. The id in
        // the signal must be enough to find the door.
        emit CObjectSingleton<CPublicClientController>::Instance()->SignalDoorControl(6, type, open);
        // One signal, one command, with no same-gate test and no selection.
        const QList<StandIn::JournalEntry> lst = StandIn::Journal::Instance().Entries("Gatrix_DoControl");
        QCOMPARE(lst.size(), 1);
        QCOMPARE(lst.at(0).mapArgs.value("command").toInt(), command);
        QCOMPARE(lst.at(0).mapArgs.value("device").toString(), QString::fromLatin1(DoorTest::kWarehouseController));
        QCOMPARE(lst.at(0).mapArgs.value("doorNo").toInt(), 2);
        // The host has no door 999. The total staying at 1 shows that the signal was dropped
        // without a command.
        emit CObjectSingleton<CPublicClientController>::Instance()->SignalDoorControl(999, type, open);
        QCOMPARE(m_host.Calls("Gatrix_DoControl"), 1);
    }

    void callbacksFromAHostThread()
    {
        CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        // The operator picks group 1 in the selector.
        auto* pSelector = page.findChild<VantrelGUIToolkit::CMultilevelComboBox*>("m_pDeviceComboBox");
        // Moves the selector to the group, and the signal emitted next stands for the operator's
        // press, which makes the page load the group.
        pSelector->SetCurrentIndex(GroupIndex(page, 1));
        emit pSelector->SignalPressed(GroupIndex(page, 1));
        QCOMPARE(TileDoorIds(page), QList<int>({1, 2, 3, 4, 5}));
        QCOMPARE(page.GetAccessControllerCount(), 3);
        StandIn::Journal::Instance().Clear();
        // From here until the switch back, the host delivers its callbacks on a worker thread.
        // Four kinds are sent: a door leaves a group, a controller goes, a device reports and a
        // group is added.
        sim::CCallbackDelivery::SetOnWorkerThread(true);
        QVERIFY(m_host.Groups()->RemoveDoorFromGroup(1, 3));
        m_host.Devices()->NotifyManager(2, DoorTest::kElevatorController);
        QVERIFY(m_host.Devices()->NotifyDevice(DoorTest::kMainController, 0));
        sim::SiteGroup group;
        group.nId = 12;
        group.strName = QStringLiteral("Annex");
        QVERIFY(m_host.Groups()->AddGroup(group));
        sim::CCallbackDelivery::SetOnWorkerThread(false);
        // Nothing was done on the host's thread ...
        QCOMPARE(TileDoorIds(page), QList<int>({1, 2, 3, 4, 5}));
        // No event loop has run since the notices, so queued ones cannot have been handled yet.
        // Any change here would mean that the page worked on the host's thread.
        QCOMPARE(page.GetAccessControllerCount(), 3);
        // ... the queued notices arrive on the page's thread.
        QTRY_COMPARE(TileDoorIds(page), QList<int>({1, 2, 4, 5}));
        // The removed elevator controller leaves two of the three.
        QTRY_COMPARE(page.GetAccessControllerCount(), 2);
        // Five rows go with four observed groups, since "All" has a row but is no group of the
        // host.
        QTRY_COMPARE(page.GetDoorGroupModel()->rowCount(), 5);
        // The grid observes the new group as the host sees it.
        QTRY_COMPARE(sim::CAcquireLedger::Instance().Observers("groupObserver"), 4);
        for (const StandIn::JournalEntry& e : StandIn::Journal::Instance().Entries("IAbstractMorvDevice::Refresh")) {
            // Refresh belongs to the page's thread, even though the notice that caused it was
            // raised on another one.
            QVERIFY(e.bGuiThread);
        }
        // Keeps the loop above from passing merely because it had no entries to look at.
        QVERIFY(m_host.Calls("IAbstractMorvDevice::Refresh") > 0);
    }

    void deviceNoticeSelectsTheFirstGroupAndDoesNotLoop()
    {
        CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        StandIn::Journal::Instance().Clear();
        // Delivery is on the calling thread here, so the page has already reacted when the tiles
        // are compared on the next line.
        QVERIFY(m_host.Devices()->NotifyDevice(DoorTest::kMainController, 0));
        QCOMPARE(TileDoorIds(page).size(), 12);   // no group was current
        QTest::qWait(100);
        // Three controllers give three refreshes. The wait before this would reveal a loop, in
        // which each refresh raises a notice that starts another round.
        QCOMPARE(m_host.Calls("IAbstractMorvDevice::Refresh"), 3);
        // A controller that went offline: its Refresh notifies once, then all is quiet.
        sim::CSite::Instance().SetControllerOnline(DoorTest::kWarehouseController, false);
        StandIn::Journal::Instance().Clear();
        QVERIFY(m_host.Devices()->NotifyDevice(DoorTest::kMainController, 2));
        QTest::qWait(100);
        // The notice starts a round of three. The refresh of the offline warehouse controller
        // raises one notice of its own, which starts a second round, and 3 + 3 makes 6. After that
        // nothing more may follow.
        QCOMPARE(m_host.Calls("IAbstractMorvDevice::Refresh"), 6);
        QVERIFY(m_host.Devices()->NotifyDevice(DoorTest::kMainController, 5));   // a kind the page ignores
        QTest::qWait(50);
        QCOMPARE(m_host.Calls("IAbstractMorvDevice::Refresh"), 6);
    }

    void removalOfAnUnobservedDeviceStillRefreshes()
    {
        CDoorStatusMonitorWidget page;
        // Drops what building the page recorded, so the three refreshes below come from the notice
        // alone.
        StandIn::Journal::Instance().Clear();
        // Kind 2 reports a removal and kind 1 an addition. The unknown id takes nothing off the
        // list, but all three controllers are refreshed all the same.
        m_host.Devices()->NotifyManager(2, "NOT-OBSERVED");
        QCOMPARE(page.GetAccessControllerCount(), 3);
        QCOMPARE(m_host.Calls("IAbstractMorvDevice::Refresh"), 3);
        m_host.Devices()->NotifyManager(1, DoorTest::kMainController);   // already observed: kept once
        QCOMPARE(page.GetAccessControllerCount(), 3);
        // A second observer for the same device would deliver each notice twice, and one removal
        // might then leave the other behind.
        QCOMPARE(m_host.Devices()->DeviceObserverCount(DoorTest::kMainController), 1);
        m_host.Devices()->NotifyManager(2, DoorTest::kMainController);
        QCOMPARE(page.GetAccessControllerCount(), 2);
        QCOMPARE(m_host.Devices()->DeviceObserverCount(DoorTest::kMainController), 0);
    }

    void controllerAddedAtRunTimeIsObservedAndRead()
    {
        const char* const kAnnex = "7C1E0A52-0004-4B8F-9D11-0000000000D4";
        CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        page.OnSelectTheFirstDoorGroup();
        // The host gains a controller with one door, placed in group 1.
        sim::SiteData site = sim::CSite::Instance().Data();
        // Copied from an existing controller so that all its other settings are usable, then given
        // an id and a name of its own.
        sim::SiteController annex = site.lstControllers.first();
        annex.strGuid = QLatin1String(kAnnex);
        annex.strName = QStringLiteral("Annex Controller");
        site.lstControllers.append(annex);
        // A copy of the first door, in which everything that ties it to its old place is replaced:
        // id, GUID, controller, number and name.
        sim::SiteDoor door = site.lstDoors.first();
        door.nId = 13;
        door.strGuid = QStringLiteral("ANNEX-DOOR-01");
        door.strControllerGuid = QLatin1String(kAnnex);
        door.nNumber = 1;
        door.strName = QStringLiteral("Annex Door");
        // Cleared so that the copy does not claim the card reader of the door it was made from.
        door.strReaderGuid.clear();
        site.lstDoors.append(door);
        for (sim::SiteGroup& group : site.lstGroups) {
            if (group.nId == 1) group.lstDoorIds.append(13);
        }
        // Loaded before the notice, because the notice carries only the id and the page has to
        // find the controller at the host when it arrives.
        sim::CSite::Instance().Load(site);
        m_host.Devices()->NotifyManager(1, kAnnex);
        QCOMPARE(page.GetAccessControllerCount(), 4);
        QCOMPARE(m_host.Devices()->DeviceObserverCount(kAnnex), 1);
        // One observer for each of the four controllers: the new one was added and the old ones
        // were neither dropped nor doubled.
        QCOMPARE(sim::CAcquireLedger::Instance().Observers("deviceObserver"), 4);
        // Its notices reach the page, which refreshes every controller it keeps.
        StandIn::Journal::Instance().Clear();
        QVERIFY(m_host.Devices()->NotifyDevice(kAnnex, 0));
        QStringList lstRefreshed;
        for (const StandIn::JournalEntry& e : StandIn::Journal::Instance().Entries("IAbstractMorvDevice::Refresh")) {
            lstRefreshed << e.mapArgs.value("guid").toString();
        }
        // On failure the message lists the controllers that were refreshed, which tells a missing
        // one from no refresh at all.
        QVERIFY2(lstRefreshed.contains(QLatin1String(kAnnex)), qPrintable(lstRefreshed.join(',')));
        // Its doors are read with the group's.
        StandIn::Journal::Instance().Clear();
        // The group is chosen again, and its doors are then taken from the host as it is now, with
        // door 13 among them.
        page.OnTreeViewDoorGroupClicked(GroupIndex(page, 1));
        QCOMPARE(TileDoorIds(page), QList<int>({1, 2, 3, 4, 5, 13}));
        QVERIFY(JournalDevices("Gatrix_GetDevConfig").contains(QLatin1String(kAnnex)));
        QCOMPARE(Tile(page, 13)->GetDoorIconName(), QStringLiteral("door_closed.png"));
        // Removed again: the observation ends with it.
        m_host.Devices()->NotifyManager(2, kAnnex);
        // The observer must go with the controller, or the count at the end of the test would not
        // be zero.
        QCOMPARE(m_host.Devices()->DeviceObserverCount(kAnnex), 0);
    }

    // Door, controller and group names in a local code page other than
    // UTF-8: tiles, the group selector, the same-gate notice and the log.
    void localCodePage()
    {
        // Set before the site is loaded and the page is built, so that every name the page
        // receives has passed through this code page.
        QVERIFY(m_host.SetLocalCodePage("GB18030"));
        const QString strDock = QString::fromUtf8("码头门");
        const QString strBay = QString::fromUtf8("装卸区");
        const QString strGroup = QString::fromUtf8("仓库");
        const QString strController = QString::fromUtf8("仓库控制器");
        sim::SiteData site = sim::CSite::Instance().Data();
        for (sim::SiteDoor& door : site.lstDoors) {
            if (door.nId == 5) door.strName = strDock;
            if (door.nId == 6) door.strName = strBay;
        }
        for (sim::SiteGroup& group : site.lstGroups) {
            if (group.nId == 2) group.strName = strGroup;
        }
        for (sim::SiteController& controller : site.lstControllers) {
            if (controller.strGuid == QLatin1String(DoorTest::kWarehouseController)) controller.strName = strController;
        }
        // The names were changed in a local copy, and only loading it makes them the host's.
        sim::CSite::Instance().Load(site);

        CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(GroupIndex(page, 2).data().toString(), strGroup);
        page.OnTreeViewDoorGroupClicked(GroupIndex(page, 2));
        QCOMPARE(Tile(page, 5)->findChild<QLabel*>("m_pLabelDoor")->text(), strDock);
        QCOMPARE(Tile(page, 6)->findChild<QLabel*>("m_pLabelDoor")->toolTip(), strBay);

        Select(page, {5, 6});
        page.ControlSelectedDoors(2);
        // Two names and the fixed text meet in one string, so converting either name wrongly, or
        // twice, would show here.
        QCOMPARE(StandIn::Journal::Instance().Last(kNotice).mapArgs.value("text").toString(),
                 strDock + "And" + strBay + " Belong to the same Gate,Cannot operate at the same time");
        // Door 6 alone passes the gate test. The command is then sent and the log entry with both
        // names is written.
        Select(page, {6});
        page.ControlSelectedDoors(2);
        const StandIn::JournalEntry log = StandIn::Journal::Instance().Last(kLog);
        QCOMPARE(log.mapArgs.value("doorName").toString(), strBay);
        QCOMPARE(log.mapArgs.value("deviceName").toString(), strController);
        QCOMPARE(log.mapArgs.value("text").toString(), QStringLiteral("Operation command sent"));
    }

    void everythingIsHandedBack()
    {
        {
            // The inner block destroys the page before the check that follows it, so releases made
            // by the destructors are counted too.
            CDoorStatusMonitorWidget page;
            page.resize(1400, 800);
            page.show();
            page.OnTreeViewDoorGroupClicked(GroupIndex(page, 2));
            Select(page, {5});
            page.OnSelectTheFirstDoorGroup();
            QVERIFY(m_host.Groups()->RemoveGroup(3));
            // Shows that the page really holds groups and observers at this point. Otherwise a
            // zero at the end would prove nothing.
            QVERIFY(sim::CAcquireLedger::Instance().Outstanding("group") > 0);
            QVERIFY(sim::CAcquireLedger::Instance().Observers("deviceObserver") > 0);
        }
        // Counts releases of objects the ledger did not know as handed out. A balance of zero
        // alone could hide one release too many.
        QCOMPARE(sim::CAcquireLedger::Instance().UnknownReleases(), 0);
        // cleanup() checks that nothing is outstanding and no observer is left.
    }

    void foldingTheCardLog()
    {
        CDoorStatusMonitorWidget page;
        page.resize(1400, 900);
        // Shown first so that the splitter has laid out its panes and its sizes are real values to
        // compare with later.
        page.show();
        QSplitter* pSplitter = page.findChild<QSplitter*>("m_pSplitter");
        const QList<int> lstBefore = pSplitter->sizes();
        page.OnHandleBtnClicked();
        QVERIFY(page.IsCollapsed());
        // Pane 1 holds the card log, and folding gives it no height or width at all.
        QCOMPARE(pSplitter->sizes().at(1), 0);
        QEvent press(QEvent::MouseButtonPress);
        // The filter is called directly. Returning true swallows the press while the log is
        // folded, so the handle cannot pull it open behind the page's state.
        QVERIFY(page.eventFilter(pSplitter->handle(1), &press));   // the handle cannot be dragged
        page.OnHandleBtnClicked();
        QVERIFY(!page.IsCollapsed());
        // Unfolding restores the exact sizes from before, not some default division.
        QCOMPARE(pSplitter->sizes(), lstBefore);
        // The same press now passes, so the handle can be dragged again.
        QVERIFY(!page.eventFilter(pSplitter->handle(1), &press));
    }

private:
    // A member, so it outlives the page that each slot creates and can still take back objects
    // while the page is being destroyed.
    DoorTest::CDoorHost m_host;
};

QTEST_MAIN(tst_DoorStatusMonitorWidget)
#include "tst_DoorStatusMonitorWidget.moc"
