#pragma once
// One resolution a device offers for converted playback (the device
// re-encodes the recording at another resolution, bit rate and frame rate).
#include <string>
#include <vector>

namespace Featurix {

struct VideoResolutionEntryOfPlayConvert
{
    int nIndex = -1;           // the device's code of the resolution
    std::string strName;       // as the device names it, "1280*720"
    int nWidth = 0;
    int nHeight = 0;
    // The frame-rate codes offered at this resolution, in the device's order.
    std::vector<int> vecFrameRate;
    // The bit rates, in kilobits per second: a free value between the lowest
    // and the highest (bBitRateList false) or one of the codes listed.
    int nMinBitRate = 0;
    int nMaxBitRate = 0;
    int nDefaultBitRate = 0;
    bool bBitRateList = true;
    std::vector<int> vecBitRate;

    bool operator==(const VideoResolutionEntryOfPlayConvert& o) const
    {
        return nIndex == o.nIndex && strName == o.strName && nWidth == o.nWidth && nHeight == o.nHeight
            && vecFrameRate == o.vecFrameRate && nMinBitRate == o.nMinBitRate && nMaxBitRate == o.nMaxBitRate
            && nDefaultBitRate == o.nDefaultBitRate && bBitRateList == o.bBitRateList && vecBitRate == o.vecBitRate;
    }
};

} // namespace Featurix
