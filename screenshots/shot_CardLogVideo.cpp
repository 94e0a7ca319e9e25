// The card log's video tab playing the video linked to the current swipe:
// the camera of the swipe's reader, from 45 s before the swipe (the pane's
// OSD clock and the code strip of the drawn picture tell which second),
// with automatic selection on and a few swipes of the default site in the
// table. With ZORVEL_SCREENSHOT_DIR set, the picture is written there as
// card-log-video.png (docs/images/ holds the committed one; the README
// shows it).
#include <QtTest>

#include <QHeaderView>
#include <QTabWidget>

#include "CardLogFixture.h"
#include "ShotCardLog.h"
#include "ShotPictures.h"
#include "ui/StreamPlayWindow.h"
#include "ui/card-monitor/CreditCardRecordsPlaybackWnd.h"

using namespace CardLogFixture;

class ShotCardLogVideo : public QObject
{
    Q_OBJECT
private:
    CFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    void cardLogVideo()
    {
        CRealCardLogMonitorWidget log;
        QVERIFY(ShotCardLog::ShowFollowing(log));
        // Swipes of the last few minutes, the newest at the main entrance,
        // whose reader is linked to the Entrance Camera (101): the cameras
        // recorded the whole span.
        const struct { const char* szReader; const char* szCard; bool bIdCard; int nDirection; } kSwipes[] = {
            {"MB-RDR-02", "10000002", false, 1}, {"WH-RDR-02", "99999999", false, 2}, {"WH-RDR-01", "10000004", true, 1},
            {"MB-RDR-03", "10000006", false, 2}, {"MB-RDR-02", "10000007", false, 1}, {"MB-RDR-01", "10000001", false, 1},
        };
        const int nSwipes = int(sizeof(kSwipes) / sizeof(kSwipes[0]));
        const qint64 tLast = QDateTime::currentSecsSinceEpoch() - 300;
        qint64 tSwipe = tLast - 47 * (nSwipes - 1);
        for (const auto& s : kSwipes) {
            sim::SimSwipe swipe = Swipe(QString::fromLatin1(s.szReader), QString::fromLatin1(s.szCard), s.bIdCard, tSwipe);
            swipe.nDirection = s.nDirection;
            m_fixture.m_emitter.Swipe(swipe);
            tSwipe += 47;
        }
        QHeaderView* pHeader = log.GetTable()->horizontalHeader();
        const int kWidths[] = {150, 110, 100, 90, 150, 265, 70, 118, 40};
        for (int i = 0; i < 9; ++i) pHeader->resizeSection(i, kWidths[i]);
        Settle();
        QCOMPARE(CurrentCard(log), QStringLiteral("10000001"));

        // The operator chooses the video tab.
        QTabWidget* pTabs = ShotCardLog::OwnTabs(log);
        QVERIFY(pTabs);
        pTabs->setCurrentWidget(pTabs->findChild<QWidget*>(QStringLiteral("m_pTabVideo")));
        StatusMonitorPlugin::CCreditCardRecordsPlaybackWnd* pVideo = log.GetPlaybackWnd();
        QVERIFY(pVideo);
        QTRY_VERIFY_WITH_TIMEOUT(pVideo->GetPlayWindow()->IsInstantPlaybacking(), 15000);
        QCOMPARE(pVideo->GetCameraId(), 101u);

        // The picture shows the Entrance Camera's recording of the seconds
        // after T - 45 (a frame or two in).
        QImage image;
        ShotPictures::StripReading reading;
        QDeadlineTimer deadline(15000);
        do {
            QTest::qWait(100);
            image = log.grab().toImage();
            reading = ShotPictures::StripShown(image, &log);
        } while (!(reading.bFound && reading.nSecond >= tLast - 44) && !deadline.hasExpired());
        QVERIFY2(reading.bFound, "no simulated camera's picture in the video tab");
        QCOMPARE(reading.nCamera, 101);
        QVERIFY2(reading.nSecond >= tLast - 45 && reading.nSecond <= tLast - 38,
                 qPrintable(QString::number(reading.nSecond - tLast)));
        QVERIFY(ShotPictures::Save(image, QStringLiteral("card-log-video.png")));
    }
};

QTEST_MAIN(ShotCardLogVideo)
#include "shot_CardLogVideo.moc"
