// The card log's video with both playback windows at work: the video tab's
// own and the (hidden) details window's. The current swipe switches back and
// forth between two swipes of different cameras, the event loop turned after
// each switch (each reaches both windows' StartPlayBack), while the device
// takes its time over every record-file search, so that the earlier searches
// are still in flight when the next switch comes.
//
// Prints the time per switch, the time from the last switch to the first
// frame of its video, the searches and playbacks started and ended, the
// notifications that reached an observer for a playback or search already
// stopped, the playbacks started for an earlier swipe after the last switch,
// and the playbacks running at the end with their camera and span. The goal:
// nothing late, two playbacks running on the last swipe's camera and span,
// everything else ended. No time is asserted.
//
//   bench_CardLogVideo [--quick] [--switches N] [--delay MS]
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <HostResources.h>
#include <Replix/BasePlayback.h>
#include <Replix/PlaybackObserver.h>
#include <Replix/SearchObserver.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/TableView.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimDeviceManager.h>
#include <sim/swipes/SimSwipeEmitter.h>

#include "common/CardSwingModel.h"
#include "common/PluginContext.h"
#include "ui/StreamPlayWindow.h"
#include "ui/card-monitor/CreditCardRecordsPlaybackWnd.h"
#include "ui/card-monitor/MonitorDetails.h"
#include "ui/card-monitor/RealCardLogMonitorWidget.h"

using StatusMonitorPlugin::CCreditCardRecordsPlaybackWnd;
using StatusMonitorPlugin::CRealCardLogMonitorWidget;

namespace {

const int kFirstFrameTimeoutMs = 20000;
// The card log's span either side of a swipe.
const int kSpanSeconds = 15;
const QString kSearchCall = QStringLiteral("CSearchFileCamera::SearchRecordFiles");
const QString kStartCall = QStringLiteral("CBasePlayback::StartSequencePlayback");
const QString kStopCall = QStringLiteral("CBasePlayback::StopPlayback");

// The two swipes: the entrance reader (camera 101) and the lobby reader
// (camera 102), a minute apart, recently enough to have recordings.
struct BenchSwipe
{
    const char* szReader;
    const char* szCard;
    int nCamera;
    qint64 tSwipe;
};

// The card log refreshes its views from a zero-time timer: the first pass
// posts it, the second runs it.
void TurnLoop()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

qint64 LastSeq()
{
    const QList<StandIn::JournalEntry> lst = StandIn::Journal::Instance().Entries();
    return lst.isEmpty() ? 0 : lst.last().nSeq;
}

struct Figures
{
    std::vector<double> vecSwitchMs;
    double dFirstFrameMs = -1;
    int nSearchesStarted = 0;
    int nSearchesEnded = 0;
    int nPlaybacksStarted = 0;
    int nPlaybacksStopped = 0;
    int nLateNotifications = 0;
    int nLateStarts = 0;
    int nRunning = 0;
    int nRunningOnLast = 0;
};

bool IsSearchEnd(int nCode)
{
    return nCode == Replix::CSearchObserver::kSearchInterrupted || nCode == Replix::CSearchObserver::kSearchFailed
        || nCode == Replix::CSearchObserver::kSearchSucceeded;
}

// Frames of the last swipe's camera shown since nSeqFrom, by playbacks
// started for its span.
int FirstFramesOf(int nCamera, qint64 nSeqFrom)
{
    int nStarted = 0;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries(QStringLiteral("PlaybackStateChanged"))) {
        if (entry.nSeq > nSeqFrom && entry.mapArgs.value("cameraId").toInt() == nCamera
            && entry.mapArgs.value("code").toInt() == Replix::CPlaybackObserver::kPlaybackStarted) {
            ++nStarted;
        }
    }
    return nStarted;
}

