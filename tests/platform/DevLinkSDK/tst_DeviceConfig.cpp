// Device parameters through the device SDK: the fisheye record (68 bytes,
// mount code in byte 5, from the site) and the device clock (24 bytes, now),
// their failures and the buffers they may write.
#include <QtTest>

#include <cstring>

#include <DevLinkSDK/DevLinkSDK.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>

namespace {

// Reads device parameters through WKL_GetDVRConfig and checks both the record returned and the
// bytes around it. LoadSiteWithMount() loads a default site with one camera's mount code changed
// and returns the login and channel to ask, and Buffer supplies a record followed by guard bytes.
// Each test loads its site itself, because init() clears only the script and the journal. The
// failure table runs both commands through one body, which expects an untouched buffer, a zero
// length and the row's error code.
constexpr int kCamera = 102;

// The default site with camera 102's fisheye mount; (login, channel) of its device.
QPair<int, int> LoadSiteWithMount(int nMount)
{
    sim::SiteData data = sim::CSiteLoader::DefaultSite();
    // Stays (-1, -1) if the site has no camera 102, so the calls that follow fail instead of
    // asking some other device.
    QPair<int, int> device(-1, -1);
    for (sim::SiteCamera& c : data.lstCameras) {
        if (c.nId != kCamera) continue;
        // A mount of -1 stands for a camera without fisheye parameters; the SDK then answers
        // WKL_ERR_NOT_SUPPORTED.
        c.playback.fisheyeMount = nMount;
        device = qMakePair(sim::CSimCamera::LoginOf(c), c.nChannel);
    }
    // The loop edits a copy, so loading has to come after it for the new mount to count.
    sim::CSite::Instance().Load(data);
    return device;
}

// A record buffer with a guard band after it that the call must not touch.
struct Buffer
{
    // Both initialisers read the parameter nSize, not the member of the same name, so the order of
    // the fields does not matter. For a 68-byte record the array holds 84 bytes.
    explicit Buffer(int nSize) : ba(nSize + 16, char(0x5A)), nSize(nSize) {}
    void* Data() { return ba.data(); }
    // mid() takes everything from the end of the record onwards, so this also fails if the array
    // no longer has exactly 16 bytes there.
    bool GuardIntact() const { return ba.mid(nSize) == QByteArray(16, char(0x5A)); }
    QByteArray ba;
    int nSize;
};

} // namespace

