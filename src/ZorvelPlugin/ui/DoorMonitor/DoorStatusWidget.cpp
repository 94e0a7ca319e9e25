/*
 * Lays out one tile per door of the shown group and keeps tiles and selection in step with the
 * host. SetDoors turns door ids into tiles, reusing those it has, and ArrangeLayout places them by
 * the current width. Group notices enter at GroupStateChanged, reach the widget's own thread by
 * signal and end in OnUpdateDoorGroupState, which may drop a tile. A press passes eventFilter
 * before the tile's own handler, and m_nKeyMode from the key events decides how the selection
 * changes. The layout relies on m_nTileCount matching the length of m_lstDoorWidgets.
 */
#include "DoorStatusWidget.h"

#include <new>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include <Corvane/Log.h>
#include <vantreldesk/DoorStruct.h>
#include <vantreldesk/IAbstractGroupManager.h>
#include <vantreldesk/IDoor.h>
#include <vantreldesk/IGroup.h>

#include "DoorStatusMonitorWidget.h"
#include "DoorWidget.h"
#include "common/DoorProtocol.h"
#include "common/HostNoticeKinds.h"
#include "common/PluginContext.h"
#include "ui_DoorStatusWidget.h"

namespace StatusMonitorPlugin {

CDoorStatusWidget::CDoorStatusWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::CDoorStatusWidget>()), m_pPage(qobject_cast<CDoorStatusMonitorWidget*>(parent))
{
    m_pUi->setupUi(this);
    if (!m_pPage) {
        return;
    }
    // Registered under the type's own name: queued notices need exactly that.
    qRegisterMetaType<ViewBroker::CAreaEvent>("ViewBroker::CAreaEvent");
    // The connection type is automatic: a notice emitted on a host thread is queued to the
    // widget's thread, one emitted on the widget's own thread runs the slot at once.
    connect(this, &CDoorStatusWidget::SignalUpdateDoorGroupState, this, &CDoorStatusWidget::OnUpdateDoorGroupState);
    m_vecGroups = GetGroupObjects(CPluginContext::Instance()->GetGroupManager());
    for (GroupHandle& group : m_vecGroups) {
        group.Observe(static_cast<vantreldesk::IGroupObserver*>(this));
    }
    QPalette pal = palette();
    pal.setColor(backgroundRole(), QColor(240, 239, 239, 255));
    setPalette(pal);
    setAutoFillBackground(true);
}

CDoorStatusWidget::~CDoorStatusWidget()
{
    // Each handle removes the grid's observer and hands its group back.
    m_vecGroups.clear();
    // The tiles hand their doors back as they go with the widget.
    qDeleteAll(m_lstDoorWidgets);
    m_lstDoorWidgets.clear();
}

// Ids the group manager does not know are dropped before the tiles are counted: five ids with one
// unknown give four tiles, in the order of the ids. Without a group manager the count is zero and
// the old tiles go.
bool CDoorStatusWidget::SetDoors(const std::vector<unsigned int>& vecDoorIds)
{
    vantreldesk::IAbstractGroupManager* pGroupMgr = CPluginContext::Instance()->GetGroupManager();
    std::vector<unsigned int> vecIds;
    if (pGroupMgr) {
        vecIds.reserve(vecDoorIds.size());
        for (unsigned int nId : vecDoorIds) {
            DoorStruct struDoor;
            if (pGroupMgr->GetDoorStruct(struDoor, nId)) {
                vecIds.push_back(static_cast<unsigned int>(struDoor.nDoorID));
            }
        }
    }

    const int nCount = static_cast<int>(vecIds.size());
    if (nCount != m_nTileCount) {
        if (nCount > m_lstDoorWidgets.size()) {
            m_lstDoorWidgets.reserve(nCount);
            while (m_lstDoorWidgets.size() < nCount) {
                CDoorWidget* pTile = new (std::nothrow) CDoorWidget(this);
                if (!pTile) {
                    return false;
                }
                pTile->installEventFilter(this);
                m_lstDoorWidgets.append(pTile);
            }
        } else {
            while (m_lstDoorWidgets.size() > nCount) {
                delete m_lstDoorWidgets.takeLast();
            }
        }
        // ArrangeLayout compares this count with the list, so it must be set first.
        m_nTileCount = nCount;
        if (!ArrangeLayout()) {
            return false;
        }
    }
    if (m_lstDoorWidgets.size() != nCount) {
        return false;
    }
    for (int i = 0; i < nCount; ++i) {
        CDoorWidget* pTile = m_lstDoorWidgets.at(i);
        if (!pTile) {
            return false;
        }
        GroupDoorHandle door = AcquireGroupDoor(pGroupMgr, vecIds.at(static_cast<size_t>(i)));
        if (door) {
            pTile->SetDoor(std::move(door));
            pTile->SetDoorIcon(DoorProtocol::ModeNormal, DoorProtocol::LockClosed);
        } else {
            // No door object for this id: the tile must not keep the door it showed before.
            pTile->ClearDoor();
        }
    }
    return true;
}

