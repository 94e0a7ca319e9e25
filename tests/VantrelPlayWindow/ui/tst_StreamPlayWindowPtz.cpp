// The pane's PTZ requests with a PTZ panel set by the test: the on-screen
// controller's gestures reach the panel's entries after the operator's PTZ
// right, once per gesture; nothing without a panel or once it is gone; the
// optical wheel step; the controller's mode steps on the panel; the
// ball-linkage sync before the menu; the panel's eagle-eye turns of the
// panoramic view.
#include <memory>
#include <string>

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <SimHost.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "PaneFixture.h"
#include "PTZ/PtzPanelFixture.h"
#include "ui/LiveViewMenuMgr.h"
#include "ui/PTZ/OnScreenPtzController.h"
#include "ui/PTZ/PTZControlDialog.h"
#include "ui/PTZ/PTZControlWnd.h"

using namespace PaneTest;
using Ptz = COnScreenPtzController;

namespace {

const int kDome = 101;
const int kEagleCamera = 103;
const char* const kRotate = "CBasePreview::EagleEyeRotate";

// The gestures of the on-screen controller that the pane forwards.
enum Gesture
{
    Box3D,
    BoxExposure,
    BoxFocus,
    ManualTrack,
    BallLinkage,
    WindowPtz,
    AutoScan,
};

// A press and a release in one cell of the window-PTZ grid (the pane's video is 400 x 300 at (1, 1)).
void ClickCell(QWidget* pPane, QPoint pt)
{
    QTest::mousePress(pPane, Qt::LeftButton, Qt::NoModifier, pt);
    QTest::mouseRelease(pPane, Qt::LeftButton, Qt::NoModifier, pt);
}

// Sends a vertical wheel step to the pane.
void Wheel(QWidget* pPane, int nDelta)
{
    const QPoint pt(200, 150);
    QWheelEvent event(QPointF(pt), QPointF(pPane->mapToGlobal(pt)), QPoint(), QPoint(0, nDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pPane, &event);
}

QList<QVariantMap> Rotations()
{
    QList<QVariantMap> lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries(kRotate)) {
        lst << entry.mapArgs;
    }
    return lst;
}

// A PTZ command as the library records it: the pane hands the panel its preview's session.
QString Control(int nCommand, const char* szStop)
{
    return QStringLiteral("Control(cameraId=101, command=%1, session=livora-device-session, speed=4, stop=%2)")
        .arg(nCommand)
        .arg(QLatin1String(szStop));
}

} // namespace