class tst_DeviceConfig : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
    }

    void fisheyeMount_data()
    {
        QTest::addColumn<int>("nMount");
        QTest::newRow("ceiling") << 0;
        QTest::newRow("wall") << 1;
        QTest::newRow("desktop") << 2;
        // The SDK passes the code on as it is; making sense of it is left to the reader.
        QTest::newRow("a code the reader does not map") << 7;
    }

    void fisheyeMount()
    {
        QFETCH(int, nMount);
        const QPair<int, int> device = LoadSiteWithMount(nMount);
        Buffer buf(68);
        std::memset(buf.Data(), 0x33, 68);   // the call fills the whole record
        WKL_DWORD dwReturned = 0;
        QVERIFY(WKL_GetDVRConfig(device.first, WKL_GET_FISHEYE_CFG, device.second, buf.Data(), 68, &dwReturned));
        QCOMPARE(dwReturned, WKL_DWORD(68));
        // Byte 5 is checked by offset first and through the struct below, so a shift in the
        // struct's layout would show.
        QCOMPARE(int(static_cast<uint8_t>(buf.ba.at(5))), nMount);
        WKL_FISHEYE_CFG cfg;
        std::memcpy(&cfg, buf.Data(), sizeof(cfg));
        QCOMPARE(cfg.dwSize, WKL_DWORD(68));
        QCOMPARE(int(cfg.byMountType), nMount);
        // The 62 bytes after byte 5 complete the 68. They held 0x33 before the call, so zeros here
        // were written by it.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(cfg.byRes2), 62), QByteArray(62, '\0'));
        QVERIFY(buf.GuardIntact());
        const StandIn::JournalEntry e = StandIn::Journal::Instance().Last("WKL_GetDVRConfig");
        QCOMPARE(e.mapArgs.value("command").toUInt(), 3211u);
        QCOMPARE(e.mapArgs.value("mountType").toInt(), nMount);
    }

    void failures_data()
    {
        QTest::addColumn<int>("nCommand");
        QTest::addColumn<int>("nLoginShift");    // 0: the camera's device; otherwise an unknown login
        QTest::addColumn<int>("nChannelShift");
        QTest::addColumn<int>("nSize");
        QTest::addColumn<int>("nMount");
        QTest::addColumn<QVariant>("vScripted");
        QTest::addColumn<uint>("nError");
        QTest::newRow("no fisheye parameters") << 3211 << 0 << 0 << 68 << -1 << QVariant() << uint(WKL_ERR_NOT_SUPPORTED);
        QTest::newRow("no such channel") << 3211 << 0 << 40 << 68 << 0 << QVariant() << uint(WKL_ERR_NO_SUCH_CHANNEL);
        QTest::newRow("not logged in") << 3211 << 777 << 0 << 68 << 0 << QVariant() << uint(WKL_ERR_NOT_LOGGED_IN);
        QTest::newRow("fisheye record too small") << 3211 << 0 << 0 << 64 << 0 << QVariant() << uint(WKL_ERR_PARAMETER);
        QTest::newRow("clock record too large") << 118 << 0 << 0 << 68 << 0 << QVariant() << uint(WKL_ERR_PARAMETER);
        QTest::newRow("clock of an unknown login") << 118 << 777 << 0 << 24 << 0 << QVariant()
                                                   << uint(WKL_ERR_NOT_LOGGED_IN);
        // A bare false means WKL_ERR_DEVICE_OFFLINE for this function; the next row names its own
        // code in a map.
        QTest::newRow("clock scripted false") << 118 << 0 << 0 << 24 << 0 << QVariant(false)
                                              << uint(WKL_ERR_DEVICE_OFFLINE);
        QTest::newRow("fisheye scripted error") << 3211 << 0 << 0 << 68 << 0 << QVariant(QVariantMap{{"error", 44}})
                                                << 44u;
        QTest::newRow("unknown command") << 1234 << 0 << 0 << 24 << 0 << QVariant() << uint(WKL_ERR_NOT_SUPPORTED);
    }

    // A failed read writes nothing, reports no length and sets the last error.
    void failures()
    {
        QFETCH(int, nCommand);
        QFETCH(int, nLoginShift);
        QFETCH(int, nChannelShift);
        QFETCH(int, nSize);
        QFETCH(int, nMount);
        QFETCH(QVariant, vScripted);
        QFETCH(uint, nError);
        const QPair<int, int> device = LoadSiteWithMount(nMount);
        if (vScripted.isValid()) StandIn::Script::Instance().SetAnswer("WKL_GetDVRConfig", vScripted, 1);
        Buffer buf(nSize);
        // Starts at a value other than 0, so the check below proves that the failed call resets
        // the length.
        WKL_DWORD dwReturned = 99;
        // The clock belongs to the whole device and is asked for with channel -1; the row's
        // channel shift has no effect for command 118.
        const int nChannel = nCommand == 118 ? -1 : device.second + nChannelShift;
        QVERIFY(!WKL_GetDVRConfig(device.first + nLoginShift, WKL_DWORD(nCommand), nChannel, buf.Data(),
                                  WKL_DWORD(nSize), &dwReturned));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(nError));
        QCOMPARE(dwReturned, WKL_DWORD(0));
        // Compares the record as well as the guard band, so even a partly filled record fails.
        QCOMPARE(buf.ba, QByteArray(nSize + 16, char(0x5A)));
    }

    // The simulated device keeps the computer's clock, for a camera's
    // encoder and for a controller alike.
    void deviceClock()
    {
        const QPair<int, int> device = LoadSiteWithMount(0);
        const int nControllerLogin = sim::CSite::Instance().Data().lstControllers.first().nLoginId;
        for (int nLogin : {device.first, nControllerLogin}) {
            Buffer buf(24);
            WKL_DWORD dwReturned = 0;
            // The device time has whole seconds only. Read at 12:00:00.400 it comes back as
            // 12:00:00, which would lie before an exact start time; the second of slack on each
            // side allows for that.
            const QDateTime tBefore = QDateTime::currentDateTime().addSecs(-1);
            QVERIFY(WKL_GetDVRConfig(nLogin, WKL_GET_TIMECFG, -1, buf.Data(), 24, &dwReturned));
            const QDateTime tAfter = QDateTime::currentDateTime().addSecs(1);
            QCOMPARE(dwReturned, WKL_DWORD(24));
            QVERIFY(buf.GuardIntact());
            WKL_TIME t;
            std::memcpy(&t, buf.Data(), sizeof(t));
            const QDateTime tDevice(QDate(int(t.dwYear), int(t.dwMonth), int(t.dwDay)),
                                    QTime(int(t.dwHour), int(t.dwMinute), int(t.dwSecond)));
            QVERIFY2(tDevice >= tBefore && tDevice <= tAfter, qPrintable(tDevice.toString(Qt::ISODate)));
        }
        // Success clears the last error, including one left by an earlier failing call.
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(WKL_ERR_NONE));
    }
};

QTEST_GUILESS_MAIN(tst_DeviceConfig)
#include "tst_DeviceConfig.moc"
