/*
 * Computes a dome's view on demand from the clock instead of moving it with a timer. A manual
 * motion is a start view, a start time and constant rates; a patrol or a replay, while one runs,
 * takes precedence over it. A command that changes the motion first fixes the view reached so far,
 * then edits the started commands and derives new rates from them. Public methods that touch
 * changing state take the dome's mutex, and the private helpers expect it to be held. The clock's
 * own lock is taken inside it.
 */
#include "SimPtzDome.h"

#include <algorithm>
#include <cmath>

#include "PtzClock.h"

namespace sim { namespace ptz {

namespace {

// Brings a pan into -1 up to, but not including, 1. For 1.25, fmod(2.25, 2) is 0.25 and the result
// -0.75. For -1.5, fmod gives -0.5, which the added 2 lifts to 1.5, so the result is 0.5. Exactly
// 1 becomes -1.
double TurnRound(double dPan)
{
    double d = std::fmod(dPan + 1.0, 2.0);
    if (d < 0.0) {
        d += 2.0;
    }
    return d - 1.0;
}

DomePosition Shown(DomePosition pos)
{
    pos.dPan = TurnRound(pos.dPan);
    return pos;
}

// A negative speed means none was given and becomes 4; 0 becomes 1 and 9 becomes 7.
int ClampSpeed(int nSpeed)
{
    if (nSpeed < CSimPtzDome::kMinSpeed) {
        return nSpeed < 0 ? CSimPtzDome::kDefaultSpeed : CSimPtzDome::kMinSpeed;
    }
    return std::min(nSpeed, CSimPtzDome::kMaxSpeed);
}

// Relies on the eight direction codes being consecutive, 21 to 28; Control loops over the same
// range.
bool IsDirection(unsigned int nCommand)
{
    return nCommand >= CSimPtzDome::kUp && nCommand <= CSimPtzDome::kDownRight;
}

// The pan and tilt steps of a direction (up is negative tilt).
void DirectionOf(unsigned int nCommand, int* pPan, int* pTilt)
{
    *pPan = 0;
    *pTilt = 0;
    switch (nCommand) {
    case CSimPtzDome::kUp: *pTilt = -1; break;
    case CSimPtzDome::kDown: *pTilt = 1; break;
    case CSimPtzDome::kLeft: *pPan = -1; break;
    case CSimPtzDome::kRight: *pPan = 1; break;
    case CSimPtzDome::kUpLeft: *pPan = -1; *pTilt = -1; break;
    case CSimPtzDome::kUpRight: *pPan = 1; *pTilt = -1; break;
    case CSimPtzDome::kDownLeft: *pPan = -1; *pTilt = 1; break;
    case CSimPtzDome::kDownRight: *pPan = 1; *pTilt = 1; break;
    default: break;
    }
}

bool IsKnownCommand(unsigned int nCommand)
{
    switch (nCommand) {
    case CSimPtzDome::kLight:
    case CSimPtzDome::kWiper:
    case CSimPtzDome::kZoomIn:
    case CSimPtzDome::kZoomOut:
    case CSimPtzDome::kFocusNear:
    case CSimPtzDome::kFocusFar:
    case CSimPtzDome::kIrisOpen:
    case CSimPtzDome::kIrisClose:
    case CSimPtzDome::kAutoScan:
    case CSimPtzDome::kMenu:
        return true;
    default:
        return IsDirection(nCommand);
    }
}

// The pan must not be turned round beforehand. Halfway from 0.9 to 1.1 is 1.0, a short move across
// the seam; with 1.1 written as -0.9 the halfway point would be 0.0, on the opposite side.
DomePosition Lerp(const DomePosition& a, const DomePosition& b, double f)
{
    DomePosition pos;
    pos.dPan = a.dPan + (b.dPan - a.dPan) * f;
    pos.dTilt = a.dTilt + (b.dTilt - a.dTilt) * f;
    pos.dZoom = a.dZoom + (b.dZoom - a.dZoom) * f;
    return pos;
}

} // namespace

CSimPtzDome::CSimPtzDome(int nCameraId, int nPresetMax)
    : m_nCameraId(nCameraId), m_nPresetMax(nPresetMax), m_nSince(CPtzClock::NowMs())
{
}

// Pan is left to grow past 1 or below -1, because keyframes need it continuous; Shown turns it
// round for callers. Tilt and zoom stop at their limits. A time before m_nSince counts as no time
// passed.
DomePosition CSimPtzDome::ManualAt(qint64 nNow) const
{
    const double dMs = static_cast<double>(std::max<qint64>(0, nNow - m_nSince));
    DomePosition pos;
    pos.dPan = m_pos.dPan + m_dPanPerMs * dMs;
    pos.dTilt = std::max(-1.0, std::min(1.0, m_pos.dTilt + m_dTiltPerMs * dMs));
    pos.dZoom = std::max(1.0, std::min(kMaxZoom, m_pos.dZoom + m_dZoomPerMs * dMs));
    return pos;
}

// The view at a time, without changing anything: patrol first, then replay, then manual motion.
// The pan may lie outside -1..1.
DomePosition CSimPtzDome::At(qint64 nNow) const
{
    if (m_nRunningRoute != 0) {
        if (m_vecPatrol.empty()) {
            // A route without a usable stop still counts as running, and the view stays where it
            // was when the route was started.
            return m_posPatrolStart;
        }
        qint64 nRound = 0;
        for (const PatrolStop& stop : m_vecPatrol) {
            nRound += stop.nDwellMs;
        }
        // The remainder repeats the round. With dwells of 2000 and 3000 ms, 12500 ms after the
        // start gives 2500, which is 500 ms into the second stop. The divisor is not zero because
        // RunRoute gives each stop at least kMinDwellMs.
        qint64 nInto = std::max<qint64>(0, nNow - m_nRouteSince) % nRound;
        for (const PatrolStop& stop : m_vecPatrol) {
            if (nInto < stop.nDwellMs) {
                return stop.pos;
            }
            nInto -= stop.nDwellMs;
        }
        return m_vecPatrol.back().pos;
    }
    if (m_nReplaying != 0 && !m_vecReplay.empty()) {
        const qint64 nLength = m_vecReplay.back().nMs;
        // A recording started and stopped in the same millisecond has length 0, which cannot serve
        // as the divisor below; it is shown as a still view.
        if (nLength <= 0) {
            return m_vecReplay.front().pos;
        }
        const qint64 nInto = std::max<qint64>(0, nNow - m_nReplaySince) % nLength;
        for (size_t i = 1; i < m_vecReplay.size(); ++i) {
            const Keyframe& a = m_vecReplay[i - 1];
            const Keyframe& b = m_vecReplay[i];
            // The strict comparison makes two keyframes of equal time an instant step. With both
            // at 1000 ms and nInto at 1000, neither the segment ending there nor the empty one
            // between them matches, so the next segment starts from the second view.
            if (nInto < b.nMs) {
                const qint64 nSpan = b.nMs - a.nMs;
                return nSpan > 0 ? Lerp(a.pos, b.pos, static_cast<double>(nInto - a.nMs) / nSpan) : b.pos;
            }
        }
        return m_vecReplay.back().pos;
    }
    return ManualAt(nNow);
}

DomePosition CSimPtzDome::Position() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Shown(At(CPtzClock::NowMs()));
}

// Adds the travel under the current rates to the start view, so it must run before the rates
// change. It looks at the manual motion only, so a patrol or replay has to be ended by
// EndAutomatic first.
void CSimPtzDome::Settle(qint64 nNow)
{
    m_pos = ManualAt(nNow);
    m_nSince = nNow;
}

// Takes over the view of the patrol or replay as the manual start view. At needs the stops and
// keyframes for that, so they are cleared afterwards. Removing auto scan does not alter the rates
// yet; that takes ApplyVelocity.
void CSimPtzDome::EndAutomatic(qint64 nNow)
{
    if (m_nRunningRoute != 0 || m_nReplaying != 0) {
        m_pos = At(nNow);
        m_nSince = nNow;
        m_nRunningRoute = 0;
        m_vecPatrol.clear();
        m_nReplaying = 0;
        m_vecReplay.clear();
    }
    m_mapActive.erase(kAutoScan);
}

void CSimPtzDome::ApplyVelocity()
{
    // Pan and tilt slow down as the zoom grows, as a real dome's do; the
    // zoom of the segment's start sets the rate, so that a segment is linear.
    const double dZoom = std::max(1.0, m_pos.dZoom);
    // Speed 4 at zoom 2 gives 4 * 0.05 / 1000 / 2 = 0.0001 per millisecond, a tenth of the pan
    // unit per second.
    auto rate = [dZoom](int nSpeed) { return nSpeed * kPanRate / 1000.0 / dZoom; };
    m_dPanPerMs = 0.0;
    m_dTiltPerMs = 0.0;
    m_dZoomPerMs = 0.0;
    bool bDirection = false;
    for (const auto& active : m_mapActive) {
        if (IsDirection(active.first)) {
            int nPan = 0;
            int nTilt = 0;
            DirectionOf(active.first, &nPan, &nTilt);
            m_dPanPerMs = nPan * rate(active.second);
            m_dTiltPerMs = nTilt * rate(active.second);
            bDirection = true;
        } else if (active.first == kZoomIn || active.first == kZoomOut) {
            const double dZoomRate = active.second * kZoomRate / 1000.0;
            m_dZoomPerMs = active.first == kZoomIn ? dZoomRate : -dZoomRate;
        }
    }
    // An auto scan started while a direction is held waits in the map and begins to pan once the
    // direction stops. In the other order it does not survive, since starting a direction removes
    // it through EndAutomatic.
    const auto itScan = m_mapActive.find(kAutoScan);
    if (!bDirection && itScan != m_mapActive.end()) {
        m_dPanPerMs = rate(itScan->second);
    }
}

// Light, wiper, focus and iris stay started. The rates are unchanged until the caller runs
// ApplyVelocity.
void CSimPtzDome::StopMotions()
{
    for (auto it = m_mapActive.begin(); it != m_mapActive.end();) {
        if (IsDirection(it->first) || it->first == kZoomIn || it->first == kZoomOut || it->first == kAutoScan) {
            it = m_mapActive.erase(it);
        } else {
            ++it;
        }
    }
}

// Does nothing unless a recording runs. It stores the manual view, so callers record at the points
// where the motion changes and the replay interpolates between them.
void CSimPtzDome::AddKeyframe(qint64 nNow)
{
    if (m_nRecording != 0) {
        m_vecRecording.push_back({nNow - m_nRecordingSince, ManualAt(nNow)});
    }
}

// Records two keyframes at the same time, the view before the jump and the one after it, so that a
// replay jumps too instead of gliding to the target. Settle has already set the start time, so
// only the view needs replacing. The caller passes tilt and zoom within their limits.
void CSimPtzDome::Jump(qint64 nNow, const DomePosition& pos)
{
    EndAutomatic(nNow);
    Settle(nNow);
    AddKeyframe(nNow);
    StopMotions();
    m_pos = pos;
    ApplyVelocity();
    AddKeyframe(nNow);
}

void CSimPtzDome::SetPosition(const DomePosition& pos)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    DomePosition posClamped = pos;
    posClamped.dPan = TurnRound(pos.dPan);
    posClamped.dTilt = std::max(-1.0, std::min(1.0, pos.dTilt));
    posClamped.dZoom = std::max(1.0, std::min(kMaxZoom, pos.dZoom));
    Jump(CPtzClock::NowMs(), posClamped);
}

