#pragma once
// Device network SDK stand-in: picture download from a controller, picture
// upload, device parameters (the clock, fisheye mounting, the zero-channel
// zoom, the alarm-host output status), alarm-host control of the electric
// lock and the siren, the standard configuration and control of manual
// thermometry rules, and the last error. Calls report failure by result (false, or a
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
//   "WKL_SetDVRConfig"    false or {"error": n}        refuse the write (nothing is kept)
//   "WKL_AlarmHostAssistantControl"  false or {"error": n}   refuse the command (the output keeps its state)
//   "WKL_SetSTDConfig"    false or {"error": n}        refuse the rule
//   "WKL_STDControl"      false or {"error": n}        refuse the control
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

// The zero-channel zoom parameter of a channel (read with
// WKL_GET_ZOOM_PARAM, written with WKL_SET_ZOOM_PARAM), and the alarm-host
// output status of a device (channel -1, read with WKL_GET_ALARMHOST_OUTPUT).
// Each device keeps what was written to it per (login, channel) until the
// site is loaded again; it starts from the site's values.
enum : WKL_DWORD {
    WKL_SET_ZOOM_PARAM = 1106,
    WKL_GET_ZOOM_PARAM = 1107,
    WKL_GET_ALARMHOST_OUTPUT = 1191
};

struct WKL_ZOOM_PARAM
{
    WKL_DWORD dwSize;          // sizeof the record
    float fX;                  // the zoom point, fractions of the picture
    float fY;
    uint8_t byFlagA;           // 1: zoomed in
    uint8_t byFlagB;           // 0: zoom switched off
    uint8_t byRes[62];         // kept as written
};
static_assert(sizeof(WKL_ZOOM_PARAM) == 76, "the zoom parameter record is 76 bytes");

// The output status bytes of an alarm host.
enum : int { WKL_ALARMHOST_OUTPUT_SIREN = 0, WKL_ALARMHOST_OUTPUT_ELECLOCK = 1 };

struct WKL_ALARMHOST_OUTPUT_STATUS
{
    WKL_DWORD dwSize;          // sizeof the record
    uint8_t byOutputStatus[8]; // by WKL_ALARMHOST_OUTPUT_*: 0 closed, 1 open (other values as the device gives them)
    uint8_t byRes[92];
};
static_assert(sizeof(WKL_ALARMHOST_OUTPUT_STATUS) == 104, "the alarm-host output status record is 104 bytes");

// Writes the record of a command for a channel; dwInBufferSize must be the
// record's size. Nonzero on success.
WKL_BOOL WKL_SetDVRConfig(WKL_LONG lLoginId, WKL_DWORD dwCommand, WKL_LONG lChannel, const void* lpInBuffer,
                          WKL_DWORD dwInBufferSize);

// Alarm-host control: opens (WKL_ALARMHOST_OPEN) or closes the output
// dwNumber (from 1) of the kind dwType of the device. A device without that
// output refuses with WKL_ERR_NOT_SUPPORTED. Success changes the state that
// WKL_GET_ALARMHOST_OUTPUT reads.
enum : WKL_DWORD { WKL_ALARMHOST_ELECLOCK = 1, WKL_ALARMHOST_SIREN = 4 };
enum : WKL_DWORD { WKL_ALARMHOST_CLOSE = 0, WKL_ALARMHOST_OPEN = 1 };
WKL_BOOL WKL_AlarmHostAssistantControl(WKL_LONG lLoginId, WKL_DWORD dwType, WKL_DWORD dwNumber, WKL_DWORD dwCommand);

// Standard configuration and control. The records are sized for the
// platform: callers pass sizeof, never a fixed number.
enum : WKL_DWORD {
    WKL_SET_MANUALTHERM = 6708,     // set a manual thermometry rule: condition the 4-byte channel, input WKS_MANUAL_THERMOMETRY
    WKL_DEL_MANUALTHERM_RULE = 6778 // delete one: condition WKL_MANUALTHERM_DELETE_COND
};

struct WKL_STD_CONFIG
{
    void* lpCondBuffer;
    WKL_DWORD dwCondSize;
    void* lpInBuffer;
    WKL_DWORD dwInSize;
    void* lpOutBuffer;
    WKL_DWORD dwOutSize;
    void* lpStatusBuffer;
    WKL_DWORD dwStatusSize;
    void* lpXmlBuffer;
    WKL_DWORD dwXmlSize;
    uint8_t byDataType;
    uint8_t byRes[23];
};

struct WKL_STD_CONTROL
{
    void* lpCondBuffer;
    WKL_DWORD dwCondSize;
    uint8_t byRes[72];
};

// A manual thermometry rule.
struct WKS_MANUAL_THERMOMETRY
{
    WKL_DWORD dwSize;          // sizeof the record
    WKL_DWORD dwChannel;
    uint8_t byRes1[16];
    uint8_t byRuleId;          // offset 24: the rule's description starts here
    uint8_t byEnabled;         // offset 25
    uint8_t byRes2[1214];      // the rule's points and temperatures, travelling as the caller filled them
};
static_assert(sizeof(WKS_MANUAL_THERMOMETRY) == 1240, "the manual thermometry rule record is 1240 bytes");

struct WKL_MANUALTHERM_DELETE_COND
{
    WKL_DWORD dwSize;          // sizeof the record
    WKL_DWORD dwChannel;
    uint8_t byRuleId;
    uint8_t byRes[63];
};
static_assert(sizeof(WKL_MANUALTHERM_DELETE_COND) == 72, "the rule deletion condition is 72 bytes");

// Nonzero on success; the sizes in the records must match what each command
// carries (WKL_ERR_PARAMETER otherwise). The device keeps the rules per
// (login, channel) by rule id; deleting a rule it does not keep succeeds
// (the journal says "existed": false).
WKL_BOOL WKL_SetSTDConfig(WKL_LONG lLoginId, WKL_DWORD dwCommand, WKL_STD_CONFIG* lpConfigParam);
WKL_BOOL WKL_STDControl(WKL_LONG lLoginId, WKL_DWORD dwCommand, WKL_STD_CONTROL* lpControlParam);

