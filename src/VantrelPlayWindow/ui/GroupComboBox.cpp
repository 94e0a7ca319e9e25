/*
 * Remembers the choice as two row numbers rather than an index object, so the model's row signals
 * have to reach the slots here for the numbers to go on naming the same door. A new choice comes
 * from a press in the pop-up, from SetCurrentIndex(), or from the model itself when doors appear
 * or vanish. Each path stores the rows and the box's text before it signals, so a slot that calls
 * GetCurrentIndex() gets the new door. A group row with an item row of -1 means that a group is
 * noted but no door is chosen.
 */
#include "GroupComboBox.h"

#include <QAbstractItemModel>

#include <VantrelGUIToolkit/FilterViewContainer.h>
#include <VantrelGUIToolkit/TreeView.h>

namespace {

// The pop-up's height; its width follows the box.
constexpr int kPopupHeight = 300;

} // namespace

CGroupComboBox::CGroupComboBox(QWidget* pParent)
    : VantrelGUIToolkit::CLocationComboBox(pParent, false)
    , m_pTreeView(new VantrelGUIToolkit::CTreeView)
{
    setEditable(false);
    m_pTreeView->setHeaderHidden(true);
    auto* pContainer = new VantrelGUIToolkit::CFilterViewContainer(m_pTreeView, true, this, Qt::Popup);
    SetViewContainer(pContainer);
    SetViewSize(-1, kPopupHeight);
    connect(pContainer, &VantrelGUIToolkit::CFilterViewContainer::SignalPressed, this, &CGroupComboBox::OnPressed);
}

CGroupComboBox::~CGroupComboBox() = default;

void CGroupComboBox::SetLocationModel(QAbstractItemModel* pModel)
{
    if (QAbstractItemModel* pOld = GetLocationModel()) {
        // Runs before the base call, while GetLocationModel() still gives the old model. Without
        // it, setting the same model twice would connect the slots twice, and one inserted row
        // would move the remembered rows by two.
        disconnect(pOld, nullptr, this, nullptr);
    }
    VantrelGUIToolkit::CLocationComboBox::SetLocationModel(pModel);
    if (!pModel) {
        return;
    }
    connect(pModel, &QAbstractItemModel::rowsInserted, this, &CGroupComboBox::OnRowsInserted);
    connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CGroupComboBox::OnRowsRemoved);
    connect(pModel, &QAbstractItemModel::dataChanged, this, &CGroupComboBox::OnDataChanged);
    connect(pModel, &QAbstractItemModel::modelReset, this, &CGroupComboBox::OnModelReset);
}

void CGroupComboBox::Clear()
{
    m_iGroupRow = -1;
    m_iItemRow = -1;
    clear();
}

QModelIndex CGroupComboBox::GetCurrentIndex() const
{
    const QAbstractItemModel* pModel = GetLocationModel();
    if (!pModel) {
        return QModelIndex();
    }
    // A row of -1 gives an invalid index by Qt's model convention, so "no choice" needs no test of
    // its own.
    return pModel->index(m_iItemRow, 0, pModel->index(m_iGroupRow, 0));
}