Figures Run(int nSwitches, int nDelayMs)
{
    const qint64 tNow = QDateTime::currentSecsSinceEpoch();
    const BenchSwipe swipes[2] = {
        {"MB-RDR-01", "10000001", 101, tNow - 660},
        {"MB-RDR-02", "10000002", 102, tNow - 600},
    };

    sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    CRealCardLogMonitorWidget log;
    log.resize(1375, 431);
    log.show();
    sim::CSimSwipeEmitter emitter;
    emitter.SetPictureDelay(0);
    for (const BenchSwipe& swipe : swipes) {
        sim::SimSwipe s;
        s.strReaderGuid = QString::fromLatin1(swipe.szReader);
        s.strCardNo = QString::fromLatin1(swipe.szCard);
        s.tSwipe = swipe.tSwipe;
        emitter.Swipe(s);
    }
    TurnLoop();
    log.findChild<QTabWidget*>(QStringLiteral("m_pCreditCardRecordTabWidget"))->setCurrentIndex(2);
    TurnLoop();

    // Row 0 is the newest swipe (the lobby's), row 1 the entrance's.
    auto rowOf = [](int nSwitch) { return nSwitch % 2; };
    auto swipeOf = [&swipes](int nRow) -> const BenchSwipe& { return swipes[1 - nRow]; };

    StandIn::Script::Instance().SetAnswer(QStringLiteral("CSearchFileCamera::SearchDelay"), nDelayMs);
    StandIn::Journal::Instance().Clear();

    Figures f;
    QElapsedTimer timer;
    qint64 nSeqLast = 0;
    for (int i = 0; i < nSwitches; ++i) {
        if (i == nSwitches - 1) {
            nSeqLast = LastSeq();
        }
        timer.start();
        log.GetTable()->setCurrentIndex(log.GetProxyModel()->index(rowOf(i), 0));
        TurnLoop();
        f.vecSwitchMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    const BenchSwipe& last = swipeOf(rowOf(nSwitches - 1));

    // From the last switch to the first frame of both its playbacks.
    while (timer.elapsed() < kFirstFrameTimeoutMs && FirstFramesOf(last.nCamera, nSeqLast) < 2) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    if (FirstFramesOf(last.nCamera, nSeqLast) >= 2) {
        f.dFirstFrameMs = timer.nsecsElapsed() / 1e6;
    }
    // Whatever was still in flight has time to arrive.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < nDelayMs + 500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    Replix::CBasePlayback::WaitNotified();
    QCoreApplication::processEvents();

    const qint64 tLastStart = last.tSwipe - kSpanSeconds - StatusMonitorPlugin::CCreditCardRecordsPlaybackWnd::kRelaySeconds;
    // Both windows have switched once the last of their searches for the
    // last swipe started: a search starts only after the window's earlier
    // one was interrupted and its worker had returned.
    qint64 nSeqSwitched = nSeqLast;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries(kSearchCall)) {
        if (entry.nSeq > nSeqLast && entry.mapArgs.value("cameraId").toInt() == last.nCamera) {
            nSeqSwitched = entry.nSeq;
        }
    }
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
        const int nCamera = entry.mapArgs.value("cameraId").toInt();
        if (entry.strCall == kSearchCall && entry.vResult.toBool()) {
            ++f.nSearchesStarted;
        } else if (entry.strCall == QLatin1String("SearchStateChanged")
                   && entry.mapArgs.value("object").toString() == QLatin1String("CSearchFileCamera")
                   && IsSearchEnd(entry.mapArgs.value("code").toInt())) {
            ++f.nSearchesEnded;
        } else if (entry.strCall == kStartCall && entry.vResult.toBool()) {
            ++f.nPlaybacksStarted;
            // After the last switch, only the last swipe's span may start.
            if (entry.nSeq > nSeqLast && (nCamera != last.nCamera || entry.mapArgs.value("start").toLongLong() != tLastStart)) {
                ++f.nLateStarts;
            }
        } else if (entry.strCall == kStopCall && entry.vResult.toBool()) {
            ++f.nPlaybacksStopped;
        }
        // Notifications of the other swipe's camera that still reached an
        // observer once both windows had switched came for something
        // already stopped.
        const bool bNotification = entry.strCall == QLatin1String("PlaybackStateChanged")
            || entry.strCall == QLatin1String("SearchStateChanged");
        if (bNotification && entry.nSeq > nSeqSwitched && nCamera != last.nCamera
            && entry.mapArgs.value("observers").toInt() > 0) {
            const int nCode = entry.mapArgs.value("code").toInt();
            const bool bOwnStop = entry.strCall == QLatin1String("PlaybackStateChanged")
                ? nCode == Replix::CPlaybackObserver::kPlaybackStopped
                : nCode == Replix::CSearchObserver::kSearchInterrupted;
            if (!bOwnStop) {
                ++f.nLateNotifications;
            }
        }
    }
    f.nRunning = Replix::CBasePlayback::RunningPlaybackCount();
    // Asked of the two windows themselves: each plays back the last swipe's
    // camera over its span.
    const time_t tLastSpanStart = static_cast<time_t>(last.tSwipe - kSpanSeconds);
    for (const CCreditCardRecordsPlaybackWnd* pWnd :
         {log.GetPlaybackWnd(), log.GetMonitorDetails()->GetPlaybackWnd()}) {
        if (pWnd->GetPlayWindow()->IsInstantPlaybacking() && pWnd->GetCameraId() == unsigned(last.nCamera)
            && pWnd->GetStartTime() == tLastSpanStart) {
            ++f.nRunningOnLast;
        }
    }
    StandIn::Script::Instance().Clear();
    return f;
}

