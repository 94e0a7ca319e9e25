/*
 * Answers Qt's model queries from a tree of CTreeViewItem nodes under a root that has no index. A
 * valid index stores the parent item in its internal pointer, not the item itself: GetItem takes
 * that parent's child at the index's row, and parent() turns the stored item into an index.
 * ParentItem and GetItem map an invalid index to the root and another model's index to null.
 * Changes to rows and columns run between Qt's begin and end calls, and m_vecHeaders grows
 * together with m_nColumnCount.
 */
#include "TreeViewModel.h"

#include <algorithm>

namespace VantrelGUIToolkit {

CTreeViewModel::CTreeViewModel(QObject* parent)
    : QAbstractItemModel(parent), m_pRoot(new CTreeViewItem())
{
    // IndexOfItem and insertRows compare m_pModel, so the root must carry it too; that also keeps
    // the root from being inserted as a row.
    m_pRoot->m_pModel = this;
}

CTreeViewModel::~CTreeViewModel()
{
    delete m_pRoot;
}

CTreeViewItem* CTreeViewModel::ParentItem(const QModelIndex& parent) const
{
    if (!parent.isValid()) {
        return m_pRoot;
    }
    // The internal pointer of another model's index has an unknown type, so it must not reach the
    // cast in GetItem.
    if (parent.model() != this) {
        return nullptr;
    }
    return GetItem(parent);
}

CTreeViewItem* CTreeViewModel::GetItem(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return m_pRoot;
    }
    if (index.model() != this) {
        return nullptr;
    }
    // An index carries the item its row hangs under.
    const CTreeViewItem* pParent = static_cast<const CTreeViewItem*>(index.internalPointer());
    return pParent ? pParent->Child(index.row()) : nullptr;
}

QModelIndex CTreeViewModel::IndexOfItem(const CTreeViewItem* pItem, int column) const
{
    // The root is refused because it stands for the invalid index, and so has no row of its own.
    if (!pItem || pItem->m_pModel != this || pItem == m_pRoot || column < 0 || column >= m_nColumnCount) {
        return QModelIndex();
    }
    const int nRow = pItem->Row();
    if (nRow < 0) {
        return QModelIndex();
    }
    return createIndex(nRow, column, pItem->m_pParent);
}

QModelIndex CTreeViewModel::index(int row, int column, const QModelIndex& parent) const
{
    CTreeViewItem* pParent = ParentItem(parent);
    // Only cells of column 0 have children, as rowCount also answers; the two must agree or views
    // would see rows they cannot index.
    if (!pParent || row < 0 || column < 0 || column >= m_nColumnCount || row >= pParent->ChildCount()
        || (parent.isValid() && parent.column() != 0)) {
        return QModelIndex();
    }
    return createIndex(row, column, pParent);
}

QModelIndex CTreeViewModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.model() != this) {
        return QModelIndex();
    }
    CTreeViewItem* pParent = static_cast<CTreeViewItem*>(child.internalPointer());
    // A row directly under the root is top level, which Qt expresses as an invalid parent.
    if (!pParent || pParent == m_pRoot) {
        return QModelIndex();
    }
    const int nRow = pParent->Row();
    // The parent's index needs the grandparent as its pointer, and column 0 because children hang
    // there only.
    return nRow < 0 ? QModelIndex() : createIndex(nRow, 0, pParent->m_pParent);
}

int CTreeViewModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0) {
        return 0;
    }
    const CTreeViewItem* pParent = ParentItem(parent);
    return pParent ? pParent->ChildCount() : 0;
}

int CTreeViewModel::columnCount(const QModelIndex& /*parent*/) const
{
    return m_nColumnCount;
}

QVariant CTreeViewModel::data(const QModelIndex& index, int role) const
{
    // Without this test GetItem would hand back the root for an invalid index.
    if (!index.isValid()) {
        return QVariant();
    }
    const CTreeViewItem* pItem = GetItem(index);
    return pItem ? pItem->data(index.column(), role) : QVariant();
}

bool CTreeViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    CTreeViewItem* pItem = index.isValid() ? GetItem(index) : nullptr;
    if (!pItem) {
        return false;
    }
    // No dataChanged is emitted here; ItemDataChanged is the place that emits it. The result is
    // true for an existing item even if the value stays the same.
    pItem->SetData(index.column(), role, value);
    return true;
}

Qt::ItemFlags CTreeViewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // Without Qt::ItemIsEditable views open no editor, yet code can still write cells through
    // setData.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant CTreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < m_vecHeaders.size()) {
        const QMap<int, QVariant>& roles = m_vecHeaders.at(section);
        // Edit and display share one entry, stored under DisplayRole by setHeaderData, so both
        // roles read the same text.
        const auto it = roles.constFind(role == Qt::EditRole ? int(Qt::DisplayRole) : role);
        if (it != roles.constEnd()) {
            return it.value();
        }
    }
    return QAbstractItemModel::headerData(section, orientation, role);
}

