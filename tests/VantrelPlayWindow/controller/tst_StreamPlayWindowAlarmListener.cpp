// The alarm listener: which host events it records and signals, how each
// is keyed (own channel, or the linked camera's for 0, 802 and 803), start,
// replace and end, the fixed order and the subset of a camera query, and
// the tracked types. The listener is process-wide, so every test uses
// channels of its own.
#include "controller/alarm/StreamPlayWindowAlarmListener.h"

#include <QtTest>

#include <SimHost.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

using VantrelPlayWindow::AlarmParam;
using VantrelPlayWindow::CStreamPlayWindowAlarmListener;
using vantreldesk::Alarm::AlarmType;

namespace {

// Stands for "no camera" in both id fields: an event with this as its own camera id is dropped,
// and it is the default for the linked camera id.
const unsigned int kNone = 0xFFFFFFFFu;
// A site camera, the linked camera of the 0, 802 and 803 events.
const unsigned int kLinkedCamera = 101;

// A camera that exists just as a channel GUID and a plugin id, the pair by which the listener
// finds its alarms. The numeric id plays no part in the lookup: tests reuse 7 with different
// channels and still expect separate results.
class CFakeCamera : public vantreldesk::ICamera
{
public:
    CFakeCamera(int nId, const std::string& strChannel, const std::string& strPlugin)
        : m_nId(nId), m_strChannel(strChannel), m_strPlugin(strPlugin)
    {
    }
    int GetCameraID() const override { return m_nId; }
    std::string GetCameraName() const override { return "Fake"; }
    std::string GetCameraGUID() const override { return m_strChannel; }
    vantreldesk::CameraStruct GetCameraStruct() const override { return vantreldesk::CameraStruct(); }
    bool IsOnline() const override { return true; }
    std::string GetChannelGUID() const override { return m_strChannel; }
    std::string GetPluginID() const override { return m_strPlugin; }

private:
    int m_nId;
    std::string m_strChannel;
    std::string m_strPlugin;
};

// The defaults, once a channel is filled in, describe an event the listener records, so a test
// sets just the fields it is about. Leaving strChannel empty would put the alarm on an empty
// channel.
struct AlarmEvent
{
    int nType = 1201;
    bool bStart = true;
    std::string strChannel;
    std::string strPlugin = "plugin.video";
    QString strName = QStringLiteral("Line Crossing");
    unsigned int nCameraId = 7;
    unsigned int nLinkCameraId = kNone;
    bool bPulse = false;
};

// Goes through the host controller's signal rather than a listener method, so the listener's own
// connection is exercised too. The event lives on the stack and is gone on return, so it must be
// handled during the emit; the tests rely on this by checking results right after Send.
void Send(const AlarmEvent& e)
{
    ViewBroker::CClientAlarmEventPool event;
    event.SetAlarmType(static_cast<AlarmType>(e.nType));
    event.SetAlarmStart(e.bStart);
    event.SetChannelGUID(e.strChannel);
    event.SetPluginID(e.strPlugin);
    event.SetAlarmName(e.strName);
    event.SetCameraID(e.nCameraId);
    event.SetLinkCameraID(e.nLinkCameraId);
    event.SetAlarmPulse(e.bPulse);
    emit VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->SignalClientAlarmEvent(&event);
}

CStreamPlayWindowAlarmListener& Listener()
{
    return CStreamPlayWindowAlarmListener::Instance();
}

// One received signal, copied out of its arguments. The type is held as an int so that it can be
// compared with the plain numbers used in the tests.
struct Update
{
    std::string strChannel;
    std::string strPlugin;
    int nType;
    bool bStart;
    QString strName;
};

// The listener's signals while it lives.
class CUpdates : public QList<Update>
{
public:
    CUpdates()
    {
        // A functor connected without a context object runs directly inside the emit, so count()
        // is already up to date when Send returns.
        m_conn = QObject::connect(&Listener(), &CStreamPlayWindowAlarmListener::SignalUpdateAlarmState,
                                  [this](vantreldesk::StrGUID guid, std::string strPID, AlarmType enumType, bool bStart,
                                         const QString& strName) {
                                      append({guid, strPID, static_cast<int>(enumType), bStart, strName});
                                  });
    }
    // The listener outlives the test and no context object ends the connection, so without this
    // the lambda would append to a destroyed list on the next alarm.
    ~CUpdates() { QObject::disconnect(m_conn); }

private:
    QMetaObject::Connection m_conn;
};

// Drops the query's return value, so an empty result can mean either no alarms or no usable
// camera. Tests that need to tell these apart call GetCameraAlarmState themselves.
QList<int> QueriedTypes(vantreldesk::ICamera* pCamera)
{
    QList<QVariant> lst;
    Listener().GetCameraAlarmState(pCamera, lst);
    QList<int> lstTypes;
    for (const QVariant& v : lst) {
        // A variant holding some other type would yield a default AlarmParam and so read as type
        // 3, the default checked in initTestCase.
        lstTypes.append(static_cast<int>(v.value<AlarmParam>().enumAlarmType));
    }
    return lstTypes;
}

// Both ends are included: Range(1201, 1203) gives 1201, 1202 and 1203. A first number above the
// last gives an empty list.
QList<int> Range(int nFirst, int nLast)
{
    QList<int> lst;
    for (int i = nFirst; i <= nLast; ++i) {
        lst.append(i);
    }
    return lst;
}

// Must stay in ascending order, because exactlyTheTrackedTypes compares it with an upward scan.
// The gaps matter as much as the ranges: 100019, 100026 to 100028, 100105 and 100408 are left out
// on purpose, and the total is 104.
QList<int> TrackedTypes()
{
    return QList<int>{0, 2, 3, 6, 18, 801, 802, 803, 901, 904, 1001} + Range(1101, 1110) + Range(1201, 1203) +
           Range(100001, 100018) + Range(100020, 100025) + Range(100029, 100042) + Range(100101, 100104) +
           Range(100106, 100113) + Range(100201, 100202) + Range(100301, 100303) + Range(100401, 100407) +
           Range(100409, 100411) + Range(100501, 100509) + QList<int>{100700} + Range(100801, 100803) +
           Range(100901, 100902);
}

} // namespace

