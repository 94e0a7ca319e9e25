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
    // The notification codes.
    enum Code : int32_t {
        kSearchStarted = 0,
        kSearchInterrupted = 1,    // InterruptSearch stopped it; nothing follows
        kSearchFailed = 2,         // nErrorModule, nErrorCode
        kSearchSucceeded = 3,      // the files are ready (GetFiles)
        kTelunoPlayError = 12,     // the cloud service reports an error: nErrorModule, nErrorCode
        kTelunoPlayStarted = 13,
        kTelunoPlayStopped = 14
    };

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
