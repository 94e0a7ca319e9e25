/*
 * Carries one live-preview notification as a self-contained value. Its own constructors register
 * the type, so it can travel as a queued signal argument.
 */
#include "LiveViewEvent.h"

namespace VantrelPlayWindow {

namespace {
void RegisterLiveViewEventType()
{
    // The static makes registration happen once, at the first event built, even when threads build
    // events at the same time.
    static const int s_nTypeId = qRegisterMetaType<CLiveViewEvent>("VantrelPlayWindow::CLiveViewEvent");
    Q_UNUSED(s_nTypeId);
}
} // namespace

CLiveViewEvent::CLiveViewEvent() : QEvent(kEventType)
{
    RegisterLiveViewEventType();
}

CLiveViewEvent::CLiveViewEvent(int32_t nEventCode, uint32_t nCameraID, const std::string& strFilePath,
                               int32_t nErrorModule, int32_t nErrorCode, bool bReconnectAfterFailure)
    : QEvent(kEventType),
      m_nEventCode(nEventCode),
      m_nCameraID(nCameraID),
      m_strFilePath(strFilePath),
      m_nErrorModule(nErrorModule),
      m_nErrorCode(nErrorCode),
      m_bReconnectAfterFailure(bReconnectAfterFailure)
{
    RegisterLiveViewEventType();
}

// Delegates to the constructor above, which copies the file path and registers the type, so the
// event does not depend on the record afterwards.
CLiveViewEvent::CLiveViewEvent(const Livora::CPreviewObserver::Param& param, bool bReconnectAfterFailure)
    : CLiveViewEvent(param.nCode, param.nCameraID, param.strFilePath, param.nErrorModule, param.nErrorCode,
                     bReconnectAfterFailure)
{
}

CLiveViewEvent::CLiveViewEvent(const CLiveViewEvent& other) = default;
CLiveViewEvent& CLiveViewEvent::operator=(const CLiveViewEvent& other) = default;
CLiveViewEvent::~CLiveViewEvent() = default;

} // namespace VantrelPlayWindow
