#pragma once
// The observer of a file search. The library calls it on its own threads; an
// observer only copies the record there and hands it to its own thread.
#include <cstdint>

#include <vantreldesk/CameraStruct.h>
#include <vantreldesk/IBaseObserver.h>

namespace Replix {

class CSearchObserver : public vantreldesk::IBaseObserver
{
public:
    // One notification, in the library's field order.
    struct Param
    {
        int32_t nCode = 0;                  // the search notification code
        vantreldesk::CameraStruct struCamera; // the camera searched
        int32_t nErrorModule = 0;
        int32_t nErrorCode = 0;
    };

    virtual void SearchStateChanged(const Param& param) = 0;
};

} // namespace Replix
