// The site's PTZ domes: the "ptz" entry of a camera in the site file (values,
// defaults, refusals), the default site's two domes, and the PTZ state the
// simulated host keeps per camera id (shared by every camera object of the
// id, reset by a new site, as are the capability library's PTZ caches).
#include <memory>

#include <QtTest>

#include <Featurix/BasicCapability.h>
#include <Featurix/DynChannelAbility.h>
#include <Featurix/PTZAbility.h>
#include <StandIn/Journal.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>

using sim::CSiteLoader;
using sim::SiteData;

namespace {

// Wraps a JSON array of cameras in the smallest site the loader takes. The text goes in verbatim,
// so a caller can pass malformed entries, and the first camera is the one refusals call
// cameras[0].
QByteArray SiteWithCameras(const QString& strCameras)
{
    return QStringLiteral(R"({"name":"Test","controllers":[],"cameras":%1})").arg(strCameras).toUtf8();
}

// Looks a camera up by id and returns a copy. An id that is not in the site gives a
// default-constructed camera, so callers read its default values instead of meeting a null.
sim::SiteCamera CameraOf(const SiteData& data, int nId)
{
    for (const sim::SiteCamera& c : data.lstCameras) {
        if (c.nId == nId) return c;
    }
    return sim::SiteCamera();
}

} // namespace

// The site and the journal are singletons shared by all the slots. QtTest calls init() before and
// cleanup() after each test function and each data row, which keeps one case from seeing what
// another left there.
class tst_SitePtz : public QObject
{
    Q_OBJECT

private slots:
    // With an empty journal, Last() in stateSharedPerCameraId() can only find an entry written by
    // that test itself.
    void init() { StandIn::Journal::Instance().Clear(); }
    // Loading a site also resets the PTZ states and the ability caches, so this undoes both the
    // altered site of hostCameraValues() and the flags other tests set on camera 101.
    void cleanup() { sim::CSite::Instance().Load(CSiteLoader::DefaultSite()); }

    // The entrance and dock cameras are domes the pad can drive; the others
    // stay fixed cameras, and the cloud camera is one of the cloud service.
    void defaultSiteDomes()
    {
        // The site is examined as plain data here; nothing is loaded into CSite.
        const SiteData data = CSiteLoader::DefaultSite();
        for (int nId : {101, 104}) {
            const sim::SitePtz ptz = CameraOf(data, nId).ptz;
            QVERIFY(ptz.bPtz);
            QCOMPARE(ptz.nPresetMax, 256);
            QVERIFY(ptz.bPresetNameFromDevice);
            QCOMPARE(ptz.nPatrolRoutes, 8);
            QCOMPARE(QList<int>({ptz.nPatternMin, ptz.nPatternMax}), QList<int>({1, 4}));
            QVERIFY(!ptz.b3DPtz && !ptz.b3DPtzChannel);
            QVERIFY(ptz.bRegionalExposure && !ptz.bRegionalFocus);
            QVERIFY(!ptz.lstPresets.isEmpty());
        }
        // The two domes agree in everything checked in the loop but differ in the de-icing answer,
        // so it is compared per camera.
        QCOMPARE(CameraOf(data, 101).ptz.nDeicingAnswer, 0);
        QCOMPARE(CameraOf(data, 104).ptz.nDeicingAnswer, 3001);
        for (int nId : {102, 103, 105, 106}) QVERIFY(!CameraOf(data, nId).ptz.bPtz);
        // Camera 106 has a device kind without being a dome: the kind does not depend on bPtz.
        QCOMPARE(CameraOf(data, 106).ptz.nDeviceKind, 100);
        QCOMPARE(CameraOf(data, 101).ptz.nDeviceKind, 0);
    }

