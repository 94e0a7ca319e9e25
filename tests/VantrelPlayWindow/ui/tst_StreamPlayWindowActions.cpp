// The pane's live-view actions: what each code reaches, the door commands with the operator's right, the
// alarm host's lock and siren, the status read before the menu shows, the panoramic view, the temperature
// display, the camera's linked access point and the stream-key prompt over the video.
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <Livora/BasePreview.h>
#include <ModalAnswer.h>
#include <SimHost.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/ToolTip.h>
#include <sim/host/SimCamera.h>
#include <sim/host/SimTelunoCamera.h>
#include <vantreldesk/IAbstractMorvDevice.h>

#include "PaneFixture.h"
#include "controller/LiveViewEvent.h"
#include "ui/StreamKeyConfigWindow.h"

using namespace PaneTest;
using Menu = CLiveViewMenuMgr;
using VantrelPlayWindow::CLiveViewEvent;

namespace {

const unsigned int kEntrance = 101;  // its device has the alarm host's lock and siren
const unsigned int kEagle = 103;     // an eagle-eye channel
const unsigned int kThermal = 105;
const unsigned int kCloud = 106;     // kind 4, encrypted, no stored key
const unsigned int kDoor = 1;
const unsigned int kNoDoor = 0xFFFFFFFFu;

const char* const kQueuedNotice =
    "The access control point is added to the execution queue. Please check access control point status.";
const char* const kRefusedNotice = "No access control operation permission.";

// Every live-view code that has an item.
QList<int> AllActions()
{
    QList<int> lst;
    for (int i = 1; i <= 44; ++i) {
        lst << i;
    }
    return lst;
}

StandIn::Script& Script()
{
    return StandIn::Script::Instance();
}

QVariantMap LastArgs(const char* szCall)
{
    return StandIn::Journal::Instance().Last(QString::fromLatin1(szCall)).mapArgs;
}

} // namespace

