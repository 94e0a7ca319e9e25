// The playback capability record of a site camera: what Refresh makes of the
// camera record, the device's capability documents, its fisheye parameters
// and a linked device (the record's values that differ from the defaults),
// and which device reads it makes on the way.
#include <QtTest>

#include <SimHost.h>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "controller/playback/PlaybackAbility.h"

using VantrelPlayWindow::CPlaybackAbility;

namespace {

// The rows of both data-driven tests edit this camera alone; the edits skip every other camera id,
// so another camera's values stay as PlainCapabilities leaves them.
const int kEntrance = 101;   // a channel of the first controller
const int kLobby = 102;      // an encoder of its own
const char kFirstController[] = "7C1E0A52-0001-4B8F-9D11-0000000000A1";
const char kSecondController[] = "7C1E0A52-0002-4B8F-9D11-0000000000B2";
// A camera moved to this GUID comes up without a login: the rows below expect its device reads to
// be skipped or to carry the login -1.
const char kUnknownDevice[] = "00000000-DEAD-0000-0000-000000000000";

// The record's values that differ from a default record, by name.
QVariantMap NonDefault(const CPlaybackAbility& ability)
{
    QVariantMap map;
    // A false flag is left out instead of being stored as false. Comparing the whole map therefore
    // checks both directions: the flags a row names must be true and the flags it does not name
    // must be false.
    const auto add = [&map](const char* szName, bool bValue) {
        if (bValue) map.insert(QString::fromLatin1(szName), true);
    };
    add("reverse", ability.IsSupportReversePlay());
    add("tag", ability.IsSupportTag());
    add("smart", ability.IsSupportSmartSearch());
    add("feature1", ability.IsSupportFirstFeatureSearch());
    add("feature2", ability.IsSupportSecondFeatureSearch());
    add("convert", ability.IsSupportConvertPlay());
    add("pos", ability.IsSupportPOS());
    // The fisheye ability and the mount type are reported separately because they can differ: a
    // device of fisheyeType 1 with mount 0 yields mount 3 but no "fisheye" entry.
    add("fisheye", ability.GetAbilityStruct().bSupportFishEye);
    add("fisheyeDeviceType", ability.IsFishEyeDeviceType());
    add("fisheyeRecord", ability.IsSupportFishEyeRecord());
    add("cloud", ability.IsCloudCamera());
    // -1 is the mount type of a default record and of one whose mount value has no translation, so
    // it counts as no value. A translated mount such as 3 is stored as a number, not as a flag.
    if (ability.GetFishEyeMountType() != -1) {
        map.insert("mount", ability.GetFishEyeMountType());
    }
    QStringList lstResolutions;
    // The order of the resolutions is kept, and the list comparison depends on it: "1280*720"
    // before "704*576" is not equal to the reverse.
    for (const auto& entry : ability.GetConvertPlayResolutions()) {
        lstResolutions << QString::fromStdString(entry.strName);
    }
    if (!lstResolutions.isEmpty()) {
        map.insert("resolutions", lstResolutions);
    }
    return map;
}

// The device reads since the journal was cleared: "call(login)" in order.
QStringList DeviceReads()
{
    QStringList lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
        // The journal also records calls that have nothing to do with abilities. The filter keeps
        // the ability library's calls and the one configuration read used for the fisheye
        // parameters, so unrelated calls cannot disturb the expected list.
        if (entry.strLibrary == "Featurix" || entry.strCall == "WKL_GetDVRConfig") {
            // Only the part after the last "::" is kept. "BasicCapability::GetBasicCapability"
            // with login 3 becomes "GetBasicCapability(3)", and a call name without "::" stays
            // whole.
            lst << QStringLiteral("%1(%2)").arg(entry.strCall.section("::", -1),
                                                entry.mapArgs.value("loginId").toString());
        }
    }
    return lst;
}

// Every camera of the site without playback abilities: a device can what
// one of its cameras can, so each row starts from nothing.
void PlainCapabilities(sim::SiteData& site)
{
    for (sim::SiteCamera& camera : site.lstCameras) {
        camera.playback = sim::SitePlaybackCaps();
        // The tag ability is cleared by hand after the fresh values are assigned, so a row does
        // not depend on what a new SitePlaybackCaps holds for it. Device type 0 below is not a
        // fisheye type, which fishEyeDeviceTypes checks.
        camera.playback.tag = false;
        camera.nDeviceType = 0;
    }
}

