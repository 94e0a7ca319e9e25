/*
 * Takes a plug-in file from a path to a running page and back. Load checks the file and obtains
 * the plug-in object, Start hands it the host's managers and fetches its page, and Shutdown
 * releases what both took. The plug-in pointer decides what may run: while it is null, Start
 * refuses and Shutdown does nothing. The host's calls are journalled after they return, so the
 * journal keeps their order and results.
 */
#include "DemoHost.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QWidget>

#include <StandIn/Journal.h>
#include <vantreldesk/IAbstractAppUI.h>
#include <vantreldesk/IAbstractWidget.h>
#include <vantreldesk/IClientAppPluginAPI.h>

#include "HostEventManagement.h"
#include "HostServices.h"

const char* const CDemoHost::kExpectedIID = "ZorvelPlugin";

namespace {
void HostCall(const QString& strCall, const QVariant& vResult = QVariant())
{
    StandIn::Journal::Instance().Record("DemoHost", strCall, QVariantMap(), vResult);
}
}

CDemoHost::CDemoHost() = default;

CDemoHost::~CDemoHost()
{
    Shutdown();
}

bool CDemoHost::Load(const QString& strPluginPath, QString* pError)
{
    // Stores the reason only if the caller passed a place for it, and returns false so that a
    // refusal is a single return statement.
    auto fail = [pError](const QString& strWhy) {
        if (pError) *pError = strWhy;
        return false;
    };
    QString strWhy;
    if (!CheckPluginFile(strPluginPath, &strWhy)) {
        return fail(strWhy);
    }
    // The absolute path keeps QPluginLoader from searching Qt's plug-in directories for a relative
    // name.
    m_loader.setFileName(QFileInfo(strPluginPath).absoluteFilePath());
    // Metadata is read without loading the library, so a file with a foreign identifier is refused
    // before its code runs.
    const QJsonObject meta = m_loader.metaData();
    if (meta.isEmpty()) {
        return fail(QStringLiteral("%1 is not a Qt plug-in: %2").arg(strPluginPath, m_loader.errorString()));
    }
    const QString strIID = meta.value(QStringLiteral("IID")).toString();
    if (strIID != QLatin1String(kExpectedIID)) {
        return fail(QStringLiteral("%1 is not a plug-in of this host: its interface identifier is \"%2\", expected \"%3\"")
                        .arg(strPluginPath, strIID, QLatin1String(kExpectedIID)));
    }
    QObject* pInstance = m_loader.instance();
    if (!pInstance) {
        return fail(QStringLiteral("%1 could not be loaded: %2").arg(strPluginPath, m_loader.errorString()));
    }
    m_pPlugin = qobject_cast<vantreldesk::IClientAppPluginAPI*>(pInstance);
    if (!m_pPlugin) {
        return fail(QStringLiteral("%1 does not implement %2").arg(strPluginPath, QStringLiteral(VANTRELDESK_CLIENT_APP_PLUGIN_IID)));
    }
    HostCall(QStringLiteral("qt_plugin_instance"), QString::fromStdString(m_pPlugin->GetPluginName()));
    return true;
}

bool CDemoHost::CheckPluginFile(const QString& strPluginPath, QString* pError)
{
    const QFileInfo info(strPluginPath);
    QString strWhy;
    // A missing path must be tested first: isDir and isFile are both false for it, and it would
    // get the "not a regular file" message.
    if (!info.exists()) {
        strWhy = QStringLiteral("plug-in file not found: %1").arg(strPluginPath);
    } else if (info.isDir()) {
        strWhy = QStringLiteral("%1 is a directory, not a plug-in file").arg(strPluginPath);
    } else if (!info.isFile()) {
        strWhy = QStringLiteral("%1 is not a regular file, so not a plug-in file").arg(strPluginPath);
    } else {
        return true;
    }
    if (pError) *pError = strWhy;
    return false;
}

bool CDemoHost::Start(QString* pError)
{
    if (!m_pPlugin) {
        if (pError) *pError = QStringLiteral("no plug-in loaded");
        return false;
    }
    // Both objects exist before the first setter, because the plug-in receives raw pointers into
    // the services.
    m_pServices.reset(new CHostServices());
    m_pEventManagement.reset(new CHostEventManagement());
    m_pPlugin->SetGroupManager(m_pServices->GetGroupManager());
    HostCall(QStringLiteral("SetGroupManager"));
    m_pPlugin->SetConfigManager(m_pServices->GetConfigManager());
    HostCall(QStringLiteral("SetConfigManager"));
    m_pPlugin->SetDeviceManager(m_pServices->GetDeviceManager());
    HostCall(QStringLiteral("SetDeviceManager"));

    m_bDBChecked = m_pPlugin->CheckDB();
    HostCall(QStringLiteral("CheckDB"), m_bDBChecked);

    m_pPlugin->CreateAppUI();
    HostCall(QStringLiteral("CreateAppUI"));
    vantreldesk::IAbstractAppUI* pAppUI = m_pPlugin->GetAppUI();
    HostCall(QStringLiteral("GetAppUI"), pAppUI != nullptr);
    m_pPage = pAppUI ? pAppUI->GetMainWidget() : nullptr;
    HostCall(QStringLiteral("GetMainWidget"), m_pPage != nullptr);
    m_pPageWidget = m_pPage ? m_pPage->GetWidget() : nullptr;
    HostCall(QStringLiteral("GetWidget"), m_pPageWidget != nullptr);
    // A missing UI or page object also ends here, as null is passed down the chain. The plug-in
    // stays loaded, so Shutdown still has work to do.
    if (!m_pPageWidget) {
        if (pError) *pError = QStringLiteral("the plug-in gave no page");
        return false;
    }
    m_pPage->CheckRight();
    HostCall(QStringLiteral("CheckRight"));
    return true;
}

void CDemoHost::Shutdown()
{
    // Makes a second call harmless, such as the destructor's after an explicit Shutdown.
    if (!m_pPlugin) {
        return;
    }
    m_pPlugin->ReleaseAppUI();
    HostCall(QStringLiteral("ReleaseAppUI"));
    m_pPage = nullptr;
    m_pPageWidget = nullptr;
    m_pPlugin->ReleaseDBOperation();
    HostCall(QStringLiteral("ReleaseDBOperation"));
    delete m_pPlugin;
    HostCall(QStringLiteral("DeletePlugin"));
    m_pPlugin = nullptr;
    // The services go after the plug-in, which holds their pointers until its destructor has
    // ended.
    m_pEventManagement.reset();
    m_pServices.reset();
}
