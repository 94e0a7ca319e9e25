#pragma once
// The simulated devices' answers to the capability library (Featurix): a
// device logged in under a login id is a controller of the site or a
// camera's own encoder; its abilities are those of its cameras' playback
// values, a channel's those of the camera on it. Installed when the site
// library loads.
#include <Featurix/DeviceAnswers.h>

namespace sim {

class CSimDeviceAnswers : public Featurix::CDeviceAnswers
{
public:
    static CSimDeviceAnswers& Instance();

    int Device(int nLoginId, DeviceValues& values) override;
    int Channel(int nLoginId, int nChannelNo, ChannelValues& values) override;
    int CheckInfo(int nLoginId, const std::string& strGuid, const std::string& strHash) override;

    // The digest a device compares with: SHA-256, lower-case hex, of the
    // first 32 characters of the GUID text followed by the key.
    static std::string CheckInfoDigest(const std::string& strGuid, const std::string& strKey);
};

} // namespace sim
