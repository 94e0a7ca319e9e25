/*
 * Gives the base model a prototype, which it owns and clones when it has to create items itself.
 */
#include "StandardItemModel.h"

#include "StandardItem.h"

namespace VantrelGUIToolkit {

CStandardItemModel::CStandardItemModel(QObject* parent) : QStandardItemModel(parent)
{
    setItemPrototype(new CStandardItem());
}

void CStandardItemModel::OnRemoveAllRows()
{
    if (rowCount() > 0) {
        removeRows(0, rowCount());
    }
}

} // namespace VantrelGUIToolkit
