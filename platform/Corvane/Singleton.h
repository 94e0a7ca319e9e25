#pragma once
// Lazily created process-wide objects. The instance is created on the first
// Instance() call (a function-local static, so creation happens once under
// the runtime's lock) and destroyed by the exit-time destructors.
#include "Noncopyable.h"

namespace Corvane {

template <typename T>
class CSingleton : private CNoncopyable
{
public:
    static T& Instance()
    {
        static T* s_pInstance = CreateInstance();
        return *s_pInstance;
    }

protected:
    CSingleton() = default;
    ~CSingleton() = default;

private:
    struct Holder
    {
        T* pObject = nullptr;
        ~Holder() { delete pObject; }
    };
    static T* CreateInstance()
    {
        static Holder s_holder;
        s_holder.pObject = new T();
        return s_holder.pObject;
    }
};

} // namespace Corvane
