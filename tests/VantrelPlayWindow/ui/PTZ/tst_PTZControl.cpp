// The PTZ command sender: the repeat rule of direction starts, every
// command's road (no camera: silent; refused: the host's last-error box with
// its arguments in order; done: a PTZ log entry where one is due), the
// menu's fallback to preset 95, zero channels, the patrol read's refusals and
// its error line, the stored preset names through the local code page, and
// the shared running states of a camera.
#include "ui/PTZ/PTZControl.h"

#include <functional>
#include <memory>

#include <QFrame>
#include <QTextCodec>
#include <QtTest>

#include <Corvane/Log.h>
#include <Livora/FishEyePTZCtrlStream.h>
#include <Livora/PTZCtrlStream.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <vantreldesk/IPTZState.h>
#include <sim/host/SimCamera.h>

#include "SimHost.h"

namespace {

const int kDomeId = 101;
// The journal and the script name a stream call by this prefix plus the method, for example
// "Livora::CPTZCtrlStream::Control". The same string therefore serves to count a call and to
// choose its answer.
const QString kStreamPrefix = QStringLiteral("Livora::CPTZCtrlStream::");
const QString kErrorBox = QStringLiteral("CInformationMgr::ShowLastErrorInfo");
const QString kLiveViewLog = QStringLiteral("CPublicClientController::WriteLiveViewLog");

using Call = std::function<bool(CPTZControl&)>;

// The PTZ stream's device calls since the journal was cleared (bindings left
// out), as "Name" or, for the command calls, "Name command" with "!" for a stop.
QStringList StreamCalls()
{
    // The list keeps the journal's order, so a test can join it and compare the whole sequence
    // with one string.
    QStringList lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
        if (!entry.strCall.startsWith(kStreamPrefix) || entry.strCall.endsWith("::SetStream")) continue;
        QString str = entry.strCall.mid(kStreamPrefix.size());
        // A stop of command 21 becomes "Control 21!" and a preset call with command 39 becomes
        // "Preset 39". A call recorded without a command argument, such as GetCruise, stays a bare
        // name.
        if (entry.mapArgs.contains("command")) {
            str += ' ' + entry.mapArgs.value("command").toString();
            if (entry.mapArgs.value("stop").toBool()) str += '!';
        }
        lst << str;
    }
    return lst;
}

// Takes the whole journal name, so a stream method must be passed with kStreamPrefix in front.
int Count(const QString& strCall)
{
    return StandIn::Journal::Instance().Count(strCall);
}

// A camera object the host hands out without a PTZ state object.
class CStatelessCamera : public sim::CSimCamera
{
public:
    using sim::CSimCamera::CSimCamera;
    // Returning null here drives the sender's state methods down their path for a camera that has
    // no state object.
    vantreldesk::IPTZState* GetPTZState() const override { return nullptr; }
};

} // namespace

// QTest stores column values as QVariant, so addColumn<Call> and QFETCH need this type registered.
// The macro specializes a Qt template and has to stand at global scope.
Q_DECLARE_METATYPE(Call)

class TestPTZControl : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    // Filled by the capture sink that initTestCase() installs. It keeps growing until it is
    // cleared, so any test that counts lines depends on a clear before the step it measures.
    QList<Corvane::LogLine> m_lstLog;

    // A sender on the dome, its messages' parent a frame.
    struct Sender
    {
        // Binds the camera first and clears the journal afterwards, so that a test sees only the
        // calls it makes itself. A test that needs the journal from before must read it before
        // building a Sender.
        explicit Sender(int nCameraId = kDomeId, bool bFishEye = false)
            : pCamera(sim::CSimCamera::Create(nCameraId)), ctl(&parent, bFishEye)
        {
            ctl.SetCamera(pCamera.get());
            StandIn::Journal::Instance().Clear();
        }
        // The order of these three members matters. The control gets the frame's address when it
        // is built, and as the last member it is destroyed first, before the camera and the frame
        // it points to.
        QFrame parent;
        std::unique_ptr<sim::CSimCamera> pCamera;
        CPTZControl ctl;
    };

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void repeatedDirectionStarts_data();
    void repeatedDirectionStarts();
    void commands_data();
    void commands();
    void menuFallsBackToPreset95_data();
    void menuFallsBackToPreset95();
    void zeroChannelBindsAsNoCamera();
    void patrolRead();
    void storedPresetNamesInLocalCodePage();
    void sharedStatesWithoutAndWithStateObject();
};

