/*
 * Fetches one captured picture from an access device into a byte array. The device is acquired
 * from its manager by GUID, its record supplies the login id, and the SDK writes the picture into
 * a temporary buffer of the caller's size. Each step that fails has its own result code, and the
 * device goes back to the manager on every path after it was acquired.
 */
#include "DevicePictureDownload.h"

#include <memory>
#include <new>

#include <DevLinkSDK/DevLinkSDK.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <vantreldesk/DeviceStruct.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/IAbstractMorvDeviceManager.h>

#include "common/PluginContext.h"

namespace StatusMonitorPlugin {

namespace {
// Hands a device object back to its manager when it goes out of scope.
class CDeviceRelease
{
public:
    // Both pointers must be non-null, as the destructor uses them without a check.
    CDeviceRelease(vantreldesk::IAbstractMorvDeviceManager* pManager, vantreldesk::IAbstractMorvDevice* pDevice)
        : m_pManager(pManager), m_pDevice(pDevice) {}
    ~CDeviceRelease() { m_pManager->ReleaseDevice(m_pDevice); }
    CDeviceRelease(const CDeviceRelease&) = delete;
    CDeviceRelease& operator=(const CDeviceRelease&) = delete;

private:
    vantreldesk::IAbstractMorvDeviceManager* m_pManager;
    vantreldesk::IAbstractMorvDevice* m_pDevice;
};
} // namespace

CDevicePictureDownload::Result CDevicePictureDownload::Download(const QString& strDeviceGUID,
                                                                const QString& strPictureUrl,
                                                                unsigned int nBufferSize, QByteArray& baPicture,
                                                                unsigned int* pReportedLength)
{
    // Outputs are reset first, so every early return leaves an empty picture and a reported length
    // of 0.
    baPicture.clear();
    if (pReportedLength) {
        *pReportedLength = 0;
    }
    if (strDeviceGUID.isEmpty() || strPictureUrl.isEmpty()) {
        return NoArguments;
    }
    vantreldesk::IAbstractMorvDeviceManager* pManager = CPluginContext::Instance()->GetDeviceManager();
    if (!pManager) {
        return NoDeviceManager;
    }
    vantreldesk::IAbstractMorvDevice* pDevice =
        pManager->AcquireDevice(VantrelGUIToolkit::ConvertFromUnicode(strDeviceGUID).toStdString());
    if (!pDevice) {
        return NoDevice;
    }
    // Created only after both null checks and before the next return, so later exits need no
    // release call of their own.
    const CDeviceRelease release(pManager, pDevice);

    DeviceStruct struDevice;
    if (!pManager->GetDeviceStruct(struDevice, pDevice->GetDeviceGUID())) {
        return NoDeviceRecord;
    }
    // The nothrow form gives null when memory runs out, which becomes a result code instead of an
    // exception.
    std::unique_ptr<char[]> pBuffer(new (std::nothrow) char[nBufferSize]);
    if (!pBuffer) {
        return NoMemory;
    }
    const QByteArray baUrl = VantrelGUIToolkit::ConvertFromUnicode(strPictureUrl);
    WKL_DWORD dwLength = 0;
    if (!WKL_GetPicture_V30(struDevice.struAbstract.nLoginID, baUrl.constData(), pBuffer.get(), nBufferSize,
                            &dwLength)) {
        return DownloadFailed;
    }
    // Set before the length check, so the caller learns the size even on LengthPastBuffer: a
    // 1000-byte buffer and a reported 1500 give that result with 1500 here and baPicture empty.
    if (pReportedLength) {
        *pReportedLength = static_cast<unsigned int>(dwLength);
    }
    // The device reports the length; never read past what the buffer holds.
    if (dwLength > nBufferSize) {
        return LengthPastBuffer;
    }
    // This constructor copies the bytes, which is needed because pBuffer is freed on return.
    baPicture = QByteArray(pBuffer.get(), static_cast<int>(dwLength));
    return Downloaded;
}

} // namespace StatusMonitorPlugin
