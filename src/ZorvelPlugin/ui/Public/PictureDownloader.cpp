/*
 * Fetches a picture from a device by its URL and turns picture bytes into a pixmap. Download takes
 * the device object from the manager, looks up its login, lets the SDK fill a buffer of the size
 * the caller chose and returns a copy of the filled part. Decoding is a separate step, so bytes
 * from elsewhere can go through it too. Both steps report failure by returning false.
 */
#include "PictureDownloader.h"

#include <cstdint>
#include <memory>
#include <new>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <Corvane/Log.h>
#include <DevLinkSDK/DevLinkSDK.h>
#include <vantreldesk/DeviceStruct.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/IAbstractMorvDeviceManager.h>

#include "common/HostObjectHandle.h"
#include "common/PluginContext.h"

namespace StatusMonitorPlugin {

bool CPictureDownloader::Download(const QByteArray& baDeviceGUID, const QByteArray& baPictureUrl,
                                  unsigned int nBufferSize, QByteArray& baPicture)
{
    // Cleared first, so after a failure the caller holds an empty array and not an earlier
    // picture.
    baPicture.clear();
    if (baDeviceGUID.isEmpty() || baPictureUrl.isEmpty() || nBufferSize == 0) {
        return false;
    }
    vantreldesk::IAbstractMorvDeviceManager* pManager = CPluginContext::Instance()->GetDeviceManager();
    if (!pManager) {
        return false;
    }
    // The device object goes back to the manager on every path from here.
    const DeviceHandle device = AcquireDevice(pManager, baDeviceGUID.toStdString());
    if (!device) {
        return false;
    }

    DeviceStruct struDevice;
    if (!pManager->GetDeviceStruct(struDevice, device->GetDeviceGUID())) {
        return false;
    }
    std::unique_ptr<char[]> pBuffer(new (std::nothrow) char[nBufferSize]);
    if (!pBuffer) {
        CORVANE_LOG_ERROR("VAD", "[CPictureDownloader::Download] Allocate memory failed.");
        return false;
    }
    WKL_DWORD dwLength = 0;
    if (!WKL_GetPicture_V30(struDevice.struAbstract.nLoginID, baPictureUrl.constData(), pBuffer.get(), nBufferSize,
                            &dwLength)) {
        return false;
    }
    // The device reports the length; never read past what the buffer holds.
    if (dwLength > nBufferSize) {
        CORVANE_LOG_ERROR("VAD", "[CPictureDownloader::Download] Picture length %u exceeds the buffer of %u bytes.",
                          static_cast<unsigned int>(dwLength), nBufferSize);
        return false;
    }
    // Copies the bytes, since the buffer is freed on return. A reported length of 0 also returns
    // true, with an empty array that Decode then refuses.
    baPicture = QByteArray(pBuffer.get(), static_cast<int>(dwLength));
    return true;
}

bool CPictureDownloader::Decode(const QByteArray& baPicture, QPixmap& pixmap)
{
    if (baPicture.isEmpty()) {
        return false;
    }
    QByteArray baData(baPicture);
    QBuffer buffer(&baData);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return false;
    }
    QImageReader reader(&buffer);
    // The size is asked for before read(), so a picture that is too large is refused before its
    // pixels are decoded. The product is formed in 64 bits: 70000 x 70000 is 4900000000, more than
    // an int holds.
    const QSize size = reader.size();
    if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > kMaxDecodePixels) {
        CORVANE_LOG_ERROR("VAD", "[CPictureDownloader::Decode] A picture of %d x %d is larger than the decoder accepts.",
                          size.width(), size.height());
        return false;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return false;
    }
    // Not touched before this line, so the earlier failures leave the caller's pixmap as it was.
    pixmap = QPixmap::fromImage(image);
    return !pixmap.isNull();
}

bool CPictureDownloader::Decode(const char* pData, std::size_t nSize, QPixmap& pixmap)
{
    if (!pData || nSize == 0 || nSize > static_cast<std::size_t>(INT32_MAX)) {
        return false;
    }
    // fromRawData copies nothing; the caller's memory must stay valid until the call returns. The
    // limit above keeps the cast to int from overflowing.
    return Decode(QByteArray::fromRawData(pData, static_cast<int>(nSize)), pixmap);
}

} // namespace StatusMonitorPlugin
