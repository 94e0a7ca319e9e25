/*
 * Packs one playback-download notification into a value that can cross threads as a signal
 * argument. The notification code is translated to an event kind on construction, and only the
 * kind is kept.
 */
#include "PlaybackDownloadEvent.h"

namespace VantrelPlayWindow {

namespace {
void RegisterPlaybackDownloadEventType()
{
    // Runs once per process; later constructions only pass the initialised static.
    static const int s_nTypeId = qRegisterMetaType<CPlaybackDownloadEvent>("VantrelPlayWindow::CPlaybackDownloadEvent");
    Q_UNUSED(s_nTypeId);
}
} // namespace

CPlaybackDownloadEvent::CPlaybackDownloadEvent() : QEvent(kEventType)
{
    RegisterPlaybackDownloadEventType();
}

// The names shift by one for the texts: strText becomes the second text. Both times have no
// counterpart among the arguments and keep their default of -1.
CPlaybackDownloadEvent::CPlaybackDownloadEvent(int32_t nCode, int32_t nSecondWord, int32_t nThirdWord,
                                               const vantreldesk::CameraStruct& struCamera,
                                               const std::string& strText, const std::string& strThirdText,
                                               const std::string& strFourthText, int32_t nErrorModule,
                                               int32_t nErrorCode)
    : QEvent(kEventType),
      m_nEventKind(MapDownloadEventKind(nCode)),
      m_struCamera(struCamera),
      m_nFirstValue(nSecondWord),
      m_nSecondValue(nThirdWord),
      m_strSecondText(strText),
      m_strThirdText(strThirdText),
      m_strFourthText(strFourthText),
      m_nErrorModule(nErrorModule),
      m_nErrorCode(nErrorCode)
{
    RegisterPlaybackDownloadEventType();
}

CPlaybackDownloadEvent::CPlaybackDownloadEvent(const CPlaybackDownloadEvent& other) = default;
CPlaybackDownloadEvent& CPlaybackDownloadEvent::operator=(const CPlaybackDownloadEvent& other) = default;
CPlaybackDownloadEvent::~CPlaybackDownloadEvent() = default;

} // namespace VantrelPlayWindow
