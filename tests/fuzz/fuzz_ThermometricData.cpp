// libFuzzer target: a live thermometry result as the live-preview library's
// callback hands it over, with the record's length apart from its bytes,
// onto a window of any size; then the read-out of every rule the outlines
// name, and of the indexes just outside the table.
//
// Input: int32 length (little-endian), uint16 window width, uint16 window
// height, then the result's bytes. The buffer handed over holds at least
// min(length, 8540) bytes (zeros after the input), as the library's record
// does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QMap>
#include <QPolygon>

#include "controller/LiveView/ThermometricData.h"

namespace {

constexpr size_t kHeaderSize = 8;

template <typename T>
T ReadLittleEndian(const uint8_t* pData)
{
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        value = static_cast<T>(value | (static_cast<T>(pData[i]) << (8 * i)));
    }
    return value;
}

volatile float g_fSink = 0.0f;   // keeps the read-outs from being optimised away

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < kHeaderSize) {
        return 0;
    }
    const int32_t nLength = static_cast<int32_t>(ReadLittleEndian<uint32_t>(pData));
    const int nWidth = ReadLittleEndian<uint16_t>(pData + 4);
    const int nHeight = ReadLittleEndian<uint16_t>(pData + 6);
    const size_t nBytes = nSize - kHeaderSize;
    const size_t nClaimed = nLength > 0 ? std::min<size_t>(static_cast<size_t>(nLength), kThermometricResultSize) : 0;
    std::vector<char> vecBuffer(std::max<size_t>({nBytes, nClaimed, 1}), '\0');
    std::memcpy(vecBuffer.data(), pData + kHeaderSize, nBytes);

    CThermometricData data;
    data.SetWindowSize(nWidth, nHeight);
    QMap<int, QPolygon> mapRects;
    QObject::connect(&data, &CThermometricData::SignalRealRect,
                     [&mapRects](QMap<int, QPolygon> mapGiven) { mapRects = mapGiven; });
    data.SetThermometricData(vecBuffer.data(), nLength);

    QList<int> lstKeys = mapRects.keys();
    lstKeys << -1 << CThermometricData::kRuleCount;
    for (int nKey : lstKeys) {
        const RuleTemperature rule = data.GetRuleTemperature(nKey);
        g_fSink = rule.fMax + rule.fMin + rule.fAverage + rule.fDifference + rule.fCurrent;
        for (const QPoint& pt : mapRects.value(nKey)) {
            g_fSink = g_fSink + static_cast<float>(pt.x()) - static_cast<float>(pt.y());
        }
    }
    return 0;
}
