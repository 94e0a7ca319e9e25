#include "MonitorStatusPlugin.h"

#include <new>

#include <ViewBroker/DBCheckOperation.h>

#include "AbstractDBOperation.h"
#include "DBCheckImpl.h"
#include "ZorvelAppUI.h"
#include "common/ModuleWorkThread.h"
#include "common/PluginContext.h"

namespace StatusMonitorPlugin {

CMonitorStatusPlugin::CMonitorStatusPlugin() = default;

// The kept application UI and database operation belong to the host's
// release calls, not to the plug-in object's end. The module's worker ends
// with the module at the latest (ReleaseDBOperation stops it first).
CMonitorStatusPlugin::~CMonitorStatusPlugin()
{
    CModuleWorkThread::Stop();
}

std::string CMonitorStatusPlugin::GetPluginName()
{
    return "ZorvelPlugin";
}

void CMonitorStatusPlugin::SetGroupManager(vantreldesk::IAbstractGroupManager* p)
{
    CPluginContext::Instance()->SetGroupManager(p);
}

void CMonitorStatusPlugin::SetConfigManager(vantreldesk::IAbstractConfigManager* p)
{
    CPluginContext::Instance()->SetConfigManager(p);
}

void CMonitorStatusPlugin::SetDeviceManager(vantreldesk::IAbstractMorvDeviceManager* p)
{
    CPluginContext::Instance()->SetDeviceManager(p);
}

// The module needs none of the host's other services.
void CMonitorStatusPlugin::SetHostService4(void*) {}
void CMonitorStatusPlugin::SetHostService6(void*) {}
void CMonitorStatusPlugin::SetHostService7(void*) {}
void CMonitorStatusPlugin::SetHostService9(void*) {}
void CMonitorStatusPlugin::SetHostService10(void*) {}
void CMonitorStatusPlugin::SetHostService11(void*) {}
void CMonitorStatusPlugin::SetHostService12(void*) {}
void CMonitorStatusPlugin::SetHostService13(void*) {}

vantreldesk::IAbstractDBOperation* CMonitorStatusPlugin::GetDBOperation()
{
    return m_pDBOperation;
}

bool CMonitorStatusPlugin::CheckDB()
{
    int nResult = -1;
    {
        // The operation owns the check object and deletes it with itself.
        ViewBroker::CDBCheckOperation operation(new (std::nothrow) CDBCheckImpl());
        nResult = operation.Exec();
    }
    if (nResult != 0) {
        return false;
    }
    m_pDBOperation = new (std::nothrow) CAbstractDBOperation();
    return true;
}

void CMonitorStatusPlugin::ReleaseDBOperation()
{
    // The module's exit: the worker's queued saves land and its thread ends
    // while the database is still there.
    CModuleWorkThread::Stop();
    delete m_pDBOperation;
    m_pDBOperation = nullptr;
}

void CMonitorStatusPlugin::CreateAppUI()
{
    m_pAppUI = new (std::nothrow) CZorvelAppUI();
}

void CMonitorStatusPlugin::ReleaseAppUI()
{
    delete m_pAppUI;
    m_pAppUI = nullptr;
}

vantreldesk::IAbstractAppUI* CMonitorStatusPlugin::GetAppUI()
{
    return m_pAppUI;
}

} // namespace StatusMonitorPlugin
