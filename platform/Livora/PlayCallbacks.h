#pragma once
// The callbacks a preview runs on its worker thread: the draw callback, with
// a device context on the frame about to be shown (window pixels), and the
// thermometry callback with the stream's additional data.
#include <cstdint>

#include <windows.h>

namespace Livora {

// nPort: the preview's play port; hDc: valid only during the call.
typedef void (*DrawFun)(long nPort, HDC hDc, void* pUser);

// Additional data of the stream (thermometry results).
struct AdditionalDataInfo
{
    int32_t nDataType = 0;
    const char* pData = nullptr;   // valid only during the call
    uint32_t nDataLen = 0;
};

typedef void (*ThermometricDataFun)(long nPort, const AdditionalDataInfo* pInfo, void* pUser);

} // namespace Livora
