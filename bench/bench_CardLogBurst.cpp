// A burst of card swipes delivered to the real-time card log in one go, with
// automatic selection on and the holder tab current, as the host delivers
// swipes that queued up: every swipe is followed at once by its picture
// address. Prints the time to deliver the burst, the time until the event
// loop is idle again and how many picture downloads ran; then the same with
// the event loop turned between swipes (a refresh per swipe), for contrast.
//
//   bench_CardLogBurst [--quick] [--swipes N]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

#include <HostResources.h>
#include <StandIn/Journal.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <sim/swipes/SimSwipeEmitter.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimDeviceManager.h>

#include "common/CardSwingModel.h"
#include "common/PluginContext.h"
#include "ui/card-monitor/RealCardLogMonitorWidget.h"

using StatusMonitorPlugin::CRealCardLogMonitorWidget;

namespace {

const char* const kReaders[] = {"MB-RDR-01", "MB-RDR-02", "MB-RDR-03", "WH-RDR-01", "WH-RDR-02"};
const char* const kCards[] = {"10000001", "10000002", "10000004", "10000006", "10000008"};

sim::SimSwipe MakeSwipe(int i)
{
    sim::SimSwipe swipe;
    swipe.strReaderGuid = QString::fromLatin1(kReaders[i % 5]);
    swipe.strCardNo = QString::fromLatin1(kCards[(i / 5) % 5]);
    swipe.bIdCard = i % 7 == 0;
    swipe.tSwipe = 1700000000 + i;
    return swipe;
}

struct Figures
{
    double dDeliverMs = 0;
    double dIdleMs = 0;
    int nDownloads = 0;
    int nRows = 0;
};

// The card log refreshes its views from a zero-time timer: the first pass
// posts it, the second runs it.
void WaitIdle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

Figures Run(int nSwipes, bool bTurnLoop)
{
    sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    CRealCardLogMonitorWidget log;
    log.resize(1375, 431);
    log.show();
    log.OnAutoSelect(true);
    WaitIdle();
    sim::CSimSwipeEmitter emitter;
    emitter.SetPictureDelay(0);
    StandIn::Journal::Instance().Clear();

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < nSwipes; ++i) {
        emitter.Swipe(MakeSwipe(i));
        if (bTurnLoop) {
            WaitIdle();
        }
    }
    Figures f;
    f.dDeliverMs = timer.nsecsElapsed() / 1e6;
    WaitIdle();
    f.dIdleMs = timer.nsecsElapsed() / 1e6;
    f.nDownloads = StandIn::Journal::Instance().Count(QStringLiteral("WKL_GetPicture_V30"));
    f.nRows = log.GetModel()->rowCount();
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    InitHostResources();
    bool bQuick = false;
    int nSwipes = 1000;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--quick") == 0) {
            bQuick = true;
        } else if (qstrcmp(argv[i], "--swipes") == 0 && i + 1 < argc) {
            nSwipes = qMax(1, atoi(argv[++i]));
        }
    }
    QTemporaryDir dirSettings;
    VantrelGUIToolkit::SetSettingsFolder(dirSettings.path());
    sim::CSimDeviceManager manager;
    StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(&manager);

    const Figures burst = Run(nSwipes, false);
    std::printf("burst of %d swipes delivered in one go (automatic selection on, holder tab):\n", nSwipes);
    std::printf("  delivered in          %9.1f ms\n", burst.dDeliverMs);
    std::printf("  event loop idle after %9.1f ms\n", burst.dIdleMs);
    std::printf("  picture downloads     %9d\n", burst.nDownloads);
    std::printf("  rows                  %9d\n", burst.nRows);

    // The contrast costs a refresh per swipe; a short run shows the rate.
    const int nContrast = bQuick ? qMin(nSwipes, 50) : nSwipes;
    const Figures each = Run(nContrast, true);
    std::printf("%d swipes with the event loop idle after each (a refresh per swipe):\n", nContrast);
    std::printf("  event loop idle after %9.1f ms\n", each.dIdleMs);
    std::printf("  picture downloads     %9d\n", each.nDownloads);

    StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(nullptr);
    return 0;
}
