#pragma once
#include "IBaseObserver.h"

namespace vantreldesk {

// Notices of one group: state type 1 the name changed, 20 a door was added,
// 21 a door left the group.
class IGroupObserver : public IBaseObserver
{
public:
    struct Param
    {
        int nStateType = -1;
        int nAreaID = -1;          // the group id
        int nRegionInputID = -1;   // the door id
    };
    virtual void GroupStateChanged(const Param& param) = 0;
};

} // namespace vantreldesk
