#pragma once
#include <QPair>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QVector>

namespace VantrelGUIToolkit {

// Paints a cell of CTableView: the cell as usual, then the icons that it
// carries under the icon roles (CItemDataRole), side by side and centred.
class CTableViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CTableViewDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The icons of a cell placed in its rectangle: (icon role, rectangle), in
    // role order; empty when the cell has no icon.
    static QVector<QPair<int, QRect>> IconLayout(const QRect& rcCell, const QModelIndex& index);
    // The picture of an icon value (QPixmap, QImage or QIcon); null otherwise.
    static QPixmap IconPixmap(const QVariant& value);

    static const int s_iIconSpacing = 6;
};

} // namespace VantrelGUIToolkit
