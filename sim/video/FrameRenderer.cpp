#include "FrameRenderer.h"

#include <cmath>

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>

#include <sim/Site.h>

namespace sim { namespace video {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A door of the site is open while its lock is released (lock state 1), as
// the controller reports it after an open or remain-open command.
constexpr int kLockReleased = 1;

QColor CameraColor(int nCameraId)
{
    // Hues spread apart for neighbouring ids; dark enough for white text.
    const int nHue = (nCameraId * 67 + 20) % 360;
    return QColor::fromHsv(nHue < 0 ? nHue + 360 : nHue, 150, 130);
}

int StripHeight(int nHeight)
{
    return qMax(1, nHeight / CFrameRenderer::kStripHeightDivisor);
}

// Cell k spans [CellLeft(k), CellLeft(k + 1)).
int CellLeft(int k, int nWidth)
{
    return static_cast<int>(std::lround(static_cast<double>(k) * nWidth / CFrameRenderer::kStripCellDivisor));
}

void DrawStrip(QPainter& painter, QSize size, quint16 nCamera, quint32 nSeconds)
{
    const int nStrip = StripHeight(size.height());
    painter.fillRect(QRect(0, 0, size.width(), nStrip), Qt::white);
    const quint64 nCode = (static_cast<quint64>(nCamera) << 32) | nSeconds;
    for (int k = 0; k < CFrameRenderer::kStripCells; ++k) {
        if ((nCode >> (CFrameRenderer::kStripCells - 1 - k)) & 1u) {
            const int nLeft = CellLeft(k, size.width());
            painter.fillRect(QRect(nLeft, 0, CellLeft(k + 1, size.width()) - nLeft, nStrip), Qt::black);
        }
    }
}

// The scene in a 1000 x 1000 space, seen through the PTZ view.
void DrawScene(QPainter& painter, const QColor& color, qint64 nUtcMs, int nDoorState)
{
    const QColor colorFloor = color.darker(160);
    painter.fillRect(QRectF(0, 0, 1000, 640), color);
    painter.fillRect(QRectF(0, 640, 1000, 360), colorFloor);

    // A grid on the floor, so that pan and zoom can be seen.
    painter.setPen(QPen(color.lighter(130), 3));
    for (int x = 0; x <= 1000; x += 125) {
        painter.drawLine(QPointF(x, 640), QPointF(500 + (x - 500) * 1.6, 1000));
    }

    if (nDoorState >= 0) {
        // The linked door: a frame on the right; shut, the leaf fills it;
        // open, the leaf swings inwards and the opening shows dark.
        const QRectF rectFrame(700, 260, 200, 380);
        painter.setPen(QPen(QColor(40, 40, 40), 10));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rectFrame);
        if (nDoorState == 1) {
            painter.fillRect(rectFrame.adjusted(5, 5, -5, -5), QColor(20, 20, 20));
            QPainterPath leaf;
            leaf.moveTo(rectFrame.left() + 5, rectFrame.top() + 5);
            leaf.lineTo(rectFrame.left() + 70, rectFrame.top() + 40);
            leaf.lineTo(rectFrame.left() + 70, rectFrame.bottom() + 30);
            leaf.lineTo(rectFrame.left() + 5, rectFrame.bottom() - 5);
            leaf.closeSubpath();
            painter.setPen(QPen(QColor(60, 40, 20), 4));
            painter.setBrush(QColor(150, 100, 50));
            painter.drawPath(leaf);
        } else {
            painter.fillRect(rectFrame.adjusted(5, 5, -5, -5), QColor(150, 100, 50));
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(230, 200, 60));
            painter.drawEllipse(QPointF(rectFrame.right() - 30, rectFrame.center().y()), 12, 12);
        }
        QFont font;
        font.setPixelSize(40);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(nDoorState == 1 ? QColor(80, 230, 80) : QColor(230, 80, 80));
        painter.drawText(QRectF(rectFrame.left() - 40, rectFrame.bottom() + 10, rectFrame.width() + 80, 60),
                         Qt::AlignCenter, nDoorState == 1 ? QStringLiteral("OPEN") : QStringLiteral("SHUT"));
    }

    // The moving object: a ball on a slow figure, one round in 8 s across
    // and 5 s up and down.
    const double dSeconds = static_cast<double>(nUtcMs % 40000) / 1000.0;
    const QPointF ptBall(350 + 250 * std::sin(2 * kPi * dSeconds / 8.0), 520 + 200 * std::sin(2 * kPi * dSeconds / 5.0));
    painter.setPen(QPen(Qt::black, 4));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawEllipse(ptBall, 45, 45);
}

} // namespace

