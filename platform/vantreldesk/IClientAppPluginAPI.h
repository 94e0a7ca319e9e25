/*
 * Joins a plug-in to its host: setters pass in the host's managers and services, and getters hand
 * back the plug-in's database and UI objects, each with its own release call. The interface is
 * then registered with Qt under an identifier string.
 */
#pragma once
// The host's plug-in interface. The host calls its operations by position,
// so their order is part of the interface and must not change.
#include <string>

#include <QtPlugin>

namespace vantreldesk {

class IAbstractGroupManager;
class IAbstractConfigManager;
class IAbstractMorvDeviceManager;
class IAbstractDBOperation;
class IAbstractAppUI;

class IClientAppPluginAPI
{
public:
    virtual ~IClientAppPluginAPI() {}                                  // 1
    virtual std::string GetPluginName() = 0;                           // 2
    virtual void SetGroupManager(IAbstractGroupManager* p) = 0;        // 3
    // An untyped pointer carries no class, so an implementation must cast it to the exact type
    // passed; the compiler cannot check this.
    virtual void SetHostService4(void* p) = 0;                         // 4
    virtual void SetConfigManager(IAbstractConfigManager* p) = 0;      // 5
    virtual void SetHostService6(void* p) = 0;                         // 6
    virtual void SetHostService7(void* p) = 0;                         // 7
    virtual void SetDeviceManager(IAbstractMorvDeviceManager* p) = 0;  // 8
    virtual void SetHostService9(void* p) = 0;                         // 9
    virtual void SetHostService10(void* p) = 0;                        // 10
    virtual void SetHostService11(void* p) = 0;                        // 11
    virtual void SetHostService12(void* p) = 0;                        // 12
    virtual void SetHostService13(void* p) = 0;                        // 13
    virtual IAbstractDBOperation* GetDBOperation() = 0;                // 14
    virtual bool CheckDB() = 0;                                        // 15
    virtual void ReleaseDBOperation() = 0;                             // 16
    // Returns nothing; the UI object is fetched separately through GetAppUI.
    virtual void CreateAppUI() = 0;                                    // 17
    virtual void ReleaseAppUI() = 0;                                   // 18
    virtual IAbstractAppUI* GetAppUI() = 0;                            // 19
};

} // namespace vantreldesk

// qobject_cast matches this whole string, version included, so host and plug-in must be built with
// the same text.
#define VANTRELDESK_CLIENT_APP_PLUGIN_IID "com.vantreldesk.IClientAppPluginAPI/1.1.3"
// Must stay outside the namespace, because the macro specialises Qt's global templates; hence the
// qualified name.
Q_DECLARE_INTERFACE(vantreldesk::IClientAppPluginAPI, VANTRELDESK_CLIENT_APP_PLUGIN_IID)
