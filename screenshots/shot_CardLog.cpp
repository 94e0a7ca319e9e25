// The card log with a few swipes of the default site, automatic selection
// on and the holder tab showing the newest swipe, drawn offscreen. With
// ZORVEL_SCREENSHOT_DIR set, the picture is written there as card-log.png
// (docs/images/ holds the committed one).
#include <QtTest>

#include <QDir>
#include <QHeaderView>

#include "CardLogFixture.h"

using namespace CardLogFixture;

// Sends eight simulated swipes through the fixture's emitter into a visible card log, then checks
// the row count, the current card, the holder's name and the captured picture before saving the
// result. QtTest runs the fixture's setup once and init before the test function. Automatic
// selection is switched on before the first swipe, and the checks then expect the last swipe sent
// to be the current one.
class ShotCardLog : public QObject
{
    Q_OBJECT
private:
    CFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    void init() { m_fixture.Init(); }

    void cardLog()
    {
        CRealCardLogMonitorWidget log;
        log.resize(1640, 431);
        log.show();
        QVERIFY(QTest::qWaitForWindowExposed(&log));
        log.OnAutoSelect(true);
        log.GetHolderPanel()->SetAutoSelectState(Qt::Checked);
        const struct { const char* szReader; const char* szCard; bool bIdCard; int nDirection; } kSwipes[] = {
            {"MB-RDR-01", "10000001", false, 1}, {"MB-RDR-02", "10000002", false, 1}, {"WH-RDR-02", "99999999", false, 2},
            {"WH-RDR-01", "10000004", true, 1},  {"MB-RDR-03", "10000006", false, 2}, {"MB-RDR-01", "10000003", false, 1},
            {"WH-RDR-03", "10000005", false, 2}, {"MB-RDR-02", "10000007", false, 1},
        };
        // Times rise by 47 s in array order, so the last entry is also the newest: the first swipe
        // is at 08:02:11 and the eighth 7 * 47 = 329 s later, at 08:07:40.
        qint64 tSwipe = QDateTime(QDate(2024, 3, 18), QTime(8, 2, 11)).toSecsSinceEpoch();
        for (const auto& s : kSwipes) {
            sim::SimSwipe swipe = Swipe(QString::fromLatin1(s.szReader), QString::fromLatin1(s.szCard), s.bIdCard, tSwipe);
            // The Swipe helper takes no direction, so it has to be set on the struct before the
            // emitter sends it.
            swipe.nDirection = s.nDirection;
            m_fixture.m_emitter.Swipe(swipe);
            tSwipe += 47;
        }
        QHeaderView* pHeader = log.GetTable()->horizontalHeader();
        const int kWidths[] = {150, 110, 100, 90, 150, 265, 70, 118, 40};
        // The bound is the length of kWidths; the two must change together.
        for (int i = 0; i < 9; ++i) pHeader->resizeSection(i, kWidths[i]);
        Settle();
        QCOMPARE(log.GetModel()->rowCount(), 8);
        QCOMPARE(CurrentCard(log), QStringLiteral("10000007"));
        QCOMPARE(HolderName(log), QStringLiteral("Grete Lund"));

        const QImage image = log.grab().toImage();
        // A grab is measured in device pixels: at a ratio of 2, a 1640 x 431 log gives a 3280 x
        // 862 image.
        QCOMPARE(image.size(), log.size() * image.devicePixelRatio());
        // The captured picture is drawn in the holder tab, not the placeholder.
        const QLabel* pSnap = log.GetHolderPanel()->findChild<QLabel*>(QStringLiteral("m_pSnapPicture"));
        QVERIFY(pSnap->pixmap(Qt::ReturnByValue).toImage()
                != QPixmap(QStringLiteral(":/VantrelDesk/AccessController/Images/AccessController/AccessController/"
                                          "Personel/default_photo.png")).toImage());

        const QByteArray baDir = qgetenv("ZORVEL_SCREENSHOT_DIR");
        // An unset variable reads as empty, so the checks above still run but no file is written.
        if (!baDir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(baDir));
            QVERIFY(image.save(QDir(QString::fromLocal8Bit(baDir)).filePath(QStringLiteral("card-log.png"))));
        }
    }
};

QTEST_MAIN(ShotCardLog)
#include "shot_CardLog.moc"
