#pragma once
// Picture addresses of the simulated site, as the controllers name the
// pictures they keep and serve through the device SDK:
//
//   sim://capture/<reader guid>/<alarm id>/<swipe time, time_t seconds>
//       the picture that the camera of a card reader took at a swipe; it is
//       served by the controller that owns the reader.
//   sim://photo/<card no>
//       the registered photo of the person who holds the card, as the
//       controller keeps it for the ID-card view; served by every controller.
//
// After a swipe the host reports one address for the event. A swipe with
// ID-card data reports both pictures in one text joined by "##"
// ("<capture address>##<photo address>"); the receiver splits it, and the
// joined text itself names no picture.
#include <QString>
#include <ctime>

namespace sim {

struct PictureAddress
{
    enum class Kind { Invalid, Capture, Photo };
    Kind kind = Kind::Invalid;
    QString strReaderGuid;   // capture
    quint32 nAlarmId = 0;    // capture
    qint64 tSwipe = 0;       // capture
    QString strCardNo;       // photo
};

class CPictureAddress
{
public:
    static QString Capture(const QString& strReaderGuid, quint32 nAlarmId, qint64 tSwipe);
    static QString Photo(const QString& strCardNo);
    // The address the host reports for a swipe: the capture alone, or the
    // capture and the holder's photo joined by "##" when the swipe carries
    // ID-card data (and a card number).
    static QString ForSwipe(const QString& strReaderGuid, quint32 nAlarmId, qint64 tSwipe,
                            const QString& strCardNo, bool bIdCard);
    // Reads one address; Kind::Invalid for anything else (a joined "##" text included).
    static PictureAddress Parse(const QString& strAddress);

    static const char* const kSeparator; // "##"
};

} // namespace sim
