#pragma once
// The objects one simulated manager hands out: one object per key, shared by
// every holder and counted; the last release deletes it. Every hand-out and
// hand-back goes into the acquire ledger under the pool's kind.
#include <functional>
#include <map>
#include <unordered_map>
#include <mutex>
#include <vector>

#include <QString>

#include "AcquireLedger.h"

namespace sim {

template <typename T, typename Key>
class CObjectPool
{
public:
    CObjectPool(const QString& strKind, std::function<T*(const Key&)> fnCreate)
        : m_strKind(strKind), m_fnCreate(std::move(fnCreate)) {}

    ~CObjectPool()
    {
        for (auto& e : m_mapEntries) delete e.second.pObject;
    }

    CObjectPool(const CObjectPool&) = delete;
    CObjectPool& operator=(const CObjectPool&) = delete;

    // Null (and nothing counted) when the key names nothing.
    T* Acquire(const Key& key)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = m_mapEntries.find(key);
        if (it == m_mapEntries.end()) {
            T* p = m_fnCreate(key);
            if (!p) return nullptr;
            it = m_mapEntries.emplace(key, Entry{p, 0}).first;
            m_mapByAddress.emplace(static_cast<const void*>(p), key);
        }
        ++it->second.nRefs;
        CAcquireLedger::Instance().Acquired(m_strKind);
        return it->second.pObject;
    }

    // False for an object that this pool has not handed out. The pointer is
    // only compared (as the interface the caller holds), never followed, so
    // a stale one is counted safely.
    template <typename I>
    bool Release(const I* p)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        // Fast path: the interface usually sits at the object's own address.
        auto itAddress = m_mapByAddress.find(static_cast<const void*>(p));
        if (itAddress != m_mapByAddress.end()) {
            auto it = m_mapEntries.find(itAddress->second);
            if (it != m_mapEntries.end() && static_cast<const I*>(it->second.pObject) == p) {
                return ReleaseEntry(it);
            }
        }
        for (auto it = m_mapEntries.begin(); it != m_mapEntries.end(); ++it) {
            if (static_cast<const I*>(it->second.pObject) == p) {
                return ReleaseEntry(it);
            }
        }
        CAcquireLedger::Instance().UnknownRelease(m_strKind);
        return false;
    }

    // The live object of a key (not handed out again), or null.
    T* Peek(const Key& key) const
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = m_mapEntries.find(key);
        return it == m_mapEntries.end() ? nullptr : it->second.pObject;
    }

    int LiveCount() const
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return static_cast<int>(m_mapEntries.size());
    }

private:
    struct Entry { T* pObject; int nRefs; };

    template <typename It>
    bool ReleaseEntry(It it)
    {
        CAcquireLedger::Instance().Released(m_strKind);
        if (--it->second.nRefs == 0) {
            m_mapByAddress.erase(static_cast<const void*>(it->second.pObject));
            delete it->second.pObject;
            m_mapEntries.erase(it);
        }
        return true;
    }

    QString m_strKind;
    std::function<T*(const Key&)> m_fnCreate;
    mutable std::recursive_mutex m_mutex;
    std::map<Key, Entry> m_mapEntries;
    std::unordered_map<const void*, Key> m_mapByAddress;
};

} // namespace sim
