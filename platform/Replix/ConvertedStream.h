#pragma once
// What a recording device streams in converted (transcoded) playback: the
// picture size of each resolution code and the rate of each frame-rate code
// of the convert menu. A code the device does not know keeps the
// recording's own value.
#include <QSize>

namespace Replix {

namespace ConvertedStream {

// The picture size of a resolution code (1: CIF 352x288, 3: 4CIF 704x576,
// 28: 2560x1920, ...); an empty size for an unknown code.
QSize PictureSize(int nResolutionCode);

// Frames a second of a frame-rate code (1: 1/16, ..., 14: 15, 16: 22);
// 0 for "Full Frame" (code 0: the camera's rate) and unknown codes.
double FrameRate(int nFrameRateCode);

} // namespace ConvertedStream

} // namespace Replix
