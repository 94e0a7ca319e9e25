// Instant playback over a month of one camera's recordings: the camera keeps
// continuous files of 4 minutes over 31 days (11,160 files), then of 2
// minutes (twice as many). For each, the time to search the month (the
// record-file search controller, from the start to its completion), to bind
// the files to a playback (CPlaybackCamera::SetParams, which copies them) and
// to colour them as the pane's time slider does (one segment a file, record
// type and colour from the file's kind); then the ratio of the two runs, whose
// goal is that the time grows no faster than the files (ratio <= 2.2).
//
// Then the seek latency: while a playback runs, SetPlaybackTime to a time far
// from the shown one, and the frames painted until the first frame of the new
// time shows (goal: the next frame). The library call is the one the playback
// controller makes.
//
// Then the tag list: a camera with 20,000 tags a minute apart; the tags of
// the first 10,000 minutes, then of all 20,000, searched and loaded into the
// Edit Tag dialog's table (the tag model's reload after a completed search);
// the goal is again that the load grows no faster than the tags (ratio <= 2.2).
//
// It prints its figures and asserts nothing about speed.
//
//   bench_Playback [--quick]     (--quick: one round of each, three seeks)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <HostResources.h>
#include <Replix/PlaybackCamera.h>
#include <StandIn/Journal.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>

#include "controller/playback/EditTagFileModel.h"
#include "controller/playback/SearchCameraFileController.h"
#include "controller/playback/SearchLabelFileController.h"
#include "ui/PlaybackEditTag.h"
#include "ui/StreamPlayStateBarSupportTimeSlider.h"

