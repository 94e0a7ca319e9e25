#pragma once
// Locking policies of the base library's classes.
#include <mutex>

namespace Corvane {

// No lock: the object is used by one thread at a time.
class CNonThreadSafe
{
protected:
    struct Lock
    {
        explicit Lock(const CNonThreadSafe&) {}
    };
};

// A recursive mutex per object.
class CThreadSafe
{
protected:
    struct Lock
    {
        explicit Lock(const CThreadSafe& owner) : m_guard(owner.m_mutex) {}
        std::lock_guard<std::recursive_mutex> m_guard;
    };

private:
    mutable std::recursive_mutex m_mutex;
};

} // namespace Corvane
