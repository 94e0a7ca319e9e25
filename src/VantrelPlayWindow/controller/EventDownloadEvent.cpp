/*
 * Packs the words of one download notification into a Qt event whose getters hand them out again.
 * The code is mapped on the way in and the rest is copied. Neither written-out constructor sets
 * the two times or the second text, which keep their header defaults.
 */
#include "EventDownloadEvent.h"

namespace VantrelPlayWindow {

namespace {
void RegisterEventDownloadEventType()
{
    // The static local makes the registration run once, at the first construction, even when
    // several threads construct events.
    static const int s_nTypeId = qRegisterMetaType<CEventDownloadEvent>("VantrelPlayWindow::CEventDownloadEvent");
    Q_UNUSED(s_nTypeId);
}
} // namespace

int32_t MapDownloadEventKind(int32_t nCode)
{
    // Code 3 stays 3, while 0, 7 and -1 all become 0.
    return nCode >= 1 && nCode <= 6 ? nCode : 0;
}

CEventDownloadEvent::CEventDownloadEvent() : QEvent(kEventType)
{
    RegisterEventDownloadEventType();
}

// With 10 and 20 as the words after the camera, GetThirdValue returns 20 and GetFourthValue 10.
CEventDownloadEvent::CEventDownloadEvent(int32_t nCode, int32_t nSecondWord, int32_t nThirdWord,
                                         const vantreldesk::CameraStruct& struCamera, int32_t nWordAfterCamera1,
                                         int32_t nWordAfterCamera2, const std::string& strText, int32_t nErrorModule,
                                         int32_t nErrorCode)
    : QEvent(kEventType),
      m_nEventKind(MapDownloadEventKind(nCode)),
      m_struCamera(struCamera),
      m_nFirstValue(nSecondWord),
      m_nSecondValue(nThirdWord),
      m_nThirdValue(nWordAfterCamera2),
      m_nFourthValue(nWordAfterCamera1),
      m_strText(strText),
      m_nErrorModule(nErrorModule),
      m_nErrorCode(nErrorCode)
{
    RegisterEventDownloadEventType();
}

// The meta-type registration needs a public copy constructor, default constructor and destructor.
CEventDownloadEvent::CEventDownloadEvent(const CEventDownloadEvent& other) = default;
CEventDownloadEvent& CEventDownloadEvent::operator=(const CEventDownloadEvent& other) = default;
CEventDownloadEvent::~CEventDownloadEvent() = default;

} // namespace VantrelPlayWindow
