#pragma once

namespace ViewBroker {

// One database step of the host's start-up; Exec() gives 0 on success.
class CDBBaseOperation
{
public:
    virtual ~CDBBaseOperation() {}
    virtual int Exec() = 0;
};

} // namespace ViewBroker