void TestPTZControl::initTestCase()
{
    m_host.InitTestCase();
    // The sink is installed once for the whole run and appends every captured line to the list of
    // this test object.
    Corvane::details::CLog::SetCaptureSink([this](const Corvane::LogLine& line) { m_lstLog << line; });
}

void TestPTZControl::cleanupTestCase()
{
    m_host.CleanupTestCase();
}

void TestPTZControl::init()
{
    m_host.Init(TestSupport::CSimHost::NoManager);
    // Cleared after the host is set up, so lines logged during that setup are not counted by the
    // test.
    m_lstLog.clear();
}

void TestPTZControl::cleanup()
{
    m_host.Cleanup();
    m_host.EditSite([](sim::SiteData&) {});
}

void TestPTZControl::repeatedDirectionStarts_data()
{
    // Steps: "21@4" starts 21 at speed 4, "21!" stops it, "fail" refuses the
    // next call, "rebind" binds a new object of the same camera.
    QTest::addColumn<QString>("strSteps");
    // The expected calls in the form StreamCalls() gives, joined by commas. The log count is kept
    // separately, because a command that is sent is not always logged: refused starts and stops
    // leave no entry.
    QTest::addColumn<QString>("strSent");
    QTest::addColumn<int>("nLogs");
    // Both starts have the same direction and speed, so the second one never reaches the stream
    // and adds no log entry.
    QTest::newRow("same start twice: one sent") << "21@4 21@4" << "Control 21" << 1;
    QTest::newRow("speed changed") << "21@4 21@5" << "Control 21,Control 21" << 2;
    QTest::newRow("another direction") << "21@4 24@4 21@4" << "Control 21,Control 24,Control 21" << 3;
    QTest::newRow("stop between") << "21@4 21! 21@4" << "Control 21,Control 21!,Control 21" << 2;
    // Zoom command 11 is sent between two equal direction starts and makes the sender forget the
    // first, so the second 21 goes out again.
    QTest::newRow("zoom between") << "21@4 11@4 21@4" << "Control 21,Control 11,Control 21" << 3;
    // Command 11 lies outside the repeat rule: the same start twice is sent twice and logged
    // twice.
    QTest::newRow("zoom repeats are sent") << "11@4 11@4" << "Control 11,Control 11" << 2;
    // The start is remembered even though it was refused, so the repeat is swallowed. One call is
    // sent, and with no successful start there is no log entry.
    QTest::newRow("refused start remembered") << "fail 21@4 21@4" << "Control 21" << 0;
    // The stop clears the memory, so the last start is sent again. Of the three calls sent, the
    // first was refused and the second is a stop, which leaves one log entry.
    QTest::newRow("refused start, then stop") << "fail 21@4 21! 21@4" << "Control 21,Control 21!,Control 21" << 1;
    QTest::newRow("rebinding forgets") << "21@4 rebind 21@4" << "Control 21,Control 21" << 2;
}

void TestPTZControl::repeatedDirectionStarts()
{
    QFETCH(QString, strSteps);
    QFETCH(QString, strSent);
    QFETCH(int, nLogs);
    Sender s;
    // Declared outside the loop because the control goes on using the camera bound by a "rebind"
    // step in the steps that follow.
    std::unique_ptr<sim::CSimCamera> pOther;
    for (const QString& strStep : strSteps.split(' ')) {
        if (strStep == "fail") {
            // The count of 1 limits the refusal to the next Control call; later calls get the
            // normal answer again.
            StandIn::Script::Instance().SetAnswer(kStreamPrefix + "Control", false, 1);
        } else if (strStep == "rebind") {
            pOther.reset(sim::CSimCamera::Create(kDomeId));
            s.ctl.SetCamera(pOther.get());
        } else if (strStep.endsWith('!')) {
            // The trailing mark is cut off before the conversion, so "21!" gives command 21. The
            // second argument 1 makes it a stop, and a stop has to succeed in every row that has
            // one.
            QVERIFY(s.ctl.PTZControl(strStep.chopped(1).toUInt(), 1, 4));
        } else {
            const QStringList lst = strStep.split('@');
            // The result is deliberately not checked, since a start after "fail" returns false.
            // What was sent and logged is compared after the loop.
            s.ctl.PTZControl(lst.at(0).toUInt(), 0, lst.at(1).toInt());
        }
    }
    QCOMPARE(StreamCalls().join(','), strSent);
    QCOMPARE(Count(kLiveViewLog), nLogs);
}

