#pragma once
// The door tiles of the shown group, in rows of 120 x 120 tiles that wrap
// with the width. Keeps the selection (click, Ctrl, Shift), observes the
// host's door groups and drops the tile of a door that leaves the shown group.
#include <memory>
#include <vector>

#include <QList>
#include <QPointer>
#include <QWidget>

#include <ViewBroker/AreaEvent.h>
#include <vantreldesk/IGroupObserver.h>

#include "common/HostObjectHandle.h"

namespace Ui {
class CDoorStatusWidget;
}

namespace StatusMonitorPlugin {

class CDoorWidget;
class CDoorStatusMonitorWidget;

class CDoorStatusWidget : public QWidget, public vantreldesk::IGroupObserver
{
    Q_OBJECT
public:
    explicit CDoorStatusWidget(QWidget* parent = nullptr);
    ~CDoorStatusWidget() override;

    bool SetDoors(const std::vector<unsigned int>& vecDoorIds);
    void SetGroupID(int nGroupID) { m_nGroupID = nGroupID; }
    int GetGroupID() const { return m_nGroupID; }
    void UpdateGroupMgrState(int idGroup, bool bAdded);

    QList<CDoorWidget*> GetSelectedDoorWidgets() const;
    QList<CDoorWidget*> GetAllDoorWidgets() const { return m_lstDoorWidgets; }
    int GetColumnCount() const;
    int GetMinimumLayoutHeight() const { return m_nMinimumHeight; }

    void UpdatePageButtons();
    void RemoveDoorWidget(CDoorWidget* pDoorWidget);

    void GroupStateChanged(const vantreldesk::IGroupObserver::Param& param) override;

    // Layout constants.
    static const int kTileSize = 120;
    static const int kPitch = 126;
    static const int kMargin = 9;

signals:
    void SignalUpdateDoorGroupState(const ViewBroker::CAreaEvent& struParam);
    void SignalGroupNameChanged(const unsigned int nGroupID);

public slots:
    void OnUpdateDoorGroupState(const ViewBroker::CAreaEvent& struParam);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    bool ArrangeLayout();
    void FitToPage();
    int ColumnsForWidth(int nWidth) const;

    std::unique_ptr<Ui::CDoorStatusWidget> m_pUi;
    int m_nTileCount = 0;
    int m_nMinimumHeight = 0;
    int m_nGroupID = -1;
    int m_nKeyMode = 0;       // 0 none, 1 Ctrl, 2 Shift
    CDoorStatusMonitorWidget* m_pPage = nullptr;
    QPointer<CDoorWidget> m_pAnchor;   // cleared by Qt when its tile goes
    QList<CDoorWidget*> m_lstDoorWidgets;
    // Every group of the host, each observed by the grid.
    std::vector<GroupHandle> m_vecGroups;
};

} // namespace StatusMonitorPlugin