class TestStreamPlayWindowPtz : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    CSiteCameraPlugin m_plugin;

    std::unique_ptr<CStreamPlayWindow> m_pPane;
    std::unique_ptr<PtzTest::CPanel> m_pPanel;

    Ptz* OnScreen() const { return m_pPane->findChild<Ptz*>(); }
    CPTZControlWnd* Panel() const { return m_pPanel ? m_pPanel->Wnd() : nullptr; }
    QTimer* Timer(const char* szName) const { return m_pPane->findChild<QTimer*>(QString::fromLatin1(szName)); }

    // A pane previewing the camera, with a panel on the same camera set (unless bPanel is false).
    bool Open(int nCamera = kDome, bool bPanel = true)
    {
        m_pPane = MakePane(&m_plugin, QSize(402, 302), DemoActions() << CLiveViewMenuMgr::ActionPanoramicView);
        if (!StartAndWait(m_pPane.get(), unsigned(nCamera))) {
            return false;
        }
        if (bPanel) {
            m_pPanel.reset(new PtzTest::CPanel(nCamera));
            m_pPane->SetPtzControlWnd(Panel());
        }
        return true;
    }

    void Trigger(int nAction) { m_pPane->findChild<CLiveViewMenuMgr*>()->GetAction(nAction)->trigger(); }

    // Makes the gesture through the on-screen controller (its signals reach the pane queued).
    void Perform(int nGesture)
    {
        Ptz* pOnScreen = OnScreen();
        switch (nGesture) {
        case Box3D: emit pOnScreen->Signal3DPosition(10, 20, 110, 120); break;
        case BoxExposure: emit pOnScreen->SignalRegionalExposurePosition(100, 200, 300, 400); break;
        case BoxFocus: emit pOnScreen->SignalRegionalFocusPosition(500, 600, 700, 800); break;
        case ManualTrack: emit pOnScreen->SignalManualTrack(0.25f, 0.5f, 0.75f, 1.0f); break;
        case BallLinkage: emit pOnScreen->SignalBallLinkage(0.5f, 0.25f, 0.5f, 0.25f, 1); break;
        case WindowPtz:
            Trigger(CLiveViewMenuMgr::ActionWindowPTZ);
            ClickCell(m_pPane.get(), QPoint(350, 150)); // the right-hand cell
            break;
        case AutoScan:
            Trigger(CLiveViewMenuMgr::ActionWindowPTZ);
            ClickCell(m_pPane.get(), QPoint(200, 150)); // the middle cell: auto scan, no stop
            break;
        default: break;
        }
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void init() { m_host.Init(); }
    void cleanup()
    {
        m_pPane.reset();
        m_pPanel.reset();
        m_host.Cleanup();
    }

    // Each gesture reaches its panel entry with its arguments after one check of the PTZ right; with
    // the right refused nothing is sent.
    void forwards_data()
    {
        QTest::addColumn<int>("gesture");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("3D box") << int(Box3D) << QStringList{"SelZoomIn(cameraId=101, counter=0, xBottom=110, xTop=10, yBottom=120, yTop=20)"};
        QTest::newRow("regional exposure") << int(BoxExposure) << QStringList{"RegionalExposure(cameraId=101, endX=300, endY=400, startX=100, startY=200)"};
        QTest::newRow("regional focus") << int(BoxFocus) << QStringList{"RegionalFocus(cameraId=101, endX=700, endY=800, startX=500, startY=600)"};
        QTest::newRow("manual track") << int(ManualTrack) << QStringList{"ManualTrack(cameraId=101, endX=0.75, endY=1, startX=0.25, startY=0.5, type=0)"};
        QTest::newRow("ball linkage") << int(BallLinkage) << QStringList{"ManualTrack(cameraId=101, endX=0.5, endY=0.25, startX=0.5, startY=0.25, type=1)"};
        QTest::newRow("window PTZ press and release")
            << int(WindowPtz)
            << QStringList{Control(24, "false"), Control(21, "true")};
        QTest::newRow("auto scan") << int(AutoScan) << QStringList{Control(29, "false")};
    }
    void forwards()
    {
        QFETCH(int, gesture);
        QFETCH(QStringList, commands);
        QVERIFY(Open());
        const qint64 nMark = PtzTest::Mark();
        Perform(gesture);
        QTRY_COMPARE(PtzTest::CommandsSince(nMark), commands);
        QCOMPARE(PtzTest::RightChecksSince(nMark), 1);
    }

    void refusedRight_data() { forwards_data(); }
    void refusedRight()
    {
        QFETCH(int, gesture);
        QVERIFY(Open());
        PtzTest::RefusePtzRight();
        const qint64 nMark = PtzTest::Mark();
        Perform(gesture);
        QTRY_COMPARE(PtzTest::RightChecksSince(nMark), 1);
        QTest::qWait(50);
        QCOMPARE(PtzTest::CommandsSince(nMark), QStringList());
        QCOMPARE(PtzTest::RightChecksSince(nMark), 1);
        QVERIFY(!Panel()->GetPTZControl()->GetAutoScanState());
    }

    // Without a panel, or once the panel is gone, no gesture sends anything.
    void noPanel_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("never set") << false;
        QTest::newRow("deleted") << true;
    }
    void noPanel()
    {
        QFETCH(bool, deleted);
        QVERIFY(Open(kDome, deleted));
        if (deleted) {
            m_pPanel->Reset();
            QVERIFY(!m_pPane->GetPtzControlWnd());
            QVERIFY(!OnScreen()->GetControlWnd());
        }
        const qint64 nMark = PtzTest::Mark();
        for (int nGesture = Box3D; nGesture <= AutoScan; ++nGesture) {
            Perform(nGesture);
        }
        tagKB3DPTZCONTROL control{};
        QVERIFY(!m_pPane->Control3DPosition(&control, false));
        m_pPane->SyncBallLinkageState();
        QTest::qWait(50);
        QCOMPARE(PtzTest::CommandsSince(nMark), QStringList());
    }

    // Auto scan starts or stops by the camera's scan state.
    void autoScanByState()
    {
        QVERIFY(Open());
        const qint64 nMark = PtzTest::Mark();
        Perform(AutoScan);
        QTRY_VERIFY(Panel()->GetPTZControl()->GetAutoScanState());
        ClickCell(m_pPane.get(), QPoint(200, 150));
        QTRY_COMPARE(PtzTest::CommandsSince(nMark),
                     (QStringList{Control(29, "false"), Control(29, "true")}));
        QVERIFY(!Panel()->GetPTZControl()->GetAutoScanState());
    }

    // The wheel with a panel: an optical step (start, stop) while window PTZ is open, digital zoom while
    // the zoom item is open, nothing else; a refused right sends nothing.
    void wheel_data()
    {
        QTest::addColumn<int>("openAction");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<bool>("digitalZoom");
        const QStringList lstZoomIn{Control(11, "false"), Control(11, "true")};
        QTest::newRow("window PTZ") << int(CLiveViewMenuMgr::ActionWindowPTZ) << false << lstZoomIn << false;
        QTest::newRow("window PTZ, refused") << int(CLiveViewMenuMgr::ActionWindowPTZ) << true << QStringList() << false;
        QTest::newRow("zoom item") << int(CLiveViewMenuMgr::ActionEZoom) << false << QStringList() << true;
        QTest::newRow("nothing open") << 0 << false << QStringList() << false;
    }
    void wheel()
    {
        QFETCH(int, openAction);
        QFETCH(bool, refused);
        QFETCH(QStringList, commands);
        QFETCH(bool, digitalZoom);
        StandIn::Script::Instance().SetAnswer("CPublicClientController::IsEnableWheelControlZoom", false);
        QVERIFY(Open());
        if (openAction) {
            Trigger(openAction);
        }
        if (refused) {
            PtzTest::RefusePtzRight();
        }
        QTest::qWait(20);
        const qint64 nMark = PtzTest::Mark();
        StandIn::Journal::Instance();
        Wheel(m_pPane.get(), 120);
        QCOMPARE(PtzTest::CommandsSince(nMark), commands);
        QTRY_COMPARE(!PtzTest::EntriesSince(nMark, "CBasePreview::SetDisplayRegion").isEmpty(), digitalZoom);
    }

    // The controller's mode steps reach the attached panel's flags.
    void modeHooks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("3D positioning") << int(Ptz::MODE_3D_POSITION);
        QTest::newRow("manual track") << int(Ptz::MODE_MANUAL_TRACK);
        QTest::newRow("regional exposure") << int(Ptz::MODE_REGIONAL_EXPOSURE);
        QTest::newRow("regional focus") << int(Ptz::MODE_REGIONAL_FOCUS);
    }
    void modeHooks()
    {
        QFETCH(int, mode);
        QVERIFY(Open());
        const auto flag = [this, mode] {
            switch (mode) {
            case Ptz::MODE_3D_POSITION: return Panel()->IsOpen3DPos();
            case Ptz::MODE_MANUAL_TRACK: return Panel()->IsOpenManualTrack();
            case Ptz::MODE_REGIONAL_EXPOSURE: return Panel()->IsOpenRegionalExposure();
            default: return Panel()->IsOpenRegionalFocus();
            }
        };
        OnScreen()->SetMode(mode, true);
        QVERIFY(flag());
        OnScreen()->SetMode(mode, false);
        QVERIFY(!flag());
    }

    // Before the menu: linkage off (0) enters ball linkage (item, panel, device), on (1) leaves it; a
    // failed read changes nothing.
    void syncBallLinkage()
    {
        QVERIFY(Open());
        CLiveViewMenuMgr* pMenu = m_pPane->findChild<CLiveViewMenuMgr*>();
        qint64 nMark = PtzTest::Mark();
        m_pPane->SyncBallLinkageState();
        QCOMPARE(OnScreen()->GetMode(), int(Ptz::MODE_BALL_LINKAGE));
        QVERIFY(Panel()->IsOpenBallLinkage());
        QCOMPARE(pMenu->GetAction(CLiveViewMenuMgr::ActionBallLinkage)->text(), QStringLiteral("Stop Ball Linkage"));
        QCOMPARE(PtzTest::CommandsSince(nMark), (QStringList{"GetLinkageStatus(cameraId=101)", "SetLinkageStatus(cameraId=101, open=true)"}));

        nMark = PtzTest::Mark();
        m_pPane->SyncBallLinkageState();
        QCOMPARE(OnScreen()->GetMode(), int(Ptz::MODE_NONE));
        QVERIFY(!Panel()->IsOpenBallLinkage());
        QCOMPARE(pMenu->GetAction(CLiveViewMenuMgr::ActionBallLinkage)->text(), QStringLiteral("Start Ball Linkage"));
        QCOMPARE(PtzTest::CommandsSince(nMark), (QStringList{"GetLinkageStatus(cameraId=101)", "SetLinkageStatus(cameraId=101, open=false)"}));

        PtzTest::FailLivora("GetLinkageStatus");
        nMark = PtzTest::Mark();
        m_pPane->SyncBallLinkageState();
        QCOMPARE(OnScreen()->GetMode(), int(Ptz::MODE_NONE));
        QCOMPARE(PtzTest::CallNamesSince(nMark), QStringList{"GetLinkageStatus"});
    }

    // A dialog's panel set on the pane: its 3D button puts the pane's on-screen controller into 3D
    // positioning and the dialog's close takes it out; a panel set in its place takes over.
    void dialogPanel()
    {
        QVERIFY(Open(kDome, false));
        CPTZControlDialog dialog(nullptr);
        CPTZControlWnd* pPanel = dialog.GetPTZControlWnd();
        pPanel->SetCamera(m_pPane->GetPreviewCamera(), std::string());
        dialog.show();
        m_pPane->SetPtzControlWnd(pPanel);

        pPanel->GetUi()->m_pBtn3D->click();
        QCOMPARE(OnScreen()->GetMode(), int(Ptz::MODE_3D_POSITION));
        QVERIFY(pPanel->IsOpen3DPos());
        dialog.GetCloseBtn()->click();
        QCOMPARE(OnScreen()->GetMode(), int(Ptz::MODE_NONE));
        QVERIFY(!pPanel->IsOpen3DPos());

        // Another panel set: the first one's buttons and eagle-eye requests no longer reach the pane.
        m_pPanel.reset(new PtzTest::CPanel(kDome));
        m_pPane->SetPtzControlWnd(Panel());
        pPanel->SetCamera(m_pPane->GetPreviewCamera(), std::string());
        pPanel->GetUi()->m_pBtn3D->click();
        QCOMPARE(OnScreen()->GetMode(), int(Ptz::MODE_NONE));
        m_pPanel->Ui()->m_pBtn3D->click();
        QCOMPARE(OnScreen()->GetMode(), int(Ptz::MODE_3D_POSITION));
    }

    // The panel's eagle-eye commands turn the panoramic view at once and every 30 ms until the stop.
    void eagleControl_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("speed");
        QTest::addColumn<float>("horizontal");
        QTest::addColumn<float>("vertical");
        QTest::addColumn<float>("zoom");
        QTest::newRow("zoom in, 2") << 11 << 2 << 0.0f << 0.0f << 2 * 0.005f + 0.0025f;
        QTest::newRow("zoom out, 7") << 12 << 7 << 0.0f << 0.0f << -(7 * 0.005f + 0.0025f);
        QTest::newRow("up, 3") << 21 << 3 << 0.0f << -3 * 0.00065f << 0.0f;
        QTest::newRow("down, -3") << 22 << -3 << 0.0f << 3 * 0.00065f << 0.0f;
        QTest::newRow("left, 1") << 23 << 1 << -0.00065f << 0.0f << 0.0f;
        QTest::newRow("right, 7") << 24 << 7 << 7 * 0.00065f << 0.0f << 0.0f;
        QTest::newRow("up-left") << 25 << 2 << -2 * 0.00065f << -2 * 0.00065f << 0.0f;
        QTest::newRow("up-right") << 26 << 2 << 2 * 0.00065f << -2 * 0.00065f << 0.0f;
        QTest::newRow("down-left") << 27 << 2 << -2 * 0.00065f << 2 * 0.00065f << 0.0f;
        QTest::newRow("down-right") << 28 << 2 << 2 * 0.00065f << 2 * 0.00065f << 0.0f;
        QTest::newRow("speed 8") << 21 << 8 << 0.0f << 0.0f << 0.0f;
        QTest::newRow("speed 0") << 24 << 0 << 0.0f << 0.0f << 0.0f;
        QTest::newRow("focus command") << 13 << 3 << 0.0f << 0.0f << 0.0f;
    }
    void eagleControl()
    {
        QFETCH(int, command);
        QFETCH(int, speed);
        QFETCH(float, horizontal);
        QFETCH(float, vertical);
        QFETCH(float, zoom);
        QVERIFY(Open(kEagleCamera));
        QVERIFY(m_pPane->EnterPanoramicView());
        StandIn::Journal::Instance().Clear();

        emit Panel()->SignalEagleControl(command, speed);
        QCOMPARE(Rotations().size(), 1);
        const QVariantMap args = Rotations().first();
        QCOMPARE(args.value("horizontal").toFloat(), horizontal);
        QCOMPARE(args.value("vertical").toFloat(), vertical);
        QCOMPARE(args.value("zoom").toFloat(), zoom);
        QTRY_VERIFY(Rotations().size() >= 3);
        QCOMPARE(Rotations().last(), args);

        emit Panel()->SignalEagleControlStop();
        QVERIFY(!Timer("m_pTimerPtz")->isActive());
        QVERIFY(!Timer("m_pTimerAutoScan")->isActive());
    }

    // Auto scan turns the view sideways every 30 ms by its speed until speed 0 or the stop; with the
    // panoramic view off the requests turn nothing.
    void eagleAutoScan()
    {
        QVERIFY(Open(kEagleCamera));
        QVERIFY(m_pPane->EnterPanoramicView());
        StandIn::Journal::Instance().Clear();
        emit Panel()->SignalEagleAutoScanClicked(5);
        QVERIFY(Timer("m_pTimerAutoScan")->isActive());
        QTRY_VERIFY(Rotations().size() >= 2);
        QCOMPARE(Rotations().first().value("horizontal").toFloat(), 5 * 0.00065f);
        QCOMPARE(Rotations().first().value("vertical").toFloat(), 0.0f);
        emit Panel()->SignalEagleAutoScanClicked(0);
        QVERIFY(!Timer("m_pTimerAutoScan")->isActive());

        QVERIFY(!m_pPane->LeavePanoramicView());
        StandIn::Journal::Instance().Clear();
        emit Panel()->SignalEagleAutoScanClicked(5);
        emit Panel()->SignalEagleControl(24, 3);
        QVERIFY(!Timer("m_pTimerAutoScan")->isActive());
        QVERIFY(!Timer("m_pTimerPtz")->isActive());
        QCOMPARE(Rotations().size(), 0);
    }
};

QTEST_MAIN(TestStreamPlayWindowPtz)
#include "tst_StreamPlayWindowPtz.moc"
