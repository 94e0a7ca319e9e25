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

    // The live-view actions of the host's panes: stop preview, window PTZ,
    // zoom and ball linkage; no playback, so no tool bar either.
    static QList<int> LiveViewActions();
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

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private slots:
    void OnNotice(const QString& strText);

private:
    void OnPaneSelected(CStreamPlayWindow* pSelected);

    CHostCameraPlugin m_plugin;
    QList<unsigned int> m_lstCameraIds;
    QList<CStreamPlayWindow*> m_lstPanes;
    QLabel* m_pNotice;
    bool m_bStopped = false;
};
