#include "VideoPreviewDlg.h"

#include <QCloseEvent>

#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/LogicModel.h>
#include <ViewBroker/PublicClientController.h>

#include "VideoLiveViewPlugin.h"
#include "ui/StreamPlayWindow.h"

namespace StatusMonitorPlugin {

namespace {

// The pane's stream type for the camera's main stream.
const int kMainStream = 100;
// The pane's two trailing construction arguments for a plain live pane.
const int kPaneUnused = 0;
const int kPaneFireInfoMode = 1;

CLogicModel* EncodeGroupModel()
{
    return CObjectSingleton<CPublicClientController>::Instance()->GetEncodeGroupMgrModel();
}

} // namespace

CVideoPreviewDlg::CVideoPreviewDlg(unsigned int uCameraId, QWidget* parent)
    : VantrelGUIToolkit::CBaseDialog(parent)
    , m_uCameraId(uCameraId)
{
    SetCloseBtnVisible(true);
    setFixedSize(355, 300);
    SetTitle(tr("Preview Video"));

    m_pLiveViewPlugin = new CVideoLiveViewPlugin();
    QWidget* pSetUpUi = GetSetUpUiWidget();
    if (pSetUpUi) {
        pSetUpUi->setObjectName(QStringLiteral("m_pPlayFrame"));
    }

    // No live-view actions and no playback menu ids: the pane builds no menu at all.
    m_pPlayWindow = new CStreamPlayWindow(QList<int>(), QList<int>(), m_pLiveViewPlugin, nullptr, pSetUpUi,
                                          kPaneUnused, kPaneFireInfoMode);
    m_pPlayWindow->SetStateBarEnabled(false);
    m_pPlayWindow->SetCloseBtnVisible(false);
    m_pPlayWindow->SetSelectedStyleEnabled(false);
    SetContentWnd(m_pPlayWindow);
    m_pPlayWindow->SetDragEnabled(false);

    if (CLogicModel* pModel = EncodeGroupModel()) {
        connect(pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CVideoPreviewDlg::OnGroupRowsAboutToBeRemoved);
    }
    connect(this, &VantrelGUIToolkit::CBaseDialog::SignalWndSizeStatusChanged, this,
            &CVideoPreviewDlg::OnUpdateTitleStyle);

    if (m_pPlayWindow->StartPreview(uCameraId, kMainStream)) {
        m_uCameraId = uCameraId;
    }
}

CVideoPreviewDlg::~CVideoPreviewDlg()
{
    if (m_pPlayWindow && m_pPlayWindow->IsPreviewing() && m_uCameraId != kNoCameraId) {
        m_pPlayWindow->StopPreview();
        m_uCameraId = kNoCameraId;
    }
    // The pane forgets the plugin and goes (its live-view controller, whose
    // library callbacks run on a worker, with it) before the plugin does, so
    // nothing of the pane can ask a deleted plugin for a camera.
    if (m_pPlayWindow) {
        m_pPlayWindow->UnbindPlugins();
        delete m_pPlayWindow;
        m_pPlayWindow = nullptr;
    }
    delete m_pLiveViewPlugin;
    m_pLiveViewPlugin = nullptr;
}

bool CVideoPreviewDlg::StartPreview(unsigned int uCameraId)
{
    if (!m_pPlayWindow || !m_pPlayWindow->StartPreview(uCameraId, kMainStream)) {
        return false;
    }
    m_uCameraId = uCameraId;
    return true;
}

void CVideoPreviewDlg::StopPreview()
{
    if (!m_pPlayWindow || m_uCameraId == kNoCameraId) {
        return;
    }
    m_pPlayWindow->StopPreview();
    m_uCameraId = kNoCameraId;
}

bool CVideoPreviewDlg::IsPreviewing() const
{
    return m_pPlayWindow && m_pPlayWindow->IsPreviewing();
}

void CVideoPreviewDlg::OnCifBtnClicked() {}

void CVideoPreviewDlg::On4CifBtnClicked() {}

void CVideoPreviewDlg::OnShowMax() {}

void CVideoPreviewDlg::OnShowNormal() {}

void CVideoPreviewDlg::OnUpdateTitleStyle() {}

void CVideoPreviewDlg::OnGroupRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast)
{
    CLogicModel* pModel = EncodeGroupModel();
    if (!pModel || m_uCameraId == kNoCameraId) {
        return;
    }
    // Every removed row counts: the client removes whole ranges of cameras at once.
    bool bRemoved = false;
    for (int iRow = iFirst; iRow <= iLast && !bRemoved; ++iRow) {
        const QModelIndex miRow = pModel->index(iRow, 0, miParent);
        const QVariant varId = miRow.isValid() ? miRow.data(CLogicModel::CameraIdRole) : QVariant();
        if (!varId.isValid()) {
            continue;
        }
        const unsigned int uId = varId.toUInt();
        bRemoved = uId != kNoCameraId && uId == m_uCameraId;
    }
    if (!bRemoved) {
        return;
    }
    // The host deletes the camera object with its row: the pane lets go of it
    // now, whether or not its live view still runs.
    const bool bWasPreviewing = IsPreviewing();
    StopPreview();
    if (bWasPreviewing) {
        close();
    }
}

void CVideoPreviewDlg::closeEvent(QCloseEvent* pEvent)
{
    StopPreview();
    VantrelGUIToolkit::CBaseDialog::closeEvent(pEvent);
}

} // namespace StatusMonitorPlugin
