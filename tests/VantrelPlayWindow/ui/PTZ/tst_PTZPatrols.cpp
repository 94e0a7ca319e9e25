// The patrols tab of the PTZ panel on a simulated dome: the route read from
// the device record (empty slots, preset 256, unknown presets, the point
// maximum), removing a point without losing the others whatever command
// fails, adding and modifying points through the point dialog with its
// refusals, run and stop with the running auto scan and pattern, the route
// numbers of an ability's range, and the operator's PTZ right.
#include <cstring>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <DevLinkSDK/PTZRecords.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/BaseDialogWithBottom.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/ptz/SimPtzDomes.h>
#include <vantreldesk/ICamera.h>
#include <vantreldesk/IPTZState.h>

#include "ModalAnswer.h"
#include "PtzPanelFixture.h"
#include "SimHost.h"

namespace {

const QString kCruise = QStringLiteral("Livora::CPTZCtrlStream::Cruise");
const QString kGetCruise = QStringLiteral("Livora::CPTZCtrlStream::GetCruise");
const QString kRight = QStringLiteral("CPublicClientController::CheckCameraOperRight");
const QString kErrorBox = QStringLiteral("CInformationMgr::ShowLastErrorInfo");
const QString kNotice = QStringLiteral("CInformationMgr::ShowInformationAtScreenRightBottom");
constexpr int kCamera = 101;

struct Point
{
    int iPreset;
    int iDwell;
    int iSpeed;
};

using PtzTest::Mark;

std::shared_ptr<sim::ptz::CSimPtzDome> Dome()
{
    return sim::ptz::CSimPtzDomes::Instance().Find(kCamera);
}

void PutRoute(int iRoute, const QList<Point>& lstPoints)
{
    auto pDome = Dome();
    QVERIFY(pDome);
    for (int i = 0; i < lstPoints.size(); ++i) {
        QVERIFY(pDome->SetPointPreset(iRoute, i + 1, lstPoints[i].iPreset));
        QVERIFY(pDome->SetPointDwell(iRoute, i + 1, lstPoints[i].iDwell));
        QVERIFY(pDome->SetPointSpeed(iRoute, i + 1, lstPoints[i].iSpeed));
    }
}

// The used slots of a route on the device, "preset/dwell/speed" each.
QStringList DeviceRoute(int iRoute)
{
    std::array<sim::ptz::DomeRouteSlot, sim::ptz::CSimPtzDome::kRouteSlots> arrSlots;
    if (!Dome()->GetRoute(iRoute, &arrSlots)) {
        return {QStringLiteral("no route")};
    }
    QStringList lst;
    for (const sim::ptz::DomeRouteSlot& slot : arrSlots) {
        if (slot.IsUsed()) {
            lst << QStringLiteral("%1/%2/%3").arg(slot.PresetNumber()).arg(slot.wDwell).arg(slot.bySpeed);
        }
    }
    return lst;
}

QList<StandIn::JournalEntry> Since(qint64 nMark, const QString& strCall)
{
    QList<StandIn::JournalEntry> lst;
    for (const StandIn::JournalEntry& e : PtzTest::EntriesSince(nMark, strCall)) {
        if (e.strCall == strCall) {
            lst << e;
        }
    }
    return lst;
}

// The PTZ library's calls since the mark (any of them, reads included).
int LibraryCalls(qint64 nMark)
{
    return PtzTest::EntriesSince(nMark, QStringLiteral("Livora::")).size();
}

// The patrol commands since the mark, "command/route/point/value" each.
QStringList CruiseCalls(qint64 nMark)
{
    QStringList lst;
    for (const StandIn::JournalEntry& e : Since(nMark, kCruise)) {
        lst << QStringLiteral("%1/%2/%3/%4")
                   .arg(e.mapArgs.value("command").toInt())
                   .arg(e.mapArgs.value("route").toInt())
                   .arg(e.mapArgs.value("point").toInt())
                   .arg(e.mapArgs.value("value").toInt());
    }
    return lst;
}

QStringList Notices(qint64 nMark)
{
    QStringList lst;
    for (const StandIn::JournalEntry& e : Since(nMark, kNotice)) {
        lst << e.mapArgs.value("text").toString();
    }
    return lst;
}

// A 3140-byte route record with the given slots (preset, dwell, speed,
// flag), the rest zero.
QByteArray RouteRecord(const QList<QList<int>>& lstSlots)
{
    WKL_CRUISEPOINT_V50 stru;
    std::memset(&stru, 0, sizeof(stru));
    stru.dwSize = sizeof(stru);
    for (int i = 0; i < lstSlots.size(); ++i) {
        stru.struCruisePoint[i].wPresetNum = static_cast<uint16_t>(lstSlots[i][0]);
        stru.struCruisePoint[i].wDwell = static_cast<uint16_t>(lstSlots[i][1]);
        stru.struCruisePoint[i].bySpeed = static_cast<uint8_t>(lstSlots[i][2]);
        stru.struCruisePoint[i].byPresetNum256 = static_cast<uint8_t>(lstSlots[i][3]);
    }
    return QByteArray(reinterpret_cast<const char*>(&stru), sizeof(stru));
}

// Fills the point dialog and confirms it; a field given as -1 is emptied,
// a preset of 0 leaves the list empty.
void FillAndConfirm(QDialog* pDialog, int iPreset, int iDwell, int iSpeed)
{
    auto* pCombo = pDialog->findChild<QComboBox*>(QStringLiteral("m_pComboPreset"));
    auto* pTime = pDialog->findChild<QSpinBox*>(QStringLiteral("m_pEditTime"));
    auto* pSpeed = pDialog->findChild<QSpinBox*>(QStringLiteral("m_pEditSpeed"));
    QVERIFY(pCombo && pTime && pSpeed);
    if (iPreset == 0) {
        pCombo->clear();
    } else {
        pCombo->setCurrentIndex(pCombo->findData(iPreset));
        QVERIFY(pCombo->currentIndex() >= 0);
    }
    for (auto pair : {qMakePair(pTime, iDwell), qMakePair(pSpeed, iSpeed)}) {
        if (pair.second < 0) {
            pair.first->findChild<QLineEdit*>()->clear();
        } else {
            pair.first->setValue(pair.second);
        }
    }
    auto* pBase = qobject_cast<VantrelGUIToolkit::CBaseDialogWithBottom*>(pDialog);
    QVERIFY(pBase);
    pBase->GetConfirmBtn()->click();
}

} // namespace

