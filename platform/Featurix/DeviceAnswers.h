#pragma once
// Who answers the capability reads for the devices: the simulated site
// installs its answers here (sim/host). Without answers every read fails
// with kErrorNotLoggedIn.
#include <string>
#include <vector>

#include "VideoResolutionEntryOfPlayConvert.h"

namespace Featurix {

class CDeviceAnswers
{
public:
    // The errors of the capability reads.
    static constexpr int kErrorNone = 0;
    static constexpr int kErrorNoSuchChannel = 23;
    static constexpr int kErrorNotSupported = 29;
    static constexpr int kErrorNotLoggedIn = 47;

    // What a device reports of itself.
    struct DeviceValues
    {
        bool bSmartSearch = false;
        bool bTag = false;
        bool bConvertPlay = false;
        bool bFirstFeatureSearch = false;
        bool bSecondFeatureSearch = false;
        bool bFishEyeRecord = false;
        bool bCheckInfo = false;
        bool b3DPtz = false;
        std::vector<VideoResolutionEntryOfPlayConvert> vecConvertPlayResolution;
    };
    // What a device reports of one of its channels.
    struct ChannelValues
    {
        bool bFishEyeKnown = false;    // false: the fisheye ability cannot be read
        bool bFishEye = false;
        bool bInputSupport = false;
        std::vector<std::string> vecInputType;
    };

    virtual ~CDeviceAnswers() {}
    // kErrorNone and the values, or the error.
    virtual int Device(int nLoginId, DeviceValues& values) = 0;
    virtual int Channel(int nLoginId, int nChannelNo, ChannelValues& values) = 0;
    // The device's stream-key check: whether strHash is the SHA-256 hex digest
    // (either case) of the first 32 characters of strGuid followed by the key
    // the device expects: kErrorNone for a match, 1111
    // (ConfigCapXML::kErrorCheckInfoRefused) for a mismatch, another error
    // when the device cannot check.
    virtual int CheckInfo(int nLoginId, const std::string& strGuid, const std::string& strHash) = 0;

    // Installs the answers (not owned; null removes them).
    static void Install(CDeviceAnswers* pAnswers);
    static CDeviceAnswers* Installed();
};

} // namespace Featurix
