#pragma once
// What an access object (device, door, card reader, alarm input) links to for
// one event type.
#include <vector>

namespace vantreldesk {

struct EventLinkageStruct
{
    bool bEnable = false;
    int nLinkageID = -1;
    bool bPopupVideo = false;
    bool bMapLink = false;         // the event is shown on the map
    int nCameraID = -1;            // the linked camera; -1 none
    bool bRecord = false;
};

// The linkage of an alarm input of the second kind (object type 17).
struct EventLinkageExStruct
{
    bool bEnable = false;
    bool bPopupVideo = false;
    bool bRecord = false;
    bool bSnapshot = false;
    bool bSound = false;
    std::vector<int> vecCameraIDs;
    int nLinkageID = -1;
};

} // namespace vantreldesk
