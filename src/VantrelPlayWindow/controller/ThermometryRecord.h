#pragma once
// The thermometry result the live-preview and the playback library deliver
// alike: its layout, its values, and the rule outlines it describes.
#include <cstdint>

#include <QMap>
#include <QPolygon>

namespace ThermometryRecord {

// The size of one result; a longer delivery is cut to it.
constexpr int kSize = 8540;
// Rules 0 to 20 are described in a result.
constexpr int kRuleCount = 21;

// Offsets into the result (little-endian).
constexpr int kUnitOffset = 40;         // 32-bit: 0 Celsius, 1 Fahrenheit, 2 Kelvin
constexpr int kRuleCountOffset = 71;    // uint8: rules that carry points
constexpr int kRuleStride = 208;        // rule i starts at kRuleStride * i
constexpr int kRuleTypeOffset = 116;    // int32
constexpr int kMinOffset = 156;         // float
constexpr int kMaxOffset = 160;         // float
constexpr int kAverageOffset = 164;     // float; a point rule's temperature
constexpr int kDifferenceOffset = 168;  // float
constexpr int kPointCountOffset = 188;  // int32
constexpr int kPointsOffset = 192;      // int32 x, int32 y per point, thousandths
constexpr int kPointSize = 8;

// A value within 0.00001 of zero counts as "not measured".
bool IsZero(float fValue);
// Rounded to one decimal the way the read-out shows it: formatted with one
// digit after the point and read back.
float RoundToTenth(float fValue);

// Values of a result of kSize bytes at a byte offset.
int32_t ReadInt(const char* pRecord, int nOffset);
float ReadFloat(const char* pRecord, int nOffset);

// The rules' outlines in the pixels of a window of the given size, keyed by
// rule index: points at (0, 0) are skipped, a rule without points has no
// outline, and the scan ends once as many outlines as the rule count at
// kRuleCountOffset are found (a count of 0 scans every rule). A negative
// point count reads no point; points are read while they end inside the
// result.
QMap<int, QPolygon> RuleOutlines(const char* pRecord, int nWidth, int nHeight);

} // namespace ThermometryRecord
