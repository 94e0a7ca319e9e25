// The PTZ dialog's three tabs side by side, on the Entrance Camera (101):
// the presets with the names its device keeps, the pattern ids the device
// offers, and a patrol route of three points (preset, dwell, speed) set on
// the device as the patrol form would. With ZORVEL_SCREENSHOT_DIR set, the
// picture is written there as ptz-tabs.png (docs/images/ holds the committed
// one).
#include <QtTest>

#include <QComboBox>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>

#include <Livora/PTZCtrlStream.h>
#include <SimHost.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "ShotPictures.h"
#include "ui/PTZ/PTZControlDialog.h"
#include "ui/PTZ/PTZControlWnd.h"

namespace {

// The texts of a table's column, top to bottom.
QStringList Column(const QTableWidget* pTable, int nColumn)
{
    QStringList lst;
    for (int r = 0; r < pTable->rowCount(); ++r) {
        const QTableWidgetItem* pItem = pTable->item(r, nColumn);
        lst.append(pItem ? pItem->text() : QString());
    }
    return lst;
}

} // namespace

class ShotPtzTabs : public QObject
{
    Q_OBJECT
private:
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(TestSupport::CSimHost::DeviceManager); }
    void cleanup() { m_host.Cleanup(); }

    void ptzTabs()
    {
        vantreldesk::ICamera* pCamera = CUiSingleton<CPublicClientController>::Instance()->CameraObject(101);
        QVERIFY(pCamera);
        // Patrol route 1: the entrance door, the car park and the barrier.
        {
            Livora::CPTZCtrlStream stream;
            QVERIFY(stream.SetStream(pCamera));
            struct Point { quint8 byPoint; quint16 wPreset, wDwell, wSpeed; };
            for (const Point& point : {Point{1, 1, 10, 30}, Point{2, 2, 15, 20}, Point{3, 4, 8, 30}}) {
                QVERIFY(stream.Cruise(30, 1, point.byPoint, point.wPreset));
                QVERIFY(stream.Cruise(31, 1, point.byPoint, point.wDwell));
                QVERIFY(stream.Cruise(32, 1, point.byPoint, point.wSpeed));
            }
        }

        CPTZControlDialog dialog(nullptr);
        dialog.GetPTZControlWnd()->SetCamera(pCamera, std::string());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTabWidget* pTabs = dialog.findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
        QVERIFY(pTabs);

        // Presets: the device's names, default names after them.
        auto* pPresets = dialog.findChild<QTableWidget*>(QStringLiteral("m_pTreeViewPreset"));
        QVERIFY(pPresets);
        QTRY_VERIFY(pPresets->rowCount() >= 4);
        QCOMPARE(Column(pPresets, 1).mid(0, 4),
                 (QStringList{"Entrance Door", "Car Park", "Visitor Desk", "Barrier"}));
        pTabs->setCurrentWidget(dialog.findChild<QWidget*>(QStringLiteral("m_pTabPreset")));
        const QImage imgPresets = dialog.grab().toImage();

        // Patterns: the ids the device offers.
        pTabs->setCurrentWidget(dialog.findChild<QWidget*>(QStringLiteral("tab_2")));
        auto* pPatternIds = dialog.findChild<QComboBox*>(QStringLiteral("combPatternID"));
        QVERIFY(pPatternIds);
        QCOMPARE(pPatternIds->count(), 4);
        const QImage imgPatterns = dialog.grab().toImage();

        // Patrols: route 1 read back from the device, one row a point.
        pTabs->setCurrentWidget(dialog.findChild<QWidget*>(QStringLiteral("m_pTabCruise")));
        auto* pPatrol = dialog.findChild<QTableWidget*>(QStringLiteral("m_pTreeViewPatrol"));
        QVERIFY(pPatrol);
        QTRY_VERIFY(Column(pPatrol, 2).join(QLatin1Char('|')).contains(QLatin1String("Car Park")));
        const QImage imgPatrols = dialog.grab().toImage();

        // The three side by side; each shows its own tab.
        QVERIFY(imgPresets != imgPatterns && imgPatterns != imgPatrols && imgPresets != imgPatrols);
        const int nGap = 12;
        QImage image(imgPresets.width() * 3 + nGap * 4, imgPresets.height() + nGap * 2, QImage::Format_ARGB32);
        image.fill(QColor(0x20, 0x24, 0x28));
        QPainter painter(&image);
        int x = nGap;
        for (const QImage& img : {imgPresets, imgPatterns, imgPatrols}) {
            painter.drawImage(x, nGap, img);
            x += img.width() + nGap;
        }
        painter.end();
        QVERIFY(ShotPictures::Save(image, QStringLiteral("ptz-tabs.png")));
        dialog.OnClickedCloseBtn();
    }
};

QTEST_MAIN(ShotPtzTabs)
#include "shot_PtzTabs.moc"
