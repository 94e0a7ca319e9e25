/*
 * Encodes a picture into a JPEG or BMP file and builds the path names for such pictures. Save
 * checks the image, the suffix and the folder in that order before it opens a file, so a refused
 * request writes no picture. Every failure passes its reason through Fail. SnapshotPath touches no
 * disk, and the names it builds end in a suffix that Save accepts.
 */
#include "SnapshotWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace sim { namespace video {

namespace {

constexpr int kJpegQuality = 90;

void Fail(QString* pError, const QString& strText)
{
    if (pError) {
        *pError = strText;
    }
}

} // namespace

bool CSnapshotWriter::Save(const QImage& image, const QString& strPath, QString* pError)
{
    if (image.isNull()) {
        Fail(pError, QStringLiteral("There is no picture to write."));
        return false;
    }
    const QFileInfo info(strPath);
    const QString strSuffix = info.suffix().toLower();
    const char* szFormat = nullptr;
    // Minus one asks Qt for the format's default quality; only JPEG sets its own.
    int nQuality = -1;
    if (strSuffix == QLatin1String("jpg") || strSuffix == QLatin1String("jpeg")) {
        szFormat = "JPG";
        nQuality = kJpegQuality;
    } else if (strSuffix == QLatin1String("bmp")) {
        szFormat = "BMP";
    } else {
        Fail(pError, QStringLiteral("A picture is written as .jpg or .bmp, not as %1.").arg(strPath));
        return false;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath())) {
        Fail(pError, QStringLiteral("The folder %1 cannot be created.").arg(info.absolutePath()));
        return false;
    }
    // Written beside and renamed, so that a reader never sees half a picture.
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly)) {
        Fail(pError, QStringLiteral("%1 cannot be written: %2").arg(strPath, file.errorString()));
        return false;
    }
    if (!image.save(&file, szFormat, nQuality)) {
        // Drops what was encoded so far, so a picture already at strPath stays as it was.
        file.cancelWriting();
        Fail(pError, QStringLiteral("The picture cannot be encoded for %1.").arg(strPath));
        return false;
    }
    // The rename happens here, and errors from earlier writes surface here too, so success may not
    // be reported before this.
    if (!file.commit()) {
        Fail(pError, QStringLiteral("%1 cannot be written: %2").arg(strPath, file.errorString()));
        return false;
    }
    return true;
}

QString CSnapshotWriter::SnapshotPath(const QString& strFolder, int nCameraId, const QDateTime& t, int nPicType)
{
    // Camera 7 with folder D:/cap/ at 14:07:09.042 on 5 March 2024 gives
    // D:/cap/snapshot/cam7_20240305140709042.jpg; cleanPath drops the trailing slash. Two pictures
    // of one camera within the same millisecond share a name.
    return QStringLiteral("%1/snapshot/cam%2_%3.%4")
        .arg(QDir::cleanPath(strFolder))
        .arg(nCameraId)
        .arg(t.toString(QStringLiteral("yyyyMMddhhmmsszzz")))
        .arg(nPicType == kPicTypeBitmap ? QStringLiteral("bmp") : QStringLiteral("jpg"));
}

}} // namespace sim::video
