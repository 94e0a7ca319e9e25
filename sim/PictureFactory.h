#pragma once
// The pictures that the simulated controllers keep: generated JPEG images,
// so that a person's registered photo and a picture captured at a swipe can
// be told apart at a glance.
//   photo:   a head-and-shoulders silhouette on the person's photo colour,
//            with the name and the card number below it (240 x 300);
//   capture: a camera frame (dark scene, corner marks, a recording dot) with
//            the reader's name, the alarm id and the swipe time (640 x 480).
#include <QByteArray>
#include <QImage>
#include <QString>

#include "SiteModel.h"

namespace sim {

class CPictureFactory
{
public:
    static QImage PhotoImage(const SitePerson& person);
    static QImage CaptureImage(const SiteReader& reader, quint32 nAlarmId, qint64 tSwipe);
    // JPEG bytes of an image, encoded in memory.
    static QByteArray ToJpeg(const QImage& image);

    // The JPEG that the controller strControllerGuid serves for an address
    // (see PictureAddress.h). False with a reason when the controller keeps
    // no such picture: an unknown or malformed address, a joined "##" text,
    // a reader of another controller, a card the site does not know.
    static bool PictureForAddress(const QString& strAddress, const QString& strControllerGuid,
                                  QByteArray* pJpeg, QString* pReason);
};

} // namespace sim
