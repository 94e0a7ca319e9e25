// The door tile grid on its own: layout, re-binding of tiles, selection
// with Shift, and tiles whose door the host no longer hands out.
#include <QtTest>

#include <vantreldesk/IDoor.h>

#include "DoorFixture.h"
#include "ui/DoorMonitor/DoorStatusWidget.h"
#include "ui/DoorMonitor/DoorWidget.h"

using StatusMonitorPlugin::CDoorStatusWidget;
using StatusMonitorPlugin::CDoorWidget;

namespace {
std::vector<unsigned int> Ids(std::initializer_list<unsigned int> lst) { return lst; }

QList<int> SelectedPositions(const CDoorStatusWidget& grid)
{
    QList<int> lst;
    const QList<CDoorWidget*> lstAll = grid.GetAllDoorWidgets();
    for (int i = 0; i < lstAll.size(); ++i) {
        if (lstAll.at(i)->IsSelected()) lst << i;
    }
    return lst;
}
}

class tst_DoorStatusWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }   // every door, group and observer went back

    void layout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("minimumHeight");
        QTest::addColumn<QPoint>("tile4");
        QTest::newRow("width 400") << 400 << 3 << 264 << QPoint(135, 135);
        QTest::newRow("width 138") << 138 << 1 << 642 << QPoint(9, 513);
        QTest::newRow("wide") << 2000 << 5 << 138 << QPoint(513, 9);
    }

    void layout()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, minimumHeight);
        QFETCH(QPoint, tile4);
        CDoorStatusWidget grid;
        grid.resize(width, 100);
        QVERIFY(grid.SetDoors(Ids({1, 2, 3, 4, 5})));
        QCOMPARE(grid.GetColumnCount(), columns);
        QCOMPARE(grid.GetMinimumLayoutHeight(), minimumHeight);
        QCOMPARE(grid.GetAllDoorWidgets().at(4)->geometry(), QRect(tile4, QSize(120, 120)));
    }

    void narrowGridPlacesNothing()
    {
        CDoorStatusWidget grid;
        grid.resize(137, 100);
        QVERIFY(grid.SetDoors(Ids({1, 2})));
        QCOMPARE(grid.GetColumnCount(), 0);
        QCOMPARE(grid.GetMinimumLayoutHeight(), 0);
    }

    void sameCountRebindsAndKeepsSelection()
    {
        CDoorStatusWidget grid;
        grid.resize(400, 300);
        QVERIFY(grid.SetDoors(Ids({1, 2})));
        CDoorWidget* pFirst = grid.GetAllDoorWidgets().at(0);
        pFirst->SetSelected(true);
        QVERIFY(grid.SetDoors(Ids({3, 4})));
        QCOMPARE(grid.GetAllDoorWidgets().at(0), pFirst);
        QVERIFY(pFirst->IsSelected());
        QCOMPARE(pFirst->GetDoor()->GetDoorID(), 3);
        QCOMPARE(pFirst->GetDoorIconName(), QStringLiteral("door_closed.png"));
        QCOMPARE(sim::CAcquireLedger::Instance().Outstanding("door"), 2);
        // Unknown ids give no tile.
        QVERIFY(grid.SetDoors(Ids({3, 999})));
        QCOMPARE(grid.GetAllDoorWidgets().size(), 1);
    }

    void tileWithoutDoorObjectDropsItsDoor()
    {
        CDoorStatusWidget grid;
        grid.resize(400, 300);
        QVERIFY(grid.SetDoors(Ids({1, 2})));
        StandIn::Script::Instance().SetAnswer("IAbstractGroupManager::AcquireDoor", false);
        QVERIFY(grid.SetDoors(Ids({3, 4})));
        StandIn::Script::Instance().Clear();
        for (CDoorWidget* p : grid.GetAllDoorWidgets()) {
            QVERIFY(!p->GetDoor());   // neither keeps door 1 or 2
        }
        QCOMPARE(sim::CAcquireLedger::Instance().Outstanding("door"), 0);
    }

    void shiftSelectsTheRange()
    {
        CDoorStatusWidget grid;
        grid.resize(2000, 300);
        QVERIFY(grid.SetDoors(Ids({1, 2, 3, 4, 5, 6, 7})));
        const QList<CDoorWidget*> lstTiles = grid.GetAllDoorWidgets();
        QTest::mouseClick(lstTiles.at(5), Qt::LeftButton);
        QTest::keyPress(&grid, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::mouseClick(lstTiles.at(2), Qt::LeftButton);
        QTest::keyRelease(&grid, Qt::Key_Shift);
        QCOMPARE(SelectedPositions(grid), QList<int>({2, 3, 4, 5}));
        // A plain press selects one tile only.
        QTest::mouseClick(lstTiles.at(0), Qt::LeftButton);
        QCOMPARE(SelectedPositions(grid), QList<int>({0}));
        // Ctrl toggles.
        QTest::keyPress(&grid, Qt::Key_Control, Qt::ControlModifier);
        QTest::mouseClick(lstTiles.at(3), Qt::LeftButton);
        QTest::mouseClick(lstTiles.at(0), Qt::LeftButton);
        QTest::keyRelease(&grid, Qt::Key_Control);
        QCOMPARE(SelectedPositions(grid), QList<int>({3}));
    }

    void shiftAnchorDoesNotOutliveItsTile()
    {
        CDoorStatusWidget grid;
        grid.resize(2000, 300);
        QVERIFY(grid.SetDoors(Ids({1, 2, 3, 4, 5, 6})));
        QTest::mouseClick(grid.GetAllDoorWidgets().at(5), Qt::LeftButton);   // anchor: position 5
        QVERIFY(grid.SetDoors(Ids({1, 2, 3})));                               // its tile goes
        QVERIFY(grid.SetDoors(Ids({1, 2, 3, 4, 5, 6})));                      // a new tile at position 5
        QTest::keyPress(&grid, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::mouseClick(grid.GetAllDoorWidgets().at(1), Qt::LeftButton);
        QTest::keyRelease(&grid, Qt::Key_Shift);
        QCOMPARE(SelectedPositions(grid), QList<int>({1}));
    }

private:
    DoorTest::CDoorHost m_host;
};

QTEST_MAIN(tst_DoorStatusWidget)
#include "tst_DoorStatusWidget.moc"
