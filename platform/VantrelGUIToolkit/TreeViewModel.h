#pragma once
#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QVector>

#include "TreeViewItem.h"

namespace VantrelGUIToolkit {

// A tree model of CTreeViewItem rows under an invisible root. The columns
// and their headers are set by insertColumns and setHeaderData; the rows
// bring their own cells.
class CTreeViewModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit CTreeViewModel(QObject* parent = nullptr);
    ~CTreeViewModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;

    using QAbstractItemModel::insertRow;
    using QAbstractItemModel::insertRows;
    // Inserts rows that are in no model yet; the model takes them over. False
    // (and nothing inserted, the caller keeps the items) for a null item, an
    // item that is in a model already, or a row outside 0 to rowCount.
    bool insertRow(int row, CTreeViewItem* pItem, const QModelIndex& parent = QModelIndex());
    bool insertRows(int row, const QList<CTreeViewItem*>& lstItems, const QModelIndex& parent = QModelIndex());
    // Inserts empty rows.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Removes and deletes rows.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // The row item of an index (any column), null for an invalid index.
    CTreeViewItem* GetItem(const QModelIndex& index) const;
    CTreeViewItem* GetRootItem() const { return m_pRoot; }
    // The index of a row item of this model in a column; invalid otherwise.
    QModelIndex IndexOfItem(const CTreeViewItem* pItem, int iColumn = 0) const;

private:
    friend class CTreeViewItem;
    void ItemDataChanged(CTreeViewItem* pItem, int iColumn, int iRole);
    CTreeViewItem* ItemOrRoot(const QModelIndex& index) const;

    CTreeViewItem* m_pRoot;
    int m_iColumnCount;
    QVector<QHash<int, QVariant>> m_vecHorizontalHeader;
};

} // namespace VantrelGUIToolkit
