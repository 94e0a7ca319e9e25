#pragma once

namespace vantreldesk {

class IGroupObserver;

// A door group object handed out by the group manager.
class IGroup
{
public:
    virtual ~IGroup() {}
    virtual int GetGroupID() const = 0;
    virtual void AddObserver(IGroupObserver* pObserver) = 0;
    virtual void RemoveObserver(IGroupObserver* pObserver) = 0;
};

} // namespace vantreldesk
