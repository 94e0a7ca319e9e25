// The live-preview library's PTZ objects on the simulated domes: the
// commands reach the dome of the bound camera, the records come back in
// the device's layout, every call is journalled, a camera without PTZ or a
// scripted failure refuses a call with the last error set, de-icing answers
// the device's codes, the fisheye view keeps its presets and cruise paths.
#include <cstring>
#include <functional>
#include <memory>

#include <QtTest>

#include <Livora/FishEyePTZCtrlStream.h>
#include <Livora/PTZCtrlStream.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>
#include <sim/ptz/PtzClock.h>
#include <sim/ptz/SimPtzDomes.h>

using Livora::CFishEyePTZCtrlStream;
using Livora::CPTZCtrlStream;
using Livora::FishEyeCruisePathInfo;
using Livora::FishEyePresetInfo;
using sim::ptz::CPtzClock;
using sim::ptz::CSimPtzDomes;

namespace {

constexpr int kDomeCamera = 41;
constexpr int kFixedCamera = 42;
constexpr int kUnknownCamera = 49;

CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

sim::SiteCamera TestCamera(int nId, bool bDome, int nDeicingAnswer = 0)
{
    sim::SiteCamera camera;
    camera.nId = nId;
    camera.strName = QStringLiteral("Camera %1").arg(nId);
    camera.ptz.bPtz = bDome;
    camera.ptz.nPresetMax = 256;
    camera.ptz.bRegionalExposure = true;
    camera.ptz.bRegionalFocus = false;
    camera.ptz.bSynchronizeFOV = true;
    camera.ptz.bManualFaceSnap = true;
    camera.ptz.nDeicingAnswer = nDeicingAnswer;
    return camera;
}

void LoadSite(int nDeicingAnswer = 0)
{
    sim::SiteData site;
    site.lstCameras << TestCamera(kDomeCamera, true, nDeicingAnswer) << TestCamera(kFixedCamera, false);
    sim::CSite::Instance().Load(site);
}

StandIn::JournalEntry LastEntry()
{
    const QList<StandIn::JournalEntry> lst = StandIn::Journal::Instance().Entries();
    return lst.isEmpty() ? StandIn::JournalEntry() : lst.last();
}

// Every call of the PTZ object once, with arguments a dome takes; true when
// it reports success (the code calls: a code other than -1).
struct NamedCall
{
    const char* szName;
    std::function<bool(CPTZCtrlStream&)> fn;
};

QList<NamedCall> AllCalls()
{
    static tagKB3DPTZCONTROL s_control{1, 2, 3, 0};
    static WKL_POINT_FRAME s_frame{10, 10, 100, 100, 0};
    return {
        {"Control", [](CPTZCtrlStream& s) { return s.Control(24u, false, 4); }},
        {"Control", [](CPTZCtrlStream& s) { return s.Control(std::string("session"), 2u, false, 4); }},
        {"Control", [](CPTZCtrlStream& s) { return s.Control(&s_control, false); }},
        {"OneTouchCurise", [](CPTZCtrlStream& s) { return s.OneTouchCurise(true); }},
        {"OneTouchLightHouse", [](CPTZCtrlStream& s) { return s.OneTouchLightHouse(true); }},
        {"FocusOnePush", [](CPTZCtrlStream& s) { return s.FocusOnePush(); }},
        {"ResetLens", [](CPTZCtrlStream& s) { return s.ResetLens(); }},
        {"Preset", [](CPTZCtrlStream& s) { return s.Preset(8u, 3u); }},
        {"PresetTeluno", [](CPTZCtrlStream& s) { unsigned int n = 0; return s.PresetTeluno(8u, n); }},
        {"Cruise", [](CPTZCtrlStream& s) { return s.Cruise(30u, 1, 1, 3); }},
        {"GetCruise", [](CPTZCtrlStream& s) { WKL_CRUISEPOINT_V50 r; return s.GetCruise(r, 1, 1); }},
        {"Track", [](CPTZCtrlStream& s) { return s.Track(44u); }},
        {"TrackEx", [](CPTZCtrlStream& s) { return s.TrackEx(34u, 1); }},
        {"SelZoomIn", [](CPTZCtrlStream& s) { return s.SelZoomIn(&s_frame); }},
        {"RegionalExposure", [](CPTZCtrlStream& s) { return s.RegionalExposure(0, 0, 500, 500); }},
        {"ManualTrack", [](CPTZCtrlStream& s) { return s.ManualTrack(0.1f, 0.1f, 0.2f, 0.2f, 0); }},
        {"SetManualFaceSnap", [](CPTZCtrlStream& s) { return s.SetManualFaceSnap(true); }},
        {"GetManualFaceSnap", [](CPTZCtrlStream& s) { bool b = false; return s.GetManualFaceSnap(b); }},
        {"SetSynchronizeFOV", [](CPTZCtrlStream& s) { return s.SetSynchronizeFOV(true); }},
        {"SupportSynchronizeFOV", [](CPTZCtrlStream& s) { return s.SupportSynchronizeFOV(); }},
        {"IsSupportRegionalExposure", [](CPTZCtrlStream& s) { return s.IsSupportRegionalExposure(); }},
        {"SetPresetName", [](CPTZCtrlStream& s) {
             tagWKL_PRESET_NAME r{};
             r.dwSize = sizeof(r);
             r.wPresetNum = 1;
             return s.SetPresetName(&r, 1);
         }},
        {"GetPresetName", [](CPTZCtrlStream& s) { tagWKL_PRESET_NAME r[2]; return s.GetPresetName(r, 2); }},
        {"GetLinkageStatus", [](CPTZCtrlStream& s) { return s.GetLinkageStatus() != -1; }},
        {"SetLinkageStatus", [](CPTZCtrlStream& s) { return s.SetLinkageStatus(true); }},
        {"GetManualDeicingStatus", [](CPTZCtrlStream& s) { return s.GetManualDeicingStatus() != -1; }},
        {"SetManualDeicingStatus", [](CPTZCtrlStream& s) { return s.SetManualDeicingStatus(false) != -1; }},
    };
}

} // namespace

