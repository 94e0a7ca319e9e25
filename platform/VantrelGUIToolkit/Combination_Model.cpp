/*
 * Rows are mapped between this model and its sources through two forms of index. A top-level index
 * carries a null internal pointer and is resolved by walking the sources and their row counts; a
 * deeper one points to a ParentNode that remembers its parent in the source. Queries go through
 * MapToSource and return the source's answer, while source signals come back through
 * MapFromSource. The order of m_lstModels fixes the row offsets. Indexes hold raw pointers to the
 * nodes, so the node table is cleared only inside a reset.
 */
#include "Combination_Model.h"

namespace VantrelGUIToolkit {

CCombination_Model::CCombination_Model(QObject* parent)
    : QAbstractItemModel(parent)
{
}

CCombination_Model::~CCombination_Model() = default;

// The new range is worked out before the list changes: with 5 rows shown and a source of 3, rows 5
// to 7 are announced. An empty source is added without a notice, since beginInsertRows() needs a
// last row not below the first.
void CCombination_Model::AddModel(QAbstractItemModel* pModel)
{
    if (!pModel || m_lstModels.contains(pModel)) {
        return;
    }
    const int nFirst = rowCount();
    const int nCount = pModel->rowCount();
    if (nCount > 0) {
        beginInsertRows(QModelIndex(), nFirst, nFirst + nCount - 1);
    }
    m_lstModels.append(pModel);
    if (nCount > 0) {
        endInsertRows();
    }
    // The source's present rows are already announced here, so the connections report later
    // changes only. The check at the top keeps a source from being connected twice.
    Connect(pModel);
}

void CCombination_Model::RemoveModel(QAbstractItemModel* pModel)
{
    if (!m_lstModels.contains(pModel)) {
        return;
    }
    // Cuts the lambda connections too, as they have this object as their context; a removed source
    // can then no longer announce rows here.
    disconnect(pModel, nullptr, this, nullptr);
    beginResetModel();
    m_lstModels.removeAll(pModel);
    // Must come before endResetModel(): views ask for new indexes from there, and clearing later
    // would free the nodes those indexes point to.
    m_vecNodes.clear();
    endResetModel();
}

void CCombination_Model::Connect(QAbstractItemModel* pModel)
{
    connect(pModel, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this, pModel](const QModelIndex& parent, int nFirst, int nLast) {
                // Only top-level rows shift: with 3 rows in the sources before this one, an insert
                // at its rows 1 to 2 is announced as 4 to 5. Below the top level, row numbers are
                // the same on both sides.
                const int nOffset = parent.isValid() ? 0 : RowOffset(pModel);
                beginInsertRows(MapFromSource(parent), nFirst + nOffset, nLast + nOffset);
            });
    connect(pModel, &QAbstractItemModel::rowsInserted, this, [this]() { endInsertRows(); });
    connect(pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, pModel](const QModelIndex& parent, int nFirst, int nLast) {
                const int nOffset = parent.isValid() ? 0 : RowOffset(pModel);
                beginRemoveRows(MapFromSource(parent), nFirst + nOffset, nLast + nOffset);
            });
    connect(pModel, &QAbstractItemModel::rowsRemoved, this, [this]() { endRemoveRows(); });
    connect(pModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& vecRoles) {
                emit dataChanged(MapFromSource(topLeft), MapFromSource(bottomRight), vecRoles);
            });
    connect(pModel, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    // Whatever moves rows about or changes the columns starts the model over.
    connect(pModel, &QAbstractItemModel::modelAboutToBeReset, this, &CCombination_Model::BeginReset);
    connect(pModel, &QAbstractItemModel::modelReset, this, &CCombination_Model::EndReset);
    connect(pModel, &QAbstractItemModel::layoutAboutToBeChanged, this, &CCombination_Model::BeginReset);
    connect(pModel, &QAbstractItemModel::layoutChanged, this, &CCombination_Model::EndReset);
    connect(pModel, &QAbstractItemModel::rowsAboutToBeMoved, this, &CCombination_Model::BeginReset);
    connect(pModel, &QAbstractItemModel::rowsMoved, this, &CCombination_Model::EndReset);
    connect(pModel, &QAbstractItemModel::columnsAboutToBeInserted, this, &CCombination_Model::BeginReset);
    connect(pModel, &QAbstractItemModel::columnsInserted, this, &CCombination_Model::EndReset);
    connect(pModel, &QAbstractItemModel::columnsAboutToBeRemoved, this, &CCombination_Model::BeginReset);
    connect(pModel, &QAbstractItemModel::columnsRemoved, this, &CCombination_Model::EndReset);
    connect(pModel, &QAbstractItemModel::columnsAboutToBeMoved, this, &CCombination_Model::BeginReset);
    connect(pModel, &QAbstractItemModel::columnsMoved, this, &CCombination_Model::EndReset);
    connect(pModel, &QObject::destroyed, this, [this, pModel]() {
        // Out of the list first: nothing may ask the dying model for its rows.
        m_lstModels.removeAll(pModel);
        beginResetModel();
        m_vecNodes.clear();
        endResetModel();
    });
}

