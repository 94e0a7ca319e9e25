#pragma once
// Item data roles that the toolkit's table view knows: the icon cells it
// draws and their tool tips. A click on such a cell is reported with the role.
#include <Qt>

namespace VantrelGUIToolkit {

enum CItemDataRole
{
    MapLinkIconRole = 436,
    LiveVideoIconRole = 437,
    PictureIconRole = 438,
    MapLinkToolTipRole = 466,
    LiveVideoToolTipRole = 467,
    PictureToolTipRole = 468,
};

} // namespace VantrelGUIToolkit
