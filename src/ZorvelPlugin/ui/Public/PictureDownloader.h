#pragma once
// Downloads a picture that an access controller keeps (a picture captured
// at a card swipe, the photo of an ID card) through the device SDK, with
// the login id of the controller's device record, into a buffer of a given
// size. The views decode the bytes from memory.
#include <QByteArray>
#include <QString>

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
};

} // namespace StatusMonitorPlugin
