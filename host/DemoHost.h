#pragma once
// Loads a plug-in file and makes the host's calls in the host's order.
#include <memory>

#include <QPluginLoader>
#include <QString>

class QWidget;
class CHostServices;
class CHostEventManagement;

namespace vantreldesk {
class IClientAppPluginAPI;
class IAbstractWidget;
}

class CDemoHost
{
public:
    CDemoHost();
    ~CDemoHost();

    // Loads the file and takes its plug-in object; false with a readable
    // reason when the file does not load, is not a plug-in of this host
    // (other interface identifier) or does not answer the host's interface.
    bool Load(const QString& strPluginPath, QString* pError);

    // Whether strPluginPath names a file at all (it may still be no plug-in);
    // false with the reason when it is missing or a directory.
    static bool CheckPluginFile(const QString& strPluginPath, QString* pError);

    // The start-up calls: the three setters, CheckDB, CreateAppUI, GetAppUI,
    // GetMainWidget, its widget, and the rights check. False when the plug-in
    // gives no page; a failed database check is reported but not fatal.
    bool Start(QString* pError);

    // The shutdown calls: ReleaseAppUI, ReleaseDBOperation, then the plug-in
    // object is deleted through its interface.
    void Shutdown();

    QWidget* GetPageWidget() const { return m_pPageWidget; }
    vantreldesk::IAbstractWidget* GetPage() const { return m_pPage; }
    vantreldesk::IClientAppPluginAPI* GetPlugin() const { return m_pPlugin; }
    bool IsDatabaseChecked() const { return m_bDBChecked; }

    static const char* const kExpectedIID;

private:
    QPluginLoader m_loader;
    std::unique_ptr<CHostServices> m_pServices;
    // The host's answer to a page's request for its event management frame,
    // from the start-up calls until the plug-in is gone.
    std::unique_ptr<CHostEventManagement> m_pEventManagement;
    vantreldesk::IClientAppPluginAPI* m_pPlugin = nullptr;
    vantreldesk::IAbstractWidget* m_pPage = nullptr;
    QWidget* m_pPageWidget = nullptr;
    bool m_bDBChecked = false;
};
