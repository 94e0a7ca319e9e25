#include "TreeViewModel.h"

namespace VantrelGUIToolkit {

CTreeViewModel::CTreeViewModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_pRoot(new CTreeViewItem)
    , m_iColumnCount(0)
{
}

CTreeViewModel::~CTreeViewModel()
{
    delete m_pRoot;
}

CTreeViewItem* CTreeViewModel::ItemOrRoot(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this) {
        return m_pRoot;
    }
    return static_cast<CTreeViewItem*>(index.internalPointer());
}

CTreeViewItem* CTreeViewModel::GetItem(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this) {
        return nullptr;
    }
    return static_cast<CTreeViewItem*>(index.internalPointer());
}

QModelIndex CTreeViewModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= m_iColumnCount || (parent.isValid() && parent.column() != 0)) {
        return QModelIndex();
    }
    CTreeViewItem* pChild = ItemOrRoot(parent)->Child(row);
    return pChild ? createIndex(row, column, pChild) : QModelIndex();
}

QModelIndex CTreeViewModel::parent(const QModelIndex& child) const
{
    CTreeViewItem* pItem = GetItem(child);
    if (!pItem || !pItem->Parent() || pItem->Parent() == m_pRoot) {
        return QModelIndex();
    }
    CTreeViewItem* pParent = pItem->Parent();
    return createIndex(pParent->Row(), 0, pParent);
}

int CTreeViewModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0) {
        return 0;
    }
    return ItemOrRoot(parent)->ChildCount();
}

int CTreeViewModel::columnCount(const QModelIndex&) const
{
    return m_iColumnCount;
}

QVariant CTreeViewModel::data(const QModelIndex& index, int role) const
{
    CTreeViewItem* pItem = GetItem(index);
    return pItem ? pItem->data(index.column(), role) : QVariant();
}

bool CTreeViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    CTreeViewItem* pItem = GetItem(index);
    if (!pItem) {
        return false;
    }
    pItem->SetData(index.column(), role, value);
    return true;
}

Qt::ItemFlags CTreeViewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant CTreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < m_vecHorizontalHeader.size()) {
        const int iRole = role == Qt::EditRole ? Qt::DisplayRole : role;
        const QHash<int, QVariant>& hashValues = m_vecHorizontalHeader.at(section);
        if (hashValues.contains(iRole)) {
            return hashValues.value(iRole);
        }
    }
    return QAbstractItemModel::headerData(section, orientation, role);
}

bool CTreeViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_iColumnCount) {
        return false;
    }
    m_vecHorizontalHeader[section].insert(role == Qt::EditRole ? Qt::DisplayRole : role, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool CTreeViewModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    if (parent.isValid() || column < 0 || column > m_iColumnCount || count <= 0) {
        return false;
    }
    beginInsertColumns(QModelIndex(), column, column + count - 1);
    m_iColumnCount += count;
    m_vecHorizontalHeader.insert(column, count, QHash<int, QVariant>());
    endInsertColumns();
    return true;
}

bool CTreeViewModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    if (parent.isValid() || column < 0 || count <= 0 || column + count > m_iColumnCount) {
        return false;
    }
    beginRemoveColumns(QModelIndex(), column, column + count - 1);
    m_iColumnCount -= count;
    m_vecHorizontalHeader.remove(column, count);
    endRemoveColumns();
    return true;
}

bool CTreeViewModel::insertRow(int row, CTreeViewItem* pItem, const QModelIndex& parent)
{
    return insertRows(row, QList<CTreeViewItem*>() << pItem, parent);
}

bool CTreeViewModel::insertRows(int row, const QList<CTreeViewItem*>& lstItems, const QModelIndex& parent)
{
    if (lstItems.isEmpty() || (parent.isValid() && parent.column() != 0)) {
        return false;
    }
    CTreeViewItem* pParent = ItemOrRoot(parent);
    if (row < 0 || row > pParent->ChildCount()) {
        return false;
    }
    for (int i = 0; i < lstItems.size(); ++i) {
        CTreeViewItem* pItem = lstItems.at(i);
        if (!pItem || pItem->m_pModel || pItem->m_pParent || pItem == m_pRoot
            || lstItems.indexOf(pItem, i + 1) != -1) {
            return false;
        }
    }
    beginInsertRows(parent, row, row + lstItems.size() - 1);
    for (int i = 0; i < lstItems.size(); ++i) {
        CTreeViewItem* pItem = lstItems.at(i);
        pItem->m_pParent = pParent;
        pItem->SetModel(this);
        pParent->m_lstChildren.insert(row + i, pItem);
    }
    endInsertRows();
    return true;
}

bool CTreeViewModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (count <= 0) {
        return false;
    }
    QList<CTreeViewItem*> lstItems;
    for (int i = 0; i < count; ++i) {
        lstItems << new CTreeViewItem(m_iColumnCount);
    }
    if (!insertRows(row, lstItems, parent)) {
        qDeleteAll(lstItems);
        return false;
    }
    return true;
}

bool CTreeViewModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() && parent.column() != 0) {
        return false;
    }
    CTreeViewItem* pParent = ItemOrRoot(parent);
    if (row < 0 || count <= 0 || row + count > pParent->ChildCount()) {
        return false;
    }
    beginRemoveRows(parent, row, row + count - 1);
    QList<CTreeViewItem*> lstRemoved = pParent->m_lstChildren.mid(row, count);
    pParent->m_lstChildren.erase(pParent->m_lstChildren.begin() + row,
                                 pParent->m_lstChildren.begin() + row + count);
    endRemoveRows();
    qDeleteAll(lstRemoved);
    return true;
}

QModelIndex CTreeViewModel::IndexOfItem(const CTreeViewItem* pItem, int iColumn) const
{
    if (!pItem || pItem->m_pModel != this || pItem == m_pRoot || iColumn < 0 || iColumn >= m_iColumnCount) {
        return QModelIndex();
    }
    return createIndex(pItem->Row(), iColumn, const_cast<CTreeViewItem*>(pItem));
}

void CTreeViewModel::ItemDataChanged(CTreeViewItem* pItem, int iColumn, int iRole)
{
    const QModelIndex miIndex = IndexOfItem(pItem, iColumn);
    if (miIndex.isValid()) {
        emit dataChanged(miIndex, miIndex, QVector<int>() << iRole);
    }
}

} // namespace VantrelGUIToolkit
