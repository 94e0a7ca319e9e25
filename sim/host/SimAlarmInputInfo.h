#pragma once
// An alarm input of the simulated host: one of the site's (its controllers'
// alarm inputs) or one that a test gives the simulated device manager.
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
    int nId = -1;                  // the host's id; -1 none (last: tests list the fields above in order)
};

} // namespace sim
