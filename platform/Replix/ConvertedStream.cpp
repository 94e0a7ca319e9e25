/*
 * Maps a converted stream's resolution and frame-rate codes to values through two constant tables,
 * each built on the first call of its function and only read afterwards.
 */
#include "ConvertedStream.h"

#include <QHash>

namespace Replix {

namespace ConvertedStream {

QSize PictureSize(int nResolutionCode)
{
    static const QHash<int, QSize> s_hashSizes{
        {0, QSize(528, 384)},     // DCIF
        {1, QSize(352, 288)},     // CIF
        {2, QSize(176, 144)},     // QCIF
        {3, QSize(704, 576)},     // 4CIF
        {4, QSize(704, 288)},     // CIF2
        {16, QSize(640, 480)},    // VGA
        {17, QSize(1600, 1200)},  // UXGA
        {18, QSize(800, 600)},    // SVGA
        {19, QSize(1280, 720)},   // HD720p
        {20, QSize(1280, 960)},   // XVGA
        {21, QSize(1600, 900)},   // HD900p
        {27, QSize(1920, 1080)},  // HD1080i
        {28, QSize(2560, 1920)},
        {29, QSize(1600, 304)},
        {30, QSize(2048, 1536)},
        {31, QSize(2448, 2048)}};
    // An unlisted code such as 5 yields a default QSize, which is -1 x -1 and not 0 x 0, so test
    // it with isEmpty() or isValid().
    return s_hashSizes.value(nResolutionCode);
}

double FrameRate(int nFrameRateCode)
{
    static const QHash<int, double> s_hashRates{
        {1, 1.0 / 16}, {2, 1.0 / 8}, {3, 1.0 / 4}, {4, 1.0 / 2}, {5, 1.0}, {6, 2.0}, {7, 4.0}, {8, 6.0},
        {9, 8.0}, {10, 10.0}, {11, 12.0}, {12, 16.0}, {13, 20.0}, {14, 15.0}, {15, 18.0}, {16, 22.0}};
    // Codes don't rise with the rate: 13 gives 20.0 but 14 gives 15.0.
    return s_hashRates.value(nFrameRateCode, 0.0);
}

} // namespace ConvertedStream

} // namespace Replix
