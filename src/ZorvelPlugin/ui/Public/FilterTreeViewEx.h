#pragma once
#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <VantrelGUIToolkit/TableView.h>
#include <VantrelGUIToolkit/TreeViewModel.h>

#include <vector>

namespace StatusMonitorPlugin {

class CFilterProxyModelEx;

// Roles of inserted cells that ask for an icon: a cell with a value under the
// id role gets the picture of the path under the path role as its icon.
static const int g_iIconIdRole = 676;
static const int g_iIconPathRole = 792;

// A table that shows a tree model page by page. The filter proxy filters
// (keyword or value lists), sorts and tags every row with its page; the page
// proxy shows the rows of one page. Source model, filter proxy, page proxy
// and view are chained in this order.
class CFilterTreeViewEx : public VantrelGUIToolkit::CTableView
{
    Q_OBJECT
public:
    explicit CFilterTreeViewEx(QWidget* parent = nullptr);

    void SetModel(VantrelGUIToolkit::CTreeViewModel* pModel);
    // Inserts the rows at the top; the model takes them over.
    void InsertItems(QList<VantrelGUIToolkit::CTreeViewItem*> lstItems);
    // Removes every row of the source model.
    void Clear();
    void SetFilterKeyword(QString strKeyword, int iRole, int iColumn);
    void SetFilterLists(std::vector<QStringList> vecLists);
    // Shows one page (1 is the first).
    void ShowPage(int iPage);
    // Rows per page; 0 lets the count follow the view's height.
    void SetItemsPerPage(int iCount);
    // The sort role used while the column is the sort column.
    void SetSortRole(int iColumn, int iRole);
    // The source model's index of a view index; invalid when either proxy
    // cannot map it.
    QModelIndex MapToSource(const QModelIndex& miViewIndex) const;

    CFilterProxyModelEx* GetPageProxy() const { return m_pPageProxy; }
    CFilterProxyModelEx* GetFilterProxy() const { return m_pFilterProxy; }
    VantrelGUIToolkit::CTreeViewModel* GetSourceModel() const { return m_pSourceModel; }
    // Rows left by the filter.
    int GetTotalRows() const;
    int GetItemsPerPage() const { return m_iItemsPerPage; }
    int GetPageCount() const { return m_iPageCount; }
    int GetRowHeight() const { return m_iRowHeight; }
    bool IsItemsPerPageAdaptive() const { return m_bAdaptItemsPerPage; }

    // Filters, sorts and tags every row with its page again, then shows page 1.
    void RefreshPages();
    // Rows that fit the view's height (only while the count is adaptive).
    void ComputeItemsPerPage();

    // The tag of a page: "Page" and the number with at least three digits.
    static QString PageTag(int iPage);

signals:
    void SignalPageReset(int iTotalNum, int iTotalPage);
    void SignalSizeChanged();

public slots:
    void OnSortIndicatorChanged(int iIndex, Qt::SortOrder enumType);
    void OnRowsChanged(QModelIndex miIndex, int nFirst, int nEnd);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<VantrelGUIToolkit::CTreeViewModel> m_pSourceModel;
    CFilterProxyModelEx* m_pPageProxy;
    CFilterProxyModelEx* m_pFilterProxy;
    int m_iRowHeight;
    int m_iItemsPerPage;
    bool m_bPagingEnabled;
    int m_iPageCount;
    bool m_bAdaptItemsPerPage;
    QRect m_rcLastGeometry;
    int m_iFilterColumn;
    int m_iFilterRole;
    QString m_strFilterKeyword;
    int m_iSortColumn;
    int m_iSpecialSortColumn;
    int m_iSpecialSortRole;
};

} // namespace StatusMonitorPlugin
