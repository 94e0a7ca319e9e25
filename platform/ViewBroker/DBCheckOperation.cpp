/*
 * Turns a plug-in's check object into a start-up step with a numeric result and journals it; the
 * error text is read from the object only after a failed check.
 */
#include "DBCheckOperation.h"

#include <StandIn/Journal.h>

#include "BaseDBCheckImpl.h"

namespace ViewBroker {

CDBCheckOperation::CDBCheckOperation(CBaseDBCheckImpl* pImpl) : m_pImpl(pImpl) {}

CDBCheckOperation::~CDBCheckOperation()
{
    delete m_pImpl;
}

int CDBCheckOperation::Exec()
{
    int nResult = 2;
    QString strError;
    if (m_pImpl) {
        nResult = m_pImpl->Check() ? 0 : 1;
        if (nResult != 0) {
            strError = m_pImpl->GetCheckError();
        }
    }
    StandIn::Journal::Instance().Record("ViewBroker", "CDBCheckOperation::Exec", {{"error", strError}}, nResult);
    return nResult;
}

} // namespace ViewBroker