void CGroupComboBox::SetCurrentIndex(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != GetLocationModel() || !index.parent().isValid()) {
        return;
    }
    if (index.parent().row() == m_iGroupRow && index.row() == m_iItemRow) {
        return;
    }
    m_iGroupRow = index.parent().row();
    m_iItemRow = index.row();
    ShowOnly(index.data(Qt::DisplayRole).toString());
    m_pTreeView->setCurrentIndex(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::SetCurrentRows(int iGroupRow, int iItemRow)
{
    const QAbstractItemModel* pModel = GetLocationModel();
    if (pModel) {
        SetCurrentIndex(pModel->index(iItemRow, 0, pModel->index(iGroupRow, 0)));
    }
}

void CGroupComboBox::ShowOnly(const QString& strText)
{
    clear();
    addItem(strText);
}

void CGroupComboBox::OnPressed(QModelIndex index)
{
    if (!index.isValid()) {
        return;
    }
    if (!index.parent().isValid()) {
        emit SignalPressed(index);
        return;
    }
    hidePopup();
    const QString strText = index.data(Qt::DisplayRole).toString();
    // Two doors may share a name, so the text and the rows are compared apart: the text decides
    // whether the box is redrawn, the rows whether the choice is new.
    if (currentText() != strText) {
        ShowOnly(strText);
    }
    if (index.parent().row() == m_iGroupRow && index.row() == m_iItemRow) {
        return;
    }
    m_iGroupRow = index.parent().row();
    m_iItemRow = index.row();
    emit SignalPressed(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::OnRowsInserted(QModelIndex parent, int iFirst, int iLast)
{
    const int n = iLast - iFirst + 1;
    if (!parent.isValid()) {
        // With no group noted, the first new top-level row is noted; doors inserted under it later
        // are then chosen from at the end of this slot.
        if (m_iGroupRow < 0) {
            m_iGroupRow = iFirst;
        } else if (m_iGroupRow >= iFirst) {
            m_iGroupRow += n;
        }
        return;
    }
    // Doors hold no rows of their own.
    if (parent.parent().isValid()) {
        return;
    }
    if (m_iGroupRow >= 0 && parent.row() != m_iGroupRow) {
        return;
    }
    if (m_iGroupRow >= 0 && m_iItemRow >= 0) {
        // A door before the insertion keeps its number. With door 2 chosen, inserting rows 1 to 3
        // gives n = 3 and door 5; inserting at row 3 leaves 2.
        if (m_iItemRow >= iFirst) {
            m_iItemRow += n;
        }
        m_iGroupRow = parent.row();
        return;
    }
    const QModelIndex first = GetLocationModel()->index(iFirst, 0, parent);
    m_iItemRow = iFirst;
    m_iGroupRow = parent.row();
    ShowOnly(first.data(Qt::DisplayRole).toString());
    emit SignalCurrentIndexChanged(first);
}

void CGroupComboBox::OnRowsRemoved(QModelIndex parent, int iFirst, int iLast)
{
    const int n = iLast - iFirst + 1;
    QAbstractItemModel* pModel = GetLocationModel();
    if (!pModel) {
        return;
    }
    if (parent.isValid()) {
        if (parent.parent().isValid() || m_iGroupRow < 0 || parent.row() != m_iGroupRow) {
            return;
        }
        if (iFirst > m_iItemRow) {
            return;
        }
        if (iLast < m_iItemRow) {
            m_iItemRow -= n;
            return;
        }
        // Forgotten first, because the replacement can sit at the removed door's row and
        // SetCurrentIndex() would take it for the door already chosen. With door 2 chosen and rows
        // 2 to 3 of six removed, four are left and min(2, 3) = 2 is the door that followed them.
        m_iGroupRow = -1;
        m_iItemRow = -1;
        const int nLeft = pModel->rowCount(parent);
        if (nLeft > 0) {
            SetCurrentIndex(pModel->index(qMin(iFirst, nLeft - 1), 0, parent));
        } else {
            clear();
            emit SignalCurrentIndexChanged(QModelIndex());
        }
        return;
    }
    if (iFirst > m_iGroupRow) {
        return;
    }
    if (iLast < m_iGroupRow) {
        m_iGroupRow -= n;
        return;
    }
    m_iItemRow = -1;
    m_iGroupRow = qMin(iFirst, pModel->rowCount() - 1);
    clear();
    // The replacement for a removed group is looked for under top-level row 0 alone, not among the
    // neighbours.
    const QModelIndex firstRow = pModel->index(0, 0);
    if (pModel->rowCount(firstRow) > 0) {
        SetCurrentIndex(pModel->index(0, 0, firstRow));
    } else {
        emit SignalCurrentIndexChanged(QModelIndex());
    }
}

void CGroupComboBox::OnModelReset()
{
    // Read before Clear() sets both rows to -1.
    const bool bHadDoor = m_iGroupRow >= 0 && m_iItemRow >= 0;
    Clear();
    if (bHadDoor) {
        emit SignalCurrentIndexChanged(QModelIndex());
    }
}

void CGroupComboBox::OnDataChanged(QModelIndex topLeft, QModelIndex)
{
    const QModelIndex current = GetCurrentIndex();
    if (!current.isValid() || topLeft != current || count() == 0) {
        return;
    }
    const QString strText = topLeft.data(Qt::DisplayRole).toString();
    if (strText != currentText()) {
        setItemText(0, strText);
    }
}
