#pragma once
// What a window shows of a camera's picture: the display region (fractions
// of the picture) cut out and scaled to the window. The live and the
// playback sources make their window frames with it.
#include <QImage>
#include <QSize>

namespace sim { namespace video {

namespace DisplayRegion {

// All four fractions negative, right <= left or bottom <= top: the whole picture.
bool IsWholePicture(const float arrRegion[4]);

// The region of picture (fractions clamped to 0..1; an empty cut keeps the
// whole picture) scaled to sizeTarget, or to the picture's size when
// sizeTarget is empty. The picture itself when nothing changes.
QImage ForWindow(const QImage& picture, const float arrRegion[4], QSize sizeTarget);

} // namespace DisplayRegion

}} // namespace sim::video
