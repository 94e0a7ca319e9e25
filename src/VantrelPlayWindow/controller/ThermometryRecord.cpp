/*
 * Decodes a thermometry result straight from its bytes, without mapping a struct onto it.
 * RuleOutlines walks the rules, reads their points through ReadInt and scales them to window
 * pixels. The functions keep no state and take no lock, so the caller must keep the bytes
 * unchanged during a call.
 */
#include "controller/ThermometryRecord.h"

#include <cmath>
#include <cstring>

#include <QString>
#include <QtEndian>
#include <QtGlobal>

namespace ThermometryRecord {

namespace {

constexpr float kZeroTolerance = 0.00001f;

// A point's pixel coordinate, truncated toward zero; a garbage point far
// outside the window is held at the int range instead of overflowing.
int ToPixel(int nWindowSize, float fFraction)
{
    const float fPixel = static_cast<float>(nWindowSize) * fFraction;
    constexpr float kLimit = 2147483520.0f;   // the largest float below 2^31
    return static_cast<int>(qBound(-kLimit, fPixel, kLimit));
}

} // namespace

bool IsZero(float fValue)
{
    return std::fabs(fValue) <= kZeroTolerance;
}

float RoundToTenth(float fValue)
{
    // For example, 36.46 becomes "36.5" and then 36.5; both conversions use the C locale, so the
    // decimal point always matches.
    return QString::number(static_cast<double>(fValue), 'f', 1).toFloat();
}

int32_t ReadInt(const char* pRecord, int nOffset)
{
    return qFromLittleEndian<qint32>(pRecord + nOffset);
}

float ReadFloat(const char* pRecord, int nOffset)
{
    // The byte order is settled on the integer bits, which are then copied into the float; this
    // needs no aligned address.
    const quint32 nBits = qFromLittleEndian<quint32>(pRecord + nOffset);
    float fValue = 0.0f;
    std::memcpy(&fValue, &nBits, sizeof(fValue));
    return fValue;
}

QMap<int, QPolygon> RuleOutlines(const char* pRecord, int nWidth, int nHeight)
{
    QMap<int, QPolygon> mapRects;
    // A count of 0 never reaches 0 again below: every rule is visited.
    int nRemaining = static_cast<uint8_t>(pRecord[kRuleCountOffset]);
    for (int i = 0; i < kRuleCount; ++i) {
        const int nRule = kRuleStride * i;
        const int nPoints = ReadInt(pRecord, nRule + kPointCountOffset);
        // Whole points that fit between this rule's first point and the end of the result: 1043
        // for rule 0, 523 for rule 20.
        const int nFitting = (kSize - nRule - kPointsOffset) / kPointSize;
        const int nRead = qBound(0, nPoints, nFitting);
        QPolygon polygon;
        for (int j = 0; j < nRead; ++j) {
            const int nPoint = nRule + kPointsOffset + kPointSize * j;
            const float fx = static_cast<float>(ReadInt(pRecord, nPoint)) / 1000.0f;
            const float fy = static_cast<float>(ReadInt(pRecord, nPoint + 4)) / 1000.0f;
            // Coordinates come in steps of 0.001, so only a stored (0, 0) is skipped; a point on
            // one edge, such as (0, 500), stays. In a window 1920 wide, a stored x of 500 becomes
            // pixel 960.
            if (IsZero(fx) && IsZero(fy)) {
                continue;
            }
            polygon.append(QPoint(ToPixel(nWidth, fx), ToPixel(nHeight, fy)));
        }
        if (polygon.isEmpty()) {
            continue;
        }
        mapRects.insert(i, polygon);
        // Only rules with an outline count: with a count of 2 and points in rules 0 and 3, the
        // scan ends after rule 3.
        if (--nRemaining == 0) {
            break;
        }
    }
    return mapRects;
}

} // namespace ThermometryRecord
