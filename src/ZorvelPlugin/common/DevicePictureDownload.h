#pragma once
// Downloads a picture that an access controller keeps (a picture captured at
// a swipe, an ID-card photo) through the device SDK into a buffer of a given
// size. The device object is handed back to the host's device manager on
// every path, and the length the device reports is checked against the
// buffer before a byte is used.
#include <QByteArray>
#include <QString>

namespace StatusMonitorPlugin {

class CDevicePictureDownload
{
public:
    enum Result
    {
        Downloaded = 0,
        NoArguments,       // the device GUID or the address is empty
        NoDeviceManager,
        NoDevice,          // the host knows no device of that GUID
        NoDeviceRecord,
        NoMemory,          // the buffer could not be allocated
        DownloadFailed,    // the device SDK refused
        LengthPastBuffer,  // the device reported more bytes than the buffer holds
    };

    // baPicture receives the bytes the device returned (empty unless
    // Downloaded); pReportedLength, when given, the length the device reported.
    static Result Download(const QString& strDeviceGUID, const QString& strPictureUrl, unsigned int nBufferSize,
                           QByteArray& baPicture, unsigned int* pReportedLength = nullptr);
};

} // namespace StatusMonitorPlugin
