// The PTZ panel's core: press and hold, the pane's entries, the 3D
// judgement, toggles and de-icing, binding and abilities, the special modes.
#include <QSignalSpy>
#include <QtTest>

#include <Featurix/BasicCapability.h>
#include <Featurix/DynChannelAbility.h>
#include <Featurix/PTZAbility.h>
#include <SimHost.h>

#include "PtzPanelFixture.h"

using PtzTest::CPanel;

namespace {

// A PTZ library call as "Name command" ("Control 24"), or the bare name for
// a call without a command.
QStringList Commands(qint64 nMark)
{
    // Builds the readable form of the journal that nearly every test here compares against.
    // Entries keep the order of the calls, so an exact list comparison checks the order as well as
    // the absence of further calls.
    QStringList lstOut;
    for (const StandIn::JournalEntry& entry : PtzTest::EntriesSince(nMark, PtzTest::kStreamPrefix)) {
        // Keeps what follows the last "::", so the expected lists need no stream prefix.
        const QString strName = entry.strCall.section(QStringLiteral("::"), -1);
        // SetStream is dropped so that the expected lists name only the calls a test is about.
        if (strName == QLatin1String("SetStream")) {
            continue;
        }
        QString strText = strName;
        // A call recorded without a command stays a bare name, which is why one-touch focus is
        // expected as "FocusOnePush".
        if (entry.mapArgs.contains(QStringLiteral("command"))) {
            strText += QLatin1Char(' ') + entry.mapArgs.value(QStringLiteral("command")).toString();
        }
        // The suffix appears only when the call recorded a stop flag. Command 24 with stop false
        // becomes "Control 24 start", while a preset call ends after its number, as in "Preset
        // 39".
        if (entry.mapArgs.contains(QStringLiteral("stop"))) {
            strText += entry.mapArgs.value(QStringLiteral("stop")).toBool() ? QStringLiteral(" stop")
                                                                            : QStringLiteral(" start");
        }
        lstOut << strText;
    }
    return lstOut;
}

// Looks the button up by its object name, so the strings in the data table have to follow any
// renaming in the form. In a debug build a name that matches nothing ends at the assertion.
QPushButton* Button(const CPanel& panel, const char* szName)
{
    QPushButton* pButton = panel->findChild<QPushButton*>(QString::fromLatin1(szName));
    Q_ASSERT(pButton);
    return pButton;
}

// This has to equal the panel's own style sheet for a pressed button character for character,
// because LooksPressed compares whole strings. A changed image path or an added space in the panel
// makes every pressed-look check fail.
const char* const kPressedLook =
    "QPushButton{border-image:url(:/VantrelGUIToolkit/Button/Images/Button/ButtonHover.png);}";

bool LooksPressed(QPushButton* pButton)
{
    return pButton->styleSheet() == QLatin1String(kPressedLook);
}

// Hands the key event straight to the widget, whichever widget has the focus. sendEvent returns
// after the event was handled and does not take ownership, so the event can live on the stack and
// the journal can be read right after the call.
void SendKey(QWidget* pWidget, QEvent::Type type, int iKey, bool bAutoRepeat)
{
    QKeyEvent event(type, iKey, Qt::NoModifier, QString(), bAutoRepeat);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace

// Tests panels on a simulated site. The usual pattern is to take a mark in the journal, act on a
// panel through its widgets or its public methods, and compare the entries recorded since the mark
// with the expected calls, boxes or right checks. CPanel wraps the window under test; by default
// it is bound to camera 101, which init() loads as a dome before each test and each data row.
class TestPTZControlWnd : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    // Runs before every test function and again for every row of a data-driven one, so no site
    // change or cached ability carries over between rows. The host has to be set up before the
    // site is loaded. A test that needs other camera settings calls LoadDome again before it
    // builds its panel.
    void init()
    {
        m_host.Init(TestSupport::CSimHost::NoManager);
        // Loading the site empties the capability library's PTZ caches.
        PtzTest::LoadDome(101);
    }
    void cleanup() { m_host.Cleanup(); }

    void buttonsSendTheirCommand_data();
    void buttonsSendTheirCommand();
    void pressesThatSendNothing();
    void eagleEyeAndFisheyePressesEmitSignals();
    void ptzControlMapsTypes_data();
    void ptzControlMapsTypes();
    void ptzControlRefusals();
    void ptzControlJudges3D_data();
    void ptzControlJudges3D();
    void paneEntriesForward();
    void modeButtonsAndHooks();
    void togglesFlipOnSuccessOnlyAndReachEveryPanel();
    void oneTouchFlipsOnSuccessOnly();
    void wiperWithoutStatusDoesNotSwing();
    void patternAndPatrolButtons_data();
    void patternAndPatrolButtons();
    void deicing_data();
    void deicing();
    void bindingReadsAbilitiesOnceAndKeepsQuiet_data();
    void bindingReadsAbilitiesOnceAndKeepsQuiet();
    void unbindAndRebind();
    void cloudCamera();
    void abilityCache();
    void fisheyeLayouts();
    void rightRefusedSendsNothing();
    void rightAskedOncePerGesture();
};

void TestPTZControlWnd::buttonsSendTheirCommand_data()
{
    // The first column is the button's object name in the form, the second the command number
    // expected in the journal. A new button that is pressed and held needs one row here and is
    // then covered for mapping, start, stop and speed.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("command");
    QTest::newRow("up") << "m_pBtnUp" << 21;
    QTest::newRow("down") << "m_pBtnDown" << 22;
    QTest::newRow("left") << "m_pBtnLeft" << 23;
    QTest::newRow("right") << "m_pBtnRight" << 24;
    QTest::newRow("up-left") << "m_pBtnLeftUp" << 25;
    QTest::newRow("up-right") << "m_pBtnRightUp" << 26;
    QTest::newRow("down-left") << "m_pBtnLeftDown" << 27;
    QTest::newRow("down-right") << "m_pBtnRightDown" << 28;
    QTest::newRow("zoom in") << "m_pBtnFocusDistanceAdd" << 11;
    QTest::newRow("zoom out") << "m_pBtnFocusDistanceSub" << 12;
    QTest::newRow("focus near") << "m_pBtnFocusPointAdd" << 13;
    QTest::newRow("focus far") << "m_pBtnFocusPointSub" << 14;
    QTest::newRow("iris open") << "m_pBtnApertureAdd" << 15;
    QTest::newRow("iris close") << "m_pBtnApertureSub" << 16;
}

void TestPTZControlWnd::buttonsSendTheirCommand()
{
    QFETCH(QString, button);
    QFETCH(int, command);
    CPanel panel;
    QPushButton* pButton = Button(panel, button.toLatin1().constData());
    // Checks the mapping on its own first, so a wrong table entry is told apart from a press that
    // fails to send.
    QCOMPARE(panel->GetButtonCommand(pButton), command);

    // The slider is moved away from 4, the speed that eagleEyeAndFisheyePressesEmitSignals sees
    // from a slider left alone. A panel that ignored the slider would then not pass with 6.
    panel.Ui()->m_pSliderSpeed->setValue(6);
    const qint64 nMark = PtzTest::Mark();
    QTest::mousePress(pButton, Qt::LeftButton);
    QTest::mouseRelease(pButton, Qt::LeftButton);
    const QString strCommand = QString::number(command);
    QCOMPARE(Commands(nMark), QStringList({"Control " + strCommand + " start", "Control " + strCommand + " stop"}));
    // Both the start and the stop are in this list. The first entry is the start, and its speed is
    // the one checked.
    const QList<StandIn::JournalEntry> lstCalls = PtzTest::EntriesSince(nMark, PtzTest::kStreamPrefix + "Control");
    QCOMPARE(lstCalls.first().mapArgs.value("speed").toInt(), 6);
}

// Goes through the cases in which a press has to stay without a command: the wrong mouse button, a
// disabled button, a panel without a camera, and a device without a login.
void TestPTZControlWnd::pressesThatSendNothing()
{
    CPanel panel;
    QPushButton* pRight = panel.Ui()->m_pBtnRight;

    qint64 nMark = PtzTest::Mark();
    QTest::mousePress(pRight, Qt::RightButton);
    QTest::mouseRelease(pRight, Qt::RightButton);
    QCOMPARE(Commands(nMark), QStringList());

    pRight->setEnabled(false);
    // GetButtonCommand answers -1 when a button has nothing to send while held. That covers a
    // direction button as long as it is disabled, and the middle button, which toggles auto scan
    // on a click instead.
    QCOMPARE(panel->GetButtonCommand(pRight), -1);
    QCOMPARE(panel->GetButtonCommand(panel.Ui()->m_pBtnMiddle), -1);
    QTest::mousePress(pRight, Qt::LeftButton);
    QTest::mouseRelease(pRight, Qt::LeftButton);
    QCOMPARE(Commands(nMark), QStringList());

    // A panel without a camera.
    CPanel unbound(-1);
    nMark = PtzTest::Mark();
    QTest::mousePress(unbound.Ui()->m_pBtnUp, Qt::LeftButton);
    QTest::mouseRelease(unbound.Ui()->m_pBtnUp, Qt::LeftButton);
    unbound.Ui()->m_pBtnLight->click();
    unbound.Ui()->m_pBtnMiddle->click();
    QCOMPARE(Commands(nMark), QStringList());
    // Without a camera the panel gives up before it asks for the right, so neither a command nor a
    // question is recorded.
    QCOMPARE(PtzTest::RightChecksSince(nMark), 0);

    // Arrow keys with a device that is not logged in.
    sim::SiteData site = sim::CSiteLoader::DefaultSite();
    // Only the device reference is broken; the camera keeps its PTZ flag. The missing login is
    // therefore the one reason left for the panel to send nothing.
    for (sim::SiteCamera& camera : site.lstCameras) {
        if (camera.nId == 101) {
            camera.ptz.bPtz = true;
            camera.strDeviceGuid = QStringLiteral("NO-SUCH-DEVICE");
        }
    }
    sim::CSite::Instance().Load(site);
    CPanel offline;
    // Confirms the precondition. If the camera still had a login, the empty command list below
    // would say nothing about the login check.
    QCOMPARE(PtzTest::Camera(101)->GetLoginID(), -1);
    nMark = PtzTest::Mark();
    SendKey(offline.Wnd(), QEvent::KeyPress, Qt::Key_Left, false);
    SendKey(offline.Wnd(), QEvent::KeyRelease, Qt::Key_Left, false);
    // The public entry refuses as well and says so with false, so the login check is not tied to
    // the key handling.
    QVERIFY(!offline->PtzControl(CPTZControlWnd::PTZ_UP, false, 0, -1, false, std::string()));
    QCOMPARE(Commands(nMark), QStringList());
}

// Eagle-eye and fisheye panels turn presses into signals for their host and leave the PTZ library
// alone. The signals carry the same command numbers as the buttons of an ordinary panel, followed
// by the speed: zoom in gives 11 and 4.
void TestPTZControlWnd::eagleEyeAndFisheyePressesEmitSignals()
{
    // Camera 103 is an eagle-eye channel of the site.
    PtzTest::LoadDome(103);
    CPanel eagle(103);
    QVERIFY(eagle->IsEagleEye());
    QSignalSpy spyStart(eagle.Wnd(), &CPTZControlWnd::SignalEagleControl);
    QSignalSpy spyStop(eagle.Wnd(), &CPTZControlWnd::SignalEagleControlStop);
    QSignalSpy spyScan(eagle.Wnd(), &CPTZControlWnd::SignalEagleAutoScanClicked);
    qint64 nMark = PtzTest::Mark();
    QTest::mousePress(eagle.Ui()->m_pBtnFocusDistanceAdd, Qt::LeftButton);
    QTest::mouseRelease(eagle.Ui()->m_pBtnFocusDistanceAdd, Qt::LeftButton);
    // Two clicks make one full turn of the toggle. The first emits the speed 4, the second emits
    // 0, and the auto scan state is off again at the end.
    eagle.Ui()->m_pBtnMiddle->click();
    eagle.Ui()->m_pBtnMiddle->click();
    QCOMPARE(spyStart.size(), 1);
    QCOMPARE(spyStart.first(), QVariantList({11, 4}));
    QCOMPARE(spyStop.size(), 1);
    // Auto scan turns the view: the speed to start, 0 to stop; the state flips.
    QCOMPARE(spyScan.size(), 2);
    QCOMPARE(spyScan.at(0).at(0).toInt(), 4);
    QCOMPARE(spyScan.at(1).at(0).toInt(), 0);
    QVERIFY(!eagle.Control()->GetAutoScanState());
    QCOMPARE(Commands(nMark), QStringList());

    // A fisheye panel acts without a camera.
    CPanel fisheye(-1, std::string(), false, true);
    // The constructor's flags after the session are, in order, fisheye cruise, fisheye and ability
    // cache. This panel has only the second set and no camera, and still reacts to presses.
    QSignalSpy spyFishStart(fisheye.Wnd(), &CPTZControlWnd::SignalPTZControlStart);
    QSignalSpy spyFishStop(fisheye.Wnd(), &CPTZControlWnd::SignalPTZControlStop);
    QSignalSpy spyFishScan(fisheye.Wnd(), &CPTZControlWnd::SignalPTZAutoScanClicked);
    nMark = PtzTest::Mark();
    QTest::mousePress(fisheye.Ui()->m_pBtnLeft, Qt::LeftButton);
    QTest::mouseRelease(fisheye.Ui()->m_pBtnLeft, Qt::LeftButton);
    fisheye.Ui()->m_pBtnMiddle->click();
    QCOMPARE(spyFishStart.size(), 1);
    QCOMPARE(spyFishStart.first(), QVariantList({23, 4}));
    QCOMPARE(spyFishStop.size(), 1);
    QCOMPARE(spyFishScan.size(), 1);
    QCOMPARE(spyFishScan.first().at(0).toInt(), 4);
    QCOMPARE(Commands(nMark), QStringList());
    // A signal to the host costs no right check in this panel.
    QCOMPARE(PtzTest::RightChecksSince(nMark), 0);
}

void TestPTZControlWnd::ptzControlMapsTypes_data()
{
    // The type column is the number of a PtzControlType value, which differs from the command
    // number sent: type 12 (right) leads to command 24. The param column matters for presets and
    // patrols only. Patrol 3 sends "Cruise 37", while patrol 0 has no route and sends nothing.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("param");
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("focus near") << 1 << false << 0 << QStringList{"Control 13 start"};
    QTest::newRow("focus far stop") << 2 << true << 0 << QStringList{"Control 14 stop"};
    QTest::newRow("zoom in") << 3 << false << 0 << QStringList{"Control 11 start"};
    QTest::newRow("zoom out") << 4 << false << 0 << QStringList{"Control 12 start"};
    QTest::newRow("iris open") << 5 << false << 0 << QStringList{"Control 15 start"};
    QTest::newRow("iris close") << 6 << false << 0 << QStringList{"Control 16 start"};
    QTest::newRow("light") << 7 << false << 0 << QStringList{"Control 2 start"};
    QTest::newRow("wiper") << 8 << false << 0 << QStringList{"Control 3 start"};
    QTest::newRow("auto scan") << 9 << false << 0 << QStringList{"Control 29 start"};
    QTest::newRow("up") << 10 << false << 0 << QStringList{"Control 21 start"};
    QTest::newRow("up-right") << 11 << false << 0 << QStringList{"Control 26 start"};
    QTest::newRow("right") << 12 << false << 0 << QStringList{"Control 24 start"};
    QTest::newRow("down-right") << 13 << false << 0 << QStringList{"Control 28 start"};
    QTest::newRow("down") << 14 << false << 0 << QStringList{"Control 22 start"};
    QTest::newRow("down-left") << 15 << false << 0 << QStringList{"Control 27 start"};
    QTest::newRow("left") << 16 << false << 0 << QStringList{"Control 23 start"};
    QTest::newRow("up-left stop") << 17 << true << 0 << QStringList{"Control 25 stop"};
    QTest::newRow("one-touch focus") << 18 << false << 0 << QStringList{"FocusOnePush"};
    QTest::newRow("lens reset") << 19 << false << 0 << QStringList{"ResetLens"};
    QTest::newRow("call preset 5") << 20 << false << 5 << QStringList{"Preset 39"};
    QTest::newRow("run patrol 3") << 21 << false << 3 << QStringList{"Cruise 37"};
    QTest::newRow("run patrol 0: no route") << 21 << false << 0 << QStringList();
    QTest::newRow("run pattern") << 22 << false << 0 << QStringList{"Track 36"};
    QTest::newRow("run selected pattern") << 36 << false << 0 << QStringList{"TrackEx 36"};
    QTest::newRow("23: nothing") << 23 << false << 0 << QStringList();
    QTest::newRow("35: nothing") << 35 << false << 0 << QStringList();
    QTest::newRow("0: nothing") << 0 << false << 0 << QStringList();
}

void TestPTZControlWnd::ptzControlMapsTypes()
{
    QFETCH(int, type);
    QFETCH(bool, stop);
    QFETCH(int, param);
    QFETCH(QStringList, commands);
    CPanel panel;
    const qint64 nMark = PtzTest::Mark();
    // The fifth argument is the flag for the 3D judgement. With false the command goes out
    // directly; ptzControlJudges3D covers the other value.
    const bool bResult = panel->PtzControl(static_cast<CPTZControlWnd::PtzControlType>(type), stop, param, -1, false,
                                           std::string());
    QCOMPARE(Commands(nMark), commands);
    // A false result does not mean that nothing was sent. Types 18, 19 and 36 record their call
    // and still return false, so the command list above is the real check. For the other sending
    // types the result is left unchecked.
    if (commands.isEmpty() || type == 18 || type == 19 || type == 36) {
        QVERIFY(!bResult);
    }
    // The pane's entries ask no right: the pane asked before it forwarded.
    QCOMPARE(PtzTest::RightChecksSince(nMark), 0);
    // The selected pattern's number comes from the id list of the panel and not from param, which
    // is 0 in this row. An untouched list gives id 1.
    if (type == 36) {
        QCOMPARE(PtzTest::EntriesSince(nMark, PtzTest::kStreamPrefix + "TrackEx").first().mapArgs.value("id").toInt(), 1);
    }
}

// Covers the entries a panel turns down: preset, patrol and pattern through a cloud session, a
// pattern without an id, and every entry used here on a panel without a camera.
void TestPTZControlWnd::ptzControlRefusals()
{
    CPanel panel(101, "cloud-session");
    const qint64 nMark = PtzTest::Mark();
    // The parameter is 1 so that the session is the only reason for the refusal. With 0 the patrol
    // would be turned down anyway for want of a route.
    for (CPTZControlWnd::PtzControlType enumType :
         {CPTZControlWnd::PTZ_CALL_PRESET, CPTZControlWnd::PTZ_RUN_PATROL, CPTZControlWnd::PTZ_RUN_PATTERN}) {
        QVERIFY(!panel->PtzControl(enumType, false, 1, -1, false, "cloud-session"));
    }
    QCOMPARE(Commands(nMark), QStringList());
    // A direction through the session goes out.
    panel->PtzControl(CPTZControlWnd::PTZ_LEFT, false, 0, -1, false, "cloud-session");
    QCOMPARE(Commands(nMark), QStringList{"Control 23 start"});

    // An empty id list sends no pattern.
    panel.Ui()->combPatternID->clear();
    const qint64 nMark2 = PtzTest::Mark();
    QVERIFY(!panel->PtzControl(CPTZControlWnd::PTZ_RUN_SELECTED_PATTERN, false, 0, -1, false, std::string()));
    QCOMPARE(Commands(nMark2), QStringList());

    // No camera.
    CPanel unbound(-1);
    QVERIFY(!unbound->PtzControl(CPTZControlWnd::PTZ_UP, false, 0, -1, false, std::string()));
    // The control structure is null here, so the missing camera has to be noticed before the
    // structure is read.
    QVERIFY(!unbound->Control3DPTZ(nullptr, false));
    QVERIFY(!unbound->SetLinkageStatus(true));
    QCOMPARE(unbound->GetLinkageStatus(), -1);
}

void TestPTZControlWnd::ptzControlJudges3D_data()
{
    // cache: -1 nothing cached, 0 cached no, 1 cached yes (device level,
    // channel level); device: the site's answers; fail: the device reads fail.
    QTest::addColumn<int>("deviceCache");
    QTest::addColumn<int>("channelCache");
    QTest::addColumn<bool>("device3D");
    QTest::addColumn<bool>("channel3D");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<bool>("support");
    // Where an answer is cached, the site is set to say something else wherever that matters. In
    // the first row the cache says yes and both device levels say no, so the expected yes can only
    // come from the cache. In the last row the site says yes at both levels but cannot be read,
    // which counts as no.
    QTest::newRow("cache hit yes") << 1 << 1 << false << false << false << true;
    QTest::newRow("cache hit no") << 0 << 0 << true << true << false << false;
    QTest::newRow("channel cache decides") << 1 << 0 << false << false << false << false;
    QTest::newRow("miss, device yes") << -1 << -1 << true << true << false << true;
    QTest::newRow("miss, device no") << -1 << -1 << false << false << false << false;
    QTest::newRow("miss, channel yes") << -1 << -1 << false << true << false << true;
    QTest::newRow("miss, reads fail") << -1 << -1 << true << true << true << false;
}

// With the judgement flag set, a camera that supports 3D positioning makes PtzControl return true
// without sending anything. A camera that does not support it gets the ordinary command. Either
// way the judgement ends up in both caches.
void TestPTZControlWnd::ptzControlJudges3D()
{
    QFETCH(int, deviceCache);
    QFETCH(int, channelCache);
    QFETCH(bool, device3D);
    QFETCH(bool, channel3D);
    QFETCH(bool, fail);
    QFETCH(bool, support);
    // Loading has to come before the caches are filled, because it empties them. The flags say
    // what the simulated device answers if the panel has to ask.
    PtzTest::LoadDome(101, [&](sim::SitePtz& ptz) {
        ptz.b3DPtz = device3D;
        ptz.b3DPtzChannel = channel3D;
    });
    vantreldesk::ICamera* pCamera = PtzTest::Camera(101);
    const std::string strKeyA = pCamera->GetDeviceIdentityA();
    const std::string strKeyB = pCamera->GetDeviceIdentityB();
    // -1 leaves the level unset, which is not the same as a cached no: an unset level sends the
    // panel to the device, a cached 0 does not.
    if (deviceCache >= 0) {
        Featurix::BasicCapability::SaveIsSupper3DPTZAbility(deviceCache == 1, strKeyA, strKeyB);
    }
    if (channelCache >= 0) {
        Featurix::DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(channelCache == 1, strKeyA, strKeyB,
                                                                         pCamera->GetChannelNo());
    }
    if (fail) {
        StandIn::Script::Instance().SetAnswer("BasicCapability::GetBasicCapability", false);
        StandIn::Script::Instance().SetAnswer("DynChannelAbility::GetDynChannelAbility", false);
    }
    CPanel panel;
    // One direction and one zoom type, so that the judgement is checked for both kinds of
    // movement. In the rows without a cached answer the first round fills the caches and the
    // second runs with them filled.
    for (CPTZControlWnd::PtzControlType enumType : {CPTZControlWnd::PTZ_RIGHT, CPTZControlWnd::PTZ_ZOOM_IN}) {
        const qint64 nMark = PtzTest::Mark();
        const bool bResult = panel->PtzControl(enumType, false, 0, -1, true, std::string());
        if (support) {
            QVERIFY(bResult);
            QCOMPARE(Commands(nMark), QStringList());
        } else {
            QCOMPARE(Commands(nMark).size(), 1);
        }
        // Ends the movement before the next type starts. Each round takes its own mark, so this
        // stop does not count towards the single command expected there.
        panel->PtzControl(enumType, true, 0, -1, false, std::string());
    }
    // The answer is kept at both levels.
    bool bDevice = !support;
    // Both variables start with the opposite of the expected value, so a getter that reported
    // success without writing its result would be caught.
    bool bChannel = !support;
    QVERIFY(Featurix::BasicCapability::GetIsSupper3DPTZAbility(bDevice, strKeyA, strKeyB));
    QVERIFY(Featurix::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(bChannel, strKeyA, strKeyB,
                                                                           pCamera->GetChannelNo()));
    // The final judgement is stored at both levels, not each level's own answer. In the row
    // "channel cache decides" the device level starts as yes and the channel level as no;
    // afterwards both read no. A failed read is stored as no in the same way.
    QCOMPARE(bDevice, support);
    QCOMPARE(bChannel, support);
    // Without the flag the command goes out whatever the camera supports.
    const qint64 nMark = PtzTest::Mark();
    panel->PtzControl(CPTZControlWnd::PTZ_UP, false, 0, -1, false, std::string());
    QCOMPARE(Commands(nMark), QStringList{"Control 21 start"});
}

// These entries pass straight through to the library, in the order of the calls and without a
// right check.
void TestPTZControlWnd::paneEntriesForward()
{
    PtzTest::LoadDome(101, [](sim::SitePtz& ptz) { ptz.b3DPtz = true; });
    CPanel panel;
    const qint64 nMark = PtzTest::Mark();
    panel->SelZoomIn(10, 20, 30, 40);
    panel->RegionalExposure(1, 2, 3, 4);
    panel->RegionalFocus(5, 6, 7, 8);
    panel->ManualTrack(0.1f, 0.2f, 0.3f, 0.4f, 0);
    // The zeroed structure is enough, because the test looks only at whether a call is made and
    // not at its coordinates.
    tagKB3DPTZCONTROL struControl = {};
    // With the flag set on a camera that supports 3D, the call reports false. Six calls are made
    // on the panel but five names are expected: of the two Control3DPTZ calls just one shows up as
    // Control.
    QVERIFY(!panel->Control3DPTZ(&struControl, true));
    panel->Control3DPTZ(&struControl, false);
    QCOMPARE(PtzTest::CallNamesSince(nMark),
             QStringList({"SelZoomIn", "RegionalExposure", "RegionalFocus", "ManualTrack", "Control"}));
    QCOMPARE(PtzTest::RightChecksSince(nMark), 0);
}

// Follows the modes that work together with the on-screen controller. A mode has up to three
// traces, the flag in the panel, the look of its button and the signal to the controller, and the
// modes differ in which of them change at the click.
void TestPTZControlWnd::modeButtonsAndHooks()
{
    PtzTest::LoadDome(101, [](sim::SitePtz& ptz) {
        ptz.bRegionalExposure = true;
        ptz.bRegionalFocus = true;
        ptz.bManualFaceSnap = true;
    });
    CPanel panel;
    Ui::CPTZControlClass* pUi = panel.Ui();
    QSignalSpy spy3D(panel.Wnd(), &CPTZControlWnd::SignalOpen3DPos);
    QSignalSpy spyFocus(panel.Wnd(), &CPTZControlWnd::SignalOpenRegionalFocus);
    QSignalSpy spyExposure(panel.Wnd(), &CPTZControlWnd::SignalOpenRegionalExposure);

    pUi->m_pBtn3D->click();
    QVERIFY(panel->IsOpen3DPos());
    QVERIFY(LooksPressed(pUi->m_pBtn3D));
    QCOMPARE(spy3D.last().at(0).toBool(), true);
    // Closing the panel's window switches 3D positioning off.
    emit panel->SignalPTZWndClosed();
    // The window only emits the signal; switching the mode off and telling the controller with a
    // second signal is the panel's reaction to it.
    QVERIFY(!panel->IsOpen3DPos());
    QCOMPARE(spy3D.last().at(0).toBool(), false);

    // Regional exposure changes its look at once; regional focus waits for
    // the on-screen controller's answer.
    pUi->m_pBtnRegionalExposure->click();
    QVERIFY(panel->IsOpenRegionalExposure());
    QVERIFY(LooksPressed(pUi->m_pBtnRegionalExposure));
    QCOMPARE(spyExposure.last().at(0).toBool(), true);
    pUi->m_pBtnRegionalFocus->click();
    QCOMPARE(spyFocus.last().at(0).toBool(), true);
    QVERIFY(!panel->IsOpenRegionalFocus());
    QVERIFY(!LooksPressed(pUi->m_pBtnRegionalFocus));
    // Plays the controller's answer. Only this call turns the button to the pressed look; the
    // click before it did no more than send the request.
    panel->SetOpenRegionalFocus(true);
    QVERIFY(LooksPressed(pUi->m_pBtnRegionalFocus));
    pUi->m_pBtnRegionalFocus->click();
    QCOMPARE(spyFocus.last().at(0).toBool(), false);

    // A device that answers no leaves the mode off.
    PtzTest::FailLivora("IsSupportRegionalExposure");
    // This click closes the mode opened further up and does not use up the scripted refusal. The
    // next click tries to open it, meets the refusal and shows one box, which is why the mark is
    // taken between the two.
    pUi->m_pBtnRegionalExposure->click();
    QVERIFY(!panel->IsOpenRegionalExposure());
    const qint64 nMark = PtzTest::Mark();
    pUi->m_pBtnRegionalExposure->click();
    QVERIFY(!panel->IsOpenRegionalExposure());
    QCOMPARE(PtzTest::LastErrorBoxesSince(nMark).size(), 1);

    // Manual face snap takes the on-screen controller into 3D positioning.
    const int n3D = spy3D.size();
    pUi->m_pBtnManualFaceSnap->click();
    QVERIFY(panel->IsManualFaceSnap());
    // Counts from a remembered size, because the earlier clicks already left entries in this spy.
    // Exactly one more signal is allowed.
    QCOMPARE(spy3D.size(), n3D + 1);
    QCOMPARE(spy3D.last().at(0).toBool(), true);

    // The hooks set flag and look.
    panel->SetOpenManualTrack(true);
    QVERIFY(LooksPressed(pUi->m_pBtnManualTrack));
    panel->SetOpenBallLinkage(true);
    QVERIFY(panel->IsOpenBallLinkage());
    panel->StopRunningActions(false, false, false, true);
    QVERIFY(!panel->IsOpen3DPos());
}

// Two panels on the same camera share the state of light, wiper and auto scan. A change made in
// one has to reach the flags and the button looks of the other, and a command that fails must
// change neither.
void TestPTZControlWnd::togglesFlipOnSuccessOnlyAndReachEveryPanel()
{
    CPanel first;
    CPanel second;
    QPushButton* pLight1 = first.Ui()->m_pBtnLight;
    QPushButton* pLight2 = second.Ui()->m_pBtnLight;

    // A refused switch leaves the light off in both.
    PtzTest::FailLivora("Control");
    qint64 nMark = PtzTest::Mark();
    pLight1->click();
    // The journal records the attempt, not its success, so a refused switch is listed like an
    // accepted one.
    QCOMPARE(Commands(nMark), QStringList{"Control 2 start"});
    QCOMPARE(PtzTest::LastErrorBoxesSince(nMark).size(), 1);
    QVERIFY(!first.Control()->GetLightState());
    QVERIFY(!LooksPressed(pLight1));

    nMark = PtzTest::Mark();
    pLight1->click();
    // The command is a start again. Had the refused click flipped the state, this one would have
    // sent a stop.
    QCOMPARE(Commands(nMark), QStringList{"Control 2 start"});
    QVERIFY(second.Control()->GetLightState());
    QVERIFY(LooksPressed(pLight1));
    QVERIFY(LooksPressed(pLight2));
    // Both blink: the icon's phase flips with the timer.
    const bool bPhase = pLight2->isCheckable();
    // The blink depends on a timer, which fires only while events are processed. The macro keeps
    // processing them and ends as soon as the phase has changed, at the latest after 5000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(pLight2->isCheckable() != bPhase, 5000);

    // The second panel switches it off for both.
    nMark = PtzTest::Mark();
    // The second panel sends a stop although the light was switched on from the first, because the
    // next command is chosen from the shared state.
    pLight2->click();
    QCOMPARE(Commands(nMark), QStringList{"Control 2 stop"});
    QVERIFY(!LooksPressed(pLight1));

    // The wiper and auto scan alike.
    second.Ui()->m_pBtnWiper->click();
    QVERIFY(LooksPressed(first.Ui()->m_pBtnWiper));
    second.Ui()->m_pBtnMiddle->click();
    QVERIFY(first.Control()->GetAutoScanState());
    QVERIFY(LooksPressed(first.Ui()->m_pBtnMiddle));

    // A direction held while auto scan runs ends the scan's state first,
    // without a command of its own.
    nMark = PtzTest::Mark();
    QTest::mousePress(first.Ui()->m_pBtnUp, Qt::LeftButton);
    // Checked before the release, so the scan's state has to end with the press itself. The
    // journal then holds only command 21, with no stop for the scan's command 29.
    QVERIFY(!second.Control()->GetAutoScanState());
    QVERIFY(!LooksPressed(second.Ui()->m_pBtnMiddle));
    QTest::mouseRelease(first.Ui()->m_pBtnUp, Qt::LeftButton);
    QCOMPARE(Commands(nMark), QStringList({"Control 21 start", "Control 21 stop"}));
}

// One-touch patrol and one-touch park follow the same rule, so both run through one loop over a
// table of button, library call and state getter.
void TestPTZControlWnd::oneTouchFlipsOnSuccessOnly()
{
    CPanel panel;
    const struct
    {
        QPushButton* pButton;
        const char* szCall;
        bool (CPTZControlWnd::*pState)() const;
    } buttons[] = {
        {panel.Ui()->m_pBtnCurise, "OneTouchCurise", &CPTZControlWnd::IsOneTouchPatrol},
        {panel.Ui()->m_pBtnLighthouse, "OneTouchLightHouse", &CPTZControlWnd::IsOneTouchPark},
    };
    for (const auto& button : buttons) {
        const QString strCall = PtzTest::kStreamPrefix + button.szCall;
        // Only the first call fails. The three clicks are a failed start, a start that works and a
        // stop, so the state reads off, on, off and the recorded start flags are true, true,
        // false.
        PtzTest::FailLivora(button.szCall);
        qint64 nMark = PtzTest::Mark();
        button.pButton->click();
        QVERIFY(!(panel.Wnd()->*button.pState)());
        button.pButton->click();
        QVERIFY((panel.Wnd()->*button.pState)());
        button.pButton->click();
        QVERIFY(!(panel.Wnd()->*button.pState)());
        QList<bool> lstStarts;
        for (const StandIn::JournalEntry& entry : PtzTest::EntriesSince(nMark, strCall)) {
            lstStarts << entry.mapArgs.value("start").toBool();
        }
        // The failed start did not make the next click a stop.
        QCOMPARE(lstStarts, QList<bool>({true, true, false}));
    }
}

void TestPTZControlWnd::wiperWithoutStatusDoesNotSwing()
{
    for (bool bNoStatus : {false, true}) {
        // The site is loaded again in each pass and before the panel exists, so the panel is bound
        // to a camera that already has the wiper status of that pass.
        PtzTest::LoadDome(101, [bNoStatus](sim::SitePtz& ptz) {
            if (bNoStatus) {
                ptz.lstWiperStatus = QStringList{"false"};
            }
        });
        CPanel panel;
        QPushButton* pWiper = panel.Ui()->m_pBtnWiper;
        pWiper->click();
        QVERIFY(panel.Control()->GetWiperState());
        const bool bPhase = pWiper->isCheckable();
        // Calls the timer's slot by hand, so the result does not depend on how long the test has
        // been running.
        panel->OnUpdateWiperIcon();
        // The icon has to stay still exactly when there is no usable status. In the first pass the
        // phase changes, so the comparison gives false and matches bNoStatus false; in the second
        // it stays, and true matches true.
        QCOMPARE(pWiper->isCheckable() == bPhase, bNoStatus);
    }
}

void TestPTZControlWnd::patternAndPatrolButtons_data()
{
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("running");
    // Enabled: run, stop, start recording, stop recording, the ids and clear buttons.
    QTest::addColumn<QList<bool>>("enabled");
    // Recording wins over running: the row "both" expects the same buttons as "recording", with
    // only the button that ends the recording enabled. That button is enabled in every row.
    QTest::newRow("neither") << false << false << QList<bool>{true, false, true, true, true};
    QTest::newRow("running") << false << true << QList<bool>{false, true, false, true, true};
    QTest::newRow("recording") << true << false << QList<bool>{false, false, false, true, false};
    QTest::newRow("both") << true << true << QList<bool>{false, false, false, true, false};
}

void TestPTZControlWnd::patternAndPatrolButtons()
{
    QFETCH(bool, recording);
    QFETCH(bool, running);
    QFETCH(QList<bool>, enabled);
    CPanel panel;
    Ui::CPTZControlClass* pUi = panel.Ui();
    // The states are set directly and the two update methods called afterwards, so the test covers
    // the way from state to buttons without sending a command. Pattern and patrol share the
    // running value.
    panel.Control()->SetPatternRecordState(recording);
    panel.Control()->SetPatternRunState(running);
    panel.Control()->SetPatrolRunState(running);
    panel->UpdatePatternButtons();
    panel->UpdatePatrolButtons();
    const QList<bool> lstEnabled{pUi->m_pBtnPatternRun->isEnabled(), pUi->m_pBtnPatternStop->isEnabled(),
                                 pUi->m_pBtnPatternStart->isEnabled(), pUi->m_pBtnPatternEnd->isEnabled(),
                                 pUi->combPatternID->isEnabled()};
    QCOMPARE(lstEnabled, enabled);
    // The two clear buttons follow the id list, so the last value of the row serves for all three.
    QCOMPARE(pUi->btnClearCurrentPattern->isEnabled(), enabled.last());
    QCOMPARE(pUi->btnClearAllPattern->isEnabled(), enabled.last());
    // The patrol buttons depend on the patrol's own state alone; a pattern being recorded does not
    // disable them.
    QCOMPARE(pUi->m_pBtnPatrolRun->isEnabled(), !running);
    QCOMPARE(pUi->m_pBtnPatrolStop->isEnabled(), running);
}

void TestPTZControlWnd::deicing_data()
{
    // camera: the panel's; on: the heater is on before the click; answer: the device's answer to
    // the switch (-1: the call fails); confirm: the answer to the question.
    QTest::addColumn<int>("camera");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("confirm");
    QTest::addColumn<bool>("onAfter");
    // The part before the colon names the channel in which the text has to appear: a message, a
    // notice or the last-error box. An empty string means that none of them may show anything.
    QTest::addColumn<QString>("shown");
    QTest::newRow("on 0") << 101 << false << 0 << 1 << true << QString();
    QTest::newRow("on 3001") << 101 << false << 3001 << 1 << false << "message:Manual de-icing heater is not supported";
    QTest::newRow("on 3003") << 101 << false << 3003 << 1 << false << "message:Failed to enable manual de-icing heater.";
    QTest::newRow("on other") << 101 << false << -1 << 1 << false << "notice:Failed to enable manual de-icing heater.";
    // Camera 102 is no dome: the library refuses every call (-1).
    QTest::newRow("on, no dome") << 102 << false << 0 << 1 << false << "notice:Failed to enable manual de-icing heater.";
    // The question is answered with 0, so the switch is never sent and nothing is shown.
    QTest::newRow("on refused") << 101 << false << 0 << 0 << false << QString();
    QTest::newRow("off 0") << 101 << true << 0 << 1 << false << QString();
    QTest::newRow("off 3001") << 101 << true << 3001 << 1 << true << "message:The de-icing heater is only supported";
    QTest::newRow("off 3003") << 101 << true << 3003 << 1 << true << "box:controls PTZ failed.";
    QTest::newRow("off other") << 101 << true << -1 << 1 << true << "box:controls PTZ failed.";
}

void TestPTZControlWnd::deicing()
{
    QFETCH(int, camera);
    QFETCH(bool, on);
    QFETCH(int, answer);
    QFETCH(int, confirm);
    QFETCH(bool, onAfter);
    QFETCH(QString, shown);
    CPanel panel(camera);
    // A second panel on the same camera, never clicked, shows whether the result of the switch
    // reaches the others.
    CPanel other(camera);
    QPushButton* pButton = panel.Ui()->m_pBtnDeicing;
    // For the "off" rows the heater is first switched on through the button itself. This has to
    // happen before the failure is scripted, since the failure is meant for one call and the first
    // switch would use it up.
    if (on) {
        PtzTest::AnswerQuestion(1);
        pButton->click();
        QVERIFY(panel.Control()->IsManualDeicingOn());
    } else {
        PtzTest::AnswerQuestion(confirm);
    }
    if (answer != 0) {
        // -1 stands for a call that fails outright and is scripted as false. 3001 and 3003 are
        // scripted as numbers, which the device gives as its answer to the call.
        PtzTest::FailLivora("SetManualDeicingStatus", 1, answer == -1 ? QVariant(false) : QVariant(answer));
    }
    const qint64 nMark = PtzTest::Mark();
    pButton->click();
    // Only switching on asks for a confirmation, so the "off" rows expect no question.
    QCOMPARE(PtzTest::EntriesSince(nMark, PtzTest::kQuestionCall).size(), on ? 0 : 1);
    // The switch is sent once in every row except the one where the question was refused. A device
    // that answers with an error is not asked a second time.
    QCOMPARE(PtzTest::EntriesSince(nMark, PtzTest::kStreamPrefix + "SetManualDeicingStatus").size(),
             confirm == 0 ? 0 : 1);
    QCOMPARE(panel.Control()->IsManualDeicingOn(), onAfter);
    // The look has to agree with the state after failures too. In the row "off 3001" the heater
    // stays on, and so does the pressed look in both panels.
    QCOMPARE(LooksPressed(pButton), onAfter);
    QCOMPARE(LooksPressed(other.Ui()->m_pBtnDeicing), onAfter);

    const QStringList lstMessages = PtzTest::MessagesSince(nMark);
    const QStringList lstBoxes = PtzTest::LastErrorBoxesSince(nMark);
    QStringList lstNotices;
    for (const StandIn::JournalEntry& entry : PtzTest::EntriesSince(nMark, PtzTest::kNoticeCall)) {
        lstNotices << entry.mapArgs.value("text").toString();
    }
    // Any text in any of the three channels fails a row that expects silence. The branches below
    // check one channel each.
    if (shown.isEmpty()) {
        QVERIFY(lstMessages.isEmpty() && lstBoxes.isEmpty() && lstNotices.isEmpty());
    } else if (shown.startsWith("message:")) {
        QCOMPARE(lstMessages.size(), 1);
        // mid(8) cuts off "message:", just as 7 and 4 cut off "notice:" and "box:". Only the
        // beginning is compared, so the row may leave out the rest of the text.
        QVERIFY2(lstMessages.first().startsWith(shown.mid(8)), qPrintable(lstMessages.first()));
    } else if (shown.startsWith("notice:")) {
        QCOMPARE(lstNotices.size(), 1);
        QVERIFY(lstNotices.first().startsWith(shown.mid(7)));
    } else {
        QCOMPARE(lstBoxes.size(), 1);
        // The text of the box is joined with "|" and ends with the camera's name and the failed
        // operation. The part in front of them, the error text, is not compared here.
        QVERIFY2(lstBoxes.first().endsWith("|Entrance Camera|" + shown.mid(4)), qPrintable(lstBoxes.first()));
    }
}

void TestPTZControlWnd::bindingReadsAbilitiesOnceAndKeepsQuiet_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("shown");
    // Which errors stay quiet depends on the call: 23 for both reads, 1000 as well for the PTZ
    // ability. Error 7 stands for those that are shown to the user.
    QTest::newRow("PTZ 23") << "PTZAbility::GetPTZAbility" << 23 << QString();
    QTest::newRow("PTZ 1000") << "PTZAbility::GetPTZAbility" << 1000 << QString();
    QTest::newRow("PTZ 7") << "PTZAbility::GetPTZAbility" << 7 << "Failed to get PTZ ability.";
    QTest::newRow("event 23") << "EventAbility::GetEventAbility" << 23 << QString();
    QTest::newRow("event 7") << "EventAbility::GetEventAbility" << 7 << "Failed to get event ability.";
}

