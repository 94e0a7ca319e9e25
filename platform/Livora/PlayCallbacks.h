#pragma once
// The callbacks a preview runs on its worker thread: the draw callback, with
// a device context on the frame about to be shown (window pixels), and the
// thermometry callback with the stream's additional data.
#include <cstdint>

#include <windows.h>

namespace Livora {

// nPort: the preview's play port; hDc: valid only during the call.
typedef void (*DrawFun)(long nPort, HDC hDc, void* pUser);

// Additional data of the stream: a thermal camera's thermometry result, once
// a second while a callback is registered.
struct AdditionDataInfo
{
    static constexpr int32_t kThermometricResult = 1;
    // The size of a thermometry result.
    static constexpr int32_t kThermometricResultSize = 8540;

    int32_t nDataType = 0;         // kThermometricResult
    const char* pData = nullptr;   // valid only during the call
    int32_t nDataLen = 0;          // the record's length; 0: no data
};

typedef void (*ThermometricDataFun)(long nPort, const AdditionDataInfo* pInfo, void* pUser);

} // namespace Livora
