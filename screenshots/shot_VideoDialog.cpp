// The "Video" dialog: a double click on the video the card log's video tab
// plays opens the 800x700 dialog on the same camera and span, playing from
// 45 s before the swipe. With ZORVEL_SCREENSHOT_DIR set, the picture is
// written there as video-dialog.png (docs/images/ holds the committed one).
#include <QtTest>

#include <QTabWidget>

#include "CardLogFixture.h"
#include "ShotCardLog.h"
#include "ShotPictures.h"
#include "ui/StreamPlayWindow.h"
#include "ui/card-monitor/CreditCardRecordsPlaybackWnd.h"
#include "ui/card-monitor/PlayVideoDlg.h"

using namespace CardLogFixture;
using StatusMonitorPlugin::CCreditCardRecordsPlaybackWnd;

class ShotVideoDialog : public QObject
{
    Q_OBJECT
private:
    CFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    void videoDialog()
    {
        CRealCardLogMonitorWidget log;
        QVERIFY(ShotCardLog::ShowFollowing(log));
        // A swipe at the dock gate, whose reader is linked to the Dock
        // Camera (104), five minutes ago.
        const qint64 tSwipe = QDateTime::currentSecsSinceEpoch() - 300;
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("WH-RDR-01"), QStringLiteral("10000004"), true, tSwipe));
        Settle();
        QTabWidget* pTabs = ShotCardLog::OwnTabs(log);
        QVERIFY(pTabs);
        pTabs->setCurrentWidget(pTabs->findChild<QWidget*>(QStringLiteral("m_pTabVideo")));
        CCreditCardRecordsPlaybackWnd* pVideo = log.GetPlaybackWnd();
        QVERIFY(pVideo);
        QTRY_VERIFY_WITH_TIMEOUT(pVideo->GetPlayWindow()->IsInstantPlaybacking(), 15000);

        // The operator double-clicks the playing video.
        QTest::mouseDClick(pVideo->GetPlayWindow(), Qt::LeftButton);
        StatusMonitorPlugin::CPlayVideoDlg* pDialog = log.GetVideoDialog();
        QVERIFY(pDialog);
        QTRY_VERIFY(pDialog->isVisible());
        QVERIFY(pDialog->isModal());
        QCOMPARE(pDialog->size(), QSize(800, 700));
        CCreditCardRecordsPlaybackWnd* pDialogVideo = pDialog->GetPlaybackWnd();
        QVERIFY(pDialogVideo);
        QCOMPARE(pDialogVideo->GetStartTime(), static_cast<time_t>(tSwipe - 15));
        QCOMPARE(pDialogVideo->GetEndTime(), static_cast<time_t>(tSwipe + 15));
        QTRY_VERIFY_WITH_TIMEOUT(pDialogVideo->GetPlayWindow()->IsInstantPlaybacking(), 15000);

        QImage image;
        ShotPictures::StripReading reading;
        QTRY_VERIFY_WITH_TIMEOUT((image = pDialog->grab().toImage(), reading = ShotPictures::StripShown(image, pDialog),
                                  reading.bFound && reading.nSecond >= tSwipe - 44),
                                 15000);
        QCOMPARE(reading.nCamera, 104);
        QVERIFY2(reading.nSecond <= tSwipe - 38, qPrintable(QString::number(reading.nSecond - tSwipe)));
        QVERIFY(ShotPictures::Save(image, QStringLiteral("video-dialog.png")));
        pDialog->OnClose();
    }
};

QTEST_MAIN(ShotVideoDialog)
#include "shot_VideoDialog.moc"