void TestPTZControlWnd::bindingReadsAbilitiesOnceAndKeepsQuiet()
{
    QFETCH(QString, call);
    QFETCH(int, error);
    QFETCH(QString, shown);
    // Scripted for a single call, so a second read of the same ability would succeed. The count of
    // one read further down makes sure that the panel did not simply try again.
    StandIn::Script::Instance().SetAnswer(call, error, 1);
    qint64 nMark = PtzTest::Mark();
    // A panel with the ability cache asks its host to read the device; the
    // host has it read.
    CPanel panel(-1, std::string(), false, false, true);
    QSignalSpy spyNeed(panel.Wnd(), &CPTZControlWnd::SignalNeedGetAbilityFromDevice);
    // Binding only asks: with nothing cached the panel emits the signal and leaves the reading to
    // its host, whose part the test plays with GetAbilityFromDevice.
    panel->SetCamera(PtzTest::Camera(101), std::string());
    QCOMPARE(spyNeed.size(), 1);
    // The result is false in every row, also where no box appears. A quiet error is still a failed
    // read.
    QVERIFY(!panel->GetAbilityFromDevice(PtzTest::Camera(101)));
    QCOMPARE(PtzTest::EntriesSince(nMark, call).size(), 1);
    const QStringList lstBoxes = PtzTest::LastErrorBoxesSince(nMark);
    if (shown.isEmpty()) {
        QCOMPARE(lstBoxes, QStringList());
    } else {
        QCOMPARE(lstBoxes.size(), 1);
        // The box begins with the host's text for the error code, goes on with the camera's name
        // and ends with the name of the failed read.
        QVERIFY2(lstBoxes.first().startsWith(PtzTest::Host()->GetErrorInfoByCode(1, error) + "|Entrance Camera|"),
                 qPrintable(lstBoxes.first()));
        QVERIFY2(lstBoxes.first().endsWith("|" + shown), qPrintable(lstBoxes.first()));
    }

    // The same camera again reads nothing.
    nMark = PtzTest::Mark();
    panel->SetCamera(PtzTest::Camera(101), std::string());
    QCOMPARE(spyNeed.size(), 1);
    QCOMPARE(PtzTest::EntriesSince(nMark, "PTZAbility::").size(), 0);
    QCOMPARE(PtzTest::EntriesSince(nMark, "EventAbility::").size(), 0);

    // What the device could not tell is cached like an answer: a second
    // panel with the cache needs no device. A failure that was shown is not.
    CPanel second(-1, std::string(), false, false, true);
    QSignalSpy spySecondNeed(second.Wnd(), &CPTZControlWnd::SignalNeedGetAbilityFromDevice);
    second->SetCamera(PtzTest::Camera(101), std::string());
    // The quiet rows expect no request, because the failure itself was cached. The rows with a box
    // expect one, so the user gets another try at reading the device.
    QCOMPARE(spySecondNeed.size(), shown.isEmpty() ? 0 : 1);
}