class tst_PTZCtrlStream : public QObject
{
    Q_OBJECT

    std::unique_ptr<sim::CSimCamera> m_pDome;
    std::unique_ptr<sim::CSimCamera> m_pFixed;
    std::unique_ptr<sim::CSimCamera> m_pUnknown;

    sim::ptz::CSimPtzDome& Dome() { return *CSimPtzDomes::Instance().Find(kDomeCamera); }

private slots:
    void initTestCase()
    {
        CPtzClock::SetManual(true);
        m_pDome.reset(new sim::CSimCamera(kDomeCamera));
        m_pFixed.reset(new sim::CSimCamera(kFixedCamera));
        m_pUnknown.reset(new sim::CSimCamera(kUnknownCamera));
    }
    void cleanupTestCase()
    {
        CPtzClock::SetManual(false);
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    }
    void init()
    {
        LoadSite();
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
    }

    // Every call of a dome's camera is done and journalled with the camera.
    void everyCallReachesADome()
    {
        CPTZCtrlStream stream;
        stream.SetStream(m_pDome.get());
        for (const NamedCall& call : AllCalls()) {
            QVERIFY2(call.fn(stream), call.szName);
            QCOMPARE(stream.GetLastError(), int(CPTZCtrlStream::kErrorNone));
            const StandIn::JournalEntry entry = LastEntry();
            QCOMPARE(entry.strCall, QStringLiteral("Livora::CPTZCtrlStream::") + call.szName);
            QCOMPARE(entry.mapArgs.value("cameraId").toInt(), kDomeCamera);
        }
    }

