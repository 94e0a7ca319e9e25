/*
 * Draws the pictures of the simulated site on demand and serves them as JPEG bytes. A request goes
 * through PictureForAddress, which parses the address, looks up the reader or person in CSite,
 * draws the matching image and encodes it. Nothing is cached, so each request draws anew from the
 * site data of that moment. CSite hands out copies, so the drawing runs without holding the site's
 * lock.
 */
#include "PictureFactory.h"

#include <QBuffer>
#include <QDateTime>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include "PictureAddress.h"
#include "Site.h"

namespace sim {

namespace {

// Text needs the GUI application's fonts; without one the picture is drawn
// without its texts.
bool CanDrawText()
{
    // The cast gives null both when there is no application object and when it is a plain
    // QCoreApplication.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// The text takes the painter's current pen colour, so callers set the pen first. The font set here
// stays on the painter afterwards.
void DrawCentredText(QPainter& p, const QRect& rect, const QString& strText, int nPixelSize, bool bBold)
{
    if (!CanDrawText()) {
        return;
    }
    QFont font = p.font();
    font.setPixelSize(nPixelSize);
    font.setBold(bBold);
    p.setFont(font);
    p.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, strText);
}

} // namespace

QImage CPictureFactory::PhotoImage(const SitePerson& person)
{
    QImage image(240, 300, QImage::Format_RGB32);
    // A colour text that Qt cannot read falls back to mid grey. The background and the silhouette
    // are both derived from this one colour: grey 120 gives about 162 behind and about 86 in
    // front.
    QColor colour(person.strPhotoColor);
    if (!colour.isValid()) {
        colour = QColor(120, 120, 120);
    }
    image.fill(colour.lighter(135));

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Shoulders and head, in the person's colour.
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(140));
    // The outline is symmetrical about x = 120, the middle of the image, and ends at y = 250,
    // where the name band begins.
    QPainterPath shoulders;
    shoulders.moveTo(30, 250);
    shoulders.cubicTo(30, 185, 80, 170, 120, 170);
    shoulders.cubicTo(160, 170, 210, 185, 210, 250);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.drawEllipse(QPointF(120, 110), 44, 52);
    // Name band.
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRect(0, 250, 240, 50);
    p.setPen(QColor(30, 30, 30));
    DrawCentredText(p, QRect(4, 252, 232, 26), person.strName, 17, true);
    DrawCentredText(p, QRect(4, 276, 232, 22), person.strCardNo, 13, false);
    // Painting is finished before the image is returned, as the painter would otherwise still be
    // active on it at that point.
    p.end();
    return image;
}

QImage CPictureFactory::CaptureImage(const SiteReader& reader, quint32 nAlarmId, qint64 tSwipe)
{
    QImage image(640, 480, QImage::Format_RGB32);
    // A dim scene: floor, a door and a figure in front of it.
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0.0, QColor(52, 58, 66));
    sky.setColorAt(1.0, QColor(22, 24, 28));
    QPainter p(&image);
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 360, 640, 120), QColor(70, 66, 60));
    p.fillRect(QRect(250, 130, 140, 230), QColor(96, 84, 70));
    p.setPen(QPen(QColor(150, 140, 120), 4));
    p.drawRect(QRect(250, 130, 140, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 12, 14));
    p.drawEllipse(QPointF(420, 250), 22, 26);
    p.drawRoundedRect(QRectF(392, 278, 56, 110), 16, 16);
    // Camera frame: corner marks and a recording dot.
    p.setPen(QPen(QColor(0, 230, 90), 4));
    // m is the distance of the marks from the edge and l the length of their arms: the top left
    // mark runs from (18, 18) to (64, 18) and to (18, 64), and the others mirror it in the 640 x
    // 480 frame.
    const int m = 18;
    const int l = 46;
    p.drawLine(m, m, m + l, m); p.drawLine(m, m, m, m + l);
    p.drawLine(640 - m, m, 640 - m - l, m); p.drawLine(640 - m, m, 640 - m, m + l);
    p.drawLine(m, 480 - m, m + l, 480 - m); p.drawLine(m, 480 - m, m, 480 - m - l);
    p.drawLine(640 - m, 480 - m, 640 - m - l, 480 - m); p.drawLine(640 - m, 480 - m, 640 - m, 480 - m - l);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 30, 30));
    p.drawEllipse(QPointF(600, 40), 9, 9);
    // Overlay texts: the reader, the time and the event.
    p.setPen(QColor(240, 240, 240));
    DrawCentredText(p, QRect(40, 26, 520, 30), reader.strName, 22, true);
    // The seconds are shown in the local time zone, so the same swipe reads differently on
    // machines set to different zones.
    const QString strTime = QDateTime::fromSecsSinceEpoch(tSwipe).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    DrawCentredText(p, QRect(40, 410, 560, 28), strTime, 20, false);
    DrawCentredText(p, QRect(40, 436, 560, 22), QStringLiteral("CAPTURE  #%1").arg(nAlarmId), 15, false);
    p.end();
    return image;
}

// The buffer writes straight into bytes. When the image cannot be encoded, for example because it
// is null, the caller sees an empty array and no other sign of it.
QByteArray CPictureFactory::ToJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// Both output pointers may be null. pJpeg is written only on success and pReason only on failure,
// so a caller must go by the return value and not by old content.
bool CPictureFactory::PictureForAddress(const QString& strAddress, const QString& strControllerGuid,
                                        QByteArray* pJpeg, QString* pReason)
{
    // Stores the reason and returns false, so that each failing branch below is a single return
    // statement.
    auto fail = [pReason](const QString& strWhy) {
        if (pReason) *pReason = strWhy;
        return false;
    };
    const PictureAddress addr = CPictureAddress::Parse(strAddress);
    switch (addr.kind) {
    case PictureAddress::Kind::Capture: {
        SiteReader reader;
        if (!CSite::Instance().FindReader(addr.strReaderGuid, &reader)) {
            return fail(QStringLiteral("unknown reader %1").arg(addr.strReaderGuid));
        }
        // A capture is served only by the controller that owns the reader. The photo branch has no
        // such test, so any controller GUID gets the photo of a known card.
        if (reader.strControllerGuid != strControllerGuid) {
            return fail(QStringLiteral("reader %1 belongs to another controller").arg(addr.strReaderGuid));
        }
        if (pJpeg) *pJpeg = ToJpeg(CaptureImage(reader, addr.nAlarmId, addr.tSwipe));
        return true;
    }
    case PictureAddress::Kind::Photo: {
        SitePerson person;
        if (!CSite::Instance().FindPersonByCard(addr.strCardNo, &person)) {
            return fail(QStringLiteral("unknown card %1").arg(addr.strCardNo));
        }
        if (pJpeg) *pJpeg = ToJpeg(PhotoImage(person));
        return true;
    }
    case PictureAddress::Kind::Invalid:
        break;
    }
    // Reached for Kind::Invalid only, as the other two cases return by themselves.
    return fail(QStringLiteral("no picture at \"%1\"").arg(strAddress));
}

} // namespace sim