// Alarms stay in the listener from one test to the next. Tests with a private channel may leave
// theirs behind, but linkedCameraKey and queryOrder share the site camera's channel and therefore
// end what they start there.
class tst_StreamPlayWindowAlarmListener : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around each data row as well as each plain test, so a row
    // starts with a freshly initialised host but with the same listener.
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }

    void oneListener();
    void startReplaceEnd();
    void endWithoutEntryStillSignals();
    void ignoredEvents_data();
    void ignoredEvents();
    void linkedCameraKey_data();
    void linkedCameraKey();
    void recordedButNotQueried_data();
    void recordedButNotQueried();
    void queryOrder();
    void queryWithoutCamera();
    void trackedTypes_data();
    void trackedTypes();
    void exactlyTheTrackedTypes();
};

void tst_StreamPlayWindowAlarmListener::initTestCase()
{
    m_host.InitTestCase();
    const AlarmParam param;
    // Pins the default type, which is also what a failed QVariant conversion would show.
    QCOMPARE(static_cast<int>(param.enumAlarmType), 3);
    QVERIFY(param.strAlarmName.isEmpty());
}

void tst_StreamPlayWindowAlarmListener::oneListener()
{
    QCOMPARE(&Listener(), &CStreamPlayWindowAlarmListener::Instance());
    // Without a parent, no other QObject deletes the listener along with itself.
    QVERIFY(!Listener().parent());
    QVERIFY(QMetaType::type("VantrelPlayWindow::AlarmParam") != QMetaType::UnknownType);
    // The lookup is by string, so the type has to be registered under this spelling, without the
    // vantreldesk prefix.
    QVERIFY(QMetaType::type("Alarm::AlarmType") != QMetaType::UnknownType);
}

