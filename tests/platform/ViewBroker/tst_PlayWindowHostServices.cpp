// The host services the play windows call, answered from the simulated site:
// camera rights per code, the camera's record and device values, the channel
// information, voice talk states, the tool-bar configuration and the
// operation log's camera, the e-mail settings and the e-mail dialog.
// Camera rights: the camera's own entry for a code, else the operator's.
#include <QtTest>

#include <Featurix/ChannelInfoAbility.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <ViewBroker/SendEmailDlg.h>
#include <ViewBroker/ToolbarConfig.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/ICamera.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>

namespace {

// One controller serves the whole program, so what a test sets on it, such as the e-mail state or
// the tool-bar configuration, stays until it is set again.
CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

// The default site with camera 102 changed as the test needs.
void LoadSiteWith(const std::function<void(sim::SiteCamera&)>& fnEdit)
{
    // Starts from a fresh default site on each call, so changes never add up. The other cameras
    // keep their default values and serve as a comparison.
    sim::SiteData data = sim::CSiteLoader::DefaultSite();
    for (sim::SiteCamera& c : data.lstCameras) {
        if (c.nId == 102) fnEdit(c);
    }
    sim::CSite::Instance().Load(data);
}

} // namespace

// Tests change the simulated site or script one answer, then read the result through Host() or the
// camera and device objects it hands out. There is no shared fixture object: init restores the
// common state, and a test that sets anything beyond it has to undo that itself, as the tool-bar
// test does.
class TestPlayWindowHostServices : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and data row. Site, script, journal and controller all
    // outlive a test, so each is put back to a known state here.
    void init()
    {
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        // A linked door stored by the operator is reset by a call of its own, besides the site
        // load; otherwise door 5 from linkedDoorStoredByTheOperator could show up in a later test.
        sim::CSimCamera::ResetStoredLinkage();
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        // The "left" row of emailSettings ends with e-mail unconfigured, while the test itself
        // expects to start configured.
        Host()->SetEmailConfigured(true);
    }

    void cameraRightsPerCode_data()
    {
        QTest::addColumn<uint>("nCameraId");
        QTest::addColumn<int>("nRight");
        QTest::addColumn<QVariant>("vScripted");
        QTest::addColumn<bool>("bExpected");
        // The rows follow the lookup: a scripted answer first, then the camera's own entry, then
        // the operator's, and with no entry at all the right is granted. An unknown camera is
        // denied.
        QTest::newRow("listed as denied") << 102u << 1 << QVariant() << false;
        // The operator denies right 2, as the row for camera 101 shows, but camera 102 has its own
        // grant for it, so the answer is true.
        QTest::newRow("camera's grant wins over the operator's") << 102u << 2 << QVariant() << true;
        QTest::newRow("operator's denial") << 102u << 10 << QVariant() << false;
        // Right 4 is in neither list, so the answer is the default: granted.
        QTest::newRow("listed nowhere: granted") << 102u << 4 << QVariant() << true;
        // Camera 102's denial of right 1 must not spread to camera 101.
        QTest::newRow("other camera: own list") << 101u << 1 << QVariant() << true;
        QTest::newRow("other camera: operator's denial") << 101u << 2 << QVariant() << false;
        // Right 1 has no operator entry, so a known camera without its own entry would be granted
        // it; it is the unknown id that makes this false.
        QTest::newRow("unknown camera") << 999u << 1 << QVariant() << false;
        QTest::newRow("no camera id") << 0xFFFFFFFFu << 1 << QVariant() << false;
        // The last two rows turn the listed result round in both directions, so the script stands
        // above both lists.
        QTest::newRow("script grants a denied right") << 102u << 1 << QVariant(true) << true;
        QTest::newRow("script denies a listed right") << 102u << 2 << QVariant(false) << false;
    }

    void cameraRightsPerCode()
    {
        QFETCH(uint, nCameraId);
        QFETCH(int, nRight);
        QFETCH(QVariant, vScripted);
        QFETCH(bool, bExpected);
        sim::SiteData data = sim::CSiteLoader::DefaultSite();
        // The operator's entries apply to any camera that has no entry of its own for the code.
        data.op.mapCameraRights = {{sim::SiteCameraRight::kPtz, false}, {sim::SiteCameraRight::kVoiceTalk, false}};
        for (sim::SiteCamera& c : data.lstCameras) {
            // Only camera 102 gets its own list: right 1 denied and right 2 granted.
            if (c.nId == 102) c.mapRights = {{1, false}, {2, true}};
        }
        sim::CSite::Instance().Load(data);
        // A scripted false is still a valid QVariant and must be set; only the rows without a
        // script skip this.
        if (vScripted.isValid()) {
            StandIn::Script::Instance().SetAnswer(QStringLiteral("CPublicClientController::CheckCameraOperRight"),
                                                  vScripted, 1);
        }
        QCOMPARE(Host()->CheckCameraOperRight(nRight, nCameraId, QStringLiteral("Lobby Camera"), nullptr, 0), bExpected);
        const StandIn::JournalEntry e = StandIn::Journal::Instance().Last(
            QStringLiteral("CPublicClientController::CheckCameraOperRight"));
        QCOMPARE(e.mapArgs.value("right").toInt(), nRight);
        QCOMPARE(e.mapArgs.value("cameraId").toUInt(), nCameraId);
        // The recorded result is the answer given, scripted or looked up.
        QCOMPARE(e.vResult.toBool(), bExpected);
    }

    // The values the pane reads of a camera and its device come from the
    // site's camera, through the record and the named accessors alike.
    void cameraValuesFromTheSite()
    {
        // The numbers mostly differ from field to field, so an accessor that read a neighbouring
        // field would be noticed.
        LoadSiteWith([](sim::SiteCamera& c) {
            c.nDeviceType = 47;
            c.nDeviceCategory = 100;
            c.nKind = 4;
            c.nTranscoderId = 9;
            c.nIpTalk = 1;
            c.bTalkSupport = true;
            c.nTalkChannelCount = 2;
            c.bZeroChannel = true;
            c.strChannelGuid = QStringLiteral("CH-0102");
            c.strPluginId = QStringLiteral("plugin.lobby");
            c.nLinkedDoorId = 3;
        });
        // Fetched after the load, so that the camera is looked up in the changed site.
        vantreldesk::ICamera* pCamera = Host()->GetICameraByID(102);
        QVERIFY(pCamera);
        const vantreldesk::CameraStruct stru = pCamera->GetCameraStruct();
        QCOMPARE(stru.nDeviceType, 47);
        QCOMPARE(pCamera->GetDeviceType(), 47);
        QCOMPARE(pCamera->GetDeviceCategory(), 100);
        QCOMPARE(pCamera->GetKind(), 4);
        QCOMPARE(pCamera->GetTranscoderID(), 9u);
        QCOMPARE(pCamera->GetIPTalk(), 1);
        QVERIFY(pCamera->IsSupportTalk());
        QCOMPARE(pCamera->GetChannelGUID(), std::string("CH-0102"));
        QCOMPARE(pCamera->GetPluginID(), std::string("plugin.lobby"));
        QCOMPARE(pCamera->GetLinkageAccessPoint(), 3u);
        QVERIFY(Host()->IsZeroChannel(pCamera));
        // Camera 101 keeps its defaults and is no zero channel; no camera at all also answers
        // false.
        QVERIFY(!Host()->IsZeroChannel(Host()->GetICameraByID(101)));
        QVERIFY(!Host()->IsZeroChannel(nullptr));

        // A camera without a controller is the channel of an encoder of its
        // own, which the host's device lookup knows with the talk channels.
        QCOMPARE(pCamera->GetDeviceGUID(), std::string("ENC-CAM-0102"));
        // The lookup returns a general device, and the talk channels belong to the more specific
        // interface, so the cast has to succeed before they can be read.
        auto* pDevice = dynamic_cast<vantreldesk::IAbstractMorvDevice*>(Host()->GetIDeviceByGUID(pCamera->GetDeviceGUID()));
        QVERIFY(pDevice);
        // The 2 was set on the camera above and comes back through its encoder device.
        QCOMPARE(pDevice->GetVoiceTalkChannelNum(), 2);
        QVERIFY(!pDevice->GetDeviceCapabilityText().empty());
        QCOMPARE(Host()->GetIDeviceByGUID(pCamera->GetDeviceGUID()), pDevice); // the host's one object
        QVERIFY(!Host()->GetIDeviceByGUID("NO-SUCH-DEVICE"));

        // A camera of a controller: the controller is its device.
        vantreldesk::ICamera* pOnController = Host()->GetICameraByID(101);
        QVERIFY(pOnController);
        auto* pController = dynamic_cast<vantreldesk::IAbstractMorvDevice*>(
            Host()->GetIDeviceByGUID(pOnController->GetDeviceGUID()));
        QVERIFY(pController);
        // The controller found by the camera's device id reports that same id, so the lookup also
        // holds in the other direction.
        QCOMPARE(pController->GetDeviceGUID(), pOnController->GetDeviceGUID());
    }

    void defaultsOfACameraWithoutValues()
    {
        vantreldesk::ICamera* pCamera = Host()->GetICameraByID(103);
        QVERIFY(pCamera);
        // A camera without a transcoder answers with a reserved marker, which callers have to
        // compare with before they use the number as an id.
        QCOMPARE(pCamera->GetTranscoderID(), vantreldesk::ICamera::kNoTranscoder);
        QVERIFY(pCamera->GetStreamKey().empty());
        QCOMPARE(pCamera->GetCameraStruct().nReserved5, 7);
    }

    void linkedDoorStoredByTheOperator()
    {
        // The site writes "no door" as -1, while the camera's unsigned accessor reports it as
        // kNoLinkageAccessPoint.
        LoadSiteWith([](sim::SiteCamera& c) { c.nLinkedDoorId = -1; });
        vantreldesk::ICamera* pCamera = Host()->GetICameraByID(102);
        // Read beforehand because the site decides this value; the test only requires that it does
        // not change.
        const unsigned int nOtherBefore = Host()->GetICameraByID(103)->GetLinkageAccessPoint();
        QCOMPARE(pCamera->GetLinkageAccessPoint(), vantreldesk::ICamera::kNoLinkageAccessPoint);
        pCamera->SetLinkageAccessPoint(5);
        QCOMPARE(pCamera->GetLinkageAccessPoint(), 5u);
        QCOMPARE(StandIn::Journal::Instance().Last(QStringLiteral("ICamera::SetLinkageAccessPoint")).mapArgs.value("doorId").toUInt(), 5u);
        // The other cameras keep their own.
        QCOMPARE(Host()->GetICameraByID(103)->GetLinkageAccessPoint(), nOtherBefore);
    }

    void channelInfoCarriesTheEagleFlag_data()
    {
        QTest::addColumn<bool>("bEagle");
        QTest::addColumn<int>("nChannelDelta");
        QTest::addColumn<bool>("bOk");
        QTest::addColumn<int>("nError");
        QTest::newRow("eagle channel") << true << 0 << true << 0;
        QTest::newRow("plain channel") << false << 0 << true << 0;
        // The delta is added to the camera's own channel number: 50 further on there is no
        // channel, so the call fails with its own error code.
        QTest::newRow("channel the device lacks") << true << 50
            << false << int(Featurix::ChannelInfoAbility::kErrorNoSuchChannel);
    }

    void channelInfoCarriesTheEagleFlag()
    {
        QFETCH(bool, bEagle);
        QFETCH(int, nChannelDelta);
        QFETCH(bool, bOk);
        QFETCH(int, nError);
        LoadSiteWith([bEagle](sim::SiteCamera& c) { c.bEagle = bEagle; });
        vantreldesk::ICamera* pCamera = Host()->GetICameraByID(102);
        Featurix::ChannelInfo info;
        // Starts at -1, which no row expects, so a 0 afterwards must have been written by the
        // call.
        int nGotError = -1;
        QCOMPARE(Featurix::ChannelInfoAbility::GetChannelInfoAbility(info, nGotError, pCamera->GetLoginID(),
                                                                     pCamera->GetChannelNo() + nChannelDelta, ""),
                 bOk);
        QCOMPARE(nGotError, nError);
        // The flag is set only when the call succeeds: in the failing row the camera is an eagle
        // one, yet the info must say false.
        QCOMPARE(info.bEagleEye, bOk && bEagle);
    }

    // One talk a camera: starting IP talk ends the device talk first; the
    // host's signals say so in that order.
    void voiceTalkStates()
    {
        vantreldesk::ICamera* pCamera = Host()->GetICameraByID(101);
        QSignalSpy spyTalk(Host(), &CPublicClientController::SignalCameraVoiceTalkStateChanged);
        QSignalSpy spyIp(Host(), &CPublicClientController::SignalIPCameraVoiceTalkStateChanged);
        // The last argument chooses the kind of talk, true for the device and false for IP.
        // IsCameraVoiceTalk uses the same flag.
        QVERIFY(Host()->StartVoiceTalk(pCamera, nullptr, "", true));
        QVERIFY(Host()->IsCameraVoiceTalk(pCamera, true));
        QVERIFY(!Host()->IsCameraVoiceTalk(pCamera, false));
        // The device talk is not stopped first; the host ends it as part of starting the IP talk.
        QVERIFY(Host()->StartVoiceTalk(pCamera, nullptr, "", false));
        QVERIFY(!Host()->IsCameraVoiceTalk(pCamera, true));
        QVERIFY(Host()->IsCameraVoiceTalk(pCamera, false));
        Host()->StopVoiceTalk(pCamera, "", nullptr);
        QVERIFY(!Host()->IsCameraVoiceTalk(pCamera, false));
        // The device talk signals on at the first start and off when the IP talk begins. The IP
        // talk signals on at that start and off at the stop, which makes two signals of each kind.
        QCOMPARE(spyTalk.size(), 2);
        QCOMPARE(spyTalk.at(0).at(1).toBool(), true);
        QCOMPARE(spyTalk.at(1).at(1).toBool(), false);
        QCOMPARE(spyIp.size(), 2);
        QCOMPARE(spyIp.at(0).at(0).toUInt(), 101u);
        QCOMPARE(spyIp.at(1).at(1).toBool(), false);
        // Stopping when nothing runs tells nobody.
        Host()->StopVoiceTalk(pCamera, "", nullptr);
        QCOMPARE(spyTalk.size() + spyIp.size(), 4);
    }

    void toolbarConfigAnnouncesChanges()
    {
        QVERIFY(!Host()->GetToolbarConfig());
        CToolbarConfig config;
        // The host keeps the address of this local object, so it must be cleared before the test
        // returns.
        Host()->SetToolbarConfig(&config);
        QCOMPARE(Host()->GetToolbarConfig(), &config);
        // A scripted false hides the configuration for one call although it is set.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CPublicClientController::GetToolbarConfig"), false, 1);
        QVERIFY(!Host()->GetToolbarConfig());

        // The spy listens to the host while the change is made on the configuration object, so
        // this also checks that the host passes the change on.
        QSignalSpy spy(Host(), &CPublicClientController::SignalCustomPlayWindowToolBarChanged);
        ToolbarStruct stru = config.GetToolbarStruct();
        config.SetToolbarStruct(stru);     // unchanged: no signal
        QCOMPARE(spy.size(), 0);
        stru.arrShow[0] = true;
        // Two fields change in one SetToolbarStruct call and give a single signal, which carries
        // the whole new structure.
        stru.arrButtonKind[11] = 3;
        config.SetToolbarStruct(stru);
        QCOMPARE(spy.size(), 1);
        QVERIFY(spy.at(0).at(0).value<ToolbarStruct>() == stru);
        QVERIFY(Host()->GetToolbarConfig()->GetToolbarStruct() == stru);
        // Takes the pointer back before the configuration goes out of scope; the host lives on and
        // would keep a dangling address.
        Host()->SetToolbarConfig(nullptr);
    }

    // The camera record carries the stored stream key; the journal shows the
    // camera by id and name only.
    void liveViewLogNeverShowsTheStreamKey()
    {
        vantreldesk::CameraStruct stru = Host()->GetICameraByID(104)->GetCameraStruct();
        // Written into the test's own copy of the record, so the search below has a known text to
        // look for and cannot pass just because the key is empty.
        stru.strStreamKey = "k3y-SECRET";
        Host()->WriteLiveViewLog(200, stru);
        const StandIn::JournalEntry e = StandIn::Journal::Instance().Last(QStringLiteral("CPublicClientController::WriteLiveViewLog"));
        QCOMPARE(e.mapArgs.value("logType").toInt(), 200);
        QCOMPARE(e.mapArgs.value("cameraId").toInt(), 104);
        QCOMPARE(e.mapArgs.value("cameraName").toString(), QStringLiteral("Dock Camera"));
        // The entire argument map is turned into text, so the key would be found under any
        // argument name and at any depth.
        const QByteArray baAll = QJsonDocument(QJsonObject::fromVariantMap(e.mapArgs)).toJson();
        QVERIFY2(!baAll.contains("SECRET"), baAll.constData());
    }

    void errorTextsByCode()
    {
        const QString strKnown = Host()->GetErrorInfoByCode(1, 7);
        // Code 7 has a text of its own, while for code 8 the test asks that the text contain the
        // number.
        const QString strOther = Host()->GetErrorInfoByCode(1, 8);
        QVERIFY(!strKnown.isEmpty());
        QVERIFY(strOther.contains(QLatin1String("8")));
        QVERIFY(strKnown != strOther);
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CPublicClientController::GetErrorInfoByCode"),
                                              QStringLiteral("<b>scripted</b>"), 1);
        // The scripted text comes back exactly as given, markup included.
        QCOMPARE(Host()->GetErrorInfoByCode(1, 7), QStringLiteral("<b>scripted</b>"));
    }

    // The settings window saves settings unless the operator leaves it.
    void emailSettings_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << true;
        QTest::newRow("left") << false;
    }

    void emailSettings()
    {
        QFETCH(bool, saved);
        QWidget parent;
        // init leaves e-mail configured, so the first check is false. It is then switched off, so
        // that only the settings window can change the answer.
        QVERIFY(!Host()->CheckEmailConfigEmpty(&parent));
        Host()->SetEmailConfigured(false);
        QVERIFY(Host()->CheckEmailConfigEmpty(&parent));
        // The scripted answer plays the operator: true saves the settings, and false leaves the
        // window with e-mail still unconfigured.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CPublicClientController::ShowEMailConfigWindow"), saved, 1);
        Host()->ShowEMailConfigWindow(&parent);
        QCOMPARE(Host()->CheckEmailConfigEmpty(&parent), !saved);
        QCOMPARE(StandIn::Journal::Instance().Last(QStringLiteral("CPublicClientController::ShowEMailConfigWindow"))
                     .mapArgs.value("parent").toString(), QStringLiteral("QWidget"));
    }

    void sendEmailDialogRecordsItsArguments()
    {
        QWidget parent;
        // Pictures, subject and body are handed over at construction, but the journal entry that
        // repeats them belongs to exec. No file is created for the path, which only has to be
        // recorded.
        CSendEmailDlg dlg(&parent, {QStringLiteral("/tmp/a.jpg")}, QStringLiteral("Email Snapshot"),
                          QStringLiteral("Camera Name: Gate\nCreate Time: 2026-12-27 10:00:05"));
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CSendEmailDlg::exec"), 1, 1);
        QCOMPARE(dlg.exec(), 1);
        const StandIn::JournalEntry e = StandIn::Journal::Instance().Last(QStringLiteral("CSendEmailDlg::exec"));
        QCOMPARE(e.mapArgs.value("parent").toString(), QStringLiteral("QWidget"));
        QCOMPARE(e.mapArgs.value("pictures").toStringList(), QStringList{QStringLiteral("/tmp/a.jpg")});
        QCOMPARE(e.mapArgs.value("subject").toString(), QStringLiteral("Email Snapshot"));
        QCOMPARE(e.mapArgs.value("body").toString(), QStringLiteral("Camera Name: Gate\nCreate Time: 2026-12-27 10:00:05"));
        QCOMPARE(e.vResult.toInt(), 1);
    }
};

// Supplies main() with the application object that the widgets in these tests need. The generated
// moc file is included below because a class with Q_OBJECT is declared in this source file and not
// in a header.
QTEST_MAIN(TestPlayWindowHostServices)
#include "tst_PlayWindowHostServices.moc"
