#pragma once
// The card log's view of the card-swipe model: sorts like any sort/filter
// proxy and, once a device filter is set, shows only the rows whose device
// GUID (the filter role, on any column) is one of the selected devices. A
// GUID is compared as a whole text: it is never read as a pattern and never
// matches inside a longer GUID.
#include <set>
#include <string>
#include <vector>

#include <QSortFilterProxyModel>
#include <QString>

namespace StatusMonitorPlugin {

class CCardLogFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit CCardLogFilterProxyModel(QObject* parent = nullptr);
    ~CCardLogFilterProxyModel() override;

    // Shows the rows of exactly these devices; an empty list hides every row.
    void SetDeviceFilter(const std::vector<std::string>& vecDeviceGUIDs);
    // Shows every row again (the state before the first filter).
    void ClearDeviceFilter();
    bool IsDeviceFilterSet() const { return m_bFilterSet; }
    bool IsDeviceShown(const QString& strDeviceGUID) const;

protected:
    bool filterAcceptsRow(int iSourceRow, const QModelIndex& miSourceParent) const override;

private:
    bool m_bFilterSet = false;
    std::set<QString> m_setDeviceGUIDs;
};

} // namespace StatusMonitorPlugin