namespace {

constexpr int kCamera = 101;
constexpr int kDays = 31;
constexpr int kSearchTimeoutMs = 60000;
constexpr int kFrameTimeoutMs = 5000;
constexpr double kGoalRatio = 2.2;

vantreldesk::ICamera* Camera()
{
    return CUiSingleton<CPublicClientController>::Instance()->CameraObject(kCamera);
}

// The default site, the camera keeping continuous files of nFileMinutes.
void LoadSite(int nFileMinutes)
{
    sim::SiteData site = sim::CSiteLoader::DefaultSite();
    for (sim::SiteCamera& camera : site.lstCameras) {
        if (camera.nId != kCamera) {
            continue;
        }
        camera.recording.daysBack = kDays;
        camera.recording.swipeSegments = false;
        sim::SiteRecordRule rule;
        rule.kind = sim::SiteRecordRule::Kind::Continuous;
        rule.fileMinutes = nFileMinutes;
        rule.fileKind = 1;
        rule.recordType = 0;
        camera.recording.rules = {rule};
    }
    sim::CSite::Instance().Load(site);
}

struct Round
{
    size_t nFiles = 0;
    double dSearchMs = -1;
    double dBindMs = -1;
    double dColourMs = -1;
    double Total() const { return dSearchMs + dBindMs + dColourMs; }
};

double Ms(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// One search, bind and colouring of the month; dSearchMs stays -1 when the
// search fails or does not end.
Round RunRound(QWidget& window)
{
    Round round;
    VantrelPlayWindow::CSearchCameraFileController search(&window);
    QEventLoop loop;
    bool bSucceeded = false;
    QObject::connect(&search, &VantrelPlayWindow::CSearchCameraFileController::SignalSearchFileSucc, &loop,
                     [&bSucceeded] { bSucceeded = true; });
    QObject::connect(&search, &VantrelPlayWindow::CSearchCameraFileController::SignalSearchFileComplete, &loop,
                     &QEventLoop::quit);
    QTimer::singleShot(kSearchTimeoutMs, &loop, &QEventLoop::quit);
    const time_t tmNow = static_cast<time_t>(QDateTime::currentSecsSinceEpoch());
    QElapsedTimer timer;
    timer.start();
    if (!search.SearchRecordFiles(Camera(), tmNow - kDays * 86400, tmNow)) {
        return round;
    }
    loop.exec();
    const double dSearchMs = Ms(timer);
    std::vector<Replix::CPlaybackFile*> vecFiles;
    if (!bSucceeded || !search.GetFiles(vecFiles)) {
        return round;
    }
    round.dSearchMs = dSearchMs;
    round.nFiles = vecFiles.size();

    Replix::CPlaybackCamera playback;
    timer.restart();
    playback.SetParams(window.winId(), Camera(), vecFiles);
    round.dBindMs = Ms(timer);

    timer.restart();
    const auto lstSegments = VantrelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SegmentsOf(vecFiles);
    round.dColourMs = Ms(timer);
    if (static_cast<size_t>(lstSegments.size()) != vecFiles.size()) {
        round.dColourMs = -1;
    }
    playback.DisableParams();
    return round;
}

// The best of nRounds rounds (the least total time).
Round BestOf(QWidget& window, int nFileMinutes, int nRounds)
{
    LoadSite(nFileMinutes);
    Round best;
    for (int i = 0; i < nRounds; ++i) {
        const Round round = RunRound(window);
        if (round.dSearchMs < 0) {
            return round;
        }
        if (best.dSearchMs < 0 || round.Total() < best.Total()) {
            best = round;
        }
    }
    return best;
}

void PrintRound(const char* szName, const Round& round)
{
    if (round.dSearchMs < 0) {
        std::printf("  %-22s the search failed or did not end\n", szName);
        return;
    }
    std::printf("  %-22s %6zu files: search %8.1f ms, bind %7.1f ms, colour %7.1f ms, total %8.1f ms\n", szName,
                round.nFiles, round.dSearchMs, round.dBindMs, round.dColourMs, round.Total());
}

// Waits until a frame painted after nPaintedBefore shows a time within a
// second of tmTarget; the frames painted up to it (1: the next frame), -1 on
// a timeout.
qint64 FramesUntil(Replix::CPlaybackCamera& playback, time_t tmTarget, qint64 nPaintedBefore)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kFrameTimeoutMs) {
        // A frame painted since, showing the new time (the OSD time is the
        // shown frame's).
        const qint64 nPainted = playback.GetFrameCounters().nPainted - nPaintedBefore;
        const time_t tmShown = playback.GetOSDTime();
        if (nPainted > 0 && tmShown >= 0 && std::abs(static_cast<long long>(tmShown - tmTarget)) <= 1) {
            return nPainted;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return -1;
}

// The frames from each seek to the first frame of its time; empty when the
// playback does not start.
std::vector<qint64> SeekLatencies(QWidget& window, int nSeeks)
{
    LoadSite(60);
    std::vector<qint64> vecFrames;
    VantrelPlayWindow::CSearchCameraFileController search(&window);
    QEventLoop loop;
    QObject::connect(&search, &VantrelPlayWindow::CSearchCameraFileController::SignalSearchFileComplete, &loop,
                     &QEventLoop::quit);
    QTimer::singleShot(kSearchTimeoutMs, &loop, &QEventLoop::quit);
    const time_t tmNow = static_cast<time_t>(QDateTime::currentSecsSinceEpoch());
    const time_t tmBegin = tmNow - 2 * 86400;
    if (!search.SearchRecordFiles(Camera(), tmBegin, tmNow)) {
        return vecFrames;
    }
    loop.exec();
    std::vector<Replix::CPlaybackFile*> vecFiles;
    if (!search.GetFiles(vecFiles) || vecFiles.empty()) {
        return vecFrames;
    }
    Replix::CPlaybackCamera playback;
    if (!playback.SetParams(window.winId(), Camera(), vecFiles)) {
        return vecFrames;
    }
    Replix::PlaybackParam param;
    param.tmStart = tmBegin + 3600;
    if (!playback.StartSequencePlayback(param) || FramesUntil(playback, param.tmStart, -1) < 0) {
        playback.StopPlayback(true);
        return vecFrames;
    }
    for (int i = 0; i < nSeeks; ++i) {
        // Hours apart, inside the recordings.
        const time_t tmTarget = tmBegin + 7200 + i * 5400;
        const qint64 nBefore = playback.GetFrameCounters().nPainted;
        if (!playback.SetPlaybackTime(tmTarget)) {
            vecFrames.push_back(-1);
            continue;
        }
        vecFrames.push_back(FramesUntil(playback, tmTarget, nBefore));
    }
    playback.StopPlayback(true);
    playback.DisableParams();
    return vecFrames;
}

constexpr int kTags = 20000;
constexpr time_t kTagsBegin = 1262304000;   // 2010-01-01, before the camera's recordings

// The default site, the camera keeping kTags tags a minute apart.
void LoadTagSite()
{
    sim::SiteData site = sim::CSiteLoader::DefaultSite();
    for (sim::SiteCamera& camera : site.lstCameras) {
        if (camera.nId != kCamera) {
            continue;
        }
        camera.tags.clear();
        camera.tags.reserve(kTags);
        for (int i = 0; i < kTags; ++i) {
            sim::SiteTag tag;
            tag.utc = kTagsBegin + 60 * i;
            tag.name = QStringLiteral("tag %1").arg(i + 1);
            camera.tags.push_back(tag);
        }
    }
    sim::CSite::Instance().Load(site);
}

struct TagRound
{
    int nTags = -1;   // -1: the search failed or the rows are wrong
    double dLoadMs = -1;
};

// The tags of the first nTags minutes searched, then loaded nRounds times
// into the table of an Edit Tag dialog; the best load.
TagRound LoadTags(QWidget& window, int nTags, int nRounds)
{
    TagRound round;
    VantrelPlayWindow::CSearchLabelFileController labels(&window);
    const std::unique_ptr<Replix::CPlaybackFile> pSpan = Replix::CPlaybackFile::Create(
        Replix::CPlaybackFile::kDVRContinuous, kTagsBegin, kTagsBegin + 60 * static_cast<time_t>(nTags), "span");
    QEventLoop loop;
    QObject::connect(&labels, &VantrelPlayWindow::CSearchLabelFileController::SignalSearchFileComplete, &loop,
                     &QEventLoop::quit);
    QTimer::singleShot(kSearchTimeoutMs, &loop, &QEventLoop::quit);
    if (!labels.SearchLabelFiles(Camera(), {pSpan.get()}, std::string())) {
        return round;
    }
    loop.exec();
    VantrelPlayWindow::CPlaybackEditTag dialog(&labels, &window);
    auto* pModel = dialog.findChild<VantrelPlayWindow::CEditTagFileModel*>();
    if (!pModel || pModel->rowCount() != nTags) {
        return round;
    }
    for (int i = 0; i < nRounds; ++i) {
        pModel->OnRemoveAllRows();
        QElapsedTimer timer;
        timer.start();
        pModel->OnReLoadFileModel();
        const double dMs = Ms(timer);
        if (pModel->rowCount() != nTags || pModel->index(nTags - 1, 0).data().toInt() != nTags) {
            return round;
        }
        if (round.dLoadMs < 0 || dMs < round.dLoadMs) {
            round.dLoadMs = dMs;
        }
    }
    round.nTags = nTags;
    return round;
}

void PrintTagRound(const TagRound& round)
{
    if (round.nTags < 0) {
        std::printf("  the tag search failed or the table's rows are wrong\n");
        return;
    }
    std::printf("  %6d tags: load %8.1f ms\n", round.nTags, round.dLoadMs);
}

const char* Met(bool bMet)
{
    return bMet ? "met" : "NOT met";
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
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--quick") == 0) {
            bQuick = true;
        }
    }
    const int nRounds = bQuick ? 1 : 3;
    const int nSeeks = bQuick ? 3 : 10;
    QTemporaryDir dirSettings;
    VantrelGUIToolkit::SetSettingsFolder(dirSettings.path());
    StandIn::Journal::Instance().SetCapacity(0);

