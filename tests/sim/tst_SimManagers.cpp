// The simulated host's managers: hand-outs are counted and balanced, the
// lookups answer from the site, and observer callbacks can come from a
// thread of the host's own.
#include <atomic>
#include <thread>

#include <QtTest>

#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/AcquireLedger.h>
#include <sim/host/CallbackDelivery.h>
#include <sim/host/SimDeviceManager.h>
#include <sim/host/SimGroupManager.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/IAlarmInputEx.h>
#include <vantreldesk/ICardReader.h>
#include <vantreldesk/IDoor.h>
#include <vantreldesk/IGroup.h>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

namespace {

// Records what the host reports, for the observer tests below. The two numbers are atomic because
// a callback may arrive on another thread. The thread id is a plain member, so it may be read only
// after the delivering call has ended.
class CDeviceObserver : public vantreldesk::IAbstractMorvDeviceObserver
{
public:
    void DeviceStateChanged(const Param& param) override
    {
        ++nCalls;
        nLastKind = param.nKind;
        idThread = std::this_thread::get_id();
    }
    std::atomic<int> nCalls{0};
    std::atomic<int> nLastKind{-1};
    std::thread::id idThread;
};

// Both observer tests use the device they acquire with this GUID without a null check, so the
// default site must keep a controller under it.
const std::string kMainController = "7C1E0A52-0001-4B8F-9D11-0000000000A1";

} // namespace

