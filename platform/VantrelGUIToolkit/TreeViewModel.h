#pragma once
// The toolkit's tree model: rows are CTreeViewItems under an invisible root,
// every row has the model's columns, and header texts are kept per section
// and role. Rows enter and leave at either end in constant time, so a table
// that takes new rows at the top and drops old ones at the bottom stays
// cheap however full it is.
#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QVector>

#include "TreeViewItem.h"

namespace VantrelGUIToolkit {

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
    // Horizontal headers of existing columns only.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;

    // Columns are the model's, shared by every level; only the root level
    // (an invalid parent) takes them.
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;

    // Inserts empty rows.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    using QAbstractItemModel::insertRow;
    using QAbstractItemModel::removeRow;

    // Inserts prepared rows; the model takes them. False (the caller keeps
    // them) for a row out of range, a null item or an item that is already
    // in a model.
    bool insertRow(int row, CTreeViewItem* pItem, const QModelIndex& parent = QModelIndex());
    bool insertRows(int row, const QList<CTreeViewItem*>& lstItems, const QModelIndex& parent = QModelIndex());

    // The item of an index (the root for an invalid index); null for an
    // index of another model.
    CTreeViewItem* GetItem(const QModelIndex& index) const;
    CTreeViewItem* GetRootItem() const { return m_pRoot; }
    // The index of an item's cell; invalid for an item outside the model.
    QModelIndex IndexOfItem(const CTreeViewItem* pItem, int column = 0) const;

private:
    friend class CTreeViewItem;
    void ItemDataChanged(CTreeViewItem* pItem, int nColumn, int nRole);
    CTreeViewItem* ParentItem(const QModelIndex& parent) const;

    CTreeViewItem* m_pRoot;
    int m_nColumnCount = 0;
    QVector<QMap<int, QVariant>> m_vecHeaders;   // per column: role -> value
};

} // namespace VantrelGUIToolkit
