/*
 * Checks that the module's database exists, keeps the error text for GetCheckError, and runs data
 * imports through Migrato.
 */
#include "DBCheckImpl.h"

#include <Migrato/DBUpdate.h>

#include "ZorvelDefines.h"

namespace StatusMonitorPlugin {

bool CDBCheckImpl::Check()
{
    return CheckSingleDBExisted(m_strError, g_strDBName);
}

QString CDBCheckImpl::GetCheckError()
{
    return m_strError;
}

// strError is written only on failure; success leaves the caller's text untouched.
bool CDBCheckImpl::ImportDBData(QString& strError, const std::string& strFrom, const std::string& strTo)
{
    Migrato::CDBUpdate update;
    const bool bOk = update.ImportData(strFrom, strTo);
    if (!bOk) {
        strError = QString::fromStdString(update.GetLastErrorMsg());
    }
    return bOk;
}

} // namespace StatusMonitorPlugin
