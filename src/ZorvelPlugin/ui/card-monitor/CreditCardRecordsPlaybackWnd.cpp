/*
 * Plays a card record's video in a single pane and keeps the camera, its id and the time span
 * beside it. StartPlayBack stores these, hands the span to the playback plugin and only then
 * starts the pane. The id serves to recognise the camera when the host removes model rows, which
 * stops the pane and drops the pointer. Double clicks reach the window through an event filter on
 * the pane and go out as a signal with the stored camera and span.
 */
#include "CreditCardRecordsPlaybackWnd.h"

#include <QEvent>
#include <QGridLayout>
#include <QMetaType>
#include <QStringList>

#include <VantrelGUIToolkit/File.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/LogicModel.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "ui/LiveViewMenuMgr.h"
#include "ui/PlaybackMenuId.h"
#include "ui/StreamPlayWindow.h"
#include "ui/card-monitor/CreditCardRecordsLiveViewPlugin.h"
#include "ui/card-monitor/CreditCardRecordsPlaybackBasePlugin.h"

namespace StatusMonitorPlugin {

namespace {

const char* const kStyleFolder = ":/VantrelDesk/Qss/Qss/VantrelDesk";
const char* const kPlayWindowStyle = ":/VantrelDesk/Qss/Qss/VantrelPlayWindow/VantrelPlayWindow.qss";

// The pane's constructor arguments after the parent.
const int kPaneUnused = 1;
const int kPaneFireInfoMode = 1;

// Null when the host has no such model; both callers check for it.
CLogicModel* HostCameraModel()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->GetEncodeGroupMgrModel();
}

// Instant playback ("Playback", with its durations) and "Snapshot".
QList<int> LiveViewActions()
{
    return {CLiveViewMenuMgr::ActionPlayback, CLiveViewMenuMgr::ActionSnapshot};
}

QList<int> PlaybackMenuIds()
{
    using namespace VantrelPlayWindow;
    // The pane receives these ids once, at construction.
    return {PlaybackMenuPlay,         PlaybackMenuPause,          PlaybackMenuStop,    PlaybackMenuFast,
            PlaybackMenuSlow,         PlaybackMenuFrame,          PlaybackMenuDigitalZoom,
            PlaybackMenuQuickAddTag,  PlaybackMenuCustomAddTag,   PlaybackMenuEditTag, PlaybackMenuSnapshot,
            PlaybackMenuOtherSnapshot, PlaybackMenuRecord,        PlaybackMenuSound,   PlaybackMenuPreview};
}

} // namespace

CCreditCardRecordsPlaybackWnd::CCreditCardRecordsPlaybackWnd(QWidget* parent)
    : QWidget(parent)
{
    // The signal's argument types, for queued connections and spies.
    qRegisterMetaType<vantreldesk::ICamera*>("vantreldesk::ICamera*");
    // Registered by name because a queued connection copies its arguments through the meta-type
    // system.
    qRegisterMetaType<time_t>("time_t");

    // The texts are joined into one style sheet on this widget, and Qt applies it to the child
    // pane as well. The pane's own style comes last, so it wins over equally specific rules before
    // it.
    setStyleSheet(VantrelGUIToolkit::CFile::ReadAll(
                      {QStringLiteral("VantrelDesk.qss"), QStringLiteral("ControlPanel.qss")},
                      QString::fromLatin1(kStyleFolder)) +
                  VantrelGUIToolkit::CFile::ReadAll(QString::fromLatin1(kPlayWindowStyle)));

    const QList<int> lstActions = LiveViewActions();
    const QList<int> lstPlaybackIds = PlaybackMenuIds();
    // Plain objects without a Qt parent, so the destructor has to delete them. They must exist
    // before the pane, whose constructor takes them.
    m_pLiveViewPlugin = new CCreditCardRecordsLiveViewPlugin();
    m_pPlaybackPlugin = new CCreditCardRecordsPlaybackBasePlugin();
    m_pStreamPlayWindow = new CStreamPlayWindow(lstActions, lstPlaybackIds, m_pLiveViewPlugin, m_pPlaybackPlugin,
                                                this, kPaneUnused, kPaneFireInfoMode);
    // The pane's own close button takes the same path as a stop requested by the owner.
    connect(m_pStreamPlayWindow, &CStreamPlayWindow::SignalPlayClosedByBtn, this,
            &CCreditCardRecordsPlaybackWnd::StopPlayBack);

    QGridLayout* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pStreamPlayWindow);

    // The pane receives the mouse events on its surface, so this window sees them only by
    // filtering.
    m_pStreamPlayWindow->installEventFilter(this);
}

