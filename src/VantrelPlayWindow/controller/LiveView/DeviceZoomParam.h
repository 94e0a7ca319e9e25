#pragma once
// The zoom parameter record of one channel of a device, read (1107) and
// written (1106) through the device SDK. A write is a read, modify, write:
// every byte it does not set goes back as the device gave it. The calls
// block on the caller's thread.
#include <cstdint>

namespace VantrelPlayWindow {

class CDeviceZoomParam
{
public:
    CDeviceZoomParam(int nLoginId, int nChannel);

    // Reads the record: the two values, the first flag (zoom available:
    // flag byte A is 1 or flag byte B is 0) and the second (zoom off: flag
    // byte B is 0). A failed read returns false and leaves the outputs as
    // they were.
    bool GetZoomParam(float* pfFirst, float* pfSecond, bool* pbFirstFlag, bool* pbSecondFlag) const;
    // Replaces the two values and flag byte A (1 or 0) in the device's
    // record; on false *pdwError receives the SDK's last error.
    bool SetZoomParam(float fFirst, float fSecond, bool bFlag, uint32_t* pdwError) const;

private:
    int m_nLoginId;
    int m_nChannel;
};

} // namespace VantrelPlayWindow