class TestStreamPlayWindowActions : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    CSiteCameraPlugin m_plugin;
    std::unique_ptr<CStreamPlayWindow> m_pPane;

    void Start(unsigned int uCamera = kEntrance, const QList<int>& lstActions = AllActions())
    {
        m_pPane = MakePane(&m_plugin, QSize(402, 302), lstActions);
        QVERIFY(QTest::qWaitForWindowExposed(m_pPane.get()));
        QVERIFY(StartAndWait(m_pPane.get(), uCamera));
        StandIn::Journal::Instance().Clear();
    }
    void Trigger(int nCode, int nRelay = 0, uint uChannel = 0)
    {
        m_pPane->OnLiveViewActionTriggered(static_cast<Menu::LiveViewActionType>(nCode), nRelay, uChannel);
    }
    Menu* MenuOf() const { return m_pPane->findChild<Menu*>(); }
    QString ItemText(int nCode) const { return MenuOf()->GetAction(nCode)->text(); }
    vantreldesk::ICamera* Camera(unsigned int uCamera) const
    {
        return Host()->CameraObject(static_cast<int>(uCamera));
    }

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init()
    {
        m_host.Init();
        sim::CSimCamera::ResetStoredLinkage();
        sim::CSimTelunoCamera::ResetStoredStreamKeys();
    }
    void cleanup()
    {
        m_pPane.reset();
        sim::CSimCamera::ResetStoredLinkage();
        sim::CSimTelunoCamera::ResetStoredStreamKeys();
        m_host.Cleanup();
    }

    // The codes that only hand the previewed camera's id or a lock command to the client.
    void clientSignals_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariantList>("args");  // after the camera id
        QTest::newRow("17 camera state") << 17 << "SignalShowStreamState" << QVariantList();
        QTest::newRow("18 config") << 18 << "SignalShowStreamConfig" << QVariantList();
        QTest::newRow("19 VCA") << 19 << "SignalShowStreamVCAConfig" << QVariantList();
        QTest::newRow("21 fish-eye") << 21 << "SignalShowFishEyeWnd" << QVariantList();
        QTest::newRow("43 basic") << 43 << "SignalProxyWebConfig" << QVariantList();
        QTest::newRow("44 advanced") << 44 << "SignalMoreRemConfig" << QVariantList();
        QTest::newRow("24 unlock door") << 24 << "SignalUnlockDoor" << QVariantList{0u, 1};
        QTest::newRow("26 lock 1") << 26 << "SignalUnlockDoor" << QVariantList{0u, 1};
        QTest::newRow("27 lock 2") << 27 << "SignalUnlockDoor" << QVariantList{1u, 1};
        QTest::newRow("29 close lock") << 29 << "SignalUnlockDoor" << QVariantList{0u, 0};
        QTest::newRow("30 open lock") << 30 << "SignalUnlockDoor" << QVariantList{0u, 1};
        QTest::newRow("31 remain open") << 31 << "SignalUnlockDoor" << QVariantList{0u, 2};
        QTest::newRow("32 remain closed") << 32 << "SignalUnlockDoor" << QVariantList{0u, 3};
    }
    void clientSignals()
    {
        QFETCH(int, code);
        QFETCH(QString, signal);
        QFETCH(QVariantList, args);
        Start();
        const QMetaObject* pMeta = m_pPane->metaObject();
        QMetaMethod method;
        for (int i = 0; i < pMeta->methodCount(); ++i) {
            if (QString::fromLatin1(pMeta->method(i).name()) == signal) method = pMeta->method(i);
        }
        QVERIFY(method.isValid());
        // Basic and Advanced are there for a device with both configuration pages.
        MenuOf()->SetConfigSubMenu(true);
        QSignalSpy spy(m_pPane.get(), method);

        Trigger(code);

        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ID>(), static_cast<ID>(kEntrance));
        for (int i = 0; i < args.size(); ++i) {
            QCOMPARE(spy.at(0).at(i + 1).toInt(), args.at(i).toInt());
        }

        // Without a previewed camera there is no id to hand over.
        m_pPane->StopPreview();
        spy.clear();
        Trigger(code);
        QCOMPARE(spy.count(), 0);
    }

    // An item the client left out of its list does nothing, whichever way the code arrives.
    void absentItemDoesNothing()
    {
        Start(kEntrance, {3, 4});
        QSignalSpy spyState(m_pPane.get(), &CStreamPlayWindow::SignalShowStreamState);
        QSignalSpy spyLock(m_pPane.get(), &CStreamPlayWindow::SignalUnlockDoor);
        Trigger(13, 30);
        Trigger(9);
        Trigger(17);
        Trigger(27);
        m_pPane->OnLiveViewActionToggled(Menu::ActionOpenSiren, true);
        QVERIFY(!m_pPane->IsInstantPlaybacking());
        QVERIFY(!m_pPane->IsRecording());
        QCOMPARE(spyState.count() + spyLock.count(), 0);
        QCOMPARE(Calls("WKL_AlarmHostAssistantControl"), 0);
        QCOMPARE(Calls("CPublicClientController::CheckAcsOperRight"), 0);
    }

    // Snapshots of a fish-eye client go to the client, not to the library.
    void softSnapshot_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("4 snapshot") << 4;
        QTest::newRow("6 custom snapshot") << 6;
    }
    void softSnapshot()
    {
        QFETCH(int, code);
        Start();
        m_pPane->SetFishEyeSoftSnapshot(true);
        QSignalSpy spy(m_pPane.get(), &CStreamPlayWindow::SignalFishEyeSoftSnapshot);
        Trigger(code);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(Calls("CBasePreview::Snapshot"), 0);

        m_pPane->SetFishEyeSoftSnapshot(false);
        Trigger(4);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(Calls("CBasePreview::Snapshot"), 1);
    }

    void recordingToggles()
    {
        Start();
        Trigger(9);
        QVERIFY(m_pPane->IsRecording());
        Trigger(9);
        QVERIFY(!m_pPane->IsRecording());
    }

    void soundToggles()
    {
        Start();
        Trigger(16);
        QVERIFY(m_pPane->IsPreviewSoundOpen());
        Trigger(16);
        QVERIFY(!m_pPane->IsPreviewSoundOpen());
    }

    // Door actions 39 to 42: the command and flag the host is given for the camera's door.
    void doorActions_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("flag");
        QTest::newRow("39 open") << 39 << 1 << true;
        QTest::newRow("40 close") << 40 << 1 << false;
        QTest::newRow("41 remain open") << 41 << 2 << true;
        QTest::newRow("42 remain closed") << 42 << 2 << false;
    }
    void doorActions()
    {
        QFETCH(int, code);
        QFETCH(int, command);
        QFETCH(bool, flag);
        Camera(kEntrance)->SetLinkageAccessPoint(kDoor);
        Start();
        QSignalSpy spyDoor(Host(), &CPublicClientController::SignalDoorControl);

        m_pPane->OnDoorActionTriggered(static_cast<Menu::LiveViewActionType>(code));

        QCOMPARE(RightBottomNotices(), QStringList{kQueuedNotice});
        const QVariantMap args = LastArgs("CPublicClientController::AcsDoorControl");
        QCOMPARE(args.value("doorId").toUInt(), kDoor);
        QCOMPARE(args.value("command").toInt(), command);
        QCOMPARE(args.value("flag").toBool(), flag);
        QCOMPARE(spyDoor.count(), 1);
        const QVariantMap right = LastArgs("CPublicClientController::CheckAcsOperRight");
        QCOMPARE(right.value("permissionType").toInt(), 412);
        QCOMPARE(right.value("value").toInt(), 8);
        QCOMPARE(right.value("showWay").toInt(), 1);
    }

    // Without the right the host tells the operator and nothing is sent; without a door or a camera
    // nothing at all happens.
    void doorActionRefusals_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("previewing");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("right refused") << false << true << true << QStringList{kRefusedNotice};
        QTest::newRow("no linked door") << true << false << true << QStringList();
        QTest::newRow("no preview") << true << true << false << QStringList();
    }
    void doorActionRefusals()
    {
        QFETCH(bool, right);
        QFETCH(bool, linked);
        QFETCH(bool, previewing);
        QFETCH(QStringList, notices);
        Camera(kEntrance)->SetLinkageAccessPoint(linked ? kDoor : kNoDoor);
        Start();
        if (!previewing) {
            m_pPane->StopPreview();
            StandIn::Journal::Instance().Clear();
        }
        Script().SetAnswer("CPublicClientController::CheckAcsOperRight", right);

        m_pPane->OnDoorActionTriggered(Menu::ActionOpenDoor);

        QCOMPARE(RightBottomNotices(), notices);
        QCOMPARE(Calls("CPublicClientController::AcsDoorControl"), 0);
    }

    void otherCodesAreNoDoorActions()
    {
        Camera(kEntrance)->SetLinkageAccessPoint(kDoor);
        Start();
        m_pPane->OnDoorActionTriggered(Menu::ActionDoorAction);
        m_pPane->OnDoorActionTriggered(Menu::ActionSnapshot);
        QCOMPARE(Calls("CPublicClientController::AcsDoorControl"), 0);
        QCOMPARE(RightBottomNotices(), QStringList());
    }

    // The lock and the siren: switched by the device, the item follows on success only.
    void alarmHostOutputs_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("openText");
        QTest::addColumn<QString>("closedText");
        QTest::addColumn<QString>("openFailure");
        QTest::addColumn<QString>("closeFailure");
        QTest::newRow("1 lock") << 1 << 1 << "Close Elec" << "Open Elec" << "Open elec locker failed!"
                                << "Close elec locker failed!";
        QTest::newRow("2 siren") << 2 << 4 << "Close Siren" << "Open Siren" << "Open siren failed!"
                                 << "Close siren failed!";
    }
    void alarmHostOutputs()
    {
        QFETCH(int, code);
        QFETCH(int, type);
        QFETCH(QString, openText);
        QFETCH(QString, closedText);
        QFETCH(QString, openFailure);
        QFETCH(QString, closeFailure);
        Start();
        const auto toggle = [this, code](bool bOpen) {
            m_pPane->OnLiveViewActionToggled(static_cast<Menu::LiveViewActionType>(code), bOpen);
        };

        toggle(true);
        QCOMPARE(ItemText(code), openText);
        const QVariantMap args = LastArgs("WKL_AlarmHostAssistantControl");
        QCOMPARE(args.value("type").toInt(), type);
        QCOMPARE(args.value("number").toInt(), 1);
        QCOMPARE(args.value("command").toInt(), 1);

        // A failed close leaves the item offering the close; the device's error is told.
        Script().SetAnswer("WKL_AlarmHostAssistantControl", false, 1);
        StandIn::Journal::Instance().Clear();
        toggle(false);
        QCOMPARE(ItemText(code), openText);
        QCOMPARE(Notices("CInformationMgr::ShowInfoAtRightBottomANDAddEvent"),
                 QStringList{closeFailure + Host()->GetErrorInfo()});

        toggle(false);
        QCOMPARE(ItemText(code), closedText);

        Script().SetAnswer("WKL_AlarmHostAssistantControl", false, 1);
        StandIn::Journal::Instance().Clear();
        toggle(true);
        QCOMPARE(ItemText(code), closedText);
        QCOMPARE(Notices("CInformationMgr::ShowInfoAtRightBottomANDAddEvent"),
                 QStringList{openFailure + Host()->GetErrorInfo()});

        // Without the operator's right the device is not asked.
        Script().SetAnswer("CPublicClientController::CheckAcsOperRight", false);
        StandIn::Journal::Instance().Clear();
        toggle(true);
        QCOMPARE(Calls("WKL_AlarmHostAssistantControl"), 0);
        QCOMPARE(ItemText(code), closedText);
        QCOMPARE(RightBottomNotices(), QStringList{kRefusedNotice});
    }

    // The output status bytes: 0 closed, 1 open, anything else unknown.
    void alarmHostOutputState_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("state");
        QTest::newRow("0 closed") << 0 << true << false;
        QTest::newRow("1 open") << 1 << true << true;
        QTest::newRow("2 unknown") << 2 << false << false;
    }
    void alarmHostOutputState()
    {
        QFETCH(int, byte);
        QFETCH(bool, read);
        QFETCH(bool, state);
        m_host.EditSite([byte](sim::SiteData& site) {
            for (sim::SiteCamera& camera : site.lstCameras) {
                if (camera.nId == static_cast<int>(kEntrance)) {
                    camera.alarmHost.nSirenState = byte;
                    camera.alarmHost.nElecLockState = byte == 1 ? 0 : 1;
                }
            }
        });
        m_host.Init();
        Start();
        const int nLogin = Camera(kEntrance)->GetLoginID();
        bool bState = !state;
        QCOMPARE(m_pPane->GetAlarmHostOutputState(nLogin, 0, bState), read);
        QCOMPARE(bState, read ? state : !state);
        QVERIFY(m_pPane->GetAlarmHostOutputState(nLogin, 1, bState));
        QCOMPARE(bState, byte != 1);
        QVERIFY(!m_pPane->GetAlarmHostOutputState(nLogin, 2, bState));

        // The menu's items take what was read and keep their check for an unknown byte.
        QVERIFY(MenuOf()->GetAction(Menu::ActionOpenSiren));
        {
            const QSignalBlocker blocker(MenuOf()->GetAction(Menu::ActionOpenSiren));
            MenuOf()->SetSirenChecked(true);
        }
        StandIn::Journal::Instance().Clear();
        m_pPane->OnGetOtherStatus();
        QCOMPARE(MenuOf()->GetAction(Menu::ActionOpenSiren)->isChecked(), read ? state : true);
        QCOMPARE(MenuOf()->GetAction(Menu::ActionOpenElec)->isChecked(), byte != 1);
        // Following the device is no command to it.
        QCOMPARE(Calls("WKL_AlarmHostAssistantControl"), 0);

        // A failed read keeps the state and leaves the device's error as the last one.
        Script().SetAnswer("WKL_GetDVRConfig", QVariantMap{{"error", 5}}, 1);
        bState = true;
        QVERIFY(!m_pPane->GetAlarmHostOutputState(nLogin, 0, bState));
        QVERIFY(bState);
    }

    // Fire-info check items: one display mask each.
    void checkActions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mask");
        QTest::newRow("fire region") << 1 << 1;
        QTest::newRow("max temperature info") << 2 << 2;
        QTest::newRow("max temperature region") << 3 << 4;
        QTest::newRow("fire target") << 4 << 8;
        QTest::newRow("other") << 7 << 0;
    }
    void checkActions()
    {
        QFETCH(int, type);
        QFETCH(int, mask);
        Start();
        m_pPane->OnLiveViewCheckActionTriggered(static_cast<Menu::CheckActionType>(type), false);
        const QVariantMap args = LastArgs("CBasePreview::SetFirePointInfo");
        QCOMPARE(args.value("mask").toInt(), mask);
        QCOMPARE(args.value("show").toBool(), false);
    }

    // The linked access point: what the dialog gives is stored on the camera it was opened for.
    void linkage_data()
    {
        QTest::addColumn<uint>("linked");     // before the dialog
        QTest::addColumn<QVariant>("answer"); // the operator's answer to the dialog
        QTest::addColumn<uint>("stored");     // the camera's door afterwards
        QTest::addColumn<QStringList>("notices");
        const QString strSaved = QStringLiteral("Save successful.");
        const QString strReconnect = QStringLiteral("Save successful. It will take effect after reconnecting.");
        QTest::newRow("same door") << kDoor << QVariant(1) << kDoor << QStringList{strSaved};
        QTest::newRow("other door") << kDoor << QVariant(QVariantMap{{"door", 2}}) << 2u << QStringList{strReconnect};
        QTest::newRow("first door") << kNoDoor << QVariant(QVariantMap{{"door", 2}}) << 2u << QStringList{strReconnect};
        QTest::newRow("nothing chosen") << kNoDoor << QVariant(1) << kNoDoor << QStringList{strSaved};
        QTest::newRow("cleared") << kDoor << QVariant(QVariantMap{{"clear", true}}) << kNoDoor
                                 << QStringList{strReconnect};
        QTest::newRow("rejected") << kDoor << QVariant(QVariantMap{{"door", 2}, {"ok", false}}) << kDoor
                                  << QStringList();
        QTest::newRow("cancelled") << kDoor << QVariant(0) << kDoor << QStringList();
    }
    void linkage()
    {
        QFETCH(uint, linked);
        QFETCH(QVariant, answer);
        QFETCH(uint, stored);
        QFETCH(QStringList, notices);
        Camera(kEntrance)->SetLinkageAccessPoint(linked);
        Start();
        Script().SetAnswer("VantrelPlayWindow::CLinkageAccessPoint::exec", answer, 1);

        Trigger(37);

        QCOMPARE(Calls("VantrelPlayWindow::CLinkageAccessPoint::exec"), 1);
        QCOMPARE(Camera(kEntrance)->GetLinkageAccessPoint(), stored);
        QCOMPARE(Calls("ICamera::SetLinkageAccessPoint"), stored == linked ? 0 : 1);
        QCOMPARE(RightBottomNotices(), notices);
    }

    // The preview moved on while the dialog was open: nothing is stored on either camera.
    void linkageOfACameraNoLongerShown()
    {
        Start();
        TestSupport::CModalAnswer answer([this](QDialog* pDialog) {
            QVERIFY(m_pPane->StartPreview(102, 100));
            QMetaObject::invokeMethod(pDialog, "OnOKBtnClicked");
        });
        Trigger(37);
        QCOMPARE(answer.Shown(), 1);
        QCOMPARE(Calls("ICamera::SetLinkageAccessPoint"), 0);
        QCOMPARE(RightBottomNotices(), QStringList());
    }

    void linkageWithoutPreviewDoesNothing()
    {
        Start();
        m_pPane->StopPreview();
        StandIn::Journal::Instance().Clear();
        Trigger(37);
        QCOMPARE(Calls("VantrelPlayWindow::CLinkageAccessPoint::exec"), 0);
    }

    // The stream-key prompt takes the pane less its margins; only a window of at least 260 x 140 holds
    // the whole prompt, a smaller one the "Stream Key" button.
    void streamKeyWindowFits_data()
    {
        QTest::addColumn<QSize>("pane");
        QTest::addColumn<int>("page");
        QTest::newRow("262 x 142") << QSize(262, 142) << 0;
        QTest::newRow("261 x 142") << QSize(261, 142) << 1;
        QTest::newRow("262 x 141") << QSize(262, 141) << 1;
    }
    void streamKeyWindowFits()
    {
        QFETCH(QSize, pane);
        QFETCH(int, page);
        m_pPane = MakePane(&m_plugin, pane);
        QVERIFY(QTest::qWaitForWindowExposed(m_pPane.get()));
        auto* pWindow = m_pPane->findChild<VantrelPlayWindow::CStreamKeyConfigWindow*>();
        QVERIFY(pWindow);
        QCOMPARE(pWindow->geometry(), QRect(QPoint(1, 1), pane - QSize(2, 2)));
        QCOMPARE(pWindow->findChild<QStackedWidget*>("m_pStackedWidget")->currentIndex(), page);
    }

    // An encrypted stream of a kind-4 camera without a key brings the prompt up; what it is given is
    // checked with the camera before anything is stored.
    void streamKeyPrompt_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("tip");      // the prompt's tool tip, empty for none
        QTest::addColumn<int>("checks");       // the camera's key checks
        QTest::addColumn<bool>("accepted");
        QTest::newRow("blank") << "ab 1" << "Only the numeric and letter are valid." << 0 << false;
        QTest::newRow("hyphen") << "a-b" << "Only the numeric and letter are valid." << 0 << false;
        QTest::newRow("refused") << "WrongKey1" << "Stream key is not correct." << 1 << false;
        QTest::newRow("accepted") << "CloudKey106" << QString() << 1 << true;
    }
    void streamKeyPrompt()
    {
        QFETCH(QString, key);
        QFETCH(QString, tip);
        QFETCH(int, checks);
        QFETCH(bool, accepted);
        m_host.EditSite([](sim::SiteData& site) {
            for (sim::SiteCamera& camera : site.lstCameras) {
                if (camera.nId == static_cast<int>(kCloud)) camera.streamKey.expectedKey = "CloudKey106";
            }
        });
        m_host.Init();
        Start(kCloud);
        VantrelGUIToolkit::CToolTip::Clear();
        m_pPane->OnUpdateLiveViewState(CLiveViewEvent(13, kCloud, std::string(), 0, 0));
        QVERIFY(!m_pPane->IsStreamKeyWindowHidden());
        auto* pWindow = m_pPane->findChild<VantrelPlayWindow::CStreamKeyConfigWindow*>();
        StandIn::Journal::Instance().Clear();

        pWindow->findChild<QLineEdit*>("m_pLineEditStreamKey")->setText(key);
        QTest::mouseClick(pWindow->findChild<QPushButton*>("m_pBtnOK"), Qt::LeftButton);

        QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), tip);
        QCOMPARE(Calls("ITelunoCamera::CheckStreamKey"), checks);
        QCOMPARE(m_pPane->IsStreamKeyWindowHidden(), accepted);
        QCOMPARE(Camera(kCloud)->GetStreamKey(), accepted ? std::string("CloudKey106") : std::string());
        // With the key the live view starts again.
        QCOMPARE(Calls("CBasePreview::StartPreview"), accepted ? 1 : 0);
    }

    // The prompt goes with a start, a stop and a stream failure of another kind; a stream that needs its
    // key brings it up.
    void streamKeyPromptFollowsTheStream()
    {
        Start(kCloud);
        const auto deliver = [this](int nCode, int nModule = 0, int nError = 0) {
            m_pPane->OnUpdateLiveViewState(CLiveViewEvent(nCode, kCloud, std::string(), nModule, nError));
        };
        deliver(7, 19, 104);
        QVERIFY(!m_pPane->IsStreamKeyWindowHidden());
        QVERIFY(!TimeSliderBar(m_pPane.get())->isVisible());
        deliver(7, 1, 7);
        QVERIFY(m_pPane->IsStreamKeyWindowHidden());
        deliver(13);
        QVERIFY(!m_pPane->IsStreamKeyWindowHidden());
        deliver(0);
        QVERIFY(m_pPane->IsStreamKeyWindowHidden());
        deliver(13);
        deliver(1);
        QVERIFY(m_pPane->IsStreamKeyWindowHidden());
    }

    // Panoramic view and fish-eye window on a system that cannot show them: the warning and nothing else.
    void panoramicUnsupported_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("call");   // the support answer scripted false
        QTest::newRow("D3D missing") << "Avcore 1.0.0 Linux64" << "VantrelGUIToolkit::IsContainD3DDLL";
        QTest::newRow("Win64 library") << "Avcore 1.0.0 Win64" << "CBasePreview::IsSupportFishEyeAndEagleFuc";
    }
    void panoramicUnsupported()
    {
        QFETCH(QString, version);
        QFETCH(QString, call);
        Start(kEagle);
        Script().SetAnswer("Avcore::AvcoreLibVersion", version);
        Script().SetAnswer(call, false);
        Script().SetAnswer("VantrelGUIToolkit::CWarningExDlg::exec", 1);
        QSignalSpy spy(m_pPane.get(), &CStreamPlayWindow::SignalShowFishEyeWnd);

        Trigger(34);
        Trigger(21);

        QCOMPARE(Calls("VantrelGUIToolkit::CWarningExDlg::exec"), 2);
        QVERIFY(LastArgs("VantrelGUIToolkit::CWarningExDlg::exec").value("noticeOnly").toBool());
        QCOMPARE(Calls("CBasePreview::EagleEyeSetParam"), 0);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!m_pPane->IsPanoramicView());
    }

    // On and off again; the item follows; a failed switch leaves the flag as the library left it.
    void panoramicView()
    {
        Start(kEagle);
        Trigger(34);
        QVERIFY(m_pPane->IsPanoramicView());
        QCOMPARE(ItemText(34), QStringLiteral("Original View"));
        QVERIFY(LastArgs("CBasePreview::EagleEyeSetParam").value("on").toBool());
        QCOMPARE(LastArgs("CBasePreview::EagleEyeSetParam").value("mode").toInt(), 1177);

        Script().SetAnswer("CBasePreview::EagleEyeSetParam", false, 1);
        Trigger(34);
        QVERIFY(m_pPane->IsPanoramicView());
        QCOMPARE(ItemText(34), QStringLiteral("Panoramic View"));

        Trigger(34);
        QVERIFY(!m_pPane->IsPanoramicView());

        // A stop leaves the view whatever the library says.
        Trigger(34);
        QVERIFY(m_pPane->IsPanoramicView());
        Script().SetAnswer("CBasePreview::EagleEyeSetParam", false, 1);
        m_pPane->StopPreview();
        QVERIFY(!m_pPane->IsPanoramicView());
        QCOMPARE(ItemText(34), QStringLiteral("Panoramic View"));
    }

    void fishEyeWindow()
    {
        Start(kEagle);
        QSignalSpy spy(m_pPane.get(), &CStreamPlayWindow::SignalShowFishEyeWnd);
        Trigger(21);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ID>(), static_cast<ID>(kEagle));
    }

    // The thermal camera's rules over the video: registered and drawn while shown, let go at a stop.
    void temperatureDisplay()
    {
        Start(kThermal);
        Trigger(36);
        QVERIFY(m_pPane->IsTemperatureDisplayShown());
        QCOMPARE(Calls("CBasePreview::OpenShowRegion"), 1);
        QVERIFY(LastArgs("CBasePreview::RegisterThermometricDataFun").value("callback").toBool());
        QCOMPARE(ItemText(36), QStringLiteral("Disable Temperature Display"));

        Trigger(36);
        QVERIFY(!m_pPane->IsTemperatureDisplayShown());
        QCOMPARE(Calls("CBasePreview::CloseShowRegion"), 1);
        QVERIFY(!LastArgs("CBasePreview::RegisterThermometricDataFun").value("callback").toBool());

        Trigger(36);
        StandIn::Journal::Instance().Clear();
        m_pPane->StopPreview();
        QVERIFY(!m_pPane->IsTemperatureDisplayShown());
        QCOMPARE(Calls("CBasePreview::CloseShowRegion"), 1);
        QVERIFY(!LastArgs("CBasePreview::RegisterThermometricDataFun").value("callback").toBool());

        // Without a previewed camera there is nothing to show.
        m_pPane->SetTemperatureDisplay(true);
        QVERIFY(!m_pPane->IsTemperatureDisplayShown());
    }

    // A pane closed while the results arrive: the data is let go by the library before it goes.
    void destroyedWhileResultsArrive()
    {
        Start(kThermal);
        m_pPane->SetTemperatureDisplay(true);
        QVERIFY(QTest::qWaitFor([] { return Calls("ThermometricData") > 0; }, 5000));
        m_pPane.reset();
        QVERIFY(!LastArgs("CBasePreview::RegisterThermometricDataFun").value("callback").toBool());
        const int nDelivered = Calls("ThermometricData");
        QTest::qWait(1200);
        QCOMPARE(Calls("ThermometricData"), nDelivered);
    }

    void trackToggles()
    {
        Start();
        Trigger(12);
        const QString strFirst = ItemText(12);
        Trigger(12);
        QVERIFY(ItemText(12) != strFirst);
        QCOMPARE(QStringList({strFirst, ItemText(12)}).toSet(),
                 QSet<QString>({QStringLiteral("Enable Track"), QStringLiteral("Disable Track")}));
    }

    void cameraTime()
    {
        Start();
        Trigger(20);
        QCOMPARE(Calls("CPublicClientController::CheckCameraTime"), 1);
        m_pPane->StopPreview();
        Trigger(20);
        QCOMPARE(Calls("CPublicClientController::CheckCameraTime"), 1);
    }

    // The first camera of the cycle that resolved: an id the plugin does not know is an empty entry.
    void firstCycleCamera()
    {
        m_pPane = MakePane(&m_plugin);
        QCOMPARE(m_pPane->GetFirstCycleCamera(), 0xFFFFFFFFu);
        QVERIFY(m_pPane->StartCycle({999u, 102u, 103u}, 100, 60));
        QCOMPARE(m_pPane->GetFirstCycleCamera(), 102u);
        m_pPane->StopInstantPlaybackAndCycle();
    }

    // Talk through the device's channel given with the action, and IP talk.
    void talk()
    {
        Start();
        Trigger(14, 0, 2);
        QVERIFY(Host()->IsCameraVoiceTalk(Camera(kEntrance), true));
        Trigger(15);
        QVERIFY(Host()->IsCameraVoiceTalk(Camera(kEntrance), false));
        QVERIFY(!Host()->IsCameraVoiceTalk(Camera(kEntrance), true));
        Trigger(15);
        QVERIFY(!Host()->IsCameraVoiceTalk(Camera(kEntrance), false));
    }

    // Manual thermometry: switched on by the device, off without asking it; a stop switches it off.
    void manualThermometryToggles()
    {
        const char* const kInit = "ConfigCapXML::InitManualClickThermomety";
        Start(kThermal);
        Trigger(35);
        QCOMPARE(Calls(kInit), 1);
        QCOMPARE(ItemText(35), QStringLiteral("Disable Manual Temperature"));
        Trigger(35);
        QCOMPARE(Calls(kInit), 1);
        QCOMPARE(ItemText(35), QStringLiteral("Enable Manual Temperature"));

        Script().SetAnswer(kInit, 3006, 1);
        Trigger(35);
        QCOMPARE(Calls(kInit), 2);
        QCOMPARE(ItemText(35), QStringLiteral("Enable Manual Temperature"));

        Trigger(35);
        QCOMPARE(ItemText(35), QStringLiteral("Disable Manual Temperature"));
        m_pPane->StopPreview();
        QVERIFY(StartAndWait(m_pPane.get(), kThermal));
        Trigger(35);
        QCOMPARE(Calls(kInit), 4);
    }

    // The zero-channel zoom state is asked of the device only for a previewed zero channel.
    void zeroChannelZoomOnlyForAZeroChannel()
    {
        m_pPane = MakePane(&m_plugin);
        QVERIFY(!m_pPane->IsZeroChannelZoomAvailable());
        QVERIFY(!m_pPane->IsZeroChannelZoomOff());
        QVERIFY(StartAndWait(m_pPane.get(), kEntrance));
        StandIn::Journal::Instance().Clear();
        QVERIFY(!m_pPane->IsZeroChannelZoomAvailable());
        QVERIFY(!m_pPane->IsZeroChannelZoomOff());
        QCOMPARE(Calls("WKL_GetDVRConfig"), 0);
    }
};

QTEST_MAIN(TestStreamPlayWindowActions)
#include "tst_StreamPlayWindowActions.moc"
