/*
 * Keeps the observers of one door group and passes state notices on to them. The group manager
 * starts a notice by finding the group's object and calling Notify on it.
 */
#include "SimGroup.h"

#include <StandIn/Journal.h>

#include "CallbackDelivery.h"
#include "sim/Site.h"

namespace sim {

CSimGroup::CSimGroup(int nGroupId) : m_nGroupId(nGroupId), m_observers(QStringLiteral("groupObserver")) {}

CSimGroup* CSimGroup::Create(int nGroupId)
{
    return CSite::Instance().FindGroup(nGroupId, nullptr) ? new CSimGroup(nGroupId) : nullptr;
}

void CSimGroup::AddObserver(vantreldesk::IGroupObserver* pObserver)
{
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IGroup::AddObserver"), {{"groupId", m_nGroupId}});
    m_observers.Add(pObserver);
}

void CSimGroup::RemoveObserver(vantreldesk::IGroupObserver* pObserver)
{
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IGroup::RemoveObserver"), {{"groupId", m_nGroupId}});
    m_observers.Remove(pObserver);
}

void CSimGroup::Notify(const vantreldesk::IGroupObserver::Param& param)
{
    // The copy lets an observer leave the list from within its callback. The lambda holds
    // references to locals, so it has to run before this method returns.
    const auto vecObservers = m_observers.Snapshot();
    CCallbackDelivery::Deliver([&vecObservers, &param]() {
        for (auto* p : vecObservers) p->GroupStateChanged(param);
    });
}

} // namespace sim
