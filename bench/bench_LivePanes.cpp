// Live panes on the simulated cameras: 1 and then 16 panes, each playing a
// camera at its 25 frames a second in zoom mode with a box being dragged
// (the pane's draw callback and the zoom shapes drawn over every frame), for
// 10 seconds (--quick: 2). For contrast the same number of plain widgets,
// each driven by the same kind of live source, with the same box drawn
// straight onto the frame. Prints, from the sinks' counters, the frames
// painted per pane and second, the frames dropped and the time spent drawing
// over a frame, module against plain; then the goals (16 panes at 25 frames
// a second, none dropped, 16 panes costing at most 17 times one). It asserts
// nothing about speed.
//
//   bench_LivePanes [--quick] [--seconds N]
#include <cstdio>
#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <HostResources.h>
#include <Livora/PreviewICamera.h>
#include <StandIn/Journal.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/video/LiveSource.h>

#include "controller/LiveView/LiveViewController.h"
#include "ui/LiveViewControllerPlugin.h"
#include "ui/LiveViewMenuMgr.h"
#include "ui/StreamPlayWindow.h"

namespace {

const unsigned int kCameras[] = {101, 102, 103, 104};
constexpr int kStreamType = 100;
constexpr int kPaneWidth = 360;
constexpr int kPaneHeight = 294;

class CCameraPlugin : public CLiveViewControllerPlugin
{
public:
    vantreldesk::ICamera* GetCameraByID(unsigned int uCameraID) override
    {
        return CUiSingleton<CPublicClientController>::Instance()->CameraObject(static_cast<int>(uCameraID));
    }
};

struct Counts
{
    qint64 nPainted = 0;
    qint64 nDropped = 0;
    qint64 nOverlayNs = 0;

    Counts operator-(const Counts& other) const
    {
        return {nPainted - other.nPainted, nDropped - other.nDropped, nOverlayNs - other.nOverlayNs};
    }
    Counts& operator+=(const Counts& other)
    {
        nPainted += other.nPainted;
        nDropped += other.nDropped;
        nOverlayNs += other.nOverlayNs;
        return *this;
    }
};

struct Figures
{
    int nPanes = 0;
    double dSeconds = 0;
    Counts counts;

    double PaintedPerPaneSecond() const { return counts.nPainted / (nPanes * dSeconds); }
    double OverlayUsPerFrame() const { return counts.nPainted ? counts.nOverlayNs / 1e3 / counts.nPainted : 0; }
    // Drawing time over all panes for a second of video.
    double OverlayMsPerSecond() const { return counts.nOverlayNs / 1e6 / dSeconds; }
};

// A grid of nPanes widgets of the panes' size in one window.
QWidget* MakeGrid(int nPanes, const std::function<QWidget*(QWidget*)>& make)
{
    QWidget* pWindow = new QWidget;
    QGridLayout* pLayout = new QGridLayout(pWindow);
    pLayout->setContentsMargins(2, 2, 2, 2);
    pLayout->setSpacing(2);
    const int nColumns = nPanes == 1 ? 1 : 4;
    for (int i = 0; i < nPanes; ++i) {
        QWidget* pCell = make(pWindow);
        pCell->setFixedSize(kPaneWidth, kPaneHeight);
        pLayout->addWidget(pCell, i / nColumns, i % nColumns);
    }
    pWindow->show();
    QTest::qWaitForWindowExposed(pWindow);
    return pWindow;
}

// Runs the event loop for nMs (the sinks paint on the GUI thread).
void Spin(int nMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < nMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

Figures Measure(int nPanes, int nMs, const std::function<Counts()>& read)
{
    Spin(500);   // the streams are running and the panes laid out
    const Counts before = read();
    QElapsedTimer timer;
    timer.start();
    Spin(nMs);
    Figures f;
    f.nPanes = nPanes;
    f.dSeconds = timer.nsecsElapsed() / 1e9;
    f.counts = read() - before;
    return f;
}

void SendMouse(QWidget* pWidget, QEvent::Type type, QPoint pt, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pt, pWidget->mapToGlobal(pt), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// Panes of the module: each plays its camera, opens the zoom (the menu's
// "Open Zoom") and drags a box that it keeps holding.
Figures RunPanes(int nPanes, int nMs)
{
    CCameraPlugin plugin;
    const QList<int> lstActions{CLiveViewMenuMgr::ActionStopPreview, CLiveViewMenuMgr::ActionWindowPTZ,
                                CLiveViewMenuMgr::ActionEZoom, CLiveViewMenuMgr::ActionBallLinkage};
    std::vector<CStreamPlayWindow*> vecPanes;
    std::unique_ptr<QWidget> pWindow(MakeGrid(nPanes, [&](QWidget* pParent) {
        CStreamPlayWindow* pPane = new CStreamPlayWindow(lstActions, QList<int>(), &plugin, nullptr, pParent);
        vecPanes.push_back(pPane);
        return pPane;
    }));
    for (size_t i = 0; i < vecPanes.size(); ++i) {
        CStreamPlayWindow* pPane = vecPanes[i];
        if (!pPane->StartPreview(kCameras[i % 4], kStreamType)) {
            std::fprintf(stderr, "bench_LivePanes: pane %zu did not start\n", i);
        }
    }
    Spin(200);
    for (CStreamPlayWindow* pPane : vecPanes) {
        pPane->OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionEZoom, -1, 1);
        const QPoint ptFrom(pPane->width() / 4, pPane->height() / 4);
        const QPoint ptTo(pPane->width() * 3 / 4, pPane->height() * 3 / 4);
        SendMouse(pPane, QEvent::MouseButtonPress, ptFrom, Qt::LeftButton, Qt::LeftButton);
        SendMouse(pPane, QEvent::MouseMove, (ptFrom + ptTo) / 2, Qt::NoButton, Qt::LeftButton);
        SendMouse(pPane, QEvent::MouseMove, ptTo, Qt::NoButton, Qt::LeftButton);
    }
    const Figures f = Measure(nPanes, nMs, [&vecPanes]() {
        Counts total;
        for (CStreamPlayWindow* pPane : vecPanes) {
            const CLiveViewController* pController = pPane->findChild<CLiveViewController*>();
            if (pController) {
                const Livora::FrameCounters c = pController->GetPreview()->GetFrameCounters();
                total += Counts{c.nPainted, c.nDropped, c.nOverlayNs};
            }
        }
        return total;
    });
    for (CStreamPlayWindow* pPane : vecPanes) {
        pPane->StopPlay();
        pPane->UnbindPlugins();
    }
    return f;
}

// Plain widgets: a live source each, drawing the same box with a painter.
Figures RunPlain(int nPanes, int nMs)
{
    std::vector<QLabel*> vecLabels;
    std::unique_ptr<QWidget> pWindow(MakeGrid(nPanes, [&](QWidget* pParent) {
        QLabel* pLabel = new QLabel(pParent);
        vecLabels.push_back(pLabel);
        return pLabel;
    }));
    std::vector<std::unique_ptr<sim::video::CLiveSource>> vecSources;
    for (size_t i = 0; i < vecLabels.size(); ++i) {
        sim::video::CLiveSource::Hooks hooks;
        hooks.notify = [](int, int, int) {};
        hooks.overlay = [](QImage& frame) {
            QPainter painter(&frame);
            painter.setPen(QPen(QColor(172, 168, 168), 1));
            painter.drawRect(QRect(QPoint(frame.width() / 4, frame.height() / 4),
                                   QPoint(frame.width() * 3 / 4, frame.height() * 3 / 4)));
        };
        vecSources.emplace_back(new sim::video::CLiveSource(static_cast<int>(kCameras[i % 4]), vecLabels[i]->winId(), hooks));
        vecSources.back()->Start();
    }
    const Figures f = Measure(nPanes, nMs, [&vecSources]() {
        Counts total;
        for (const auto& pSource : vecSources) {
            const sim::video::SinkCounters c = pSource->Counters();
            total += Counts{c.nPainted, c.nDropped, c.nOverlayNs};
        }
        return total;
    });
    vecSources.clear();   // each stops and joins its worker
    return f;
}

void Print(const char* szWhat, const Figures& f)
{
    std::printf("  %-22s %2d panes  %6.2f frames/pane/s  %6lld dropped  %8.1f us drawing/frame  %8.2f ms drawing/s\n", szWhat,
                f.nPanes, f.PaintedPerPaneSecond(), static_cast<long long>(f.counts.nDropped), f.OverlayUsPerFrame(),
                f.OverlayMsPerSecond());
}

const char* Met(bool b)
{
    return b ? "met" : "NOT met";
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    InitHostResources();
    int nSeconds = 10;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--quick") == 0) {
            nSeconds = 2;
        } else if (qstrcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            nSeconds = qMax(1, atoi(argv[++i]));
        }
    }
    QTemporaryDir dirSettings;
    VantrelGUIToolkit::SetSettingsFolder(dirSettings.path());
    StandIn::Journal::Instance().SetCapacity(0);
    sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    const int nMs = nSeconds * 1000;