// Follows one key through its life: a start adds an entry, a second start of the same type
// replaces it, and an end removes it. All three are signalled.
void tst_StreamPlayWindowAlarmListener::startReplaceEnd()
{
    CFakeCamera camera(7, "CH-START", "plugin.video");
    CUpdates spy;
    AlarmEvent e;
    e.strChannel = "CH-START";
    e.strName = QStringLiteral("N");
    Send(e);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().strChannel, std::string("CH-START"));
    QCOMPARE(spy.last().strPlugin, std::string("plugin.video"));
    QCOMPARE(spy.last().nType, 1201);
    QCOMPARE(spy.last().bStart, true);
    QCOMPARE(spy.last().strName, QStringLiteral("N"));

    QList<QVariant> lst;
    QVERIFY(Listener().GetCameraAlarmState(&camera, lst));
    QCOMPARE(lst.size(), 1);
    QCOMPARE(static_cast<int>(lst.first().value<AlarmParam>().enumAlarmType), 1201);
    QCOMPARE(lst.first().value<AlarmParam>().strAlarmName, QStringLiteral("N"));

    e.strName = QStringLiteral("M");
    Send(e);
    QCOMPARE(spy.count(), 2);
    // lst still holds the entry from the first query, so a size of 1 shows both that the alarm was
    // replaced rather than added and that the query clears the list before filling it.
    QVERIFY(Listener().GetCameraAlarmState(&camera, lst));
    QCOMPARE(lst.size(), 1);
    QCOMPARE(lst.first().value<AlarmParam>().strAlarmName, QStringLiteral("M"));

    // Another plugin id is another channel.
    CFakeCamera other(8, "CH-START", "plugin.other");
    // The query answers true with an empty list: the camera is usable, it just has no alarm. False
    // is kept for a missing or unidentified camera, as in queryWithoutCamera.
    QVERIFY(Listener().GetCameraAlarmState(&other, lst));
    QVERIFY(lst.isEmpty());

    e.bStart = false;
    Send(e);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.last().bStart, false);
    QVERIFY(Listener().GetCameraAlarmState(&camera, lst));
    QVERIFY(lst.isEmpty());
    QVERIFY(!Listener().IsCameraAlarmActive(&camera, static_cast<AlarmType>(1201)));
}

// The end signal does not depend on a recorded start, so a receiver can get an end for an alarm it
// never saw begin. It still carries the event's name, and no entry is created.
void tst_StreamPlayWindowAlarmListener::endWithoutEntryStillSignals()
{
    CUpdates spy;
    AlarmEvent e;
    e.nType = 3;
    e.strChannel = "CH-NEVER-STARTED";
    e.bStart = false;
    e.strName = QStringLiteral("Motion Detection");
    Send(e);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().strChannel, std::string("CH-NEVER-STARTED"));
    QCOMPARE(spy.last().bStart, false);
    QCOMPARE(spy.last().strName, QStringLiteral("Motion Detection"));
    CFakeCamera camera(7, "CH-NEVER-STARTED", "plugin.video");
    QCOMPARE(QueriedTypes(&camera), QList<int>());
}

void tst_StreamPlayWindowAlarmListener::ignoredEvents_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("pulse");
    QTest::addColumn<unsigned int>("cameraId");
    QTest::newRow("pulse") << 1201 << true << 7u;
    QTest::newRow("no camera id") << 1201 << false << kNone;
    // 17, 100105 and 100408 sit right beside tracked types (18, 100104 and 100106, 100407 and
    // 100409), so a range drawn one too wide would show up here.
    QTest::newRow("type 17") << 17 << false << 7u;
    QTest::newRow("type 100105") << 100105 << false << 7u;
    QTest::newRow("type 100408") << 100408 << false << 7u;
    // The linked-camera types need a camera id of their own as well.
    QTest::newRow("802 without camera id") << 802 << false << kNone;
}

void tst_StreamPlayWindowAlarmListener::ignoredEvents()
{
    QFETCH(int, type);
    QFETCH(bool, pulse);
    QFETCH(unsigned int, cameraId);
    CUpdates spy;
    AlarmEvent e;
    e.nType = type;
    e.bPulse = pulse;
    e.nCameraId = cameraId;
    // A valid linked camera is set so that the 802 row can be dropped solely for its missing own
    // camera id, not for a missing link.
    e.nLinkCameraId = kLinkedCamera;
    e.strChannel = "CH-IGNORED";
    Send(e);
    QCOMPARE(spy.count(), 0);
    CFakeCamera camera(7, "CH-IGNORED", "plugin.video");
    QVERIFY(!Listener().IsCameraAlarmActive(&camera, static_cast<AlarmType>(type)));
    QCOMPARE(QueriedTypes(&camera), QList<int>());

    // Neither is anything but the host's event object.
    QObject notAnEvent;
    // The signal takes a plain QObject pointer, so the receiver has to check the actual type, and
    // null, before reading alarm fields.
    emit VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->SignalClientAlarmEvent(&notAnEvent);
    emit VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->SignalClientAlarmEvent(nullptr);
    QCOMPARE(spy.count(), 0);
}

void tst_StreamPlayWindowAlarmListener::linkedCameraKey_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("0") << 0;
    QTest::newRow("802") << 802;
    QTest::newRow("803") << 803;
}

