#pragma once
// Pictures taken from a simulated camera's stream: written as JPEG or BMP
// (chosen by the file's suffix) under the capture folder's snapshot/.
#include <QDateTime>
#include <QImage>
#include <QString>

namespace sim { namespace video {

class CSnapshotWriter
{
public:
    // The host's picture type that asks for a bitmap; any other value means JPEG.
    static constexpr int kPicTypeBitmap = 1;

    // Writes the image to strPath: ".jpg"/".jpeg" as JPEG, ".bmp" as a
    // bitmap (the suffix in any case). The folder is created when missing.
    // False with the reason in *pError (may be null) for a null image, an
    // other suffix, or a folder or file that cannot be written.
    static bool Save(const QImage& image, const QString& strPath, QString* pError);
    // <strFolder>/snapshot/cam<id>_<yyyyMMddhhmmsszzz>.jpg, ".bmp" when
    // nPicType is kPicTypeBitmap; the time in t's own zone (local or UTC).
    static QString SnapshotPath(const QString& strFolder, int nCameraId, const QDateTime& t, int nPicType);
};

}} // namespace sim::video