void CDoorStatusWidget::UpdateGroupMgrState(int idGroup, bool bAdded)
{
    vantreldesk::IAbstractGroupManager* pGroupMgr = CPluginContext::Instance()->GetGroupManager();
    if (!pGroupMgr) {
        return;
    }
    if (bAdded) {
        if (GroupHandle group = AcquireGroup(pGroupMgr, idGroup)) {
            group.Observe(static_cast<vantreldesk::IGroupObserver*>(this));
            m_vecGroups.push_back(std::move(group));
        }
        return;
    }
    for (auto it = m_vecGroups.begin(); it != m_vecGroups.end(); ++it) {
        if ((*it)->GetGroupID() == idGroup) {
            m_vecGroups.erase(it);   // the handle removes the observer and hands the group back
            return;
        }
    }
}

QList<CDoorWidget*> CDoorStatusWidget::GetSelectedDoorWidgets() const
{
    QList<CDoorWidget*> lst;
    for (CDoorWidget* p : m_lstDoorWidgets) {
        if (p && p->IsSelected()) {
            lst.append(p);
        }
    }
    return lst;
}

// A tile needs 138 pixels with both margins, each further column 126 more. Width 400 gives three
// columns (138, 264 and 390 fit, 516 does not), but never more than there are tiles. Zero means no
// tiles or a width below 138.
int CDoorStatusWidget::ColumnsForWidth(int nWidth) const
{
    int nColumns = 0;
    while (nColumns < m_nTileCount && 2 * kMargin + kTileSize + kPitch * nColumns <= nWidth) {
        ++nColumns;
    }
    return nColumns;
}

int CDoorStatusWidget::GetColumnCount() const
{
    return ColumnsForWidth(width());
}

bool CDoorStatusWidget::ArrangeLayout()
{
    if (m_lstDoorWidgets.size() != m_nTileCount) {
        return false;
    }
    const int nColumns = ColumnsForWidth(width());
    // Too narrow or empty: the tiles and the minimum height stay as they were, and the division
    // below never sees zero.
    if (nColumns == 0) {
        return true;
    }
    // Rounds up: seven tiles in three columns take three rows and 3 * 126 + 12 = 390 pixels. The
    // tile at index 4 then sits in column 1, row 1, at (135, 135).
    const int nRows = (m_nTileCount + nColumns - 1) / nColumns;
    m_nMinimumHeight = nRows * kPitch + 12;
    setMinimumHeight(m_nMinimumHeight);
    for (int i = 0; i < m_nTileCount; ++i) {
        CDoorWidget* pTile = m_lstDoorWidgets.at(i);
        if (!pTile) {
            return false;
        }
        pTile->setGeometry((i % nColumns) * kPitch + kMargin, (i / nColumns) * kPitch + kMargin, kTileSize, kTileSize);
        pTile->show();
    }
    return true;
}

void CDoorStatusWidget::FitToPage()
{
    if (m_pPage && m_nMinimumHeight < m_pPage->GetScrollAreaDoorStatusHeight()) {
        resize(width(), m_pPage->GetScrollAreaDoorStatusHeight());
    }
}

void CDoorStatusWidget::UpdatePageButtons()
{
    if (m_pPage) {
        m_pPage->UpdateControlButtons();
    }
}

// Deletes the tile only if it was in the list, and leaves a gap: the caller has to run
// ArrangeLayout afterwards.
void CDoorStatusWidget::RemoveDoorWidget(CDoorWidget* pDoorWidget)
{
    const int nRemoved = m_lstDoorWidgets.removeAll(pDoorWidget);
    if (nRemoved > 0) {
        delete pDoorWidget;
        m_nTileCount -= nRemoved;
    }
}

