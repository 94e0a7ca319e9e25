#pragma once
// The access alarm page: access events as they come (device, door, card
// reader and alarm-input events), filtered by the operator's subscription,
// newest first, each with icons that open the map module, a live preview of
// the linked camera or the captured picture.
//
// The subscription is read from the local database when the page is built
// and written back on the module's worker thread after every accepted
// subscription dialog. A save runs on its own copy of the entries; the page
// waits for its posted saves when it goes, and leaves the worker running for
// other pages (the module stops it at its exit).
#include <ctime>
#include <memory>
#include <vector>

#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QWidget>

#include <VantrelGUIToolkit/ItemDataRole.h>
#include <vantreldesk/StrGUID.h>

#include "EventSubdescription.h"

namespace Ui {
class uiRealAlarmMonitor;
}

namespace VantrelGUIToolkit {
class CTableView;
}

class QSortFilterProxyModel;

namespace StatusMonitorPlugin {

class CAcsAlarmModel;

class CAcsAlarmMonitorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CAcsAlarmMonitorWidget(QWidget* parent = nullptr);
    ~CAcsAlarmMonitorWidget() override;

    // The flag of the first subscription entry of the pair; false when the
    // subscription lists no such pair.
    bool IsSubscribed(int nMajor, int nMinor) const;

    // Replaces the stored subscription with the entries (one transaction:
    // the stored subscription is the old or the new one, never a part).
    // Runs on the worker thread on the task's own copy of the entries.
    static bool StoreSubscription(const std::vector<EventSubdescription>& vecSubscription);

    CAcsAlarmModel* GetModel() const { return m_pModel; }
    QSortFilterProxyModel* GetProxyModel() const { return m_pProxyModel; }
    VantrelGUIToolkit::CTableView* GetTable() const;
    // The subscription the page filters by.
    const std::vector<EventSubdescription>& GetSubscription() const { return m_vecSubscription; }

public slots:
    // A click on a cell of the table (a proxy index), with the icon clicked.
    void OnTableItemClicked(QModelIndex miIndex, VantrelGUIToolkit::CItemDataRole itemRole);
    // The host's access or alarm event (a ViewBroker::CClientAlarmEventPool).
    void OnClientAcsAlarmEvent(QObject* pEvent);
    // The subscription dialog; an accepted dialog replaces the subscription
    // and posts its save.
    void OnSubCriptAlarm();
    // A captured picture's address for an alarm.
    void OnACSAlarmPictrueUrl(uint idAlarm, uint uPulseNo, vantreldesk::StrGUID strRelatedChannelGUID, QString strUrl,
                              time_t tTrigger);

private:
    void OnMapIconClicked(const QModelIndex& miOperation);
    void OnLiveVideoIconClicked(const QModelIndex& miOperation);

    std::unique_ptr<Ui::uiRealAlarmMonitor> m_pUi;
    CAcsAlarmModel* m_pModel = nullptr;
    QSortFilterProxyModel* m_pProxyModel = nullptr;
    std::vector<EventSubdescription> m_vecSubscription;
};

} // namespace StatusMonitorPlugin
