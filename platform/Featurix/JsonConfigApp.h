#pragma once
// Configuration exchanged with a device as JSON documents. Here: a manual
// click measurement of a thermal channel.
#include <functional>

#include "JsonStatus.h"
#include "ManualClickThermometry.h"

namespace Featurix {

class JsonConfigApp
{
public:
    // The click lies outside the part of the picture the device measures in
    // (or outside the picture).
    static constexpr int kErrorOutOfThermometryField = 883;

    // Measures at the record's point on channel nChannel of the device
    // logged in as nLoginId. A channel without manual thermometry fails with
    // CDeviceAnswers::kErrorNotSupported. True and struStatus {1, "OK"} on
    // success; false with nError set otherwise. Journalled (login, channel,
    // point, error); scriptable under "JsonConfigApp::SetMaunalClickThermomtry"
    // (false fails with kErrorOutOfThermometryField, an int with that error).
    static bool SetMaunalClickThermomtry(JsonStatus& struStatus, ManualClickThermometry struClick, int& nError,
                                         int nLoginId, int nChannel);

    // What a device says of a channel's manual thermometry: whether it has
    // it, and the field it measures in (fractions of the picture).
    struct ThermometryField
    {
        bool bSupport = false;
        float fX = 0.0f;
        float fY = 0.0f;
        float fWidth = 1.0f;
        float fHeight = 1.0f;
    };
    // Who answers for the devices: 0 and the field, or the device's error.
    // Without a source every request fails with CDeviceAnswers::kErrorNotLoggedIn.
    using ThermometrySource = std::function<int(int nLoginId, int nChannel, ThermometryField& field)>;
    static void SetThermometrySource(ThermometrySource source);
    // The installed source's answer (kErrorNotLoggedIn without one); for the
    // library's own requests.
    static int ThermometryFieldOf(int nLoginId, int nChannel, ThermometryField& field);
};

} // namespace Featurix
