#pragma once
// The thermometry rules of a thermal camera as the playback shows and reads
// them: their outlines drawn over a frame, the rule at a point of the
// picture, and a rule's temperatures out of a frame's thermometry block.
#include <QByteArray>
#include <QImage>
#include <QVector>

#include <Avcore/TemperatureData.h>

#include <sim/SiteModel.h>

namespace Replix {

namespace ThermalRules {

// Pixels around a point rule and on each side of a line rule that still
// belong to the rule.
constexpr int kReachPx = 5;

// Draws each rule's outline onto the frame (an area as a closed polygon, a
// line as a line, a point as a small cross). arrRegion: the part of the
// picture the frame shows (fractions; the whole picture as the display
// region says it).
void DrawOutlines(QImage& frame, const QVector<sim::SiteThermalRule>& vecRules, const float arrRegion[4]);

// The first rule (in their order) that holds the point (fX, fY), in
// fractions of a picture of nWidth x nHeight; -1 when none or the size is
// empty.
int RuleAt(const QVector<sim::SiteThermalRule>& vecRules, int nWidth, int nHeight, float fX, float fY);

// Rule nRule's temperatures, type and the unit out of a thermometry block
// (sim::video::ThermalBlock); false when the block cannot hold the rule.
bool ReadRule(const QByteArray& block, int nRule, Avcore::TemperatureData& struData);

} // namespace ThermalRules

} // namespace Replix
