#pragma once
#include <QHash>
#include <QList>
#include <QVariant>
#include <QVector>

namespace VantrelGUIToolkit {

class CTreeViewModel;

// One row of a CTreeViewModel: a cell per column, each with a value per role,
// and the rows below it. Qt::EditRole and Qt::DisplayRole are one value.
// A row that is in a model belongs to it; changes made through SetData are
// reported by that model.
class CTreeViewItem
{
public:
    explicit CTreeViewItem(int iColumnCount = 0);
    virtual ~CTreeViewItem();

    CTreeViewItem(const CTreeViewItem&) = delete;
    CTreeViewItem& operator=(const CTreeViewItem&) = delete;

    // Sets one value; a column past the last one adds cells. A negative
    // column is ignored.
    void SetData(int iColumn, int iRole, const QVariant& value);
    // The value, invalid when the cell or the role has none.
    QVariant data(int iColumn, int iRole) const;
    // Whether the cell carries a value under the role.
    bool HasData(int iColumn, int iRole) const;
    int ColumnCount() const;

    CTreeViewItem* Parent() const { return m_pParent; }
    CTreeViewItem* Child(int iRow) const;
    int ChildCount() const { return m_lstChildren.size(); }
    // The row under the parent, -1 without one.
    int Row() const;
    CTreeViewModel* Model() const { return m_pModel; }

private:
    friend class CTreeViewModel;
    static int NormalisedRole(int iRole);
    void SetModel(CTreeViewModel* pModel);

    QVector<QHash<int, QVariant>> m_vecCells;
    CTreeViewItem* m_pParent;
    QList<CTreeViewItem*> m_lstChildren;
    CTreeViewModel* m_pModel;
};

} // namespace VantrelGUIToolkit
