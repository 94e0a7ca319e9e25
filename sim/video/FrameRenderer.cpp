#include "FrameRenderer.h"

namespace sim { namespace video {

QImage CFrameRenderer::Render(int nCameraId, qint64 nUtcMs, QSize size, const PtzView& view)
{
    Q_UNUSED(nCameraId);
    Q_UNUSED(nUtcMs);
    Q_UNUSED(view);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

bool CFrameRenderer::DecodeStrip(const QImage& frame, quint16* pCamera, quint32* pUtcSeconds)
{
    Q_UNUSED(frame);
    Q_UNUSED(pCamera);
    Q_UNUSED(pUtcSeconds);
    return false;
}

}} // namespace sim::video
