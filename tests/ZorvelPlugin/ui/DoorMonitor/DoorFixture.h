#pragma once
// The simulated host for the door tests: the shared host of tests/support
// with the device and group managers, and controller events that come back
// 20 ms after a door command.
//
//   DoorTest::CDoorHost m_host;
//   void initTestCase() { m_host.InitTestCase(); }
//   void cleanupTestCase() { m_host.CleanupTestCase(); }
//   void init() { m_host.Init(); }
//   void cleanup() { m_host.Cleanup(); }   // every door, group and observer went back
#include <SimHost.h>
#include <StandIn/Script.h>

namespace DoorTest {

// Controllers of the default site.
const char* const kMainController = "7C1E0A52-0001-4B8F-9D11-0000000000A1";      // doors 1-4, gate mode 0, manualSnapshot
const char* const kWarehouseController = "7C1E0A52-0002-4B8F-9D11-0000000000B2"; // doors 5-8, gate mode 2
const char* const kElevatorController = "7C1E0A52-0003-4B8F-9D11-0000000000C3";  // doors 9-12, elevator

class CDoorHost : public TestSupport::CSimHost
{
public:
    void Init(int nManagers = DeviceManager | GroupManager)
    {
        CSimHost::Init(nManagers);
        StandIn::Script::Instance().SetAnswer(QStringLiteral("Gatrix.EventDelayMs"), 20);
    }
};

} // namespace DoorTest
