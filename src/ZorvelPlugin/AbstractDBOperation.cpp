#include "AbstractDBOperation.h"

#include "ZorvelDefines.h"

namespace StatusMonitorPlugin {

bool CAbstractDBOperation::ImportDB(const QString& strPath)
{
    // Only a file of this module's database is imported (exact, case-sensitive name at the end).
    if (!strPath.endsWith(QString::fromStdString(g_strDBName), Qt::CaseSensitive)) {
        return false;
    }
    return ImportSingleDB2x(m_strError, strPath, g_strDBName);
}

void CAbstractDBOperation::GetDBNames(std::vector<std::string>& vecNames)
{
    vecNames.clear();
    vecNames.push_back(g_strDBName);
}

} // namespace StatusMonitorPlugin
