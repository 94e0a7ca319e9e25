/*
 * Reads and changes a fixed 76-byte device record through raw byte offsets instead of a struct.
 * Both public methods fetch the record with ReadRecord first; the getter decodes it, the setter
 * patches it and sends the whole buffer back. The object holds only the login id and channel, so
 * each call asks the device afresh.
 */
#include "controller/LiveView/DeviceZoomParam.h"

#include <cstring>

#include <DevLinkSDK/DevLinkSDK.h>

namespace VantrelPlayWindow {

namespace {

// The record as the device keeps it: the size word, the two values at 4 and
// 8, flag byte A at 12, flag byte B at 13, the rest reserved.
const WKL_DWORD kZoomRecordSize = 76;
const size_t kFirstValueOffset = 4;
const size_t kSecondValueOffset = 8;
const size_t kFlagAOffset = 12;
const size_t kFlagBOffset = 13;

bool ReadRecord(int nLoginId, int nChannel, unsigned char* pRecord)
{
    WKL_DWORD dwReturned = 0;
    return WKL_GetDVRConfig(nLoginId, WKL_GET_ZOOM_PARAM, nChannel, pRecord, kZoomRecordSize, &dwReturned) != 0;
}

} // namespace

CDeviceZoomParam::CDeviceZoomParam(int nLoginId, int nChannel)
    : m_nLoginId(nLoginId)
    , m_nChannel(nChannel)
{
}

bool CDeviceZoomParam::GetZoomParam(float* pfFirst, float* pfSecond, bool* pbFirstFlag, bool* pbSecondFlag) const
{
    unsigned char record[kZoomRecordSize] = {};
    if (!ReadRecord(m_nLoginId, m_nChannel, record)) {
        return false;
    }
    // Each output may be null and is then skipped. memcpy reads the float without relying on the
    // buffer's alignment.
    if (pfFirst) std::memcpy(pfFirst, record + kFirstValueOffset, sizeof(float));
    if (pfSecond) std::memcpy(pfSecond, record + kSecondValueOffset, sizeof(float));
    // A 0 with B 0 makes both flags true, A 1 with B 2 only the first, and A 0 with B 2 neither.
    if (pbFirstFlag) *pbFirstFlag = record[kFlagAOffset] == 1 || record[kFlagBOffset] == 0;
    if (pbSecondFlag) *pbSecondFlag = record[kFlagBOffset] == 0;
    return true;
}

bool CDeviceZoomParam::SetZoomParam(float fFirst, float fSecond, bool bFlag, uint32_t* pdwError) const
{
    unsigned char record[kZoomRecordSize] = {};
    // A failed read must stop here: writing on would send the zeroed buffer over the device's
    // reserved bytes.
    if (!ReadRecord(m_nLoginId, m_nChannel, record)) {
        if (pdwError) *pdwError = WKL_GetLastError();
        return false;
    }
    std::memcpy(record + kFirstValueOffset, &fFirst, sizeof(float));
    std::memcpy(record + kSecondValueOffset, &fSecond, sizeof(float));
    // Flag byte B is left alone, so the second flag of GetZoomParam cannot be changed through this
    // call.
    record[kFlagAOffset] = bFlag ? 1 : 0;
    if (!WKL_SetDVRConfig(m_nLoginId, WKL_SET_ZOOM_PARAM, m_nChannel, record, kZoomRecordSize)) {
        if (pdwError) *pdwError = WKL_GetLastError();
        return false;
    }
    return true;
}

} // namespace VantrelPlayWindow
