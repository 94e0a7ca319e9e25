#pragma once
// The host's managers that the demo hands to the plug-in. They answer from
// the simulated site.
#include <memory>

namespace vantreldesk {
class IAbstractMorvDeviceManager;
class IAbstractGroupManager;
class IAbstractConfigManager;
}

namespace sim {
class CSimDeviceManager;
class CSimGroupManager;
class CSimConfigManager;
}

class CHostServices
{
public:
    CHostServices();
    ~CHostServices();
    CHostServices(const CHostServices&) = delete;
    CHostServices& operator=(const CHostServices&) = delete;

    vantreldesk::IAbstractMorvDeviceManager* GetDeviceManager() const;
    vantreldesk::IAbstractGroupManager* GetGroupManager() const;
    vantreldesk::IAbstractConfigManager* GetConfigManager() const;

    // The simulated managers themselves (their test hooks).
    sim::CSimDeviceManager* GetSimDeviceManager() const { return m_pDeviceManager.get(); }
    sim::CSimGroupManager* GetSimGroupManager() const { return m_pGroupManager.get(); }

private:
    std::unique_ptr<sim::CSimDeviceManager> m_pDeviceManager;
    std::unique_ptr<sim::CSimGroupManager> m_pGroupManager;
    std::unique_ptr<sim::CSimConfigManager> m_pConfigManager;
};
