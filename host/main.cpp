// vantreldesk-demo: a stand-in for the desktop client that loads the status
// monitor plug-in on the simulated site.
#include <cstdio>
#include <csignal>
#include <memory>

#include <QApplication>
#include <QTimer>

#include <StandIn/Journal.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/swipes/CameraAlarmTimelinePlayer.h>
#include <sim/swipes/SwipeTimelinePlayer.h>
#include <vantreldesk/IAbstractWidget.h>

#include "CardLogOperator.h"
#include "DemoHost.h"
#include "DemoOptions.h"
#include "DemoWindow.h"
#include "HostResources.h"
#include "LivePaneStepTarget.h"
#include "LiveWindow.h"
#include "PaneStepTarget.h"
#include "PlaybackWindow.h"
#include "StepRunner.h"
#include "TerminationSignals.h"
#include "WindowShot.h"
#include "ui/StreamPlayWindow.h"

namespace {

// Prints strWhat as the demo's message and gives nExit back.
int Report(const QString& strWhat, int nExit)
{
    std::fprintf(stderr, "vantreldesk-demo: %s\n", qPrintable(strWhat));
    return nExit;
}

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Prints each step's outcome as it happens, and the end of the run.
void PrintOutcomes(CStepRunner& runner, const QString& strOption)
{
    QObject::connect(&runner, &CStepRunner::SignalStepDone, &runner, [&runner](int, const QString&, bool) {
        std::fprintf(stdout, "vantreldesk-demo: %s\n", qPrintable(runner.Log().constLast()));
        std::fflush(stdout);
    });
    QObject::connect(&runner, &CStepRunner::SignalFinished, &runner, [strOption]() {
        std::fprintf(stdout, "vantreldesk-demo: %s: every step ran\n", qPrintable(strOption));
        std::fflush(stdout);
    });
}

QString SignalName(int nSignal)
{
    switch (nSignal) {
    case SIGINT: return QStringLiteral("SIGINT");
    case SIGTERM: return QStringLiteral("SIGTERM");
    default: return QStringLiteral("signal %1").arg(nSignal);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Everything the command line names is checked before the application
    // object: that one needs a display, and --help or a wrong option must not.
    QCoreApplication::setApplicationName(QStringLiteral("vantreldesk-demo"));
    QStringList lstArgs;
    for (int i = 0; i < argc; ++i) {
        lstArgs << QString::fromLocal8Bit(argv[i]);
    }
    CDemoOptions options;
    switch (options.Parse(lstArgs)) {
    case CDemoOptions::Outcome::Help: {
        // The help text names the program from the application's arguments;
        // a core application needs no display.
        QCoreApplication core(argc, argv);
        std::fputs(qPrintable(options.HelpText()), stdout);
        return 0;
    }
    case CDemoOptions::Outcome::Error:
        return Report(options.ErrorText() + QStringLiteral("\n(vantreldesk-demo --help lists the options)"),
                      CDemoOptions::kBadOptionsExit);
    case CDemoOptions::Outcome::Run:
        break;
    }

    sim::SiteData site;
    if (!options.SitePath().isEmpty()) {
        QString strError;
        if (!sim::CSiteLoader::LoadFromFile(options.SitePath(), &site, &strError)) {
            return Report(strError, 1);
        }
    }
    if (!options.LiveCameraIds().isEmpty() || !options.PlaybackRequests().isEmpty()) {
        // The cameras are those of the site to be simulated: the file's, or
        // the embedded one's.
        const sim::SiteData siteCameras = options.SitePath().isEmpty() ? sim::CSiteLoader::DefaultSite() : site;
        QList<unsigned int> lstSiteCameras;
        for (const sim::SiteCamera& camera : siteCameras.lstCameras) {
            lstSiteCameras.append(static_cast<unsigned int>(camera.nId));
        }
        if (!options.CheckLiveCameras(lstSiteCameras) || !options.CheckPlaybackCameras(lstSiteCameras)) {
            return Report(options.ErrorText(), CDemoOptions::kBadOptionsExit);
        }
    }
    QString strError;
    if (!CDemoHost::CheckPluginFile(options.PluginPath(), &strError)) {
        return Report(strError, 1);
    }
    const bool bHeadless = !options.ScreenshotPath().isEmpty();
    if (bHeadless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (!HasDisplay()) {
        return Report(QStringLiteral("no display to open the window on (DISPLAY is not set); scripts/demo runs the demo "
                                     "in a virtual X server, or use --screenshot FILE or QT_QPA_PLATFORM=offscreen"),
                      1);
    }

    // Nothing here reads the journal back: it goes to the --journal file as
    // calls happen, and memory keeps none of it however long the demo runs.
    StandIn::Journal& journal = StandIn::Journal::Instance();
    journal.SetCapacity(0);
    if (!options.JournalPath().isEmpty() && !journal.StreamTo(options.JournalPath(), &strError)) {
        return Report(QStringLiteral("cannot write journal %1: %2").arg(options.JournalPath(), strError), 1);
    }
    if (!CTerminationSignals::Install(&strError)) {
        Report(QStringLiteral("warning: %1; Ctrl-C ends the demo without releasing the plug-in").arg(strError), 0);
    }

    // The options are all ours, so the application object sees none of them
    // (Qt would take "-plugin" for itself).
    int nQtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(nQtArgc, qtArgv);
    InitHostResources();
    CTerminationSignals termination;
    if (!options.SitePath().isEmpty()) {
        sim::CSite::Instance().Load(site);
    }

    CDemoHost host;
    if (!host.Load(options.PluginPath(), &strError)) {
        return Report(strError, 1);
    }
    if (!host.Start(&strError)) {
        host.Shutdown();
        return Report(strError, 1);
    }
    if (!host.IsDatabaseChecked()) {
        Report(QStringLiteral("warning: the plug-in's database check failed"), 0);
    }

    int nExit = 0;
    {
        CDemoWindow window(host.GetPageWidget(), QStringLiteral("VantrelDesk demo - %1").arg(host.GetPage()->GetTitle()));
        window.resize(1440, 900);
        window.show();
        // --card-video: the card log follows the swipes with its video tab.
        if (options.CardVideo() && !CCardLogOperator::OpenVideoTab(host.GetPageWidget(), &strError)) {
            host.Shutdown();
            return Report(QStringLiteral("--card-video: %1").arg(strError), 1);
        }

        // The site's controllers report their card swipes as the timeline says.
        sim::CSwipeTimelinePlayer swipes;
        swipes.Start();

        // --live: the live window beside the page (whose door commands the
        // cameras show), its panes playing, the cameras' alarms as the
        // site's timeline says. Closing either window ends the demo.
        // --live-do: the steps on the first pane once it plays. --ptz: the
        // PTZ dialog of the pane showing that camera.
        std::unique_ptr<CLiveWindow> pLive;
        sim::CCameraAlarmTimelinePlayer cameraAlarms;
        CStepRunner liveSteps;
        std::unique_ptr<CLivePaneStepTarget> pLiveTarget;
        if (!options.LiveCameraIds().isEmpty()) {
            pLive.reset(new CLiveWindow(options.LiveCameraIds()));
            pLive->resize(CLiveWindow::DefaultSize(options.LiveCameraIds().size()));
            pLive->show();
            if (!options.LiveSteps().isEmpty()) {
                PrintOutcomes(liveSteps, QStringLiteral("--live-do"));
                QObject::connect(pLive.get(), &CLiveWindow::SignalFirstPaneSettled, &liveSteps,
                                 [&pLive, &liveSteps, &pLiveTarget, &options]() {
                                     CStreamPlayWindow* pFirst = pLive->Panes().value(0);
                                     if (!pFirst || !pFirst->IsPreviewing()) {
                                         Report(QStringLiteral("--live-do: the first pane does not play, so no step runs"), 0);
                                         return;
                                     }
                                     pLiveTarget.reset(new CLivePaneStepTarget(pFirst, QStringLiteral("pane 1")));
                                     liveSteps.Start(options.LiveSteps(), {pLiveTarget.get()});
                                 });
            }
            pLive->Start();
            // --ptz: that pane's PTZ dialog beside the window, as its "PTZ"
            // button opens it.
            if (options.PtzCameraId() != 0 && !pLive->OpenPtzDialogFor(options.PtzCameraId())) {
                Report(QStringLiteral("--ptz: no pane shows camera %1, so no PTZ dialog opens").arg(options.PtzCameraId()), 0);
            }
            cameraAlarms.Start();
            QObject::connect(pLive.get(), &CLiveWindow::Closed, &app, &QApplication::quit);
            QObject::connect(&window, &CDemoWindow::Closed, &app, &QApplication::quit);
        }

        // --playback: the playback window, its panes asked to play back;
        // --playback-do: the steps on the panes that play back.
        std::unique_ptr<CPlaybackWindow> pPlayback;
        CStepRunner playbackSteps;
        if (!options.PlaybackRequests().isEmpty()) {
            pPlayback.reset(new CPlaybackWindow(options.PlaybackRequests()));
            pPlayback->resize(CLiveWindow::DefaultSize(options.PlaybackRequests().size()));
            pPlayback->show();
            QObject::connect(pPlayback.get(), &CPlaybackWindow::Closed, &app, &QApplication::quit);
            QObject::connect(&window, &CDemoWindow::Closed, &app, &QApplication::quit);
        }
        // The steps start once every pane has started to play or failed, on
        // the panes that play; each step's outcome is printed as it happens.
        std::vector<std::unique_ptr<CPaneStepTarget>> vecTargets;
        if (pPlayback && !options.PlaybackSteps().isEmpty()) {
            PrintOutcomes(playbackSteps, QStringLiteral("--playback-do"));
            QObject::connect(pPlayback.get(), &CPlaybackWindow::SignalPlaybackSettled, &playbackSteps,
                             [&pPlayback, &playbackSteps, &vecTargets, &options]() {
                                 QList<IStepTarget*> lstTargets;
                                 const QList<CStreamPlayWindow*> lstPanes = pPlayback->Panes();
                                 for (int i = 0; i < lstPanes.size(); ++i) {
                                     if (!pPlayback->PlayingPanes().contains(lstPanes.at(i))) {
                                         continue;
                                     }
                                     vecTargets.emplace_back(
                                         new CPaneStepTarget(lstPanes.at(i), QStringLiteral("pane %1").arg(i + 1)));
                                     lstTargets.append(vecTargets.back().get());
                                 }
                                 if (lstTargets.isEmpty()) {
                                     Report(QStringLiteral("--playback-do: no pane plays back, so no step runs"), 0);
                                 } else {
                                     playbackSteps.Start(options.PlaybackSteps(), lstTargets);
                                 }
                             });
        }
        if (pPlayback) {
            pPlayback->Start();
        }

        if (bHeadless) {
            const QString strShot = options.ScreenshotPath();
            QWidget* pShown = pPlayback ? static_cast<QWidget*>(pPlayback.get())
                                        : (pLive ? static_cast<QWidget*>(pLive.get()) : &window);
            QTimer::singleShot(options.SettleMs(), &window, [pShown, strShot, &nExit]() {
                if (!CWindowShot::Grab(pShown).save(strShot, "PNG")) {
                    std::fprintf(stderr, "vantreldesk-demo: cannot write %s\n", qPrintable(strShot));
                    nExit = 1;
                }
                QApplication::quit();
            });
        }
        if (options.QuitAfterMs() >= 0) {
            QTimer::singleShot(options.QuitAfterMs(), &app, &QApplication::quit);
        }
        const int nRun = app.exec();
        if (nExit == 0) {
            nExit = nRun;
        }
        if (termination.ReceivedSignal() != 0) {
            Report(QStringLiteral("%1 received, shutting down").arg(SignalName(termination.ReceivedSignal())), 0);
        }
        // The panes stop (each writes its stop of live view to the host's
        // log) and go before the plug-in is released.
        cameraAlarms.Stop();
        playbackSteps.Stop();
        vecTargets.clear();
        liveSteps.Stop();
        pLiveTarget.reset();
        if (pPlayback) {
            pPlayback->Stop();
            pPlayback->close();
            pPlayback.reset();
        }
        if (pLive) {
            pLive->Stop();
            pLive->close();
            pLive.reset();
        }
        // The plug-in deletes its page while the page is still in the
        // window, as a client releases a page it shows: the card log's video
        // panes, stopped on the way, bring their camera's live view up for a
        // moment, and a page already taken out as a window of its own would
        // be half torn down by then.
        host.Shutdown();
    }

    if (!journal.CloseStream(&strError)) {
        nExit = Report(QStringLiteral("cannot write journal %1: %2").arg(options.JournalPath(), strError), nExit ? nExit : 1);
    }
    return nExit;
}
