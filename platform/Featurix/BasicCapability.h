#pragma once
// The basic capability of a device.
#include <string>

#include "CapabilityRecord.h"

namespace Featurix {

class BasicCapability : public CapabilityRecord
{
public:
    explicit BasicCapability(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    bool bSupportSmartSearch = false;
    bool bSupport3DPTZ = false;     // the device takes 3D PTZ control

    // Reads the basic capability of the device logged in as nLoginId. True
    // and the record on success; false with nError set (the record stays as
    // it was). Journalled; scriptable under "BasicCapability::GetBasicCapability"
    // (false fails with CDeviceAnswers::kErrorNotSupported, an int fails with
    // that error).
    static bool GetBasicCapability(BasicCapability& record, int& nError, int nLoginId);

    // The library's cache of the device-level 3D PTZ answer, keyed by the
    // two identity texts of a device: true and the answer when one was
    // saved. Journalled; shared by every thread.
    static bool GetIsSupper3DPTZAbility(bool& bSupport, const std::string& strDeviceA, const std::string& strDeviceB);
    static void SaveIsSupper3DPTZAbility(bool bSupport, const std::string& strDeviceA, const std::string& strDeviceB);
    static void ClearCache();
};

} // namespace Featurix
