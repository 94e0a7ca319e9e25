#pragma once
// The description of a recorded video file.
#include <ctime>
#include <string>

namespace Avcore {

struct VideoFileInfo
{
    std::string strFilePath;      // the video file
    std::string strPicturePath;   // its picture (thumbnail); empty when none
    time_t tBeginTime = 0;        // the first and last second the file covers
    time_t tEndTime = 0;
};

} // namespace Avcore
