#pragma once
// A picture file known to the host.
#include <cstdint>
#include <string>

namespace vantreldesk {

struct PictureFileStruct
{
    int32_t nPictureID = -1;
    int32_t nCameraID = -1;
    std::string strPath;
    std::string strName;
    int64_t nTime = -1;            // time_t seconds
    int32_t nValue = 0;
};

} // namespace vantreldesk
