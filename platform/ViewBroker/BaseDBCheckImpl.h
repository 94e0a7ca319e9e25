#pragma once
// A plug-in's database check, called back by the host's check operation.
#include <QString>

namespace ViewBroker {

class CBaseDBCheckImpl
{
public:
    virtual ~CBaseDBCheckImpl() {}            // 1
    virtual bool Check() = 0;                 // 2
    virtual QString GetCheckError() = 0;      // 3
};

} // namespace ViewBroker