    // Every key as given; left out, the fixed camera's values; an empty
    // entry makes a dome that reports nothing more.
    void ptzValues()
    {
        // One camera per case: no entry, an empty entry, a dome switched off although it has a
        // preset range, every key given, and a cloud camera without an entry.
        const QByteArray json = SiteWithCameras(R"([
            {"id":1,"guid":"K1","name":"Plain"},
            {"id":2,"guid":"K2","name":"Bare","ptz":{}},
            {"id":3,"guid":"K3","name":"Off","ptz":{"dome":false,"presetMax":10}},
            {"id":4,"guid":"K4","name":"Full","kind":4,"ptz":{"abilityError":1000,"presetMax":400,
              "presetNameLength":0,"excludedPresets":[33,92],"patrolRoutes":3,"patrolRouteMin":20,
              "patrolPointMax":2,"dwellRange":[2,60],"dwellDefault":4,"speedRange":[1,7],"speedDefault":3,
              "patternRange":[9,2],"patternOperations":["delete","deleteAll"],"3d":true,"3dChannel":true,
              "regionalExposure":true,"regionalFocus":true,"synchronizeFov":true,"manualFaceSnap":true,
              "deicingAnswer":3003,"wiperStatus":["false"],"deviceKind":5,"typeCode":47,
              "presets":[{"number":300,"name":"Far","pan":-1,"tilt":0.5,"zoom":4},{"number":1}]}},
            {"id":5,"guid":"K5","name":"Cloud","kind":4}])");
        SiteData data;
        QString strError;
        QVERIFY2(CSiteLoader::LoadFromJson(json, &data, &strError), qPrintable(strError));

        const sim::SitePtz plain = CameraOf(data, 1).ptz;
        // The b flags record whether a key was given at all, apart from its value. A camera
        // without an entry has them false.
        QVERIFY(!plain.bPtz && !plain.bPresetNameFromDevice && !plain.bExcludedPresets && !plain.bPatrolPointMax);
        QCOMPARE(plain.nDeviceKind, 0);
        const sim::SitePtz bare = CameraOf(data, 2).ptz;
        QVERIFY(bare.bPtz && !bare.bPresetNameFromDevice && !bare.bDwellRange && bare.lstPresets.isEmpty());
        QCOMPARE(bare.nPresetMax, 0);
        // An entry alone makes a dome, but an explicit "dome":false wins, even with "presetMax":10
        // beside it.
        QVERIFY(!CameraOf(data, 3).ptz.bPtz);

        const sim::SitePtz full = CameraOf(data, 4).ptz;
        QVERIFY(full.bPtz);
        QCOMPARE(full.nAbilityError, 1000);
        QCOMPARE(full.nPresetMax, 400);
        // A name length of 0 still counts as given: the flag is true while the length is 0. Camera
        // 2 left the key out and has the flag false.
        QVERIFY(full.bPresetNameFromDevice);
        QCOMPARE(full.nPresetNameLength, 0);
        QVERIFY(full.bExcludedPresets);
        QCOMPARE(full.lstExcludedPresets, QList<int>({33, 92}));
        QCOMPARE(QList<int>({full.nPatrolRoutes, full.nPatrolRouteMin, full.nPatrolPointMax}), QList<int>({3, 20, 2}));
        QVERIFY(full.bPatrolPointMax && full.bDwellRange && full.bSpeedRange);
        QCOMPARE(QList<int>({full.nDwellMin, full.nDwellMax, full.nDwellDefault}), QList<int>({2, 60, 4}));
        QCOMPARE(QList<int>({full.nSpeedMin, full.nSpeedMax, full.nSpeedDefault}), QList<int>({1, 7, 3}));
        // The pattern range is kept as written, even with the low end 9 above the high end 2. The
        // dwell range is stricter: ptzMalformed() expects [9,2] to be refused there.
        QCOMPARE(QList<int>({full.nPatternMin, full.nPatternMax}), QList<int>({9, 2}));
        QCOMPARE(full.lstPatternOperations, QStringList({"delete", "deleteAll"}));
        QVERIFY(full.b3DPtz && full.b3DPtzChannel && full.bRegionalExposure && full.bRegionalFocus
                && full.bSynchronizeFOV && full.bManualFaceSnap);
        QCOMPARE(full.nDeicingAnswer, 3003);
        QCOMPARE(full.lstWiperStatus, QStringList({"false"}));
        QCOMPARE(full.nDeviceKind, 5);   // the file's kind wins over the cloud device's
        QCOMPARE(full.nTypeCode, 47);
        // Preset 300 is accepted because this camera's presetMax is 400. Without that key the
        // limit would be 255.
        QCOMPARE(full.lstPresets.size(), 2);
        QCOMPARE(full.lstPresets.at(0).nNumber, 300);
        QCOMPARE(full.lstPresets.at(0).strName, QStringLiteral("Far"));
        QCOMPARE(full.lstPresets.at(0).dPan, -1.0);
        QCOMPARE(full.lstPresets.at(0).dZoom, 4.0);
        // The second preset gives only its number, so its zoom falls back to 1, the lowest value
        // the loader accepts.
        QCOMPARE(full.lstPresets.at(1).dZoom, 1.0);

