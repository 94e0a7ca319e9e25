// What the simulated host tells the live pane's tools about a camera's
// device: the alarm-host outputs it can switch (from the site's camera entry,
// read again after a site load), and a test host that starts each test with
// an empty track-ability cache.
#include <QtTest>

#include <Featurix/EventAbility.h>
#include <SimHost.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <vantreldesk/IAbstractMorvDevice.h>

namespace {

// The device of camera 101 (a channel of the main controller) and that of
// camera 102 (an encoder of its own).
const std::string kMainController = "7C1E0A52-0001-4B8F-9D11-0000000000A1";

std::string DeviceOfCamera(int nCameraId)
{
    for (const sim::SiteCamera& camera : sim::CSite::Instance().Data().lstCameras) {
        if (camera.nId == nCameraId) {
            return (camera.strDeviceGuid.isEmpty() ? QStringLiteral("ENC-") + camera.strGuid : camera.strDeviceGuid)
                .toStdString();
        }
    }
    return std::string();
}

vantreldesk::IAbstractMorvDevice* HostDevice(const std::string& strGuid)
{
    return dynamic_cast<vantreldesk::IAbstractMorvDevice*>(
        CObjectSingleton<CPublicClientController>::Instance()->GetIDeviceByGUID(strGuid));
}

} // namespace

class tst_LiveToolDevices : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    void alarmHostOutputsFollowTheSite_data()
    {
        QTest::addColumn<int>("nCamera");
        QTest::addColumn<bool>("bSiteLock");
        QTest::addColumn<bool>("bSiteSiren");
        QTest::addColumn<bool>("bLock");
        QTest::addColumn<bool>("bSiren");
        QTest::newRow("lock and siren") << 101 << true << true << true << true;
        QTest::newRow("lock only") << 101 << true << false << true << false;
        QTest::newRow("siren only") << 101 << false << true << false << true;
        QTest::newRow("neither") << 101 << false << false << false << false;
        QTest::newRow("another device") << 102 << true << true << false << false;
    }

    // The host's device (as a pane looks it up) reports the outputs of its
    // camera; one edited site after another, the same device object follows.
    void alarmHostOutputsFollowTheSite()
    {
        QFETCH(int, nCamera);
        QFETCH(bool, bSiteLock);
        QFETCH(bool, bSiteSiren);
        QFETCH(bool, bLock);
        QFETCH(bool, bSiren);
        // The device is looked up once on the default site first, so a kept
        // object must not answer from that site.
        vantreldesk::IAbstractMorvDevice* pBefore = HostDevice(DeviceOfCamera(nCamera));
        QVERIFY(pBefore);
        QCOMPARE(pBefore->GetDeviceAbility().struAlarmHost.bSupportElecLock, nCamera == 101);

        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        for (sim::SiteCamera& camera : site.lstCameras) {
            if (camera.nId == 101) {
                camera.alarmHost.bElecLock = bSiteLock;
                camera.alarmHost.bSiren = bSiteSiren;
            }
        }
        sim::CSite::Instance().Load(site);

        vantreldesk::IAbstractMorvDevice* pDevice = HostDevice(DeviceOfCamera(nCamera));
        QVERIFY(pDevice);
        const DeviceAbilityStruct& ability = pDevice->GetDeviceAbility();
        QCOMPARE(ability.struAlarmHost.bSupportElecLock, bLock);
        QCOMPARE(ability.struAlarmHost.bSupportSiren, bSiren);
    }

    // A track ability cached in one test is gone in the next.
    void eachTestStartsWithoutCachedTrackAbilities()
    {
        Featurix::Track track("<Track/>");
        track.bSupport = true;
        Featurix::EventAbility::SaveTrackAbility(track, kMainController, "A1", 1);
        QVERIFY(Featurix::EventAbility::GetTrackAbility(track, kMainController, "A1", 1));

        m_host.Init();

        Featurix::Track found;
        QVERIFY(!Featurix::EventAbility::GetTrackAbility(found, kMainController, "A1", 1));
    }
};

QTEST_MAIN(tst_LiveToolDevices)
#include "tst_LiveToolDevices.moc"
