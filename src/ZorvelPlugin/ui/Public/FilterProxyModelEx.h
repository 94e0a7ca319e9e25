#pragma once
#include <QSortFilterProxyModel>
#include <QStringList>

#include <vector>

namespace StatusMonitorPlugin {

// Column-0 role that carries the page a row falls on ("Page001", ...).
static const int g_iPageTagRole = 356;

// The sort/filter proxy of the paged table view. It filters in one of three
// modes: by value lists per column, by a keyword, or by page tag (the proxy
// that shows one page of an already filtered and tagged model).
class CFilterProxyModelEx : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    enum FilterModeType
    {
        FilterByValueLists = 0,
        FilterByKeyword = 1,
        FilterByPageTag = 2,
    };

    explicit CFilterProxyModelEx(QObject* parent = nullptr);

    // Keyword filter: a row is shown when the value of the role contains the
    // keyword (case-sensitive) in the column, or in any column for -1. An
    // empty keyword shows every row.
    void SetFilter(QString strKeyword, int iRole, int iColumn);
    // Value-list filter, one list per column from column 0: the column-0
    // text must lie between the list's first and last entry, the text of any
    // other column must be one of its list's entries. An empty list, or no
    // lists at all, constrains nothing.
    void SetFilterLists(const std::vector<QStringList>& vecLists);
    // Page-tag filter: shows the rows tagged with the tag, and untagged rows.
    void SetPageTag(QString strTag);
    // Applies the current mode again.
    void Reapply();

    int GetFilterMode() const { return m_iFilterMode; }
    QString GetKeyword() const { return m_strKeyword; }
    QString GetPageTag() const { return m_strPageTag; }

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    bool AcceptsByKeyword(int iSourceRow, const QModelIndex& miSourceParent) const;
    bool AcceptsByValueLists(int iSourceRow, const QModelIndex& miSourceParent) const;
    bool AcceptsByPageTag(int iSourceRow, const QModelIndex& miSourceParent) const;

    int m_iFilterMode;
    QString m_strKeyword;
    QString m_strPageTag;
    int m_iKeywordRole;
    int m_iKeywordColumn;
    std::vector<QStringList> m_vecValueLists;
};

} // namespace StatusMonitorPlugin
