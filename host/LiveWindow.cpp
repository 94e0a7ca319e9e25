/*
 * Lays out one live-view pane per camera and ties each pane to a lazily built PTZ dialog through a
 * shared index. The constructor builds the panes and their connections, Start() begins the
 * previews, and Stop() takes everything down in a fixed order. Pane signals drive the rest: a
 * selection clears the other panes, a started or stopped preview rebinds a visible dialog, and the
 * first pane's outcome or a timer ends the wait for it. Once stopped, the pane and dialog lists
 * stay empty and the window cannot be started again.
 */
#include "LiveWindow.h"

#include <cmath>

#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <VantrelGUIToolkit/File.h>
#include <ViewBroker/InformationMgr.h>
#include <vantreldesk/ICamera.h>

#include "PlaybackWindow.h"
#include "controller/LiveView/LiveViewController.h"
#include "controller/LiveViewEvent.h"
#include "ui/LiveViewMenuMgr.h"
#include "ui/PTZ/PTZControlDialog.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/StreamPlayWindow.h"

const char* const CLiveWindow::kStyleSheet = ":/VantrelDesk/Qss/Qss/VantrelPlayWindow/VantrelPlayWindow.qss";

QList<int> CLiveWindow::LiveViewActions()
{
    QList<int> lstActions;
    for (int nCode = CLiveViewMenuMgr::ActionOpenElec; nCode <= CLiveViewMenuMgr::ActionConfigAdvanced; ++nCode) {
        lstActions.append(nCode);
    }
    return lstActions;
}

QList<int> CLiveWindow::PlaybackMenuIds()
{
    QList<int> lstIds;
    for (int nId = CPlaybackWindow::kFirstPlaybackMenuId; nId <= CPlaybackWindow::kLastPlaybackMenuId; ++nId) {
        lstIds.append(nId);
    }
    return lstIds;
}

namespace {
// The smallest column count whose square holds all panes: 4 panes give 2 columns, 5 give 3. The
// lower bound of 1 keeps the divisions by the column count valid when there are no panes.
int ColumnsFor(int nPanes)
{
    return qMax(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(nPanes)))));
}
} // namespace

QSize CLiveWindow::DefaultSize(int nPanes)
{
    // Rows are rounded up. For 5 panes: 3 columns, (5 + 2) / 3 = 2 rows, panes 440 wide and 440 *
    // 576 / 704 = 360 high, so the window is 3 * 442 + 2 = 1328 by 2 * 362 + 26 = 750.
    const int nColumns = ColumnsFor(nPanes);
    const int nRows = (qMax(1, nPanes) + nColumns - 1) / nColumns;
    const int nPaneWidth = nColumns <= 2 ? 512 : (nColumns == 3 ? 440 : 360);
    const int nPaneHeight = nPaneWidth * 576 / 704;
    // The grid's margins and spacing, and the status bar.
    return QSize(nColumns * (nPaneWidth + 2) + 2, nRows * (nPaneHeight + 2) + 2 + 24);
}

