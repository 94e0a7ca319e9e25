/*
 * Builds and reads the text addresses under which pictures are requested. Variable text is
 * percent-encoded when an address is built and decoded only after the address has been split, so
 * the separators keep their meaning. A joined address has to be split at kSeparator by the
 * receiver before each half goes to Parse.
 */
#include "PictureAddress.h"

#include <QStringList>
#include <QUrl>

namespace sim {

const char* const CPictureAddress::kSeparator = "##";

namespace {
const QString kCapturePrefix = QStringLiteral("sim://capture/");
const QString kPhotoPrefix = QStringLiteral("sim://photo/");

// GUIDs and card numbers go into the path percent-encoded, so that a "/"
// or "#" in them cannot change how the address is read.
QString Encode(const QString& str)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(str));
}

QString Decode(const QString& str)
{
    return QUrl::fromPercentEncoding(str.toLatin1());
}
} // namespace

QString CPictureAddress::Capture(const QString& strReaderGuid, quint32 nAlarmId, qint64 tSwipe)
{
    return kCapturePrefix + Encode(strReaderGuid) + QLatin1Char('/') + QString::number(nAlarmId)
        + QLatin1Char('/') + QString::number(tSwipe);
}

QString CPictureAddress::Photo(const QString& strCardNo)
{
    return kPhotoPrefix + Encode(strCardNo);
}

QString CPictureAddress::ForSwipe(const QString& strReaderGuid, quint32 nAlarmId, qint64 tSwipe,
                                  const QString& strCardNo, bool bIdCard)
{
    QString str = Capture(strReaderGuid, nAlarmId, tSwipe);
    if (bIdCard && !strCardNo.isEmpty()) {
        str += QLatin1String(kSeparator) + Photo(strCardNo);
    }
    return str;
}

PictureAddress CPictureAddress::Parse(const QString& strAddress)
{
    PictureAddress addr;
    // A single built address cannot contain "##", because "#" is encoded as %23.
    if (strAddress.contains(QLatin1String(kSeparator))) {
        return addr;
    }
    if (strAddress.startsWith(kCapturePrefix)) {
        // A "/" inside the GUID is written as %2F, so a well-formed address has exactly three
        // parts here.
        const QStringList parts = strAddress.mid(kCapturePrefix.size()).split(QLatin1Char('/'));
        if (parts.size() != 3 || parts.at(0).isEmpty()) {
            return addr;
        }
        bool bIdOk = false;
        bool bTimeOk = false;
        const quint32 nId = parts.at(1).toUInt(&bIdOk);
        const qint64 t = parts.at(2).toLongLong(&bTimeOk);
        if (!bIdOk || !bTimeOk) {
            return addr;
        }
        // The kind is set only after all checks have passed; every early return hands back an
        // untouched Invalid result.
        addr.kind = PictureAddress::Kind::Capture;
        addr.strReaderGuid = Decode(parts.at(0));
        addr.nAlarmId = nId;
        addr.tSwipe = t;
    } else if (strAddress.startsWith(kPhotoPrefix)) {
        const QString strCard = strAddress.mid(kPhotoPrefix.size());
        if (strCard.isEmpty() || strCard.contains(QLatin1Char('/'))) {
            return addr;
        }
        addr.kind = PictureAddress::Kind::Photo;
        addr.strCardNo = Decode(strCard);
    }
    return addr;
}

} // namespace sim