// Returns the login of a controller of the site, or -2 if the GUID is not found. -2 differs from
// the -1 that a camera without a login uses, so a missing controller cannot be mistaken for a read
// made with no login.
int LoginOfController(const char* szGuid)
{
    sim::SiteController controller;
    return sim::CSite::Instance().FindController(QString::fromLatin1(szGuid), &controller) ? controller.nLoginId : -2;
}

} // namespace

class TestPlaybackAbility : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup()
    {
        m_host.EditSite([](sim::SiteData&) {});
        m_host.Cleanup();
    }

    void refresh_data()
    {
        // caps: the camera's site values changed for the row ("device" moves
        // the camera to another device GUID); record: the values expected
        // beside the defaults.
        QTest::addColumn<QVariantMap>("caps");
        QTest::addColumn<QVariantMap>("record");

        const QVariantMap mapPlain{{"tag", false}};
        // Reverse play is present without any device ability, so "reverse" appears in nearly all
        // the expected records. The limit rows show where it comes from: a playbackLimit of 2
        // removes it, a limit of 3 does not.
        QTest::newRow("plain camera") << mapPlain << QVariantMap{{"reverse", true}};
        QTest::newRow("device abilities")
            << QVariantMap{{"tag", true}, {"smartSearch", true}, {"featureSearch1", true}, {"featureSearch2", true},
                           {"fisheyeRecord", true}, {"pos", true}, {"convert", true},
                           {"convertResolutions", QStringList{"1280*720", "704*576"}}}
            << QVariantMap{{"reverse", true}, {"tag", true}, {"smart", true}, {"feature1", true},
                           {"feature2", true}, {"fisheyeRecord", true}, {"pos", true}, {"convert", true},
                           {"resolutions", QStringList{"1280*720", "704*576"}}};
        QTest::newRow("limit 2") << QVariantMap{{"tag", false}, {"playbackLimit", 2}} << QVariantMap{};
        QTest::newRow("limit 3") << QVariantMap{{"tag", false}, {"playbackLimit", 3}} << QVariantMap{{"reverse", true}};
        // For a cloud camera the device's abilities are not taken over: tag, fisheye type and
        // mount are set on the site and yet absent from the record, and so is reverse play. The
        // device type still counts, since it comes with the camera record, and 2 is a fisheye
        // type.
        QTest::newRow("cloud camera")
            << QVariantMap{{"cameraKind", 100}, {"deviceType", 2}, {"tag", true}, {"fisheyeType", 2},
                           {"fisheyeMount", 1}}
            << QVariantMap{{"cloud", true}, {"fisheyeDeviceType", true}};
        QTest::newRow("cloud camera, other type")
            << QVariantMap{{"cameraKind", 100}, {"deviceType", 3}} << QVariantMap{{"cloud", true}};
        // 6302 is in the fisheye list and 6300 is not, which pins the lower end of that pair of
        // types. The device-type flag is independent of the "fisheye" ability, which stays absent
        // here.
        QTest::newRow("fisheye type 6302") << QVariantMap{{"tag", false}, {"deviceType", 6302}}
                                           << QVariantMap{{"reverse", true}, {"fisheyeDeviceType", true}};
        QTest::newRow("type 6300") << QVariantMap{{"tag", false}, {"deviceType", 6300}}
                                   << QVariantMap{{"reverse", true}};
        // The device's mount values are mirrored in the record: 0 becomes 3, 1 becomes 2 and 2
        // becomes 1. A value outside these, such as 7, leaves the mount at -1 but keeps the
        // fisheye ability, because the parameter read itself succeeded.
        QTest::newRow("mount 0") << QVariantMap{{"tag", false}, {"fisheyeType", 2}, {"fisheyeMount", 0}}
                                 << QVariantMap{{"reverse", true}, {"fisheye", true}, {"mount", 3}};
        QTest::newRow("mount 1") << QVariantMap{{"tag", false}, {"fisheyeType", 2}, {"fisheyeMount", 1}}
                                 << QVariantMap{{"reverse", true}, {"fisheye", true}, {"mount", 2}};
        QTest::newRow("mount 2") << QVariantMap{{"tag", false}, {"fisheyeType", 2}, {"fisheyeMount", 2}}
                                 << QVariantMap{{"reverse", true}, {"fisheye", true}, {"mount", 1}};
        QTest::newRow("mount 7") << QVariantMap{{"tag", false}, {"fisheyeType", 2}, {"fisheyeMount", 7}}
                                 << QVariantMap{{"reverse", true}, {"fisheye", true}};
        // A mount of -1 makes the parameter read fail. The fisheye ability is then missing as
        // well, although fisheyeType 2 announces it: the flag depends on a successful read of the
        // parameters.
        QTest::newRow("mount read fails") << QVariantMap{{"tag", false}, {"fisheyeType", 2}, {"fisheyeMount", -1}}
                                          << QVariantMap{{"reverse", true}};
        QTest::newRow("fisheye read, not supported")
            << QVariantMap{{"tag", false}, {"fisheyeType", 1}, {"fisheyeMount", 0}}
            << QVariantMap{{"reverse", true}, {"mount", 3}};
        // With fisheyeType 0 the mount is not even read, as the matching row of deviceReads shows,
        // so the mount of 0 set here must not turn up as 3.
        QTest::newRow("no fisheye ability") << QVariantMap{{"tag", false}, {"fisheyeType", 0}, {"fisheyeMount", 0}}
                                            << QVariantMap{{"reverse", true}};
        // Without a login the tag and fisheye abilities set on the site cannot be read. What
        // remains comes from the camera record: reverse play and the fisheye device type.
        QTest::newRow("not logged in")
            << QVariantMap{{"tag", true}, {"device", kUnknownDevice}, {"deviceType", 2}, {"fisheyeType", 2},
                           {"fisheyeMount", 0}}
            << QVariantMap{{"reverse", true}, {"fisheyeDeviceType", true}};
        // The tag ability belongs to the unknown device, not to the linked one. The linked
        // controller is read, but PlainCapabilities left its cameras without abilities, so the
        // record gains nothing from it.
        QTest::newRow("not logged in, linked device")
            << QVariantMap{{"tag", true}, {"device", kUnknownDevice}, {"linkedDeviceGuid", kSecondController}}
            << QVariantMap{{"reverse", true}};
    }

    void refresh()
    {
        QFETCH(QVariantMap, caps);
        QFETCH(QVariantMap, record);
        // The edit comes before the explicit Init below. QtTest has already run init() for this
        // row, so the host is initialised a second time to make the camera object carry the row's
        // values.
        m_host.EditSite([caps](sim::SiteData& site) {
            PlainCapabilities(site);
            for (sim::SiteCamera& camera : site.lstCameras) {
                if (camera.nId != kEntrance) continue;
                sim::SitePlaybackCaps& p = camera.playback;
                // A key the row does not give falls back to the value already there, so a row
                // lists just its differences. A misspelt key is silently ignored and leaves the
                // plain value, so new keys must match these names exactly.
                p.cameraKind = caps.value("cameraKind", p.cameraKind).toInt();
                p.playbackLimit = caps.value("playbackLimit", p.playbackLimit).toInt();
                p.tag = caps.value("tag", p.tag).toBool();
                p.convert = caps.value("convert", p.convert).toBool();
                p.convertResolutions = caps.value("convertResolutions", p.convertResolutions).toStringList();
                p.smartSearch = caps.value("smartSearch", p.smartSearch).toBool();
                p.featureSearch1 = caps.value("featureSearch1", p.featureSearch1).toBool();
                p.featureSearch2 = caps.value("featureSearch2", p.featureSearch2).toBool();
                p.fisheyeRecord = caps.value("fisheyeRecord", p.fisheyeRecord).toBool();
                p.pos = caps.value("pos", p.pos).toBool();
                p.fisheyeType = caps.value("fisheyeType", p.fisheyeType).toInt();
                p.fisheyeMount = caps.value("fisheyeMount", p.fisheyeMount).toInt();
                p.linkedDeviceGuid = caps.value("linkedDeviceGuid", p.linkedDeviceGuid).toString();
                camera.nDeviceType = caps.value("deviceType", camera.nDeviceType).toInt();
                camera.strDeviceGuid = caps.value("device", camera.strDeviceGuid).toString();
            }
        });
        m_host.Init();
        vantreldesk::ICamera* pCamera = CObjectSingleton<CPublicClientController>::Instance()->CameraObject(kEntrance);
        QVERIFY(pCamera);

        CPlaybackAbility ability;
        StandIn::Journal::Instance().Clear();
        ability.Refresh(pCamera->GetCameraStruct(), nullptr);
        QCOMPARE(NonDefault(ability), record);
        // Refreshing again gives the same record: nothing is carried over.
        ability.Refresh(pCamera->GetCameraStruct(), nullptr);
        QCOMPARE(NonDefault(ability), record);
    }

    // Which reads are made, with which login, for each kind of camera.
    void deviceReads_data()
    {
        QTest::addColumn<QVariantMap>("caps");
        QTest::addColumn<QStringList>("reads");   // %1: the camera's login, %2: the linked device's

        // The order is part of the contract: basic, record and channel input abilities, then the
        // fisheye ability, and the parameter read last, because it depends on the fisheye answer.
        // With login 3 the first entry is "GetBasicCapability(3)".
        QTest::newRow("logged in, fisheye")
            << QVariantMap{{"fisheyeType", 2}, {"fisheyeMount", 1}}
            << QStringList{"GetBasicCapability(%1)", "GetRecordAbility(%1)", "GetChannelInputAbility(%1)",
                           "GetFishEyeAbility(%1)", "WKL_GetDVRConfig(%1)"};
        QTest::newRow("no fisheye ability: no parameter read")
            << QVariantMap{{"fisheyeType", 0}}
            << QStringList{"GetBasicCapability(%1)", "GetRecordAbility(%1)", "GetChannelInputAbility(%1)",
                           "GetFishEyeAbility(%1)"};
        // fisheyeType 2 is set so that a device read would have something to find; for a cloud
        // camera the expected list is empty all the same.
        QTest::newRow("cloud camera: none") << QVariantMap{{"cameraKind", 100}, {"fisheyeType", 2}} << QStringList{};
        QTest::newRow("not logged in: none") << QVariantMap{{"device", kUnknownDevice}} << QStringList{};
        // The -1 is written out instead of %1 because it is the point of the row: a linked device
        // makes Refresh try the three general reads even without a login. The fisheye read is not
        // tried, and the linked device is asked for its record ability alone.
        QTest::newRow("not logged in, linked: tried, then the linked device")
            << QVariantMap{{"device", kUnknownDevice}, {"linkedDeviceGuid", kSecondController}}
            << QStringList{"GetBasicCapability(-1)", "GetRecordAbility(-1)", "GetChannelInputAbility(-1)",
                           "GetRecordAbility(%2)"};
        // This camera is logged in itself, so its own reads run as usual; a linked GUID that leads
        // to no controller adds no further read.
        QTest::newRow("unknown linked device")
            << QVariantMap{{"linkedDeviceGuid", kUnknownDevice}}
            << QStringList{"GetBasicCapability(%1)", "GetRecordAbility(%1)", "GetChannelInputAbility(%1)",
                           "GetFishEyeAbility(%1)"};
    }

    void deviceReads()
    {
        QFETCH(QVariantMap, caps);
        QFETCH(QStringList, reads);
        m_host.EditSite([caps](sim::SiteData& site) {
            PlainCapabilities(site);
            for (sim::SiteCamera& camera : site.lstCameras) {
                if (camera.nId != kEntrance) continue;
                // Unlike in refresh(), missing keys fall back to fixed values: no cloud kind, no
                // fisheye ability and a mount of -1, at which the parameter read fails.
                camera.playback.cameraKind = caps.value("cameraKind", 0).toInt();
                camera.playback.fisheyeType = caps.value("fisheyeType", 0).toInt();
                camera.playback.fisheyeMount = caps.value("fisheyeMount", -1).toInt();
                camera.playback.linkedDeviceGuid = caps.value("linkedDeviceGuid").toString();
                camera.strDeviceGuid = caps.value("device", camera.strDeviceGuid).toString();
            }
        });
        m_host.Init();
        vantreldesk::ICamera* pCamera = CObjectSingleton<CPublicClientController>::Instance()->CameraObject(kEntrance);
        const int nLogin = pCamera->GetCameraStruct().nDeviceLoginID;
        const int nLinkedLogin = LoginOfController(kSecondController);
        QStringList lstExpected;
        // The logins are known only once the host runs, so the rows hold placeholders. The string
        // is copied first because the list's elements are const, and replace() changes the string
        // it is called on.
        for (const QString& str : reads) {
            lstExpected << QString(str).replace("%1", QString::number(nLogin)).replace("%2", QString::number(nLinkedLogin));
        }

        CPlaybackAbility ability;
        // Cleared directly before Refresh, so that calls made while the host and the camera came
        // up are not counted as reads of the record.
        StandIn::Journal::Instance().Clear();
        ability.Refresh(pCamera->GetCameraStruct(), nullptr);
        QCOMPARE(DeviceReads(), lstExpected);
    }

    // Failed reads leave their values at the defaults; nothing is shown.
    void failedReads()
    {
        m_host.EditSite([](sim::SiteData& site) {
            PlainCapabilities(site);
            for (sim::SiteCamera& camera : site.lstCameras) {
                if (camera.nId != kEntrance) continue;
                // The abilities are really present on the site. If one of the failing reads were
                // taken for a success, its flag would show up in the record.
                camera.playback.tag = true;
                camera.playback.smartSearch = true;
                camera.playback.pos = true;
            }
        });
        m_host.Init();
        // Two of the reads report failure with false, while GetRecordAbility answers with a number
        // and fails here with 9. A check that treats any non-zero answer as success would not
        // notice that failure.
        StandIn::Script::Instance().SetAnswer("BasicCapability::GetBasicCapability", false);
        StandIn::Script::Instance().SetAnswer("RecordAbility::GetRecordAbility", 9);
        StandIn::Script::Instance().SetAnswer("ChannelInputAbility::GetChannelInputAbility", false);
        vantreldesk::ICamera* pCamera = CObjectSingleton<CPublicClientController>::Instance()->CameraObject(kEntrance);
        CPlaybackAbility ability;
        ability.Refresh(pCamera->GetCameraStruct(), nullptr);
        // Reverse play survives because it does not come from the failed reads. The parentheses
        // around the map are needed: the preprocessor would otherwise split the macro's arguments
        // at the comma inside the braces.
        QCOMPARE(NonDefault(ability), (QVariantMap{{"reverse", true}}));
        QCOMPARE(m_host.Calls("CInformationMgr::ShowLastErrorInfo"), 0);
    }

    // A camera record without a camera: the defaults and no read at all; a
    // reset keeps the cloud-camera flag.
    void noCameraAndReset()
    {
        CPlaybackAbility ability;
        vantreldesk::CameraStruct struCloud =
            CObjectSingleton<CPublicClientController>::Instance()->CameraObject(kLobby)->GetCameraStruct();
        // The structure is a local copy of the lobby camera's record, so turning it into a cloud
        // camera does not touch the camera object.
        struCloud.nDeviceCategory = vantreldesk::CameraStruct::kCloudCameraKind;
        ability.Refresh(struCloud, nullptr);
        QVERIFY(ability.IsCloudCamera());
        ability.Reset();
        QVERIFY(ability.IsCloudCamera());
        QCOMPARE(ability.GetFishEyeMountType(), -1);

        StandIn::Journal::Instance().Clear();
        // Reset keeps the cloud flag, so it is cleared by hand here. The default record that
        // follows is then compared with an empty map, which also means no reverse play, unlike for
        // a plain camera with an id.
        ability.SetCloudCamera(false);
        ability.Refresh(vantreldesk::CameraStruct(), nullptr);
        QCOMPARE(NonDefault(ability), QVariantMap());
        QCOMPARE(DeviceReads(), QStringList());
    }

    void fishEyeDeviceTypes()
    {
        // The types form no continuous range, so a new type has to be added to this list one by
        // one; the list here and the one in the controller must agree.
        const QList<int> lstFishEye{66,   67,   171,  93,   94,   2100, 2102, 2104, 2106, 2108,
                                    2405, 2406, 2407, 2408, 2020, 2,    18,   61,   172,  87,
                                    2501, 2502, 2503, 2504, 118,  88,   119,  2601, 6301, 6302};
        for (int nType : lstFishEye) {
            QVERIFY2(CPlaybackAbility::IsFishEyeDevice(nType), qPrintable(QString::number(nType)));
        }
        // The values sit next to listed ones: 1 and 3 around 2, 65 below 66, 2101 between 2100 and
        // 2102, 6300 and 6303 around 6301 and 6302. A range test in place of the list would fail
        // on them.
        for (int nType : {-1, 0, 1, 3, 65, 2101, 6300, 6303}) {
            QVERIFY2(!CPlaybackAbility::IsFishEyeDevice(nType), qPrintable(QString::number(nType)));
        }
    }
};

QTEST_MAIN(TestPlaybackAbility)
#include "tst_PlaybackAbility.moc"