void TestPTZControl::commands_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("strLibraryCall");
    QTest::addColumn<QString>("strFailure");   // empty: a refusal shows nothing
    QTest::addColumn<bool>("bLogged");

    const QString strControl = QStringLiteral("controls PTZ failed.");
    // These structures are static because the lambdas run later, in commands(), when this function
    // has already returned. Static locals can also be used in a lambda without capturing them.
    static tagKB3DPTZCONTROL s_struControl3D = {};
    static WKL_POINT_FRAME s_struFrame = {10, 20, 30, 40, 0};
    static tagWKL_PRESET_NAME s_struName = {};
    // Passing through the Call parameter turns each lambda into the exact column type. Streaming a
    // bare lambda would not match the type declared by addColumn<Call>.
    auto row = [](const char* szName, Call call, const char* szLibraryCall, const QString& strFailure, bool bLogged) {
        QTest::newRow(szName) << call << QString::fromLatin1(szLibraryCall) << strFailure << bLogged;
    };
    row("zoom start", [](CPTZControl& c) { return c.PTZControl(11, 0, 4); }, "Control", strControl, true);
    // The second argument 1 makes this a stop: it is sent, and a refusal is shown, but success is
    // not logged. The 3D stop follows the same rule.
    row("stop", [](CPTZControl& c) { return c.PTZControl(24, 1, 4); }, "Control", strControl, false);
    row("session start", [](CPTZControl& c) { return c.PTZControl(2, 0, 4, "session-1"); }, "Control", strControl, true);
    row("3D start", [](CPTZControl& c) { return c.PTZControl3D(&s_struControl3D, 0); }, "Control", strControl, true);
    row("3D stop", [](CPTZControl& c) { return c.PTZControl3D(&s_struControl3D, 1); }, "Control", strControl, false);
    row("one-touch patrol", [](CPTZControl& c) { return c.PTZOneTouchPatrol(true); }, "OneTouchCurise", strControl, true);
    row("one-touch park", [](CPTZControl& c) { return c.PTZOneTouchPark(false); }, "OneTouchLightHouse", strControl, true);
    row("one-key focus", [](CPTZControl& c) { return c.PTZOneKeyFocus(); }, "FocusOnePush", "Onekey focus failed.", true);
    row("reset lens", [](CPTZControl& c) { return c.PTZResetLens(); }, "ResetLens", "Reset length failed.", true);
    row("preset", [](CPTZControl& c) { return c.PTZPreset(8, 3); }, "Preset", strControl, true);
    // Unlike the plain preset row above, a successful cloud preset writes no log entry.
    row("cloud preset", [](CPTZControl& c) { unsigned int u = 3; return c.PTZPresetTeluno(39, u); }, "PresetTeluno", strControl, false);
    row("patrol run", [](CPTZControl& c) { return c.PTZPatrol(37, 1, 0, 0); }, "Cruise", strControl, true);
    row("patrol point preset", [](CPTZControl& c) { return c.PTZPatrol(30, 1, 1, 3); }, "Cruise", strControl, true);
    // Logging depends on the patrol command and not on the method: 37 and 30 are logged, while 31
    // and 38 are sent without an entry.
    row("patrol point dwell", [](CPTZControl& c) { return c.PTZPatrol(31, 1, 1, 5); }, "Cruise", strControl, false);
    row("patrol stop", [](CPTZControl& c) { return c.PTZPatrol(38, 1, 0, 0); }, "Cruise", strControl, false);
    row("pattern run", [](CPTZControl& c) { return c.PTZPattern(36); }, "Track", strControl, true);
    row("pattern stop", [](CPTZControl& c) { return c.PTZPattern(44); }, "Track", strControl, false);
    // The same split holds for patterns by number: 34 and 36 are logged, while 35 and 45 are not.
    row("pattern record", [](CPTZControl& c) { return c.PTZPatternEx(34, 2); }, "TrackEx", strControl, true);
    row("pattern record end", [](CPTZControl& c) { return c.PTZPatternEx(35, 2); }, "TrackEx", strControl, false);
    row("pattern run by id", [](CPTZControl& c) { return c.PTZPatternEx(36, 2); }, "TrackEx", strControl, true);
    row("pattern clear", [](CPTZControl& c) { return c.PTZPatternEx(45, 2); }, "TrackEx", strControl, false);
    row("3D box", [](CPTZControl& c) { return c.PTZSelZoomIn(&s_struFrame); }, "SelZoomIn", strControl, true);
    row("regional exposure", [](CPTZControl& c) { return c.PTZRegionalExposure(1, 2, 3, 4); }, "RegionalExposure", strControl, true);
    row("regional focus", [](CPTZControl& c) { return c.PTZRegionalFocus(1, 2, 3, 4); }, "RegionalFocus", strControl, true);
    row("manual track", [](CPTZControl& c) { return c.PTZManualTrack(0.1f, 0.1f, 0.5f, 0.5f, 1); }, "ManualTrack", "manual track failed.", true);
    row("manual face snap", [](CPTZControl& c) { return c.PTZManualFaceSnap(true); }, "SetManualFaceSnap", strControl, true);
    row("synchronize FOV", [](CPTZControl& c) { return c.PTZSynchronizeFOV(true); }, "SetSynchronizeFOV", strControl, true);
    row("preset name", [](CPTZControl& c) {
        // The structure is filled inside the lambda, so each run of the call passes the same size
        // and preset number. commands() runs every call three times.
        s_struName.dwSize = sizeof(s_struName);
        s_struName.wPresetNum = 1;
        return c.PTZSetPresetName(&s_struName, 1);
    }, "SetPresetName", "set preset failed.", true);
    // For the three support queries a false answer counts as a refusal and brings up the error
    // box, although nothing was commanded. A true answer writes no log entry.
    row("supports FOV", [](CPTZControl& c) { return c.PTZSupportSynchronizeFOV(); }, "SupportSynchronizeFOV", strControl, false);
    row("supports exposure", [](CPTZControl& c) { return c.PTZSupportRegionalExposure(); }, "IsSupportRegionalExposure", strControl, false);
    row("supports focus", [](CPTZControl& c) { return c.PTZSupportRegionalFocus(); }, "IsSupportRegionalFocus", strControl, false);
    row("preset names read", [](CPTZControl& c) {
        static tagWKL_PRESET_NAME s_astru[4] = {};
        // The only row with an empty failure text: a refused read stays silent, while a successful
        // one is logged.
        return c.GetPresetNames(s_astru, 4);
    }, "GetPresetName", QString(), true);
}