// Follows the registry through the life of a panel: binding enters the window with its camera id,
// unbinding and destruction remove it, and binding to another camera enters it with the new id.
void TestPTZControlWnd::unbindAndRebind()
{
    CPanel panel;
    CPTZControlWndRegistry& registry = CPTZControlWndRegistry::Instance();
    QVERIFY(registry.IsRegistered(panel.Wnd()));
    QCOMPARE(registry.CameraIdOf(panel.Wnd()), 101u);
    // The third page is chosen first so that the return to page 0 on unbinding can be seen at all.
    panel.Ui()->m_pTabWidget->setCurrentIndex(2);
    QSignalSpy spyDefaults(panel.Wnd(), &CPTZControlWnd::SetDefaultTableSig);

    panel->SetCamera(nullptr, std::string());
    QVERIFY(!registry.IsRegistered(panel.Wnd()));
    QVERIFY(!panel->IsControlEnabled());
    QCOMPARE(panel.Ui()->m_pTabWidget->currentIndex(), 0);
    QCOMPARE(spyDefaults.size(), 1);

    // Bound again, the controls come back.
    panel->SetCamera(PtzTest::Camera(104), std::string());
    // Unbinding disabled the controls, so binding has to enable them again and not just exchange
    // the camera.
    QVERIFY(panel->IsControlEnabled());
    QCOMPARE(registry.CameraIdOf(panel.Wnd()), 104u);

    // The destructor unregisters.
    CPTZControlWnd* pWnd = panel.Wnd();
    // The window's address is kept from before, because Reset destroys the window. From then on
    // the pointer is only a value to look up in the registry and must not be used to reach the
    // window.
    panel.Reset();
    QVERIFY(!registry.IsRegistered(pWnd));
}

