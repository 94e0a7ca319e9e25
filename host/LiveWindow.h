#pragma once
// The demo host's live window: one live-view pane per camera in a grid, as
// a client places them. Each pane resolves its camera through the host's
// camera plug-in and plays it live; one pane at a time is the selected one;
// the host's notices show in the status bar.
#include <QList>
#include <QMainWindow>

#include "HostCameraPlugin.h"

class QCloseEvent;
class QLabel;
class QTimer;
class CStreamPlayWindow;

class CLiveWindow : public QMainWindow
{
    Q_OBJECT
public:
    // One pane per id, in the order given, laid out in rows of
    // ceil(sqrt(count)) panes; the panes are built, nothing plays yet.
    explicit CLiveWindow(const QList<unsigned int>& lstCameraIds, QWidget* parent = nullptr);
    ~CLiveWindow() override;

    // Starts every pane's preview of its camera with the stream type every
    // client passes, and selects the first pane.
    void Start();
    // Stops every pane (StopPlay), unbinds its plug-ins and deletes it, so
    // that no pane outlives the camera plug-in. Runs once; the destructor
    // calls it too.
    void Stop();

    QList<CStreamPlayWindow*> Panes() const { return m_lstPanes; }
    QList<unsigned int> CameraIds() const { return m_lstCameraIds; }

    // The live-view actions of the host's panes: every action code (1 to
    // 44, 13 too, so a pane can play back and has its tool bar).
    static QList<int> LiveViewActions();
    // The playback menu of a pane that went to instant playback: items 1 to 28.
    static QList<int> PlaybackMenuIds();
    // How long the first pane may take to start playing before
    // SignalFirstPaneSettled comes anyway.
    static constexpr int kSettleTimeoutMs = 15000;
    // The window's size for nPanes panes: panes of about the cameras'
    // 704 x 576 shape, small enough for 16 to fit a 1600 x 1000 screen.
    static QSize DefaultSize(int nPanes);
    // The stream type every client passes to StartPreview.
    static constexpr int kStreamType = 100;
    // The play window's style sheet in the host's resources.
    static const char* const kStyleSheet;

signals:
    // The operator closed the window.
    void Closed();
    // The first pane's preview started, or failed (a stream error, a stream
    // key the device refuses), or kSettleTimeoutMs passed. Once a Start.
    void SignalFirstPaneSettled();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private slots:
    void OnNotice(const QString& strText);

private:
    void OnPaneSelected(CStreamPlayWindow* pSelected);
    void SettleFirstPane();

    CHostCameraPlugin m_plugin;
    QList<unsigned int> m_lstCameraIds;
    QList<CStreamPlayWindow*> m_lstPanes;
    QLabel* m_pNotice;
    QTimer* m_pSettleTimer;
    bool m_bFirstSettled = true;
    bool m_bStopped = false;
};
