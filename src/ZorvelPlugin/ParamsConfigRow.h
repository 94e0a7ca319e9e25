#pragma once
#include <string>

namespace StatusMonitorPlugin {

// One row of the ParamsConfig table of the module's database.
struct ParamsConfigRow
{
    int ParamsType = 0;
    std::string ParamsContent;
    std::string DeviceGUID;
};

} // namespace StatusMonitorPlugin