// Counts overlapping notices so that they share one reset: a layout change inside a source's reset
// takes the depth through 1, 2, 1, 0, opening the reset at the first step and closing it at the
// last.
void CCombination_Model::BeginReset()
{
    if (m_nResetDepth++ == 0) {
        beginResetModel();
    }
}

void CCombination_Model::EndReset()
{
    // An end without a begin finds the depth at 0 and is ignored.
    if (m_nResetDepth > 0 && --m_nResetDepth == 0) {
        m_vecNodes.clear();
        endResetModel();
    }
}

// Sources of 3, 2 and 4 rows get offsets 0, 3 and 5. A model outside the list would get the total
// row count, so callers must pass a listed one.
int CCombination_Model::RowOffset(const QAbstractItemModel* pModel) const
{
    int nOffset = 0;
    for (const QAbstractItemModel* pSource : m_lstModels) {
        if (pSource == pModel) {
            break;
        }
        nOffset += pSource->rowCount();
    }
    return nOffset;
}

// The inverse of RowOffset: with sources of 3 and 2 rows, row 4 passes the first, becomes 1 and
// lands in the second. When null is returned, *pSourceRow is not written.
QAbstractItemModel* CCombination_Model::SourceOfTopRow(int nRow, int* pSourceRow) const
{
    if (nRow < 0) {
        return nullptr;
    }
    for (QAbstractItemModel* pSource : m_lstModels) {
        const int nCount = pSource->rowCount();
        if (nRow < nCount) {
            *pSourceRow = nRow;
            return pSource;
        }
        nRow -= nCount;
    }
    return nullptr;
}

// One parent must keep yielding the same node, because QModelIndex equality compares the internal
// pointer. The nodes are held by unique_ptr so that their addresses stay put when the vector
// grows, and the persistent index follows the parent as rows shift in the source.
CCombination_Model::ParentNode* CCombination_Model::NodeFor(const QModelIndex& srcParent) const
{
    for (const std::unique_ptr<ParentNode>& pNode : m_vecNodes) {
        if (pNode->pModel == srcParent.model() && pNode->srcParent == srcParent) {
            return pNode.get();
        }
    }
    m_vecNodes.push_back(std::unique_ptr<ParentNode>(
        new ParentNode{const_cast<QAbstractItemModel*>(srcParent.model()), QPersistentModelIndex(srcParent)}));
    return m_vecNodes.back().get();
}

QModelIndex CCombination_Model::MapToSource(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this) {
        return QModelIndex();
    }
    const auto* pNode = static_cast<const ParentNode*>(index.internalPointer());
    if (!pNode) {
        int nSourceRow = 0;
        QAbstractItemModel* pSource = SourceOfTopRow(index.row(), &nSourceRow);
        return pSource ? pSource->index(nSourceRow, index.column()) : QModelIndex();
    }
    // The persistent parent turns invalid once its row is removed from the source. Without this
    // check the lookup below would treat it as the root and return an unrelated top-level row.
    if (!pNode->srcParent.isValid()) {
        return QModelIndex();
    }
    return pNode->pModel->index(index.row(), index.column(), pNode->srcParent);
}

