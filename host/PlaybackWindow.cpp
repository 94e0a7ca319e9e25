/*
 * Builds a grid of panes from a list of playback requests, starts them together and reports when
 * they have answered or the time is up. The constructor only prepares the panes, their tag
 * searches and the connections; nothing plays until Start. A request, its pane and its tag search
 * share one index, and a controller's answer travels by that index through OnPaneSettled to
 * Settle, which reports once for a Start. Stop takes the panes apart in a fixed order and leaves
 * none for a later Start.
 */
#include "PlaybackWindow.h"

#include <cmath>

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <VantrelGUIToolkit/File.h>
#include <ViewBroker/InformationMgr.h>

#include "HostPlaybackPlugin.h"
#include "LiveWindow.h"
#include "PaneLabelSearch.h"
#include "controller/playback/InstantPlaybackController.h"
#include "controller/playback/InstantPlaybackDisplayWnd.h"
#include "ui/LiveViewMenuMgr.h"
#include "ui/StreamPlayWindow.h"

QList<int> CPlaybackWindow::LiveViewActions()
{
    return {CLiveViewMenuMgr::ActionStopPreview, CLiveViewMenuMgr::ActionWindowPTZ, CLiveViewMenuMgr::ActionEZoom,
            CLiveViewMenuMgr::ActionBallLinkage, CLiveViewMenuMgr::ActionPlayback};
}

// Taken from the live window, so a change to its list reaches these panes too.
QList<int> CPlaybackWindow::PlaybackMenuIds()
{
    return CLiveWindow::PlaybackMenuIds();
}

