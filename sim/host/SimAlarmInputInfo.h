#pragma once
// An alarm input that a test gives the simulated device manager (the site
// file has none).
#include <string>
#include <vector>

namespace sim {

struct SimAlarmInputInfo
{
    std::string strGuid;
    std::string strName;           // local code page
    std::vector<int> vecCameraIds; // linked cameras (kind 16 uses the first)
    bool bMapLink = false;
    bool bHasLinkage = true;       // the answer of the yes/no query
};

} // namespace sim
