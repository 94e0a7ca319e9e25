/*
 * Decides row by row whether a card log entry belongs to a selected device. The setters replace
 * the GUID set and the flag, then have the proxy run filterAcceptsRow again over the source rows.
 * The flag tells "no filter" from "filter with an empty set".
 */
#include "CardLogFilterProxyModel.h"

namespace StatusMonitorPlugin {

CCardLogFilterProxyModel::CCardLogFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

CCardLogFilterProxyModel::~CCardLogFilterProxyModel() = default;

void CCardLogFilterProxyModel::SetDeviceFilter(const std::vector<std::string>& vecDeviceGUIDs)
{
    std::set<QString> setGUIDs;
    for (const std::string& strGUID : vecDeviceGUIDs) {
        setGUIDs.insert(QString::fromStdString(strGUID));
    }
    // The new state must be complete before invalidateFilter, which evaluates rows against it.
    m_setDeviceGUIDs.swap(setGUIDs);
    m_bFilterSet = true;
    invalidateFilter();
}

void CCardLogFilterProxyModel::ClearDeviceFilter()
{
    m_setDeviceGUIDs.clear();
    m_bFilterSet = false;
    invalidateFilter();
}

bool CCardLogFilterProxyModel::IsDeviceShown(const QString& strDeviceGUID) const
{
    return !m_bFilterSet || m_setDeviceGUIDs.count(strDeviceGUID) != 0;
}

bool CCardLogFilterProxyModel::filterAcceptsRow(int iSourceRow, const QModelIndex& miSourceParent) const
{
    if (!m_bFilterSet) {
        return true;
    }
    const QAbstractItemModel* pSource = sourceModel();
    if (!pSource) {
        return false;
    }
    const int nColumnCount = pSource->columnCount(miSourceParent);
    const int nKeyColumn = filterKeyColumn();
    for (int nColumn = 0; nColumn < nColumnCount; ++nColumn) {
        // A negative key column means all columns are searched; with key column 2, columns 0, 1
        // and 3 are passed over.
        if (nKeyColumn >= 0 && nColumn != nKeyColumn) {
            continue;
        }
        const QVariant vGUID = pSource->index(iSourceRow, nColumn, miSourceParent).data(filterRole());
        if (vGUID.isValid() && m_setDeviceGUIDs.count(vGUID.toString()) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace StatusMonitorPlugin
