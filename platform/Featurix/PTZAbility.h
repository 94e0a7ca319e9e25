#pragma once
// The PTZ ability of a device's channel (its preset, patrol and pattern
// parts and the remove-wiper-status option), and the library's cache of
// those parts, keyed by the two identity texts of a device and the channel
// number. The cache is shared by every thread.
#include <functional>
#include <string>
#include <vector>

#include "CapabilityRecord.h"
#include "OptElement.h"
#include "Pattern.h"
#include "Patrol.h"
#include "Preset.h"

namespace Featurix {

class PTZAbility : public CapabilityRecord
{
public:
    // The device does not know the request (a camera without PTZ): the
    // ability is the default record, which callers cache like an answer.
    static constexpr int kErrorUnknownRequest = 23;
    // The device keeps no PTZ ability document for the channel.
    static constexpr int kErrorNoAbility = 1000;
    // No device is logged in under the login id.
    static constexpr int kErrorNotLoggedIn = 47;

    explicit PTZAbility(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    const Preset& GetPreset() const { return m_preset; }
    const Patrol& GetPatrol() const { return m_patrol; }
    const Pattern& GetPattern() const { return m_pattern; }
    // Writes the remove-wiper-status option into opt: present, its "opt"
    // values (e.g. "false") and its "attri" values.
    void GetRemoveWiperStatus(OptElement<std::string>& opt) const;

    // Reads the PTZ ability of channel nChannelNo of the device logged in as
    // nLoginId. True and the record on success; false with nError set
    // otherwise, the record then reset to the default. Journalled;
    // scriptable under "PTZAbility::GetPTZAbility" (false fails with
    // kErrorUnknownRequest, an int with that error).
    static bool GetPTZAbility(PTZAbility& ability, int& nError, int nLoginId, int nChannelNo);

    // The cached parts of a channel: true and the part when one was saved.
    // Journalled (the call, the key and whether it was found).
    static bool GetPresetAbility(Preset& preset, const std::string& strDeviceA, const std::string& strDeviceB,
                                 int nChannelNo);
    static bool GetPatrolAbility(Patrol& patrol, const std::string& strDeviceA, const std::string& strDeviceB,
                                 int nChannelNo);
    static bool GetPatternAbility(Pattern& pattern, const std::string& strDeviceA, const std::string& strDeviceB,
                                  int nChannelNo);
    static bool GetRemoveWiperStatusAbility(OptElement<std::string>& opt, const std::string& strDeviceA,
                                            const std::string& strDeviceB, int nChannelNo);
    static void SavePresetAbility(const Preset& preset, const std::string& strDeviceA, const std::string& strDeviceB,
                                  int nChannelNo);
    static void SavePatrolAbility(const Patrol& patrol, const std::string& strDeviceA, const std::string& strDeviceB,
                                  int nChannelNo);
    static void SavePatternAbility(const Pattern& pattern, const std::string& strDeviceA,
                                   const std::string& strDeviceB, int nChannelNo);
    static void SaveRemoveWiperStatusAbility(const OptElement<std::string>& opt, const std::string& strDeviceA,
                                             const std::string& strDeviceB, int nChannelNo);
    // Empties the cache of all four parts (a fresh start of the library).
    static void ClearCache();

    // What a device reports of a channel's PTZ ability.
    struct Values
    {
        Preset preset;
        Patrol patrol;
        Pattern pattern;
        bool bWiperStatus = false;   // the remove-wiper-status option is given
        std::vector<std::string> vecWiperOptions;
        std::vector<std::string> vecWiperAttributes;
    };
    // Who answers for the devices: 0 and the values, or the device's error.
    // Without a source every read fails with kErrorNotLoggedIn.
    using Source = std::function<int(int nLoginId, int nChannelNo, Values& values)>;
    static void SetSource(Source source);

private:
    Preset m_preset;
    Patrol m_patrol;
    Pattern m_pattern;
    bool m_bWiperStatus = false;
    std::vector<std::string> m_vecWiperOptions;
    std::vector<std::string> m_vecWiperAttributes;
};

} // namespace Featurix
