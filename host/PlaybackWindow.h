#pragma once
// The demo host's playback window: one pane per requested camera, each
// built for instant playback (live-view action 13 and the playback menu
// items 1 to 28), in a grid as the live window lays its panes out.
//
// A request with a time plays the span of a card swipe at that time, as the
// card-record window asks for it (the host's playback plugin: T - 15 s to
// T + 15 s, from T - 15 s, with the relay of 30 s before it); one without
// plays the pane's own span (the last day, from 30 s before now).
//
// Each pane's instant playback controller gets a tag search (CPaneLabelSearch):
// the play-window library builds none, and the tag items of the playback
// menu work on it. The window tells when every pane has either started to
// play or failed (SignalPlaybackSettled), so that operator steps start on
// panes that play.
#include <memory>
#include <vector>

#include <QDateTime>
#include <QList>
#include <QMainWindow>

#include "HostCameraPlugin.h"
#include "PlaybackRequest.h"

class QCloseEvent;
class QLabel;
class CStreamPlayWindow;
class CHostPlaybackPlugin;
class CPaneLabelSearch;
class QTimer;

namespace VantrelPlayWindow {
class CInstantPlaybackController;
} // namespace VantrelPlayWindow

class CPlaybackWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The relay the card-record window passes.
    static constexpr int kRelaySeconds = 30;
    // The playback menu's ids.
    static constexpr int kFirstPlaybackMenuId = 1;
    static constexpr int kLastPlaybackMenuId = 28;
    // How long the panes may take to start before SignalPlaybackSettled
    // comes anyway.
    static constexpr int kSettleTimeoutMs = 15000;

    explicit CPlaybackWindow(const QList<PlaybackRequest>& lstRequests, QWidget* parent = nullptr);
    ~CPlaybackWindow() override;

    // Asks every pane to play its request back (StartInstantPlayback) and
    // selects the first pane. SignalPlaybackSettled follows once every pane
    // has started or failed (at once when no pane can play back).
    void Start();
    // Stops every pane, unbinds its plug-ins and deletes it. Runs once; the
    // destructor calls it too.
    void Stop();

    QList<CStreamPlayWindow*> Panes() const { return m_lstPanes; }
    // The panes that play back now.
    QList<CStreamPlayWindow*> PlayingPanes() const;
    // The pane's tag search; null for a pane that cannot play back.
    CPaneLabelSearch* LabelSearch(int nPane) const;
    // The pane's instant playback controller (that of its playback display
    // window); null without one.
    static VantrelPlayWindow::CInstantPlaybackController* InstantController(CStreamPlayWindow* pPane);

    static QList<int> LiveViewActions();
    static QList<int> PlaybackMenuIds();

signals:
    void Closed();
    // Every pane has started to play or failed since Start, or the panes
    // took longer than kSettleTimeoutMs. Once a Start.
    void SignalPlaybackSettled();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void OnPaneSelected(CStreamPlayWindow* pSelected);
    // Pane nPane started to play or failed.
    void OnPaneSettled(int nPane);
    void Settle();

    CHostCameraPlugin m_plugin;
    QList<PlaybackRequest> m_lstRequests;
    std::vector<std::unique_ptr<CHostPlaybackPlugin>> m_vecPlaybackPlugins;
    QList<CStreamPlayWindow*> m_lstPanes;
    // One a pane (null for a pane without a controller); they go after the panes.
    std::vector<std::unique_ptr<CPaneLabelSearch>> m_vecLabelSearches;
    QLabel* m_pNotice;
    QTimer* m_pSettleTimer;
    QList<int> m_lstUnsettled;   // the panes neither started nor failed since Start
    bool m_bSettled = true;
    bool m_bStopped = false;
};
