#pragma once
// The callbacks a playback runs on its worker thread: the draw callback, with
// a device context on the frame about to be shown, and the thermometry
// callback with the block of thermometry data the frame carries.
#include <cstdint>

#include <windows.h>

namespace Replix {

// nPort: the playback's port (GetPort); hDc: valid only during the call;
// nUser: the value given to RegisterDrawFun.
typedef void (*DrawFun)(long nPort, HDC hDc, long nUser);

// The thermometry data of one frame.
struct ThermometricDataInfo
{
    int32_t nDataType = 0;           // kThermometricBlock
    const char* pData = nullptr;     // valid only during the call
    int32_t nDataLen = 0;            // bytes at pData; 0: the frame carries no data

    static constexpr int32_t kThermometricBlock = 1;
    // The size of a thermometry block.
    static constexpr int32_t kBlockSize = 8540;
};

typedef void (*PlaybackThermometricDataFun)(long nPort, const ThermometricDataInfo* pInfo, void* pUser);

} // namespace Replix