    // Without a camera, for one the site lacks and for a fixed camera,
    // every call fails with the last error, the host's too.
    void cameraWithoutPtzRefusesEveryCall_data()
    {
        QTest::addColumn<int>("camera");   // -1: none bound
        QTest::addColumn<int>("error");
        QTest::addRow("no camera") << -1 << int(CPTZCtrlStream::kErrorNoCamera);
        QTest::addRow("unbound again") << -2 << int(CPTZCtrlStream::kErrorNoCamera);
        QTest::addRow("not on the site") << kUnknownCamera << int(CPTZCtrlStream::kErrorNoCamera);
        QTest::addRow("fixed camera") << kFixedCamera << int(CPTZCtrlStream::kErrorNotSupported);
    }
    void cameraWithoutPtzRefusesEveryCall()
    {
        QFETCH(int, camera);
        QFETCH(int, error);
        CPTZCtrlStream stream;
        if (camera == -2) {
            stream.SetStream(m_pDome.get());
            stream.SetStream(nullptr);
        } else if (camera >= 0) {
            stream.SetStream(camera == kFixedCamera ? m_pFixed.get() : m_pUnknown.get());
        }
        for (const NamedCall& call : AllCalls()) {
            QVERIFY2(!call.fn(stream), call.szName);
            QCOMPARE(LastEntry().strCall, QStringLiteral("Livora::CPTZCtrlStream::") + call.szName);
            QCOMPARE(stream.GetLastError(), error);
            QCOMPARE(Host()->GetErrorCode(), error);
            QVERIFY(Host()->GetErrorInfo().startsWith(QStringLiteral("Livora error")));
        }
        QVERIFY(!CSimPtzDomes::Instance().Find(kFixedCamera));
    }

