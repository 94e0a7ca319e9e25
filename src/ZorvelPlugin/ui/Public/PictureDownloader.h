#pragma once
// Downloads a picture that an access controller keeps (a picture captured
// at a card swipe, the photo of an ID card) through the device SDK, with
// the login id of the controller's device record, into a buffer of a given
// size. The views decode the bytes from memory.
#include <cstddef>

#include <QByteArray>
#include <QString>

class QPixmap;

namespace StatusMonitorPlugin {

class CPictureDownloader
{
public:
    // Buffer sizes of the views: the holder views and the ID card take 1 MB,
    // the picture preview panel 3 MB.
    static const unsigned int kHolderBufferSize = 1048576;
    static const unsigned int kPreviewBufferSize = 3145728;

    // baDeviceGUID and baPictureUrl are the bytes handed to the host and to
    // the SDK. True with the picture's bytes in baPicture; false, with
    // baPicture empty, when the GUID or the address is empty, when there is
    // no device manager, device or device record, when the buffer cannot be
    // had, when the SDK fails, and when the length it reports does not fit
    // the buffer (logged). The device object is released on every path.
    static bool Download(const QByteArray& baDeviceGUID, const QByteArray& baPictureUrl, unsigned int nBufferSize,
                         QByteArray& baPicture);

    // Decodes picture bytes from a device or the host. A picture whose
    // header claims more than kMaxDecodePixels is refused before it is
    // decoded (a small file can claim a huge picture), and logged. False,
    // with pixmap untouched, for bytes that are no picture.
    static bool Decode(const QByteArray& baPicture, QPixmap& pixmap);
    static bool Decode(const char* pData, std::size_t nSize, QPixmap& pixmap);
    static const qint64 kMaxDecodePixels = 40LL * 1000 * 1000;
};

} // namespace StatusMonitorPlugin
