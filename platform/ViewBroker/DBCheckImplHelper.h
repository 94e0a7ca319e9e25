#pragma once
// The host's helpers for a plug-in's database check. The host keeps each
// plug-in database in its executable's folder, under the database's name
// (no extension).
#include <string>

#include <QString>

namespace ViewBroker {

class CDBCheckImplHelper
{
public:
    virtual ~CDBCheckImplHelper() {}
    // Imports the rows of an older database file into the current one.
    virtual bool ImportDBData(QString& strError, const std::string& strFrom, const std::string& strTo) = 0;

    // Makes sure the database exists with its tables: creates it when absent,
    // adds missing tables; false with the reason in strError when the file
    // there is not a usable SQLite database.
    bool CheckSingleDBExisted(QString& strError, const std::string& strDBName);

    // The file of a plug-in database.
    static std::string GetDBPath(const std::string& strDBName);
};

} // namespace ViewBroker
