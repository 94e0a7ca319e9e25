// Shows the holder information strip offscreen for a swipe of the default
// site (the holder's details, the registered photo and the picture the
// controller captured), and checks what is drawn. With
// ZORVEL_SCREENSHOT_DIR set, the picture is written there as
// holder-information-panel.png (docs/images/ holds the committed one).
#include "ui/card-monitor/HolderInfo.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

#include <HostResources.h>
#include <sim/PictureAddress.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimDeviceManager.h>

#include "common/PluginContext.h"

using StatusMonitorPlugin::CHolderInfo;
using StatusMonitorPlugin::CPluginContext;

namespace {
int ColourCount(const QImage& image, const QRect& rc)
{
    QSet<QRgb> colours;
    for (int y = rc.top(); y <= rc.bottom(); y += 2)
        for (int x = rc.left(); x <= rc.right(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}
} // namespace

class ShotHolderInfo : public QObject
{
    Q_OBJECT
private:
    sim::CSimDeviceManager m_manager;

private slots:
    void initTestCase()
    {
        InitHostResources();
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        CPluginContext::Instance()->SetDeviceManager(&m_manager);
    }
    void cleanupTestCase() { CPluginContext::Instance()->SetDeviceManager(nullptr); }
    void holderInformationPanel();
};

void ShotHolderInfo::holderInformationPanel()
{
    CHolderInfo panel;
    panel.resize(1180, 235);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QDateTime dtSwipe(QDate(2024, 3, 18), QTime(8, 14, 52));
    panel.SetData(QStringLiteral("10000001"),
                  sim::CPictureAddress::Capture(QStringLiteral("MB-RDR-01"), 5127, dtSwipe.toSecsSinceEpoch()),
                  QStringLiteral("7C1E0A52-0001-4B8F-9D11-0000000000A1"));
    QCoreApplication::processEvents();

    const QImage image = panel.grab().toImage();
    // Both pictures show more than a flat placeholder tile.
    for (const char* szLabel : {"m_pRegister", "m_pSnapPicture"}) {
        QLabel* pLabel = panel.findChild<QLabel*>(szLabel);
        const QRect rc(pLabel->mapTo(&panel, QPoint(0, 0)) * image.devicePixelRatio(),
                       pLabel->size() * image.devicePixelRatio());
        QVERIFY2(ColourCount(image, rc.intersected(image.rect())) > 20, szLabel);
    }
    QCOMPARE(panel.findChild<QLineEdit*>("m_pNameEdit")->text(), QStringLiteral("Alice Moreau"));

    const QByteArray baDir = qgetenv("ZORVEL_SCREENSHOT_DIR");
    if (!baDir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(baDir));
        QVERIFY(image.save(QDir(QString::fromLocal8Bit(baDir)).filePath("holder-information-panel.png")));
    }
}

QTEST_MAIN(ShotHolderInfo)
#include "shot_HolderInfo.moc"
