/*
 * Fills a fixed-size byte block with the temperatures and outlines of a camera's rules at a given
 * time. Build starts from zeros, then writes each rule at its stride through the little-endian
 * helpers, converting temperatures to the unit and points to thousandths. The rule count is
 * written last, since it is known only after the points have been looked at. Nothing is kept
 * between calls, so equal arguments give equal blocks.
 */
#include "ThermalBlock.h"

#include <cmath>
#include <cstring>

#include <QtEndian>

namespace sim { namespace video {

namespace ThermalBlock {

namespace {

// The scene warms and cools by up to 1 % over a minute; rules drift out of step.
constexpr double kDriftShare = 0.01;
constexpr double kDriftPeriodMs = 60000.0;
constexpr double kPi = 3.14159265358979323846;
constexpr int kThousandths = 1000;

void PutInt32(QByteArray& block, int nOffset, qint32 nValue)
{
    // Nothing checks the offset here: callers must keep nOffset + 4 within the block.
    qToLittleEndian<qint32>(nValue, block.data() + nOffset);
}

void PutFloat(QByteArray& block, int nOffset, float fValue)
{
    quint32 nBits = 0;
    // The float's bits are copied into an integer so that the byte order can be set without a
    // numeric conversion.
    std::memcpy(&nBits, &fValue, sizeof nBits);
    qToLittleEndian<quint32>(nBits, block.data() + nOffset);
}

qint32 Thousandths(qreal dFraction)
{
    // Clamped before rounding: 0.25 gives 250, 1.7 gives 1000 and 0.0004 gives 0.
    return qint32(std::lround(qBound<qreal>(0.0, dFraction, 1.0) * kThousandths));
}

// A temperature in degrees Celsius in the block's unit.
float InUnit(double dCelsius, int nUnit)
{
    switch (nUnit) {
    case kFahrenheit: return float(dCelsius * 9.0 / 5.0 + 32.0);
    case kKelvin: return float(dCelsius + 273.15);
    default: return float(dCelsius);
    }
}

// A temperature difference in the block's unit.
float DifferenceInUnit(double dCelsius, int nUnit)
{
    // A difference has no zero point to shift: 10 degrees Celsius apart is 18 Fahrenheit, not 50,
    // and the same 10 in kelvin.
    return nUnit == kFahrenheit ? float(dCelsius * 9.0 / 5.0) : float(dCelsius);
}

} // namespace

QByteArray Build(const QVector<SiteThermalRule>& rules, int nUnit, qint64 nUtcMs)
{
    QByteArray block(kSize, '\0');
    PutInt32(block, kUnitOffset, nUnit);
    const int nRules = qMin(rules.size(), kMaxRules);
    int nWithPoints = 0;
    for (int i = 0; i < nRules; ++i) {
        const SiteThermalRule& rule = rules.at(i);
        const int nBase = kRuleStride * i;
        // The index shifts the phase by one radian per rule. Rule 0 peaks at 1.01 a quarter period
        // in, at 15000 ms. One factor scales all four temperatures of a rule, so minimum, average
        // and maximum keep their order.
        const double dDrift = 1.0 + kDriftShare * std::sin(2.0 * kPi * double(nUtcMs) / kDriftPeriodMs + i);
        PutInt32(block, nBase + kRuleTypeOffset, rule.type);
        PutFloat(block, nBase + kRuleMinOffset, InUnit(rule.fMin * dDrift, nUnit));
        PutFloat(block, nBase + kRuleMaxOffset, InUnit(rule.fMax * dDrift, nUnit));
        PutFloat(block, nBase + kRuleAvgOffset, InUnit(rule.fAvg * dDrift, nUnit));
        PutFloat(block, nBase + kRuleDiffOffset, DifferenceInUnit(rule.fDiff * dDrift, nUnit));

        // The usual room is (208 + 116 - 192) / 8 = 16 points, up to the next rule's type field;
        // rule 20 has 4188 / 8 = 523.
        const int nRoom = i == kMaxRules - 1 ? kMaxPointsLastRule : kMaxPointsPerRule;
        const int nPoints = qMin(rule.points.size(), nRoom);
        PutInt32(block, nBase + kRulePointCountOffset, nPoints);
        bool bKept = false;   // a point a reader keeps: not at (0, 0)
        for (int j = 0; j < nPoints; ++j) {
            const qint32 nX = Thousandths(rule.points.at(j).x());
            const qint32 nY = Thousandths(rule.points.at(j).y());
            const int nAt = nBase + kRulePointsOffset + kPointSize * j;
            PutInt32(block, nAt, nX);
            PutInt32(block, nAt + 4, nY);
            // Tests the rounded values, because those are what a reader sees: a point at (0.0004,
            // 0) counts as (0, 0).
            bKept = bKept || nX != 0 || nY != 0;
        }
        if (bKept) {
            ++nWithPoints;
        }
    }
    // Rules without such a point are still written above but not counted, so this can be less than
    // nRules. At most 21, it fits the byte.
    block[kRuleCountOffset] = char(quint8(nWithPoints));
    return block;
}

} // namespace ThermalBlock

}} // namespace sim::video