double Percentile(std::vector<double> vec, double dFraction)
{
    if (vec.empty()) {
        return 0;
    }
    std::sort(vec.begin(), vec.end());
    const size_t nIndex = std::min(vec.size() - 1, static_cast<size_t>(dFraction * (vec.size() - 1) + 0.5));
    return vec[nIndex];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    InitHostResources();
    int nSwitches = 100;
    int nDelayMs = 400;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--quick") == 0) {
            nSwitches = 20;
        } else if (qstrcmp(argv[i], "--switches") == 0 && i + 1 < argc) {
            nSwitches = qMax(1, atoi(argv[++i]));
        } else if (qstrcmp(argv[i], "--delay") == 0 && i + 1 < argc) {
            nDelayMs = qMax(0, atoi(argv[++i]));
        }
    }
    QTemporaryDir dirSettings;
    VantrelGUIToolkit::SetSettingsFolder(dirSettings.path());
    sim::CSimDeviceManager manager;
    StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(&manager);

    const Figures f = Run(nSwitches, nDelayMs);
    double dTotal = 0;
    for (double d : f.vecSwitchMs) {
        dTotal += d;
    }
    std::printf("%d switches of the current swipe between two cameras, video tab, details window hidden,\n"
                "every search held %d ms by the device:\n",
                nSwitches, nDelayMs);
    std::printf("  time per switch        mean %7.2f ms, median %7.2f ms, max %7.2f ms\n",
                dTotal / qMax<size_t>(1, f.vecSwitchMs.size()), Percentile(f.vecSwitchMs, 0.5),
                Percentile(f.vecSwitchMs, 1.0));
    if (f.dFirstFrameMs >= 0) {
        std::printf("  last switch to the first frame of both windows %9.1f ms\n", f.dFirstFrameMs);
    } else {
        std::printf("  last switch to the first frame of both windows: no frame within %d ms\n", kFirstFrameTimeoutMs);
    }
    std::printf("  searches started %5d, ended %5d\n", f.nSearchesStarted, f.nSearchesEnded);
    std::printf("  playbacks started %4d, stopped %4d\n", f.nPlaybacksStarted, f.nPlaybacksStopped);
    std::printf("  notifications for a stopped playback or search %4d   (goal 0)\n", f.nLateNotifications);
    std::printf("  playbacks started for an earlier swipe         %4d   (goal 0)\n", f.nLateStarts);
    std::printf("  playbacks running at the end %d, on the last swipe's camera and span %d   (goal 2 and 2)\n",
                f.nRunning, f.nRunningOnLast);
    std::printf("  playbacks running after the card log closed %d   (goal 0)\n",
                Replix::CBasePlayback::RunningPlaybackCount());

    StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(nullptr);
    return 0;
}
