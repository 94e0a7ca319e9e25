/*
 * Holds one pane's latest thermometry result as raw bytes and answers two needs from it. A
 * delivery replaces the bytes under the mutex, works out the rule outlines at the current window
 * size and emits them once the lock is gone. A later temperature query decodes a single rule from
 * the same bytes. The decoding itself is done by the ThermometryRecord functions.
 */
#include "controller/LiveView/ThermometricData.h"

#include <cmath>
#include <cstring>

#include <QMetaType>
#include <QMutexLocker>
#include <QString>

#include "controller/ThermometryRecord.h"

using ThermometryRecord::IsZero;
using ThermometryRecord::RoundToTenth;

CThermometricData::CThermometricData()
    : QObject(nullptr), m_pData(new char[kThermometricResultSize]())
{
    // The outlines are emitted on the delivering thread, and a queued connection can copy the
    // argument to the GUI thread only if its type is registered.
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
}

CThermometricData::~CThermometricData()
{
    delete[] m_pData;
}

int32_t CThermometricData::ReadInt(int nOffset) const
{
    return ThermometryRecord::ReadInt(m_pData, nOffset);
}

float CThermometricData::ReadFloat(int nOffset) const
{
    return ThermometryRecord::ReadFloat(m_pData, nOffset);
}

// Outlines already emitted are not rescaled; the new size takes effect with the next result.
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
        // Cleared first so that a delivery shorter than the buffer leaves no bytes of the previous
        // result behind it.
        std::memset(m_pData, 0, kThermometricResultSize);
        if (nLength == 0) {
            m_bNoData = true;
            return;
        }
        m_bNoData = false;
        std::memcpy(m_pData, pData, static_cast<size_t>(qMin(nLength, kThermometricResultSize)));
        mapRects = BuildOutlines();
    }
    // Emitted from a local map after unlocking: the mutex is not recursive, so a directly
    // connected slot that calls GetRuleTemperature would otherwise deadlock.
    emit SignalRealRect(mapRects);
}

QMap<int, QPolygon> CThermometricData::BuildOutlines() const
{
    return ThermometryRecord::RuleOutlines(m_pData, m_nWidth, m_nHeight);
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
    // The unit belongs to the whole result, so it has no rule offset; it and the type are filled
    // in even when the rule has no data.
    result.nUnit = static_cast<uint32_t>(ReadInt(kUnitOffset));
    result.nType = ReadInt(nRule + kRuleTypeOffset);
    const float fMin = ReadFloat(nRule + kMinOffset);
    const float fMax = ReadFloat(nRule + kMaxOffset);
    const float fAverage = ReadFloat(nRule + kAverageOffset);
    const float fDifference = ReadFloat(nRule + kDifferenceOffset);
    switch (result.nType) {
    case RulePoint:
        // The raw value is tested, not the rounded one: 0.04 counts as measured and is returned as
        // 0.0.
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
    // Lines and unknown types land here; their difference is ignored and stays 0.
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
