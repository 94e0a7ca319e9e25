/*
 * Cuts a region, given as left, top, right and bottom fractions of the picture, and scales it to
 * the window.
 */
#include "DisplayRegion.h"

#include <QRectF>

namespace sim { namespace video {

namespace DisplayRegion {

bool IsWholePicture(const float arrRegion[4])
{
    const bool bAllNegative = arrRegion[0] < 0 && arrRegion[1] < 0 && arrRegion[2] < 0 && arrRegion[3] < 0;
    // A region without width or height also counts as the whole picture.
    return bAllNegative || arrRegion[2] <= arrRegion[0] || arrRegion[3] <= arrRegion[1];
}

QImage ForWindow(const QImage& picture, const float arrRegion[4], QSize sizeTarget)
{
    const QSize sizePicture = picture.size();
    QImage frame = picture;
    if (!IsWholePicture(arrRegion)) {
        const auto clamp = [](float f) { return qBound(0.0f, f, 1.0f); };
        const QRectF rectRegion(QPointF(clamp(arrRegion[0]) * sizePicture.width(), clamp(arrRegion[1]) * sizePicture.height()),
                                QPointF(clamp(arrRegion[2]) * sizePicture.width(), clamp(arrRegion[3]) * sizePicture.height()));
        // Rounds outwards to whole pixels: 0.25 to 0.5 of 101 columns is 25.25 to 50.5, giving
        // columns 25 to 50.
        const QRect rectCrop = rectRegion.toAlignedRect().intersected(frame.rect());
        // A region wholly outside, such as 1.2 to 1.5, clamps to nothing and keeps the full
        // picture.
        if (!rectCrop.isEmpty()) {
            frame = frame.copy(rectCrop);
        }
    }
    if (sizeTarget.isEmpty()) {
        // Without a target, a crop is enlarged back to the full picture's size.
        sizeTarget = sizePicture;
    }
    if (frame.size() != sizeTarget) {
        frame = frame.scaled(sizeTarget, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return frame;
}

} // namespace DisplayRegion

}} // namespace sim::video