bool CSimPtzDome::Control(unsigned int nCommand, bool bStop, int nSpeed)
{
    if (!IsKnownCommand(nCommand)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 nNow = CPtzClock::NowMs();
    switch (nCommand) {
    case kLight:
    case kWiper:
    case kFocusNear:
    case kFocusFar:
    case kIrisOpen:
    case kIrisClose:
        // The lens and the accessories keep their state; the view stays.
        if (bStop) {
            m_mapActive.erase(nCommand);
        } else {
            m_mapActive[nCommand] = ClampSpeed(nSpeed);
        }
        return true;
    case kMenu:
        // The menu state lives in the tools and not among the started commands, so IsActive does
        // not report it.
        m_tools.bMenuOpen = !bStop;
        return true;
    default:
        break;
    }

    // A motion: the manual motion starts again from where the view is.
    if (!bStop) {
        // Only a start ends a patrol or replay. The stop of a direction that arrives while a
        // patrol runs leaves the patrol running.
        EndAutomatic(nNow);
    }
    // Without this the new rate would count from the old start time. Right at speed 4 for one
    // second at zoom 1 has moved 0.2; changing to speed 7 would otherwise show 0.35 at once.
    Settle(nNow);
    if (bStop) {
        m_mapActive.erase(nCommand);
    } else {
        if (IsDirection(nCommand)) {
            // One direction at a time: a new one replaces the running one.
            for (unsigned int n = kUp; n <= kDownRight; ++n) {
                m_mapActive.erase(n);
            }
        }
        if (nCommand == kZoomIn || nCommand == kZoomOut) {
            m_mapActive.erase(kZoomIn);
            m_mapActive.erase(kZoomOut);
        }
        m_mapActive[nCommand] = ClampSpeed(nSpeed);
    }
    ApplyVelocity();
    AddKeyframe(nNow);
    return true;
}

bool CSimPtzDome::IsActive(unsigned int nCommand) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapActive.count(nCommand) != 0;
}