// A camera whose device kind is 100 is treated as a cloud camera. Its 3D, tracking, exposure,
// focus and de-icing buttons end in an error box before anything else happens: no mode signal, no
// command and no question.
void TestPTZControlWnd::cloudCamera()
{
    PtzTest::LoadDome(101, [](sim::SitePtz& ptz) { ptz.nDeviceKind = 100; });
    CPanel panel;
    QVERIFY(panel->IsCloudCamera());
    QVERIFY(!panel.Ui()->m_pBtnPresetAdd->isHidden());
    QVERIFY(CPTZControlWndRegistry::Instance().IsRegistered(panel.Wnd()));

    QSignalSpy spy3D(panel.Wnd(), &CPTZControlWnd::SignalOpen3DPos);
    QSignalSpy spyTrack(panel.Wnd(), &CPTZControlWnd::SignalOpenManualTrack);
    QSignalSpy spyExposure(panel.Wnd(), &CPTZControlWnd::SignalOpenRegionalExposure);
    QSignalSpy spyFocus(panel.Wnd(), &CPTZControlWnd::SignalOpenRegionalFocus);
    const qint64 nMark = PtzTest::Mark();
    panel.Ui()->m_pBtn3D->click();
    panel.Ui()->m_pBtnManualTrack->click();
    panel.Ui()->m_pBtnRegionalExposure->click();
    panel.Ui()->m_pBtnRegionalFocus->click();
    panel.Ui()->m_pBtnDeicing->click();
    const QStringList lstBoxes = PtzTest::LastErrorBoxesSince(nMark);
    // One box for each of the five clicks, so no button stays silent and none reports twice.
    QCOMPARE(lstBoxes.size(), 5);
    const QString strCloudText = PtzTest::Host()->GetErrorInfoByCode(15, 320015);
    for (const QString& strBox : lstBoxes) {
        QVERIFY2(strBox.startsWith(strCloudText + "|") && strBox.endsWith("|controls PTZ failed."), qPrintable(strBox));
    }
    QVERIFY(spy3D.isEmpty() && spyTrack.isEmpty() && spyExposure.isEmpty() && spyFocus.isEmpty());
    QVERIFY(!panel->IsOpen3DPos());
    QCOMPARE(Commands(nMark), QStringList());
    // The refusal comes before the de-icing confirmation, so the user is not asked about something
    // that would then be turned down.
    QCOMPARE(PtzTest::EntriesSince(nMark, PtzTest::kQuestionCall).size(), 0);

    // An ordinary camera hides Add again.
    panel->SetCamera(PtzTest::Camera(104), std::string());
    QVERIFY(!panel->IsCloudCamera());
    QVERIFY(panel.Ui()->m_pBtnPresetAdd->isHidden());
}

