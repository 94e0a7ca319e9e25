// The host services the playback side calls: the playback, snapshot and
// video logs (camera by id and name, never its stream key), the snapshot
// picture type, the pictures the host knows, the capture folder, the space
// checks, the message box, the device manager, and the playback rights per
// code from the site.
#include <QJsonDocument>
#include <QtTest>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <ViewBroker/SystemStatusMonitor.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <vantreldesk/CameraStruct.h>
#include <vantreldesk/IAbstractMorvDeviceManager.h>
#include <vantreldesk/ICamera.h>
#include <vantreldesk/PictureFileStruct.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimDeviceManager.h>

namespace {

// Checks the host's services by calling them through process-wide singletons and reading back what
// they return or what the journal recorded. A test may first load an edited site, script an answer
// or set a value on the host. A scripted answer comes before a value set on the host, and for the
// capture folder that value comes before the site's. These singletons outlive a test, so init puts
// the site, script, journal and host settings back before each one.
CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

// An id the host doesn't know gives a default record, whose camera id is -1, so a wrong id shows
// up as a failed comparison and not as a null dereference.
vantreldesk::CameraStruct Camera(int nId)
{
    vantreldesk::ICamera* p = Host()->GetICameraByID(static_cast<unsigned int>(nId));
    return p ? p->GetCameraStruct() : vantreldesk::CameraStruct();
}

// Each call starts again from the default site, so edits don't add up: a second call in the same
// test drops what the first one changed.
void LoadSiteWith(const std::function<void(sim::SiteData&)>& fnEdit)
{
    sim::SiteData data = sim::CSiteLoader::DefaultSite();
    fnEdit(data);
    sim::CSite::Instance().Load(data);
}

// Puts the arguments and results of every journal entry into one text, so a single search finds a
// string wherever it was recorded. Entry names are left out.
QByteArray JournalText()
{
    QVariantList lst;
    for (const StandIn::JournalEntry& e : StandIn::Journal::Instance().Entries()) lst << QVariant(e.mapArgs) << e.vResult;
    return QJsonDocument::fromVariant(lst).toJson();
}

} // namespace

