/*
 * Wraps one file-search notification as a copyable event, with its code translated to an event
 * kind and its type registered for queued signals.
 */
#include "SearchFileEvent.h"

namespace VantrelPlayWindow {

namespace {
void RegisterSearchFileEventType()
{
    static const int s_nTypeId = qRegisterMetaType<CSearchFileEvent>("VantrelPlayWindow::CSearchFileEvent");
    Q_UNUSED(s_nTypeId);
}
} // namespace

// Code 0 is a real notification and gives kind 1, which leaves kind 0 free for unknown codes such
// as 4 to 11.
int32_t MapSearchFileEventKind(int32_t nCode)
{
    switch (nCode) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 12: return 5;
    case 13: return 6;
    case 14: return 7;
    default: return 0;
    }
}

CSearchFileEvent::CSearchFileEvent() : QEvent(kEventType)
{
    RegisterSearchFileEventType();
}

// The record has no serial to copy, so the receiver must stamp it with SetSearchSerial.
CSearchFileEvent::CSearchFileEvent(const Replix::CSearchObserver::Param& param)
    : QEvent(kEventType),
      m_nEventKind(MapSearchFileEventKind(param.nCode)),
      m_struCamera(param.struCamera),
      m_nErrorModule(param.nErrorModule),
      m_nErrorCode(param.nErrorCode)
{
    RegisterSearchFileEventType();
}

CSearchFileEvent::CSearchFileEvent(const CSearchFileEvent& other) = default;
CSearchFileEvent& CSearchFileEvent::operator=(const CSearchFileEvent& other) = default;
CSearchFileEvent::~CSearchFileEvent() = default;

} // namespace VantrelPlayWindow
