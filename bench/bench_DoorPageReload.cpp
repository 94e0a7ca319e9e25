// Reload of the door page's "All" entry on large sites: 2,000 doors on 100
// controllers and 4,000 doors on 200. Prints the time of a reload, the
// number of door-status requests (which must equal the number of
// controllers) and the ratio between the two sizes.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <StandIn/Journal.h>
#include <log4cxx/logger.h>
#include <sim/Site.h>
#include <sim/host/SimDeviceManager.h>
#include <sim/host/SimGroupManager.h>

#include "HostResources.h"
#include "common/PluginContext.h"
#include "ui/DoorMonitor/DoorStatusMonitorWidget.h"
#include "ui/DoorMonitor/DoorStatusWidget.h"

namespace {

sim::SiteData MakeSite(int nControllers, int nDoorsPerController)
{
    sim::SiteData data;
    data.strName = QStringLiteral("Bench site");
    int nDoorId = 1;
    for (int c = 0; c < nControllers; ++c) {
        sim::SiteController controller;
        controller.strGuid = QStringLiteral("BENCH-CTRL-%1").arg(c, 4, 10, QLatin1Char('0'));
        controller.strName = QStringLiteral("Controller %1").arg(c);
        data.lstControllers.append(controller);
        sim::SiteGroup group;
        group.nId = c + 1;
        group.strName = QStringLiteral("Group %1").arg(c);
        for (int d = 1; d <= nDoorsPerController; ++d, ++nDoorId) {
            sim::SiteDoor door;
            door.nId = nDoorId;
            door.strGuid = QStringLiteral("BENCH-DOOR-%1").arg(nDoorId);
            door.strControllerGuid = controller.strGuid;
            door.nNumber = d;
            door.strName = QStringLiteral("Door %1").arg(nDoorId);
            door.nDoorState = 4;
            data.lstDoors.append(door);
            group.lstDoorIds.append(nDoorId);
        }
        data.lstGroups.append(group);
    }
    return data;
}

struct Result
{
    double dMsPerReload = 0;
    int nRequests = 0;
    int nTiles = 0;
};

Result Run(int nControllers, int nDoorsPerController, int nRepeats)
{
    sim::CSite::Instance().Load(MakeSite(nControllers, nDoorsPerController));
    sim::CSimDeviceManager devices;
    sim::CSimGroupManager groups;
    StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(&devices);
    StatusMonitorPlugin::CPluginContext::Instance()->SetGroupManager(&groups);
    Result result;
    {
        StatusMonitorPlugin::CDoorStatusMonitorWidget page;
        page.resize(1400, 800);
        page.OnSelectTheFirstDoorGroup();   // builds the tiles once
        std::vector<double> vecMs;
        for (int i = 0; i < nRepeats; ++i) {
            // Between two selections the operator's event loop runs: the
            // events posted by the last build are handled before the next.
            QCoreApplication::sendPostedEvents();
            StandIn::Journal::Instance().Clear();
            QElapsedTimer timer;
            timer.start();
            page.OnSelectTheFirstDoorGroup();
            // The reload and what it posted (polish, layout) until the page has settled.
            QCoreApplication::sendPostedEvents();
            vecMs.push_back(timer.nsecsElapsed() / 1e6);
            result.nRequests = StandIn::Journal::Instance().Count(QStringLiteral("Gatrix_GetDevConfig"));
        }
        std::sort(vecMs.begin(), vecMs.end());
        result.dMsPerReload = vecMs.at(vecMs.size() / 2);
        result.nTiles = page.GetDoorStatusWidget()->GetAllDoorWidgets().size();
    }
    StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(nullptr);
    StatusMonitorPlugin::CPluginContext::Instance()->SetGroupManager(nullptr);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    bool bQuick = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) bQuick = true;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    InitHostResources();
    // The door-status request logs each document; keep the figures readable.
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getWarn());

    const int nRepeats = bQuick ? 1 : 5;
    const Result small = Run(100, 20, nRepeats);
    const Result large = Run(200, 20, nRepeats);
    std::printf("door page \"All\" reload (median of %d)\n", nRepeats);
    std::printf("  2000 doors, 100 controllers: %8.1f ms, %d tiles, %d door-status requests\n", small.dMsPerReload, small.nTiles, small.nRequests);
    std::printf("  4000 doors, 200 controllers: %8.1f ms, %d tiles, %d door-status requests\n", large.dMsPerReload, large.nTiles, large.nRequests);
    std::printf("  ratio large/small: %.2f (goal: at most 2.2)\n", small.dMsPerReload > 0 ? large.dMsPerReload / small.dMsPerReload : 0.0);
    // One request per controller is a property of the page, not a speed figure.
    if (small.nRequests != 100 || large.nRequests != 200) {
        std::fprintf(stderr, "door-status requests differ from the number of controllers\n");
        return 1;
    }
    return 0;
}
