/*
 * Each fisheye operation builds a FishEyeCall, which first admits the call, then runs a lambda on
 * the camera's view and ends in Done or Fail. Those two set the object's last error and write the
 * journal entry, so a public method has to leave through one of them. The views sit in one
 * process-wide store keyed by camera id, so two stream objects set to the same camera see the same
 * presets and paths. The object itself holds just the camera id and its last error, and SetStream
 * has to come first because the id starts at -1, which Admit rejects.
 */
#include "FishEyePTZCtrlStream.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include <QVariantList>
#include <QVariantMap>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include <sim/Site.h>

namespace Livora {

namespace {

const QString kLibrary = QStringLiteral("Livora");

QString CallName(const char* szName)
{
    return QStringLiteral("Livora::CFishEyePTZCtrlStream::") + QLatin1String(szName);
}

// Only names the values for the journal; nothing is checked here, so a rejected preset is
// journalled exactly as the caller gave it.
QVariantMap PresetArgs(const FishEyePresetInfo& preset)
{
    return {{"id", preset.nPresetId}, {"pan", preset.fPan}, {"tilt", preset.fTilt}, {"zoom", preset.fZoom}};
}

// What the library keeps of one camera's fisheye view.
struct FishEyeSlot
{
    // Tells an empty slot from one that holds preset 0 with dwell and speed 0, whose point looks
    // the same.
    bool bUsed = false;
    FishEyeCruisePointInfo point;
};
using FishEyePath = std::array<FishEyeSlot, CFishEyePTZCtrlStream::kMaxPathPoints>;
struct FishEyeView
{
    // Being ordered maps, these give the lists their order by id without a sort.
    std::map<int, FishEyePresetInfo> mapPresets;   // by id
    std::map<int, FishEyePath> mapPaths;           // by path id
};

// The views of every camera, for the process.
class CFishEyeStore
{
public:
    // Created on first use, and the site signal is connected at that moment; before it there is
    // nothing to clear.
    static CFishEyeStore& Instance()
    {
        static CFishEyeStore s_store;
        return s_store;
    }
    // Runs fn on the camera's view with the store locked.
    template <typename F>
    auto With(int nCameraId, F fn) -> decltype(fn(std::declval<FishEyeView&>()))
    {
        // The mutex is not recursive: fn must not call With or Clear, or the thread deadlocks. It
        // should also return copies, since a reference into the view would outlive the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        // The index operator creates an empty view for a camera seen for the first time, so
        // reading needs no separate case for it.
        return fn(m_mapViews[nCameraId]);
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mapViews.clear();
    }

private:
    CFishEyeStore()
    {
        // The lambda has no context object, so it runs directly in the thread that emits the
        // signal; the lock in Clear covers that.
        QObject::connect(&sim::CSite::Instance(), &sim::CSite::SignalSiteLoaded, [this]() { Clear(); });
    }
    std::mutex m_mutex;
    std::map<int, FishEyeView> m_mapViews;
};

bool IsPath(int nPath)
{
    return nPath >= 0 && nPath < CFishEyePTZCtrlStream::kMaxPaths;
}

bool IsPoint(int nPoint)
{
    return nPoint >= 0 && nPoint < CFishEyePTZCtrlStream::kMaxPathPoints;
}

} // namespace

// One call of the fisheye PTZ object: the camera check, the script, the
// journal entry and the last error.
struct FishEyeCall
{
    // The parameter mapArgs hides the member and is moved from here, so the body has to write
    // this->mapArgs to reach the filled map.
    FishEyeCall(CFishEyePTZCtrlStream* pStream, const char* szName, QVariantMap mapArgs)
        : pStream(pStream), strCall(CallName(szName)), mapArgs(std::move(mapArgs))
    {
        this->mapArgs.insert(QStringLiteral("cameraId"), pStream->m_nCameraId);
    }