CCreditCardRecordsPlaybackWnd::~CCreditCardRecordsPlaybackWnd()
{
    // The pane stops and lets go of the plugins before they are deleted, so
    // that nothing it still runs asks a deleted plugin; then the pane goes.
    if (m_pStreamPlayWindow) {
        // From here on, events that the pane gets while shutting down no longer reach this
        // half-destroyed window.
        m_pStreamPlayWindow->removeEventFilter(this);
        m_pStreamPlayWindow->StopPlay();
        m_pStreamPlayWindow->UnbindPlugins();
    }
    delete m_pLiveViewPlugin;
    m_pLiveViewPlugin = nullptr;
    delete m_pPlaybackPlugin;
    m_pPlaybackPlugin = nullptr;
    // Deleting the child here also takes it off this widget's child list, so the QWidget
    // destructor does not delete it again.
    delete m_pStreamPlayWindow;
    m_pStreamPlayWindow = nullptr;
}

void CCreditCardRecordsPlaybackWnd::StartPlayBack(vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd)
{
    // Stored even for a null camera. m_uCameraId is left alone in that case, so removing the row
    // of the camera still on show is noticed.
    m_pCamera = pCamera;
    m_tmStart = tmStart;
    m_tmEnd = tmEnd;

    // Exactly one connection to the host model, however often this runs.
    if (CLogicModel* pModel = HostCameraModel()) {
        disconnect(pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                   &CCreditCardRecordsPlaybackWnd::OnGroupRowsAboutToBeRemoved);
        connect(pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CCreditCardRecordsPlaybackWnd::OnGroupRowsAboutToBeRemoved);
    }

    // Set before the pane starts, so the plugin already holds the new span when playback begins.
    // The play time equals the start: a span of 1000 to 1030 stores 1000, 1030 and 1000.
    m_pPlaybackPlugin->SetPlaybackTime(tmStart, tmEnd, tmStart);
    if (!pCamera) {
        return;
    }

    // A live view of the same camera goes straight on to playback.
    m_uCameraId = static_cast<unsigned int>(pCamera->GetCameraID());
    vantreldesk::ICamera* pPreviewCamera = m_pStreamPlayWindow->GetPreviewCamera();
    // Cameras are compared by id, not by pointer. Whatever else the pane shows, such as a live
    // view of another camera, is stopped first.
    const bool bSameLive = m_pStreamPlayWindow->IsPreviewing() && pPreviewCamera &&
                           static_cast<unsigned int>(pPreviewCamera->GetCameraID()) == m_uCameraId;
    if (!bSameLive) {
        m_pStreamPlayWindow->StopPlay();
    }
    m_pStreamPlayWindow->StartInstantPlayback(pCamera, kRelaySeconds);
}

void CCreditCardRecordsPlaybackWnd::SetDoubleClickDisabled(bool bDisabled)
{
    // Only the signal is switched off; the filter stays installed.
    m_bDoubleClickDisabled = bDisabled;
}

void CCreditCardRecordsPlaybackWnd::StopPlayBack()
{
    // An idle pane is left untouched, so repeated calls do nothing.
    if (IsPanePlaying()) {
        m_pStreamPlayWindow->StopPlay();
    }
}

void CCreditCardRecordsPlaybackWnd::OnGroupRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast)
{
    // Runs before the removal, while the rows and their camera ids can still be read from the
    // model.
    CLogicModel* pModel = HostCameraModel();
    if (!pModel || m_uCameraId == kNoCameraId) {
        return;
    }
    // Every removed row counts: the played camera may sit anywhere in the range.
    for (int iRow = iFirst; iRow <= iLast; ++iRow) {
        const QModelIndex miRow = pModel->index(iRow, 0, miParent);
        const QVariant vCameraId = miRow.isValid() ? miRow.data(CLogicModel::CameraIdRole) : QVariant();
        if (!vCameraId.isValid()) {
            // A row without a camera id cannot be the played camera, but later rows in the range
            // still can.
            continue;
        }
        const unsigned int uCameraId = vCameraId.toUInt();
        if (uCameraId == kNoCameraId || uCameraId != m_uCameraId) {
            continue;
        }
        // With camera 7 kept and rows 2 to 4 holding ids 5, 7 and 9, row 3 matches: the pane
        // stops, the camera is forgotten and row 4 is not looked at.
        if (IsPanePlaying()) {
            m_pStreamPlayWindow->StopPlay();
        }
        // The host deletes the camera object after the removal: the kept
        // pointer must not be handed on by a later double click.
        m_uCameraId = kNoCameraId;
        m_pCamera = nullptr;
        return;
    }
}

bool CCreditCardRecordsPlaybackWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The playing check keeps double clicks on an idle pane from being reported.
    if (!m_bDoubleClickDisabled && pWatched == m_pStreamPlayWindow && pEvent->type() == QEvent::MouseButtonDblClick &&
        IsPanePlaying()) {
        emit SignalDoubleClicked(m_pCamera, m_tmStart, m_tmEnd);
    }
    // The pane gets the double click too.
    return QWidget::eventFilter(pWatched, pEvent);
}

bool CCreditCardRecordsPlaybackWnd::IsPanePlaying() const
{
    // Live view counts as playing too, so stopping, row removal and double clicks treat it like
    // instant playback.
    return m_pStreamPlayWindow && (m_pStreamPlayWindow->IsPreviewing() || m_pStreamPlayWindow->IsInstantPlaybacking());
}

} // namespace StatusMonitorPlugin
