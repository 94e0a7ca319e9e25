#pragma once
// A door group, filled by the group manager.
#include <cstdint>
#include <string>

struct GroupStruct
{
    int32_t nGroupID = -1;
    std::string strGroupName;
    int32_t nFlag = 0;
};
