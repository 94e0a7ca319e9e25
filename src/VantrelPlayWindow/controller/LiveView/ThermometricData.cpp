#include "controller/LiveView/ThermometricData.h"

#include <cmath>
#include <cstring>

#include <QMetaType>
#include <QMutexLocker>
#include <QString>
#include <QtEndian>

namespace {

// A value within this distance of zero counts as "not measured".
constexpr float kZeroTolerance = 0.00001f;

bool IsZero(float fValue)
{
    return std::fabs(fValue) <= kZeroTolerance;
}

// Rounded to one decimal the way the read-out shows it: formatted with one
// digit after the point and read back.
float RoundToTenth(float fValue)
{
    return QString::number(static_cast<double>(fValue), 'f', 1).toFloat();
}

// A point's pixel coordinate, truncated toward zero; a garbage point far
// outside the window is held at the int range instead of overflowing.
int ToPixel(int nWindowSize, float fFraction)
{
    const float fPixel = static_cast<float>(nWindowSize) * fFraction;
    constexpr float kLimit = 2147483520.0f;   // the largest float below 2^31
    return static_cast<int>(qBound(-kLimit, fPixel, kLimit));
}

} // namespace

CThermometricData::CThermometricData()
    : QObject(nullptr), m_pData(new char[kThermometricResultSize]())
{
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
}

CThermometricData::~CThermometricData()
{
    delete[] m_pData;
}

int32_t CThermometricData::ReadInt(int nOffset) const
{
    return qFromLittleEndian<qint32>(m_pData + nOffset);
}

float CThermometricData::ReadFloat(int nOffset) const
{
    const quint32 nBits = qFromLittleEndian<quint32>(m_pData + nOffset);
    float fValue = 0.0f;
    std::memcpy(&fValue, &nBits, sizeof(fValue));
    return fValue;
}

void CThermometricData::SetWindowSize(int nWidth, int nHeight)
{
    QMutexLocker lock(&m_mutex);
    m_nWidth = nWidth;
    m_nHeight = nHeight;
}

void CThermometricData::SetThermometricData(const char* pData, int nLength)
{
    if (pData == nullptr || nLength < 0) {
        return;
    }
    QMap<int, QPolygon> mapRects;
    {
        QMutexLocker lock(&m_mutex);
        std::memset(m_pData, 0, kThermometricResultSize);
        if (nLength == 0) {
            m_bNoData = true;
            return;
        }
        m_bNoData = false;
        std::memcpy(m_pData, pData, static_cast<size_t>(qMin(nLength, kThermometricResultSize)));
        mapRects = BuildOutlines();
    }
    emit SignalRealRect(mapRects);
}

QMap<int, QPolygon> CThermometricData::BuildOutlines() const
{
    QMap<int, QPolygon> mapRects;
    // A count of 0 never reaches 0 again below: every rule is visited.
    int nRemaining = static_cast<uint8_t>(m_pData[kRuleCountOffset]);
    for (int i = 0; i < kRuleCount; ++i) {
        const int nRule = kRuleStride * i;
        // A negative count reads no point; points are read while they end
        // inside the buffer.
        const int nPoints = ReadInt(nRule + kPointCountOffset);
        const int nFitting = (kThermometricResultSize - nRule - kPointsOffset) / kPointSize;
        const int nRead = qBound(0, nPoints, nFitting);
        QPolygon polygon;
        for (int j = 0; j < nRead; ++j) {
            const int nPoint = nRule + kPointsOffset + kPointSize * j;
            const float fx = static_cast<float>(ReadInt(nPoint)) / 1000.0f;
            const float fy = static_cast<float>(ReadInt(nPoint + 4)) / 1000.0f;
            if (IsZero(fx) && IsZero(fy)) {
                continue;
            }
            polygon.append(QPoint(ToPixel(m_nWidth, fx), ToPixel(m_nHeight, fy)));
        }
        if (polygon.isEmpty()) {
            continue;
        }
        mapRects.insert(i, polygon);
        if (--nRemaining == 0) {
            break;
        }
    }
    return mapRects;
}

RuleTemperature CThermometricData::GetRuleTemperature(int nIndex)
{
    RuleTemperature result;
    QMutexLocker lock(&m_mutex);
    result.bNoData = m_bNoData;
    if (m_bNoData) {
        return result;
    }
    if (nIndex < 0 || nIndex >= kRuleCount) {
        result.bNoData = true;
        return result;
    }
    const int nRule = kRuleStride * nIndex;
    result.nUnit = static_cast<uint32_t>(ReadInt(kUnitOffset));
    result.nType = ReadInt(nRule + kRuleTypeOffset);
    const float fMin = ReadFloat(nRule + kMinOffset);
    const float fMax = ReadFloat(nRule + kMaxOffset);
    const float fAverage = ReadFloat(nRule + kAverageOffset);
    const float fDifference = ReadFloat(nRule + kDifferenceOffset);
    switch (result.nType) {
    case RulePoint:
        if (IsZero(fAverage)) {
            result.bNoData = true;
        } else {
            result.fCurrent = RoundToTenth(fAverage);
        }
        break;
    case RuleArea:
        if (IsZero(fAverage) && IsZero(fMax) && IsZero(fMin) && IsZero(fDifference)) {
            result.bNoData = true;
        } else {
            result.fMax = RoundToTenth(fMax);
            result.fMin = RoundToTenth(fMin);
            result.fAverage = RoundToTenth(fAverage);
            result.fDifference = RoundToTenth(fDifference);
        }
        break;
    default:
        if (IsZero(fAverage) && IsZero(fMax) && IsZero(fMin)) {
            result.bNoData = true;
        } else {
            result.fMax = RoundToTenth(fMax);
            result.fMin = RoundToTenth(fMin);
            result.fAverage = RoundToTenth(fAverage);
        }
        break;
    }
    return result;
}