// Stores what is shown at this moment, also in the middle of a patrol or replay, and does not
// disturb the motion.
bool CSimPtzDome::SetPreset(int nPreset)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!IsPresetNumber(nPreset)) {
        return false;
    }
    m_mapPresets[nPreset] = Shown(At(CPtzClock::NowMs()));
    return true;
}

bool CSimPtzDome::StorePreset(int nPreset, const DomePosition& pos)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!IsPresetNumber(nPreset)) {
        return false;
    }
    DomePosition posStored = pos;
    posStored.dPan = TurnRound(pos.dPan);
    posStored.dTilt = std::max(-1.0, std::min(1.0, pos.dTilt));
    posStored.dZoom = std::max(1.0, std::min(kMaxZoom, pos.dZoom));
    m_mapPresets[nPreset] = posStored;
    return true;
}

// Route points keep the number of a cleared preset; RunRoute skips them until a view is stored
// again. A patrol already running has its own copies and goes on.
bool CSimPtzDome::ClearPreset(int nPreset)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!IsPresetNumber(nPreset)) {
        return false;
    }
    m_mapPresets.erase(nPreset);
    m_mapPresetNames.erase(nPreset);
    return true;
}

// A number in range without a stored view still returns true, and as no jump takes place, a
// running patrol or motion continues.
bool CSimPtzDome::CallPreset(int nPreset)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!IsPresetNumber(nPreset)) {
        return false;
    }
    const auto it = m_mapPresets.find(nPreset);
    if (it != m_mapPresets.end()) {
        Jump(CPtzClock::NowMs(), it->second);
    }
    return true;
}

