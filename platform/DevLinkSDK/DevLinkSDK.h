#pragma once
// Device network SDK stand-in: picture download from a controller, picture
// upload, device parameters (the clock, fisheye mounting), and the last error. Calls report failure by result (false, or a
// handle of -1) and leave the reason to WKL_GetLastError(), per thread.
//
// The simulated controllers serve the pictures of the site (see
// sim/PictureAddress.h for how picture addresses look). A test can script
// every call through StandIn::Script under the call's name:
//   "WKL_GetPicture_V30"  false                        fail with WKL_ERR_NO_PICTURE
//                         QVariantMap{"result": false, "error": n}   fail with error n
//                         QByteArray                   answer these bytes
//                         QVariantMap{"result": true, "data": bytes, "length": n}
//                             answer the bytes and report the length n; a
//                             length (or data) beyond the caller's buffer is
//                             reported as it is while no byte is written past
//                             the buffer, so that callers prove they check it
//   "WKL_UploadFile_V40"  false or {"error": n}        refuse the upload
//   "WKL_GetUploadState"  an int                       the state to report
//   "WKL_GetUploadResult" false, or a QByteArray       fail, or the result text
//   "WKL_GetDVRConfig"    false or {"error": n}        fail (WKL_ERR_DEVICE_OFFLINE, or n)
//   "WKL_GetLastError"    an int                       the error to report
// and delay them with Script::SetDelay.
#include <cstdint>

using WKL_BOOL = int;
using WKL_LONG = int32_t;
using WKL_DWORD = uint32_t;

// Last-error codes of this SDK.
enum : WKL_DWORD {
    WKL_ERR_NONE = 0,
    WKL_ERR_NOT_LOGGED_IN = 1,    // no device logged in under that login id
    WKL_ERR_PARAMETER = 2,        // a null or empty argument
    WKL_ERR_NO_PICTURE = 3,       // the device keeps no picture under that name
    WKL_ERR_BUFFER_TOO_SMALL = 4, // the picture does not fit the caller's buffer
    WKL_ERR_DEVICE_OFFLINE = 5,   // the device does not answer
    WKL_ERR_INVALID_HANDLE = 6,   // no upload under that handle
    WKL_ERR_UPLOAD_FAILED = 7,
    WKL_ERR_NO_SUCH_CHANNEL = 8,  // the device has no channel of that number
    WKL_ERR_NOT_SUPPORTED = 23,   // the device does not know the command
    WKL_ERR_CHECK_INFO_REFUSED = 1111 // the device refused a stream-key check
};

// Downloads the picture named szPictureName from the device logged in as
// lLoginId into pOutBuffer (dwBufferSize bytes); *pSizeReturned receives the
// picture's length. Nonzero on success.
WKL_BOOL WKL_GetPicture_V30(WKL_LONG lLoginId, const char* szPictureName, char* pOutBuffer,
                            WKL_DWORD dwBufferSize, WKL_DWORD* pSizeReturned);

// The last error of this thread's calls, the capability library's device
// errors included (a refused stream-key check: WKL_ERR_CHECK_INFO_REFUSED).
WKL_DWORD WKL_GetLastError();

// Upload of a picture to a device (type WKL_UPLOAD_PICTURE).
enum : WKL_DWORD { WKL_UPLOAD_PICTURE = 6 };
enum : WKL_LONG { WKL_UPLOAD_DONE = 1, WKL_UPLOAD_IN_PROGRESS = 2, WKL_UPLOAD_FAILED = 3 };

// The request record of a picture upload (160 bytes on the original 32-bit
// platform; here its size is sizeof(WKL_UPLOAD_PICTURE_REQUEST)).
struct WKL_UPLOAD_PICTURE_REQUEST
{
    WKL_DWORD dwSize;          // sizeof the record
    WKL_DWORD dwChannel;       // 1
    uint8_t byPictureType;     // 1
    uint8_t byRes1[15];
    const char* pPicture;      // the picture bytes
    WKL_DWORD dwPictureLen;
    uint8_t byRes2[124];
};

// Starts an upload; the handle, or -1 with the last error set.
WKL_LONG WKL_UploadFile_V40(WKL_LONG lLoginId, WKL_DWORD dwUploadType, const void* pInBuffer,
                            WKL_DWORD dwInBufferSize, const char* szFileName, void* pOutBuffer,
                            WKL_DWORD dwOutBufferSize);
// WKL_UPLOAD_DONE, WKL_UPLOAD_IN_PROGRESS or WKL_UPLOAD_FAILED (-1 for an unknown handle);
// *pProgress receives the percentage.
WKL_LONG WKL_GetUploadState(WKL_LONG lUploadHandle, WKL_DWORD* pProgress);
// The device's answer to a finished upload, as text, zero-terminated when it fits.
WKL_BOOL WKL_GetUploadResult(WKL_LONG lUploadHandle, void* pOutBuffer, WKL_DWORD dwOutBufferSize);
WKL_BOOL WKL_UploadClose(WKL_LONG lUploadHandle);

// Device parameters: WKL_GetDVRConfig reads the record of a command for a
// channel of the device logged in as lLoginId into lpOutBuffer, whose size
// must be the record's (dwOutBufferSize); *lpBytesReturned receives the
// length written. Nonzero on success; the last error says why not.
enum : WKL_DWORD {
    WKL_GET_TIMECFG = 118,          // the device's clock (channel -1), WKL_TIME
    WKL_GET_FISHEYE_CFG = 3211      // a fisheye channel's parameters, WKL_FISHEYE_CFG
};

// The device's clock, local time of the device.
struct WKL_TIME
{
    WKL_DWORD dwYear;
    WKL_DWORD dwMonth;
    WKL_DWORD dwDay;
    WKL_DWORD dwHour;
    WKL_DWORD dwMinute;
    WKL_DWORD dwSecond;
};
static_assert(sizeof(WKL_TIME) == 24, "the device clock record is 24 bytes");

// A fisheye channel's parameters: only the mount code is filled.
struct WKL_FISHEYE_CFG
{
    WKL_DWORD dwSize;          // sizeof the record
    uint8_t byRes1;
    uint8_t byMountType;       // 0 ceiling, 1 wall, 2 desktop (as the device gives it; others pass through)
    uint8_t byRes2[62];
};
static_assert(sizeof(WKL_FISHEYE_CFG) == 68, "the fisheye parameter record is 68 bytes");

WKL_BOOL WKL_GetDVRConfig(WKL_LONG lLoginId, WKL_DWORD dwCommand, WKL_LONG lChannel, void* lpOutBuffer,
                          WKL_DWORD dwOutBufferSize, WKL_DWORD* lpBytesReturned);
