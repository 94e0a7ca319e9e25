#pragma once
// The demo host's live window: one live-view pane per camera in a grid, as
// a client places them. Each pane resolves its camera through the host's
// camera plug-in and plays it live; one pane at a time is the selected one;
// the host's notices show in the status bar. The "PTZ" button beside them
// opens the selected pane's PTZ dialog, one dialog per pane, beside the
// window and bound to the camera the pane shows.
#include <QList>
#include <QMainWindow>

#include "HostCameraPlugin.h"

class QCloseEvent;
class QLabel;
class QPushButton;
class QTimer;
class CPTZControlDialog;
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

    // The "PTZ" button: opens the selected pane's PTZ dialog (OpenPtzDialog).
    QPushButton* PtzButton() const { return m_pBtnPtz; }
    // Shows pane nPane's PTZ dialog beside the window, built on first use
    // (one per pane, kept when closed), and binds its panel to the camera
    // the pane shows, with an empty session: the panel of a pane that shows
    // nothing stays unbound. While the dialog is shown, a new camera in the
    // pane (a cycle, another preview) rebinds it; its close button unbinds
    // and hides it. Null for a pane out of range or after Stop().
    CPTZControlDialog* OpenPtzDialog(int nPane);
    // OpenPtzDialog for the first pane showing camera uCameraId; null when
    // no pane shows it.
    CPTZControlDialog* OpenPtzDialogFor(unsigned int uCameraId);
    // Pane nPane's PTZ dialog; null until it was first opened.
    CPTZControlDialog* PtzDialog(int nPane) const;
    // Where pane nPane's dialog goes: right of the window's frame, the
    // dialogs of later panes a little lower.
    QPoint PtzDialogPosition(int nPane) const;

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
    void OnClickedPtzButton();

private:
    void OnPaneSelected(CStreamPlayWindow* pSelected);
    void SettleFirstPane();
    // Binds pane nPane's dialog to the camera the pane shows now.
    void BindPtzDialog(int nPane);

    CHostCameraPlugin m_plugin;
    QList<unsigned int> m_lstCameraIds;
    QList<CStreamPlayWindow*> m_lstPanes;
    QLabel* m_pNotice;
    QPushButton* m_pBtnPtz;
    // One entry per pane, null until the pane's dialog is first opened.
    QList<CPTZControlDialog*> m_lstPtzDialogs;
    QTimer* m_pSettleTimer;
    bool m_bFirstSettled = true;
    bool m_bStopped = false;
};