QModelIndex CCombination_Model::MapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid()
        || !m_lstModels.contains(const_cast<QAbstractItemModel*>(sourceIndex.model()))) {
        return QModelIndex();
    }
    const QModelIndex srcParent = sourceIndex.parent();
    if (!srcParent.isValid()) {
        return createIndex(RowOffset(sourceIndex.model()) + sourceIndex.row(), sourceIndex.column(), nullptr);
    }
    return createIndex(sourceIndex.row(), sourceIndex.column(), NodeFor(srcParent));
}

QModelIndex CCombination_Model::index(int nRow, int nColumn, const QModelIndex& parent) const
{
    if (nRow < 0 || nColumn < 0 || nRow >= rowCount(parent) || nColumn >= columnCount(parent)) {
        return QModelIndex();
    }
    if (!parent.isValid()) {
        return createIndex(nRow, nColumn, nullptr);
    }
    const QModelIndex srcParent = MapToSource(parent);
    return srcParent.isValid() ? createIndex(nRow, nColumn, NodeFor(srcParent)) : QModelIndex();
}

QModelIndex CCombination_Model::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.model() != this) {
        return QModelIndex();
    }
    const auto* pNode = static_cast<const ParentNode*>(child.internalPointer());
    return pNode ? MapFromSource(pNode->srcParent) : QModelIndex();
}

int CCombination_Model::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid()) {
        int nCount = 0;
        for (const QAbstractItemModel* pSource : m_lstModels) {
            nCount += pSource->rowCount();
        }
        return nCount;
    }
    const QModelIndex srcParent = MapToSource(parent);
    return srcParent.isValid() ? srcParent.model()->rowCount(srcParent) : 0;
}

// The widest source sets the top-level column count, so a narrower one may have no cell for a
// column; where it returns an invalid index, data() is empty and flags() gives NoItemFlags.
int CCombination_Model::columnCount(const QModelIndex& parent) const
{
    if (!parent.isValid()) {
        int nColumns = 0;
        for (const QAbstractItemModel* pSource : m_lstModels) {
            nColumns = qMax(nColumns, pSource->columnCount());
        }
        return nColumns;
    }
    const QModelIndex srcParent = MapToSource(parent);
    return srcParent.isValid() ? srcParent.model()->columnCount(srcParent) : 0;
}

bool CCombination_Model::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid()) {
        return rowCount() > 0;
    }
    // The source's own hasChildren() is asked rather than its row count, as a source may override
    // it to answer differently.
    const QModelIndex srcParent = MapToSource(parent);
    return srcParent.isValid() && srcParent.model()->hasChildren(srcParent);
}

QVariant CCombination_Model::data(const QModelIndex& index, int nRole) const
{
    const QModelIndex srcIndex = MapToSource(index);
    return srcIndex.isValid() ? srcIndex.data(nRole) : QVariant();
}

// Emits nothing itself: the source's dataChanged comes back through the connection made in
// Connect. The cast is needed because QModelIndex hands out its model as const.
bool CCombination_Model::setData(const QModelIndex& index, const QVariant& value, int nRole)
{
    const QModelIndex srcIndex = MapToSource(index);
    return srcIndex.isValid() && const_cast<QAbstractItemModel*>(srcIndex.model())->setData(srcIndex, value, nRole);
}

Qt::ItemFlags CCombination_Model::flags(const QModelIndex& index) const
{
    const QModelIndex srcIndex = MapToSource(index);
    return srcIndex.isValid() ? srcIndex.flags() : Qt::NoItemFlags;
}

// The first source alone supplies the headers, for both orientations.
QVariant CCombination_Model::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    return m_lstModels.isEmpty() ? QVariant() : m_lstModels.first()->headerData(nSection, orientation, nRole);
}

} // namespace VantrelGUIToolkit
