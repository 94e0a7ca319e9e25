// The simulated controllers' swipes: the host event of a swipe, the picture
// address that follows it, and the timeline player of the demo.
#include <QtTest>

#include <sim/swipes/SwipeTimelinePlayer.h>

#include "CardLogFixture.h"

using namespace CardLogFixture;

namespace {

// What the host emitted, copied while the event lived.
struct Seen
{
    unsigned int nAlarmId = 0;
    int nObjectType = 0;
    bool bPulse = false;
    std::string strDevice;
    std::string strDeviceName;
    std::string strObject;
    std::string strObjectName;
    vantreldesk::ACSAlarmStruct struAcs;
};

} // namespace

// One instance serves the whole run: initTestCase() connects a single recorder to the host's event
// signal, init() empties its list, and each test compares the list with what its emitter or player
// reports. Swipes reach the tests only through the shared controller singleton, so emitters local
// to a test are recorded too.
class TestSimSwipeEmitter : public QObject
{
    Q_OBJECT
private:
    CFixture m_fixture;
    QList<Seen> m_lstSeen;
    QMetaObject::Connection m_connection;

private slots:
    void initTestCase()
    {
        m_fixture.InitTestCase();
        // Connected once, not in init(): a connection added per test would record each event
        // several times and break the exact counts. Sender and receiver share the test's thread,
        // so the lambda runs inside the emit, which lets tests look at the list as soon as Swipe()
        // returns.
        m_connection = connect(CObjectSingleton<CPublicClientController>::Instance(),
                               &CPublicClientController::SignalClientAlarmEvent, this, [this](QObject* pObject) {
            auto* pEvent = qobject_cast<ViewBroker::CClientAlarmEventPool*>(pObject);
            // On failure this returns from the lambda alone; the null pointer is then not
            // dereferenced and nothing is recorded.
            QVERIFY(pEvent);
            Seen seen;
            seen.nAlarmId = pEvent->GetAlarmID();
            seen.nObjectType = pEvent->GetObjectType();
            seen.bPulse = pEvent->IsAlarmPulse();
            seen.strDevice = pEvent->GetAbstractDeviceGUID();
            seen.strDeviceName = pEvent->GetDeviceName();
            seen.strObject = pEvent->GetObjectGUID();
            seen.strObjectName = pEvent->GetObjectName();
            seen.struAcs = pEvent->GetACSAlarmData();
            m_lstSeen << seen;
        });
    }
    void cleanupTestCase()
    {
        disconnect(m_connection);
        m_fixture.CleanupTestCase();
    }
    void init()
    {
        m_fixture.Init();
        // Runs before every data row as well, which is why swipe() can expect exactly one event
        // each time.
        m_lstSeen.clear();
    }
    void cleanup() { m_fixture.Cleanup(); }

    void swipe_data()
    {
        // The column idCard is what the swipe asks for, idCardSent what must arrive. They differ
        // in the last two rows: asking for an ID card gives none when the holder has none or the
        // card is unknown. An unknown card still raises an event.
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("idCard");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("idCardSent");
        QTest::newRow("plain") << "MB-RDR-01" << "10000001" << false << QString::fromStdString(kMainGuid) << false;
        QTest::newRow("ID card") << "WH-RDR-01" << "10000004" << true << QString::fromStdString(kWarehouseGuid) << true;
        QTest::newRow("ID card asked, holder has none") << "MB-RDR-02" << "10000002" << true
                                                        << QString::fromStdString(kMainGuid) << false;
        QTest::newRow("unknown card") << "WH-RDR-02" << "99999999" << true << QString::fromStdString(kWarehouseGuid) << false;
    }