    std::printf("live panes at 25 frames/s in zoom mode with a box, %d s each:\n", nSeconds);
    const Figures one = RunPanes(1, nMs);
    Print("module", one);
    const Figures oneBare = RunPlain(1, nMs);
    Print("plain widgets", oneBare);
    const Figures sixteen = RunPanes(16, nMs);
    Print("module", sixteen);
    const Figures sixteenBare = RunPlain(16, nMs);
    Print("plain widgets", sixteenBare);

    if (oneBare.OverlayUsPerFrame() > 0 && sixteenBare.OverlayUsPerFrame() > 0) {
        std::printf("  drawing per frame, module / plain: %.1fx (1 pane), %.1fx (16 panes)\n",
                    one.OverlayUsPerFrame() / oneBare.OverlayUsPerFrame(),
                    sixteen.OverlayUsPerFrame() / sixteenBare.OverlayUsPerFrame());
    }
    const double dRatio = one.OverlayMsPerSecond() > 0 ? sixteen.OverlayMsPerSecond() / one.OverlayMsPerSecond() : 0;
    std::printf("goals (printed, not asserted):\n");
    // A measurement window cuts a frame or two off a run: 98 % counts.
    std::printf("  16 panes at 25 frames/s:   %6.2f frames/pane/s (>= 24.5)  %s\n", sixteen.PaintedPerPaneSecond(),
                Met(sixteen.PaintedPerPaneSecond() >= 24.5));
    std::printf("  none dropped by the module: %lld (1 pane), %lld (16 panes)  %s\n",
                static_cast<long long>(one.counts.nDropped), static_cast<long long>(sixteen.counts.nDropped),
                Met(one.counts.nDropped == 0 && sixteen.counts.nDropped == 0));
    std::printf("  16 panes <= 17x one pane:   %.1fx the drawing time of one  %s\n", dRatio, Met(dRatio <= 17.0));
    if (oneBare.OverlayMsPerSecond() > 0) {
        // The same figure of the plain widgets shows what the machine adds
        // when 16 workers draw at once.
        std::printf("  (plain widgets: %.1fx)\n", sixteenBare.OverlayMsPerSecond() / oneBare.OverlayMsPerSecond());
    }
    return 0;
}
