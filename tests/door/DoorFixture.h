/*
 * Setup() resets the process-wide singletons and lends the plug-in context plain pointers to
 * managers that the fixture owns; Teardown() withdraws them before the managers are freed. In
 * between, tests act on the plug-in and read the results back from the journal and the ledger.
 * Every Setup() needs its Teardown() before the fixture goes away, or the context is left with
 * dangling pointers.
 */
#pragma once
// The simulated host for the door tests: the default site, fresh managers
// in the plug-in context, an empty journal and script, a balanced ledger.
#include <memory>

#include <QString>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/AcquireLedger.h>
#include <sim/host/CallbackDelivery.h>
#include <sim/host/SimDeviceManager.h>
#include <sim/host/SimGroupManager.h>

#include "common/PluginContext.h"

namespace DoorTest {

// Controllers of the default site.
const char* const kMainController = "7C1E0A52-0001-4B8F-9D11-0000000000A1";      // doors 1-4, gate mode 0, manualSnapshot
const char* const kWarehouseController = "7C1E0A52-0002-4B8F-9D11-0000000000B2"; // doors 5-8, gate mode 2
const char* const kElevatorController = "7C1E0A52-0003-4B8F-9D11-0000000000C3";  // doors 9-12, elevator

class CFixture
{
public:
    void Setup(bool bDeviceManager = true, bool bGroupManager = true)
    {
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        sim::CAcquireLedger::Instance().Reset();
        sim::CCallbackDelivery::SetOnWorkerThread(false);
        StandIn::Journal::Instance().Clear();
        StandIn::Script::Instance().Clear();
        // Must follow Clear(), which would drop this answer again.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("Gatrix.EventDelayMs"), 20);
        // With a flag false the pointer stays null and the context is given null, so a test can
        // run the plug-in without that manager.
        m_pDevices.reset(bDeviceManager ? new sim::CSimDeviceManager() : nullptr);
        m_pGroups.reset(bGroupManager ? new sim::CSimGroupManager() : nullptr);
        auto* pContext = StatusMonitorPlugin::CPluginContext::Instance();
        pContext->SetDeviceManager(m_pDevices.get());
        pContext->SetGroupManager(m_pGroups.get());
    }

    void Teardown()
    {
        auto* pContext = StatusMonitorPlugin::CPluginContext::Instance();
        // The context lets go first; freeing the managers before this would leave it pointing at
        // deleted objects.
        pContext->SetDeviceManager(nullptr);
        pContext->SetGroupManager(nullptr);
        m_pDevices.reset();
        m_pGroups.reset();
        StandIn::Script::Instance().Clear();
        sim::CCallbackDelivery::SetOnWorkerThread(false);
    }

    // Still owned by the fixture: null before Setup(), after Teardown() or when switched off, and
    // not to be kept beyond Teardown().
    sim::CSimDeviceManager* Devices() const { return m_pDevices.get(); }
    sim::CSimGroupManager* Groups() const { return m_pGroups.get(); }

    // Counts since the last Setup() or journal clearing. Teardown() empties neither journal nor
    // ledger, so both can still be read afterwards.
    static int Calls(const char* szCall) { return StandIn::Journal::Instance().Count(QLatin1String(szCall)); }
    static QString Imbalance() { return sim::CAcquireLedger::Instance().Imbalance(); }

private:
    std::unique_ptr<sim::CSimDeviceManager> m_pDevices;
    std::unique_ptr<sim::CSimGroupManager> m_pGroups;
};

} // namespace DoorTest
