// The live preview dialog of the access alarm page: "Preview Video" with
// the live picture of an alarm's camera, in a pane without menus, state bar,
// close button or selection frame. With ZORVEL_SCREENSHOT_DIR set, the
// picture is written there as live-preview-dialog.png (docs/images/ holds the
// committed one).
#include <QtTest>

#include <HostResources.h>
#include <SimHost.h>

#include "ShotPictures.h"
#include "ui/alarm-monitor/VideoPreviewDlg.h"

class ShotLivePreviewDialog : public QObject
{
    Q_OBJECT
private:
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(TestSupport::CSimHost::DeviceManager); }
    void cleanup() { m_host.Cleanup(); }

    void livePreviewDialog()
    {
        // The Entrance Camera (101), linked to the main entrance's reader.
        StatusMonitorPlugin::CVideoPreviewDlg dialog(101);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.IsPreviewing(), 15000);

        const qint64 tShown = QDateTime::currentSecsSinceEpoch();
        QImage image;
        ShotPictures::StripReading reading;
        QTRY_VERIFY_WITH_TIMEOUT((image = dialog.grab().toImage(), reading = ShotPictures::StripShown(image, &dialog),
                                  reading.bFound),
                                 15000);
        QCOMPARE(reading.nCamera, 101);
        // Live: the picture's second is the present one.
        QVERIFY2(qAbs(reading.nSecond - tShown) <= 5, qPrintable(QString::number(reading.nSecond - tShown)));
        QVERIFY(ShotPictures::Save(image, QStringLiteral("live-preview-dialog.png")));
        dialog.close();
        QVERIFY(!dialog.IsPreviewing());
    }
};

QTEST_MAIN(ShotLivePreviewDialog)
#include "shot_LivePreviewDialog.moc"
