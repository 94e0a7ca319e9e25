/*
 * Declares the pooled group object, which pairs a group id with the observers to be told when that
 * group changes.
 */
#pragma once
#include <vantreldesk/IGroup.h>
#include <vantreldesk/IGroupObserver.h>

#include "ObserverList.h"

namespace sim {

// A door group object of the simulated host.
class CSimGroup : public vantreldesk::IGroup
{
public:
    explicit CSimGroup(int nGroupId);
    // Null when the site has no such group.
    static CSimGroup* Create(int nGroupId);

    int GetGroupID() const override { return m_nGroupId; }
    void AddObserver(vantreldesk::IGroupObserver* pObserver) override;
    void RemoveObserver(vantreldesk::IGroupObserver* pObserver) override;

    // Calls GroupStateChanged on the observers registered at the time of the call.
    void Notify(const vantreldesk::IGroupObserver::Param& param);

private:
    int m_nGroupId;
    CObserverList<vantreldesk::IGroupObserver> m_observers;
};

} // namespace sim
