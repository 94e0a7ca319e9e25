/*
 * Holds the values of one tree row and its links to parent, children and model. The values lie in
 * one flat list searched by column and role, so a lookup takes longer the more values a row has.
 * Changes made through SetData are passed to the model while the item is attached to one.
 */
#include "TreeViewItem.h"

#include <algorithm>

#include "TreeViewModel.h"

namespace VantrelGUIToolkit {

CTreeViewItem::CTreeViewItem(int nColumnCount) : m_nColumnCount(std::max(0, nColumnCount)) {}

// Takes the whole subtree along. The parent's list is not touched, so an item must be out of it
// before it is deleted on its own, or the parent would delete it again.
CTreeViewItem::~CTreeViewItem()
{
    for (CTreeViewItem* pChild : m_deqChildren) {
        delete pChild;
    }
}

void CTreeViewItem::SetData(int nColumn, int nRole, const QVariant& value)
{
    if (nColumn < 0) {
        return;
    }
    const int nStored = StoredRole(nRole);
    bool bSet = false;
    for (CellValue& cell : m_vecValues) {
        if (cell.nColumn == nColumn && cell.nRole == nStored) {
            // The types are compared too, since QVariant can find an int 1 equal to a text "1" and
            // the change would be lost.
            if (cell.value == value && cell.value.userType() == value.userType()) {
                return;
            }
            cell.value = value;
            bSet = true;
            break;
        }
    }
    if (!bSet) {
        m_vecValues.push_back(CellValue{nColumn, nStored, value});
    }
    if (nColumn >= m_nColumnCount) {
        m_nColumnCount = nColumn + 1;
    }
    if (m_pModel) {
        m_pModel->ItemDataChanged(this, nColumn, nStored);
    }
}

QVariant CTreeViewItem::data(int nColumn, int nRole) const
{
    const int nStored = StoredRole(nRole);
    for (const CellValue& cell : m_vecValues) {
        if (cell.nColumn == nColumn && cell.nRole == nStored) {
            return cell.value;
        }
    }
    return QVariant();
}

// True for a stored invalid value as well, which data() cannot tell from a missing one.
bool CTreeViewItem::HasData(int nColumn, int nRole) const
{
    const int nStored = StoredRole(nRole);
    return std::any_of(m_vecValues.begin(), m_vecValues.end(), [&](const CellValue& cell) {
        return cell.nColumn == nColumn && cell.nRole == nStored;
    });
}

CTreeViewItem* CTreeViewItem::Child(int nRow) const
{
    if (nRow < 0 || nRow >= ChildCount()) {
        return nullptr;
    }
    return m_deqChildren[static_cast<std::size_t>(nRow)];
}

int CTreeViewItem::Row() const
{
    if (!m_pParent) {
        return -1;
    }
    const auto& siblings = m_pParent->m_deqChildren;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void CTreeViewItem::AttachTo(CTreeViewModel* pModel, CTreeViewItem* pParent)
{
    m_pParent = pParent;
    m_pModel = pModel;
    for (CTreeViewItem* pChild : m_deqChildren) {
        pChild->AttachTo(pModel, this);
    }
}

// With nFrom 1 and nCount 2, a value in column 1 moves to column 3 and column 0 stays; a count of
// 3 becomes 5, a count of 1 stays. The model is not told from here.
void CTreeViewItem::ShiftColumns(int nFrom, int nCount)
{
    for (CellValue& cell : m_vecValues) {
        if (cell.nColumn >= nFrom) {
            cell.nColumn += nCount;
        }
    }
    if (m_nColumnCount > nFrom) {
        m_nColumnCount += nCount;
    }
    for (CTreeViewItem* pChild : m_deqChildren) {
        pChild->ShiftColumns(nFrom, nCount);
    }
}

} // namespace VantrelGUIToolkit