void TestPTZControl::commands()
{
    QFETCH(Call, call);
    QFETCH(QString, strLibraryCall);
    QFETCH(QString, strFailure);
    QFETCH(bool, bLogged);
    // Every row has to succeed once before it is refused, so the dome is given the abilities that
    // the exposure, focus, FOV and face snap rows ask for.
    m_host.EditSite([](sim::SiteData& site) {
        for (sim::SiteCamera& c : site.lstCameras) {
            if (c.nId != kDomeId) continue;
            c.ptz.bRegionalExposure = c.ptz.bRegionalFocus = c.ptz.bSynchronizeFOV = c.ptz.bManualFaceSnap = true;
        }
    });
    // init() has already started the host with the site as it was, so it is started again to take
    // up the edited one.
    m_host.Init(TestSupport::CSimHost::NoManager);

    // No camera: nothing asked, nothing shown.
    {
        // Built by hand because a Sender always binds a camera.
        QFrame parent;
        CPTZControl ctl(&parent, false);
        QVERIFY(!call(ctl));
        QVERIFY(StreamCalls().isEmpty());
        QCOMPARE(Count(kErrorBox), 0);
        QCOMPARE(Count(kLiveViewLog), 0);
    }

    Sender s;
    QVERIFY(call(s.ctl));
    // Exactly one library call is expected, which also rules out a second attempt behind a
    // successful result.
    QCOMPARE(Count(kStreamPrefix + strLibraryCall), 1);
    QCOMPARE(Count(kErrorBox), 0);
    QCOMPARE(Count(kLiveViewLog), bLogged ? 1 : 0);
    if (bLogged) {
        const StandIn::JournalEntry log = StandIn::Journal::Instance().Last(kLiveViewLog);
        QCOMPARE(log.mapArgs.value("logType").toInt(), 300);
        QCOMPARE(log.mapArgs.value("cameraId").toInt(), kDomeId);
    }

    // Refused: the host's error text, the camera's name, the failure text, the parent.
    StandIn::Journal::Instance().Clear();
    StandIn::Script::Instance().SetAnswer(kStreamPrefix + strLibraryCall, false);
    // A text of the test's own makes it possible to follow the error from the host's answer into
    // the box.
    StandIn::Script::Instance().SetAnswer(QStringLiteral("CPublicClientController::GetErrorInfo"),
                                          QStringLiteral("The dome is busy."));
    QVERIFY(!call(s.ctl));
    QCOMPARE(Count(kLiveViewLog), 0);
    // Rows without a failure text end here: the call returned false and no box was shown, so there
    // are no box arguments to compare.
    if (strFailure.isEmpty()) {
        QCOMPARE(Count(kErrorBox), 0);
        return;
    }
    QCOMPARE(Count(kErrorBox), 1);
    const StandIn::JournalEntry box = StandIn::Journal::Instance().Last(kErrorBox);
    QCOMPARE(box.mapArgs.value("errorInfo").toString(), QStringLiteral("The dome is busy."));
    QCOMPARE(box.mapArgs.value("name").toString(), QString::fromStdString(s.pCamera->GetCameraName()));
    QCOMPARE(box.mapArgs.value("operation").toString(), strFailure);
    // The journal records the parent by its class name, and QFrame is the class of the frame the
    // Sender handed to the control.
    QCOMPARE(box.mapArgs.value("parent").toString(), QStringLiteral("QFrame"));
}

