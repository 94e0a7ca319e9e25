#pragma once
// Where a press or click hits a thermometry rule's outline, for the live
// pane and the playback window alike.
#include <QPoint>
#include <QPolygon>
#include <QVector>

namespace VantrelPlayWindow {

// Half the side of the square a point rule is hit in, and half the height of
// the band a line rule is hit in, in pixels.
constexpr int kRuleHitMargin = 5;

// The outline a press is tested against: a point grows to a square, a line
// to a band around it; an area stays as it is.
inline QPolygon RuleHitOutline(const QPolygon& polygon)
{
    const int m = kRuleHitMargin;
    if (polygon.size() == 1) {
        const QPoint p = polygon.at(0);
        return QPolygon(QVector<QPoint>{{p.x() - m, p.y() - m}, {p.x() - m, p.y() + m},
                                        {p.x() + m, p.y() + m}, {p.x() + m, p.y() - m}});
    }
    if (polygon.size() == 2) {
        const QPoint p0 = polygon.at(0);
        const QPoint p1 = polygon.at(1);
        return QPolygon(QVector<QPoint>{{p0.x(), p0.y() - m}, {p0.x(), p0.y() + m},
                                        {p1.x(), p1.y() - m}, {p1.x(), p1.y() + m}});
    }
    return polygon;
}

} // namespace VantrelPlayWindow