bool CSimPtzDome::HasPreset(int nPreset) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapPresets.count(nPreset) != 0;
}

bool CSimPtzDome::GetPreset(int nPreset, DomePosition* pOut) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_mapPresets.find(nPreset);
    if (it == m_mapPresets.end()) {
        return false;
    }
    if (pOut) {
        *pOut = it->second;
    }
    return true;
}

int CSimPtzDome::FirstFreePreset() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int n = 1; n <= m_nPresetMax; ++n) {
        // A name alone also reserves the number, so a preset named before its view is stored is
        // not handed out.
        if (m_mapPresets.count(n) == 0 && m_mapPresetNames.count(n) == 0) {
            return n;
        }
    }
    return 0;
}

bool CSimPtzDome::SetPresetName(int nPreset, const std::string& strName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!IsPresetNumber(nPreset)) {
        return false;
    }
    if (strName.empty()) {
        // The entry is removed rather than kept empty, because FirstFreePreset counts a mere entry
        // as taken.
        m_mapPresetNames.erase(nPreset);
    } else {
        m_mapPresetNames[nPreset] = strName;
    }
    return true;
}

std::string CSimPtzDome::PresetName(int nPreset) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_mapPresetNames.find(nPreset);
    return it == m_mapPresetNames.end() ? std::string() : it->second;
}

