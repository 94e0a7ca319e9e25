/*
 * Carries out the stream-key check and the start of manual click thermometry against the installed
 * device answers. Each call settles on one error number, from the script or the device, and
 * derives its result and journal entry from it. Only SetCheckInfoCfg also passes that number to
 * the error sink, which all threads share behind a mutex.
 */
#include "ConfigCapXML.h"

#include <mutex>

#include <StandIn/Journal.h>

#include "CapabilityRead.h"
#include "JsonConfigApp.h"

namespace Featurix {

namespace {

std::mutex& SinkMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

ConfigCapXML::ErrorSink& TheSink()
{
    static ConfigCapXML::ErrorSink s_sink;
    return s_sink;
}

void ReportToSdk(unsigned int nError)
{
    // The sink runs as a copy outside the lock, so it may call SetErrorSink without deadlocking.
    // With no sink installed nothing is reported here, and the caller still has nError.
    ConfigCapXML::ErrorSink sink;
    {
        std::lock_guard<std::mutex> lock(SinkMutex());
        sink = TheSink();
    }
    if (sink) sink(nError);
}

} // namespace

void ConfigCapXML::SetErrorSink(ErrorSink sink)
{
    std::lock_guard<std::mutex> lock(SinkMutex());
    TheSink() = std::move(sink);
}

bool ConfigCapXML::GetCheckInfoCfg(int nLoginId, NetworkCap& struCap)
{
    int nError = 0;
    return GetCheckInfoCfg(nLoginId, struCap, nError);
}

bool ConfigCapXML::GetCheckInfoCfg(int nLoginId, NetworkCap& struCap, int& nError)
{
    static const QString kCall = QStringLiteral("ConfigCapXML::GetCheckInfoCfg");
    CDeviceAnswers::DeviceValues values;
    nError = Detail::ScriptedError(kCall);
    if (nError == CDeviceAnswers::kErrorNone) nError = Detail::DeviceValuesOf(nLoginId, values);
    const bool bOk = nError == CDeviceAnswers::kErrorNone;
    if (bOk) {
        // A fresh record, so no flag from an earlier read survives; on failure the caller's record
        // is untouched.
        struCap = NetworkCap("<NetworkCap/>");
        struCap.bSupportCheckInfo = values.bCheckInfo;
    }
    StandIn::Journal::Instance().Record("Featurix", kCall,
        {{"loginId", nLoginId}, {"error", nError}, {"checkInfo", bOk && values.bCheckInfo}}, bOk);
    return bOk;
}

bool ConfigCapXML::SetCheckInfoCfg(int nLoginId, const CheckInfoCfg& struCfg, ResponseStatus& struStatus)
{
    int nError = 0;
    return SetCheckInfoCfg(nLoginId, struCfg, struStatus, nError);
}

bool ConfigCapXML::SetCheckInfoCfg(int nLoginId, const CheckInfoCfg& struCfg, ResponseStatus& struStatus,
                                   int& nError)
{
    static const QString kCall = QStringLiteral("ConfigCapXML::SetCheckInfoCfg");
    // Unlike in the reads, a scripted answer is final here: true succeeds without asking the
    // device, false gives 1111, and an int becomes the error as it is.
    if (!Detail::TakeScriptedError(kCall, static_cast<int>(kErrorCheckInfoRefused), nError)) {
        CDeviceAnswers* p = CDeviceAnswers::Installed();
        nError = p ? p->CheckInfo(nLoginId, struCfg.strGuid, struCfg.strHash) : CDeviceAnswers::kErrorNotLoggedIn;
    }
    const bool bOk = nError == CDeviceAnswers::kErrorNone;
    if (bOk) {
        struStatus.nStatusCode = ResponseStatus::kStatusOk;
        struStatus.strStatus = "OK";
    } else if (nError == static_cast<int>(kErrorCheckInfoRefused)) {
        struStatus.nStatusCode = ResponseStatus::kStatusInvalidContent;
        struStatus.strStatus = "Invalid Content";
    } else {
        struStatus = ResponseStatus();
    }
    // Called after a success too, with kErrorNone, so the sink sees the outcome of each check. It
    // runs on the calling thread before the function returns.
    ReportToSdk(static_cast<unsigned int>(nError));
    // The login and the outcome only: the GUID text is half of the hash source.
    StandIn::Journal::Instance().Record("Featurix", kCall, {{"loginId", nLoginId}, {"error", nError}}, bOk);
    return bOk;
}

bool ConfigCapXML::InitManualClickThermomety(ResponseStatus& struStatus, int& nError, int nLoginId, int nChannel)
{
    static const QString kCall = QStringLiteral("ConfigCapXML::InitManualClickThermomety");
    nError = Detail::ScriptedError(kCall);
    if (nError == CDeviceAnswers::kErrorNone) {
        JsonConfigApp::ThermometryField field;
        nError = JsonConfigApp::ThermometryFieldOf(nLoginId, nChannel, field);
        // The lookup can succeed for a channel that lacks thermometry: kErrorNone with bSupport
        // false becomes kErrorNotSupported here.
        if (nError == CDeviceAnswers::kErrorNone && !field.bSupport) nError = CDeviceAnswers::kErrorNotSupported;
    }
    const bool bOk = nError == CDeviceAnswers::kErrorNone;
    // Reset before the outcome is tested, so a failed start cannot leave an "OK" from an earlier
    // call.
    struStatus = ResponseStatus();
    if (bOk) {
        struStatus.nStatusCode = ResponseStatus::kStatusOk;
        struStatus.strStatus = "OK";
    }
    StandIn::Journal::Instance().Record("Featurix", kCall,
        {{"loginId", nLoginId}, {"channel", nChannel}, {"error", nError}}, bOk);
    return bOk;
}

} // namespace Featurix
