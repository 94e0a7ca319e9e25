/*
 * Answers a manual click measurement by checking the clicked point against the field that an
 * installed source reports for the channel. The source sits behind a mutex, and a request ends in
 * a status record, an error code and a journal entry.
 */
#include "JsonConfigApp.h"

#include <mutex>

#include <QString>

#include <StandIn/Journal.h>

#include "CapabilityRead.h"

namespace Featurix {

namespace {

std::mutex& SourceMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

JsonConfigApp::ThermometrySource& TheSource()
{
    static JsonConfigApp::ThermometrySource s_source;
    return s_source;
}

} // namespace

void JsonConfigApp::SetThermometrySource(ThermometrySource source)
{
    std::lock_guard<std::mutex> lock(SourceMutex());
    TheSource() = std::move(source);
}

// Copies the source under the lock and calls it outside, so a source may replace itself. Without a
// source, field keeps the caller's values.
int JsonConfigApp::ThermometryFieldOf(int nLoginId, int nChannel, ThermometryField& field)
{
    ThermometrySource source;
    {
        std::lock_guard<std::mutex> lock(SourceMutex());
        source = TheSource();
    }
    return source ? source(nLoginId, nChannel, field) : CDeviceAnswers::kErrorNotLoggedIn;
}

bool JsonConfigApp::SetMaunalClickThermomtry(JsonStatus& struStatus, ManualClickThermometry struClick, int& nError,
                                             int nLoginId, int nChannel)
{
    static const QString kCall = QStringLiteral("JsonConfigApp::SetMaunalClickThermomtry");
    if (!Detail::TakeScriptedError(kCall, kErrorOutOfThermometryField, nError)) {
        ThermometryField field;
        nError = ThermometryFieldOf(nLoginId, nChannel, field);
        // Checked before the point, so a channel without support reports 29 even when the click is
        // also outside the field.
        if (nError == CDeviceAnswers::kErrorNone && !field.bSupport) nError = CDeviceAnswers::kErrorNotSupported;
        const float x = struClick.fPointX;
        const float y = struClick.fPointY;
        // Written so that a NaN point is outside as well.
        const bool bInside = x >= field.fX && x <= field.fX + field.fWidth && y >= field.fY
                             && y <= field.fY + field.fHeight && x >= 0.0f && x <= 1.0f && y >= 0.0f && y <= 1.0f;
        if (nError == CDeviceAnswers::kErrorNone && !bInside) nError = kErrorOutOfThermometryField;
    }
    const bool bOk = nError == CDeviceAnswers::kErrorNone;
    // Both fields are written on failure too, so a reused status does not keep an old OK.
    struStatus.nStatusCode = bOk ? JsonStatus::kStatusOk : JsonStatus::kStatusNone;
    struStatus.strStatusString = bOk ? "OK" : std::string();
    StandIn::Journal::Instance().Record("Featurix", kCall,
        {{"loginId", nLoginId}, {"channel", nChannel}, {"x", struClick.fPointX}, {"y", struClick.fPointY},
         {"error", nError}},
        bOk);
    return bOk;
}

} // namespace Featurix