CLiveWindow::CLiveWindow(const QList<unsigned int>& lstCameraIds, QWidget* parent)
    : QMainWindow(parent)
    , m_lstCameraIds(lstCameraIds)
    , m_pNotice(new QLabel(this))
    , m_pBtnPtz(new QPushButton(QStringLiteral("PTZ"), this))
    , m_pSettleTimer(new QTimer(this))
{
    QStringList lstIds;
    for (unsigned int uId : lstCameraIds) {
        lstIds.append(QString::number(uId));
    }
    setWindowTitle(QStringLiteral("VantrelDesk demo - Live View (%1)").arg(lstIds.join(QStringLiteral(", "))));
    setObjectName(QStringLiteral("m_pLiveWindow"));
    setStyleSheet(VantrelGUIToolkit::CFile::ReadAll(QString::fromLatin1(kStyleSheet)));

    QWidget* pGrid = new QWidget(this);
    pGrid->setObjectName(QStringLiteral("m_pLivePaneGrid"));
    QGridLayout* pLayout = new QGridLayout(pGrid);
    pLayout->setContentsMargins(2, 2, 2, 2);
    pLayout->setSpacing(2);
    const int nColumns = ColumnsFor(lstCameraIds.size());
    const QList<int> lstActions = LiveViewActions();
    for (int i = 0; i < lstCameraIds.size(); ++i) {
        CStreamPlayWindow* pPane = new CStreamPlayWindow(lstActions, PlaybackMenuIds(), &m_plugin, nullptr, pGrid);
        connect(pPane, &CStreamPlayWindow::SignalPlayWindowSelected, this, [this, pPane]() { OnPaneSelected(pPane); });
        // A shown PTZ dialog follows the camera its pane shows.
        connect(pPane, &CStreamPlayWindow::SignalUpdateLiveViewState, this,
                [this, i](const VantrelPlayWindow::CLiveViewEvent& event) {
                    const int nCode = event.GetEventCode();
                    if (nCode != VantrelPlayWindow::CLiveViewEvent::PreviewStarted
                        && nCode != VantrelPlayWindow::CLiveViewEvent::PreviewStopped) {
                        return;
                    }
                    // The index i fits both lists because each pane appends one entry to each.
                    // Once Stop() has cleared the dialogs, a late event gets null here and does
                    // nothing.
                    CPTZControlDialog* pDialog = PtzDialog(i);
                    if (pDialog && pDialog->isVisible()) {
                        BindPtzDialog(i);
                    }
                });
        // Filled row by row: with 3 columns, pane 4 goes to row 1, column 1.
        pLayout->addWidget(pPane, i / nColumns, i % nColumns);
        m_lstPanes.append(pPane);
        m_lstPtzDialogs.append(nullptr);
    }
    for (int r = 0; r < pLayout->rowCount(); ++r) {
        pLayout->setRowStretch(r, 1);
    }
    for (int c = 0; c < pLayout->columnCount(); ++c) {
        pLayout->setColumnStretch(c, 1);
    }
    setCentralWidget(pGrid);

    m_pNotice->setObjectName(QStringLiteral("m_pLabelHostNotice"));
    statusBar()->addWidget(m_pNotice, 1);
    m_pBtnPtz->setObjectName(QStringLiteral("m_pBtnPtz"));
    m_pBtnPtz->setToolTip(QStringLiteral("PTZ control of the selected pane's camera"));
    m_pBtnPtz->setFocusPolicy(Qt::NoFocus);
    statusBar()->addPermanentWidget(m_pBtnPtz);
    connect(m_pBtnPtz, &QPushButton::clicked, this, &CLiveWindow::OnClickedPtzButton);
    connect(CUiSingleton<ViewBroker::CInformationMgr>::Instance(), &ViewBroker::CInformationMgr::SignalNoticeShown,
            this, &CLiveWindow::OnNotice);

    // The fallback for a first pane that reports nothing in time; SettleFirstPane() then runs from
    // the timeout instead of from an event.
    m_pSettleTimer->setSingleShot(true);
    m_pSettleTimer->setInterval(kSettleTimeoutMs);
    connect(m_pSettleTimer, &QTimer::timeout, this, &CLiveWindow::SettleFirstPane);
    if (!m_lstPanes.isEmpty()) {
        // Connected before Start(), so an outcome reported while StartPreview() is still running
        // is not missed. Without a controller only the timer settles the pane.
        if (auto* pController = m_lstPanes.constFirst()->findChild<CLiveViewController*>()) {
            connect(pController, &CLiveViewController::SignalUpdateLiveViewState, this,
                    [this](const VantrelPlayWindow::CLiveViewEvent& event) {
                        switch (event.GetEventCode()) {
                        case VantrelPlayWindow::CLiveViewEvent::PreviewStarted:
                        case VantrelPlayWindow::CLiveViewEvent::StreamFailed:
                        case VantrelPlayWindow::CLiveViewEvent::StreamKeyInvalid:
                            SettleFirstPane();
                            break;
                        default:
                            break;
                        }
                    });
        }
    }
}

CLiveWindow::~CLiveWindow()
{
    // Must run in the destructor body: m_plugin is destroyed before the QWidget base deletes its
    // children, so panes left to the base would outlive the plug-in they point to.
    Stop();
}

void CLiveWindow::Start()
{
    // The flag and the timer are set before any preview starts, so that a pane settling at once
    // finds both ready and stops the timer. Without panes the flag is already true and the signal
    // never comes.
    m_bFirstSettled = m_lstPanes.isEmpty();
    if (!m_bFirstSettled) {
        m_pSettleTimer->start();
    }
    for (int i = 0; i < m_lstPanes.size(); ++i) {
        m_lstPanes.at(i)->StartPreview(m_lstCameraIds.at(i), kStreamType);
    }
    if (!m_lstPanes.isEmpty()) {
        m_lstPanes.constFirst()->SetSelected(true);
    }
}

void CLiveWindow::Stop()
{
    if (m_bStopped) {
        return;
    }
    // Set before the teardown, so that a nested call returns at once and OpenPtzDialog() refuses
    // to build a new dialog meanwhile.
    m_bStopped = true;
    // The dialogs go first: each panel leaves the registry of PTZ panels
    // with it, while the cameras of the panes are still there.
    qDeleteAll(m_lstPtzDialogs);
    m_lstPtzDialogs.clear();
    // Every pane is stopped and unbound before the first one is deleted.
    for (CStreamPlayWindow* pPane : qAsConst(m_lstPanes)) {
        pPane->StopPlay();
        pPane->UnbindPlugins();
    }
    // The panes go before the camera plug-in they were given.
    qDeleteAll(m_lstPanes);
    m_lstPanes.clear();
}

