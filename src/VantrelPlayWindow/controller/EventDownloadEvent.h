#pragma once
// One event-download notification carried to the GUI thread. The playback
// library reports such downloads; no window of this module starts one yet.
#include <cstdint>
#include <string>

#include <QEvent>
#include <QMetaType>

#include <vantreldesk/CameraStruct.h>

namespace VantrelPlayWindow {

// The event kind of a download notification code: 1 to 6 keep their
// number, every other code is 0 (both download events).
int32_t MapDownloadEventKind(int32_t nCode);

class CEventDownloadEvent : public QEvent
{
public:
    static constexpr QEvent::Type kEventType = QEvent::User;

    CEventDownloadEvent();
    // From the notification's words in their order: code, second and third
    // word, camera record, the two words after it, the text, error module
    // and code. The code is mapped; the two words after the camera are kept
    // in reverse order.
    CEventDownloadEvent(int32_t nCode, int32_t nSecondWord, int32_t nThirdWord,
                        const vantreldesk::CameraStruct& struCamera, int32_t nWordAfterCamera1,
                        int32_t nWordAfterCamera2, const std::string& strText, int32_t nErrorModule,
                        int32_t nErrorCode);
    CEventDownloadEvent(const CEventDownloadEvent& other);
    CEventDownloadEvent& operator=(const CEventDownloadEvent& other);
    ~CEventDownloadEvent() override;

    int32_t GetEventKind() const { return m_nEventKind; }
    int32_t GetEventCode() const { return m_nEventKind; }
    vantreldesk::CameraStruct GetCameraStruct() const { return m_struCamera; }
    int32_t GetFirstValue() const { return m_nFirstValue; }
    int32_t GetSecondValue() const { return m_nSecondValue; }
    int32_t GetThirdValue() const { return m_nThirdValue; }
    int32_t GetFourthValue() const { return m_nFourthValue; }
    std::string GetText() const { return m_strText; }
    int64_t GetFirstTime() const { return m_tFirstTime; }
    int64_t GetSecondTime() const { return m_tSecondTime; }
    std::string GetSecondText() const { return m_strSecondText; }
    int32_t GetErrorModule() const { return m_nErrorModule; }
    int32_t GetErrorCode() const { return m_nErrorCode; }

private:
    int32_t m_nEventKind = 0;
    vantreldesk::CameraStruct m_struCamera;
    int32_t m_nFirstValue = -1;
    int32_t m_nSecondValue = 0;
    int32_t m_nThirdValue = 0;
    int32_t m_nFourthValue = 0;
    std::string m_strText;
    int64_t m_tFirstTime = -1;
    int64_t m_tSecondTime = -1;
    std::string m_strSecondText;
    int32_t m_nErrorModule = 0;
    int32_t m_nErrorCode = 0;
};

} // namespace VantrelPlayWindow

Q_DECLARE_METATYPE(VantrelPlayWindow::CEventDownloadEvent)
