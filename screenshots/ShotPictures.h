#pragma once
// What the screenshot programs share: where a picture goes, and which
// simulated camera and second a drawn video shows (the code strip at the top
// of every frame of the simulated site, read back from the picture itself,
// so a check fails when the video is not in the picture).
#include <algorithm>

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <sim/video/FrameRenderer.h>

namespace ShotPictures {

struct StripReading
{
    bool bFound = false;
    int nCamera = -1;
    qint64 nSecond = -1;
};

// The code strip drawn where a visible widget under pRoot lies in shot (a
// grab of pRoot): the first widget, smallest first, whose top holds a strip
// (the window the frames are drawn into is the smallest that holds a whole
// frame; a larger one around it, or a plain one, may read as a strip of
// camera 0 or 0xFFFF, which no site has).
inline StripReading StripShown(const QImage& shot, const QWidget* pRoot)
{
    QList<const QWidget*> lstCandidates;
    for (const QWidget* p : pRoot->findChildren<QWidget*>()) {
        if (p->isVisibleTo(pRoot) && p->width() >= 192 && p->height() >= 64) {
            lstCandidates.append(p);
        }
    }
    std::sort(lstCandidates.begin(), lstCandidates.end(), [](const QWidget* a, const QWidget* b) {
        return a->width() * a->height() < b->width() * b->height();
    });
    const qreal dRatio = shot.devicePixelRatio();
    for (const QWidget* p : lstCandidates) {
        const QRect rc(p->mapTo(pRoot, QPoint(0, 0)) * dRatio, p->size() * dRatio);
        for (int d = 0; d <= 2; ++d) {
            quint16 uCamera = 0;
            quint32 uSeconds = 0;
            // The right half of the strip carries no code; a pane draws its
            // state icons there (playback, speed), over the picture.
            QImage frame = shot.copy(rc.adjusted(d, d, -d, -d)).convertToFormat(QImage::Format_RGB32);
            QPainter painter(&frame);
            painter.fillRect(QRect(frame.width() / 2 + 2, 0, frame.width(),
                                   frame.height() / sim::video::CFrameRenderer::kStripHeightDivisor + 2),
                             Qt::white);
            painter.end();
            // All bits dark or all light is no camera: a plain area read as a strip.
            if (sim::video::CFrameRenderer::DecodeStrip(frame, &uCamera, &uSeconds) && uCamera != 0
                && uCamera != 0xFFFF) {
                StripReading reading;
                reading.bFound = true;
                reading.nCamera = uCamera;
                reading.nSecond = uSeconds;
                return reading;
            }
        }
    }
    return StripReading();
}

// Writes image as strName into the folder ZORVEL_SCREENSHOT_DIR names; true
// when it was written or no folder is asked for.
inline bool Save(const QImage& image, const QString& strName)
{
    const QByteArray baDir = qgetenv("ZORVEL_SCREENSHOT_DIR");
    if (baDir.isEmpty()) {
        return true;
    }
    const QString strDir = QString::fromLocal8Bit(baDir);
    QDir().mkpath(strDir);
    return image.save(QDir(strDir).filePath(strName));
}

} // namespace ShotPictures