CPlaybackWindow::CPlaybackWindow(const QList<PlaybackRequest>& lstRequests, QWidget* parent)
    : QMainWindow(parent)
    , m_lstRequests(lstRequests)
    , m_pNotice(new QLabel(this))
    , m_pSettleTimer(new QTimer(this))
{
    // A request with a swipe is listed with its time, one without by the camera id alone, so the
    // title tells two panes on the same camera apart.
    QStringList lstNames;
    for (const PlaybackRequest& request : lstRequests) {
        lstNames.append(request.dtSwipe.isValid()
                            ? QStringLiteral("%1 at %2").arg(request.uCameraId).arg(request.dtSwipe.toString(Qt::ISODate))
                            : QString::number(request.uCameraId));
    }
    setWindowTitle(QStringLiteral("VantrelDesk demo - Playback (%1)").arg(lstNames.join(QStringLiteral(", "))));
    setObjectName(QStringLiteral("m_pPlaybackWindow"));
    setStyleSheet(VantrelGUIToolkit::CFile::ReadAll(QString::fromLatin1(CLiveWindow::kStyleSheet)));

    QWidget* pGrid = new QWidget(this);
    pGrid->setObjectName(QStringLiteral("m_pPlaybackPaneGrid"));
    QGridLayout* pLayout = new QGridLayout(pGrid);
    pLayout->setContentsMargins(2, 2, 2, 2);
    pLayout->setSpacing(2);
    // The rounded-up square root keeps the grid near square: 5 requests give ceil(2.24) = 3
    // columns, and the pane with index 4 lands in row 4 / 3 = 1, column 4 % 3 = 1.
    const int nColumns = qMax(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(lstRequests.size())))));
    for (int i = 0; i < lstRequests.size(); ++i) {
        CHostPlaybackPlugin* pPlaybackPlugin = nullptr;
        if (lstRequests.at(i).dtSwipe.isValid()) {
            // The window owns the plug-in and the pane gets a bare pointer. Each plug-in is a heap
            // object of its own, so the pointer stays good when the vector grows. Without a swipe
            // the pane gets null.
            m_vecPlaybackPlugins.emplace_back(
                new CHostPlaybackPlugin(static_cast<time_t>(lstRequests.at(i).dtSwipe.toTime_t())));
            pPlaybackPlugin = m_vecPlaybackPlugins.back().get();
        }
        CStreamPlayWindow* pPane =
            new CStreamPlayWindow(LiveViewActions(), PlaybackMenuIds(), &m_plugin, pPlaybackPlugin, pGrid);
        connect(pPane, &CStreamPlayWindow::SignalPlayWindowSelected, this, [this, pPane]() { OnPaneSelected(pPane); });
        pLayout->addWidget(pPane, i / nColumns, i % nColumns);
        m_lstPanes.append(pPane);

        VantrelPlayWindow::CInstantPlaybackController* pController = InstantController(pPane);
        // A pane without a controller still adds an entry, a null one; leaving it out would shift
        // the searches of the panes after it.
        m_vecLabelSearches.emplace_back(pController ? new CPaneLabelSearch(pController) : nullptr);
        if (pController) {
            // Start and both kinds of failure lead to the same slot, because settling only asks
            // whether the pane has answered. The lambdas carry the index, which is what
            // m_lstUnsettled holds.
            connect(pController, &VantrelPlayWindow::CBaseCameraPlaybackController::SignalPlaybackStarted, this,
                    [this, i]() { OnPaneSettled(i); });
            connect(pController, &VantrelPlayWindow::CInstantPlaybackController::SignalSearchCameraFileFailed, this,
                    [this, i]() { OnPaneSettled(i); });
            connect(pController, &VantrelPlayWindow::CInstantPlaybackController::SignalSignalStartPlaybackFailed,
                    this, [this, i]() { OnPaneSettled(i); });
        }
    }
    // Equal stretch makes the rows share the height evenly, whatever size each pane would ask for;
    // the columns below do the same with the width.
    for (int r = 0; r < pLayout->rowCount(); ++r) {
        pLayout->setRowStretch(r, 1);
    }
    for (int c = 0; c < pLayout->columnCount(); ++c) {
        pLayout->setColumnStretch(c, 1);
    }
    setCentralWidget(pGrid);

    m_pNotice->setObjectName(QStringLiteral("m_pLabelHostNotice"));
    m_pNotice->setText(QStringLiteral("Searching the recordings."));
    m_pSettleTimer->setSingleShot(true);
    m_pSettleTimer->setInterval(kSettleTimeoutMs);
    connect(m_pSettleTimer, &QTimer::timeout, this, &CPlaybackWindow::Settle);
    statusBar()->addWidget(m_pNotice, 1);
    // The label is the context object, so the connection ends with it. Each notice replaces the
    // text before it, the summary from Settle included.
    connect(CUiSingleton<ViewBroker::CInformationMgr>::Instance(), &ViewBroker::CInformationMgr::SignalNoticeShown,
            m_pNotice, [this](const QString& strText) {
                m_pNotice->setText(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss  ")) + strText);
            });
}

// Stop has to run here: the base class would delete the panes as child widgets only after m_plugin
// and the other members are gone.
CPlaybackWindow::~CPlaybackWindow()
{
    Stop();
}

VantrelPlayWindow::CInstantPlaybackController* CPlaybackWindow::InstantController(CStreamPlayWindow* pPane)
{
    auto* pWindow = pPane ? pPane->findChild<VantrelPlayWindow::CInstantPlaybackDisplayWnd*>() : nullptr;
    // The cast also gives null when the display window holds a controller of another type.
    return pWindow ? qobject_cast<VantrelPlayWindow::CInstantPlaybackController*>(pWindow->GetController()) : nullptr;
}

CPaneLabelSearch* CPlaybackWindow::LabelSearch(int nPane) const
{
    // An index out of range gives null as well, and after Stop that is true of every index.
    return nPane >= 0 && nPane < static_cast<int>(m_vecLabelSearches.size()) ? m_vecLabelSearches[nPane].get()
                                                                              : nullptr;
}

