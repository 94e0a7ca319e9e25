#pragma once
#include <cstdint>
#include <string>

namespace StatusMonitorPlugin {

// The parameter record kept by StoredParamConfig.
struct StoredParamRecord
{
    bool flag = false;
    int32_t number = 0;
    std::string time;
    std::string folder;
    int64_t value = 0;
};

} // namespace StatusMonitorPlugin