// For these types the event's own channel and plugin are replaced by those of the linked camera,
// in the signal as well as in the record. The end must carry the same link, or it would not reach
// the entry.
void tst_StreamPlayWindowAlarmListener::linkedCameraKey()
{
    QFETCH(int, type);
    vantreldesk::ICamera* pLinked =
        VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->GetICameraByID(kLinkedCamera);
    QVERIFY(pLinked);
    // An empty GUID would make the later key comparisons meaningless, so the simulated site is
    // checked first.
    QVERIFY(!pLinked->GetChannelGUID().empty());
    CUpdates spy;

    AlarmEvent e;
    e.nType = type;
    e.strChannel = "CH-OWN-" + std::to_string(type);
    // Without a linked camera, or with one the host does not know: nothing.
    for (unsigned int nLink : {kNone, 9999u}) {
        e.nLinkCameraId = nLink;
        Send(e);
    }
    QCOMPARE(spy.count(), 0);

    e.nLinkCameraId = kLinkedCamera;
    Send(e);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().strChannel, pLinked->GetChannelGUID());
    QCOMPARE(spy.last().strPlugin, pLinked->GetPluginID());
    QVERIFY(Listener().IsCameraAlarmActive(pLinked, static_cast<AlarmType>(type)));
    QVERIFY(QueriedTypes(pLinked).contains(type));
    CFakeCamera own(7, e.strChannel, e.strPlugin);
    // A camera on the event's own channel must stay without the alarm, which shows the key was
    // moved and not duplicated.
    QVERIFY(!Listener().IsCameraAlarmActive(&own, static_cast<AlarmType>(type)));

    // Ending the alarm also clears the shared site channel for queryOrder, which expects it to be
    // empty at its end.
    e.bStart = false;
    Send(e);
    QCOMPARE(spy.count(), 2);
    QVERIFY(!Listener().IsCameraAlarmActive(pLinked, static_cast<AlarmType>(type)));
}

void tst_StreamPlayWindowAlarmListener::recordedButNotQueried_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("type-only 18") << 18;
    QTest::newRow("type-only 100802") << 100802;  // its own channel, unlike 802
    QTest::newRow("named 1103") << 1103;
    QTest::newRow("named 100509") << 100509;
}

// Recording and querying cover different sets: IsCameraAlarmActive sees these types, while
// GetCameraAlarmState succeeds and leaves them out. Of the 104 tracked types 70 are queried, so 34
// behave like this.
void tst_StreamPlayWindowAlarmListener::recordedButNotQueried()
{
    QFETCH(int, type);
    const std::string strChannel = "CH-UNQUERIED-" + std::to_string(type);
    CUpdates spy;
    AlarmEvent e;
    e.nType = type;
    e.strChannel = strChannel;
    Send(e);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().strChannel, strChannel);
    CFakeCamera camera(7, strChannel, "plugin.video");
    QVERIFY(Listener().IsCameraAlarmActive(&camera, static_cast<AlarmType>(type)));
    QList<QVariant> lst;
    QVERIFY(Listener().GetCameraAlarmState(&camera, lst));
    QVERIFY(lst.isEmpty());
}

void tst_StreamPlayWindowAlarmListener::queryOrder()
{
    // Every tracked type starts on one channel (the linked ones through the
    // linked camera); the query gives the 70 named types in its fixed order.
    vantreldesk::ICamera* pLinked =
        VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->GetICameraByID(kLinkedCamera);
    QVERIFY(pLinked);
    // Sent in ascending order, which differs from the expected result: 0 is sent first but comes
    // fourth, after 3, 2 and 6. The order therefore cannot come from arrival or from sorting by
    // number.
    for (int nType : TrackedTypes()) {
        AlarmEvent e;
        e.nType = nType;
        e.strChannel = pLinked->GetChannelGUID();
        e.strPlugin = pLinked->GetPluginID();
        e.nLinkCameraId = kLinkedCamera;
        // Naming each alarm after its type lets the loop below catch a name attached to the wrong
        // type.
        e.strName = QString::number(nType);
        Send(e);
    }
    const QList<int> lstExpected =
        QList<int>{3, 2, 6, 0, 801, 802, 803, 1201, 1202, 1203, 1101, 1001, 901, 904, 1102, 100002, 100003} +
        Range(100005, 100018) + Range(100020, 100024) + QList<int>{100041, 100042, 100025} + Range(100029, 100038) +
        QList<int>{100201, 100202, 100301, 100302, 100303} + Range(100401, 100407) +
        QList<int>{100409, 100410, 100411, 100001, 100004, 100101, 100102, 100104, 100103};
    QCOMPARE(lstExpected.size(), 70);
    QList<QVariant> lst;
    QVERIFY(Listener().GetCameraAlarmState(pLinked, lst));
    QList<int> lstTypes;
    for (const QVariant& v : lst) {
        const AlarmParam param = v.value<AlarmParam>();
        QCOMPARE(param.strAlarmName, QString::number(static_cast<int>(param.enumAlarmType)));
        lstTypes.append(static_cast<int>(param.enumAlarmType));
    }
    QCOMPARE(lstTypes, lstExpected);
    for (int nType : TrackedTypes()) {
        QVERIFY2(Listener().IsCameraAlarmActive(pLinked, static_cast<AlarmType>(nType)), qPrintable(QString::number(nType)));
    }

    // A small set keeps the same relative order.
    CFakeCamera camera(7, "CH-ORDER", "plugin.video");
    // 100103, 3, 100104 go in and 3, 100104, 100103 come out, which is neither arrival order nor
    // numeric order.
    for (int nType : {100103, 3, 100104}) {
        AlarmEvent e;
        e.nType = nType;
        e.strChannel = "CH-ORDER";
        Send(e);
    }
    QCOMPARE(QueriedTypes(&camera), (QList<int>{3, 100104, 100103}));

    // The channel belongs to the shared site camera, so all the alarms are ended, with the same
    // link as at their start so that 0, 802 and 803 are found again.
    for (int nType : TrackedTypes()) {
        AlarmEvent e;
        e.nType = nType;
        e.bStart = false;
        e.strChannel = pLinked->GetChannelGUID();
        e.strPlugin = pLinked->GetPluginID();
        e.nLinkCameraId = kLinkedCamera;
        Send(e);
    }
    QCOMPARE(QueriedTypes(pLinked), QList<int>());
}

