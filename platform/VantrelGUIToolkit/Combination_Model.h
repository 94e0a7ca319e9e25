#pragma once
// Several item models shown as one, one after the other: the top-level rows
// of the first source model, then those of the second, and so on; below the
// top level each source's tree as it is. Data, flags and every role are the
// source's own; a change in a source (rows inserted or removed, data
// changed, reset) is reported for the rows it moves. A source's layout
// change, row move or column change resets the whole model.
// The sources are not owned; a source that is destroyed leaves the model.
#include <memory>
#include <vector>

#include <QAbstractItemModel>
#include <QList>
#include <QPersistentModelIndex>

namespace VantrelGUIToolkit {

class CCombination_Model : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit CCombination_Model(QObject* parent = nullptr);
    ~CCombination_Model() override;

    // Appends a source model after the others; null or a model already
    // shown is ignored.
    void AddModel(QAbstractItemModel* pModel);
    void RemoveModel(QAbstractItemModel* pModel);
    QList<QAbstractItemModel*> GetModels() const { return m_lstModels; }

    QModelIndex MapToSource(const QModelIndex& index) const;
    QModelIndex MapFromSource(const QModelIndex& sourceIndex) const;

    QModelIndex index(int nRow, int nColumn, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int nRole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole = Qt::DisplayRole) const override;

private:
    // The parent (in its source) of the rows of an index below the top level.
    struct ParentNode
    {
        QAbstractItemModel* pModel;
        QPersistentModelIndex srcParent;
    };

    // The first top-level row of a source in this model.
    int RowOffset(const QAbstractItemModel* pModel) const;
    // The source holding a top-level row, and the row in it.
    QAbstractItemModel* SourceOfTopRow(int nRow, int* pSourceRow) const;
    ParentNode* NodeFor(const QModelIndex& srcParent) const;
    void Connect(QAbstractItemModel* pModel);
    void BeginReset();
    void EndReset();

    QList<QAbstractItemModel*> m_lstModels;
    mutable std::vector<std::unique_ptr<ParentNode>> m_vecNodes;
    int m_nResetDepth = 0;
};

} // namespace VantrelGUIToolkit