void CPlaybackWindow::Start()
{
    // The panes without a controller never start; the others report back.
    m_lstUnsettled.clear();
    // The list, the flag and the timer are set before any pane is asked to play. If a pane
    // answered from within StartInstantPlayback while the list was still empty, the window would
    // settle on that first answer.
    for (int i = 0; i < m_lstPanes.size(); ++i) {
        if (LabelSearch(i)) {
            m_lstUnsettled.append(i);
        }
    }
    m_bSettled = false;
    m_pSettleTimer->start();
    for (int i = 0; i < m_lstPanes.size(); ++i) {
        m_lstPanes.at(i)->StartInstantPlayback(m_plugin.GetCameraByID(m_lstRequests.at(i).uCameraId), kRelaySeconds);
    }
    if (!m_lstPanes.isEmpty()) {
        m_lstPanes.constFirst()->SetSelected(true);
    }
    // If the panes have all answered during the loop above, Settle has already run and this extra
    // call returns at its guard.
    if (m_lstUnsettled.isEmpty()) {
        // Reported from the event loop, as when the panes answer.
        QTimer::singleShot(0, this, &CPlaybackWindow::Settle);
    }
}

void CPlaybackWindow::OnPaneSettled(int nPane)
{
    // With panes 0 to 2 and no controller in pane 1, the list starts as {0, 2}; a failure of 0
    // leaves {2}, and the start of 2 empties it. A repeated report removes nothing.
    m_lstUnsettled.removeAll(nPane);
    if (m_lstUnsettled.isEmpty()) {
        Settle();
    }
}

void CPlaybackWindow::Settle()
{
    // The last answer, the timeout and the delayed call from Start all end here; the first one
    // wins. After a timeout, late answers also stop at this check.
    if (m_bSettled) {
        return;
    }
    m_bSettled = true;
    m_pSettleTimer->stop();
    // Counts the panes that play at this moment, so failed panes and those still searching are in
    // the total but not in the first number.
    m_pNotice->setText(QStringLiteral("Playing back: %1 of %2 panes.").arg(PlayingPanes().size()).arg(m_lstPanes.size()));
    emit SignalPlaybackSettled();
}

void CPlaybackWindow::Stop()
{
    if (m_bStopped) {
        return;
    }
    m_bStopped = true;
    // Marked as settled so that a Settle still waiting in the event loop does not report on a
    // window that has been taken apart.
    m_bSettled = true;
    m_pSettleTimer->stop();
    // Every pane is stopped and unbound before the first one is deleted.
    for (CStreamPlayWindow* pPane : qAsConst(m_lstPanes)) {
        pPane->StopPlay();
        pPane->UnbindPlugins();
    }
    // The panes go before the plug-ins they were given.
    qDeleteAll(m_lstPanes);
    // Emptied at once, since PlayingPanes and OnPaneSelected would otherwise walk over deleted
    // panes.
    m_lstPanes.clear();
    m_vecLabelSearches.clear();
    m_vecPlaybackPlugins.clear();
}

QList<CStreamPlayWindow*> CPlaybackWindow::PlayingPanes() const
{
    QList<CStreamPlayWindow*> lstPlaying;
    for (CStreamPlayWindow* pPane : m_lstPanes) {
        if (pPane->IsInstantPlaybacking()) {
            lstPlaying.append(pPane);
        }
    }
    return lstPlaying;
}

// Closing only tells the listeners; the panes go on until Stop is called, by the owner or by the
// destructor.
void CPlaybackWindow::closeEvent(QCloseEvent* pEvent)
{
    QMainWindow::closeEvent(pEvent);
    emit Closed();
}

// Keeps the selection to one pane: the others are deselected, and only where they are selected
// now.
void CPlaybackWindow::OnPaneSelected(CStreamPlayWindow* pSelected)
{
    for (CStreamPlayWindow* pPane : qAsConst(m_lstPanes)) {
        if (pPane != pSelected && pPane->IsSelected()) {
            pPane->SetSelected(false);
        }
    }
}
