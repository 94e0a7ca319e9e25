/*
 * Paints shapes onto a frame with one QPainter, and turns the same shapes into nested Qt variants
 * for the journal. The two paths differ in what they accept: drawing skips shapes it cannot use,
 * while the journal list keeps an entry for each shape, whatever its type or number of points.
 */
#include "SharpDrawing.h"

#include <QPainter>
#include <QVariantMap>

namespace Avcore {

namespace {

QColor ColorOf(COLORREF clr)
{
    return QColor(GetRValue(clr), GetGValue(clr), GetBValue(clr));
}

} // namespace

void DrawSharps(QImage& frame, const std::vector<Sharp>& vecSharps)
{
    if (vecSharps.empty()) return;
    QPainter painter(&frame);
    for (const Sharp& s : vecSharps) {
        if (s.vecPoints.size() < 2) continue;
        // normalized() lets the two corners come in either order: (50,40) and (10,20) give the
        // same box as (10,20) and (50,40).
        const QRect rect = QRect(QPoint(s.vecPoints[0].x, s.vecPoints[0].y),
                                 QPoint(s.vecPoints[1].x, s.vecPoints[1].y)).normalized();
        const QColor color = ColorOf(s.clrColor);
        painter.setPen(QPen(color, 1));
        painter.setBrush(s.bFill ? QBrush(color) : QBrush(Qt::NoBrush));
        if (s.nType == Sharp::kBox) {
            painter.drawRect(rect);
        } else if (s.nType == Sharp::kFilledCircle) {
            // A circle is filled whatever bFill says, so this replaces the brush chosen above.
            painter.setBrush(QBrush(color));
            painter.drawEllipse(rect);
        }
    }
}

QVariantList SharpsForJournal(const std::vector<Sharp>& vecSharps)
{
    QVariantList lstSharps;
    for (const Sharp& s : vecSharps) {
        QVariantList lstPoints;
        for (const POINT& pt : s.vecPoints) {
            // One [x, y] pair a point (operator<< would append the two values).
            lstPoints.append(QVariant(QVariantList{static_cast<int>(pt.x), static_cast<int>(pt.y)}));
        }
        lstSharps << QVariantMap{{"type", s.nType}, {"fill", s.bFill}, {"color", static_cast<uint>(s.clrColor)},
                                 {"points", lstPoints}};
    }
    return lstSharps;
}

} // namespace Avcore