void TestPTZControl::menuFallsBackToPreset95_data()
{
    QTest::addColumn<bool>("bMenuRefused");
    QTest::addColumn<bool>("bPresetRefused");
    QTest::addColumn<QString>("strSent");
    QTest::addColumn<bool>("bDone");
    QTest::newRow("menu opens") << false << false << "Control 56" << true;
    QTest::newRow("preset 95 instead") << true << false << "Control 56,Preset 39" << true;
    // Here PTZMenu() tries both ways and fails, so this is the one row that expects an error box
    // and no log entry.
    QTest::newRow("both refused") << true << true << "Control 56,Preset 39" << false;
}

void TestPTZControl::menuFallsBackToPreset95()
{
    QFETCH(bool, bMenuRefused);
    QFETCH(bool, bPresetRefused);
    QFETCH(QString, strSent);
    QFETCH(bool, bDone);
    Sender s;
    // Each refusal holds for one call only. PTZMenu() sends Control 56 first and turns to the
    // preset call only if that is refused.
    if (bMenuRefused) StandIn::Script::Instance().SetAnswer(kStreamPrefix + "Control", false, 1);
    if (bPresetRefused) StandIn::Script::Instance().SetAnswer(kStreamPrefix + "Preset", false, 1);
    QCOMPARE(s.ctl.PTZMenu(), bDone);
    QCOMPARE(StreamCalls().join(','), strSent);
    if (bMenuRefused) {
        // StreamCalls() shows just the command, 39, so the preset number has to be read from the
        // journal entry itself.
        const StandIn::JournalEntry preset = StandIn::Journal::Instance().Last(kStreamPrefix + "Preset");
        QCOMPARE(preset.mapArgs.value("preset").toInt(), 95);
    }
    // Only a refusal of both is told; a done menu is logged once.
    QCOMPARE(Count(kErrorBox), bDone ? 0 : 1);
    QCOMPARE(Count(kLiveViewLog), bDone ? 1 : 0);
}