void tst_StreamPlayWindowAlarmListener::queryWithoutCamera()
{
    AlarmEvent e;
    e.strChannel = "";
    e.strPlugin = "";
    Send(e);  // an alarm on the empty key, which a camera without id must not reach
    // Filled beforehand to show that a failed query still empties the caller's list; it is
    // refilled below because the first call has already cleared it.
    QList<QVariant> lst{QVariant(1), QVariant(2)};
    QVERIFY(!Listener().GetCameraAlarmState(nullptr, lst));
    QVERIFY(lst.isEmpty());
    CFakeCamera noId(-1, "", "");
    lst.append(QVariant(1));
    QVERIFY(!Listener().GetCameraAlarmState(&noId, lst));
    QVERIFY(lst.isEmpty());
    QVERIFY(!Listener().IsCameraAlarmActive(nullptr, static_cast<AlarmType>(1201)));
    QVERIFY(!Listener().IsCameraAlarmActive(&noId, static_cast<AlarmType>(1201)));
    // Takes the alarm off the empty key again, so that it does not outlast this test.
    e.bStart = false;
    Send(e);
}

void tst_StreamPlayWindowAlarmListener::trackedTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tracked");
    for (int nType : {0, 2, 3, 6, 18, 100002, 100902, 100700, 100411, 1110}) {
        QTest::newRow(qPrintable(QString::number(nType))) << nType << true;
    }
    // Mostly numbers just outside or inside the gaps of the tracked ranges, such as 100026 and
    // 100028 at both ends of the gap between 100025 and 100029, plus a negative one.
    for (int nType : {1, 4, 5, 17, 19, 800, 100019, 100026, 100028, 100105, 100304, 100305, 100408, 100903, -1}) {
        QTest::newRow(qPrintable(QString::number(nType))) << nType << false;
    }
}

// The two methods must stay exact opposites: a type is filtered when it is not supported.
void tst_StreamPlayWindowAlarmListener::trackedTypes()
{
    QFETCH(int, type);
    QFETCH(bool, tracked);
    const AlarmType enumType = static_cast<AlarmType>(type);
    QCOMPARE(Listener().IsSupportAlarmType(enumType), tracked);
    QCOMPARE(Listener().IsAlarmTypeFiltered(enumType), !tracked);
}

// Scans upward from below zero to well past the highest tracked type, 100902, so an extra type
// anywhere in that span fails the test, as does a missing one. Adding a type to the listener means
// updating TrackedTypes and this count together.
void tst_StreamPlayWindowAlarmListener::exactlyTheTrackedTypes()
{
    QList<int> lstTracked;
    for (int nType = -10; nType <= 200000; ++nType) {
        if (Listener().IsSupportAlarmType(static_cast<AlarmType>(nType))) {
            lstTracked.append(nType);
        }
    }
    QCOMPARE(lstTracked.size(), 104);
    QCOMPARE(lstTracked, TrackedTypes());
}

QTEST_MAIN(tst_StreamPlayWindowAlarmListener)
#include "tst_StreamPlayWindowAlarmListener.moc"
