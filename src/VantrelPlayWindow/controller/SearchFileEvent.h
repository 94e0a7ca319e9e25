#pragma once
// One notification of the playback library's file search, copied on the
// library's thread and carried by value to the GUI thread.
#include <cstdint>

#include <QEvent>
#include <QMetaType>

#include <Replix/SearchObserver.h>
#include <vantreldesk/CameraStruct.h>

namespace VantrelPlayWindow {

// The event kind of a search notification code: 0-3 give 1-4, 12-14 give
// 5-7, every other code 0.
int32_t MapSearchFileEventKind(int32_t nCode);

class CSearchFileEvent : public QEvent
{
public:
    static constexpr QEvent::Type kEventType = QEvent::User;

    CSearchFileEvent();
    // The library's notification record; its code goes through MapSearchFileEventKind.
    explicit CSearchFileEvent(const Replix::CSearchObserver::Param& param);
    CSearchFileEvent(const CSearchFileEvent& other);
    CSearchFileEvent& operator=(const CSearchFileEvent& other);
    ~CSearchFileEvent() override;

    int32_t GetEventKind() const { return m_nEventKind; }
    int32_t GetEventCode() const { return m_nEventKind; }
    vantreldesk::CameraStruct GetCameraStruct() const { return m_struCamera; }
    int32_t GetErrorModule() const { return m_nErrorModule; }
    int32_t GetErrorCode() const { return m_nErrorCode; }

    // The receiving search controller's serial of the search that the
    // notification belongs to (0 until it stamps one).
    uint32_t GetSearchSerial() const { return m_nSearchSerial; }
    void SetSearchSerial(uint32_t nSerial) { m_nSearchSerial = nSerial; }

private:
    int32_t m_nEventKind = 0;
    vantreldesk::CameraStruct m_struCamera;
    int32_t m_nErrorModule = 0;
    int32_t m_nErrorCode = 0;
    uint32_t m_nSearchSerial = 0;
};

} // namespace VantrelPlayWindow

Q_DECLARE_METATYPE(VantrelPlayWindow::CSearchFileEvent)