class tst_SimManagers : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test. Site, ledger, delivery mode and script are process-wide,
    // so a leftover would leak into the next test. A failed check returns from the test at once,
    // which could leave worker-thread delivery switched on.
    void init()
    {
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        sim::CAcquireLedger::Instance().Reset();
        sim::CCallbackDelivery::SetOnWorkerThread(false);
        StandIn::Script::Instance().Clear();
    }

    void sharedObjectsAreCountedUntilTheLastRelease()
    {
        sim::CSimGroupManager mgr;
        vantreldesk::IDoor* p1 = mgr.AcquireDoor(5);
        vantreldesk::IDoor* p2 = mgr.AcquireDoor(5);
        QVERIFY(p1);
        QCOMPARE(p1, p2);   // one object per door, handed out twice
        // The ledger counts hand-outs, not objects: one door acquired twice gives 2.
        QCOMPARE(sim::CAcquireLedger::Instance().Outstanding("door"), 2);
        mgr.ReleaseDoor(p1);
        QCOMPARE(p2->GetDoorName(), std::string("Dock Gate"));  // still alive for the second holder
        mgr.ReleaseDoor(p2);
        QCOMPARE(sim::CAcquireLedger::Instance().Outstanding("door"), 0);
        // The pointer is only handed back, not used. The ledger files this as an unknown release
        // and does not let the balance drop below zero.
        mgr.ReleaseDoor(p2);   // once too often
        QCOMPARE(sim::CAcquireLedger::Instance().UnknownReleases(), 1);
        QVERIFY(!mgr.AcquireDoor(999));
        // This is a running total: the two releases do not lower it, and the refused door 999 does
        // not raise it.
        QCOMPARE(sim::CAcquireLedger::Instance().AcquireCount("door"), 2);
    }

    void groupDoorsAndObjectsAreHandedOut()
    {
        sim::CSimGroupManager mgr;
        std::vector<vantreldesk::IDoor*> vecDoors;
        QVERIFY(mgr.GetGroupDoors(2, vecDoors));
        QCOMPARE(int(vecDoors.size()), 4);
        // The failed lookup must leave the four doors in the vector, because the loop below
        // releases them from there. Losing them would show as an imbalance at the end.
        QVERIFY(!mgr.GetGroupDoors(77, vecDoors));
        for (auto* p : vecDoors) mgr.ReleaseDoor(p);
        std::vector<vantreldesk::IGroup*> vecGroups;
        mgr.GetGroupObjects(vecGroups);
        QCOMPARE(int(vecGroups.size()), 3);
        QCOMPARE(sim::CAcquireLedger::Instance().Outstanding("group"), 3);
        for (auto* p : vecGroups) mgr.ReleaseGroup(p);
        // The ledger's own text is the failure message, and an empty one means that doors and
        // groups alike were given back.
        QVERIFY2(sim::CAcquireLedger::Instance().Imbalance().isEmpty(), qPrintable(sim::CAcquireLedger::Instance().Imbalance()));
    }

    void lookupsForTheAlarmRecord()
    {
        sim::CSimDeviceManager mgr;
        vantreldesk::ICardReader* pReader = mgr.AcquireCardReader("MB-RDR-01");
        QVERIFY(pReader);
        vantreldesk::EventLinkageStruct link;
        QVERIFY(pReader->HasEventLinkage());
        QVERIFY(pReader->GetEventLinkage(vantreldesk::Event::EventTypeNone, link));
        QCOMPARE(link.nCameraID, 101);
        QVERIFY(link.bMapLink);
        mgr.ReleaseCardReader(pReader);

        // The same lookup takes a GUID here and a door id in the first test. This door has no map
        // link, so both values of the flag get checked.
        vantreldesk::IDoor* pDoor = mgr.AcquireDoor("MB-DOOR-02");
        QVERIFY(pDoor);
        vantreldesk::EventLinkageStruct linkDoor;
        QVERIFY(pDoor->GetEventLinkage(vantreldesk::Event::EventTypeNone, linkDoor));
        QCOMPARE(linkDoor.nCameraID, 102);
        QVERIFY(!linkDoor.bMapLink);
        mgr.ReleaseDoor(pDoor);

        sim::SimAlarmInputInfo info;
        info.strGuid = "ZONE-1";
        info.vecCameraIds = {104, 101};
        // The input is added at run time. The true makes it one of the extended kind, which is why
        // the plain lookup further down finds nothing.
        mgr.SetAlarmInput(info, true);
        vantreldesk::IAlarmInputEx* pInput = mgr.AcquireAlarmInputEx("ZONE-1");
        QVERIFY(pInput);
        vantreldesk::EventLinkageExStruct linkEx;
        QVERIFY(pInput->GetEventLinkage(vantreldesk::Event::EventTypeNone, linkEx));
        // 104 comes first although 101 is smaller, so the given order of cameras is kept.
        QCOMPARE(linkEx.vecCameraIDs.front(), 104);
        mgr.ReleaseAlarmInputEx(pInput);
        QVERIFY(!mgr.AcquireAlarmInput("ZONE-1"));   // not an input of the first kind

        vantreldesk::IAbstractMorvDevice* pDevice = mgr.AcquireDevice("7C1E0A52-0002-4B8F-9D11-0000000000B2");
        QVERIFY(pDevice);
        QCOMPARE(pDevice->GetDeviceAbility().nGateMode, 2);
        QVERIFY(!pDevice->GetDeviceAbility().bElevator);
        mgr.ReleaseDevice(pDevice);
        QVERIFY2(sim::CAcquireLedger::Instance().Imbalance().isEmpty(), qPrintable(sim::CAcquireLedger::Instance().Imbalance()));
    }

    void refreshTellsObserversOnlyOfAChange()
    {
        sim::CSimDeviceManager mgr;
        CDeviceObserver observer;
        vantreldesk::IAbstractMorvDevice* pDevice = mgr.AcquireDevice(kMainController);
        pDevice->AddObserver(&observer);
        pDevice->Refresh();
        pDevice->Refresh();
        QCOMPARE(observer.nCalls.load(), 0);
        // Changing the site alone tells nobody. The next Refresh notices the difference and
        // reports it once; the one after finds nothing new, so the count stays at 1.
        sim::CSite::Instance().SetControllerOnline(QString::fromStdString(kMainController), false);
        pDevice->Refresh();
        pDevice->Refresh();
        QCOMPARE(observer.nCalls.load(), 1);
        QVERIFY(!pDevice->IsOnline());
        // The observer lives on the stack, so it must be taken off before the test ends. The
        // ledger counts observers too, and its count must return to 0.
        pDevice->RemoveObserver(&observer);
        mgr.ReleaseDevice(pDevice);
        QCOMPARE(sim::CAcquireLedger::Instance().Observers("deviceObserver"), 0);
    }

    void callbacksCanComeFromAHostThread()
    {
        sim::CSimDeviceManager mgr;
        CDeviceObserver observer;
        vantreldesk::IAbstractMorvDevice* pDevice = mgr.AcquireDevice(kMainController);
        pDevice->AddObserver(&observer);
        // Worker delivery is on for this one notification only. The checks follow directly, so
        // they rely on the callback being finished when NotifyDevice returns.
        sim::CCallbackDelivery::SetOnWorkerThread(true);
        QVERIFY(mgr.NotifyDevice(kMainController, 2));
        sim::CCallbackDelivery::SetOnWorkerThread(false);
        QCOMPARE(observer.nCalls.load(), 1);
        QCOMPARE(observer.nLastKind.load(), 2);
        QVERIFY(observer.idThread != std::this_thread::get_id());
        pDevice->RemoveObserver(&observer);
        mgr.ReleaseDevice(pDevice);
        // After the release the same GUID and kind are refused, because no holder is left to
        // notify.
        QVERIFY(!mgr.NotifyDevice(kMainController, 2));   // no longer handed out
    }
};

QTEST_GUILESS_MAIN(tst_SimManagers)
#include "tst_SimManagers.moc"
