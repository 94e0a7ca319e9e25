#pragma once
// The latest thermometry result of a thermal camera's live stream: the
// measuring rules' outlines in the pane's window pixels (announced with
// SignalRealRect) and the temperatures of one rule for the pane's press
// read-out. Each pane owns one; the live-view controller registers it with
// the live-preview library, whose callback hands every result over.
//
// SetThermometricData runs on the library's thread, the rest on the GUI
// thread; one mutex guards the result buffer, the window size and the
// no-data flag.
#include <cstdint>

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPolygon>

#include "controller/ThermometryRecord.h"

// The size of one thermometry result; a longer delivery is cut to it.
constexpr int kThermometricResultSize = ThermometryRecord::kSize;

// The read-out of one rule (laid out like Avcore::TemperatureData); values
// rounded to one decimal, 0 where not read.
struct RuleTemperature
{
    float fMax = 0.0f;          // maximum temperature
    float fMin = 0.0f;          // minimum temperature
    float fAverage = 0.0f;      // average temperature
    float fDifference = 0.0f;   // temperature difference
    float fCurrent = 0.0f;      // a point rule's temperature
    uint32_t nUnit = 0;         // 0 Celsius, 1 Fahrenheit, 2 Kelvin
    bool bNoData = false;       // true: nothing to show
    int nType = 0;              // the rule type
};

class CThermometricData : public QObject
{
    Q_OBJECT
public:
    static constexpr int kThermometricResultSize = ::kThermometricResultSize;
    // Rules 0 to 20 are described in a result.
    static constexpr int kRuleCount = ThermometryRecord::kRuleCount;

    // Offsets into the result (little-endian).
    static constexpr int kUnitOffset = ThermometryRecord::kUnitOffset;         // uint32: 0 Celsius, 1 Fahrenheit, 2 Kelvin
    static constexpr int kRuleCountOffset = ThermometryRecord::kRuleCountOffset;    // uint8: rules that carry points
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
        RuleArea = 1,    // maximum, minimum, average and difference
        RuleLine = 2,    // maximum, minimum and average
        RulePoint = 3,   // one temperature
    };

    // No parent; the buffer is allocated (zeros), size 0 x 0, data present.
    CThermometricData();
    ~CThermometricData() override;

    // The pixel size onto which rule points are scaled (the pane's video area).
    void SetWindowSize(int nWidth, int nHeight);
    // Takes in a result of nLength bytes (at most kThermometricResultSize are
    // copied, the rest of the buffer is zero). Null data or a negative length
    // changes nothing; length 0 marks the data as missing and emits nothing.
    // Otherwise emits SignalRealRect (also with an empty map) after the lock
    // is released.
    void SetThermometricData(const char* pData, int nLength);
    // One rule's temperatures; no data after an empty result, for a rule
    // whose values are all zero and for an index outside 0 to 20.
    RuleTemperature GetRuleTemperature(int nIndex);

signals:
    // The outlines of the result's rules in pixels, keyed by rule index.
    void SignalRealRect(QMap<int, QPolygon> mapRects);

private:
    // Readers of the buffer; the caller holds the lock and checks the bounds.
    int32_t ReadInt(int nOffset) const;
    float ReadFloat(int nOffset) const;
    // The outlines of the result now in the buffer (lock held).
    QMap<int, QPolygon> BuildOutlines() const;

    char* m_pData = nullptr;   // kThermometricResultSize bytes, owned
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bNoData = false;
    QMutex m_mutex;            // guards the four members above
};