void CLiveWindow::SettleFirstPane()
{
    if (m_bFirstSettled) {
        return;
    }
    // Set before the signal goes out: a later event, or a slot that leads back here, then cannot
    // emit it a second time for the same Start().
    m_bFirstSettled = true;
    m_pSettleTimer->stop();
    emit SignalFirstPaneSettled();
}

void CLiveWindow::closeEvent(QCloseEvent* pEvent)
{
    // Closing only reports; the panes keep their previews until Stop() is called or the window is
    // destroyed.
    QMainWindow::closeEvent(pEvent);
    emit Closed();
}

void CLiveWindow::OnPaneSelected(CStreamPlayWindow* pSelected)
{
    for (CStreamPlayWindow* pPane : qAsConst(m_lstPanes)) {
        // Only panes that are still selected are told to change, and the newly selected one is
        // left alone.
        if (pPane != pSelected && pPane->IsSelected()) {
            pPane->SetSelected(false);
        }
    }
}

void CLiveWindow::OnNotice(const QString& strText)
{
    m_pNotice->setText(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss  ")) + strText);
}

void CLiveWindow::OnClickedPtzButton()
{
    // Pane 0 stands in when no pane is selected. With no panes at all, OpenPtzDialog() rejects the
    // index.
    int nSelected = 0;
    for (int i = 0; i < m_lstPanes.size(); ++i) {
        if (m_lstPanes.at(i)->IsSelected()) {
            nSelected = i;
            break;
        }
    }
    OpenPtzDialog(nSelected);
}

CPTZControlDialog* CLiveWindow::PtzDialog(int nPane) const
{
    // value() answers null for an index out of range, where at() would assert; callers rely on
    // this after Stop() has emptied the list.
    return m_lstPtzDialogs.value(nPane, nullptr);
}

QPoint CLiveWindow::PtzDialogPosition(int nPane) const
{
    const QRect rcFrame = frameGeometry();
    // QRect::right() is the last column inside the frame, so + 1 steps past it and 8 is the gap.
    // Pane 2 sits 48 pixels below the frame's top.
    return QPoint(rcFrame.right() + 1 + 8, rcFrame.top() + 24 * nPane);
}

CPTZControlDialog* CLiveWindow::OpenPtzDialog(int nPane)
{
    if (m_bStopped || nPane < 0 || nPane >= m_lstPanes.size()) {
        return nullptr;
    }
    CPTZControlDialog* pDialog = m_lstPtzDialogs.at(nPane);
    if (!pDialog) {
        // A window of its own that belongs to this one: it stays above it,
        // goes with it, and is in the window's screenshot.
        pDialog = new CPTZControlDialog(this);
        pDialog->setObjectName(QStringLiteral("m_pPtzDialog%1").arg(nPane + 1));
        m_lstPtzDialogs[nPane] = pDialog;
    }
    // Bound on every call, since the pane's camera may have changed while the dialog was hidden
    // and the pane's events were ignored.
    BindPtzDialog(nPane);
    // A visible dialog is not moved, so it stays where the operator dragged it.
    if (!pDialog->isVisible()) {
        pDialog->move(PtzDialogPosition(nPane));
    }
    pDialog->show();
    pDialog->raise();
    return pDialog;
}

CPTZControlDialog* CLiveWindow::OpenPtzDialogFor(unsigned int uCameraId)
{
    for (int i = 0; i < m_lstPanes.size(); ++i) {
        vantreldesk::ICamera* pCamera = m_lstPanes.at(i)->GetPreviewCamera();
        // A pane without a camera is skipped; when two panes show the same camera, the first one
        // wins.
        if (pCamera && pCamera->GetCameraID() == static_cast<int>(uCameraId)) {
            return OpenPtzDialog(i);
        }
    }
    return nullptr;
}

void CLiveWindow::BindPtzDialog(int nPane)
{
    CPTZControlDialog* pDialog = PtzDialog(nPane);
    // A dialog in the list also proves that nPane is a valid pane index, which the at() below
    // needs.
    if (!pDialog || !pDialog->GetPTZControlWnd()) {
        return;
    }
    // The host's camera object: the panel fetches its PTZ state through it
    // at each use, and it outlives the dialog.
    pDialog->GetPTZControlWnd()->SetCamera(m_lstPanes.at(nPane)->GetPreviewCamera(), std::string());
}
