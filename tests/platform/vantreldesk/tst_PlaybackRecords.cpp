// The host records as the playback side reads them: the camera record's
// defaults and its playback fields filled from the site (kind, playback
// limit, device login, linked device, stored key, stream field), and the
// device record found by the device manager from a GUID.
#include <QtTest>

#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/CameraStruct.h>
#include <vantreldesk/DeviceStruct.h>
#include <vantreldesk/IAbstractMorvDeviceManager.h>
#include <vantreldesk/ICamera.h>
#include <vantreldesk/PictureFileStruct.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>

namespace {

CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

void LoadSiteWith(int nCameraId, const std::function<void(sim::SiteCamera&)>& fnEdit)
{
    sim::SiteData data = sim::CSiteLoader::DefaultSite();
    for (sim::SiteCamera& c : data.lstCameras) {
        if (c.nId == nCameraId) fnEdit(c);
    }
    sim::CSite::Instance().Load(data);
}

} // namespace

class tst_PlaybackRecords : public QObject
{
    Q_OBJECT

private slots:
    void init() { sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite()); }

    void defaults()
    {
        const vantreldesk::CameraStruct camera;
        QCOMPARE(camera.nCameraID, -1);
        QCOMPARE(camera.GetPlaybackLimit(), 1);
        QCOMPARE(camera.nDeviceType, -1);
        QCOMPARE(camera.nDeviceLoginID, -1);
        QCOMPARE(camera.struChannel.nChannelNo, -1);
        QVERIFY(camera.strLinkedDeviceGUID.empty());
        QVERIFY(camera.strStreamKey.empty());
        QCOMPARE(camera.nStreamField, 0);
        QCOMPARE(camera.nIPTalk, 0);
        QVERIFY(!camera.IsCloudCamera());
        // The record ends with 0, -1, 7.
        QCOMPARE(camera.bFlag3, false);
        QCOMPARE(camera.nTranscoderID, -1);
        QCOMPARE(camera.nReserved5, 7);

        const DeviceStruct device;
        QCOMPARE(device.struAbstract.nLoginID, -1);
        const vantreldesk::PictureFileStruct picture;
        QCOMPARE(picture.nPictureID, -1);
        QCOMPARE(picture.nCameraID, -1);
        QCOMPARE(picture.nTime, qint64(-1));
        QCOMPARE(picture.nValue, 0);
    }

    void playbackFieldsFromTheSite()
    {
        LoadSiteWith(102, [](sim::SiteCamera& c) {
            c.playback.cameraKind = 100;
            c.playback.playbackLimit = 2;
            c.playback.linkedDeviceGuid = QStringLiteral("ENC-CAM-0103");
            c.streamKey.storedKey = QStringLiteral("k-102");
            c.strDeviceGuid.clear();
        });
        vantreldesk::ICamera* pCamera = Host()->GetICameraByID(102);
        QVERIFY(pCamera);
        const vantreldesk::CameraStruct camera = pCamera->GetCameraStruct();
        QCOMPARE(camera.GetCameraKind(), 100);
        QVERIFY(camera.IsCloudCamera());
        QCOMPARE(camera.GetPlaybackLimit(), 2);
        QCOMPARE(pCamera->GetPlaybackLimit(), 2);
        QCOMPARE(camera.nDeviceLoginID, pCamera->GetLoginID());
        QVERIFY(camera.nDeviceLoginID >= 0);
        QCOMPARE(pCamera->GetLinkedDeviceGUID(), std::string("ENC-CAM-0103"));
        QCOMPARE(pCamera->GetStreamKey(), std::string("k-102"));

        // Copies keep the fields.
        vantreldesk::CameraStruct copy;
        copy = camera;
        QCOMPARE(copy.strLinkedDeviceGUID, camera.strLinkedDeviceGUID);
        QCOMPARE(copy.GetPlaybackLimit(), 2);

        // Without playback values of its own the camera kind is the site's device category.
        LoadSiteWith(102, [](sim::SiteCamera& c) { c.nDeviceCategory = 603; });
        QCOMPARE(Host()->GetICameraByID(102)->GetCameraStruct().GetCameraKind(), 603);
        QCOMPARE(Host()->GetICameraByID(102)->GetCameraStruct().GetPlaybackLimit(), 1);
    }

    // The device manager fills the device record of a GUID: a controller, a
    // camera's own encoder; an unknown GUID is not found.
    void deviceByGuid()
    {
        vantreldesk::IAbstractMorvDeviceManager* pManager = Host()->GetMorvDeviceManager();
        QVERIFY(pManager);
        const sim::SiteController controller = sim::CSite::Instance().Data().lstControllers.first();
        DeviceStruct device;
        QVERIFY(pManager->GetDeviceStruct(device, controller.strGuid.toStdString()));
        QCOMPARE(device.struAbstract.nLoginID, controller.nLoginId);

        sim::SiteCamera encoderCamera;
        for (const sim::SiteCamera& c : sim::CSite::Instance().Data().lstCameras) {
            if (c.strDeviceGuid.isEmpty()) encoderCamera = c;
        }
        QVERIFY(encoderCamera.nId >= 0);
        DeviceStruct encoder;
        QVERIFY(pManager->GetDeviceStruct(encoder, sim::CSimCamera::DeviceGuidOf(encoderCamera).toStdString()));
        QCOMPARE(encoder.struAbstract.nLoginID, sim::CSimCamera::LoginOf(encoderCamera));

        DeviceStruct unknown;
        QVERIFY(!pManager->GetDeviceStruct(unknown, "NO-SUCH-DEVICE"));
        QCOMPARE(unknown.struAbstract.nLoginID, -1);
    }
};

QTEST_GUILESS_MAIN(tst_PlaybackRecords)
#include "tst_PlaybackRecords.moc"
