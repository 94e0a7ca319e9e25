/*
 * Splits the rows of a source model into pages and shows one page at a time. Changes of filter,
 * sort column, rows or size lead to RefreshPages, which sorts the filter proxy, writes a page tag
 * into each row the filter left and lets the page proxy pass page 1. The tags are stored in the
 * source model, where the page proxy reads them through the filter proxy. Turning a page just
 * changes the tag the page proxy asks for. SetModel has to come first, as RefreshPages does
 * nothing without a source model.
 */
#include "FilterTreeViewEx.h"

#include <QHeaderView>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItemModel>

#include <VantrelGUIToolkit/ItemDataRole.h>
#include <VantrelGUIToolkit/TreeViewModel.h>

#include "FilterProxyModelEx.h"

namespace StatusMonitorPlugin {

CFilterTreeViewEx::CFilterTreeViewEx(QWidget* parent)
    : VantrelGUIToolkit::CTableView(parent)
    , m_pPageProxy(new CFilterProxyModelEx(this))
    , m_pFilterProxy(new CFilterProxyModelEx(this))
    , m_iRowHeight(1)
    , m_iItemsPerPage(1)
    , m_bPagingEnabled(true)
    , m_iPageCount(1)
    , m_bAdaptItemsPerPage(true)
    , m_iFilterColumn(-1)
    , m_iFilterRole(0)
    , m_iSortColumn(0)
    , m_iSpecialSortColumn(-1)
    , m_iSpecialSortRole(0)
{
    {
        // The height of one row as the view draws it.
        QStandardItemModel modelMeasure;
        modelMeasure.appendRow(new QStandardItem(QStringLiteral("test")));
        setModel(&modelMeasure);
        m_iRowHeight = qMax(1, sizeHintForRow(0));
        // The measuring model lives on the stack, so the view must let go of it before the block
        // ends.
        setModel(nullptr);
    }
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &CFilterTreeViewEx::OnSortIndicatorChanged);
}

QString CFilterTreeViewEx::PageTag(int iPage)
{
    // Three is a minimum width: page 7 gives "Page007", page 1000 gives "Page1000". Tags are
    // written and looked up through this one method because the page proxy compares them as whole
    // strings.
    return QStringLiteral("Page") + QStringLiteral("%1").arg(iPage, 3, 10, QLatin1Char('0'));
}

void CFilterTreeViewEx::SetModel(VantrelGUIToolkit::CTreeViewModel* pModel)
{
    // If it stayed connected, the former model would go on triggering page refreshes for rows that
    // are no longer shown.
    if (m_pSourceModel) {
        disconnect(m_pSourceModel, &QAbstractItemModel::rowsInserted, this, &CFilterTreeViewEx::OnRowsChanged);
        disconnect(m_pSourceModel, &QAbstractItemModel::rowsRemoved, this, &CFilterTreeViewEx::OnRowsChanged);
    }
    m_pSourceModel = pModel;
    m_pFilterProxy->setSourceModel(pModel);
    m_pPageProxy->setSourceModel(m_pFilterProxy);
    setModel(m_pPageProxy);
    if (pModel) {
        connect(pModel, &QAbstractItemModel::rowsInserted, this, &CFilterTreeViewEx::OnRowsChanged);
        connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CFilterTreeViewEx::OnRowsChanged);
    }
}

void CFilterTreeViewEx::InsertItems(QList<VantrelGUIToolkit::CTreeViewItem*> lstItems)
{
    if (!m_pSourceModel || lstItems.isEmpty()) {
        return;
    }
    for (VantrelGUIToolkit::CTreeViewItem* pItem : qAsConst(lstItems)) {
        if (!pItem) {
            continue;
        }
        for (int iColumn = 0; iColumn < pItem->ColumnCount(); ++iColumn) {
            if (pItem->HasData(iColumn, g_iIconIdRole)) {
                const QPixmap pixmap(pItem->data(iColumn, g_iIconPathRole).toString());
                pItem->SetData(iColumn, VantrelGUIToolkit::ItemMapLinkIconRole, pixmap);
            }
        }
    }
    if (!m_pSourceModel->insertRows(0, lstItems)) {
        return;
    }
    // The mode that is set stays: a value-list filter is not replaced by the
    // keyword filter here.
    m_pFilterProxy->Reapply();
    // The proxy takes a sort column of -1 as source order; inserting rows brings the sorting back
    // to column 0.
    if (m_iSortColumn == -1) {
        m_iSortColumn = 0;
        RefreshPages();
    }
    RefreshPages();
}

void CFilterTreeViewEx::Clear()
{
    // The refresh follows from the rowsRemoved signal. A model that is already empty has nothing
    // to remove, so no refresh happens then.
    if (m_pSourceModel && m_pSourceModel->rowCount() > 0) {
        m_pSourceModel->removeRows(0, m_pSourceModel->rowCount());
    }
}

void CFilterTreeViewEx::SetFilterKeyword(QString strKeyword, int iRole, int iColumn)
{
    m_strFilterKeyword = strKeyword;
    m_iFilterRole = iRole;
    m_iFilterColumn = iColumn;
    m_pFilterProxy->SetFilter(strKeyword, iRole, iColumn);
    RefreshPages();
}

void CFilterTreeViewEx::SetFilterLists(std::vector<QStringList> vecLists)
{
    m_pFilterProxy->SetFilterLists(vecLists);
    RefreshPages();
}

