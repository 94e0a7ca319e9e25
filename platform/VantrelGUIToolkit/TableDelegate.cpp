/*
 * Changes the style option after the base class has filled it, so an alignment set by the model is
 * overridden.
 */
#include "TableDelegate.h"

namespace VantrelGUIToolkit {

CTableDelegate::CTableDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

void CTableDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignCenter;
    option->state &= ~QStyle::State_HasFocus;
}

} // namespace VantrelGUIToolkit