class tst_PlaybackHostServices : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row. A failed check returns from
    // its test at once, so an unused scripted answer or a changed setting can be left behind for
    // this to clear.
    void init()
    {
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        Host()->SetSnapshotPicType(0);
        Host()->SetCaptureFolder(QString());
        // Null makes the host fall back to its own manager. It also drops a pointer to a test's
        // local manager if that test stopped before taking it back.
        Host()->SetMorvDeviceManager(nullptr);
    }

    void logsNameTheCameraNotItsKey()
    {
        // Plants a recognisable key in the site so that the record handed to the logs really
        // carries one. The check on the record below proves it; without that, not finding the key
        // in the journal would mean nothing.
        LoadSiteWith([](sim::SiteData& d) {
            for (sim::SiteCamera& c : d.lstCameras) {
                if (c.nId == 102) c.streamKey.storedKey = QStringLiteral("Stored-Key-7");
            }
        });
        const vantreldesk::CameraStruct camera = Camera(102);
        QCOMPARE(camera.strStreamKey, std::string("Stored-Key-7"));
        // The record holds the name as a narrow string and the journal as a QString, so it is
        // converted before the two are compared.
        const QString strName = VantrelGUIToolkit::ConvertToUnicode(camera.strCameraName.c_str());

        Host()->WritePlaybackLog(802, camera);
        StandIn::JournalEntry e = StandIn::Journal::Instance().Last("CPublicClientController::WritePlaybackLog");
        QCOMPARE(e.mapArgs.value("logType").toInt(), 802);
        QCOMPARE(e.mapArgs.value("cameraId").toInt(), 102);
        QCOMPARE(e.mapArgs.value("cameraName").toString(), strName);

        Host()->WriteSnapshotLog(806, camera, "/captures/snapshot/cam102_1.jpg");
        e = StandIn::Journal::Instance().Last("CPublicClientController::WriteSnapshotLog");
        QCOMPARE(e.mapArgs.value("logType").toInt(), 806);
        QCOMPARE(e.mapArgs.value("picturePath").toString(), QStringLiteral("/captures/snapshot/cam102_1.jpg"));

        // The log time, the file's begin and its end all differ (the clip lasts 30 seconds), so
        // arguments stored under the wrong name would fail the checks below.
        Host()->WriteVideoLog(807, 1766870000, camera, "/captures/clip/cam102_a_b.mp4", "/captures/clip/cam102_a_b.jpg",
                              1766869000, 1766869030);
        e = StandIn::Journal::Instance().Last("CPublicClientController::WriteVideoLog");
        QCOMPARE(e.mapArgs.value("logType").toInt(), 807);
        QCOMPARE(e.mapArgs.value("time").toLongLong(), 1766870000LL);
        QCOMPARE(e.mapArgs.value("filePath").toString(), QStringLiteral("/captures/clip/cam102_a_b.mp4"));
        QCOMPARE(e.mapArgs.value("picturePath").toString(), QStringLiteral("/captures/clip/cam102_a_b.jpg"));
        QCOMPARE(e.mapArgs.value("fileBegin").toLongLong(), 1766869000LL);
        QCOMPARE(e.mapArgs.value("fileEnd").toLongLong(), 1766869030LL);
        QCOMPARE(e.mapArgs.value("cameraId").toInt(), 102);

        // The journal was emptied in init, so this search covers all three log calls above,
        // arguments and results alike.
        QVERIFY(!JournalText().contains("Stored-Key-7"));
    }

    void snapshotPicType()
    {
        QCOMPARE(Host()->GetSnapshotPicType(), 0);
        Host()->SetSnapshotPicType(1);
        QCOMPARE(Host()->GetSnapshotPicType(), 1);
        // The last argument is how many times the answer is given. The first read gets the
        // scripted 0, and the second is back to the 1 set above.
        StandIn::Script::Instance().SetAnswer("CPublicClientController::GetSnapshotPicType", 0, 1);
        QCOMPARE(Host()->GetSnapshotPicType(), 0);
        QCOMPARE(Host()->GetSnapshotPicType(), 1);
    }

    // The host knows the pictures its snapshot log named, with their time.
    void picturesTheHostKnows()
    {
        vantreldesk::PictureFileStruct picture;
        QCOMPARE(picture.nTime, qint64(-1));
        // A failed search must leave the caller's record alone, so the time is still -1
        // afterwards.
        QVERIFY(!Host()->FindPictureFileByPath(picture, "/nowhere/x.jpg"));
        QCOMPARE(picture.nTime, qint64(-1));

        // The snapshot log takes no time argument, so the host stamps the picture itself. Reading
        // the clock before and after brackets that stamp; both bounds are inclusive because
        // everything may happen within one second.
        const qint64 tBefore = QDateTime::currentSecsSinceEpoch();
        Host()->WriteSnapshotLog(806, Camera(101), "/captures/snapshot/cam101_2.jpg");
        QVERIFY(Host()->FindPictureFileByPath(picture, "/captures/snapshot/cam101_2.jpg"));
        QVERIFY(picture.nTime >= tBefore && picture.nTime <= QDateTime::currentSecsSinceEpoch());
        QCOMPARE(picture.nCameraID, 101);
        QCOMPARE(picture.strName, std::string("cam101_2.jpg"));

        // Here the caller gives the time, 1000. The name is what follows the last separator, and a
        // backslash counts as one just as the slash did above.
        Host()->RegisterPictureFile("C:\\\\pics\\\\a.bmp", 1000, 103);
        QVERIFY(Host()->FindPictureFileByPath(picture, "C:\\\\pics\\\\a.bmp"));
        QCOMPARE(picture.nTime, qint64(1000));
        QCOMPARE(picture.strName, std::string("a.bmp"));

        // This path was found a few lines up, so only the scripted false can explain the refusal.
        StandIn::Script::Instance().SetAnswer("CPublicClientController::FindPictureFileByPath", false, 1);
        QVERIFY(!Host()->FindPictureFileByPath(picture, "/captures/snapshot/cam101_2.jpg"));
    }

    void captureFolder()
    {
        // init left the host without a folder of its own, so the answer comes from the site, and a
        // site without one gives an empty string.
        LoadSiteWith([](sim::SiteData& d) { d.strCaptureFolder.clear(); });
        QVERIFY(Host()->GetCaptureFolder().isEmpty());
        LoadSiteWith([](sim::SiteData& d) { d.strCaptureFolder = QStringLiteral("/data/site-captures"); });
        QCOMPARE(Host()->GetCaptureFolder(), QStringLiteral("/data/site-captures"));
        Host()->SetCaptureFolder(QStringLiteral("/data/operator"));
        QCOMPARE(Host()->GetCaptureFolder(), QStringLiteral("/data/operator"));
        // An empty string takes the operator's folder away again instead of becoming the folder,
        // so the site's shows through once more.
        Host()->SetCaptureFolder(QString());
        QCOMPARE(Host()->GetCaptureFolder(), QStringLiteral("/data/site-captures"));
    }

    void spaceChecks()
    {
        CSystemStatusMonitor* pMonitor = CObjectSingleton<CSystemStatusMonitor>::Instance();
        QVERIFY(pMonitor->IsRecordSapceEnough());
        pMonitor->SetRecordSpaceShort(true);
        pMonitor->SetSnapshotSpaceShort(true);
        QVERIFY(!pMonitor->IsRecordSapceEnough());
        QVERIFY(!pMonitor->IsSnapshotSpaceEnough());
        // A scripted answer still comes first.
        StandIn::Script::Instance().SetAnswer("CSystemStatusMonitor::IsRecordSapceEnough", true, 1);
        QVERIFY(pMonitor->IsRecordSapceEnough());
        // init doesn't touch this monitor, so both flags are put back here for the tests that
        // follow.
        pMonitor->SetRecordSpaceShort(false);
        pMonitor->SetSnapshotSpaceShort(false);
        QVERIFY(pMonitor->IsRecordSapceEnough());
        // Four calls: enough at first, short, scripted, and enough again. The scripted one is
        // journaled too, and the snapshot check is counted under its own name.
        QCOMPARE(StandIn::Journal::Instance().Count("CSystemStatusMonitor::IsRecordSapceEnough"), 4);
    }

    void messageBoxAndSnapshotNotice()
    {
        ViewBroker::CInformationMgr* pInfo = CUiSingleton<ViewBroker::CInformationMgr>::Instance();
        QWidget parent;
        pInfo->ShowMessageInfo(QStringLiteral("Prompt"), QStringLiteral("Playback failed!"), &parent);
        StandIn::JournalEntry e = StandIn::Journal::Instance().Last("CInformationMgr::ShowMessageInfo");
        QCOMPARE(e.mapArgs.value("title").toString(), QStringLiteral("Prompt"));
        QCOMPARE(e.mapArgs.value("text").toString(), QStringLiteral("Playback failed!"));
        // The journal keeps the parent's class name, not its address.
        QCOMPARE(e.mapArgs.value("parent").toString(), QStringLiteral("QWidget"));
        QCOMPARE(pInfo->GetShownNotices().last(), QStringLiteral("Playback failed!"));

        pInfo->ShowSnapshotAtScreenRightBottom(QStringLiteral("/captures/snapshot/x.jpg"), &parent);
        e = StandIn::Journal::Instance().Last("CInformationMgr::ShowSnapshotAtScreenRightBottom");
        QCOMPARE(e.mapArgs.value("path").toString(), QStringLiteral("/captures/snapshot/x.jpg"));
    }

    void deviceManager()
    {
        vantreldesk::IAbstractMorvDeviceManager* pOwn = Host()->GetMorvDeviceManager();
        QVERIFY(pOwn);
        // Asking twice gives the same object, so callers may compare or keep the pointer while the
        // host's manager is in use.
        QCOMPARE(Host()->GetMorvDeviceManager(), pOwn);
        // For a call that returns a pointer, a scripted false comes out as null, here for one
        // call.
        StandIn::Script::Instance().SetAnswer("CPublicClientController::GetMorvDeviceManager", false, 1);
        QVERIFY(!Host()->GetMorvDeviceManager());
        // The host's own manager, once it sets one.
        sim::CSimDeviceManager hosts;
        Host()->SetMorvDeviceManager(&hosts);
        QCOMPARE(Host()->GetMorvDeviceManager(), static_cast<vantreldesk::IAbstractMorvDeviceManager*>(&hosts));
        // The manager set above is a local of this test, so it has to be taken back before it goes
        // out of scope, or the host would keep a dangling pointer.
        Host()->SetMorvDeviceManager(nullptr);
        QCOMPARE(Host()->GetMorvDeviceManager(), pOwn);
    }

    void playbackRights_data()
    {
        QTest::addColumn<int>("nRight");
        QTest::newRow("play and position") << 7;
        QTest::newRow("clips") << 9;
        QTest::newRow("snapshot") << 3;
        QTest::newRow("remote download") << 8;
    }

    // Each right by its own code: the one denied on the site is refused, the
    // others granted.
    void playbackRights()
    {
        QFETCH(int, nRight);
        LoadSiteWith([&](sim::SiteData& d) {
            for (sim::SiteCamera& c : d.lstCameras) {
                // Replaces the camera's whole rights map with a single denial. Codes missing from
                // the map count as granted.
                if (c.nId == 102) c.mapRights = {{nRight, false}};
            }
        });
        for (int nCode : {7, 9, 3, 8}) {
            // In the "clips" row nRight is 9, so 7, 3 and 8 expect true and 9 expects false.
            QCOMPARE(Host()->CheckCameraOperRight(nCode, 102, QStringLiteral("Lobby"), nullptr, 0), nCode != nRight);
        }
        // The denial belongs to camera 102 alone: the same code is still granted on 101.
        QVERIFY(Host()->CheckCameraOperRight(nRight, 101, QStringLiteral("Gate"), nullptr, 0));
        QVERIFY(Host()->CheckOtherOperRight(200, nullptr, 0));
    }
};

// The message box test creates a QWidget, which needs a QApplication, so a main without a GUI
// would not do.
QTEST_MAIN(tst_PlaybackHostServices)
#include "tst_PlaybackHostServices.moc"