void TestPTZControl::zeroChannelBindsAsNoCamera()
{
    // The flag is set in the site and the host started again before the Sender creates its camera,
    // so the new camera object already is a zero channel.
    m_host.EditSite([](sim::SiteData& site) {
        for (sim::SiteCamera& c : site.lstCameras) {
            if (c.nId == kDomeId) c.bZeroChannel = true;
        }
    });
    m_host.Init(TestSupport::CSimHost::NoManager);
    Sender s;
    QVERIFY(CPTZControl::IsZeroChannelCamera(s.pCamera.get()));
    // The Sender did pass a camera to SetCamera(), but a zero channel leaves the control unbound.
    // The commands below then fail without a stream call or an error box.
    QVERIFY(!s.ctl.GetCamera());
    QVERIFY(!s.ctl.IsValid());
    QVERIFY(!s.ctl.PTZControl(21, 0, 4));
    QVERIFY(!s.ctl.PTZPreset(39, 1));
    // These two methods return a number, and -1 is their answer when no camera is bound.
    QCOMPARE(s.ctl.GetLinkageStatus(), -1);
    QCOMPARE(s.ctl.SetManualDeicingStatus(true), -1);
    QVERIFY(StreamCalls().isEmpty());
    QCOMPARE(Count(kErrorBox), 0);

    // A fisheye sender may act without a camera.
    Sender fisheye(kDomeId, true);
    // The same zero channel is used with the fisheye flag on. IsValid() is then true although
    // GetCamera() still returns null, so a valid sender does not guarantee a camera pointer.
    QVERIFY(fisheye.ctl.IsValid());
    QVERIFY(!fisheye.ctl.GetCamera());
}

void TestPTZControl::patrolRead()
{
    // A name the logger must not take as its format.
    const QString strName = QStringLiteral("Gate %s %n 100%");
    m_host.EditSite([strName](sim::SiteData& site) {
        for (sim::SiteCamera& c : site.lstCameras) {
            if (c.nId == kDomeId) c.strName = strName;
        }
    });
    m_host.Init(TestSupport::CSimHost::NoManager);
    Sender s;
    WKL_CRUISEPOINT_V50 struCruise = {};
    QVERIFY(s.ctl.GetPTZPatrol(1, struCruise, 1));
    QCOMPARE(StreamCalls(), QStringList{"GetCruise"});

    StandIn::Journal::Instance().Clear();
    StandIn::Script::Instance().SetAnswer(kStreamPrefix + "GetCruise", false, 1);
    StandIn::Script::Instance().SetAnswer(QStringLiteral("CPublicClientController::GetErrorInfo"),
                                          QStringLiteral("Route %d unknown."));
    // A refused patrol read is reported through the log and not through the error box, unlike the
    // refused commands.
    QVERIFY(!s.ctl.GetPTZPatrol(2, struCruise, 1));
    QCOMPARE(Count(kErrorBox), 0);
    QCOMPARE(m_lstLog.size(), 1);
    const Corvane::LogLine& line = m_lstLog.first();
    QCOMPARE(line.nLevel, 3);
    QCOMPARE(QString::fromStdString(line.strAuthor), QStringLiteral("tpr"));
    // arg() replaces only %1 and does not scan the inserted name again, so "%d" in the text and
    // "%s", "%n" and "100%" in the name remain as they are. The logged line must contain them
    // unchanged.
    QCOMPARE(QString::fromStdString(line.strMessage),
             QStringLiteral("Failed to get patrol information.Camera Name is %1. Error Info is Route %d unknown.").arg(strName));
    QVERIFY(QString::fromStdString(line.strFile).contains("PTZControl"));

    // Device kinds 5 and 100 are not read at all.
    for (int nKind : {5, 100}) {
        m_host.EditSite([nKind](sim::SiteData& site) {
            for (sim::SiteCamera& c : site.lstCameras) {
                if (c.nId == kDomeId) c.ptz.nDeviceKind = nKind;
            }
        });
        m_host.Init(TestSupport::CSimHost::NoManager);
        // The list still holds the line from the refused read above, or it would spoil the check
        // that these device kinds log nothing.
        m_lstLog.clear();
        // A new Sender is needed in each round, so that its camera is created from the site just
        // edited.
        Sender refused;
        QVERIFY(!refused.ctl.GetPTZPatrol(1, struCruise, 1));
        QVERIFY(StreamCalls().isEmpty());
        QVERIFY(m_lstLog.isEmpty());
    }
}