QImage CFrameRenderer::Render(int nCameraId, qint64 nUtcMs, QSize size, const PtzView& view)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const QSize sizeImage = image.size();
    image.fill(QColor(90, 90, 90));

    SiteCamera camera;
    const bool bKnown = nCameraId >= 0 && CSite::Instance().FindCamera(nCameraId, &camera);
    int nDoorState = -1;   // -1: no linked door; 0 shut; 1 open
    if (bKnown && camera.nLinkedDoorId >= 0) {
        SiteDoor door;
        if (CSite::Instance().FindDoor(camera.nLinkedDoorId, &door)) {
            nDoorState = door.nLockState == kLockReleased ? 1 : 0;
        }
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (bKnown) {
        painter.save();
        const double dZoom = qMax(1.0, view.dZoom);
        painter.scale(sizeImage.width() / 1000.0, sizeImage.height() / 1000.0);
        painter.translate(500, 500);
        painter.scale(dZoom, dZoom);
        painter.translate(-500 - view.dPan * 500, -500 - view.dTilt * 500);
        DrawScene(painter, CameraColor(nCameraId), nUtcMs, nDoorState);
        painter.restore();

        // Name and clock below the strip, not moved by the view.
        const int nStrip = StripHeight(sizeImage.height());
        const int nText = qMax(8, sizeImage.height() / 20);
        QFont font;
        font.setPixelSize(nText);
        font.setBold(true);
        painter.setFont(font);
        const QRect rectText(nText / 2, nStrip + nText / 3, sizeImage.width() - nText, nText + nText / 2);
        const QString strClock = QDateTime::fromMSecsSinceEpoch(nUtcMs, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        for (const QPoint& ptShadow : {QPoint(1, 1), QPoint(0, 0)}) {
            painter.setPen(ptShadow.isNull() ? Qt::white : Qt::black);
            painter.drawText(rectText.translated(ptShadow), Qt::AlignLeft | Qt::AlignVCenter, camera.strName);
            painter.drawText(rectText.translated(ptShadow), Qt::AlignRight | Qt::AlignVCenter, strClock);
        }
        if (camera.ptz.bPtz) {
            // Where the dome looks, in the bottom right corner, on a dark
            // plate that keeps it readable over the scene.
            const QString strReadout = PtzReadout(view);
            const QRect rectText = painter.fontMetrics().boundingRect(strReadout);
            const QRect rectPlate(sizeImage.width() - nText / 2 - rectText.width() - nText / 2,
                                  sizeImage.height() - nText * 2, rectText.width() + nText / 2, nText + nText / 2);
            painter.fillRect(rectPlate, QColor(0, 0, 0, 150));
            painter.setPen(Qt::white);
            painter.drawText(rectPlate, Qt::AlignCenter, strReadout);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    const quint32 nSeconds = static_cast<quint32>(qMax<qint64>(0, nUtcMs) / 1000);
    DrawStrip(painter, sizeImage, static_cast<quint16>(nCameraId), nSeconds);
    return image;
}

QString CFrameRenderer::PtzReadout(const PtzView& view)
{
    // Rounded first, so that a view a hair left of the centre reads +0.00.
    auto rounded = [](double d, double dPlaces) {
        const double dRounded = std::round(d * dPlaces) / dPlaces;
        return dRounded == 0.0 ? 0.0 : dRounded;
    };
    return QString::asprintf("P %+.2f T %+.2f Z %.1f", rounded(view.dPan, 100.0), rounded(view.dTilt, 100.0),
                             rounded(qMax(1.0, view.dZoom), 10.0));
}

bool CFrameRenderer::DecodeStrip(const QImage& frame, quint16* pCamera, quint32* pUtcSeconds)
{
    if (frame.isNull() || frame.width() < kStripCellDivisor || frame.height() < kStripHeightDivisor) {
        return false;
    }
    const QImage image = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32
                             ? frame
                             : frame.convertToFormat(QImage::Format_RGB32);
    const int nStrip = StripHeight(image.height());
    // The middle of each cell, away from its edges, which scaling blurs.
    const int nTop = nStrip / 4;
    const int nBottom = qMax(nTop, (nStrip * 3) / 4 - 1);
    auto cellGrey = [&](int k) {
        const double dLeft = static_cast<double>(k) * image.width() / kStripCellDivisor;
        const double dWidth = static_cast<double>(image.width()) / kStripCellDivisor;
        const int nLeft = static_cast<int>(std::floor(dLeft + dWidth * 0.3));
        const int nRight = qMax(nLeft, static_cast<int>(std::ceil(dLeft + dWidth * 0.7)) - 1);
        int nSum = 0;
        int nCount = 0;
        for (int y = nTop; y <= nBottom; ++y) {
            const QRgb* pLine = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = nLeft; x <= nRight && x < image.width(); ++x) {
                nSum += qGray(pLine[x]);
                ++nCount;
            }
        }
        return nCount ? nSum / nCount : 255;
    };
    // The strip is black and white: a cell in between, or a coloured
    // picture where the strip should be, is no strip.
    quint64 nCode = 0;
    for (int k = 0; k < kStripCells; ++k) {
        const int nGrey = cellGrey(k);
        if (nGrey > 70 && nGrey < 185) {
            return false;
        }
        nCode = (nCode << 1) | (nGrey <= 70 ? 1u : 0u);
    }
    // The rest of the strip is white.
    for (int k = kStripCells; k < kStripCellDivisor; k += 8) {
        if (cellGrey(k) < 185) {
            return false;
        }
    }
    if (pCamera) {
        *pCamera = static_cast<quint16>(nCode >> 32);
    }
    if (pUtcSeconds) {
        *pUtcSeconds = static_cast<quint32>(nCode & 0xFFFFFFFFu);
    }
    return true;
}

}} // namespace sim::video
