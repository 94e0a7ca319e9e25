// The monitor details window: the card log's three views popped out into
// the frameless details window, here on the holder tab of an ID-card swipe
// (the holder's details, the ID card and the captured picture). With
// ZORVEL_SCREENSHOT_DIR set, the picture is written there as
// monitor-details.png (docs/images/ holds the committed one).
#include <QtTest>

#include <QTabWidget>

#include "CardLogFixture.h"
#include "ShotCardLog.h"
#include "ShotPictures.h"
#include "ui/card-monitor/MonitorDetails.h"

using namespace CardLogFixture;

class ShotMonitorDetails : public QObject
{
    Q_OBJECT
private:
    CFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    void monitorDetails()
    {
        CRealCardLogMonitorWidget log;
        QVERIFY(ShotCardLog::ShowFollowing(log));
        const qint64 tSwipe = QDateTime::currentSecsSinceEpoch() - 300;
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-02"), QStringLiteral("10000002"), false, tSwipe - 60));
        // Dmitri Orlov at the dock gate, with his ID card.
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("WH-RDR-01"), QStringLiteral("10000004"), true, tSwipe));
        Settle();

        // The operator pops the details out.
        log.OnPopupDetails();
        Settle();
        StatusMonitorPlugin::CMonitorDetails* pDetails = log.GetMonitorDetails();
        QVERIFY(pDetails);
        QVERIFY(log.IsPoppedOut());
        QVERIFY(pDetails->isVisible());
        QVERIFY(pDetails->isWindow());
        QVERIFY(pDetails->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(QTest::qWaitForWindowExposed(pDetails));
        // The card log's own views are gone from it while the details are out.
        QTabWidget* pOwnTabs = ShotCardLog::OwnTabs(log);
        QVERIFY(pOwnTabs);
        QVERIFY(!pOwnTabs->isVisible());
        QCOMPARE(TestSupport::Text(*pDetails, "m_pNameEdit"), QStringLiteral("Dmitri Orlov"));
        const QLabel* pSnap = TestSupport::Label(*pDetails, "m_pSnapPicture");
        QTRY_VERIFY(pSnap->pixmap(Qt::ReturnByValue).toImage()
                    != QPixmap(QStringLiteral(":/VantrelDesk/AccessController/Images/AccessController/AccessController/"
                                              "Personel/default_photo.png")).toImage());

        const QImage image = pDetails->grab().toImage();
        QCOMPARE(image.size(), pDetails->size() * image.devicePixelRatio());
        QVERIFY(ShotPictures::Save(image, QStringLiteral("monitor-details.png")));
        log.OnPickupDetails();
        QVERIFY(!pDetails->isVisible());
    }
};

QTEST_MAIN(ShotMonitorDetails)
#include "shot_MonitorDetails.moc"
