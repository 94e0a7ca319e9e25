#pragma once
// The device-access library: door and elevator commands and configuration
// documents exchanged with access controllers. Every call returns 0 on
// success and an error code otherwise.
#include <cstdint>

// The device a call goes to: the controller's GUID, zero-filled; a GUID of
// 256 bytes or more fills the field without a terminator.
struct struGatrixDevTarget
{
    char szDevID[256];
};

// A door command: the first value is always 1, the second the command code
// (0 remain open, 1 close, 2 open, 3 remain closed, 5 visitor call, 6 resident call).
struct struGatrixControlInfo
{
    int32_t nValue;
    int32_t nCommand;
};

// A manual capture: the picture size and quality codes of the controller's
// capture settings, and the full path of the file to write (local code page,
// zero-terminated inside the field).
struct struGatrixCaptureInfo
{
    int32_t nPicSize;
    int32_t nPicQuality;
    char szPicPath[256];
};

enum GatrixError : int
{
    GATRIX_OK = 0,
    GATRIX_ERR_NO_DEVICE = 7,      // no such controller, or it is offline
    GATRIX_ERR_PARAMETER = 17,     // a bad door number, command or document
    GATRIX_ERR_NOT_SUPPORTED = 23, // the controller does not answer this request
    GATRIX_ERR_WRITE_FILE = 34,    // the picture file could not be written
};

int Gatrix_DoControl(const struGatrixDevTarget& struTarget, int nDoorNo, struGatrixControlInfo struControl);

// Sends one configuration document (zero-terminated text) and writes the
// controller's answer into szReply, at most nReplySize bytes; the answer is
// zero-terminated only when it is shorter than the buffer. *pReplyLen gets
// the number of bytes written.
int Gatrix_GetDevConfig(const struGatrixDevTarget& struTarget, const char* szRequest,
                        char* szReply, unsigned int nReplySize, unsigned int* pReplyLen);

// Has the controller take a picture and writes it, as JPEG, to the path of
// the capture record. The folder must exist; the library creates none.
int Gatrix_DoCapture(const struGatrixDevTarget& struTarget, int nValue, struGatrixCaptureInfo& struCapture);
