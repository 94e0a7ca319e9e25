#pragma once
// Item data roles that the toolkit's table view draws itself: up to three
// icon cells in one cell (a pixmap each) and the tool tip of each icon; and
// the header role of a section with a check box.
#include <QMetaType>

namespace VantrelGUIToolkit {

enum CItemDataRole
{
    // A click on a cell outside any of its icons.
    ItemCellRole = 0,
    // Icons (QPixmap, QImage or QIcon), drawn side by side in this order.
    ItemMapLinkIconRole = 436,
    ItemLiveVideoIconRole = 437,
    ItemPictureIconRole = 438,
    // Tool tips of the icons above (QString); each is its icon role + 30.
    ItemMapLinkToolTipRole = 466,
    ItemLiveVideoToolTipRole = 467,
    ItemPictureToolTipRole = 468,

    // Short names of the same roles.
    MapLinkIconRole = ItemMapLinkIconRole,
    LiveVideoIconRole = ItemLiveVideoIconRole,
    PictureIconRole = ItemPictureIconRole,
    MapLinkToolTipRole = ItemMapLinkToolTipRole,
    LiveVideoToolTipRole = ItemLiveVideoToolTipRole,
    PictureToolTipRole = ItemPictureToolTipRole,
};

// Header data roles that the toolkit's table header reads besides Qt's own.
enum CHeaderDataRole
{
    // bool: the section shows a check box before its text, drawn from the
    // section's Qt::CheckStateRole; a click on it ticks or unticks the
    // checkable items of the section, and the box follows their states.
    HeaderCheckableRole = 386,
    // int: the section's width in pixels; the table sizes the column to it
    // when the model is set, a column is added or the header data changes.
    HeaderWidthRole = 388,
};

// The tool-tip role that belongs to an icon role.
inline int ToolTipRoleOfIcon(int iIconRole)
{
    return iIconRole + (ItemMapLinkToolTipRole - ItemMapLinkIconRole);
}

} // namespace VantrelGUIToolkit

Q_DECLARE_METATYPE(VantrelGUIToolkit::CItemDataRole)
