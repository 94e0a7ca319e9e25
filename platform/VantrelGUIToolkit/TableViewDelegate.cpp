/*
 * Draws the icons of a table cell on top of the normally painted cell and widens the size hint so
 * that they fit. Icon values are read from the model by role, turned into pixmaps and laid out as
 * one centred row. Painting takes its rectangles from the static layout function, so a caller that
 * passes the same cell rectangle learns where the icons are drawn.
 */
#include "TableViewDelegate.h"

#include <QIcon>
#include <QImage>
#include <QPainter>

#include "ItemDataRole.h"

namespace VantrelGUIToolkit {

namespace {
const int s_arrIconRoles[] = {ItemMapLinkIconRole, ItemLiveVideoIconRole, ItemPictureIconRole};
const int s_iIconMargin = 2;
const int s_iDefaultIconSide = 16;
}

CTableViewDelegate::CTableViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QPixmap CTableViewDelegate::IconPixmap(const QVariant& value)
{
    switch (static_cast<int>(value.type())) {
    case QVariant::Pixmap:
        return value.value<QPixmap>();
    case QVariant::Image:
        return QPixmap::fromImage(value.value<QImage>());
    case QVariant::Icon: {
        const QIcon icon = value.value<QIcon>();
        const QList<QSize> lstSizes = icon.availableSizes();
        return icon.pixmap(lstSizes.isEmpty() ? QSize(s_iDefaultIconSide, s_iDefaultIconSide) : lstSizes.first());
    }
    default:
        return QPixmap();
    }
}

QVector<QPair<int, QRect>> CTableViewDelegate::IconLayout(const QRect& rcCell, const QModelIndex& index)
{
    QVector<QPair<int, QRect>> vecIcons;
    if (!index.isValid() || rcCell.isEmpty()) {
        return vecIcons;
    }
    // Kept at 1 or more so that a very low cell still gives a height to scale to: a cell 30 high
    // leaves 26, one 3 high leaves 1.
    const int iMaxHeight = qMax(1, rcCell.height() - 2 * s_iIconMargin);
    QVector<QPair<int, QSize>> vecSizes;
    int iTotalWidth = 0;
    for (int iRole : s_arrIconRoles) {
        const QPixmap pixmap = IconPixmap(index.data(iRole));
        if (pixmap.isNull()) {
            continue;
        }
        // The layout counts in device-independent pixels: a 32x32 pixmap with a ratio of 2 takes
        // 16x16.
        QSize size = pixmap.size() / qMax<qreal>(1.0, pixmap.devicePixelRatio());
        if (size.height() > iMaxHeight) {
            size = size.scaled(size.width(), iMaxHeight, Qt::KeepAspectRatio);
        }
        if (!vecSizes.isEmpty()) {
            iTotalWidth += s_iIconSpacing;
        }
        iTotalWidth += size.width();
        vecSizes.append(qMakePair(iRole, size));
    }
    // Icons too wide for the cell start at its left edge. Two icons 16 wide take 38 with the
    // spacing; in a cell 100 wide from x 0 they start at 31 and 53.
    int iX = rcCell.left() + qMax(0, (rcCell.width() - iTotalWidth) / 2);
    for (const QPair<int, QSize>& pairSize : qAsConst(vecSizes)) {
        const int iY = rcCell.top() + (rcCell.height() - pairSize.second.height()) / 2;
        vecIcons.append(qMakePair(pairSize.first, QRect(QPoint(iX, iY), pairSize.second)));
        iX += pairSize.second.width() + s_iIconSpacing;
    }
    return vecIcons;
}

void CTableViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QVector<QPair<int, QRect>> vecIcons = IconLayout(option.rect, index);
    if (vecIcons.isEmpty()) {
        return;
    }
    // The view goes on to use this painter for other cells, so the render hint must not stay set.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QPair<int, QRect>& pairIcon : vecIcons) {
        painter->drawPixmap(pairIcon.second, IconPixmap(index.data(pairIcon.first)));
    }
    painter->restore();
}

QSize CTableViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    int iWidth = 0;
    int iCount = 0;
    for (int iRole : s_arrIconRoles) {
        const QPixmap pixmap = IconPixmap(index.data(iRole));
        if (!pixmap.isNull()) {
            iWidth += pixmap.width() + (iCount++ ? s_iIconSpacing : 0);
        }
    }
    if (iCount) {
        size.setWidth(qMax(size.width(), iWidth + 2 * s_iIconMargin));
    }
    return size;
}

} // namespace VantrelGUIToolkit
