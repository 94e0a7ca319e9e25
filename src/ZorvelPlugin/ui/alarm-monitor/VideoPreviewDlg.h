#pragma once
// The "Preview Video" dialog: the live video of one camera (an alarm's linked
// camera) in a pane without menus, state bar, close button, selection frame
// or dragging. Built with the camera id, run modal, destroyed when it closes.
// It closes by itself when the host removes the camera's row from its
// encoding-device group model.
#include <QModelIndex>

#include <VantrelGUIToolkit/BaseDialog.h>

#include "common/CameraId.h"

class CStreamPlayWindow;
class QCloseEvent;

namespace StatusMonitorPlugin {

class CVideoLiveViewPlugin;

class CVideoPreviewDlg : public VantrelGUIToolkit::CBaseDialog
{
    Q_OBJECT
public:
    // Builds the dialog and starts the live view of the camera.
    explicit CVideoPreviewDlg(unsigned int uCameraId, QWidget* parent = nullptr);
    ~CVideoPreviewDlg() override;

    // The pane's live view of the camera (main stream); on success the id is kept.
    bool StartPreview(unsigned int uCameraId);
    // Stops the live view of the kept camera and forgets the camera.
    void StopPreview();
    // The pane has a live-view controller and its live view runs.
    bool IsPreviewing() const;

    CStreamPlayWindow* GetPlayWindow() const { return m_pPlayWindow; }
    CVideoLiveViewPlugin* GetLiveViewPlugin() const { return m_pLiveViewPlugin; }
    unsigned int GetCameraId() const { return m_uCameraId; }

signals:
    void SignalWindowClosed();

public slots:
    void OnCifBtnClicked();
    void On4CifBtnClicked();
    void OnShowMax();
    void OnShowNormal();
    void OnUpdateTitleStyle();
    // The host is about to remove rows iFirst..iLast of its encoding-device group model.
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast);

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    CVideoLiveViewPlugin* m_pLiveViewPlugin = nullptr;
    CStreamPlayWindow* m_pPlayWindow = nullptr;
    unsigned int m_uCameraId = kNoCameraId;
};

} // namespace StatusMonitorPlugin