    void swipe()
    {
        QFETCH(QString, reader);
        QFETCH(QString, card);
        QFETCH(bool, idCard);
        QFETCH(QString, device);
        QFETCH(bool, idCardSent);
        sim::CSimSwipeEmitter emitter;
        // The fixture's own emitter has its delay set to 0, so a separate one with 20 is used to
        // make the gap between event and address observable.
        emitter.SetPictureDelay(20);
        QList<QPair<unsigned int, QString>> lstUrls;
        // Context object of the connection below. It is declared after lstUrls and so destroyed
        // before it, which cuts the connection while the captured list still exists; otherwise the
        // next row's address would be written into a dead list.
        QObject receiver;
        connect(CObjectSingleton<CPublicClientController>::Instance(), &CPublicClientController::SignalClientAlarmEventUrl,
                &receiver, [&lstUrls, device](unsigned int nId, unsigned int, const vantreldesk::StrGUID& guid,
                                              const QString& strUrl, time_t, unsigned int) {
                    // A mismatch leaves the lambda before the append, so the wait for one address
                    // further down fails as well.
                    QCOMPARE(QString::fromStdString(guid), device);
                    lstUrls.append(qMakePair(nId, strUrl));
                });
        const unsigned int nAlarmId = emitter.Swipe(Swipe(reader, card, idCard));
        QCOMPARE(m_lstSeen.size(), 1);
        const Seen& seen = m_lstSeen.first();
        QCOMPARE(seen.nAlarmId, nAlarmId);
        QCOMPARE(seen.nObjectType, 15);
        QVERIFY(seen.bPulse);
        QCOMPARE(QString::fromStdString(seen.strDevice), device);
        QVERIFY(!seen.strDeviceName.empty());
        QCOMPARE(QString::fromStdString(seen.strObject), reader);
        QVERIFY(!seen.strObjectName.empty());
        QCOMPARE(QString::fromStdString(seen.struAcs.strCardNo), card);
        // Flag and data must agree: 1 comes with a filled ID number, 0 with an empty one.
        QCOMPARE(seen.struAcs.nIDCardInfoExist, idCardSent ? 1 : 0);
        QCOMPARE(seen.struAcs.struIDCard.strIdNumber.empty(), !idCardSent);

        // The picture address comes a moment later, from the reader's controller.
        QCOMPARE(lstUrls.size(), 0);
        // Spins the event loop until the address arrives, by default for up to five seconds. The
        // check for 0 above ran without any event processing, so it cannot race with the delay.
        QTRY_COMPARE(lstUrls.size(), 1);
        QCOMPARE(lstUrls.at(0).first, nAlarmId);
        const QString strUrl = lstUrls.at(0).second;
        QVERIFY(strUrl.startsWith(QStringLiteral("sim://capture/")));
        // The capture address comes first in every row. Only when ID card data was sent is the
        // holder's photo address joined to it with "##", so the "plain" row has the capture part
        // alone.
        QCOMPARE(strUrl.contains(QStringLiteral("##sim://photo/")), idCardSent);
    }

    void unknownReader()
    {
        sim::CSimSwipeEmitter emitter;
        // The failed lookup shows in the return value. Events are delivered within the call, so
        // the list can be checked at once without waiting for a late one.
        QCOMPARE(emitter.Swipe(Swipe(QStringLiteral("NO-SUCH-READER"), QStringLiteral("10000001"))),
                 sim::CSimSwipeEmitter::kNoAlarm);
        QVERIFY(m_lstSeen.isEmpty());
    }

    // Entries at their offsets, repeated ones again and again.
    void timeline()
    {
        sim::SiteTimelineEvent once;
        // The repeat interval keeps its default here; the count of exactly one at the end depends
        // on that meaning no repetition.
        once.nOffsetMs = 0;
        once.strReaderGuid = QStringLiteral("MB-RDR-01");
        once.strCardNo = QStringLiteral("10000001");
        sim::SiteTimelineEvent repeated;
        repeated.nOffsetMs = 30;
        // Due times are about 30, 130 and 230 ms; with the single swipe at 0 the count reaches 4
        // after roughly 230 ms, so the wait below proves that repetition works.
        repeated.nRepeatMs = 100;
        repeated.strReaderGuid = QStringLiteral("WH-RDR-01");
        repeated.strCardNo = QStringLiteral("10000004");
        repeated.bIdCard = true;
        sim::CSwipeTimelinePlayer player;
        player.Start({once, repeated});
        QVERIFY(player.IsRunning());
        QTRY_VERIFY(player.GetSwipeCount() >= 4);
        player.Stop();
        const int nSwipes = player.GetSwipeCount();
        // Longer than the 100 ms repeat, so a timer that survived Stop() would raise the count
        // during this wait.
        QTest::qWait(150);
        QCOMPARE(player.GetSwipeCount(), nSwipes);
        int nOnce = 0;
        for (const Seen& seen : m_lstSeen) {
            if (seen.struAcs.strCardNo == "10000001") ++nOnce;
        }
        QCOMPARE(nOnce, 1);
        // Ties the player's counter to the host: each counted swipe produced one recorded event.
        QCOMPARE(m_lstSeen.size(), nSwipes);
        // The last event has to be the repeated entry, the only one asking for an ID card.
        QCOMPARE(m_lstSeen.last().struAcs.nIDCardInfoExist, 1);
    }

    // The demo's own site has swipes within its first seconds.
    void defaultTimeline()
    {
        // Init() has just loaded the default site, so this is its timeline.
        const QList<sim::SiteTimelineEvent> lst = sim::CSite::Instance().Data().lstTimeline;
        QVERIFY(!lst.isEmpty());
        bool bIdCard = false;
        bool bPlain = false;
        for (const sim::SiteTimelineEvent& e : lst) {
            // The bound is exclusive: 14999 passes, 15000 fails.
            QVERIFY(e.nOffsetMs < 15000);
            bIdCard = bIdCard || e.bIdCard;
            bPlain = bPlain || !e.bIdCard;
        }
        // Both kinds must occur somewhere in the list; a timeline made of one kind only fails
        // here.
        QVERIFY(bIdCard && bPlain);
    }
};

QTEST_MAIN(TestSimSwipeEmitter)
#include "tst_SimSwipeEmitter.moc"