class TestPTZPatrols : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

    // The site's camera 101 with its PTZ entry changed, then a panel bound
    // to it.
    std::unique_ptr<PtzTest::CPanel> Panel(const std::function<void(sim::SitePtz&)>& fnEdit = {})
    {
        PtzTest::LoadDome(kCamera, [&](sim::SitePtz& ptz) {
            // Names as the host keeps them: no device read in between.
            ptz.bPresetNameFromDevice = false;
            if (fnEdit) fnEdit(ptz);
        });
        return std::unique_ptr<PtzTest::CPanel>(new PtzTest::CPanel(kCamera));
    }

    static void ShowPatrolTab(CPTZControlWnd* pPanel)
    {
        auto* pTabs = pPanel->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
        pTabs->setCurrentWidget(pPanel->findChild<QWidget*>(QStringLiteral("m_pTabCruise")));
    }
    static QTableWidget* Table(CPTZControlWnd* pPanel)
    {
        return pPanel->findChild<QTableWidget*>(QStringLiteral("m_pTreeViewPatrol"));
    }
    static QComboBox* Routes(CPTZControlWnd* pPanel)
    {
        return pPanel->findChild<QComboBox*>(QStringLiteral("m_pComboPatrol"));
    }
    static QAbstractButton* Button(CPTZControlWnd* pPanel, const char* szName)
    {
        return pPanel->findChild<QAbstractButton*>(QLatin1String(szName));
    }
    static QString PresetName(CPTZControlWnd* pPanel, int iPreset)
    {
        auto* pPresets = pPanel->findChild<QTableWidget*>(QStringLiteral("m_pTreeViewPreset"));
        const QTableWidgetItem* pItem = pPresets->item(iPreset - 1, 1);
        return pItem ? pItem->text() : QString();
    }
    // The point rows, "number|preset|name|dwell|speed" each; the last row
    // must be the add row.
    static QStringList Rows(CPTZControlWnd* pPanel)
    {
        QTableWidget* pTable = Table(pPanel);
        QStringList lst;
        for (int r = 0; r + 1 < pTable->rowCount(); ++r) {
            QStringList lstCells;
            for (int c = 1; c <= 4; ++c) {
                const QTableWidgetItem* pItem = pTable->item(r, c);
                lstCells << (pItem ? pItem->text() : QStringLiteral("-"));
                if (c == 1) lstCells << (pItem ? pItem->data(Qt::UserRole).toString() : QStringLiteral("-"));
            }
            lst << lstCells.join(QLatin1Char('|'));
        }
        const int iAdd = pTable->rowCount() - 1;
        if (iAdd < 0 || !pTable->cellWidget(iAdd, 0) || pTable->item(iAdd, 1)) {
            lst << QStringLiteral("no add row");
        }
        return lst;
    }
    // The point rows as the device lists them: "preset/dwell/speed".
    static QStringList RowsAsDevice(CPTZControlWnd* pPanel)
    {
        QStringList lst;
        for (const QString& strRow : Rows(pPanel)) {
            const QStringList lstCells = strRow.split(QLatin1Char('|'));
            if (lstCells.size() < 5) return {strRow};
            lst << QStringLiteral("%1/%2/%3").arg(lstCells[1], QString(lstCells[3]).remove('s'), lstCells[4]);
        }
        return lst;
    }
    static void ClickRowButton(CPTZControlWnd* pPanel, int iRow)
    {
        auto* pButton = qobject_cast<QAbstractButton*>(Table(pPanel)->cellWidget(iRow, 0));
        QVERIFY(pButton);
        pButton->click();
    }

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    // The route as the device record gives it: a slot of preset 0 counts
    // only with the flag (preset 256), the numbering goes on without a gap,
    // no more slots than the point maximum are read, and a preset beyond the
    // preset table shows no name.
    void refreshReadsTheRecord_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("maxPoints"); // 0: the ability gives none
        QTest::addColumn<QStringList>("rows");
        const QByteArray record = RouteRecord({{3, 5, 10, 0}, {0, 6, 11, 1}, {0, 7, 12, 0}, {7, 8, 13, 0}});
        QTest::newRow("slots") << record << 0
                               << QStringList{"1|3|{3}|5s|10", "2|256|{256}|6s|11", "3|7|{7}|8s|13"};
        QTest::newRow("maximum 2") << record << 2 << QStringList{"1|3|{3}|5s|10", "2|256|{256}|6s|11"};
        QTest::newRow("unknown preset") << RouteRecord({{999, 4, 9, 0}}) << 0 << QStringList{"1|999||4s|9"};
        QTest::newRow("empty") << RouteRecord({}) << 0 << QStringList{};
    }
    void refreshReadsTheRecord()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, maxPoints);
        QFETCH(QStringList, rows);
        auto pPanel = Panel([&](sim::SitePtz& ptz) {
            ptz.bPatrolPointMax = maxPoints > 0;
            ptz.nPatrolPointMax = maxPoints;
        });
        StandIn::Script::Instance().SetAnswer(kGetCruise, record, 1);
        const qint64 nMark = Mark();
        ShowPatrolTab(pPanel->Wnd());
        QCOMPARE(Since(nMark, kGetCruise).size(), 1);
        QCOMPARE(Since(nMark, kGetCruise).first().mapArgs.value("route").toInt(), 1);
        for (QString& strRow : rows) {
            for (int iPreset : {3, 7, 256}) {
                strRow.replace(QStringLiteral("{%1}").arg(iPreset), PresetName(pPanel->Wnd(), iPreset));
            }
        }
        QCOMPARE(Rows(pPanel->Wnd()), rows);
    }

    // The points carry the presets tab's names, the device's or the default
    // ones, never an empty name; unbinding the panel empties the table.
    void showsThePresetNames_data()
    {
        QTest::addColumn<bool>("deviceNames");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("device names") << true << QStringList{"1|2|Gate|5s|10", "2|5|Dock|6s|11"};
        QTest::newRow("default names") << false << QStringList{"1|2|Preset 2|5s|10", "2|5|Preset 5|6s|11"};
    }
    void showsThePresetNames()
    {
        QFETCH(bool, deviceNames);
        QFETCH(QStringList, rows);
        auto pPanel = Panel([&](sim::SitePtz& ptz) {
            ptz.bPresetNameFromDevice = deviceNames;
            ptz.nPresetMax = 8;
            ptz.lstPresets.clear();
            if (deviceNames) {
                ptz.lstPresets = {{2, QStringLiteral("Gate")}, {5, QStringLiteral("Dock")}};
            }
        });
        PutRoute(1, {{2, 5, 10}, {5, 6, 11}});
        ShowPatrolTab(pPanel->Wnd());
        QCOMPARE(Rows(pPanel->Wnd()), rows);

        pPanel->Wnd()->SetCamera(nullptr, std::string());
        QCOMPARE(Table(pPanel->Wnd())->rowCount(), 0);
    }

    // A failed read leaves the add row only.
    void refreshFailureShowsTheAddRowOnly()
    {
        auto pPanel = Panel();
        PutRoute(1, {{1, 5, 10}});
        StandIn::Script::Instance().SetAnswer(kGetCruise, false, 1);
        ShowPatrolTab(pPanel->Wnd());
        QCOMPARE(Rows(pPanel->Wnd()), QStringList());
        QCOMPARE(Table(pPanel->Wnd())->rowCount(), 1);
    }

    // Removing point 2 of 4 writes points 3 and 4 one place earlier, then
    // clears place 4. Whichever command fails, the rest is not sent, every
    // other point stays on the device, and the table shows the device.
    void removeKeepsTheOtherPoints_data()
    {
        QTest::addColumn<int>("failAt"); // 0: none fails
        QTest::newRow("done") << 0;
        const char* const szNames[] = {"preset of 2", "dwell of 2", "speed of 2", "preset of 3", "dwell of 3",
                                       "speed of 3", "removal of 4"};
        for (int i = 0; i < 7; ++i) {
            QTest::newRow(szNames[i]) << i + 1;
        }
    }
    void removeKeepsTheOtherPoints()
    {
        QFETCH(int, failAt);
        auto pPanel = Panel();
        PutRoute(1, {{1, 5, 10}, {2, 6, 11}, {3, 7, 12}, {4, 8, 13}});
        ShowPatrolTab(pPanel->Wnd());
        QCOMPARE(RowsAsDevice(pPanel->Wnd()), DeviceRoute(1));
        if (failAt > 0) {
            StandIn::Script::Instance().SetAnswerAfter(kCruise, failAt - 1, false);
        }

        const qint64 nMark = Mark();
        ClickRowButton(pPanel->Wnd(), 1);

        const QStringList lstAll{"30/1/2/3", "31/1/2/7", "32/1/2/12", "30/1/3/4", "31/1/3/8", "32/1/3/13", "33/1/4/1"};
        QCOMPARE(CruiseCalls(nMark), failAt > 0 ? QStringList(lstAll.mid(0, failAt)) : lstAll);
        QCOMPARE(Since(nMark, kRight).size(), 1);
        QCOMPARE(Since(nMark, kErrorBox).size(), failAt > 0 ? 1 : 0);
        const QStringList lstDevice = DeviceRoute(1);
        for (const char* szKept : {"1/5/10", "3/7/12", "4/8/13"}) {
            QVERIFY2(lstDevice.contains(QLatin1String(szKept)), qPrintable(lstDevice.join(' ')));
        }
        if (failAt == 0) {
            QCOMPARE(lstDevice, (QStringList{"1/5/10", "3/7/12", "4/8/13"}));
        }
        QCOMPARE(RowsAsDevice(pPanel->Wnd()), lstDevice);
        QCOMPARE(Rows(pPanel->Wnd()).first().section('|', 0, 0), QStringLiteral("1"));
    }

    // The last point goes with its own removal, nothing else.
    void removeLastPointClearsItsPlaceOnly()
    {
        auto pPanel = Panel();
        PutRoute(1, {{1, 5, 10}, {2, 6, 11}, {3, 7, 12}});
        ShowPatrolTab(pPanel->Wnd());
        const qint64 nMark = Mark();
        ClickRowButton(pPanel->Wnd(), 2);
        QCOMPARE(CruiseCalls(nMark), QStringList{"33/1/3/1"});
        QCOMPARE(DeviceRoute(1), (QStringList{"1/5/10", "2/6/11"}));
        QCOMPARE(RowsAsDevice(pPanel->Wnd()), DeviceRoute(1));
    }

    // The operator without the PTZ right removes nothing.
    void removeWithoutTheRightSendsNothing()
    {
        auto pPanel = Panel();
        PutRoute(1, {{1, 5, 10}, {2, 6, 11}});
        ShowPatrolTab(pPanel->Wnd());
        const QStringList lstRows = Rows(pPanel->Wnd());
        StandIn::Script::Instance().SetAnswer(kRight, false);
        const qint64 nMark = Mark();
        ClickRowButton(pPanel->Wnd(), 0);
        QCOMPARE(Since(nMark, kRight).size(), 1);
        QCOMPARE(LibraryCalls(nMark), 0);
        QCOMPARE(Rows(pPanel->Wnd()), lstRows);
        QCOMPARE(DeviceRoute(1), (QStringList{"1/5/10", "2/6/11"}));
    }

    // A new point: 41, its preset, dwell and speed, then 42; the add row
    // becomes the point. A refused 41 sends nothing more and adds no row.
    void addPoint_data()
    {
        QTest::addColumn<bool>("refuse41");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("added") << false << QStringList{"41/1/2/5", "30/1/2/5", "31/1/2/9", "32/1/2/12", "42/1/2/5"};
        QTest::newRow("41 refused") << true << QStringList{"41/1/2/5"};
    }
    void addPoint()
    {
        QFETCH(bool, refuse41);
        QFETCH(QStringList, calls);
        auto pPanel = Panel([](sim::SitePtz& ptz) {
            ptz.nDwellDefault = 0;
            ptz.nSpeedDefault = 0;
            ptz.bExcludedPresets = false;
        });
        PutRoute(1, {{1, 5, 10}});
        ShowPatrolTab(pPanel->Wnd());
        if (refuse41) {
            StandIn::Script::Instance().SetAnswer(kCruise, false, 1);
        }
        const qint64 nMark = Mark();
        TestSupport::CModalAnswer answer([](QDialog* pDialog) {
            // Dwell 2 and speed 30 without defaults of the ability; the
            // device's function presets are no patrol points.
            QCOMPARE(pDialog->findChild<QSpinBox*>("m_pEditTime")->value(), 2);
            QCOMPARE(pDialog->findChild<QSpinBox*>("m_pEditSpeed")->value(), 30);
            auto* pCombo = pDialog->findChild<QComboBox*>("m_pComboPreset");
            for (int iPreset : {33, 44, 92, 105}) QCOMPARE(pCombo->findData(iPreset), -1);
            for (int iPreset : {32, 45, 91, 106}) QVERIFY(pCombo->findData(iPreset) >= 0);
            FillAndConfirm(pDialog, 5, 9, 12);
        });
        ClickRowButton(pPanel->Wnd(), 1);
        QCOMPARE(answer.Shown(), 1);
        QCOMPARE(CruiseCalls(nMark), calls);
        QStringList lstRows{QStringLiteral("1|1|%1|5s|10").arg(PresetName(pPanel->Wnd(), 1))};
        if (!refuse41) {
            lstRows << QStringLiteral("2|5|%1|9s|12").arg(PresetName(pPanel->Wnd(), 5));
        }
        QCOMPARE(Rows(pPanel->Wnd()), lstRows);
        QCOMPARE(Since(nMark, kErrorBox).size(), refuse41 ? 1 : 0);
    }

    // The point dialog refuses an empty dwell or speed with a notice and
    // stays open; an empty preset list sends nothing.
    void addRefusesEmptyFields_data()
    {
        QTest::addColumn<QList<int>>("firstRun"); // preset, dwell, speed
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("empty dwell") << QList<int>{5, -1, 12} << QStringList{"Time can't be empty."};
        QTest::newRow("empty speed") << QList<int>{5, 9, -1} << QStringList{"Speed can't be empty."};
        QTest::newRow("no preset") << QList<int>{0, 9, 12} << QStringList{};
    }
    void addRefusesEmptyFields()
    {
        QFETCH(QList<int>, firstRun);
        QFETCH(QStringList, notices);
        auto pPanel = Panel();
        ShowPatrolTab(pPanel->Wnd());
        const qint64 nMark = Mark();
        bool bStillOpen = false;
        TestSupport::CModalAnswer answer([&](QDialog* pDialog) {
            FillAndConfirm(pDialog, firstRun[0], firstRun[1], firstRun[2]);
            bStillOpen = pDialog->isVisible();
        });
        ClickRowButton(pPanel->Wnd(), 0);
        QCOMPARE(answer.Shown(), 1);
        QCOMPARE(bStillOpen, !notices.isEmpty());
        QCOMPARE(Notices(nMark), notices);
        QCOMPARE(CruiseCalls(nMark), QStringList());
        QCOMPARE(Rows(pPanel->Wnd()), QStringList());
    }

    // A full route takes no further point: with the default maximum of 32,
    // and with 255 even when the ability allows more (one byte).
    void addRefusedAtTheMaximum_data()
    {
        QTest::addColumn<int>("abilityMax"); // 0: none given
        QTest::addColumn<int>("points");
        QTest::newRow("default 32") << 0 << 32;
        QTest::newRow("255 of 300") << 300 << 255;
    }
    void addRefusedAtTheMaximum()
    {
        QFETCH(int, abilityMax);
        QFETCH(int, points);
        auto pPanel = Panel([&](sim::SitePtz& ptz) {
            ptz.bPatrolPointMax = abilityMax > 0;
            ptz.nPatrolPointMax = abilityMax;
        });
        QList<QList<int>> lstSlots;
        for (int i = 0; i < points; ++i) {
            lstSlots << QList<int>{1 + i % 30, 5, 10, 0};
        }
        StandIn::Script::Instance().SetAnswer(kGetCruise, RouteRecord(lstSlots), 1);
        ShowPatrolTab(pPanel->Wnd());
        QCOMPARE(Table(pPanel->Wnd())->rowCount(), points + 1);
        const qint64 nMark = Mark();
        TestSupport::CModalAnswer answer([](QDialog*) {}, 300);
        ClickRowButton(pPanel->Wnd(), points);
        QCOMPARE(answer.Shown(), 0);
        QCOMPARE(Notices(nMark), QStringList{"The total patrol path number has already achieved maximum."});
        QCOMPARE(LibraryCalls(nMark), 0);
    }

    // A cloud-service camera's route cannot be read and takes no point.
    void addRefusedForACloudCamera()
    {
        auto pPanel = Panel([](sim::SitePtz& ptz) { ptz.nDeviceKind = 100; });
        ShowPatrolTab(pPanel->Wnd());
        QCOMPARE(Table(pPanel->Wnd())->rowCount(), 1);
        const qint64 nMark = Mark();
        TestSupport::CModalAnswer answer([](QDialog*) {}, 300);
        ClickRowButton(pPanel->Wnd(), 0);
        QCOMPARE(answer.Shown(), 0);
        QCOMPARE(Notices(nMark), QStringList{"Device is not support."});
        QCOMPARE(LibraryCalls(nMark), 0);
    }

    // Modify starts from the row (its preset by name, dwell, speed) and
    // writes the point's three settings only.
    void modifyPoint()
    {
        auto pPanel = Panel([](sim::SitePtz& ptz) { ptz.bExcludedPresets = false; });
        PutRoute(1, {{1, 5, 10}, {2, 6, 11}});
        ShowPatrolTab(pPanel->Wnd());
        Table(pPanel->Wnd())->setCurrentCell(1, 1);
        const qint64 nMark = Mark();
        const QString strName2 = PresetName(pPanel->Wnd(), 2);
        TestSupport::CModalAnswer answer([&](QDialog* pDialog) {
            QCOMPARE(pDialog->findChild<QComboBox*>("m_pComboPreset")->currentText(), strName2);
            QCOMPARE(pDialog->findChild<QSpinBox*>("m_pEditTime")->value(), 6);
            QCOMPARE(pDialog->findChild<QSpinBox*>("m_pEditSpeed")->value(), 11);
            FillAndConfirm(pDialog, 7, 20, 15);
        });
        Button(pPanel->Wnd(), "m_pBtnPatrolEdit")->click();
        QCOMPARE(answer.Shown(), 1);
        QCOMPARE(CruiseCalls(nMark), (QStringList{"30/1/2/7", "31/1/2/20", "32/1/2/15"}));
        QCOMPARE(DeviceRoute(1), (QStringList{"1/5/10", "7/20/15"}));
        QCOMPARE(RowsAsDevice(pPanel->Wnd()), DeviceRoute(1));
    }

    // Run ends a running auto scan and pattern first (their states only),
    // then runs the route; stop clears the running state whatever the
    // device answers. Both signal every time.
    void runAndStop()
    {
        auto pPanel = Panel();
        PutRoute(1, {{1, 5, 10}, {2, 6, 11}});
        ShowPatrolTab(pPanel->Wnd());
        vantreldesk::IPTZState* pState = PtzTest::Camera(kCamera)->GetPTZState();
        QVERIFY(pState);
        pState->SetAutoScanState(true);
        pState->SetPatternRunState(true);
        QSignalSpy spyRun(pPanel->Wnd(), &CPTZControlWnd::SignalRunPratrol);
        QSignalSpy spyStop(pPanel->Wnd(), &CPTZControlWnd::SinalStopPratrol);

        qint64 nMark = Mark();
        Button(pPanel->Wnd(), "m_pBtnPatrolRun")->click();
        QCOMPARE(CruiseCalls(nMark), QStringList{"37/1/0/0"});
        QCOMPARE(Since(nMark, QStringLiteral("Livora::CPTZCtrlStream::Control")).size(), 0);
        QVERIFY(!pState->GetAutoScanState());
        QVERIFY(!pState->GetPatternRunState());
        QVERIFY(pState->GetPatrolRunState());
        QVERIFY(!Button(pPanel->Wnd(), "m_pBtnPatrolRun")->isEnabled());
        QVERIFY(Button(pPanel->Wnd(), "m_pBtnPatrolStop")->isEnabled());
        QCOMPARE(spyRun.size(), 1);

        StandIn::Script::Instance().SetAnswer(kCruise, false, 1);
        nMark = Mark();
        Button(pPanel->Wnd(), "m_pBtnPatrolStop")->click();
        QCOMPARE(CruiseCalls(nMark), QStringList{"38/1/0/0"});
        QVERIFY(!pState->GetPatrolRunState());
        QVERIFY(Button(pPanel->Wnd(), "m_pBtnPatrolRun")->isEnabled());
        QCOMPARE(spyStop.size(), 1);

        // A refused run leaves the state and still signals.
        StandIn::Script::Instance().SetAnswer(kCruise, false, 1);
        Button(pPanel->Wnd(), "m_pBtnPatrolRun")->click();
        QVERIFY(!pState->GetPatrolRunState());
        QCOMPARE(spyRun.size(), 2);
    }

    // A route range of the ability: its items carry their numbers, only
    // 1..255 are offered, and the chosen item's number is the route read
    // and written.
    void routesOfTheAbilityRange_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("routes");
        QTest::newRow("from 20") << 20 << 3 << QList<int>{20, 21, 22};
        QTest::newRow("past 255") << 254 << 5 << QList<int>{254, 255};
        QTest::newRow("from 0") << 0 << 3 << QList<int>{1, 2};
    }
    void routesOfTheAbilityRange()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QList<int>, routes);
        auto pPanel = Panel([&](sim::SitePtz& ptz) {
            ptz.nPatrolRouteMin = first;
            ptz.nPatrolRoutes = count;
        });
        QComboBox* pRoutes = Routes(pPanel->Wnd());
        QList<int> lstRoutes;
        for (int i = 0; i < pRoutes->count(); ++i) {
            lstRoutes << pRoutes->itemData(i).toInt();
            QCOMPARE(pRoutes->itemText(i), QStringLiteral("Track %1").arg(pRoutes->itemData(i).toInt()));
        }
        QCOMPARE(lstRoutes, routes);

        const int iRoute = routes.first();
        PutRoute(iRoute, {{1, 5, 10}, {2, 6, 11}});
        qint64 nMark = Mark();
        ShowPatrolTab(pPanel->Wnd());
        QCOMPARE(Since(nMark, kGetCruise).size(), 1);
        QCOMPARE(Since(nMark, kGetCruise).first().mapArgs.value("route").toInt(), iRoute);
        QCOMPARE(RowsAsDevice(pPanel->Wnd()), DeviceRoute(iRoute));
        QCOMPARE(Rows(pPanel->Wnd()).size(), 2);

        nMark = Mark();
        ClickRowButton(pPanel->Wnd(), 0);
        Button(pPanel->Wnd(), "m_pBtnPatrolRun")->click();
        const QString strRoute = QString::number(iRoute);
        QCOMPARE(CruiseCalls(nMark), (QStringList{"30/" + strRoute + "/1/2", "31/" + strRoute + "/1/6",
                                                  "32/" + strRoute + "/1/11", "33/" + strRoute + "/2/1",
                                                  "37/" + strRoute + "/0/0"}));

        // Another item reads its own route.
        nMark = Mark();
        pRoutes->setCurrentIndex(1);
        QCOMPARE(Since(nMark, kGetCruise).size(), 1);
        QCOMPARE(Since(nMark, kGetCruise).first().mapArgs.value("route").toInt(), routes.at(1));
    }

    // The built-in routes (no range) stand for index + 1.
    void builtInRoutes()
    {
        auto pPanel = Panel([](sim::SitePtz& ptz) { ptz.nPatrolRoutes = 0; });
        QComboBox* pRoutes = Routes(pPanel->Wnd());
        QCOMPARE(pRoutes->count(), 16);
        QCOMPARE(pRoutes->itemText(15), QStringLiteral("Track 16"));
        PutRoute(3, {{4, 5, 10}});
        ShowPatrolTab(pPanel->Wnd());
        const qint64 nMark = Mark();
        pRoutes->setCurrentIndex(2);
        QCOMPARE(Since(nMark, kGetCruise).size(), 1);
        QCOMPARE(Since(nMark, kGetCruise).first().mapArgs.value("route").toInt(), 3);
        QCOMPARE(RowsAsDevice(pPanel->Wnd()), QStringList{"4/5/10"});
    }
};

QTEST_MAIN(TestPTZPatrols)
#include "tst_PTZPatrols.moc"
