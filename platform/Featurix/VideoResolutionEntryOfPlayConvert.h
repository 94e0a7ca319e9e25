#pragma once
// One resolution a device offers for converted playback (the device
// re-encodes the recording at another resolution, bit rate and frame rate).
#include <string>

namespace Featurix {

struct VideoResolutionEntryOfPlayConvert
{
    int nIndex = -1;           // the device's code of the resolution
    std::string strName;       // as the device names it, "1280*720"
    int nWidth = 0;
    int nHeight = 0;

    bool operator==(const VideoResolutionEntryOfPlayConvert& o) const
    {
        return nIndex == o.nIndex && strName == o.strName && nWidth == o.nWidth && nHeight == o.nHeight;
    }
};

} // namespace Featurix
