/*
 * Holds observer pointers in order of registration, without owning them, and reports to the ledger
 * just those changes that really alter the list. That keeps the ledger's count equal to the list's
 * size while the list lives.
 */
#pragma once
// The observers of one simulated host object, counted in the acquire ledger.
#include <algorithm>
#include <mutex>
#include <vector>

#include <QString>

#include "AcquireLedger.h"

namespace sim {

template <typename TObserver>
class CObserverList
{
public:
    explicit CObserverList(const QString& strKind) : m_strKind(strKind) {}

    // Null and already registered observers are dropped uncounted, so one Remove undoes repeated
    // Adds.
    void Add(TObserver* p)
    {
        if (!p) return;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (std::find(m_vecObservers.begin(), m_vecObservers.end(), p) != m_vecObservers.end()) return;
        m_vecObservers.push_back(p);
        CAcquireLedger::Instance().ObserverAdded(m_strKind);
    }

    void Remove(TObserver* p)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = std::find(m_vecObservers.begin(), m_vecObservers.end(), p);
        if (it == m_vecObservers.end()) {
            CAcquireLedger::Instance().UnknownObserverRemoval(m_strKind);
            return;
        }
        m_vecObservers.erase(it);
        CAcquireLedger::Instance().ObserverRemoved(m_strKind);
    }

    // Returns a copy, so a caller can notify observers without the lock, and an observer may add
    // or remove itself meanwhile.
    std::vector<TObserver*> Snapshot() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecObservers;
    }

    int Count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(m_vecObservers.size());
    }

private:
    QString m_strKind;
    mutable std::mutex m_mutex;
    std::vector<TObserver*> m_vecObservers;
};

} // namespace sim
