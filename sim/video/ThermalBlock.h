#pragma once
// The thermometry block a thermal camera's recorded (and live) video carries
// with every frame: 8540 bytes, little-endian, with the temperature unit,
// the number of measuring rules that carry points, and per rule (up to 21,
// rule i at 208 * i) its type, temperatures and outline points. Build()
// makes the block of a camera's rules as the site file gives them; the
// temperatures drift a little with the time, as a real scene's do.
#include <QByteArray>
#include <QVector>
#include <QtGlobal>

#include <sim/SiteModel.h>

namespace sim { namespace video {

namespace ThermalBlock {

constexpr int kSize = 8540;
constexpr int kMaxRules = 21;
constexpr int kRuleStride = 208;            // rule i's fields are at kRuleStride * i + their offset

// Offsets from the start of the block.
constexpr int kUnitOffset = 40;             // int32: 0 Celsius, 1 Fahrenheit, 2 kelvin
constexpr int kRuleCountOffset = 71;        // uint8: rules that carry at least one point
// Offsets of rule i's fields, to be added to kRuleStride * i.
constexpr int kRuleTypeOffset = 116;        // int32: 1 area, 2 line, 3 point
constexpr int kRuleMinOffset = 156;         // float
constexpr int kRuleMaxOffset = 160;         // float
constexpr int kRuleAvgOffset = 164;         // float; a point rule's temperature
constexpr int kRuleDiffOffset = 168;        // float
constexpr int kRulePointCountOffset = 188;  // int32
constexpr int kRulePointsOffset = 192;      // point j: int32 x, int32 y at + 8 * j, in thousandths
constexpr int kPointSize = 8;

// Points a rule can hold without running into the next rule's fields; the
// last rule (20) may use the rest of the block.
constexpr int kMaxPointsPerRule = (kRuleStride + kRuleTypeOffset - kRulePointsOffset) / kPointSize;   // 16
constexpr int kMaxPointsLastRule = (kSize - (kRuleStride * (kMaxRules - 1) + kRulePointsOffset)) / kPointSize;

// Temperature units.
constexpr int kCelsius = 0;
constexpr int kFahrenheit = 1;
constexpr int kKelvin = 2;

// The block of rules (temperatures in degrees Celsius, points as fractions
// 0..1 of the picture) at the time nUtcMs, in nUnit (0, 1, 2; any other
// value is written as given, with Celsius values). Always kSize bytes:
// rules after the 21st and points beyond the room of their rule are left
// out, fractions are clamped to 0..1. The rule count counts the rules
// written with at least one point off (0, 0), which readers skip.
QByteArray Build(const QVector<SiteThermalRule>& rules, int nUnit, qint64 nUtcMs);

} // namespace ThermalBlock

}} // namespace sim::video
