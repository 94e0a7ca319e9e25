#include "StandardItemModel.h"

#include "StandardItem.h"

namespace VantrelGUIToolkit {

CStandardItemModel::CStandardItemModel(QObject* parent) : QStandardItemModel(parent)
{
    setItemPrototype(new CStandardItem());
}

} // namespace VantrelGUIToolkit