// Goes through the ability cache from empty to filled with three panels on camera 101: one that
// finds nothing and has the device read, one that lives off the cache, and one that does not use
// the cache.
void TestPTZControlWnd::abilityCache()
{
    // Nothing cached: the panel asks its host to read the device.
    qint64 nMark = PtzTest::Mark();
    CPanel panel(-1, std::string(), false, false, true);
    QSignalSpy spyNeed(panel.Wnd(), &CPTZControlWnd::SignalNeedGetAbilityFromDevice);
    QSignalSpy spyAbility(panel.Wnd(), &CPTZControlWnd::SignalUpdateAbility);
    panel->SetCamera(PtzTest::Camera(101), std::string());
    QCOMPARE(spyNeed.size(), 1);
    // SignalUpdateAbility stays away until there are abilities to report; binding alone has none
    // yet.
    QCOMPARE(spyAbility.size(), 0);
    QCOMPARE(PtzTest::EntriesSince(nMark, "PTZAbility::GetPTZAbility").size(), 0);
    QVERIFY(!panel->GetAbilityFromCache(PtzTest::Camera(101)));

    // The host has it read: the device once, the cache filled.
    QVERIFY(panel->GetAbilityFromDevice(PtzTest::Camera(101)));
    // Counted from the mark taken before the binding, so the one read covers both steps together.
    QCOMPARE(PtzTest::EntriesSince(nMark, "PTZAbility::GetPTZAbility").size(), 1);
    QVERIFY(!spyAbility.isEmpty());
    QCOMPARE(panel->GetPresetAbility().nPresetNumMax, 256);

    // Now the cache holds all five: a new panel takes them from there.
    nMark = PtzTest::Mark();
    CPanel cached(-1, std::string(), false, false, true);
    QSignalSpy spyCachedNeed(cached.Wnd(), &CPTZControlWnd::SignalNeedGetAbilityFromDevice);
    QSignalSpy spyCachedAbility(cached.Wnd(), &CPTZControlWnd::SignalUpdateAbility);
    cached->SetCamera(PtzTest::Camera(101), std::string());
    QCOMPARE(spyCachedNeed.size(), 0);
    // With a filled cache the update comes during the binding itself, without a round through the
    // host.
    QCOMPARE(spyCachedAbility.size(), 1);
    QCOMPARE(PtzTest::EntriesSince(nMark, "PTZAbility::GetPTZAbility").size(), 0);
    QCOMPARE(PtzTest::EntriesSince(nMark, "EventAbility::GetEventAbility").size(), 0);
    QCOMPARE(cached->GetPresetAbility().nPresetNumMax, 256);

    // A panel without the cache always asks the device.
    nMark = PtzTest::Mark();
    CPanel plain;
    // The cache is filled at this point, so the read shows that this panel does not look there.
    QCOMPARE(PtzTest::EntriesSince(nMark, "PTZAbility::GetPTZAbility").size(), 1);
}