// Points count from 1 and slots from 0, so point 1 is slot 0 and point 255 is slot 254. A valid
// route that does not exist yet is created with empty slots; the range check comes first, so a bad
// number creates nothing.
DomeRouteSlot* CSimPtzDome::Slot(int nRoute, int nPoint)
{
    if (nRoute < 1 || nRoute > kMaxRoute || nPoint < 1 || nPoint > kMaxPoint) {
        return nullptr;
    }
    return &m_mapRoutes[nRoute][static_cast<size_t>(nPoint - 1)];
}

bool CSimPtzDome::SetPointPreset(int nRoute, int nPoint, int nPreset)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!IsPresetNumber(nPreset)) {
        return false;
    }
    DomeRouteSlot* pSlot = Slot(nRoute, nPoint);
    if (!pSlot) {
        return false;
    }
    // Preset 256 does not fit the device's old numbering: 0 and the flag.
    pSlot->wPreset = nPreset == 256 ? 0 : static_cast<quint16>(nPreset);
    pSlot->bPreset256 = nPreset == 256;
    return true;
}

bool CSimPtzDome::SetPointDwell(int nRoute, int nPoint, int nDwell)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The value is checked before Slot is called, so a refused dwell neither creates a route nor
    // gets cut to 16 bits.
    DomeRouteSlot* pSlot = nDwell >= 0 && nDwell <= 0xFFFF ? Slot(nRoute, nPoint) : nullptr;
    if (!pSlot) {
        return false;
    }
    pSlot->wDwell = static_cast<quint16>(nDwell);
    return true;
}

bool CSimPtzDome::SetPointSpeed(int nRoute, int nPoint, int nSpeed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    DomeRouteSlot* pSlot = nSpeed >= 0 && nSpeed <= 0xFF ? Slot(nRoute, nPoint) : nullptr;
    if (!pSlot) {
        return false;
    }
    pSlot->bySpeed = static_cast<quint8>(nSpeed);
    return true;
}

bool CSimPtzDome::RemovePoint(int nRoute, int nPoint)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    DomeRouteSlot* pSlot = Slot(nRoute, nPoint);
    if (!pSlot) {
        return false;
    }
    *pSlot = DomeRouteSlot();
    return true;
}

bool CSimPtzDome::BeginPointEdit(int nRoute, int nPoint)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!Slot(nRoute, nPoint)) {
        return false;
    }
    m_tools.bRouteEdit = true;
    m_tools.nEditRoute = nRoute;
    m_tools.nEditPoint = nPoint;
    return true;
}

// The route and point given at the start of the edit stay in the tools; only the flag is reset.
bool CSimPtzDome::EndPointEdit(int nRoute, int nPoint)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!Slot(nRoute, nPoint)) {
        return false;
    }
    m_tools.bRouteEdit = false;
    return true;
}

