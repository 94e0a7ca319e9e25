/*
 * Decides which source rows pass, using one of three filters, with a single one active at a time.
 * Each setter stores its arguments, switches the mode and refilters; filterAcceptsRow then picks
 * the matching Accepts method by m_iFilterMode. Settings of the other modes stay stored but have
 * no effect until their own setter is called again. Reapply runs the active mode again from the
 * stored values.
 */
#include "FilterProxyModelEx.h"

namespace StatusMonitorPlugin {

CFilterProxyModelEx::CFilterProxyModelEx(QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_iFilterMode(FilterByValueLists)
    , m_iKeywordRole(0)
    , m_iKeywordColumn(-1)
{
    // With dynamic sorting and filtering off, a data change in the source neither moves nor
    // refilters rows. The tree view relies on this while it writes page tags through the proxy row
    // by row.
    setDynamicSortFilter(false);
}

void CFilterProxyModelEx::SetFilter(QString strKeyword, int iRole, int iColumn)
{
    // The members are set before the base setters run, since these can already call
    // filterAcceptsRow, which reads the members and not the base class's key column or role.
    m_strKeyword = strKeyword;
    m_iKeywordRole = iRole;
    m_iKeywordColumn = iColumn;
    m_iFilterMode = FilterByKeyword;
    setFilterKeyColumn(iColumn);
    setFilterRole(iRole);
    invalidateFilter();
}

void CFilterProxyModelEx::SetFilterLists(const std::vector<QStringList>& vecLists)
{
    m_vecValueLists = vecLists;
    m_iFilterMode = FilterByValueLists;
    setFilterKeyColumn(-1);
    setFilterRole(0);
    invalidateFilter();
}

void CFilterProxyModelEx::SetPageTag(QString strTag)
{
    m_strPageTag = strTag;
    m_iFilterMode = FilterByPageTag;
    setFilterKeyColumn(0);
    setFilterRole(g_iPageTagRole);
    invalidateFilter();
}

void CFilterProxyModelEx::Reapply()
{
    switch (m_iFilterMode) {
    case FilterByValueLists:
        setFilterKeyColumn(-1);
        setFilterRole(0);
        invalidateFilter();
        break;
    case FilterByKeyword:
        SetFilter(m_strKeyword, m_iKeywordRole, m_iKeywordColumn);
        break;
    case FilterByPageTag:
        SetPageTag(m_strPageTag);
        break;
    default:
        break;
    }
}

bool CFilterProxyModelEx::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    if (!sourceModel()) {
        return false;
    }
    switch (m_iFilterMode) {
    case FilterByValueLists:
        return AcceptsByValueLists(source_row, source_parent);
    case FilterByKeyword:
        return AcceptsByKeyword(source_row, source_parent);
    case FilterByPageTag:
        return AcceptsByPageTag(source_row, source_parent);
    default:
        return true;
    }
}

bool CFilterProxyModelEx::AcceptsByPageTag(int iSourceRow, const QModelIndex& miSourceParent) const
{
    const QVariant varTag = sourceModel()->index(iSourceRow, 0, miSourceParent).data(g_iPageTagRole);
    if (!varTag.isValid()) {
        return true;
    }
    return varTag.toString() == m_strPageTag;
}

bool CFilterProxyModelEx::AcceptsByKeyword(int iSourceRow, const QModelIndex& miSourceParent) const
{
    if (m_strKeyword.isEmpty()) {
        return true;
    }
    const int iColumnCount = sourceModel()->columnCount(miSourceParent);
    if (iColumnCount <= 0) {
        return false;
    }
    int iFirst = 0;
    int iLast = iColumnCount - 1;
    // Column -1 keeps the full range, 0 to 4 for five columns; a keyword column of 5 would then
    // reject the row.
    if (m_iKeywordColumn >= 0) {
        if (m_iKeywordColumn >= iColumnCount) {
            return false;
        }
        iFirst = iLast = m_iKeywordColumn;
    }
    for (int iColumn = iFirst; iColumn <= iLast; ++iColumn) {
        const QString strValue =
            sourceModel()->index(iSourceRow, iColumn, miSourceParent).data(m_iKeywordRole).toString();
        if (strValue.contains(m_strKeyword, Qt::CaseSensitive)) {
            return true;
        }
    }
    return false;
}

bool CFilterProxyModelEx::AcceptsByValueLists(int iSourceRow, const QModelIndex& miSourceParent) const
{
    for (size_t nColumn = 0; nColumn < m_vecValueLists.size(); ++nColumn) {
        const QStringList& lstValues = m_vecValueLists[nColumn];
        if (lstValues.isEmpty()) {
            continue;
        }
        const int iColumn = static_cast<int>(nColumn);
        const QString strText =
            sourceModel()->index(iSourceRow, iColumn, miSourceParent).data(Qt::DisplayRole).toString();
        // Column 0 is a range in text order, so the lower bound must come first: between "1" and
        // "9" the text "10" is accepted, because characters are compared and not numbers. A single
        // entry is both bounds and asks for an exact match.
        if (iColumn == 0) {
            if (strText < lstValues.first() || strText > lstValues.last()) {
                return false;
            }
        } else if (!lstValues.contains(strText, Qt::CaseSensitive)) {
            return false;
        }
    }
    return true;
}

} // namespace StatusMonitorPlugin
