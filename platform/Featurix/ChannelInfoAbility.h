#pragma once
// The channel information of a device's channel: what the device reports
// about one of its video channels.
#include <functional>
#include <string>

namespace Featurix {

// One channel's information record.
struct ChannelInfo
{
    bool bEagleEye = false;    // an eagle-eye (panoramic) channel
    bool bFishEye = false;
    int nChannelNo = -1;
};

class ChannelInfoAbility
{
public:
    // The device's error when it was asked for a channel it does not have.
    static constexpr int kErrorNoSuchChannel = 23;
    // The error when no device is logged in under the login id.
    static constexpr int kErrorNotLoggedIn = 47;

    // Reads the information of channel nChannelNo of the device logged in as
    // nLoginId (strExtra: a further selector, empty for a plain channel).
    // True and the record on success; false with nError set otherwise.
    // Journalled; scriptable ("ChannelInfoAbility::GetChannelInfoAbility",
    // false fails with kErrorNoSuchChannel).
    static bool GetChannelInfoAbility(ChannelInfo& struInfo, int& nError, int nLoginId, int nChannelNo,
                                      const std::string& strExtra);

    // Who answers for the devices: the simulated site installs its lookup
    // here. Without a source every read fails with kErrorNotLoggedIn.
    using Source = std::function<bool(int nLoginId, int nChannelNo, ChannelInfo& struInfo)>;
    static void SetSource(Source source);
};

} // namespace Featurix