bool CTreeViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_nColumnCount) {
        return false;
    }
    m_vecHeaders[section].insert(role == Qt::EditRole ? int(Qt::DisplayRole) : role, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool CTreeViewModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    if (parent.isValid() || column < 0 || column > m_nColumnCount || count <= 0) {
        return false;
    }
    beginInsertColumns(QModelIndex(), column, column + count - 1);
    m_nColumnCount += count;
    m_vecHeaders.insert(column, count, QMap<int, QVariant>());
    // m_nColumnCount is already the new count, so the subtraction gives the old one. With 3
    // columns, 2 inserted at 1 shift the cells (1 < 3); 2 appended at 3 leave them alone.
    if (column < m_nColumnCount - count) {
        m_pRoot->ShiftColumns(column, count);
    }
    endInsertColumns();
    return true;
}

bool CTreeViewModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (count <= 0) {
        return false;
    }
    QList<CTreeViewItem*> lstItems;
    for (int i = 0; i < count; ++i) {
        lstItems.append(new CTreeViewItem(m_nColumnCount));
    }
    // A refused insert leaves the new items with this method, which must delete them.
    if (!insertRows(row, lstItems, parent)) {
        qDeleteAll(lstItems);
        return false;
    }
    return true;
}

bool CTreeViewModel::insertRow(int row, CTreeViewItem* pItem, const QModelIndex& parent)
{
    return insertRows(row, QList<CTreeViewItem*>() << pItem, parent);
}

bool CTreeViewModel::insertRows(int row, const QList<CTreeViewItem*>& lstItems, const QModelIndex& parent)
{
    CTreeViewItem* pParent = ParentItem(parent);
    if (!pParent || lstItems.isEmpty() || row < 0 || row > pParent->ChildCount()) {
        return false;
    }
    // All items are checked before the first change, so a refusal leaves the tree and the list
    // untouched. An item listed twice is refused too, since it would hang in two rows.
    for (const CTreeViewItem* pItem : lstItems) {
        if (!pItem || pItem->m_pModel || pItem->m_pParent || pItem == m_pRoot
            || std::count(lstItems.begin(), lstItems.end(), pItem) != 1) {
            return false;
        }
    }
    auto& children = pParent->m_deqChildren;
    // Qt wants the first and last new row, both inclusive: 3 items at row 2 are announced as 2 to
    // 4.
    beginInsertRows(parent, row, row + lstItems.size() - 1);
    if (row == 0 && lstItems.size() == 1) {
        children.push_front(lstItems.first());
    } else {
        children.insert(children.begin() + row, lstItems.begin(), lstItems.end());
    }
    // Items are attached before endInsertRows, because views may ask for the new rows as soon as
    // it signals.
    for (CTreeViewItem* pItem : lstItems) {
        pItem->AttachTo(this, pParent);
    }
    endInsertRows();
    return true;
}

bool CTreeViewModel::removeRows(int row, int count, const QModelIndex& parent)
{
    CTreeViewItem* pParent = ParentItem(parent);
    if (!pParent || count <= 0 || row < 0 || row + count > pParent->ChildCount()) {
        return false;
    }
    auto& children = pParent->m_deqChildren;
    beginRemoveRows(parent, row, row + count - 1);
    // The pointers are copied out first, since erasing them from the container does not delete the
    // items.
    std::vector<CTreeViewItem*> vecTaken(children.begin() + row, children.begin() + row + count);
    if (row + count == static_cast<int>(children.size()) && count == 1) {
        children.pop_back();
    } else {
        children.erase(children.begin() + row, children.begin() + row + count);
    }
    endRemoveRows();
    // Items are deleted only after the removal is announced as finished, when the tree no longer
    // leads to them.
    for (CTreeViewItem* pItem : vecTaken) {
        delete pItem;
    }
    return true;
}

void CTreeViewModel::ItemDataChanged(CTreeViewItem* pItem, int nColumn, int nRole)
{
    if (pItem == m_pRoot) {
        return;
    }
    if (nColumn >= m_nColumnCount) {
        return;   // a cell no view shows
    }
    // The index is invalid for a negative column or an item outside this model, and then nothing
    // is emitted.
    const QModelIndex idx = IndexOfItem(pItem, nColumn);
    if (idx.isValid()) {
        emit dataChanged(idx, idx, QVector<int>() << nRole);
    }
}

} // namespace VantrelGUIToolkit