void TestPTZControl::storedPresetNamesInLocalCodePage()
{
    // Set explicitly so that the result does not depend on the code page of the machine running
    // the test.
    QVERIFY(TestSupport::CSimHost::SetLocalCodePage("GB18030"));
    Sender s;
    const QString strName = QStringLiteral("东门 Gate");
    QVERIFY(s.ctl.SetStoredPresetName(strName, 7));
    // The host keeps the local code page's bytes; another object of the camera reads them back.
    vantreldesk::IPTZState* pState = s.pCamera->GetPTZState();
    QVERIFY(pState);
    // In GB18030 the two Chinese characters take 2 bytes each and " Gate" takes 5, so 9 bytes are
    // stored. UTF-8 would need 11, so the comparison tells the two encodings apart.
    QCOMPARE(QByteArray::fromStdString(pState->GetPresetName(7)), QTextCodec::codecForName("GB18030")->fromUnicode(strName));
    Sender other;
    QCOMPARE(other.ctl.GetStoredPresetName(7), strName);
    // A preset number that was never given a name reads as an empty string.
    QCOMPARE(other.ctl.GetStoredPresetName(8), QString());
}

void TestPTZControl::sharedStatesWithoutAndWithStateObject()
{
    // Without a state object every state reads false and nothing is kept.
    {
        QFrame parent;
        // Created directly, because Sender would make an ordinary simulated camera that has a
        // state object.
        CStatelessCamera camera(kDomeId);
        CPTZControl ctl(&parent, false);
        ctl.SetCamera(&camera);
        ctl.SetLightState(true);
        QVERIFY(!ctl.GetLightState());
        QVERIFY(!ctl.SetAutoScanState(true, 4));
        QVERIFY(!ctl.GetAutoScanState());
        QVERIFY(!ctl.SetStoredPresetName(QStringLiteral("Door"), 1));
        QCOMPARE(ctl.GetStoredPresetName(1), QString());
    }
    // With one, a state written through one sender is read through another
    // sender holding another object of the same camera.
    Sender a;
    // Both senders own separate camera objects with the same id 101, so a value seen by both
    // cannot live in either sender or camera object alone.
    Sender b;
    a.ctl.SetLightState(true);
    a.ctl.SetWiperState(true);
    QVERIFY(a.ctl.SetAutoScanState(true, 4));
    a.ctl.SetPatternRecordState(true);
    a.ctl.SetPatternRunState(true);
    a.ctl.SetPatrolRunState(true);
    QVERIFY(b.ctl.GetLightState() && b.ctl.GetWiperState() && b.ctl.GetAutoScanState());
    QVERIFY(b.ctl.GetPatternRecordState() && b.ctl.GetPatternRunState() && b.ctl.GetPatrolRunState());
    // Written by b and read by a, which shows that sharing works in both directions and that a
    // state can be switched off again.
    b.ctl.SetLightState(false);
    QVERIFY(!a.ctl.GetLightState());
    // Unbound, the sender reads nothing.
    a.ctl.SetCamera(nullptr);
    // The wiper state is still on for the camera, as set above, but a sender without a camera
    // answers false.
    QVERIFY(!a.ctl.GetWiperState());
}

QTEST_MAIN(TestPTZControl)
#include "tst_PTZControl.moc"
