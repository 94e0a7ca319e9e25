#pragma once

namespace Corvane {

// A unit of work posted to a message-loop thread.
class CTask
{
public:
    virtual ~CTask() = default;
    virtual void Run() = 0;
};

} // namespace Corvane