// The two special layouts differ. The cruise layout loses a tab page and some controls but keeps
// the diagonal buttons; the fisheye layout keeps its three pages and hides the diagonals.
void TestPTZControlWnd::fisheyeLayouts()
{
    CPanel cruise(-1, std::string(), true, false);
    Ui::CPTZControlClass* pUi = cruise.Ui();
    QCOMPARE(pUi->m_pTabWidget->count(), 2);
    // An index of -1 means that the page was taken out of the tab widget and is not merely
    // disabled.
    QCOMPARE(pUi->m_pTabWidget->indexOf(pUi->tab_2), -1);
    for (QWidget* pWidget : {static_cast<QWidget*>(pUi->m_pBtnFocusPointAdd), static_cast<QWidget*>(pUi->m_pBtnApertureSub),
                             static_cast<QWidget*>(pUi->pChoosenWidget)}) {
        // isHidden() reports an explicit hide of the widget itself. isVisible() would also be
        // false for controls that were never hidden, as long as the window is not on screen.
        QVERIFY(pWidget->isHidden());
    }
    QVERIFY(!pUi->m_pBtnFocusDistanceAdd->isHidden());
    QVERIFY(!pUi->m_pBtnLeftUp->isHidden());
    // A fisheye cruise has no point speed: its patrol column is hidden.
    QVERIFY(pUi->m_pTreeViewPatrol->isColumnHidden(4));
    QVERIFY(!pUi->m_pTreeViewPatrol->isColumnHidden(3));

    CPanel fisheye(-1, std::string(), false, true);
    for (QPushButton* pButton : {fisheye.Ui()->m_pBtnLeftUp, fisheye.Ui()->m_pBtnRightUp, fisheye.Ui()->m_pBtnLeftDown,
                                 fisheye.Ui()->m_pBtnRightDown}) {
        QVERIFY(pButton->isHidden());
    }
    QCOMPARE(fisheye.Ui()->m_pTabWidget->count(), 3);
    QVERIFY(!fisheye.Ui()->m_pTreeViewPatrol->isColumnHidden(4));
    // Unbinding a fisheye panel keeps its controls.
    fisheye->SetCamera(nullptr, std::string());
    // An ordinary panel disables its controls when it loses its camera, as unbindAndRebind shows.
    // A fisheye panel works through signals without one, so here they stay enabled.
    QVERIFY(fisheye->IsControlEnabled());
}

