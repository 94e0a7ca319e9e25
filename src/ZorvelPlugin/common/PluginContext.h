#pragma once
// The three host services that the host hands to the plug-in. Pages ask for
// them at the moment of use; every pointer may be null.
namespace vantreldesk {
class IAbstractMorvDeviceManager;
class IAbstractGroupManager;
class IAbstractConfigManager;
}

namespace StatusMonitorPlugin {

class CPluginContext
{
public:
    static CPluginContext* Instance();

    vantreldesk::IAbstractMorvDeviceManager* GetDeviceManager() const { return m_pDeviceManager; }
    vantreldesk::IAbstractGroupManager* GetGroupManager() const { return m_pGroupManager; }
    vantreldesk::IAbstractConfigManager* GetConfigManager() const { return m_pConfigManager; }

    void SetDeviceManager(vantreldesk::IAbstractMorvDeviceManager* p) { m_pDeviceManager = p; }
    void SetGroupManager(vantreldesk::IAbstractGroupManager* p) { m_pGroupManager = p; }
    void SetConfigManager(vantreldesk::IAbstractConfigManager* p) { m_pConfigManager = p; }

private:
    CPluginContext() = default;
    CPluginContext(const CPluginContext&) = delete;
    CPluginContext& operator=(const CPluginContext&) = delete;

    vantreldesk::IAbstractMorvDeviceManager* m_pDeviceManager = nullptr;
    vantreldesk::IAbstractGroupManager* m_pGroupManager = nullptr;
    vantreldesk::IAbstractConfigManager* m_pConfigManager = nullptr;
};

} // namespace StatusMonitorPlugin
