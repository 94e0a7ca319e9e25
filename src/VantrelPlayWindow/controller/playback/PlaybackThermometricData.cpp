#include "controller/playback/PlaybackThermometricData.h"

#include <cmath>
#include <cstring>

#include <QMutexLocker>
#include <QString>
#include <QtEndian>

namespace VantrelPlayWindow {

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

} // namespace

CPlaybackThermometricData::CPlaybackThermometricData()
    : QObject(nullptr), m_pData(new char[kBlockSize]())
{
}

CPlaybackThermometricData::~CPlaybackThermometricData()
{
    delete[] m_pData;
}

int32_t CPlaybackThermometricData::ReadInt(int nOffset) const
{
    return qFromLittleEndian<qint32>(m_pData + nOffset);
}

float CPlaybackThermometricData::ReadFloat(int nOffset) const
{
    const quint32 nBits = qFromLittleEndian<quint32>(m_pData + nOffset);
    float fValue = 0.0f;
    std::memcpy(&fValue, &nBits, sizeof(fValue));
    return fValue;
}

void CPlaybackThermometricData::SetThermometricData(const char* pData, int iLength)
{
    if (pData == nullptr || iLength < 0) {
        return;
    }
    QMap<int, QPolygon> mapRects;
    {
        QMutexLocker lock(&m_mutex);
        std::memset(m_pData, 0, kBlockSize);
        if (iLength == 0) {
            m_bInvalid = true;
            return;
        }
        m_bInvalid = false;
        std::memcpy(m_pData, pData, static_cast<size_t>(qMin(iLength, kBlockSize)));
        mapRects = BuildOutlines();
    }
    emit SignalRealPlaybackRect(mapRects);
}

QMap<int, QPolygon> CPlaybackThermometricData::BuildOutlines() const
{
    QMap<int, QPolygon> mapRects;
    // A count of 0 never reaches 0 again below: every rule is visited.
    int nRemaining = static_cast<uint8_t>(m_pData[kRuleCountOffset]);
    for (int i = 0; i < kRuleCount; ++i) {
        const int nRule = kRuleStride * i;
        const int nPoints = ReadInt(nRule + kPointCountOffset);
        QPolygon polygon;
        for (int j = 0; j < nPoints; ++j) {
            const int nPoint = nRule + kPointsOffset + kPointSize * j;
            if (nPoint + kPointSize > kBlockSize) {
                break;
            }
            const float fx = static_cast<float>(ReadInt(nPoint)) / 1000.0f;
            const float fy = static_cast<float>(ReadInt(nPoint + 4)) / 1000.0f;
            if (IsZero(fx) && IsZero(fy)) {
                continue;
            }
            polygon.append(QPoint(static_cast<int>(static_cast<float>(m_iWidth) * fx),
                                  static_cast<int>(static_cast<float>(m_iHeight) * fy)));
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

void CPlaybackThermometricData::SetWndSize(int iWidth, int iHeight)
{
    QMutexLocker lock(&m_mutex);
    m_iWidth = iWidth;
    m_iHeight = iHeight;
}

CPlaybackThermometricData::RuleTemperature CPlaybackThermometricData::GetRuleTemperature(int iRule)
{
    RuleTemperature result;
    QMutexLocker lock(&m_mutex);
    if (m_bInvalid || iRule < 0 || iRule >= kRuleCount) {
        result.bInvalid = true;
        return result;
    }
    const int nRule = kRuleStride * iRule;
    result.nUnit = ReadInt(kUnitOffset);
    result.nRuleType = ReadInt(nRule + kRuleTypeOffset);
    const float fMin = ReadFloat(nRule + kMinOffset);
    const float fMax = ReadFloat(nRule + kMaxOffset);
    const float fAverage = ReadFloat(nRule + kAverageOffset);
    const float fDifference = ReadFloat(nRule + kDifferenceOffset);
    switch (result.nRuleType) {
    case RulePoint:
        if (IsZero(fAverage)) {
            result.bInvalid = true;
        } else {
            result.fCurrent = RoundToTenth(fAverage);
        }
        break;
    case RuleArea:
        if (IsZero(fAverage) && IsZero(fMax) && IsZero(fMin) && IsZero(fDifference)) {
            result.bInvalid = true;
        } else {
            result.fMax = RoundToTenth(fMax);
            result.fMin = RoundToTenth(fMin);
            result.fAverage = RoundToTenth(fAverage);
            result.fDifference = RoundToTenth(fDifference);
        }
        break;
    default:   // a line
        if (IsZero(fAverage) && IsZero(fMax) && IsZero(fMin)) {
            result.bInvalid = true;
        } else {
            result.fMax = RoundToTenth(fMax);
            result.fMin = RoundToTenth(fMin);
            result.fAverage = RoundToTenth(fAverage);
        }
        break;
    }
    return result;
}

bool CPlaybackThermometricData::ClearThermometricData()
{
    return true;
}

} // namespace VantrelPlayWindow
