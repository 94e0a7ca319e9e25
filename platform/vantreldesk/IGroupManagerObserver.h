#pragma once
#include "IBaseObserver.h"

namespace vantreldesk {

// Notices of the group manager: kind 0 a group was added, 1 removed.
class IGroupManagerObserver : public IBaseObserver
{
public:
    struct Param
    {
        int nKind = -1;
        int nGroupID = -1;
    };
    virtual void GroupManagerStateChanged(const Param& param) = 0;
};

} // namespace vantreldesk