void TestPTZControlWnd::rightRefusedSendsNothing()
{
    CPanel panel;
    // Given without a count, the refusal lasts for all the gestures that follow.
    PtzTest::RefusePtzRight();
    const qint64 nMark = PtzTest::Mark();

    QTest::mousePress(panel.Ui()->m_pBtnRight, Qt::LeftButton);
    QTest::mouseRelease(panel.Ui()->m_pBtnRight, Qt::LeftButton);
    SendKey(panel.Wnd(), QEvent::KeyPress, Qt::Key_Up, false);
    SendKey(panel.Wnd(), QEvent::KeyPress, Qt::Key_Up, true);
    SendKey(panel.Wnd(), QEvent::KeyRelease, Qt::Key_Up, false);
    // These ten clicks, the mouse press with its release, and the key with its repeat and release
    // make the twelve questions expected below. A button added to this list raises that number by
    // one if it asks for the right.
    for (QPushButton* pButton : {panel.Ui()->m_pBtnLight, panel.Ui()->m_pBtnWiper, panel.Ui()->m_pBtnMiddle,
                                 panel.Ui()->m_pBtnKeyFocus, panel.Ui()->m_pBtnResetPos, panel.Ui()->m_pBtnMenu,
                                 panel.Ui()->m_pBtnCurise, panel.Ui()->m_pBtnLighthouse, panel.Ui()->m_pBtnDeicing,
                                 panel.Ui()->m_pBtnManualFaceSnap}) {
        pButton->click();
    }
    QCOMPARE(Commands(nMark), QStringList());
    // One question per gesture: a press and its release, a key and its
    // repeats, each button.
    QCOMPARE(PtzTest::RightChecksSince(nMark), 12);
    QVERIFY(!panel.Control()->GetLightState());
    QVERIFY(!panel.Control()->GetWiperState());
    QVERIFY(!panel.Control()->GetAutoScanState());
    QVERIFY(!LooksPressed(panel.Ui()->m_pBtnLight));
    QVERIFY(!panel->IsOneTouchPatrol());
    QVERIFY(!panel->IsManualFaceSnap());
    // The right is checked before the de-icing confirmation, so a user without it never sees the
    // question.
    QCOMPARE(PtzTest::EntriesSince(nMark, PtzTest::kQuestionCall).size(), 0);
}