    bool Admit()
    {
        // The camera is looked up in the site on each call, because the site may have been
        // replaced since SetStream. The script is asked only once the camera is found.
        sim::SiteCamera site;
        if (pStream->m_nCameraId < 0 || !sim::CSite::Instance().FindCamera(pStream->m_nCameraId, &site)) {
            return Fail(CFishEyePTZCtrlStream::kErrorNoCamera, QStringLiteral("No camera is set for the fisheye view."));
        }
        QString strReason;
        if (StandIn::Script::Instance().TakeRefusal(strCall, &strReason)) {
            return Fail(CFishEyePTZCtrlStream::kErrorRefused, strReason);
        }
        return true;
    }
    // Always returns false, so a caller can report and leave in one return statement. The journal
    // entry carries the arguments gathered so far.
    bool Fail(int nCode, const QString& strReason)
    {
        pStream->m_nLastError = nCode;
        CObjectSingleton<CPublicClientController>::Instance()->SetLastLibraryError(kLibrary, nCode, strReason);
        StandIn::Journal::Instance().Record(kLibrary, strCall, mapArgs, false);
        return false;
    }
    bool BadParameter(const QString& strWhat) { return Fail(CFishEyePTZCtrlStream::kErrorParameter, strWhat); }
    bool Done()
    {
        // Clears only this object's error; the host's last error stays as an earlier failure left
        // it.
        pStream->m_nLastError = CFishEyePTZCtrlStream::kErrorNone;
        StandIn::Journal::Instance().Record(kLibrary, strCall, mapArgs, true);
        return true;
    }
    template <typename F>
    auto View(F fn) -> decltype(fn(std::declval<FishEyeView&>()))
    {
        // The camera id is read at the time of the call, and the lock is released before the
        // result reaches the caller, so Done and Fail run without it.
        return CFishEyeStore::Instance().With(pStream->m_nCameraId, fn);
    }