bool CSimPtzDome::GetRoute(int nRoute, std::array<DomeRouteSlot, kRouteSlots>* pOut) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (nRoute < 1 || nRoute > kMaxRoute) {
        return false;
    }
    // Uses find instead of Slot so that reading does not create a route; a route never written is
    // answered as empty slots with true.
    const auto it = m_mapRoutes.find(nRoute);
    if (pOut) {
        *pOut = it == m_mapRoutes.end() ? std::array<DomeRouteSlot, kRouteSlots>() : it->second;
    }
    return true;
}

// Copies the preset views into the patrol, so later changes to presets or route points take effect
// only at the next run.
bool CSimPtzDome::RunRoute(int nRoute)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (nRoute < 1 || nRoute > kMaxRoute) {
        return false;
    }
    const qint64 nNow = CPtzClock::NowMs();
    const DomePosition posNow = At(nNow);
    EndAutomatic(nNow);
    Settle(nNow);
    StopMotions();
    ApplyVelocity();
    m_vecPatrol.clear();
    const auto it = m_mapRoutes.find(nRoute);
    if (it != m_mapRoutes.end()) {
        for (const DomeRouteSlot& slot : it->second) {
            const auto itPreset = m_mapPresets.find(slot.PresetNumber());
            if (slot.IsUsed() && itPreset != m_mapPresets.end()) {
                // A dwell of 0 becomes 1000 ms and a dwell of 5 becomes 5000 ms. The lower limit
                // also keeps the length of the round above zero for At.
                m_vecPatrol.push_back({itPreset->second, std::max<qint64>(kMinDwellMs, slot.wDwell * 1000LL)});
            }
        }
    }
    m_posPatrolStart = posNow;
    m_nRunningRoute = nRoute;
    m_nRouteSince = nNow;
    return true;
}

bool CSimPtzDome::StopRoute()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The check is needed because EndAutomatic would also end a pattern replay or an auto scan,
    // which this command must leave alone.
    if (m_nRunningRoute != 0) {
        EndAutomatic(CPtzClock::NowMs());
    }
    return true;
}

int CSimPtzDome::RunningRoute() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nRunningRoute;
}

bool CSimPtzDome::StartRecording(int nPattern)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (nPattern < 1 || nPattern > kMaxPattern) {
        return false;
    }
    const qint64 nNow = CPtzClock::NowMs();
    // A recording still running is stored under its own number before the new one begins.
    FinishRecording(nNow);
    EndAutomatic(nNow);
    Settle(nNow);
    // StopMotions is not called here, so a direction or zoom held at this moment continues and
    // becomes part of the recording.
    ApplyVelocity();
    m_nCurrentPattern = nPattern;
    m_nRecording = nPattern;
    m_nRecordingSince = nNow;
    m_vecRecording.clear();
    // The first keyframe lies at 0 ms because m_nRecordingSince was set just before; the replay in
    // At counts on that.
    AddKeyframe(nNow);
    return true;
}

void CSimPtzDome::FinishRecording(qint64 nNow)
{
    if (m_nRecording == 0) {
        return;
    }
    // The closing keyframe fixes the pattern's length, so motion or standstill after the last
    // command is kept. The result replaces an earlier pattern of that number.
    AddKeyframe(nNow);
    m_mapPatterns[m_nRecording] = m_vecRecording;
    m_vecRecording.clear();
    m_nRecording = 0;
}

bool CSimPtzDome::StopRecording(int nPattern)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (nPattern < 1 || nPattern > kMaxPattern) {
        return false;
    }
    // The number only selects the current pattern. After StartRecording(3), StopRecording(5)
    // stores the motion under 3 and makes 5 current.
    m_nCurrentPattern = nPattern;
    FinishRecording(CPtzClock::NowMs());
    return true;
}

