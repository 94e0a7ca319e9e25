// The camera alarms of the site's timeline reach the client controller's
// alarm-event signal on the GUI thread as start and end events (no pulses)
// that name the camera's channel GUID and plugin id.
#include <QThread>
#include <QtTest>

#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/swipes/CameraAlarmTimelinePlayer.h>

namespace {

// Plays camera alarms in real time and checks the events that come out of the client controller's
// signal. The handler connected in init copies each event into a Heard, and the tests read the
// resulting list: starts and ends alternate, and an end carries the alarm id of its start. init
// also loads a site in which camera 102 has known channel and plugin ids, and cleanup disconnects
// the handler and puts the default site back.
struct Heard
{
    unsigned int nCamera = 0;
    int nType = 0;
    QString strName;
    bool bStart = false;
    // Starts as true, the value the test rejects, so a field that was never filled in would be
    // noticed.
    bool bPulse = true;
    QString strChannel;
    QString strPlugin;
    unsigned int nAlarmId = 0;
    bool bGuiThread = false;
};

// Times are in milliseconds: Alarm(102, 50, 400, 150) asks for a start after 50, an end 150 later
// and a repeat every 400. A repeat of 0 means the alarm comes once.
sim::SiteCameraAlarm Alarm(int nCamera, int nAt, int nEvery, int nFor)
{
    sim::SiteCameraAlarm alarm;
    alarm.nCameraId = nCamera;
    alarm.nAlarmType = 3;
    // The angle brackets show that the name arrives as given, neither escaped nor stripped as
    // markup.
    alarm.strName = QStringLiteral("Motion <Detection>");
    alarm.nOffsetMs = nAt;
    alarm.nRepeatMs = nEvery;
    alarm.nDurationMs = nFor;
    return alarm;
}

} // namespace

class tst_CameraAlarmTimelinePlayer : public QObject
{
    Q_OBJECT
    QList<Heard> m_lstHeard;
    // Kept because a connection to a lambda without a receiver object can be cut only through this
    // handle.
    QMetaObject::Connection m_connection;

private slots:
    void init()
    {
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        site.lstCameras[1].strChannelGuid = QStringLiteral("CH-102");
        site.lstCameras[1].strPluginId = QStringLiteral("PID-102");
        // The ids above were set by position, so this makes sure that position 1 is still camera
        // 102.
        QCOMPARE(site.lstCameras[1].nId, 102);
        sim::CSite::Instance().Load(site);
        m_lstHeard.clear();
        // Without a receiver object the lambda runs directly in the emitting thread. That is what
        // makes bGuiThread a true record of where the signal was sent.
        m_connection = QObject::connect(CObjectSingleton<CPublicClientController>::Instance(),
            &CPublicClientController::SignalClientAlarmEvent, [this](QObject* pObject) {
                const auto* pEvent = qobject_cast<ViewBroker::CClientAlarmEventPool*>(pObject);
                QVERIFY(pEvent);
                Heard heard;
                heard.nCamera = pEvent->GetCameraID();
                heard.nType = pEvent->GetAlarmType();
                heard.strName = pEvent->GetAlarmName();
                heard.bStart = pEvent->IsAlarmStart();
                heard.bPulse = pEvent->IsAlarmPulse();
                heard.strChannel = QString::fromStdString(pEvent->GetChannelGUID());
                heard.strPlugin = QString::fromStdString(pEvent->GetPluginID());
                heard.nAlarmId = pEvent->GetAlarmID();
                heard.bGuiThread = QThread::currentThread() == qApp->thread();
                m_lstHeard << heard;
            });
    }

    void cleanup()
    {
        // The controller outlives each test, so without this the next init would add a second
        // handler and every event would be listed twice.
        QObject::disconnect(m_connection);
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    }

