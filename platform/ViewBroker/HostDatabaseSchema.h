#pragma once
// The tables the host creates for each plug-in database it knows.
#include <string>
#include <vector>

namespace ViewBroker {

struct HostTableSchema
{
    std::string strName;
    std::string strCreateSql;
};

class HostDatabaseSchema
{
public:
    static std::vector<HostTableSchema> Tables(const std::string& strDBName)
    {
        if (strDBName == "Quellith") {
            return {
                {"ParamsConfig", "CREATE TABLE ParamsConfig (ParamsType INTEGER, ParamsContent TEXT, DeviceGUID TEXT)"},
                {"EventSubcription", "CREATE TABLE EventSubcription (major INTEGER, minor INTEGER, flag INTEGER)"},
            };
        }
        return {};
    }
};

} // namespace ViewBroker
