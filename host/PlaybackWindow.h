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
// The panes hold no playback display window yet, so they keep the camera
// and show no recorded video.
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

class CPlaybackWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The relay the card-record window passes.
    static constexpr int kRelaySeconds = 30;
    // The playback menu's ids.
    static constexpr int kFirstPlaybackMenuId = 1;
    static constexpr int kLastPlaybackMenuId = 28;

    explicit CPlaybackWindow(const QList<PlaybackRequest>& lstRequests, QWidget* parent = nullptr);
    ~CPlaybackWindow() override;

    // Asks every pane to play its request back (StartInstantPlayback) and
    // selects the first pane.
    void Start();
    // Stops every pane, unbinds its plug-ins and deletes it. Runs once; the
    // destructor calls it too.
    void Stop();

    QList<CStreamPlayWindow*> Panes() const { return m_lstPanes; }
    // The panes that play back now.
    QList<CStreamPlayWindow*> PlayingPanes() const;

    static QList<int> LiveViewActions();
    static QList<int> PlaybackMenuIds();

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void OnPaneSelected(CStreamPlayWindow* pSelected);

    CHostCameraPlugin m_plugin;
    QList<PlaybackRequest> m_lstRequests;
    std::vector<std::unique_ptr<CHostPlaybackPlugin>> m_vecPlaybackPlugins;
    QList<CStreamPlayWindow*> m_lstPanes;
    QLabel* m_pNotice;
    bool m_bStopped = false;
};