void TestPTZControlWnd::rightAskedOncePerGesture()
{
    CPanel panel;
    qint64 nMark = PtzTest::Mark();
    QTest::mousePress(panel.Ui()->m_pBtnLeft, Qt::LeftButton);
    QTest::mouseRelease(panel.Ui()->m_pBtnLeft, Qt::LeftButton);
    // The release relies on the answer given to the press. A second check here would double the
    // questions for every movement.
    QCOMPARE(PtzTest::RightChecksSince(nMark), 1);
    QCOMPARE(Commands(nMark), QStringList({"Control 23 start", "Control 23 stop"}));
    const StandIn::JournalEntry check = PtzTest::EntriesSince(nMark, PtzTest::kRightCall).first();
    QCOMPARE(check.mapArgs.value("right").toInt(), 2);

    // A held key repeats its start (the repeats dropped by the sender) and
    // asks once; the releases between repeats end nothing.
    nMark = PtzTest::Mark();
    // Five events make one gesture: a press, a release marked as a repeat, two repeated presses
    // and the real release. They lead to one question, one start and one stop. Were the repeated
    // release taken as real, the movement would stop while the key is still held.
    SendKey(panel.Wnd(), QEvent::KeyPress, Qt::Key_Down, false);
    SendKey(panel.Wnd(), QEvent::KeyRelease, Qt::Key_Down, true);
    SendKey(panel.Wnd(), QEvent::KeyPress, Qt::Key_Down, true);
    SendKey(panel.Wnd(), QEvent::KeyPress, Qt::Key_Down, true);
    SendKey(panel.Wnd(), QEvent::KeyRelease, Qt::Key_Down, false);
    QCOMPARE(PtzTest::RightChecksSince(nMark), 1);
    QCOMPARE(Commands(nMark), QStringList({"Control 22 start", "Control 22 stop"}));

    // A refused press stops nothing at its release, even when the right
    // comes back meanwhile.
    PtzTest::RefusePtzRight(1);
    nMark = PtzTest::Mark();
    // Only one question is refused. If the release asked again, it would be granted and would send
    // a stop for a movement that never started; the empty list shows that it does not.
    QTest::mousePress(panel.Ui()->m_pBtnLeft, Qt::LeftButton);
    QTest::mouseRelease(panel.Ui()->m_pBtnLeft, Qt::LeftButton);
    QCOMPARE(Commands(nMark), QStringList());

    // The light: one question, one command.
    nMark = PtzTest::Mark();
    panel.Ui()->m_pBtnLight->click();
    QCOMPARE(PtzTest::RightChecksSince(nMark), 1);
    QCOMPARE(Commands(nMark), QStringList{"Control 2 start"});
}

// The macro supplies main() with the application object that the widgets need. The moc file has to
// be included after it because the class with Q_OBJECT is declared in this source file and not in
// a header.
QTEST_MAIN(TestPTZControlWnd)
#include "tst_PTZControlWnd.moc"
