/*
 * Holds one thermometry block in a fixed buffer and serves it in two ways: rule outlines are
 * pushed by signal on a delivery, and one rule's temperatures are read on request.
 * SetThermometricData scales the outlines by the size last given to SetWndSize, so a new size
 * shows only from the next delivery on. The private readers don't lock; the methods that call them
 * hold the mutex.
 */
#include "controller/playback/PlaybackThermometricData.h"

#include <cmath>
#include <cstring>

#include <QMutexLocker>
#include <QString>

#include "controller/ThermometryRecord.h"

namespace VantrelPlayWindow {

using ThermometryRecord::IsZero;
using ThermometryRecord::RoundToTenth;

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
    return ThermometryRecord::ReadInt(m_pData, nOffset);
}

float CPlaybackThermometricData::ReadFloat(int nOffset) const
{
    return ThermometryRecord::ReadFloat(m_pData, nOffset);
}

void CPlaybackThermometricData::SetThermometricData(const char* pData, int iLength)
{
    if (pData == nullptr || iLength < 0) {
        return;
    }
    QMap<int, QPolygon> mapRects;
    {
        QMutexLocker lock(&m_mutex);
        // Zeroing first keeps a short block from being mixed with the tail of the previous one:
        // bytes past iLength read as zero.
        std::memset(m_pData, 0, kBlockSize);
        if (iLength == 0) {
            m_bInvalid = true;
            // Returning here also skips the signal, so receivers aren't told through it that the
            // outlines are gone.
            return;
        }
        m_bInvalid = false;
        std::memcpy(m_pData, pData, static_cast<size_t>(qMin(iLength, kBlockSize)));
        mapRects = BuildOutlines();
    }
    // Emitted from the local copy after the lock has ended: a directly connected slot may call
    // GetRuleTemperature, which would deadlock on this non-recursive mutex if it were still held.
    emit SignalRealPlaybackRect(mapRects);
}

QMap<int, QPolygon> CPlaybackThermometricData::BuildOutlines() const
{
    return ThermometryRecord::RuleOutlines(m_pData, m_iWidth, m_iHeight);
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
    // The index is tested before it becomes an offset, because the readers rely on their caller
    // for the bounds.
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
        // The area is rejected only if all four values are zero: a minimum of 0 with a maximum of
        // 12.34 stays valid and gives 0 and 12.3.
        if (IsZero(fAverage) && IsZero(fMax) && IsZero(fMin) && IsZero(fDifference)) {
            result.bInvalid = true;
        } else {
            result.fMax = RoundToTenth(fMax);
            result.fMin = RoundToTenth(fMin);
            result.fAverage = RoundToTenth(fAverage);
            result.fDifference = RoundToTenth(fDifference);
        }
        break;
    // Types other than 1 and 3 land here, also the 0 of a buffer not yet filled, whose zero values
    // then make the result invalid. The difference isn't passed on and stays 0.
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
