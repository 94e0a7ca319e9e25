#pragma once
// Configuration exchanged with a device as capability documents. Here: the
// stream-key check (read whether the device checks keys, send it a key's
// digest to check) and the start of manual click thermometry.
//
// Nothing of a check is journalled beyond the login id, the flag and the
// outcome: never a key, a hash source or a hash.
#include <functional>

#include "CheckInfoCfg.h"
#include "NetworkCap.h"
#include "ResponseStatus.h"

namespace Featurix {

class ConfigCapXML
{
public:
    // The device SDK's last error after a refused stream-key check.
    static constexpr unsigned int kErrorCheckInfoRefused = 1111;

    // Reads the network capability of the device logged in as nLoginId.
    // True and the record on success; false with nError set otherwise.
    // Journalled; scriptable under "ConfigCapXML::GetCheckInfoCfg" (false
    // fails with CDeviceAnswers::kErrorNotSupported, an int with that error).
    static bool GetCheckInfoCfg(int nLoginId, NetworkCap& struCap, int& nError);
    static bool GetCheckInfoCfg(int nLoginId, NetworkCap& struCap);

    // Sends a stream-key check. The device hashes the first 32 characters of
    // struCfg.strGuid followed by its expected key and compares with
    // struCfg.strHash. A match: true, struStatus {1, "OK"}. A mismatch:
    // false, struStatus {4, "Invalid Content"}, and the device SDK's last
    // error (WKL_GetLastError on this thread) becomes kErrorCheckInfoRefused.
    // A device that does not check keys, or is not logged in: false with
    // nError set, the SDK's last error set to that error.
    // Journalled (login, outcome); scriptable under "ConfigCapXML::SetCheckInfoCfg"
    // (false refuses as a mismatch, an int fails with that error).
    static bool SetCheckInfoCfg(int nLoginId, const CheckInfoCfg& struCfg, ResponseStatus& struStatus, int& nError);
    static bool SetCheckInfoCfg(int nLoginId, const CheckInfoCfg& struCfg, ResponseStatus& struStatus);

    // Starts manual click thermometry on channel nChannel of the device
    // logged in as nLoginId. A channel without manual thermometry fails with
    // CDeviceAnswers::kErrorNotSupported. True and struStatus {1, "OK"} on
    // success; false with nError set otherwise. Journalled; scriptable under
    // "ConfigCapXML::InitManualClickThermomety" (false fails with
    // CDeviceAnswers::kErrorNotSupported, an int with that error, e.g. 3006
    // when the device holds as many rules as it can).
    static bool InitManualClickThermomety(ResponseStatus& struStatus, int& nError, int nLoginId, int nChannel);

    // The device SDK installs here how a failed check reaches its last
    // error (the capability library reports device errors through the SDK).
    using ErrorSink = std::function<void(unsigned int nError)>;
    static void SetErrorSink(ErrorSink sink);
};

} // namespace Featurix