    // The private members are reachable because the class befriends this struct; it must stay
    // outside the unnamed namespace, where it would be a different type from the one befriended.
    CFishEyePTZCtrlStream* pStream;
    QString strCall;
    QVariantMap mapArgs;
};

CFishEyePTZCtrlStream::CFishEyePTZCtrlStream() = default;
CFishEyePTZCtrlStream::~CFishEyePTZCtrlStream() = default;

bool CFishEyePTZCtrlStream::SetStream(vantreldesk::ICamera* pCamera)
{
    // A null camera and a negative id both end as -1. The id is not looked up in the site here, so
    // an unknown camera shows up at the next call.
    m_nCameraId = pCamera && pCamera->GetCameraID() >= 0 ? pCamera->GetCameraID() : -1;
    QVariantMap mapArgs{{"cameraId", m_nCameraId}};
    if (pCamera) {
        mapArgs.insert(QStringLiteral("cameraName"), VantrelGUIToolkit::ConvertToUnicode(pCamera->GetCameraName().c_str()));
    }
    m_nLastError = kErrorNone;
    StandIn::Journal::Instance().Record(kLibrary, CallName("SetStream"), mapArgs, true);
    return true;
}

bool CFishEyePTZCtrlStream::GetAllPresets(std::vector<FishEyePresetInfo>& vecPresets)
{
    FishEyeCall call(this, "GetAllPresets", {});
    if (!call.Admit()) {
        return false;
    }
    // Assigned only after admission, so a failed call leaves the caller's list as it was.
    vecPresets = call.View([](FishEyeView& view) {
        std::vector<FishEyePresetInfo> vec;
        for (const auto& preset : view.mapPresets) {
            vec.push_back(preset.second);
        }
        return vec;
    });
    call.mapArgs.insert(QStringLiteral("count"), static_cast<int>(vecPresets.size()));
    return call.Done();
}

bool CFishEyePTZCtrlStream::AddPreset(const FishEyePresetInfo& struPreset)
{
    FishEyeCall call(this, "AddPreset", PresetArgs(struPreset));
    if (!call.Admit()) {
        return false;
    }
    if (struPreset.nPresetId < 0 || struPreset.nPresetId >= kMaxPresets) {
        return call.BadParameter(QStringLiteral("Preset id %1 out of range.").arg(struPreset.nPresetId));
    }
    // Cruise slots hold their own copies, so replacing a preset here does not change the points
    // already made from it.
    call.View([&](FishEyeView& view) { view.mapPresets[struPreset.nPresetId] = struPreset; });
    return call.Done();
}

bool CFishEyePTZCtrlStream::RemovePreset(const FishEyePresetInfo& struPreset)
{
    FishEyeCall call(this, "RemovePreset", PresetArgs(struPreset));
    if (!call.Admit()) {
        return false;
    }
    // The erase count is 0 for an unknown id, which turns into the failure. Cruise points made
    // from the preset keep their copy.
    if (!call.View([&](FishEyeView& view) { return view.mapPresets.erase(struPreset.nPresetId) != 0; })) {
        return call.Fail(kErrorNoSuchPreset, QStringLiteral("No fisheye preset %1.").arg(struPreset.nPresetId));
    }
    return call.Done();
}

bool CFishEyePTZCtrlStream::GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& vecPaths)
{
    FishEyeCall call(this, "GetAllCruisePaths", {});
    if (!call.Admit()) {
        return false;
    }
    vecPaths = call.View([](FishEyeView& view) {
        std::vector<FishEyeCruisePathInfo> vec;
        for (const auto& path : view.mapPaths) {
            // Searches from the back for the last used slot; the slots behind it are left out.
            const auto itLast = std::find_if(path.second.rbegin(), path.second.rend(),
                                             [](const FishEyeSlot& slot) { return slot.bUsed; });
            // A path whose slots were all emptied still has its map entry and is skipped here.
            if (itLast == path.second.rend()) {
                continue;
            }
            FishEyeCruisePathInfo info;
            info.nPathId = path.first;
            // The distance to rend is the index of the last used slot plus one: with slots 0 and 5
            // used it is 6, so slots 0 to 5 are handed out and 1 to 4 as default points.
            const auto nSlots = static_cast<size_t>(path.second.rend() - itLast);
            for (size_t k = 0; k < nSlots; ++k) {
                info.vecPoints.push_back(path.second[k].bUsed ? path.second[k].point : FishEyeCruisePointInfo());
            }
            vec.push_back(info);
        }
        return vec;
    });
    call.mapArgs.insert(QStringLiteral("count"), static_cast<int>(vecPaths.size()));
    return call.Done();
}

bool CFishEyePTZCtrlStream::AddPresetToCruise(int nPath, int nPoint, const FishEyePresetInfo& struPreset)
{
    QVariantMap mapArgs = PresetArgs(struPreset);
    mapArgs.insert(QStringLiteral("path"), nPath);
    mapArgs.insert(QStringLiteral("point"), nPoint);
    FishEyeCall call(this, "AddPresetToCruise", mapArgs);
    if (!call.Admit()) {
        return false;
    }
    if (!IsPath(nPath) || !IsPoint(nPoint)) {
        return call.BadParameter(QStringLiteral("Path %1, point %2 out of range.").arg(nPath).arg(nPoint));
    }
    const bool bDone = call.View([&](FishEyeView& view) {
        // Looked up before the path is touched, so an unknown preset does not create an empty
        // path.
        const auto itPreset = view.mapPresets.find(struPreset.nPresetId);
        if (itPreset == view.mapPresets.end()) {
            return false;
        }
        // The first point of a path creates it with all its slots empty. The index into the array
        // is unchecked and relies on the IsPoint test above.
        FishEyeSlot& slot = view.mapPaths[nPath][static_cast<size_t>(nPoint)];
        slot.bUsed = true;
        // Takes the stored preset, not the caller's: only the id of struPreset counts, and a
        // differing pan, tilt or zoom in it is ignored.
        slot.point.struPreset = itPreset->second;
        return true;
    });
    if (!bDone) {
        return call.Fail(kErrorNoSuchPreset, QStringLiteral("No fisheye preset %1.").arg(struPreset.nPresetId));
    }
    return call.Done();
}

