#pragma once
// The event ability of a device's channel (here its track part), and the
// library's cache of track abilities, keyed by the two identity texts of a
// device and the channel number. The cache is shared by every thread.
#include <functional>
#include <string>

#include "CapabilityRecord.h"
#include "Track.h"

namespace Featurix {

class EventAbility : public CapabilityRecord
{
public:
    // The device does not know the request: the ability is the default
    // record (callers cache it like an answer).
    static constexpr int kErrorUnknownRequest = 23;
    // No device is logged in under the login id.
    static constexpr int kErrorNotLoggedIn = 47;

    explicit EventAbility(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    const Track& GetTrack() const { return m_track; }

    // Reads the event ability of channel nChannelNo of the device logged in
    // as nLoginId. True and the record on success; false with nError set
    // otherwise, the record then reset to the default. Journalled;
    // scriptable under "EventAbility::GetEventAbility" (false fails with
    // kErrorUnknownRequest, an int with that error).
    static bool GetEventAbility(EventAbility& ability, int& nError, int nLoginId, int nChannelNo);

    // The cached track ability of a channel: true and the record when one
    // was saved. Journalled (the key and whether it was found).
    static bool GetTrackAbility(Track& track, const std::string& strDeviceA, const std::string& strDeviceB,
                                int nChannelNo);
    static void SaveTrackAbility(const Track& track, const std::string& strDeviceA, const std::string& strDeviceB,
                                 int nChannelNo);
    // Empties the cache (a fresh start of the library).
    static void ClearCache();

    // Who answers for the devices: 0 and whether the channel tracks, or the
    // device's error. Without a source every read fails with kErrorNotLoggedIn.
    using Source = std::function<int(int nLoginId, int nChannelNo, bool& bTrack)>;
    static void SetSource(Source source);

private:
    Track m_track;
};

} // namespace Featurix
