#pragma once
// The base of the host's observer interfaces. The host may call an observer
// on one of its own threads; observers must only copy the notice there.
namespace vantreldesk {

class IBaseObserver
{
public:
    virtual ~IBaseObserver() {}
};

} // namespace vantreldesk
