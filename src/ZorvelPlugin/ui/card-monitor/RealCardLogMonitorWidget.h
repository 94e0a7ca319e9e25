#pragma once
// The door page's real-time card log: the table of card swipes as they
// happen (newest first, at most 1000), filtered to the controllers of the
// selected door group, and beside it three views of the current swipe: the
// card holder, the captured picture and the linked video.
//
// Every change of the current row (a new swipe with automatic selection on,
// a click, a filter, a picture address for the current row) is handled
// once the event loop is idle again: when a burst of swipes arrives, the
// views are refreshed once, for the row that is current at the end.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <VantrelGUIToolkit/ItemDataRole.h>
#include <vantreldesk/StrGUID.h>

namespace Ui {
class uiRealTimeCardLog;
}

namespace VantrelGUIToolkit {
class CAction;
class CMenu;
class CPushButton;
class CTableView;
}

namespace vantreldesk {
class ICamera;
}

class QSortFilterProxyModel;

namespace StatusMonitorPlugin {

class CCardLogFilterProxyModel;
class CCardSwingModel;
class CCreditCardRecordsPlaybackWnd;
class CMonitorDetails;
class CPicturePreviewDlg;
class CPlayVideoDlg;
class CRealCardRecordHolderInfo;

class CRealCardLogMonitorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CRealCardLogMonitorWidget(QWidget* parent = nullptr);
    ~CRealCardLogMonitorWidget() override;

    // Replaces the GUIDs of the controllers whose swipes are shown; the
    // filter follows with OnFilterRecordByDeviceGUIDS().
    void SetDeviceGUIDs(std::vector<std::string> vecDeviceGUIDs);
    const std::vector<std::string>& GetDeviceGUIDs() const { return m_vecDeviceGUIDs; }
    // True when a device's swipes are not among the shown ones.
    bool IsDeviceExcluded(const std::string& strDeviceGUID) const;

    CCardSwingModel* GetModel() const { return m_pCardSwingModel; }
    QSortFilterProxyModel* GetProxyModel() const;
    VantrelGUIToolkit::CTableView* GetTable() const;
    CRealCardRecordHolderInfo* GetHolderPanel() const { return m_pHolderInfo; }
    CPicturePreviewDlg* GetPicturePanel() const { return m_pPicturePreview; }
    VantrelGUIToolkit::CMenu* GetColumnMenu() const { return m_pColumnMenu; }
    QList<VantrelGUIToolkit::CAction*> GetColumnActions() const { return m_lstColumnActions; }
    bool IsAutoSelect() const { return m_bAutoSelect; }
    // The source-model index of the swipe the views show (or will show).
    QModelIndex GetCurrentRecord() const { return m_miCurrentRecord; }
    // The video tab's playback window, the larger "Video" dialog that a
    // double click on it opens, and the window the views pop out into.
    CCreditCardRecordsPlaybackWnd* GetPlaybackWnd() const;
    CPlayVideoDlg* GetVideoDialog() const { return m_pPlayVideoDlg; }
    CMonitorDetails* GetMonitorDetails() const { return m_pMonitorDetails; }
    // True while the views are shown in the details window.
    bool IsPoppedOut() const { return m_bPoppedOut; }

    void ClearPictureViews();
    void ClearHolderViews();
    void StopVideoViews();

public slots:
    void OnFilterRecordByDeviceGUIDS();
    void OnTableItemClicked(QModelIndex miIndex, VantrelGUIToolkit::CItemDataRole itemRole);
    void OnClientCardEvent(QObject* pEvent);
    void OnACSAlarmPictrueUrl(uint idAlarm, uint uPulseNo, vantreldesk::StrGUID strRelatedChannelGUID, QString strUrl,
                              time_t tTrigge);
    void OnCurrentIndexChanged(QModelIndex miCurrent, QModelIndex miPrevious);
    void OnAutoSelect(bool bSelected);
    void OnShowMenu(QPoint ptShow);
    void OnCheckActionTriggered(bool bChecked);
    void OnPictureDoubleClicked(QPixmap pPixmap);
    void OnVideoDoubleClicked(vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd);
    void OnTabChanged(int iIndex);
    void OnPopupDetails();
    void OnPickupDetails();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    // Applies the last change of the current row to the views.
    void OnRefreshViews();

private:
    void CreateColumnMenu();
    void UpdateColumnMenu();
    void SetColumnVisible(int iColumn, bool bVisible);
    void SaveHeaderState();
    void RestoreHeaderState();

    void RefreshHolderTab(const QModelIndex& miRecord);
    void RefreshPictureTab(const QModelIndex& miRecord);
    void RefreshVideoTab(const QModelIndex& miRecord);
    // Sets the current tab of the tab widget that does not have the views
    // without running OnTabChanged for it.
    void MirrorTab(int iIndex);
    void ScheduleRefresh();

    std::unique_ptr<Ui::uiRealTimeCardLog> m_pUi;
    CCardSwingModel* m_pCardSwingModel = nullptr;
    CCardLogFilterProxyModel* m_pProxyModel = nullptr;
    CRealCardRecordHolderInfo* m_pHolderInfo = nullptr;
    CPicturePreviewDlg* m_pPicturePreview = nullptr;
    bool m_bAutoSelect = false;
    std::vector<std::string> m_vecDeviceGUIDs;
    VantrelGUIToolkit::CMenu* m_pColumnMenu = nullptr;
    QList<VantrelGUIToolkit::CAction*> m_lstColumnActions;
    // Persistent, so that it keeps naming the same swipe while newer rows
    // are inserted above it.
    QPersistentModelIndex m_miCurrentRecord;
    CPlayVideoDlg* m_pPlayVideoDlg = nullptr;
    CMonitorDetails* m_pMonitorDetails = nullptr;
    VantrelGUIToolkit::CPushButton* m_pPopupButton = nullptr;
    bool m_bPoppedOut = false;
    QTimer m_timerRefresh;
};

} // namespace StatusMonitorPlugin