namespace {

// Sets a byte of a used slot; false when the slot holds no preset.
bool SetSlotByte(FishEyeView& view, int nPath, int nPoint, uint8_t FishEyeCruisePointInfo::*pField, int nValue)
{
    // Uses find so that a refused call creates no path. The caller must have checked nPoint and a
    // value of 0 to 255; the cast would turn 256 into 0.
    const auto itPath = view.mapPaths.find(nPath);
    if (itPath == view.mapPaths.end() || !itPath->second[static_cast<size_t>(nPoint)].bUsed) {
        return false;
    }
    itPath->second[static_cast<size_t>(nPoint)].point.*pField = static_cast<uint8_t>(nValue);
    return true;
}

} // namespace

bool CFishEyePTZCtrlStream::SetCruisePtDwell(int nPath, int nPoint, int nDwell)
{
    FishEyeCall call(this, "SetCruisePtDwell", {{"path", nPath}, {"point", nPoint}, {"dwell", nDwell}});
    if (!call.Admit()) {
        return false;
    }
    // The order matters: the range tests short-circuit, so the slot is reached only with a valid
    // index and a value that fits a byte. An empty slot fails here with kErrorParameter.
    if (!IsPath(nPath) || !IsPoint(nPoint) || nDwell < 0 || nDwell > 0xFF
        || !call.View([&](FishEyeView& view) { return SetSlotByte(view, nPath, nPoint, &FishEyeCruisePointInfo::byDwell, nDwell); })) {
        return call.BadParameter(QStringLiteral("Path %1, point %2: no preset there, or dwell %3 out of range.")
                                     .arg(nPath).arg(nPoint).arg(nDwell));
    }
    return call.Done();
}

bool CFishEyePTZCtrlStream::SetCruisePtSpeed(int nPath, int nPoint, int nSpeed)
{
    FishEyeCall call(this, "SetCruisePtSpeed", {{"path", nPath}, {"point", nPoint}, {"speed", nSpeed}});
    if (!call.Admit()) {
        return false;
    }
    // Same order as for the dwell: ranges first, then the write, which reports an empty slot as
    // false.
    if (!IsPath(nPath) || !IsPoint(nPoint) || nSpeed < 0 || nSpeed > 0xFF
        || !call.View([&](FishEyeView& view) { return SetSlotByte(view, nPath, nPoint, &FishEyeCruisePointInfo::bySpeed, nSpeed); })) {
        return call.BadParameter(QStringLiteral("Path %1, point %2: no preset there, or speed %3 out of range.")
                                     .arg(nPath).arg(nPoint).arg(nSpeed));
    }
    return call.Done();
}

bool CFishEyePTZCtrlStream::RemovePresetFromCurisePt(int nPath, int nPoint)
{
    FishEyeCall call(this, "RemovePresetFromCurisePt", {{"path", nPath}, {"point", nPoint}});
    if (!call.Admit()) {
        return false;
    }
    if (!IsPath(nPath) || !IsPoint(nPoint)) {
        return call.BadParameter(QStringLiteral("Path %1, point %2 out of range.").arg(nPath).arg(nPoint));
    }
    // An unknown path or an already empty slot still counts as success.
    call.View([&](FishEyeView& view) {
        const auto itPath = view.mapPaths.find(nPath);
        if (itPath != view.mapPaths.end()) {
            // Resets dwell and speed too, so a preset put here later starts with both at 0.
            itPath->second[static_cast<size_t>(nPoint)] = FishEyeSlot();
        }
    });
    return call.Done();
}

int CFishEyePTZCtrlStream::GetLastError() const
{
    return m_nLastError;
}

void CFishEyePTZCtrlStream::ClearAll()
{
    // Affects every stream object in the process; their camera ids and last errors stay.
    CFishEyeStore::Instance().Clear();
}

} // namespace Livora