    QWidget window;
    window.resize(704, 576);
    window.show();

    std::printf("a month (%d days) of camera %d, best of %d:\n", kDays, kCamera, nRounds);
    const Round month = BestOf(window, 4, nRounds);
    PrintRound("4-minute files", month);
    const Round twice = BestOf(window, 2, nRounds);
    PrintRound("2-minute files", twice);

    std::printf("seek latency (%d seeks):\n", nSeeks);
    const std::vector<qint64> vecFrames = SeekLatencies(window, nSeeks);
    qint64 nWorst = vecFrames.empty() ? -1 : 0;
    for (qint64 nFrames : vecFrames) {
        nWorst = nFrames < 0 || nWorst < 0 ? -1 : std::max(nWorst, nFrames);
    }
    if (vecFrames.empty()) {
        std::printf("  the playback did not start\n");
    } else {
        std::printf("  frames from SetPlaybackTime to the first frame of the new time:");
        for (qint64 nFrames : vecFrames) {
            std::printf(" %lld", static_cast<long long>(nFrames));
        }
        std::printf("  (-1: none within %d ms)\n", kFrameTimeoutMs);
    }

    std::printf("tag list loaded into the Edit Tag dialog, best of %d:\n", nRounds);
    LoadTagSite();
    const TagRound tagsHalf = LoadTags(window, kTags / 2, nRounds);
    PrintTagRound(tagsHalf);
    const TagRound tagsAll = LoadTags(window, kTags, nRounds);
    PrintTagRound(tagsAll);

    std::printf("goals (printed, not asserted):\n");
    const bool bMeasured = month.dSearchMs >= 0 && twice.dSearchMs >= 0 && month.Total() > 0;
    const double dRatio = bMeasured ? twice.Total() / month.Total() : 0;
    const double dFileRatio = bMeasured && month.nFiles > 0 ? double(twice.nFiles) / double(month.nFiles) : 0;
    if (bMeasured) {
        std::printf("  at least 10,000 files a month:   %zu  %s\n", month.nFiles, Met(month.nFiles >= 10000));
        std::printf("  twice the files (%.2fx) costs:  %.2fx (<= %.1f)  %s\n", dFileRatio, dRatio, kGoalRatio,
                    Met(dRatio <= kGoalRatio));
    } else {
        std::printf("  search, bind, colour: not measured\n");
    }
    std::printf("  seek shows on the next frame:    worst %lld  %s\n", static_cast<long long>(nWorst),
                Met(nWorst >= 0 && nWorst <= 1));
    if (tagsHalf.nTags > 0 && tagsAll.nTags > 0 && tagsHalf.dLoadMs > 0) {
        const double dTagRatio = tagsAll.dLoadMs / tagsHalf.dLoadMs;
        std::printf("  twice the tags costs:            %.2fx (<= %.1f)  %s\n", dTagRatio, kGoalRatio,
                    Met(dTagRatio <= kGoalRatio));
    } else {
        std::printf("  tag list load: not measured\n");
    }
    return 0;
}
