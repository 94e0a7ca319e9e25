#pragma once
// The pictures that the simulated site serves, as the views decode them:
// a reader's captured picture for a swipe and a card holder's photo, their
// addresses, and the placeholders of the host's resources.
//
//   panel.SetPictureInfo(TestSupport::kMainGuid, TestSupport::Capture(7));
//   QCOMPARE(TestSupport::Shown(label), TestSupport::CaptureImage(7));
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <sim/PictureAddress.h>
#include <sim/PictureFactory.h>
#include <sim/Site.h>

namespace TestSupport {

// The default site's main building controller and its first reader.
const QString kMainGuid = QStringLiteral("7C1E0A52-0001-4B8F-9D11-0000000000A1");
const QString kMainReader = QStringLiteral("MB-RDR-01");
const qint64 kSwipeTime = 1700000000;
const QString kPersonelImages =
    QStringLiteral(":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/");

// The address of a reader's captured picture for a swipe.
inline QString Capture(quint32 nAlarmId, const QString& strReader = kMainReader, qint64 tSwipe = kSwipeTime)
{
    return sim::CPictureAddress::Capture(strReader, nAlarmId, tSwipe);
}

// The JPEG bytes the controller serves for that address.
inline QByteArray CaptureJpeg(quint32 nAlarmId, const QString& strReader = kMainReader, qint64 tSwipe = kSwipeTime)
{
    sim::SiteReader reader;
    sim::CSite::Instance().FindReader(strReader, &reader);
    return sim::CPictureFactory::ToJpeg(sim::CPictureFactory::CaptureImage(reader, nAlarmId, tSwipe));
}

// The registered photo of a card's holder, as JPEG bytes.
inline QByteArray PhotoJpeg(const QString& strCardNo)
{
    sim::SitePerson person;
    sim::CSite::Instance().FindPersonByCard(strCardNo, &person);
    return sim::CPictureFactory::ToJpeg(sim::CPictureFactory::PhotoImage(person));
}

inline QImage Decoded(const QByteArray& baJpeg)
{
    QImage image;
    image.loadFromData(baJpeg);
    return image;
}

inline QImage CaptureImage(quint32 nAlarmId, const QString& strReader = kMainReader, qint64 tSwipe = kSwipeTime)
{
    return Decoded(CaptureJpeg(nAlarmId, strReader, tSwipe));
}

inline QImage PhotoImage(const QString& strCardNo)
{
    return Decoded(PhotoJpeg(strCardNo));
}

// A placeholder of the host's person pictures ("default_photo.png", ...).
inline QImage Placeholder(const char* szFile)
{
    return QPixmap(kPersonelImages + QLatin1String(szFile)).toImage();
}

} // namespace TestSupport
