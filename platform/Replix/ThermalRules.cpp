/*
 * Draws thermometry rules over a frame, finds the rule under a point and decodes one rule's values
 * from a thermometry block. The three functions share no state and need no order of calls. Rule
 * points are fractions of the whole picture: drawing maps them through the shown region to frame
 * pixels, while the hit test scales them to picture pixels, so kReachPx counts pixels in both.
 */
#include "ThermalRules.h"

#include <cmath>
#include <cstring>

#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QtEndian>

#include <sim/video/DisplayRegion.h>
#include <sim/video/ThermalBlock.h>

namespace Replix {

namespace ThermalRules {

namespace {

namespace TB = sim::video::ThermalBlock;

// Does no range check; ReadRule tests the block size first. The bits are brought into host byte
// order as an integer and then copied, as reading them through a cast pointer would break the
// aliasing rules.
float FloatAt(const QByteArray& block, int nOffset)
{
    const quint32 nBits = qFromLittleEndian<quint32>(block.constData() + nOffset);
    float f = 0.0f;
    static_assert(sizeof(f) == sizeof(nBits), "32-bit float");
    std::memcpy(&f, &nBits, sizeof(f));
    return f;
}

double DistanceToSegment(const QPointF& pt, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double dLen2 = QPointF::dotProduct(ab, ab);
    // t is the position of the nearest point along the segment, bounded to 0..1 so that it stays
    // between the ends. From (0,0) to (10,0), the point (13,4) gives 1.3, bounded to 1, and a
    // distance of 5. A segment without length is measured from a.
    const double t = dLen2 > 0.0 ? qBound(0.0, QPointF::dotProduct(pt - a, ab) / dLen2, 1.0) : 0.0;
    return QLineF(pt, a + t * ab).length();
}

} // namespace

void DrawOutlines(QImage& frame, const QVector<sim::SiteThermalRule>& vecRules, const float arrRegion[4])
{
    if (vecRules.isEmpty() || frame.isNull()) return;
    // Picture fractions to frame pixels through the part of the picture shown.
    QRectF rectShown(0.0, 0.0, 1.0, 1.0);
    if (!sim::video::DisplayRegion::IsWholePicture(arrRegion)) {
        rectShown = QRectF(QPointF(qBound(0.0f, arrRegion[0], 1.0f), qBound(0.0f, arrRegion[1], 1.0f)),
                           QPointF(qBound(0.0f, arrRegion[2], 1.0f), qBound(0.0f, arrRegion[3], 1.0f)));
        // An empty region would make toFrame divide by zero, so the whole picture stands in.
        if (rectShown.isEmpty()) rectShown = QRectF(0.0, 0.0, 1.0, 1.0);
    }
    // With 0.5 to 1.0 shown across a frame 800 wide, x = 0.75 lands on pixel 400.
    const auto toFrame = [&](const QPointF& pt) {
        return QPointF((pt.x() - rectShown.left()) / rectShown.width() * frame.width(),
                       (pt.y() - rectShown.top()) / rectShown.height() * frame.height());
    };
    QPainter painter(&frame);
    painter.setPen(QPen(QColor(0, 255, 0), 2));
    painter.setBrush(Qt::NoBrush);
    for (const sim::SiteThermalRule& rule : vecRules) {
        QPolygonF polygon;
        for (const QPointF& pt : rule.points) polygon << toFrame(pt);
        if (polygon.isEmpty()) continue;
        if (rule.type == sim::SiteThermalRule::kPoint || polygon.size() == 1) {
            const QPointF c = polygon.first();
            painter.drawLine(c - QPointF(kReachPx, 0), c + QPointF(kReachPx, 0));
            painter.drawLine(c - QPointF(0, kReachPx), c + QPointF(0, kReachPx));
        } else if (rule.type == sim::SiteThermalRule::kLine) {
            painter.drawPolyline(polygon);
        } else {
            painter.drawPolygon(polygon);
        }
    }
}

int RuleAt(const QVector<sim::SiteThermalRule>& vecRules, int nWidth, int nHeight, float fX, float fY)
{
    if (nWidth <= 0 || nHeight <= 0 || !std::isfinite(fX) || !std::isfinite(fY)) return -1;
    // Measured in pixels, as fractions would stretch the reach on a picture that is not square. At
    // width 640, a point rule at x = 0.5 is hit from 0.505 (3.2 pixels off) but not from 0.51
    // (6.4).
    const QPointF ptAt(double(fX) * nWidth, double(fY) * nHeight);
    for (int i = 0; i < vecRules.size(); ++i) {
        const sim::SiteThermalRule& rule = vecRules[i];
        QPolygonF polygon;
        for (const QPointF& pt : rule.points) polygon << QPointF(pt.x() * nWidth, pt.y() * nHeight);
        if (polygon.isEmpty()) continue;
        bool bHit = false;
        if (rule.type == sim::SiteThermalRule::kPoint || polygon.size() == 1) {
            bHit = QLineF(ptAt, polygon.first()).length() <= kReachPx;
        } else if (rule.type == sim::SiteThermalRule::kLine) {
            for (int j = 1; j < polygon.size() && !bHit; ++j) {
                bHit = DistanceToSegment(ptAt, polygon[j - 1], polygon[j]) <= kReachPx;
            }
        } else {
            bHit = polygon.containsPoint(ptAt, Qt::WindingFill);
        }
        if (bHit) return i;
    }
    return -1;
}

bool ReadRule(const QByteArray& block, int nRule, Avcore::TemperatureData& struData)
{
    // The reads below rely on this test for staying inside the block. On false, struData keeps
    // what it held.
    if (nRule < 0 || nRule >= TB::kMaxRules || block.size() < TB::kSize) return false;
    const int nBase = TB::kRuleStride * nRule;
    struData = Avcore::TemperatureData();
    // Read without nBase: the block has one unit for all its rules.
    struData.nUnit = qFromLittleEndian<quint32>(block.constData() + TB::kUnitOffset);
    struData.nType = qFromLittleEndian<qint32>(block.constData() + nBase + TB::kRuleTypeOffset);
    struData.fMin = FloatAt(block, nBase + TB::kRuleMinOffset);
    struData.fMax = FloatAt(block, nBase + TB::kRuleMaxOffset);
    struData.fAverage = FloatAt(block, nBase + TB::kRuleAvgOffset);
    struData.fDifference = FloatAt(block, nBase + TB::kRuleDiffOffset);
    struData.fCurrent = struData.fAverage;
    struData.bNoData = false;
    return true;
}

} // namespace ThermalRules

} // namespace Replix
