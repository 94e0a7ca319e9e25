#pragma once
// One notification of the playback library, copied on the library's thread
// and carried by value to the GUI thread as a signal argument.
#include <cstdint>
#include <ctime>
#include <string>

#include <QEvent>
#include <QMetaType>

#include <Avcore/VideoFileInfo.h>
#include <Replix/PlaybackObserver.h>
#include <vantreldesk/CameraStruct.h>

namespace VantrelPlayWindow {

// The event kind of a playback notification code: 1 to 13 keep their
// number, 14 to 29 are renumbered, every other code is 0.
int32_t MapPlaybackEventKind(int32_t nCode);

class CPlaybackRemoteEvent : public QEvent
{
public:
    static constexpr QEvent::Type kEventType = QEvent::User;
    // Built with the kind constructor only: whether sound can be used.
    static constexpr int32_t kKindSoundEnable = 23;

    // Kind 0, every other field at its default.
    CPlaybackRemoteEvent();
    // The kind as given, every other field at its default.
    explicit CPlaybackRemoteEvent(int32_t nEventKind);
    // The library's notification record; its code goes through MapPlaybackEventKind.
    explicit CPlaybackRemoteEvent(const Replix::CPlaybackObserver::Param& param);
    CPlaybackRemoteEvent(const CPlaybackRemoteEvent& other);
    CPlaybackRemoteEvent& operator=(const CPlaybackRemoteEvent& other);
    ~CPlaybackRemoteEvent() override;

    int32_t GetEventKind() const { return m_nEventKind; }
    int32_t GetEventCode() const { return m_nEventKind; }
    vantreldesk::CameraStruct GetCameraStruct() const { return m_struCamera; }
    bool GetCameraListFlag() const { return m_bCameraList; }
    int32_t GetFirstValue() const { return m_nFirstValue; }
    int32_t GetSecondValue() const { return m_nSecondValue; }
    std::string GetFilePath() const { return m_struFile.strFilePath; }
    std::string GetPicturePath() const { return m_struFile.strPicturePath; }
    int64_t GetFileBegTime() const { return static_cast<int64_t>(m_struFile.tBeginTime); }
    int64_t GetFileEndTime() const { return static_cast<int64_t>(m_struFile.tEndTime); }
    bool IsEnable() const { return m_bEnable; }
    void SetEnable(bool bEnable) { m_bEnable = bEnable; }
    int32_t GetErrorModule() const { return m_nErrorModule; }
    int32_t GetErrorCode() const { return m_nErrorCode; }

private:
    int32_t m_nEventKind = 0;
    bool m_bCameraList = false;
    vantreldesk::CameraStruct m_struCamera;
    int32_t m_nFirstValue = -1;
    int32_t m_nSecondValue = -1;
    Avcore::VideoFileInfo m_struFile;
    bool m_bEnable = false;
    int32_t m_nErrorModule = 0;
    int32_t m_nErrorCode = 0;
};

} // namespace VantrelPlayWindow

Q_DECLARE_METATYPE(VantrelPlayWindow::CPlaybackRemoteEvent)
