#pragma once
// How the live-preview and playback libraries draw the shapes of SetRegion
// over a frame, and how they write a list of shapes into their journal.
#include <vector>

#include <QImage>
#include <QVariantList>

#include "Sharp.h"

namespace Avcore {

// Draws the shapes onto the frame: kBox as an outline (filled when bFill),
// kFilledCircle as a filled ellipse in the corners' box; other kinds and
// shapes with fewer than two points are skipped.
void DrawSharps(QImage& frame, const std::vector<Sharp>& vecSharps);

// The shapes as journal values: type, fill, colour and points of each.
QVariantList SharpsForJournal(const std::vector<Sharp>& vecSharps);

} // namespace Avcore
