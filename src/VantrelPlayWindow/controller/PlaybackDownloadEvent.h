#pragma once
// One playback-download notification carried to the GUI thread. The
// playback library reports such downloads; no window of this module starts
// one yet.
#include <cstdint>
#include <string>

#include <QEvent>
#include <QMetaType>

#include <vantreldesk/CameraStruct.h>

#include "controller/EventDownloadEvent.h"  // MapDownloadEventKind

namespace VantrelPlayWindow {

class CPlaybackDownloadEvent : public QEvent
{
public:
    static constexpr QEvent::Type kEventType = QEvent::User;

    CPlaybackDownloadEvent();
    // From the notification's words in their order: code, second and third
    // word, camera record, its three texts, error module and code. The code
    // is mapped; the first text of the event stays empty.
    CPlaybackDownloadEvent(int32_t nCode, int32_t nSecondWord, int32_t nThirdWord,
                           const vantreldesk::CameraStruct& struCamera, const std::string& strText,
                           const std::string& strThirdText, const std::string& strFourthText, int32_t nErrorModule,
                           int32_t nErrorCode);
    CPlaybackDownloadEvent(const CPlaybackDownloadEvent& other);
    CPlaybackDownloadEvent& operator=(const CPlaybackDownloadEvent& other);
    ~CPlaybackDownloadEvent() override;

    int32_t GetEventKind() const { return m_nEventKind; }
    int32_t GetEventCode() const { return m_nEventKind; }
    vantreldesk::CameraStruct GetCameraStruct() const { return m_struCamera; }
    int32_t GetFirstValue() const { return m_nFirstValue; }
    int32_t GetSecondValue() const { return m_nSecondValue; }
    std::string GetFirstText() const { return m_strFirstText; }
    std::string GetSecondText() const { return m_strSecondText; }
    int64_t GetFirstTime() const { return m_tFirstTime; }
    int64_t GetSecondTime() const { return m_tSecondTime; }
    std::string GetThirdText() const { return m_strThirdText; }
    std::string GetFourthText() const { return m_strFourthText; }
    int32_t GetErrorModule() const { return m_nErrorModule; }
    int32_t GetErrorCode() const { return m_nErrorCode; }

private:
    int32_t m_nEventKind = 0;
    vantreldesk::CameraStruct m_struCamera;
    int32_t m_nFirstValue = -1;
    int32_t m_nSecondValue = -1;
    std::string m_strFirstText;
    std::string m_strSecondText;
    int64_t m_tFirstTime = -1;
    int64_t m_tSecondTime = -1;
    std::string m_strThirdText;
    std::string m_strFourthText;
    int32_t m_nErrorModule = 0;
    int32_t m_nErrorCode = 0;
};

} // namespace VantrelPlayWindow

Q_DECLARE_METATYPE(VantrelPlayWindow::CPlaybackDownloadEvent)