void CDoorStatusWidget::GroupStateChanged(const vantreldesk::IGroupObserver::Param& param)
{
    // May run on a host thread: copy the notice, the slot does the rest.
    emit SignalUpdateDoorGroupState(ViewBroker::CAreaEvent(param));
}

void CDoorStatusWidget::OnUpdateDoorGroupState(const ViewBroker::CAreaEvent& struParam)
{
    const int nStateType = struParam.GetStateType();
    const int nAreaID = struParam.GetAreaID();
    // A rename is passed on for every observed group, so it is handled before the test for the
    // shown group.
    if (nStateType == HostNotice::GroupRenamed) {
        emit SignalGroupNameChanged(static_cast<unsigned int>(nAreaID));
        return;
    }
    if (nAreaID != m_nGroupID) {
        return;
    }
    if (nStateType == HostNotice::GroupDoorRemoved) {
        CDoorWidget* pFound = nullptr;
        for (CDoorWidget* p : m_lstDoorWidgets) {
            if (p && p->GetDoor() && p->GetDoor()->GetDoorID() == struParam.GetRegionInputID()) {
                pFound = p;
                break;
            }
        }
        if (!pFound) {
            return;
        }
        RemoveDoorWidget(pFound);
        if (!ArrangeLayout()) {
            CORVANE_LOG_ERROR("brennik", "CDoorStatusWidget::SlotUpdateDoorGroupState arrangement layout failed.");
            return;
        }
        FitToPage();
    }
    UpdatePageButtons();
}

// Runs before the tile's own mousePressEvent and returns false so that the tile still gets the
// press. What is set here must therefore agree with what the tile does next.
bool CDoorStatusWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(pEvent)->button() != Qt::LeftButton) {
        return false;
    }
    CDoorWidget* pTile = qobject_cast<CDoorWidget*>(pWatched);
    if (!pTile) {
        return false;
    }
    if (m_nKeyMode == 0) {
        for (CDoorWidget* p : m_lstDoorWidgets) {
            if (p) p->SetSelected(false);
        }
        pTile->SetSelected(true);
        m_pAnchor = pTile;
    } else if (m_nKeyMode == 1) {
        // Only marks the tile: its mousePressEvent then flips the selection. Flipping it here too
        // would undo the click.
        pTile->SetToggleMode(true);
        m_pAnchor = pTile;
    } else if (m_nKeyMode == 2) {
        const int nAnchor = m_pAnchor ? m_lstDoorWidgets.indexOf(m_pAnchor.data()) : -1;
        const int nPressed = m_lstDoorWidgets.indexOf(pTile);
        // The anchor stays put, so repeated Shift clicks span from the same tile: anchor 2 and
        // press 5 select 2 to 5 and clear the rest. Without an anchor the press only adds its own
        // tile.
        if (nAnchor >= 0 && nPressed >= 0) {
            const int nFrom = qMin(nAnchor, nPressed);
            const int nTo = qMax(nAnchor, nPressed);
            for (int i = 0; i < m_lstDoorWidgets.size(); ++i) {
                if (m_lstDoorWidgets.at(i)) m_lstDoorWidgets.at(i)->SetSelected(i >= nFrom && i <= nTo);
            }
        }
    }
    return false;
}

void CDoorStatusWidget::keyPressEvent(QKeyEvent* pEvent)
{
    // Ctrl wins when both keys are held. The keys arrive here because a pressed tile gives the
    // grid the focus.
    if (pEvent->modifiers() & Qt::ControlModifier) {
        m_nKeyMode = 1;
    } else if (pEvent->modifiers() & Qt::ShiftModifier) {
        m_nKeyMode = 2;
    }
    QWidget::keyPressEvent(pEvent);
}

void CDoorStatusWidget::keyReleaseEvent(QKeyEvent* pEvent)
{
    // The release of any key ends the mode, and toggling is switched off on all tiles since
    // several may have been Ctrl-clicked.
    m_nKeyMode = 0;
    for (CDoorWidget* p : m_lstDoorWidgets) {
        if (p) p->SetToggleMode(false);
    }
    QWidget::keyReleaseEvent(pEvent);
}

void CDoorStatusWidget::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    ArrangeLayout();
}

} // namespace StatusMonitorPlugin