        // Without a "deviceKind" of its own, a camera of kind 4 gets 100. Camera 4 has the same
        // kind but names 5 and keeps it.
        QCOMPARE(CameraOf(data, 5).ptz.nDeviceKind, 100);
    }

    // Each row is the raw JSON value of one "ptz" key and a fragment of the message it must cause.
    // Fragments with a path also pin down which element is blamed, counted from 0.
    void ptzMalformed_data()
    {
        QTest::addColumn<QString>("strPtz");
        QTest::addColumn<QString>("expected");
        QTest::newRow("entry as a flag") << R"(true)" << "cameras[0].ptz: must be an object, not true";
        QTest::newRow("dome as text") << R"({"dome":"yes"})" << "cameras[0].ptz: \"dome\" must be true or false";
        QTest::newRow("negative preset range") << R"({"presetMax":-1})" << "\"presetMax\" is out of range (0..65535)";
        QTest::newRow("fractional name length") << R"({"presetNameLength":1.5})" << "\"presetNameLength\" must be a whole number";
        // Preset numbers start at 1, so the 0 is refused, and the message points at index 1
        // because the 33 before it is valid.
        QTest::newRow("excluded preset 0") << R"({"excludedPresets":[33,0]})" << "cameras[0].ptz.excludedPresets[1]: is out of range (1..65535)";
        QTest::newRow("excluded presets as a number") << R"({"excludedPresets":33})" << "\"excludedPresets\" must be a list";
        QTest::newRow("dwell range of one number") << R"({"dwellRange":[5]})" << "\"dwellRange\" must be a list [low, high]";
        QTest::newRow("dwell range reversed") << R"({"dwellRange":[9,2]})" << "cameras[0].ptz.dwellRange: the low end 9 is above the high end 2";
        QTest::newRow("speed range with text") << R"({"speedRange":[1,"x"]})" << "cameras[0].ptz.speedRange[1]: must be a whole number, not the string \"x\"";
        QTest::newRow("dwell default 0") << R"({"dwellDefault":0})" << "\"dwellDefault\" is out of range (1..65535)";
        QTest::newRow("negative pattern id") << R"({"patternRange":[-1,4]})" << "cameras[0].ptz.patternRange[0]: is out of range";
        QTest::newRow("operation as a number") << R"({"patternOperations":["delete",1]})" << "cameras[0].ptz.patternOperations[1]: must be a text";
        QTest::newRow("wiper status as text") << R"({"wiperStatus":"false"})" << "\"wiperStatus\" must be a list";
        QTest::newRow("negative device kind") << R"({"deviceKind":-1})" << "\"deviceKind\" is out of range";
        // The upper limit for a preset number is the camera's own presetMax when one is given:
        // with 4, preset 5 is refused as outside 1..4.
        QTest::newRow("preset beyond the range") << R"({"presetMax":4,"presets":[{"number":5}]})" << "cameras[0].ptz.presets[0]: \"number\" is out of range (1..4)";
        // With no presetMax the limit is 255, so 256 is the first number refused.
        QTest::newRow("preset beyond 255 without a range") << R"({"presets":[{"number":256}]})" << "\"number\" is out of range (1..255)";
        QTest::newRow("preset without number") << R"({"presets":[{"name":"A"}]})" << "cameras[0].ptz.presets[0]: \"number\" is missing";
        // The second use of a number is the one reported, hence presets[1].
        QTest::newRow("preset twice") << R"({"presets":[{"number":2},{"number":2}]})" << "cameras[0].ptz.presets[1]: preset 2 is given twice";
        QTest::newRow("preset panned off the scene") << R"({"presets":[{"number":1,"pan":1.5}]})" << "\"pan\" is out of range (-1..1)";
        QTest::newRow("preset zoomed below 1") << R"({"presets":[{"number":1,"zoom":0.5}]})" << "\"zoom\" is out of range (1..32)";
    }

    void ptzMalformed()
    {
        QFETCH(QString, strPtz);
        QFETCH(QString, expected);
        SiteData data;
        QString strError;
        // The value is spliced in unquoted, so a row can supply any JSON type, such as a bare
        // true. Loading must both return false and fill in the error text.
        QVERIFY(!CSiteLoader::LoadFromJson(SiteWithCameras(QStringLiteral(R"([{"id":7,"guid":"K7","name":"Cam","ptz":%1}])").arg(strPtz)),
                                           &data, &strError));
        QVERIFY2(strError.contains(expected), qPrintable(strError));
    }

    // What the host's camera object reports from the entry.
    void hostCameraValues()
    {
        SiteData data = CSiteLoader::DefaultSite();
        // The loop variable is a reference so that the edits land in data. Only 104 is changed;
        // 101 keeps its defaults for contrast.
        for (sim::SiteCamera& c : data.lstCameras) {
            if (c.nId == 104) {
                c.ptz.nDeviceKind = 5;
                c.ptz.nTypeCode = 47;
            }
        }
        // Create() takes nothing but an id, so the changed site has to be loaded before the
        // cameras are made.
        sim::CSite::Instance().Load(data);
        std::unique_ptr<sim::CSimCamera> p101(sim::CSimCamera::Create(101));
        std::unique_ptr<sim::CSimCamera> p104(sim::CSimCamera::Create(104));
        std::unique_ptr<sim::CSimCamera> p106(sim::CSimCamera::Create(106));
        QVERIFY(p101 && p104 && p106);
        QCOMPARE(p101->GetDeviceKind(), 0);
        QCOMPARE(p104->GetDeviceKind(), 5);
        QCOMPARE(p106->GetDeviceKind(), int(vantreldesk::ICamera::kDeviceKindCloud));
        QCOMPARE(p104->GetDeviceType(), 47);
        // Camera 101 has no type code set here and reports the site's nDeviceType, whereas 104
        // reports its type code 47.
        QCOMPARE(p101->GetDeviceType(), CameraOf(data, 101).nDeviceType);
        // The cache keys are the device's identity: the same for two
        // cameras of one device.
        QCOMPARE(p101->GetDeviceIdentityA(), p101->GetDeviceGUID());
        QCOMPARE(p101->GetDeviceIdentityB(), std::to_string(p101->GetDeviceID()));
        QVERIFY(p101->GetDeviceIdentityA() != p104->GetDeviceIdentityA());
    }

    // One state per camera id: a second object of the id, or one made after
    // the first was deleted, sees what the first set.
    void stateSharedPerCameraId()
    {
        std::unique_ptr<sim::CSimCamera> pFirst(sim::CSimCamera::Create(101));
        std::unique_ptr<sim::CSimCamera> pSecond(sim::CSimCamera::Create(101));
        std::unique_ptr<sim::CSimCamera> pOther(sim::CSimCamera::Create(104));
        // The state is not owned by the camera object: this pointer is still used after both
        // objects of the id are deleted.
        vantreldesk::IPTZState* pState = pFirst->GetPTZState();
        QVERIFY(pState);
        // Comparing pointers proves that the two objects share one state, not just equal values.
        QCOMPARE(pSecond->GetPTZState(), pState);
        QVERIFY(pOther->GetPTZState() != pState);

        pState->SetLightState(true);
        pState->SetPatrolRunState(true);
        QVERIFY(pSecond->GetPTZState()->GetLightState());
        QVERIFY(!pOther->GetPTZState()->GetLightState());
        // Last() looks up by call name, so the later SetPatrolRunState() call does not hide this
        // entry.
        const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last("IPTZState::SetLightState");
        QCOMPARE(entry.mapArgs.value("cameraId").toInt(), 101);
        QCOMPARE(entry.mapArgs.value("on").toBool(), true);

        // The row of the camera is removed and shown again: a new object.
        pFirst.reset();
        // Both objects must be gone before the next is made; a surviving one could be what keeps
        // the state alive.
        pSecond.reset();
        std::unique_ptr<sim::CSimCamera> pAgain(sim::CSimCamera::Create(101));
        QCOMPARE(pAgain->GetPTZState(), pState);
        QVERIFY(pAgain->GetPTZState()->GetLightState());
        QVERIFY(pAgain->GetPTZState()->GetPatrolRunState());
        // The wiper was never switched on, so its flag shows that the state kept the values set
        // and not simply true everywhere.
        QVERIFY(!pAgain->GetPTZState()->GetWiperState());
    }

    // The host keeps a preset name whole, whatever its length or bytes.
    void presetNames()
    {
        std::unique_ptr<sim::CSimCamera> pCamera(sim::CSimCamera::Create(104));
        vantreldesk::IPTZState* pState = pCamera->GetPTZState();
        // 40 letters and two characters of three UTF-8 bytes each make 46 bytes, so a cut at 32
        // would show in the comparison below.
        const std::string strLong = std::string(40, 'a') + "\xe9\x97\xa8\xe5\x8f\xa3";   // beyond 32 bytes, two CJK characters
        QVERIFY(pState->SetPresetName(7, strLong));
        QCOMPARE(pState->GetPresetName(7), strLong);
        QCOMPARE(pState->GetPresetName(8), std::string());
        // The state does not hold numbers to the site's range: 300 is stored although camera 104
        // has a presetMax of 256.
        QVERIFY(pState->SetPresetName(300, "Far"));
        QCOMPARE(pState->GetPresetName(300), std::string("Far"));
        // An empty name is accepted and clears the preset, which then reads like one never named.
        // Number 0 is different: the call itself fails.
        QVERIFY(pState->SetPresetName(7, std::string()));
        QCOMPARE(pState->GetPresetName(7), std::string());
        QVERIFY(!pState->SetPresetName(0, "None"));
        QCOMPARE(pState->GetPresetName(0), std::string());
    }

    // A new site starts the states afresh (the objects stay valid) and
    // forgets the cached PTZ abilities of the old devices.
    void newSiteResets()
    {
        std::unique_ptr<sim::CSimCamera> pCamera(sim::CSimCamera::Create(101));
        vantreldesk::IPTZState* pState = pCamera->GetPTZState();
        pState->SetAutoScanState(true);
        pState->SetPatternRecordState(true);
        pState->SetPresetName(3, "Gate");
        Featurix::Preset preset;
        // The cache keys are made up and belong to no camera of the site, so the misses expected
        // below show that loading drops entries whatever their device.
        Featurix::PTZAbility::SavePresetAbility(preset, "A", "B", 1);
        Featurix::BasicCapability::SaveIsSupper3DPTZAbility(true, "A", "B");
        Featurix::DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(true, "A", "B", 1);

        sim::CSite::Instance().Load(CSiteLoader::DefaultSite());
        // The state is reset in place. Code that holds the pointer across a site change can go on
        // using it, but finds the flags off and the names gone.
        QCOMPARE(pCamera->GetPTZState(), pState);
        QVERIFY(!pState->GetAutoScanState() && !pState->GetPatternRecordState());
        QCOMPARE(pState->GetPresetName(3), std::string());
        bool b3D = false;
        // A false return means nothing is cached under the key; the output arguments are not
        // looked at.
        QVERIFY(!Featurix::PTZAbility::GetPresetAbility(preset, "A", "B", 1));
        QVERIFY(!Featurix::BasicCapability::GetIsSupper3DPTZAbility(b3D, "A", "B"));
        QVERIFY(!Featurix::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(b3D, "A", "B", 1));
    }
};

QTEST_GUILESS_MAIN(tst_SitePtz)
#include "tst_SitePtz.moc"
