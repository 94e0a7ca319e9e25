#pragma once
// One row of a CTreeViewModel: a row of cells, each with values per role,
// and the rows hanging under it. The model owns the items it holds.
#include <deque>
#include <vector>

#include <QVariant>

namespace VantrelGUIToolkit {

class CTreeViewModel;

class CTreeViewItem
{
public:
    explicit CTreeViewItem(int nColumnCount = 0);
    virtual ~CTreeViewItem();

    CTreeViewItem(const CTreeViewItem&) = delete;
    CTreeViewItem& operator=(const CTreeViewItem&) = delete;

    // Sets the value of a role in a column (Qt::EditRole is the display
    // role). When the item is in a model, the model reports the change.
    void SetData(int nColumn, int nRole, const QVariant& value);
    // The value of a role in a column; invalid when none is set.
    QVariant data(int nColumn, int nRole = Qt::DisplayRole) const;
    bool HasData(int nColumn, int nRole) const;

    // The columns the item has cells for: the count it was made with, grown
    // by every SetData to a column beyond it.
    int ColumnCount() const { return m_nColumnCount; }

    // Room for this many values, so that filling a row allocates once.
    void ReserveData(int nValues) { m_vecValues.reserve(static_cast<std::size_t>(nValues)); }

    CTreeViewItem* Parent() const { return m_pParent; }
    CTreeViewModel* Model() const { return m_pModel; }
    int ChildCount() const { return static_cast<int>(m_deqChildren.size()); }
    // Null for a row out of range.
    CTreeViewItem* Child(int nRow) const;
    // The item's row under its parent; -1 when it has no parent.
    int Row() const;

private:
    friend class CTreeViewModel;

    struct CellValue
    {
        int nColumn;
        int nRole;
        QVariant value;
    };

    static int StoredRole(int nRole) { return nRole == Qt::EditRole ? Qt::DisplayRole : nRole; }
    void AttachTo(CTreeViewModel* pModel, CTreeViewItem* pParent);
    void ShiftColumns(int nFrom, int nCount);

    std::vector<CellValue> m_vecValues;
    int m_nColumnCount = 0;
    CTreeViewItem* m_pParent = nullptr;
    CTreeViewModel* m_pModel = nullptr;
    // Rows enter at either end in constant time.
    std::deque<CTreeViewItem*> m_deqChildren;
};

} // namespace VantrelGUIToolkit
