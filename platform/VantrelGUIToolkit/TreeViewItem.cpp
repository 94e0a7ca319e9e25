#include "TreeViewItem.h"

#include "TreeViewModel.h"

namespace VantrelGUIToolkit {

CTreeViewItem::CTreeViewItem(int iColumnCount)
    : m_vecCells(qMax(0, iColumnCount))
    , m_pParent(nullptr)
    , m_pModel(nullptr)
{
}

CTreeViewItem::~CTreeViewItem()
{
    qDeleteAll(m_lstChildren);
}

int CTreeViewItem::NormalisedRole(int iRole)
{
    return iRole == Qt::EditRole ? Qt::DisplayRole : iRole;
}

void CTreeViewItem::SetData(int iColumn, int iRole, const QVariant& value)
{
    if (iColumn < 0) {
        return;
    }
    if (iColumn >= m_vecCells.size()) {
        m_vecCells.resize(iColumn + 1);
    }
    m_vecCells[iColumn].insert(NormalisedRole(iRole), value);
    if (m_pModel) {
        m_pModel->ItemDataChanged(this, iColumn, iRole);
    }
}

QVariant CTreeViewItem::data(int iColumn, int iRole) const
{
    if (iColumn < 0 || iColumn >= m_vecCells.size()) {
        return QVariant();
    }
    return m_vecCells.at(iColumn).value(NormalisedRole(iRole));
}

bool CTreeViewItem::HasData(int iColumn, int iRole) const
{
    return iColumn >= 0 && iColumn < m_vecCells.size() && m_vecCells.at(iColumn).contains(NormalisedRole(iRole));
}

int CTreeViewItem::ColumnCount() const
{
    return m_vecCells.size();
}

CTreeViewItem* CTreeViewItem::Child(int iRow) const
{
    return iRow >= 0 && iRow < m_lstChildren.size() ? m_lstChildren.at(iRow) : nullptr;
}

int CTreeViewItem::Row() const
{
    return m_pParent ? m_pParent->m_lstChildren.indexOf(const_cast<CTreeViewItem*>(this)) : -1;
}

void CTreeViewItem::SetModel(CTreeViewModel* pModel)
{
    m_pModel = pModel;
    for (CTreeViewItem* pChild : qAsConst(m_lstChildren)) {
        pChild->SetModel(pModel);
    }
}

} // namespace VantrelGUIToolkit
