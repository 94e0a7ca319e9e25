#pragma once
// The host's process-wide objects. A library that owns such an object
// instantiates the template in its own source file (extern template in its
// header), so host and plug-in share that one instance.
namespace VantrelGUIToolkit {

template <typename T>
class CObjectSingleton
{
public:
    static T* Instance()
    {
        static T s_object;
        return &s_object;
    }
};

// Widget-side objects; created on first use, on the GUI thread.
template <typename T>
class CUiSingleton
{
public:
    static T* Instance()
    {
        static T s_object;
        return &s_object;
    }
};

} // namespace VantrelGUIToolkit

using VantrelGUIToolkit::CObjectSingleton;
using VantrelGUIToolkit::CUiSingleton;
