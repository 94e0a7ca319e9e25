#pragma once
// The simulated host for a test: one fixture that every test of the module
// can hold as a member and call from its test slots.
//
//   class TestSomething : public QObject
//   {
//       Q_OBJECT
//       TestSupport::CSimHost m_host;
//   private slots:
//       void initTestCase() { m_host.InitTestCase(); }
//       void cleanupTestCase() { m_host.CleanupTestCase(); }
//       void init() { m_host.Init(); }            // or Init(TestSupport::CSimHost::DeviceManager)
//       void cleanup() { m_host.Cleanup(); }      // fails the test when a host object was not handed back
//       void works() { ... m_host.Calls("Gatrix_DoControl") ... }
//   };
//
// InitTestCase: the host's resources (icons), settings in a temporary folder,
// error log lines collected in Errors().
// Init: the site loaded (the default site, or the one given with EditSite()),
// the acquire ledger reset, the journal and the script cleared, the capability
// library's track cache emptied, callbacks on the calling thread, UTF-8 as the local code page, and fresh managers in CPluginContext (the ones asked
// for; the others stay null).
// Cleanup: the ledger must balance: every device, door, reader, group and
// observer that the code under test took went back; the default site, no
// script and UTF-8 are back for the next test function's _data().
// CleanupTestCase: the plug-in context holds no manager of this fixture.
#include <functional>
#include <memory>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <Corvane/Log.h>
#include <Featurix/EventAbility.h>
#include <HostResources.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/AcquireLedger.h>
#include <sim/host/CallbackDelivery.h>
#include <sim/host/SimConfigManager.h>
#include <sim/host/SimDeviceManager.h>
#include <sim/host/SimGroupManager.h>

#include "common/PluginContext.h"

namespace TestSupport {

class CSimHost
{
public:
    // The managers that Init() puts into the plug-in context.
    enum Manager
    {
        NoManager = 0,
        DeviceManager = 1,
        GroupManager = 2,
        ConfigManager = 4,
        AllManagers = DeviceManager | GroupManager | ConfigManager,
    };

    void InitTestCase()
    {
        InitHostResources();
        QVERIFY(m_settings.isValid());
        VantrelGUIToolkit::SetSettingsFolder(m_settings.path());
        Corvane::details::CLog::SetCaptureSink([this](const Corvane::LogLine& line) {
            if (line.nLevel == kErrorLevel) {
                m_lstErrors << QString::fromStdString(line.strMessage);
            }
        });
    }

    void CleanupTestCase()
    {
        Corvane::details::CLog::SetCaptureSink(nullptr);
        ClearContext();
        m_pDevices.reset();
        m_pGroups.reset();
        m_pConfig.reset();
    }

    void Init(int nManagers = AllManagers)
    {
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        m_fnEditSite(site);
        sim::CSite::Instance().Load(site);
        sim::CAcquireLedger::Instance().Reset();
        sim::CCallbackDelivery::SetOnWorkerThread(false);
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        // A track ability cached by an earlier test would spare the device's
        // answer this test expects.
        Featurix::EventAbility::ClearCache();
        VantrelGUIToolkit::SetLocalCodec(nullptr);
        m_lstErrors.clear();

        ClearContext();
        m_pDevices.reset((nManagers & DeviceManager) ? new sim::CSimDeviceManager() : nullptr);
        m_pGroups.reset((nManagers & GroupManager) ? new sim::CSimGroupManager() : nullptr);
        m_pConfig.reset((nManagers & ConfigManager) ? new sim::CSimConfigManager() : nullptr);
        auto* pContext = StatusMonitorPlugin::CPluginContext::Instance();
        pContext->SetDeviceManager(m_pDevices.get());
        pContext->SetGroupManager(m_pGroups.get());
        pContext->SetConfigManager(m_pConfig.get());
    }

    void Cleanup()
    {
        StandIn::Script::Instance().Clear();
        VantrelGUIToolkit::SetLocalCodec(nullptr);
        // The next test function's _data() runs before its Init(): let it see the default site.
        const QString strImbalance = Imbalance();
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        QCOMPARE(strImbalance, QString());
    }

    // Host texts in another local code page than UTF-8 ("GB18030", ...) until
    // the next Init() or Cleanup(); false for a code page Qt does not know.
    static bool SetLocalCodePage(const char* szCodec)
    {
        QTextCodec* pCodec = QTextCodec::codecForName(szCodec);
        VantrelGUIToolkit::SetLocalCodec(pCodec);
        return pCodec != nullptr;
    }

    // Changes the site before the next Init() loads it; stays until replaced.
    void EditSite(std::function<void(sim::SiteData&)> fnEdit) { m_fnEditSite = std::move(fnEdit); }

    // What the ledger finds unbalanced; empty when every object went back.
    static QString Imbalance() { return sim::CAcquireLedger::Instance().Imbalance(); }
    // How often the stand-ins answered a call since Init().
    static int Calls(const QString& strCall) { return StandIn::Journal::Instance().Count(strCall); }

    // Error lines logged since Init().
    const QStringList& Errors() const { return m_lstErrors; }
    // The settings folder (the toolkit's target path) of this test program.
    QString SettingsFolder() const { return m_settings.path(); }
    // Removes a settings file of the settings folder.
    static void RemoveSettings(const QString& strFile)
    {
        QFile::remove(VantrelGUIToolkit::GetTargetPathFile(strFile));
    }

    sim::CSimDeviceManager* Devices() const { return m_pDevices.get(); }
    sim::CSimGroupManager* Groups() const { return m_pGroups.get(); }
    sim::CSimConfigManager* Config() const { return m_pConfig.get(); }

private:
    static const int kErrorLevel = 3;

    static void ClearContext()
    {
        auto* pContext = StatusMonitorPlugin::CPluginContext::Instance();
        pContext->SetDeviceManager(nullptr);
        pContext->SetGroupManager(nullptr);
        pContext->SetConfigManager(nullptr);
    }

    QTemporaryDir m_settings;
    QStringList m_lstErrors;
    std::unique_ptr<sim::CSimDeviceManager> m_pDevices;
    std::unique_ptr<sim::CSimGroupManager> m_pGroups;
    std::unique_ptr<sim::CSimConfigManager> m_pConfig;
    std::function<void(sim::SiteData&)> m_fnEditSite = [](sim::SiteData&) {};
};

} // namespace TestSupport