void CFilterTreeViewEx::ShowPage(int iPage)
{
    if (m_bPagingEnabled) {
        m_pPageProxy->SetPageTag(PageTag(iPage));
    }
}

void CFilterTreeViewEx::SetItemsPerPage(int iCount)
{
    if (iCount != 0) {
        // A negative count is stored as given and raised to 1 by RefreshPages before it divides by
        // it.
        m_iItemsPerPage = iCount;
        m_bAdaptItemsPerPage = false;
    } else {
        m_bAdaptItemsPerPage = true;
        ComputeItemsPerPage();
    }
    RefreshPages();
}

void CFilterTreeViewEx::SetSortRole(int iColumn, int iRole)
{
    // Nothing is sorted again here; the role takes effect with the next RefreshPages.
    m_iSpecialSortColumn = iColumn;
    m_iSpecialSortRole = iRole;
}

QModelIndex CFilterTreeViewEx::MapToSource(const QModelIndex& miViewIndex) const
{
    // mapToSource expects an index of its own proxy, so an index of another model is turned away
    // first.
    if (!miViewIndex.isValid() || miViewIndex.model() != m_pPageProxy) {
        return QModelIndex();
    }
    const QModelIndex miFilter = m_pPageProxy->mapToSource(miViewIndex);
    if (!miFilter.isValid()) {
        return QModelIndex();
    }
    return m_pFilterProxy->mapToSource(miFilter);
}

int CFilterTreeViewEx::GetTotalRows() const
{
    return m_pFilterProxy->rowCount();
}

void CFilterTreeViewEx::ComputeItemsPerPage()
{
    if (!m_bAdaptItemsPerPage) {
        return;
    }
    const int iAvailable = height() - (horizontalHeader()->sizeHint().height() + 2)
                           - (horizontalScrollBar()->sizeHint().height() + 2);
    const int iRowHeight = qMax(1, m_iRowHeight);
    int iCount = iAvailable / iRowHeight;
    // An exact fit loses one row. With a header hint of 24, a scroll bar hint of 16 and rows of
    // 30, a height of 404 leaves 360, which is 12 rows and becomes 11; a height of 430 leaves 386
    // and stays at 12.
    if (iAvailable % iRowHeight == 0) {
        --iCount;
    }
    m_iItemsPerPage = qMax(1, iCount);
}

void CFilterTreeViewEx::RefreshPages()
{
    if (!m_pSourceModel || !m_bPagingEnabled) {
        return;
    }
    // Detaching resets the header; its column widths and order come back
    // after the refresh.
    const QByteArray baHeaderState = horizontalHeader()->saveState();
    setModel(nullptr);

    const int iSortRole = m_iSortColumn == m_iSpecialSortColumn ? m_iSpecialSortRole : 0;
    m_pFilterProxy->setSortRole(iSortRole);
    m_pPageProxy->setSortRole(iSortRole);
    const Qt::SortOrder enumOrder = horizontalHeader()->sortIndicatorOrder();
    // Sorting has to come before tagging, because a page is a run of neighbouring rows in the
    // sorted proxy.
    m_pFilterProxy->sort(m_iSortColumn, enumOrder);

    m_iItemsPerPage = qMax(1, m_iItemsPerPage);
    const int iRows = m_pFilterProxy->rowCount();
    int iPage = 1;
    for (int iRow = 0; iRow < iRows; ++iRow) {
        // With 10 rows per page, rows 0 to 9 get page 1 and rows 10 to 19 page 2; 25 rows end with
        // a page count of 3. Without rows the count stays 1.
        iPage = iRow / m_iItemsPerPage + 1;
        m_pFilterProxy->setData(m_pFilterProxy->index(iRow, 0), PageTag(iPage), g_iPageTagRole);
    }
    m_iPageCount = iPage;

    m_pPageProxy->SetPageTag(PageTag(1));
    m_pPageProxy->sort(m_iSortColumn, enumOrder);

    emit SignalPageReset(iRows, m_iPageCount);
    setModel(m_pPageProxy);
    if (horizontalHeader()->count() > 0) {
        // restoreState emits sortIndicatorChanged, which would lead through OnSortIndicatorChanged
        // straight back into this method.
        const QSignalBlocker blocker(horizontalHeader());
        horizontalHeader()->restoreState(baHeaderState);
    }
}

void CFilterTreeViewEx::OnSortIndicatorChanged(int iIndex, Qt::SortOrder)
{
    m_iSortColumn = iIndex;
    RefreshPages();
}

void CFilterTreeViewEx::OnRowsChanged(QModelIndex, int, int)
{
    RefreshPages();
}

void CFilterTreeViewEx::resizeEvent(QResizeEvent* event)
{
    VantrelGUIToolkit::CTableView::resizeEvent(event);
    if (m_pSourceModel && geometry() != m_rcLastGeometry) {
        // Stored before the refresh, so a resize event that arrives during it with the same
        // geometry does not start another one. A new geometry returns the table to page 1, even
        // with a fixed number of rows per page.
        m_rcLastGeometry = geometry();
        ComputeItemsPerPage();
        m_pFilterProxy->Reapply();
        RefreshPages();
        emit SignalSizeChanged();
    }
}

} // namespace StatusMonitorPlugin
