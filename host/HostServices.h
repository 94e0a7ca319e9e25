#pragma once
// The host's managers that the demo hands to the plug-in. They answer from
// the simulated site.
namespace vantreldesk {
class IAbstractMorvDeviceManager;
class IAbstractGroupManager;
class IAbstractConfigManager;
}

class CHostServices
{
public:
    CHostServices();
    ~CHostServices();
    CHostServices(const CHostServices&) = delete;
    CHostServices& operator=(const CHostServices&) = delete;

    vantreldesk::IAbstractMorvDeviceManager* GetDeviceManager() const { return m_pDeviceManager; }
    vantreldesk::IAbstractGroupManager* GetGroupManager() const { return m_pGroupManager; }
    vantreldesk::IAbstractConfigManager* GetConfigManager() const { return m_pConfigManager; }

private:
    vantreldesk::IAbstractMorvDeviceManager* m_pDeviceManager = nullptr;
    vantreldesk::IAbstractGroupManager* m_pGroupManager = nullptr;
    vantreldesk::IAbstractConfigManager* m_pConfigManager = nullptr;
};
