#pragma once
#include <string>

#include <QString>

namespace ViewBroker {

// The host's import of a plug-in database file of an older client version.
class CDBImportImplHelper
{
public:
    virtual ~CDBImportImplHelper() {}
    bool ImportSingleDB2x(QString& strError, const QString& strPath, const std::string& strDBName);
};

} // namespace ViewBroker
