/*
 * Carries PTZ control calls for one camera to its simulated dome. SetStream keeps only the
 * camera's id; the control calls look up the site entry and the dome afresh through a PtzCall,
 * which admits or rejects them, lets a test script refuse them or supply an answer, and journals
 * the result. Admitted calls then run a dome command, read the dome or change its tool state. The
 * last error belongs to the stream: successful calls clear it, failing ones set it and pass it on
 * to the client controller.
 */
#include "PTZCtrlStream.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <QVariantList>
#include <QVariantMap>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include <sim/Site.h>
#include <sim/ptz/SimPtzDomes.h>

namespace Livora {

namespace {

const QString kLibrary = QStringLiteral("Livora");

// The device's preset, patrol and pattern command codes.
enum PtzCode : unsigned int {
    kPresetSet = 8,
    kPresetClear = 9,
    kPresetCall = 39,
    kPointPreset = 30,
    kPointDwell = 31,
    kPointSpeed = 32,
    kPointRemove = 33,
    kRouteRun = 37,
    kRouteStop = 38,
    kPointEditBegin = 41,
    kPointEditEnd = 42,
    kPatternRecordStart = 34,
    kPatternRecordStop = 35,
    kPatternRun = 36,
    kPatternStop = 44,
    kPatternClear = 45,
    kPatternClearAll = 46
};

// Calling this preset opens the device's on-screen menu, unless it was stored.
constexpr unsigned int kMenuPreset = 95;

// Taken from the record's own field, so reading and writing names keep to the same limit.
constexpr size_t kNameBytes = sizeof(tagWKL_PRESET_NAME::szPresetName);

// Builds the name under which a call is journalled and looked up in the script: "Preset" gives
// Livora::CPTZCtrlStream::Preset. The Control overloads pass the same short name and so share
// their script entries.
QString CallName(const char* szName)
{
    return QStringLiteral("Livora::CPTZCtrlStream::") + QLatin1String(szName);
}

// The name field of a record: up to its first zero, at most 32 bytes.
std::string NameOf(const tagWKL_PRESET_NAME& record)
{
    const char* p = record.szPresetName;
    return std::string(p, static_cast<size_t>(std::find(p, p + kNameBytes, '\0') - p));
}

// Tells a scripted number from the other kinds of answer. A bool is not a code, since Admit reads
// it as accept or refuse, and neither is a string, which is the reason of a refusal.
bool IsCode(const QVariant& v)
{
    switch (static_cast<int>(v.type())) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

// One call of the PTZ object: the camera's checks, the script, the journal
// entry and the last error.
struct PtzCall
{
    PtzCall(CPTZCtrlStream* pStream, const char* szName, QVariantMap mapArgs, QVariant vFailed = false)
        : pStream(pStream), strCall(CallName(szName)), mapArgs(std::move(mapArgs)), vFailed(std::move(vFailed))
    {
        // The parameter of the same name has been moved from by now, so this-> is needed to reach
        // the member. Without a camera the id is journalled as -1.
        this->mapArgs.insert(QStringLiteral("cameraId"), pStream->m_nCameraId);
    }

    // False when the call fails before the device acts: no camera, no
    // dome, or a scripted refusal (journalled, last error set). With
    // pScripted, a scripted int (a code) or QByteArray (a record) is handed
    // out there instead of refusing; otherwise *pScripted stays invalid.
    bool Admit(QVariant* pScripted = nullptr)
    {
        // Camera and dome are checked first, so the script is not asked about a call that fails
        // here. FindCamera also fills site, whose ptz flags the methods read after Admit.
        if (pStream->m_nCameraId < 0 || !sim::CSite::Instance().FindCamera(pStream->m_nCameraId, &site)) {
            return Fail(CPTZCtrlStream::kErrorNoCamera, QStringLiteral("No camera is set for PTZ control."));
        }
        if (!site.ptz.bPtz || !(pDome = sim::ptz::CSimPtzDomes::Instance().Find(pStream->m_nCameraId))) {
            return Fail(CPTZCtrlStream::kErrorNotSupported, QStringLiteral("The camera has no PTZ."));
        }
        StandIn::Script& script = StandIn::Script::Instance();
        if (pScripted) {
            *pScripted = QVariant();
            script.ApplyDelay(strCall);
            QVariant v;
            // Without a scripted answer the call is admitted and the dome decides.
            if (!script.TakeAnswer(strCall, &v)) {
                return true;
            }
            if (IsCode(v) || v.type() == QVariant::ByteArray) {
                *pScripted = v;
                return true;
            }
            if (v.type() == QVariant::String) {
                return Fail(CPTZCtrlStream::kErrorRefused, v.toString());
            }
            // A scripted true admits the call with *pScripted still invalid, so the dome acts as
            // usual; a scripted false refuses it.
            return v.toBool() || Fail(CPTZCtrlStream::kErrorRefused, QStringLiteral("The library refused the call."));
        }
        QString strReason;
        if (script.TakeRefusal(strCall, &strReason)) {
            return Fail(CPTZCtrlStream::kErrorRefused, strReason);
        }
        return true;
    }

    // Journals the failure; false.
    bool Fail(int nCode, const QString& strReason)
    {
        SetError(nCode, strReason);
        // vFailed is what the calling method returns on failure, false or -1, so the journal shows
        // the value its caller gets.
        StandIn::Journal::Instance().Record(kLibrary, strCall, mapArgs, vFailed);
        return false;
    }
    bool Unsupported() { return Fail(CPTZCtrlStream::kErrorNotSupported, QStringLiteral("The device does not support this function.")); }
    bool BadParameter(const QString& strWhat) { return Fail(CPTZCtrlStream::kErrorParameter, strWhat); }

    // Sets the error in both places, the stream's own and the client controller's, without a
    // journal entry. A refused de-icing uses it directly because it journals its own code.
    void SetError(int nCode, const QString& strReason)
    {
        pStream->m_nLastError = nCode;
        CObjectSingleton<CPublicClientController>::Instance()->SetLastLibraryError(kLibrary, nCode, strReason);
    }

    // Journals the result of a call the device carried out.
    template <typename T>
    T Answer(T result)
    {
        // Extras put into mapArgs, such as answeredPreset, must be there before Answer is called,
        // as the entry is written here. T sets the type that is journalled, a bool or an int code.
        pStream->m_nLastError = CPTZCtrlStream::kErrorNone;
        StandIn::Journal::Instance().Record(kLibrary, strCall, mapArgs, QVariant::fromValue(result));
        return result;
    }

    // Usable only after Admit returned true, since Admit is what finds pDome.
    sim::ptz::CSimPtzDome& Dome() { return *pDome; }

    CPTZCtrlStream* pStream;
    QString strCall;
    QVariantMap mapArgs;
    QVariant vFailed;
    // Filled by Admit; its ptz flags say which optional functions the camera has.
    sim::SiteCamera site;
    // Shared ownership keeps the dome alive until the call ends.
    std::shared_ptr<sim::ptz::CSimPtzDome> pDome;
};

CPTZCtrlStream::CPTZCtrlStream() = default;
CPTZCtrlStream::~CPTZCtrlStream() = default;

// Chooses the camera for the calls that follow and clears the last error. A null camera or a
// negative id is stored as -1 and still answers true; the control calls after it then fail in
// Admit with kErrorNoCamera.
bool CPTZCtrlStream::SetStream(vantreldesk::ICamera* pCamera)
{
    m_nCameraId = pCamera && pCamera->GetCameraID() >= 0 ? pCamera->GetCameraID() : -1;
    QVariantMap mapArgs{{"cameraId", m_nCameraId}};
    if (pCamera) {
        mapArgs.insert(QStringLiteral("cameraName"), VantrelGUIToolkit::ConvertToUnicode(pCamera->GetCameraName().c_str()));
    }
    m_nLastError = kErrorNone;
    StandIn::Journal::Instance().Record(kLibrary, CallName("SetStream"), mapArgs, true);
    return true;
}

// Passes the command on to the dome unchanged once Admit lets it through; a false from the dome is
// reported as an unknown command.
bool CPTZCtrlStream::Control(unsigned int nCommand, bool bStop, int nSpeed)
{
    PtzCall call(this, "Control", {{"command", nCommand}, {"stop", bStop}, {"speed", nSpeed}});
    if (!call.Admit()) {
        return false;
    }
    if (!call.Dome().Control(nCommand, bStop, nSpeed)) {
        return call.BadParameter(QStringLiteral("Unknown PTZ command %1.").arg(nCommand));
    }
    return call.Answer(true);
}

// Works like the overload above; the session text is only journalled and does not reach the dome.
bool CPTZCtrlStream::Control(const std::string& strSession, unsigned int nCommand, bool bStop, int nSpeed)
{
    PtzCall call(this, "Control",
                 {{"session", QString::fromStdString(strSession)}, {"command", nCommand}, {"stop", bStop}, {"speed", nSpeed}});
    if (!call.Admit()) {
        return false;
    }
    if (!call.Dome().Control(nCommand, bStop, nSpeed)) {
        return call.BadParameter(QStringLiteral("Unknown PTZ command %1.").arg(nCommand));
    }
    return call.Answer(true);
}

bool CPTZCtrlStream::Control(tagKB3DPTZCONTROL* pControl, bool bStop)
{
    QVariantMap mapArgs{{"stop", bStop}};
    if (pControl) {
        mapArgs.insert(QStringLiteral("panSpeed"), pControl->iPanSpeed);
        mapArgs.insert(QStringLiteral("tiltSpeed"), pControl->iTiltSpeed);
        mapArgs.insert(QStringLiteral("zoomSpeed"), pControl->iZoomSpeed);
    } else {
        // An invalid variant marks the missing record in the journal. The call is rejected only
        // after Admit, so a missing camera is reported before a missing record.
        mapArgs.insert(QStringLiteral("record"), QVariant());
    }
    PtzCall call(this, "Control", mapArgs);
    if (!call.Admit()) {
        return false;
    }
    if (!pControl) {
        return call.BadParameter(QStringLiteral("No 3D control record."));
    }
    const tagKB3DPTZCONTROL control = *pControl;
    call.Dome().UpdateTools([&](sim::ptz::DomeTools& tools) {
        tools.arr3D[0] = control.iPanSpeed;
        tools.arr3D[1] = control.iTiltSpeed;
        tools.arr3D[2] = control.iZoomSpeed;
        // The speeds are stored on a stop as well; this flag alone tells whether the 3D control is
        // active.
        tools.b3DActive = !bStop;
    });
    return call.Answer(true);
}

// Keeps the state as a flag in the dome's tools. The journal and the script know the call by the
// spelling used here, so both must change together with it.
bool CPTZCtrlStream::OneTouchCurise(bool bStart)
{
    PtzCall call(this, "OneTouchCurise", {{"start", bStart}});
    if (!call.Admit()) {
        return false;
    }
    call.Dome().UpdateTools([bStart](sim::ptz::DomeTools& tools) { tools.bOneTouchPatrol = bStart; });
    return call.Answer(true);
}

bool CPTZCtrlStream::OneTouchLightHouse(bool bStart)
{
    PtzCall call(this, "OneTouchLightHouse", {{"start", bStart}});
    if (!call.Admit()) {
        return false;
    }
    call.Dome().UpdateTools([bStart](sim::ptz::DomeTools& tools) { tools.bOneTouchPark = bStart; });
    return call.Answer(true);
}

bool CPTZCtrlStream::FocusOnePush()
{
    PtzCall call(this, "FocusOnePush", {});
    if (!call.Admit()) {
        return false;
    }
    // A push leaves no on or off state behind, so it is counted: two admitted calls raise the
    // counter by two.
    call.Dome().UpdateTools([](sim::ptz::DomeTools& tools) { ++tools.nOneKeyFocus; });
    return call.Answer(true);
}

bool CPTZCtrlStream::ResetLens()
{
    PtzCall call(this, "ResetLens", {});
    if (!call.Admit()) {
        return false;
    }
    // Counted like FocusOnePush, in a counter of its own.
    call.Dome().UpdateTools([](sim::ptz::DomeTools& tools) { ++tools.nResetLens; });
    return call.Answer(true);
}

namespace {

// A preset command on the dome; false with the reason for one it refuses.
bool RunPresetCommand(sim::ptz::CSimPtzDome& dome, unsigned int nCommand, unsigned int nPreset, QString* pReason)
{
    // Numbers above 65535 go to the dome as -1, while the reason text names the number asked for:
    // 70000 is tried as -1 and, when refused, reported as 70000.
    const int n = nPreset > 0xFFFFu ? -1 : static_cast<int>(nPreset);
    bool bDone = false;
    switch (nCommand) {
    case kPresetSet: bDone = dome.SetPreset(n); break;
    case kPresetClear: bDone = dome.ClearPreset(n); break;
    case kPresetCall:
        // With no preset 95 stored, calling it opens the menu and returns before CallPreset; once
        // stored, 95 is called like other presets. Setting and clearing 95 have no such exception.
        if (nPreset == kMenuPreset && !dome.HasPreset(n)) {
            dome.UpdateTools([](sim::ptz::DomeTools& tools) { tools.bMenuOpen = true; });
            return true;
        }
        bDone = dome.CallPreset(n);
        break;
    default:
        *pReason = QStringLiteral("Unknown preset command %1.").arg(nCommand);
        return false;
    }
    // The dome answers only yes or no, so its refusal is worded as a range error with the limit it
    // reports.
    if (!bDone) {
        *pReason = QStringLiteral("Preset %1 is out of the device's range 1-%2.").arg(nPreset).arg(dome.PresetMax());
    }
    return bDone;
}

} // namespace

// Runs the command with the number as given; unlike PresetTeluno it neither picks a free preset
// nor hands a number back.
bool CPTZCtrlStream::Preset(unsigned int nCommand, unsigned int nPreset)
{
    PtzCall call(this, "Preset", {{"command", nCommand}, {"preset", nPreset}});
    if (!call.Admit()) {
        return false;
    }
    QString strReason;
    if (!RunPresetCommand(call.Dome(), nCommand, nPreset, &strReason)) {
        return call.BadParameter(strReason);
    }
    return call.Answer(true);
}

// Like Preset, but the number travels both ways: asking to set preset 0 takes the first free one.
// If that is 3, nPreset becomes 3 and the journal holds preset 0 and answeredPreset 3. On failure
// nPreset keeps its value.
bool CPTZCtrlStream::PresetTeluno(unsigned int nCommand, unsigned int& nPreset)
{
    PtzCall call(this, "PresetTeluno", {{"command", nCommand}, {"preset", nPreset}});
    QVariant vScripted;
    if (!call.Admit(&vScripted)) {
        return false;
    }
    unsigned int n = nPreset;
    // A scripted number replaces the one asked for and is then run on the dome, so the dome and
    // the answer agree. A scripted zero or negative number is treated as if there were none.
    if (IsCode(vScripted) && vScripted.toInt() > 0) {
        // The number the device answers, as a test wants it.
        n = vScripted.toUInt();
    } else if (nCommand == kPresetSet && n == 0) {
        n = static_cast<unsigned int>(call.Dome().FirstFreePreset());
        // Zero is the dome's sign that no preset is free. The caller's parameter was valid, so
        // this counts as a refusal and not as a wrong parameter.
        if (n == 0) {
            return call.Fail(kErrorRefused, QStringLiteral("The device has no free preset."));
        }
    }
    QString strReason;
    if (!RunPresetCommand(call.Dome(), nCommand, n, &strReason)) {
        return call.BadParameter(strReason);
    }
    nPreset = n;
    call.mapArgs.insert(QStringLiteral("answeredPreset"), n);
    return call.Answer(true);
}

// Edits, runs or stops a patrol route. The meaning of wValue follows from the command: a preset
// number, a dwell or a speed for the three point settings; the other commands do not pass it to
// the dome.
bool CPTZCtrlStream::Cruise(unsigned int nCommand, uint8_t byRoute, uint8_t byPoint, uint16_t wValue)
{
    PtzCall call(this, "Cruise", {{"command", nCommand}, {"route", byRoute}, {"point", byPoint}, {"value", wValue}});
    if (!call.Admit()) {
        return false;
    }
    sim::ptz::CSimPtzDome& dome = call.Dome();
    bool bDone = false;
    switch (nCommand) {
    case kPointPreset: bDone = dome.SetPointPreset(byRoute, byPoint, wValue); break;
    case kPointDwell: bDone = dome.SetPointDwell(byRoute, byPoint, wValue); break;
    case kPointSpeed: bDone = dome.SetPointSpeed(byRoute, byPoint, wValue); break;
    case kPointRemove: bDone = dome.RemovePoint(byRoute, byPoint); break;
    case kRouteRun: bDone = dome.RunRoute(byRoute); break;
    // StopRoute takes no route, so the number is only checked to be at least 1: route 0 is
    // rejected without reaching the dome.
    case kRouteStop: bDone = byRoute >= 1 && dome.StopRoute(); break;
    case kPointEditBegin: bDone = dome.BeginPointEdit(byRoute, byPoint); break;
    case kPointEditEnd: bDone = dome.EndPointEdit(byRoute, byPoint); break;
    default:
        return call.BadParameter(QStringLiteral("Unknown patrol command %1.").arg(nCommand));
    }
    if (!bDone) {
        return call.BadParameter(QStringLiteral("Route %1, point %2, value %3 out of range.").arg(byRoute).arg(byPoint).arg(wValue));
    }
    return call.Answer(true);
}

// Fills struCruise from a scripted record or from the dome's route. A failed call leaves the
// caller's record untouched, since it is cleared only after the checks have passed.
bool CPTZCtrlStream::GetCruise(WKL_CRUISEPOINT_V50& struCruise, long nRoute, int nFlag)
{
    PtzCall call(this, "GetCruise", {{"route", static_cast<qlonglong>(nRoute)}, {"flag", nFlag}});
    QVariant vScripted;
    if (!call.Admit(&vScripted)) {
        return false;
    }
    if (vScripted.type() == QVariant::ByteArray) {
        // A record as a test built it: its bytes, the rest zero.
        const QByteArray bytes = vScripted.toByteArray();
        std::memset(&struCruise, 0, sizeof(struCruise));
        // The minimum keeps a long script inside the struct. On this path dwSize comes from the
        // script too, and the route number is not checked.
        std::memcpy(&struCruise, bytes.constData(), std::min(sizeof(struCruise), static_cast<size_t>(bytes.size())));
        call.mapArgs.insert(QStringLiteral("scripted"), true);
        return call.Answer(true);
    }
    std::array<sim::ptz::DomeRouteSlot, sim::ptz::CSimPtzDome::kRouteSlots> arrSlots;
    // The range is tested before the cast, so a long too big for int cannot wrap into a valid
    // route.
    if (nRoute < 1 || nRoute > sim::ptz::CSimPtzDome::kMaxRoute || !call.Dome().GetRoute(static_cast<int>(nRoute), &arrSlots)) {
        return call.BadParameter(QStringLiteral("Route %1 out of range.").arg(nRoute));
    }
    std::memset(&struCruise, 0, sizeof(struCruise));
    struCruise.dwSize = sizeof(struCruise);
    int nUsed = 0;
    // The record's slot count drives the loop over the dome's array, so kRouteSlots must be at
    // least kSlots.
    for (int k = 0; k < WKL_CRUISEPOINT_V50::kSlots; ++k) {
        const sim::ptz::DomeRouteSlot& slot = arrSlots[static_cast<size_t>(k)];
        WKL_CRUISEPOINT_PARAM& point = struCruise.struCruisePoint[k];
        point.wPresetNum = slot.wPreset;
        point.wDwell = slot.wDwell;
        point.bySpeed = slot.bySpeed;
        point.byPresetNum256 = slot.bPreset256 ? 1 : 0;
        // Unused slots are copied as well; only the journalled count leaves them out.
        nUsed += slot.IsUsed() ? 1 : 0;
    }
    call.mapArgs.insert(QStringLiteral("points"), nUsed);
    return call.Answer(true);
}

namespace {

// Runs a pattern command for Track and TrackEx. Stopping and clearing all patterns take no id, so
// they return before the range message; the other known commands hand nId to the dome, and its
// false is worded as a range error.
bool RunPatternCommand(sim::ptz::CSimPtzDome& dome, unsigned int nCommand, int nId, QString* pReason)
{
    bool bDone = false;
    switch (nCommand) {
    case kPatternRecordStart: bDone = dome.StartRecording(nId); break;
    case kPatternRecordStop: bDone = dome.StopRecording(nId); break;
    case kPatternRun: bDone = dome.RunPattern(nId); break;
    case kPatternStop: return dome.StopPattern();
    case kPatternClear: bDone = dome.ClearPattern(nId); break;
    case kPatternClearAll: dome.ClearAllPatterns(); return true;
    default:
        *pReason = QStringLiteral("Unknown pattern command %1.").arg(nCommand);
        return false;
    }
    if (!bDone) {
        *pReason = QStringLiteral("Pattern %1 is out of the device's range 1-%2.").arg(nId).arg(sim::ptz::CSimPtzDome::kMaxPattern);
    }
    return bDone;
}

} // namespace

// Takes the pattern id from the dome's CurrentPattern, where TrackEx has it from the caller.
bool CPTZCtrlStream::Track(unsigned int nCommand)
{
    PtzCall call(this, "Track", {{"command", nCommand}});
    if (!call.Admit()) {
        return false;
    }
    QString strReason;
    if (!RunPatternCommand(call.Dome(), nCommand, call.Dome().CurrentPattern(), &strReason)) {
        return call.BadParameter(strReason);
    }
    return call.Answer(true);
}

bool CPTZCtrlStream::TrackEx(unsigned int nCommand, int nId)
{
    PtzCall call(this, "TrackEx", {{"command", nCommand}, {"id", nId}});
    if (!call.Admit()) {
        return false;
    }
    QString strReason;
    if (!RunPatternCommand(call.Dome(), nCommand, nId, &strReason)) {
        return call.BadParameter(strReason);
    }
    return call.Answer(true);
}

bool CPTZCtrlStream::SelZoomIn(WKL_POINT_FRAME* pFrame)
{
    QVariantMap mapArgs;
    if (pFrame) {
        mapArgs = {{"xTop", pFrame->xTop}, {"yTop", pFrame->yTop}, {"xBottom", pFrame->xBottom},
                   {"yBottom", pFrame->yBottom}, {"counter", pFrame->bCounter}};
    } else {
        mapArgs.insert(QStringLiteral("frame"), QVariant());
    }
    PtzCall call(this, "SelZoomIn", mapArgs);
    if (!call.Admit()) {
        return false;
    }
    if (!pFrame) {
        return call.BadParameter(QStringLiteral("No positioning box."));
    }
    // The dome gets just the four corner values; bCounter is only journalled.
    call.Dome().SelZoomIn(pFrame->xTop, pFrame->yTop, pFrame->xBottom, pFrame->yBottom);
    return call.Answer(true);
}

bool CPTZCtrlStream::RegionalExposure(int nStartX, int nStartY, int nEndX, int nEndY)
{
    PtzCall call(this, "RegionalExposure", {{"startX", nStartX}, {"startY", nStartY}, {"endX", nEndX}, {"endY", nEndY}});
    if (!call.Admit()) {
        return false;
    }
    // The flag can be read only after Admit, which fills site. A camera without the function fails
    // with kErrorNotSupported, and the stored box stays as it was.
    if (!call.site.ptz.bRegionalExposure) {
        return call.Unsupported();
    }
    call.Dome().UpdateTools([&](sim::ptz::DomeTools& tools) {
        tools.arrExposure[0] = nStartX;
        tools.arrExposure[1] = nStartY;
        tools.arrExposure[2] = nEndX;
        tools.arrExposure[3] = nEndY;
    });
    return call.Answer(true);
}

bool CPTZCtrlStream::RegionalFocus(int nStartX, int nStartY, int nEndX, int nEndY)
{
    PtzCall call(this, "RegionalFocus", {{"startX", nStartX}, {"startY", nStartY}, {"endX", nEndX}, {"endY", nEndY}});
    if (!call.Admit()) {
        return false;
    }
    // Same order as in RegionalExposure, with a flag and a box of its own, so one function can be
    // supported without the other.
    if (!call.site.ptz.bRegionalFocus) {
        return call.Unsupported();
    }
    call.Dome().UpdateTools([&](sim::ptz::DomeTools& tools) {
        tools.arrFocus[0] = nStartX;
        tools.arrFocus[1] = nStartY;
        tools.arrFocus[2] = nEndX;
        tools.arrFocus[3] = nEndY;
    });
    return call.Answer(true);
}

// Has no capability flag to check: an admitted call stores the corners and the type as given.
bool CPTZCtrlStream::ManualTrack(float fStartX, float fStartY, float fEndX, float fEndY, int nType)
{
    PtzCall call(this, "ManualTrack",
                 {{"startX", fStartX}, {"startY", fStartY}, {"endX", fEndX}, {"endY", fEndY}, {"type", nType}});
    if (!call.Admit()) {
        return false;
    }
    call.Dome().UpdateTools([&](sim::ptz::DomeTools& tools) {
        tools.arrTrack[0] = fStartX;
        tools.arrTrack[1] = fStartY;
        tools.arrTrack[2] = fEndX;
        tools.arrTrack[3] = fEndY;
        tools.nTrackType = nType;
    });
    return call.Answer(true);
}

bool CPTZCtrlStream::SetManualFaceSnap(bool bOpen)
{
    PtzCall call(this, "SetManualFaceSnap", {{"open", bOpen}});
    if (!call.Admit()) {
        return false;
    }
    if (!call.site.ptz.bManualFaceSnap) {
        return call.Unsupported();
    }
    call.Dome().UpdateTools([bOpen](sim::ptz::DomeTools& tools) { tools.bFaceSnap = bOpen; });
    return call.Answer(true);
}

// bOpen is written only on success, so the caller's value survives a failed call. The journal
// entry carries the state that was read.
bool CPTZCtrlStream::GetManualFaceSnap(bool& bOpen)
{
    PtzCall call(this, "GetManualFaceSnap", {});
    if (!call.Admit()) {
        return false;
    }
    if (!call.site.ptz.bManualFaceSnap) {
        return call.Unsupported();
    }
    bOpen = call.Dome().Tools().bFaceSnap;
    call.mapArgs.insert(QStringLiteral("open"), bOpen);
    return call.Answer(true);
}

bool CPTZCtrlStream::SetSynchronizeFOV(bool bOpen)
{
    PtzCall call(this, "SetSynchronizeFOV", {{"open", bOpen}});
    if (!call.Admit()) {
        return false;
    }
    if (!call.site.ptz.bSynchronizeFOV) {
        return call.Unsupported();
    }
    call.Dome().UpdateTools([bOpen](sim::ptz::DomeTools& tools) { tools.bSynchronizeFOV = bOpen; });
    return call.Answer(true);
}

// Reads the site's flag and leaves the dome alone. Missing support is not a plain false answer but
// a failure, so GetLastError then gives kErrorNotSupported; the two queries below work alike.
bool CPTZCtrlStream::SupportSynchronizeFOV()
{
    PtzCall call(this, "SupportSynchronizeFOV", {});
    if (!call.Admit()) {
        return false;
    }
    return call.site.ptz.bSynchronizeFOV ? call.Answer(true) : call.Unsupported();
}

bool CPTZCtrlStream::IsSupportRegionalExposure()
{
    PtzCall call(this, "IsSupportRegionalExposure", {});
    if (!call.Admit()) {
        return false;
    }
    return call.site.ptz.bRegionalExposure ? call.Answer(true) : call.Unsupported();
}

bool CPTZCtrlStream::IsSupportRegionalFocus()
{
    PtzCall call(this, "IsSupportRegionalFocus", {});
    if (!call.Admit()) {
        return false;
    }
    return call.site.ptz.bRegionalFocus ? call.Answer(true) : call.Unsupported();
}

bool CPTZCtrlStream::SetPresetName(tagWKL_PRESET_NAME* pNames, int nCount)
{
    QVariantMap mapArgs{{"count", nCount}};
    QVariantList lstPresets;
    QVariantList lstNames;
    // The names are collected before Admit so that a rejected call is journalled with them too.
    // The null test in the condition leaves both lists empty when there is no array.
    for (int i = 0; pNames && i < nCount; ++i) {
        lstPresets.append(pNames[i].wPresetNum);
        lstNames.append(VantrelGUIToolkit::ConvertToUnicode(NameOf(pNames[i]).c_str()));
    }
    mapArgs.insert(QStringLiteral("presets"), lstPresets);
    mapArgs.insert(QStringLiteral("names"), lstNames);
    PtzCall call(this, "SetPresetName", mapArgs);
    if (!call.Admit()) {
        return false;
    }
    if (!pNames || nCount < 1) {
        return call.BadParameter(QStringLiteral("No preset-name record."));
    }
    sim::ptz::CSimPtzDome& dome = call.Dome();
    // A first pass checks the whole array, so one bad number leaves the dome's names unchanged:
    // with presets 1, 2 and 0, neither 1 nor 2 is renamed.
    for (int i = 0; i < nCount; ++i) {
        const int n = pNames[i].wPresetNum;
        if (n < 1 || n > dome.PresetMax()) {
            return call.BadParameter(QStringLiteral("Preset %1 is out of the device's range 1-%2.").arg(n).arg(dome.PresetMax()));
        }
    }
    for (int i = 0; i < nCount; ++i) {
        dome.SetPresetName(pNames[i].wPresetNum, NameOf(pNames[i]));
    }
    return call.Answer(true);
}

// Fills the array by position: record i describes preset i + 1, so a count of 4 asks for presets 1
// to 4. Scripted bytes, if there are some, take the place of the dome's names.
bool CPTZCtrlStream::GetPresetName(tagWKL_PRESET_NAME* pNames, int nCount)
{
    PtzCall call(this, "GetPresetName", {{"count", nCount}});
    QVariant vScripted;
    if (!call.Admit(&vScripted)) {
        return false;
    }
    // This comes before the scripted records as well, since they are written into the same array.
    if (!pNames || nCount < 1) {
        return call.BadParameter(QStringLiteral("No preset-name record."));
    }
    if (vScripted.type() == QVariant::ByteArray) {
        // Records as a test built them: their bytes, the rest zero.
        const QByteArray bytes = vScripted.toByteArray();
        // The limit is the caller's whole array, so one script can fill several records in a row.
        const size_t nBytes = sizeof(tagWKL_PRESET_NAME) * static_cast<size_t>(nCount);
        std::memset(pNames, 0, nBytes);
        std::memcpy(pNames, bytes.constData(), std::min(nBytes, static_cast<size_t>(bytes.size())));
        call.mapArgs.insert(QStringLiteral("scripted"), true);
        return call.Answer(true);
    }
    sim::ptz::CSimPtzDome& dome = call.Dome();
    int nNamed = 0;
    for (int i = 0; i < nCount; ++i) {
        tagWKL_PRESET_NAME& record = pNames[i];
        std::memset(&record, 0, sizeof(record));
        record.dwSize = sizeof(record);
        const int n = i + 1;
        // Records past the device's last preset stay zero except for dwSize.
        if (n > dome.PresetMax()) {
            continue;
        }
        const std::string strName = dome.PresetName(n);
        // Name and stored preset count separately: a preset without a name still gets its number,
        // and so does a name without a preset.
        if (strName.empty() && !dome.HasPreset(n)) {
            continue;   // the device leaves the record of an unknown preset empty
        }
        record.wPresetNum = static_cast<uint16_t>(n);
        // The field takes 32 bytes; a longer name is cut, without a zero.
        std::memcpy(record.szPresetName, strName.data(), std::min(strName.size(), kNameBytes));
        nNamed += strName.empty() ? 0 : 1;
    }
    call.mapArgs.insert(QStringLiteral("named"), nNamed);
    return call.Answer(true);
}

int CPTZCtrlStream::GetLinkageStatus()
{
    // The failure value is -1 because the answer is an int; it must match the value returned below
    // when Admit fails.
    PtzCall call(this, "GetLinkageStatus", {}, -1);
    QVariant vScripted;
    if (!call.Admit(&vScripted)) {
        return -1;
    }
    // A scripted code takes precedence over the dome's state and does not change it.
    return call.Answer(IsCode(vScripted) ? vScripted.toInt() : call.Dome().Tools().nLinkage);
}

bool CPTZCtrlStream::SetLinkageStatus(bool bOpen)
{
    PtzCall call(this, "SetLinkageStatus", {{"open", bOpen}});
    if (!call.Admit()) {
        return false;
    }
    // Stored as a number, since GetLinkageStatus answers an int.
    call.Dome().UpdateTools([bOpen](sim::ptz::DomeTools& tools) { tools.nLinkage = bOpen ? 1 : 0; });
    return call.Answer(true);
}

int CPTZCtrlStream::GetManualDeicingStatus()
{
    PtzCall call(this, "GetManualDeicingStatus", {}, -1);
    QVariant vScripted;
    if (!call.Admit(&vScripted)) {
        return -1;
    }
    // The dome's flag is answered as 1 or 0, while a scripted code is passed on as it is.
    return call.Answer(IsCode(vScripted) ? vScripted.toInt() : (call.Dome().Tools().bDeicing ? 1 : 0));
}

// Switches de-icing and answers with a device code. A call that Admit rejects gives -1; a refusal
// by the device gives the device's own code, which GetLastError then repeats.
int CPTZCtrlStream::SetManualDeicingStatus(bool bOpen)
{
    PtzCall call(this, "SetManualDeicingStatus", {{"open", bOpen}}, -1);
    QVariant vScripted;
    if (!call.Admit(&vScripted)) {
        return -1;
    }
    // The code comes from the script, else from the site's nDeicingAnswer when switching on;
    // switching off succeeds unless scripted otherwise. Only kDeicingDone changes the dome, and
    // other codes leave bDeicing as it was.
    const int nCode = IsCode(vScripted) ? vScripted.toInt() : (bOpen ? call.site.ptz.nDeicingAnswer : kDeicingDone);
    if (nCode == kDeicingDone) {
        call.Dome().UpdateTools([bOpen](sim::ptz::DomeTools& tools) { tools.bDeicing = bOpen; });
        return call.Answer(nCode);
    }
    // The device's refusal: its code is the answer, and the last error.
    call.SetError(nCode, QStringLiteral("The device refused manual de-icing."));
    // Fail would journal vFailed, here -1, and return false, so the entry is written here with the
    // code the caller gets.
    StandIn::Journal::Instance().Record(kLibrary, call.strCall, call.mapArgs, nCode);
    return nCode;
}

// Gives the outcome of the latest control call or SetStream; reading it neither clears nor
// journals it.
int CPTZCtrlStream::GetLastError() const
{
    return m_nLastError;
}

} // namespace Livora
