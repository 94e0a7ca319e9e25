#pragma once
// One notification of the live-preview library, copied on the library's
// thread and carried by value to the GUI thread as a signal argument.
#include <cstdint>
#include <string>

#include <QEvent>
#include <QMetaType>

#include <Livora/PreviewObserver.h>

namespace VantrelPlayWindow {

class CLiveViewEvent : public QEvent
{
public:
    // The type every play-window event is built with (QEvent::User).
    static constexpr QEvent::Type kEventType = QEvent::User;
    static constexpr uint32_t kNoCamera = Livora::CPreviewObserver::kNoCamera;

    // The notification codes, as the live-preview library numbers them.
    enum LiveViewCode : int32_t
    {
        PreviewStarted = Livora::CPreviewObserver::kPreviewStarted,
        PreviewStopped = Livora::CPreviewObserver::kPreviewStopped,
        RecordStarted = Livora::CPreviewObserver::kRecordStarted,
        RecordStopped = Livora::CPreviewObserver::kRecordStopped,
        RecordFileFinished = Livora::CPreviewObserver::kRecordFileFinished,
        RecordSpaceExhausted = Livora::CPreviewObserver::kRecordSpaceExhausted,
        StreamReconnected = Livora::CPreviewObserver::kStreamReconnected,
        StreamReconnecting = Livora::CPreviewObserver::kStreamReconnecting,
        StreamFailed = Livora::CPreviewObserver::kStreamFailed,
        SoundOpened = Livora::CPreviewObserver::kSoundOpened,
        SoundClosed = Livora::CPreviewObserver::kSoundClosed,
        StreamFailureCleared = Livora::CPreviewObserver::kStreamResumed,
        StreamKeyInvalid = Livora::CPreviewObserver::kStreamKeyInvalid,
        VoiceTalkException = Livora::CPreviewObserver::kVoiceTalkException,
        PtzException = Livora::CPreviewObserver::kPtzException,
        PtzControlFailed = Livora::CPreviewObserver::kPtzControlFailed,
        CloudVoiceMessage = Livora::CPreviewObserver::kCloudVoiceMessage,
        CloudVoiceMessageEnd = Livora::CPreviewObserver::kCloudVoiceMessageOther,
        PreviewRestart = Livora::CPreviewObserver::kPreviewRestart,
    };

    // Code 1, no camera, no file, no error.
    CLiveViewEvent();
    // bReconnectAfterFailure: for code 6, whether a stream failure had been
    // reported when the notification arrived (only then is the recovery told).
    CLiveViewEvent(int32_t nEventCode, uint32_t nCameraID, const std::string& strFilePath, int32_t nErrorModule,
                   int32_t nErrorCode, bool bReconnectAfterFailure = false);
    // The library's notification record (Livora::CPreviewObserver codes).
    explicit CLiveViewEvent(const Livora::CPreviewObserver::Param& param, bool bReconnectAfterFailure = false);
    CLiveViewEvent(const CLiveViewEvent& other);
    CLiveViewEvent& operator=(const CLiveViewEvent& other);
    ~CLiveViewEvent() override;

    int32_t GetEventCode() const { return m_nEventCode; }
    uint32_t GetCameraID() const { return m_nCameraID; }
    std::string GetFilePath() const { return m_strFilePath; }
    int32_t GetErrorModule() const { return m_nErrorModule; }
    int32_t GetErrorCode() const { return m_nErrorCode; }
    bool IsReconnectAfterFailure() const { return m_bReconnectAfterFailure; }

private:
    int32_t m_nEventCode = Livora::CPreviewObserver::kPreviewStopped;
    uint32_t m_nCameraID = kNoCamera;
    std::string m_strFilePath;
    int32_t m_nErrorModule = 0;
    int32_t m_nErrorCode = 0;
    bool m_bReconnectAfterFailure = false;
};

} // namespace VantrelPlayWindow

Q_DECLARE_METATYPE(VantrelPlayWindow::CLiveViewEvent)
