#pragma once
// A name with a list of GUID texts.
#include <algorithm>
#include <string>
#include <vector>

namespace StatusMonitorPlugin {

struct GuidListStruct
{
    std::string strName;
    std::vector<std::string> vecGUIDs;

    // Adds a GUID that the list does not hold yet.
    void AddGUID(const std::string& strGuid)
    {
        if (IsGUIDAbsent(strGuid)) {
            vecGUIDs.push_back(strGuid);
        }
    }

    // Removes a GUID; the later entries move up.
    void RemoveGUID(const std::string& strGuid)
    {
        vecGUIDs.erase(std::remove(vecGUIDs.begin(), vecGUIDs.end(), strGuid), vecGUIDs.end());
    }

    bool IsGUIDAbsent(const std::string& strGuid) const
    {
        return std::find(vecGUIDs.begin(), vecGUIDs.end(), strGuid) == vecGUIDs.end();
    }

    bool IsName(const std::string& strText) const { return strName == strText; }
};

} // namespace StatusMonitorPlugin
