/*
 * Takes the host's managers and hands out the module's database operation and application UI. The
 * group, config and device managers go on to CPluginContext, while the numbered services are
 * ignored. GetDBOperation gives null until CheckDB has succeeded, and GetAppUI until CreateAppUI
 * has run; both give null again after their release call.
 */
#pragma once
// The plug-in object the host loads: it answers the host's plug-in interface.
#include <QObject>

#include <vantreldesk/IClientAppPluginAPI.h>

namespace StatusMonitorPlugin {

class CZorvelAppUI;
class CAbstractDBOperation;

class CMonitorStatusPlugin : public QObject, public vantreldesk::IClientAppPluginAPI
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "ZorvelPlugin")
    Q_INTERFACES(vantreldesk::IClientAppPluginAPI)
public:
    CMonitorStatusPlugin();
    ~CMonitorStatusPlugin() override;

    std::string GetPluginName() override;
    void SetGroupManager(vantreldesk::IAbstractGroupManager* p) override;
    void SetHostService4(void* p) override;
    void SetConfigManager(vantreldesk::IAbstractConfigManager* p) override;
    void SetHostService6(void* p) override;
    void SetHostService7(void* p) override;
    void SetDeviceManager(vantreldesk::IAbstractMorvDeviceManager* p) override;
    void SetHostService9(void* p) override;
    void SetHostService10(void* p) override;
    void SetHostService11(void* p) override;
    void SetHostService12(void* p) override;
    void SetHostService13(void* p) override;
    vantreldesk::IAbstractDBOperation* GetDBOperation() override;
    bool CheckDB() override;
    void ReleaseDBOperation() override;
    void CreateAppUI() override;
    void ReleaseAppUI() override;
    vantreldesk::IAbstractAppUI* GetAppUI() override;

private:
    // This pointer and the next are owned by hand: the release calls delete them, the destructor
    // does not. Either can also be null after a failed allocation.
    CZorvelAppUI* m_pAppUI = nullptr;
    CAbstractDBOperation* m_pDBOperation = nullptr;
};

} // namespace StatusMonitorPlugin
