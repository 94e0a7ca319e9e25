/*
 * Keeps the chosen entry as a persistent index beside the combo box's own row, so it follows the
 * entry when rows move. A user's choice arrives through activated and is reported, while the
 * caller's is only stored.
 */
#include "MultilevelComboBox.h"

#include <QAbstractItemModel>

namespace VantrelGUIToolkit {

CMultilevelComboBox::CMultilevelComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &CMultilevelComboBox::OnActivated);
}

void CMultilevelComboBox::SetModel(QAbstractItemModel* pModel)
{
    m_current = QPersistentModelIndex();
    setModel(pModel);
    // Qt may select a first row for a newly set model, so the box is emptied to match.
    setCurrentIndex(-1);
}

void CMultilevelComboBox::SetCurrentIndex(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != model()) {
        return;
    }
    m_current = index;
    setCurrentIndex(index.row());
}

QModelIndex CMultilevelComboBox::GetCurrentIndex() const
{
    return m_current;
}

void CMultilevelComboBox::OnActivated(int nRow)
{
    if (!model()) {
        return;
    }
    const QModelIndex index = model()->index(nRow, modelColumn());
    if (!index.isValid()) {
        return;
    }
    m_current = index;
    emit SignalPressed(index);
}

} // namespace VantrelGUIToolkit