bool CSimPtzDome::RunPattern(int nPattern)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (nPattern < 1 || nPattern > kMaxPattern) {
        return false;
    }
    const qint64 nNow = CPtzClock::NowMs();
    m_nCurrentPattern = nPattern;
    // Finishing the recording before the lookup lets a pattern be run while it is still being
    // recorded.
    FinishRecording(nNow);
    const auto it = m_mapPatterns.find(nPattern);
    if (it == m_mapPatterns.end() || it->second.empty()) {
        return true;
    }
    EndAutomatic(nNow);
    Settle(nNow);
    StopMotions();
    ApplyVelocity();
    // The replay works on a copy, so clearing or recording the pattern again does not affect it
    // while it runs.
    m_vecReplay = it->second;
    m_nReplaying = nPattern;
    m_nReplaySince = nNow;
    return true;
}

bool CSimPtzDome::StopPattern()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nReplaying != 0) {
        const qint64 nNow = CPtzClock::NowMs();
        // The view must be read before the replay is cleared, since At would otherwise return the
        // manual view from before the replay.
        m_pos = At(nNow);
        m_nSince = nNow;
        m_nReplaying = 0;
        m_vecReplay.clear();
    }
    return true;
}

bool CSimPtzDome::ClearPattern(int nPattern)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (nPattern < 1 || nPattern > kMaxPattern) {
        return false;
    }
    // Clearing also makes the number the current pattern, even when nothing was stored under it.
    m_nCurrentPattern = nPattern;
    m_mapPatterns.erase(nPattern);
    return true;
}

void CSimPtzDome::ClearAllPatterns()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapPatterns.clear();
}

bool CSimPtzDome::HasPattern(int nPattern) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapPatterns.count(nPattern) != 0;
}

int CSimPtzDome::RecordingPattern() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nRecording;
}

int CSimPtzDome::RunningPattern() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nReplaying;
}

int CSimPtzDome::CurrentPattern() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nCurrentPattern;
}

void CSimPtzDome::SelZoomIn(int nStartX, int nStartY, int nEndX, int nEndY)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 nNow = CPtzClock::NowMs();
    DomePosition pos = Shown(At(nNow));
    // The box in fractions of the shown picture; the picture spans 2 / zoom
    // of the pan and tilt range around the view's centre.
    const double dCentreX = (nStartX + nEndX) / 2.0 / 255.0;
    const double dCentreY = (nStartY + nEndY) / 2.0 / 255.0;
    // At zoom 2 and pan 0, a box from x 153 to 255 has its centre at 204 / 255 = 0.8, so the pan
    // moves by 0.6 / 2 = 0.3. This uses the zoom of the picture the box was drawn on and so comes
    // before the zoom changes.
    pos.dPan = TurnRound(pos.dPan + (2.0 * dCentreX - 1.0) / pos.dZoom);
    pos.dTilt = std::max(-1.0, std::min(1.0, pos.dTilt + (2.0 * dCentreY - 1.0) / pos.dZoom));
    const double dBox = std::max(std::abs(nEndX - nStartX), std::abs(nEndY - nStartY)) / 255.0;
    // A box without size, a plain click, only centres the view. Otherwise the longer side decides:
    // 102 of 255 is 0.4, a factor of 2.5, taking zoom 2 to 5. Drawn from right to left it gives
    // 0.8, which is raised to 1.
    if (dBox > 0.0) {
        const double dFactor = 1.0 / std::min(1.0, dBox);
        pos.dZoom = nEndX >= nStartX ? pos.dZoom * dFactor : pos.dZoom / dFactor;
        pos.dZoom = std::max(1.0, std::min(kMaxZoom, pos.dZoom));
    }
    Jump(nNow, pos);
}

DomeTools CSimPtzDome::Tools() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tools;
}

// The function runs with the mutex held, which makes a change of several fields appear as one. It
// must not call this dome's locking methods, because the mutex is not recursive.
void CSimPtzDome::UpdateTools(const std::function<void(DomeTools&)>& fnUpdate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (fnUpdate) {
        fnUpdate(m_tools);
    }
}

}} // namespace sim::ptz