    // A script of the call's name fails it once, with its reason; the next
    // call goes through.
    void scriptedFailureSetsTheLastError_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QVariant>("answer");
        const QList<NamedCall> lst = AllCalls();
        for (int i = 0; i < lst.size(); ++i) {
            QTest::addRow("%s #%d false", lst[i].szName, i) << i << QVariant(false);
        }
        QTest::addRow("Control with a reason") << 0 << QVariant(QStringLiteral("dome busy"));
    }
    void scriptedFailureSetsTheLastError()
    {
        QFETCH(int, index);
        QFETCH(QVariant, answer);
        const NamedCall call = AllCalls().at(index);
        CPTZCtrlStream stream;
        stream.SetStream(m_pDome.get());
        StandIn::Script::Instance().SetAnswer(QStringLiteral("Livora::CPTZCtrlStream::") + call.szName, answer, 1);
        QVERIFY(!call.fn(stream));
        QCOMPARE(stream.GetLastError(), int(CPTZCtrlStream::kErrorRefused));
        QCOMPARE(LastEntry().vResult.toInt() == -1 || !LastEntry().vResult.toBool(), true);
        if (answer.type() == QVariant::String) {
            QVERIFY(Host()->GetErrorInfo().endsWith(answer.toString()));
        }
        QVERIFY(call.fn(stream));
        QCOMPARE(stream.GetLastError(), int(CPTZCtrlStream::kErrorNone));
    }

    // A held direction moves the dome until the stop, through the session
    // form too; the journal has the command, the stop and the speed.
    void directionMovesTheDome()
    {
        CPTZCtrlStream stream;
        stream.SetStream(m_pDome.get());
        QVERIFY(stream.Control(24u, false, 4));
        const StandIn::JournalEntry entry = LastEntry();
        QCOMPARE(entry.mapArgs.value("command").toUInt(), 24u);
        QCOMPARE(entry.mapArgs.value("stop").toBool(), false);
        QCOMPARE(entry.mapArgs.value("speed").toInt(), 4);
        QCOMPARE(entry.vResult.toBool(), true);
        CPtzClock::Advance(1000);
        QVERIFY(stream.Control(std::string("cloud"), 24u, true, 4));
        QCOMPARE(LastEntry().mapArgs.value("session").toString(), QStringLiteral("cloud"));
        CPtzClock::Advance(1000);
        QCOMPARE(qRound(Dome().Position().dPan * 100), 20);
        QVERIFY(!stream.Control(99u, false, 4));
        QCOMPARE(stream.GetLastError(), int(CPTZCtrlStream::kErrorParameter));
    }

    // 8 stores the view, 39 brings it back, 9 forgets it; 39 of 95 opens the
    // menu unless 95 was stored; numbers beyond the device's are refused.
    void presetsStoreAndRecallTheView()
    {
        CPTZCtrlStream stream;
        stream.SetStream(m_pDome.get());
        stream.Control(26u, false, 7);
        CPtzClock::Advance(1000);
        stream.Control(26u, true, 7);
        const sim::ptz::DomePosition posStored = Dome().Position();
        QVERIFY(stream.Preset(8u, 12u));
        stream.Control(22u, false, 3);
        CPtzClock::Advance(2000);
        stream.Control(22u, true, 3);
        QVERIFY(stream.Preset(39u, 12u));
        QCOMPARE(Dome().Position().dPan, posStored.dPan);
        QCOMPARE(Dome().Position().dTilt, posStored.dTilt);
        QVERIFY(stream.Preset(9u, 12u));
        QVERIFY(!Dome().HasPreset(12));
        QVERIFY(stream.Preset(39u, 95u));
        QVERIFY(Dome().Tools().bMenuOpen);
        for (unsigned int n : {0u, 257u, 70000u}) {
            QVERIFY(!stream.Preset(8u, n));
            QCOMPARE(stream.GetLastError(), int(CPTZCtrlStream::kErrorParameter));
        }
        QVERIFY(!stream.Preset(10u, 1u));
    }

    // The cloud form numbers a new preset itself (or as scripted).
    void cloudPresetAnswersItsNumber()
    {
        CPTZCtrlStream stream;
        stream.SetStream(m_pDome.get());
        unsigned int n = 0;
        QVERIFY(stream.PresetTeluno(8u, n));
        QCOMPARE(n, 1u);
        n = 0;
        QVERIFY(stream.PresetTeluno(8u, n));
        QCOMPARE(n, 2u);
        QCOMPARE(LastEntry().mapArgs.value("answeredPreset").toUInt(), 2u);
        StandIn::Script::Instance().SetAnswer("Livora::CPTZCtrlStream::PresetTeluno", 12, 1);
        n = 0;
        QVERIFY(stream.PresetTeluno(8u, n));
        QCOMPARE(n, 12u);
        QVERIFY(Dome().HasPreset(12));
    }

    // Names go into the device whole (32 bytes a record); a read fills the
    // record of each named or stored preset and leaves the others empty; a
    // name longer than the field comes back cut to 32 bytes, without a zero.
    void presetNamesInTheDeviceRecords()
    {
        CPTZCtrlStream stream;
        stream.SetStream(m_pDome.get());
        tagWKL_PRESET_NAME record{};
        record.dwSize = sizeof(record);
        record.wPresetNum = 2;
        std::strcpy(record.szPresetName, "Gate");
        QVERIFY(stream.SetPresetName(&record, 1));
        QCOMPARE(LastEntry().mapArgs.value("names").toList().value(0).toString(), QStringLiteral("Gate"));
        QVERIFY(stream.Preset(8u, 3u));
        const std::string str40(40, 'x');
        Dome().SetPresetName(4, str40);

        tagWKL_PRESET_NAME arr[5];
        std::memset(arr, 0x5A, sizeof(arr));
        QVERIFY(stream.GetPresetName(arr, 5));
        for (const tagWKL_PRESET_NAME& r : arr) {
            QCOMPARE(r.dwSize, 104u);
            QCOMPARE(int(r.wReserved), 0);
        }
        QCOMPARE(int(arr[0].wPresetNum), 0);
        QCOMPARE(arr[0].szPresetName[0], '\0');
        QCOMPARE(int(arr[1].wPresetNum), 2);
        QCOMPARE(QByteArray(arr[1].szPresetName), QByteArray("Gate"));
        QCOMPARE(int(arr[2].wPresetNum), 3);          // stored, no name
        QCOMPARE(arr[2].szPresetName[0], '\0');
        QCOMPARE(int(arr[3].wPresetNum), 4);
        QCOMPARE(QByteArray(arr[3].szPresetName, 32), QByteArray(32, 'x'));
        QCOMPARE(int(arr[3].byRes[0]), 0);             // no zero after the name: the rest is the record's
        QCOMPARE(Dome().PresetName(4), str40);

        record.wPresetNum = 0;
        QVERIFY(!stream.SetPresetName(&record, 1));
        QVERIFY(!stream.GetPresetName(nullptr, 5));
        QVERIFY(!stream.GetPresetName(arr, 0));
    }

    // Point commands write the route's slots; the read gives the 3140-byte
    // record with the 256 slots as the device keeps them (preset 256: 0 and
    // the flag; a removed point an empty slot, the later ones in place).
    void routeRecordAsTheDeviceKeepsIt()
    {
        CPTZCtrlStream stream;
        stream.SetStream(m_pDome.get());
        auto point = [&](uint8_t byPoint, uint16_t wPreset, uint16_t wDwell, uint16_t wSpeed) {
            QVERIFY(stream.Cruise(41u, 5, byPoint, wPreset));
            QVERIFY(stream.Cruise(30u, 5, byPoint, wPreset));
            QVERIFY(stream.Cruise(31u, 5, byPoint, wDwell));
            QVERIFY(stream.Cruise(32u, 5, byPoint, wSpeed));
            QVERIFY(stream.Cruise(42u, 5, byPoint, wPreset));
        };
        point(1, 3, 10, 20);
        point(2, 7, 5, 30);
        point(3, 256, 2, 40);
        point(255, 9, 1, 1);
        QVERIFY(stream.Cruise(33u, 5, 2, 1));
        const StandIn::JournalEntry entry = LastEntry();
        QCOMPARE(entry.mapArgs.value("route").toInt(), 5);
        QCOMPARE(entry.mapArgs.value("point").toInt(), 2);
        QCOMPARE(entry.mapArgs.value("value").toInt(), 1);

        WKL_CRUISEPOINT_V50 record;
        std::memset(&record, 0xA5, sizeof(record));
        QVERIFY(stream.GetCruise(record, 5, 1));
        QCOMPARE(record.dwSize, 3140u);
        const WKL_CRUISEPOINT_PARAM& p1 = record.struCruisePoint[0];
        QCOMPARE(int(p1.wPresetNum), 3);
        QCOMPARE(int(p1.wDwell), 10);
        QCOMPARE(int(p1.bySpeed), 20);
        QCOMPARE(int(p1.byPresetNum256), 0);
        QCOMPARE(int(record.struCruisePoint[1].wPresetNum), 0);   // removed: empty, not moved up
        QCOMPARE(int(record.struCruisePoint[1].byPresetNum256), 0);
        QCOMPARE(int(record.struCruisePoint[2].wPresetNum), 0);
        QCOMPARE(int(record.struCruisePoint[2].byPresetNum256), 1);
        QCOMPARE(int(record.struCruisePoint[254].wPresetNum), 9);
        QCOMPARE(int(record.struCruisePoint[255].wPresetNum), 0);
        QCOMPARE(int(record.byRes[63]), 0);
        QCOMPARE(LastEntry().mapArgs.value("points").toInt(), 3);

        // Another route is empty; route 0, point 0 and preset 0 are refused.
        QVERIFY(stream.GetCruise(record, 6, 1));
        QCOMPARE(int(record.struCruisePoint[0].wPresetNum), 0);
        QVERIFY(!stream.GetCruise(record, 0, 1));
        QVERIFY(!stream.GetCruise(record, 256, 1));
        QVERIFY(!stream.Cruise(30u, 0, 1, 3));
        QVERIFY(!stream.Cruise(30u, 5, 0, 3));
        QVERIFY(!stream.Cruise(30u, 5, 4, 0));
        QVERIFY(!stream.Cruise(30u, 5, 4, 0xFFFF));
        QCOMPARE(stream.GetLastError(), int(CPTZCtrlStream::kErrorParameter));

        // A record built by hand comes back as it was scripted (a short one
        // zero-filled); so do preset-name records.
        WKL_CRUISEPOINT_V50 built{};
        built.struCruisePoint[0].wPresetNum = 999;
        const QByteArray bytes(reinterpret_cast<const char*>(&built), int(sizeof(built)) - 64);
        StandIn::Script::Instance().SetAnswer("Livora::CPTZCtrlStream::GetCruise", bytes, 1);
        std::memset(&record, 0xA5, sizeof(record));
        QVERIFY(stream.GetCruise(record, 5, 1));
        QCOMPARE(int(record.struCruisePoint[0].wPresetNum), 999);
        QCOMPARE(int(record.byRes[0]), 0);
        tagWKL_PRESET_NAME names[2];
        StandIn::Script::Instance().SetAnswer("Livora::CPTZCtrlStream::GetPresetName", QByteArray(208, 'n'), 1);
        QVERIFY(stream.GetPresetName(names, 2));
        QCOMPARE(QByteArray(names[1].szPresetName, 32), QByteArray(32, 'n'));
    }

    // 37 runs the route on the dome, 38 stops it; 34/35 record a pattern,
    // 36 replays it, 44 stops, 45 and 46 clear.
    void patrolAndPatternCommandsRunOnTheDome()
    {
        CPTZCtrlStream stream;
        stream.SetStream(m_pDome.get());
        QVERIFY(stream.Preset(8u, 1u));
        QVERIFY(stream.Cruise(30u, 2, 1, 1));
        QVERIFY(stream.Cruise(37u, 2, 0, 0));
        QCOMPARE(Dome().RunningRoute(), 2);
        QVERIFY(stream.Cruise(38u, 2, 0, 0));
        QCOMPARE(Dome().RunningRoute(), 0);

        QVERIFY(stream.TrackEx(34u, 3));
        QCOMPARE(Dome().RecordingPattern(), 3);
        stream.Control(23u, false, 4);
        CPtzClock::Advance(1000);
        stream.Control(23u, true, 4);
        QVERIFY(stream.TrackEx(35u, 3));
        QVERIFY(stream.TrackEx(35u, 3));   // nothing recorded: no error
        QVERIFY(Dome().HasPattern(3));
        QVERIFY(stream.TrackEx(36u, 3));
        QCOMPARE(Dome().RunningPattern(), 3);
        QVERIFY(stream.Track(44u));
        QCOMPARE(Dome().RunningPattern(), 0);
        QVERIFY(stream.Track(36u));        // the pattern named last
        QCOMPARE(Dome().RunningPattern(), 3);
        QVERIFY(stream.TrackEx(45u, 3));
        QVERIFY(!Dome().HasPattern(3));
        QVERIFY(stream.TrackEx(34u, 4));
        QVERIFY(stream.TrackEx(35u, 4));
        QVERIFY(stream.TrackEx(46u, 1));
        QVERIFY(!Dome().HasPattern(4));
        QVERIFY(!stream.TrackEx(34u, 0));
        QVERIFY(!stream.TrackEx(34u, 257));
        QVERIFY(!stream.TrackEx(40u, 1));
    }

    // Switching on answers the site's code, switching off 0 (or as
    // scripted); the status reads 1 only after a switch on that answered 0.
    void deicingAnswersTheDeviceCode_data()
    {
        QTest::addColumn<int>("siteAnswer");
        QTest::addColumn<QVariant>("script");   // of the switch on; invalid: none
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("statusAfter");
        QTest::addRow("done") << 0 << QVariant() << 0 << 1;
        QTest::addRow("3001 power supply") << 3001 << QVariant() << 3001 << 0;
        QTest::addRow("3003 failed") << 3003 << QVariant() << 3003 << 0;
        QTest::addRow("scripted other code") << 0 << QVariant(77) << 77 << 0;
        QTest::addRow("scripted failure") << 0 << QVariant(false) << -1 << 0;
    }
    void deicingAnswersTheDeviceCode()
    {
        QFETCH(int, siteAnswer);
        QFETCH(QVariant, script);
        QFETCH(int, answer);
        QFETCH(int, statusAfter);
        LoadSite(siteAnswer);
        CPTZCtrlStream stream;
        stream.SetStream(m_pDome.get());
        QCOMPARE(stream.GetManualDeicingStatus(), 0);
        if (script.isValid()) {
            StandIn::Script::Instance().SetAnswer("Livora::CPTZCtrlStream::SetManualDeicingStatus", script, 1);
        }
        QCOMPARE(stream.SetManualDeicingStatus(true), answer);
        QCOMPARE(LastEntry().vResult.toInt(), answer);
        QCOMPARE(stream.GetLastError(), answer == 0 ? 0 : (answer == -1 ? int(CPTZCtrlStream::kErrorRefused) : answer));
        QCOMPARE(stream.GetManualDeicingStatus(), statusAfter);
        QCOMPARE(stream.SetManualDeicingStatus(false), 0);
        QCOMPARE(stream.GetManualDeicingStatus(), 0);
        StandIn::Script::Instance().SetAnswer("Livora::CPTZCtrlStream::SetManualDeicingStatus", 3001, 1);
        QCOMPARE(stream.SetManualDeicingStatus(false), 3001);
    }

    // The functions the site's dome lacks are refused; what it has keeps
    // its state (linkage, face snap, the one-touch functions).
    void toolFunctionsFollowTheSite()
    {
        CPTZCtrlStream stream;
        stream.SetStream(m_pDome.get());
        QVERIFY(!stream.IsSupportRegionalFocus());
        QCOMPARE(stream.GetLastError(), int(CPTZCtrlStream::kErrorNotSupported));
        QVERIFY(!stream.RegionalFocus(0, 0, 10, 10));
        QVERIFY(stream.IsSupportRegionalExposure());
        QVERIFY(stream.SupportSynchronizeFOV());
        QCOMPARE(stream.GetLinkageStatus(), 0);
        QVERIFY(stream.SetLinkageStatus(true));
        QCOMPARE(stream.GetLinkageStatus(), 1);
        bool bOpen = true;
        QVERIFY(stream.GetManualFaceSnap(bOpen));
        QVERIFY(!bOpen);
        QVERIFY(stream.SetManualFaceSnap(true));
        QVERIFY(stream.GetManualFaceSnap(bOpen));
        QVERIFY(bOpen);
        QVERIFY(stream.OneTouchCurise(true));
        QVERIFY(Dome().Tools().bOneTouchPatrol);
        QVERIFY(!stream.Control(static_cast<tagKB3DPTZCONTROL*>(nullptr), false));
        QVERIFY(!stream.SelZoomIn(nullptr));
        // 3D positioning centres the box and zooms in by its size.
        WKL_POINT_FRAME frame{191, 64, 255, 127, 0};   // a box right of the centre and above it
        QVERIFY(stream.SelZoomIn(&frame));
        QCOMPARE(LastEntry().mapArgs.value("xTop").toInt(), 191);
        QVERIFY(Dome().Position().dPan > 0.5);
        QVERIFY(Dome().Position().dTilt < 0.0);
        QVERIFY(Dome().Position().dZoom > 3.9);
    }

    // The fisheye view's presets (replaced under the same id, removed) and
    // cruise paths with fixed slots, per camera.
    void fisheyePresetsAndCruisePaths()
    {
        CFishEyePTZCtrlStream fisheye;
        std::vector<FishEyePresetInfo> vecPresets;
        QVERIFY(!fisheye.GetAllPresets(vecPresets));
        QCOMPARE(fisheye.GetLastError(), int(CFishEyePTZCtrlStream::kErrorNoCamera));
        fisheye.SetStream(m_pFixed.get());   // no dome needed
        QVERIFY(fisheye.GetAllPresets(vecPresets));
        QVERIFY(vecPresets.empty());
        FishEyePresetInfo preset;
        preset.nPresetId = 5;
        preset.fPan = 0.5f;
        QVERIFY(fisheye.AddPreset(preset));
        preset.nPresetId = 2;
        QVERIFY(fisheye.AddPreset(preset));
        preset.fPan = -0.5f;
        QVERIFY(fisheye.AddPreset(preset));   // replaces id 2
        QVERIFY(fisheye.GetAllPresets(vecPresets));
        QCOMPARE(int(vecPresets.size()), 2);
        QCOMPARE(vecPresets[0].nPresetId, 2);
        QCOMPARE(vecPresets[0].fPan, -0.5f);
        QCOMPARE(LastEntry().strCall, QStringLiteral("Livora::CFishEyePTZCtrlStream::GetAllPresets"));

        QVERIFY(fisheye.AddPresetToCruise(1, 0, vecPresets[0]));
        QVERIFY(fisheye.SetCruisePtDwell(1, 0, 5));
        QVERIFY(fisheye.SetCruisePtSpeed(1, 0, 3));
        QVERIFY(fisheye.AddPresetToCruise(1, 1, vecPresets[1]));
        QVERIFY(fisheye.SetCruisePtDwell(1, 1, 6));
        QVERIFY(fisheye.AddPresetToCruise(1, 2, vecPresets[0]));
        QVERIFY(fisheye.RemovePresetFromCurisePt(1, 1));
        std::vector<FishEyeCruisePathInfo> vecPaths;
        QVERIFY(fisheye.GetAllCruisePaths(vecPaths));
        QCOMPARE(int(vecPaths.size()), 1);
        QCOMPARE(vecPaths[0].nPathId, 1);
        QCOMPARE(int(vecPaths[0].vecPoints.size()), 3);
        QCOMPARE(vecPaths[0].vecPoints[0].struPreset.nPresetId, 2);
        QCOMPARE(int(vecPaths[0].vecPoints[0].byDwell), 5);
        QCOMPARE(int(vecPaths[0].vecPoints[0].bySpeed), 3);
        QCOMPARE(int(vecPaths[0].vecPoints[1].byDwell), 0);   // the removed slot, in place
        QCOMPARE(int(vecPaths[0].vecPoints[1].bySpeed), 0);
        QCOMPARE(vecPaths[0].vecPoints[2].struPreset.nPresetId, 2);

        // Refused: an unknown preset, a slot without one, out of range,
        // a removed preset, a scripted failure.
        FishEyePresetInfo unknown;
        unknown.nPresetId = 9;
        QVERIFY(!fisheye.AddPresetToCruise(1, 3, unknown));
        QVERIFY(!fisheye.SetCruisePtDwell(1, 1, 5));
        QVERIFY(!fisheye.SetCruisePtDwell(32, 0, 5));
        QVERIFY(!fisheye.AddPresetToCruise(1, 256, vecPresets[0]));
        QVERIFY(fisheye.RemovePreset(vecPresets[1]));
        QVERIFY(!fisheye.RemovePreset(vecPresets[1]));
        QCOMPARE(fisheye.GetLastError(), int(CFishEyePTZCtrlStream::kErrorNoSuchPreset));
        StandIn::Script::Instance().SetAnswer("Livora::CFishEyePTZCtrlStream::GetAllPresets", false, 1);
        QVERIFY(!fisheye.GetAllPresets(vecPresets));
        QCOMPARE(fisheye.GetLastError(), int(CFishEyePTZCtrlStream::kErrorRefused));

        // Another camera's view has its own lists.
        CFishEyePTZCtrlStream other;
        other.SetStream(m_pDome.get());
        QVERIFY(other.GetAllPresets(vecPresets));
        QVERIFY(vecPresets.empty());
    }
};

QTEST_MAIN(tst_PTZCtrlStream)
#include "tst_PTZCtrlStream.moc"
