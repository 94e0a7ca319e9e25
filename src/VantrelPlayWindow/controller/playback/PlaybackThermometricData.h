#pragma once
// The latest thermometry block of a thermal camera's recording, as the
// playback library hands it over frame by frame: the measuring rules'
// outlines in window pixels (announced with SignalRealPlaybackRect) and the
// temperatures of one rule for the display window's read-out.
//
// SetThermometricData runs on the library's thread, everything else on the
// GUI thread; one mutex guards the block, the window size and the no-data
// flag.
#include <cstdint>

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPolygon>

#include "controller/ThermometryRecord.h"

namespace VantrelPlayWindow {

class CPlaybackThermometricData : public QObject
{
    Q_OBJECT
public:
    // The size of one block; a longer delivery is cut to it.
    static constexpr int kBlockSize = ThermometryRecord::kSize;
    // Rules 0 to 20 are described in a block.
    static constexpr int kRuleCount = ThermometryRecord::kRuleCount;

    // Offsets into the block (little-endian).
    static constexpr int kUnitOffset = ThermometryRecord::kUnitOffset;         // int32: 0 Celsius, 1 Fahrenheit, 2 kelvin
    static constexpr int kRuleCountOffset = ThermometryRecord::kRuleCountOffset;    // uint8: rules in the block
    static constexpr int kRuleStride = ThermometryRecord::kRuleStride;        // rule i starts at kRuleStride * i
    static constexpr int kRuleTypeOffset = ThermometryRecord::kRuleTypeOffset;    // int32
    static constexpr int kMinOffset = ThermometryRecord::kMinOffset;         // float
    static constexpr int kMaxOffset = ThermometryRecord::kMaxOffset;         // float
    static constexpr int kAverageOffset = ThermometryRecord::kAverageOffset;     // float; a point rule's temperature
    static constexpr int kDifferenceOffset = ThermometryRecord::kDifferenceOffset;  // float
    static constexpr int kPointCountOffset = ThermometryRecord::kPointCountOffset;  // int32
    static constexpr int kPointsOffset = ThermometryRecord::kPointsOffset;      // int32 x, int32 y per point, thousandths
    static constexpr int kPointSize = ThermometryRecord::kPointSize;

    enum RuleType
    {
        RuleArea = 1,
        RuleLine = 2,
        RulePoint = 3,
    };

    // The read-out of one rule; values rounded to one decimal, 0 where not
    // read.
    struct RuleTemperature
    {
        float fMax = 0.0f;
        float fMin = 0.0f;
        float fAverage = 0.0f;
        float fDifference = 0.0f;
        float fCurrent = 0.0f;   // a point rule's temperature
        int32_t nUnit = 0;       // copied from the block
        bool bInvalid = false;   // nothing to show
        int32_t nRuleType = 0;
    };

    // No parent; the buffer is allocated (zeros), size 0 x 0, data valid.
    CPlaybackThermometricData();
    ~CPlaybackThermometricData() override;

    // Takes in a block of iLength bytes (at most kBlockSize are copied).
    // Null data or a negative length changes nothing; length 0 marks the
    // data as missing. Otherwise emits SignalRealPlaybackRect (also with an
    // empty map) after the lock is released.
    void SetThermometricData(const char* pData, int iLength);
    // The pixel size onto which rule points are scaled.
    void SetWndSize(int iWidth, int iHeight);
    // One rule's temperatures; invalid after an empty block, for a rule
    // whose values are all zero and for an index outside 0 to 20.
    RuleTemperature GetRuleTemperature(int iRule);
    // Answers true; the block stays as it is.
    bool ClearThermometricData();

signals:
    // The outlines of the block's rules in pixels, keyed by rule index.
    void SignalRealPlaybackRect(QMap<int, QPolygon> mapRects);

private:
    // Readers of the block; the caller holds the lock and checks the bounds.
    int32_t ReadInt(int nOffset) const;
    float ReadFloat(int nOffset) const;
    // The outlines of the block now in the buffer (lock held).
    QMap<int, QPolygon> BuildOutlines() const;

    char* m_pData = nullptr;   // kBlockSize bytes, owned
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bInvalid = false;
    QMutex m_mutex;            // guards the four members above
};

} // namespace VantrelPlayWindow