    void repeatedAlarmStartsAndEnds()
    {
        sim::CCameraAlarmTimelinePlayer player;
        player.Start({Alarm(102, 50, 400, 150)});
        QVERIFY(player.IsRunning());
        // Six events are three full rounds; more may have arrived by the time the wait ends, so
        // the loop below checks however many there are.
        QTRY_VERIFY_WITH_TIMEOUT(m_lstHeard.size() >= 6, 5000);
        player.Stop();
        QVERIFY(!player.IsRunning());

        for (int i = 0; i < m_lstHeard.size(); ++i) {
            const Heard& heard = m_lstHeard.at(i);
            QCOMPARE(heard.bStart, i % 2 == 0);     // start, end, start, end ...
            QCOMPARE(heard.nCamera, 102u);
            QCOMPARE(heard.nType, 3);
            QCOMPARE(heard.strName, QStringLiteral("Motion <Detection>"));
            QVERIFY(!heard.bPulse);
            QCOMPARE(heard.strChannel, QStringLiteral("CH-102"));
            QCOMPARE(heard.strPlugin, QStringLiteral("PID-102"));
            QVERIFY(heard.bGuiThread);
            if (!heard.bStart) {
                QCOMPARE(heard.nAlarmId, m_lstHeard.at(i - 1).nAlarmId);   // an end names its start
            } else if (i > 0) {
                QVERIFY(heard.nAlarmId != m_lstHeard.at(i - 1).nAlarmId);
            }
        }
        // Stop ends an alarm that is still active, so the counts agree wherever in a round it was
        // called.
        QCOMPARE(player.GetStartCount(), player.GetEndCount());
    }

    void onceAlarmEndsAndThePlayerStops()
    {
        sim::CCameraAlarmTimelinePlayer player;
        player.Start({Alarm(102, 0, 0, 100)});
        QTRY_COMPARE_WITH_TIMEOUT(m_lstHeard.size(), 2, 3000);
        QTRY_VERIFY(!player.IsRunning());
        // The wait is longer than the alarm's 100 ms, which leaves time for a wrong extra event to
        // show up.
        QTest::qWait(150);
        QCOMPARE(m_lstHeard.size(), 2);
        QVERIFY(m_lstHeard.at(0).bStart && !m_lstHeard.at(1).bStart);
    }

    // An active alarm is ended when the player stops, restarts or goes.
    void activeAlarmEndsWithThePlayer_data()
    {
        QTest::addColumn<int>("how");
        QTest::addRow("stop") << 0;
        QTest::addRow("start again") << 1;
        QTest::addRow("destroyed") << 2;
    }

    void activeAlarmEndsWithThePlayer()
    {
        QFETCH(int, how);
        auto* pPlayer = new sim::CCameraAlarmTimelinePlayer;
        // A minute is far beyond the test's length, so the end event can only come from stopping,
        // restarting or deleting the player.
        pPlayer->Start({Alarm(102, 0, 0, 60000)});
        QTRY_COMPARE_WITH_TIMEOUT(m_lstHeard.size(), 1, 3000);
        if (how == 0) {
            pPlayer->Stop();
        } else if (how == 1) {
            // The empty list has to be passed explicitly, because Start() without arguments plays
            // the site's own timeline.
            pPlayer->Start(QList<sim::SiteCameraAlarm>());
        }
        // Also runs after the stop and restart cases, where the count of 2 shows that the
        // destructor sends no second end.
        delete pPlayer;
        QCOMPARE(m_lstHeard.size(), 2);
        QVERIFY(!m_lstHeard.at(1).bStart);
        QCOMPARE(m_lstHeard.at(1).nAlarmId, m_lstHeard.at(0).nAlarmId);
    }

    void siteTimelineByDefault()
    {
        sim::CCameraAlarmTimelinePlayer player;
        player.Start();
        QVERIFY(player.IsRunning());   // the default site's motion alarm on 102
    }
};

QTEST_MAIN(tst_CameraAlarmTimelinePlayer)
#include "tst_CameraAlarmTimelinePlayer.moc"
