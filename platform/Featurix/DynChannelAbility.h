#pragma once
// The dynamic ability of a device's channel (here whether the channel takes
// 3D PTZ control), and the library's cache of that answer, keyed by the two
// identity texts of a device and the channel number.
#include <functional>
#include <string>

#include "CapabilityRecord.h"

namespace Featurix {

class DynChannelAbility : public CapabilityRecord
{
public:
    // The device does not know the request.
    static constexpr int kErrorUnknownRequest = 23;
    // No device is logged in under the login id.
    static constexpr int kErrorNotLoggedIn = 47;

    explicit DynChannelAbility(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    bool bSupport3DPTZ = false;

    // Reads the dynamic ability of channel nChannelNo of the device logged
    // in as nLoginId. True and the record on success; false with nError set
    // (the record stays as it was). Journalled; scriptable under
    // "DynChannelAbility::GetDynChannelAbility" (false fails with
    // kErrorUnknownRequest, an int with that error).
    static bool GetDynChannelAbility(DynChannelAbility& ability, int& nError, int nLoginId, int nChannelNo);

    // The cached 3D PTZ answer of a channel: true and the answer when one
    // was saved. Journalled.
    static bool GetIsSupper3DPTZAbilityWithChannel(bool& bSupport, const std::string& strDeviceA,
                                                   const std::string& strDeviceB, int nChannelNo);
    static void SaveIsSupper3DPTZAbilityWithChannel(bool bSupport, const std::string& strDeviceA,
                                                    const std::string& strDeviceB, int nChannelNo);
    static void ClearCache();

    // Who answers for the devices: 0 and the channel's 3D PTZ flag, or the
    // device's error. Without a source every read fails with kErrorNotLoggedIn.
    using Source = std::function<int(int nLoginId, int nChannelNo, bool& bSupport3DPTZ)>;
    static void SetSource(Source source);
};

} // namespace Featurix
