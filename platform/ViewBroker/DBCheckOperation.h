#pragma once
#include "DBBaseOperation.h"

namespace ViewBroker {

class CBaseDBCheckImpl;

// Runs a plug-in's database check. Takes ownership of the check object.
class CDBCheckOperation : public CDBBaseOperation
{
public:
    explicit CDBCheckOperation(CBaseDBCheckImpl* pImpl);
    ~CDBCheckOperation() override;
    CDBCheckOperation(const CDBCheckOperation&) = delete;
    CDBCheckOperation& operator=(const CDBCheckOperation&) = delete;

    // 0 when the check passed, 1 when it failed, 2 without a check object.
    int Exec() override;

private:
    CBaseDBCheckImpl* m_pImpl;
};

} // namespace ViewBroker
