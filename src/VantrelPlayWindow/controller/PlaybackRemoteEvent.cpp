/*
 * Turns a playback library notification into an event that owns its data and can be queued to
 * another thread. Library codes are renumbered into the module's event kinds on the way in, while
 * the kind constructor takes a finished kind unchanged.
 */
#include "PlaybackRemoteEvent.h"

namespace VantrelPlayWindow {

namespace {
void RegisterPlaybackRemoteEventType()
{
    static const int s_nTypeId = qRegisterMetaType<CPlaybackRemoteEvent>("VantrelPlayWindow::CPlaybackRemoteEvent");
    Q_UNUSED(s_nTypeId);
}
} // namespace

// Apply this once only, because codes and kinds share numbers: code 14 gives kind 26, and mapping
// 26 again would give 24. No code yields 23, which keeps kKindSoundEnable distinct from library
// notifications.
int32_t MapPlaybackEventKind(int32_t nCode)
{
    if (nCode >= 1 && nCode <= 13) {
        return nCode;
    }
    switch (nCode) {
    case 14: return 26;
    case 15: return 27;
    case 16: return 25;
    case 17: return 15;
    case 18: return 16;
    // Two codes share kind 17, so the original code cannot be recovered from the event.
    case 19:
    case 20: return 17;
    case 21: return 18;
    case 22: return 19;
    case 23: return 20;
    case 24: return 21;
    case 25: return 22;
    case 26: return 24;
    case 27: return 28;
    case 28: return 14;
    case 29: return 31;
    default: return 0;
    }
}

CPlaybackRemoteEvent::CPlaybackRemoteEvent() : QEvent(kEventType)
{
    RegisterPlaybackRemoteEventType();
}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(int32_t nEventKind) : QEvent(kEventType), m_nEventKind(nEventKind)
{
    RegisterPlaybackRemoteEventType();
}

// The enable flag is not part of the record and stays false unless SetEnable is called.
CPlaybackRemoteEvent::CPlaybackRemoteEvent(const Replix::CPlaybackObserver::Param& param)
    : QEvent(kEventType),
      m_nEventKind(MapPlaybackEventKind(param.nCode)),
      m_bCameraList(param.byCameraList != 0),
      m_struCamera(param.struCamera),
      m_nFirstValue(param.nValue1),
      m_nSecondValue(param.nValue2),
      m_struFile(param.struFile),
      m_nErrorModule(param.nErrorModule),
      m_nErrorCode(param.nErrorCode)
{
    RegisterPlaybackRemoteEventType();
}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(const CPlaybackRemoteEvent& other) = default;
CPlaybackRemoteEvent& CPlaybackRemoteEvent::operator=(const CPlaybackRemoteEvent& other) = default;
CPlaybackRemoteEvent::~CPlaybackRemoteEvent() = default;

} // namespace VantrelPlayWindow
