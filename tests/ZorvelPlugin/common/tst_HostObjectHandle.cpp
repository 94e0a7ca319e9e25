// The guard for host objects: one hand-back per hand-out on every path
// (scope, reset, move, exceptions), the observer removed first.
#include <stdexcept>
#include <vector>

#include <QtTest>

#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/AcquireLedger.h>
#include <sim/host/SimDeviceManager.h>
#include <sim/host/SimGroupManager.h>
#include <vantreldesk/IAbstractMorvDeviceObserver.h>
#include <vantreldesk/IGroupObserver.h>

#include "common/HostObjectHandle.h"

using namespace StatusMonitorPlugin;

namespace {

// This GUID must name a device in the site that init() loads; an id the site lacks gives an empty
// handle, as emptyHandles() shows.
const std::string kMainController = "7C1E0A52-0001-4B8F-9D11-0000000000A1";

// The callback does nothing because the tests look only at whether the observer is registered,
// which the ledger counts.
class CDeviceObserver : public vantreldesk::IAbstractMorvDeviceObserver
{
public:
    void DeviceStateChanged(const Param&) override {}
};

sim::CAcquireLedger& Ledger()
{
    return sim::CAcquireLedger::Instance();
}

} // namespace

class tst_HostObjectHandle : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The ledger is a process-wide singleton, so its counts carry over between tests. It is
        // reset after the site is loaded, so that the counts begin with the test's own calls.
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        Ledger().Reset();
    }
    // Qt Test calls this after each test function, when the test's local handles are already gone.
    // A hand-out without its hand-back therefore fails the test that caused it and not a later
    // one.
    void cleanup() { QCOMPARE(Ledger().Imbalance(), QString()); }

    void handsBackAtScopeEndAndOnThrow()
    {
        // The manager is declared before the handles, so it outlives them and is still there when
        // a handle gives its device back.
        sim::CSimDeviceManager mgr;
        {
            DeviceHandle device = AcquireDevice(&mgr, kMainController);
            QVERIFY(device);
            QCOMPARE(device->GetDeviceGUID(), kMainController);
            QCOMPARE(Ledger().Outstanding("device"), 1);
        }
        QCOMPARE(Ledger().Outstanding("device"), 0);
        try {
            // Nothing but the destructor, run while the stack unwinds, can return this device. The
            // counts below are totals for the test: one pair from the block above and one from
            // here, so 2 and 2.
            DeviceHandle device = AcquireDevice(&mgr, kMainController);
            throw std::runtime_error("between acquire and release");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(Ledger().AcquireCount("device"), 2);
        QCOMPARE(Ledger().ReleaseCount("device"), 2);
    }

    void emptyHandles()
    {
        sim::CSimDeviceManager mgr;
        QVERIFY(!AcquireDevice(&mgr, "no such device"));
        QVERIFY(!AcquireDevice(nullptr, kMainController));
        DeviceHandle empty;
        empty.reset();
        QVERIFY(!empty);
        QCOMPARE(Ledger().UnknownReleases(), 0);
    }

    void moveTransfersTheOneHandBack()
    {
        sim::CSimDeviceManager mgr;
        DeviceHandle first = AcquireDevice(&mgr, kMainController);
        // One acquired device travels from first through second to third, and the release count
        // stays at 0 all the way. A moved-from handle must be empty, or its destructor would
        // return the device a second time.
        DeviceHandle second(std::move(first));
        QVERIFY(!first);
        QVERIFY(second);
        DeviceHandle third;
        third = std::move(second);
        third = std::move(third); // self-move keeps the object
        QVERIFY(third);
        QCOMPARE(Ledger().ReleaseCount("device"), 0);
        // Assigning another object hands the held one back first.
        third = AcquireDevice(&mgr, kMainController);
        QCOMPARE(Ledger().ReleaseCount("device"), 1);
        third.reset();
        QCOMPARE(Ledger().Outstanding("device"), 0);
        QCOMPARE(Ledger().ReleaseCount("device"), 2);
    }

    void listsAreTakenOverWhole()
    {
        sim::CSimDeviceManager deviceMgr;
        sim::CSimGroupManager groupMgr;
        {
            const std::vector<DeviceHandle> devices = GetAccessControllers(&deviceMgr);
            QCOMPARE(int(devices.size()), 3);
            bool bOk = false;
            std::vector<GroupDoorHandle> doors = GetGroupDoors(&groupMgr, 1, &bOk);
            QVERIFY(bOk);
            QVERIFY(!doors.empty());
            std::vector<GroupDoorHandle> moved = std::move(doors);
            QVERIFY(Ledger().TotalOutstanding() > 0);
        }
        QCOMPARE(Ledger().TotalOutstanding(), 0);
        // Starts as true so that a call which left the flag alone would be noticed; the successful
        // call above starts from false for the same reason.
        bool bOk = true;
        QVERIFY(GetGroupDoors(nullptr, 1, &bOk).empty());
        QVERIFY(!bOk);
    }

    void observerIsRemovedBeforeTheHandBack()
    {
        sim::CSimDeviceManager mgr;
        CDeviceObserver observer;
        {
            DeviceHandle device = AcquireDevice(&mgr, kMainController);
            device.Observe(&observer);
            QVERIFY(device.IsObserving());
            QCOMPARE(Ledger().Observers("deviceObserver"), 1);
            // The registration moves along with the device. At the end of the block moved is
            // destroyed first and removes the observer, and the emptied device handle has nothing
            // left to undo.
            DeviceHandle moved = std::move(device);
            QVERIFY(!device.IsObserving());
            QVERIFY(moved.IsObserving());
        }
        QCOMPARE(Ledger().Observers("deviceObserver"), 0);
        QCOMPARE(Ledger().Outstanding("device"), 0);
    }
};

QTEST_GUILESS_MAIN(tst_HostObjectHandle)
#include "tst_HostObjectHandle.moc"
