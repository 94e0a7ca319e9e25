#pragma once
// The video view of one card-swipe record: a plain widget holding exactly
// one live-view pane, which plays back the camera linked to a card reader
// over the span its owner gives (the pane's instant playback with a relay of
// 30 s: a span of T - 15 .. T + 15 plays T - 45 .. T + 15 from T - 45).
//
// The window owns the pane's two plugins. It follows the host's
// encoding-device group model: when the host is about to remove the rows of
// the played camera, the pane is stopped and the kept camera is forgotten
// (the host deletes its camera objects after the removal).
//
// A double click on a playing pane is reported by SignalDoubleClicked unless
// turned off; the pane receives the click in every case.
#include <ctime>

#include <QModelIndex>
#include <QWidget>

#include "common/CameraId.h"

class CStreamPlayWindow;

namespace vantreldesk {
class ICamera;
}

namespace StatusMonitorPlugin {

class CCreditCardRecordsLiveViewPlugin;
class CCreditCardRecordsPlaybackBasePlugin;

class CCreditCardRecordsPlaybackWnd : public QWidget
{
    Q_OBJECT
public:
    // The pane's look-back before the span's start, in seconds.
    static constexpr int kRelaySeconds = 30;

    explicit CCreditCardRecordsPlaybackWnd(QWidget* parent = nullptr);
    ~CCreditCardRecordsPlaybackWnd() override;

    // Plays the camera back over [tmStart, tmEnd] from tmStart (less the
    // pane's relay). A null camera only updates the span: the pane goes on
    // showing what it shows.
    void StartPlayBack(vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd);
    void SetDoubleClickDisabled(bool bDisabled);

    // For the owners' tests.
    CStreamPlayWindow* GetPlayWindow() const { return m_pStreamPlayWindow; }
    // The camera last given to StartPlayBack; null once its row was removed.
    vantreldesk::ICamera* GetCamera() const { return m_pCamera; }
    // The played camera's id; kNoCameraId when none.
    unsigned int GetCameraId() const { return m_uCameraId; }
    time_t GetStartTime() const { return m_tmStart; }
    time_t GetEndTime() const { return m_tmEnd; }
    bool IsDoubleClickDisabled() const { return m_bDoubleClickDisabled; }
    CCreditCardRecordsLiveViewPlugin* GetLiveViewPlugin() const { return m_pLiveViewPlugin; }
    CCreditCardRecordsPlaybackBasePlugin* GetPlaybackPlugin() const { return m_pPlaybackPlugin; }

signals:
    // The kept camera and span, on a double click while the pane plays.
    void SignalDoubleClicked(vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd);

public slots:
    // Stops whatever the pane shows; the kept camera and span stay.
    void StopPlayBack();
    // The host is about to remove rows iFirst..iLast of its encoding-device
    // group model.
    void OnGroupRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool IsPanePlaying() const;

    CCreditCardRecordsLiveViewPlugin* m_pLiveViewPlugin = nullptr;
    CCreditCardRecordsPlaybackBasePlugin* m_pPlaybackPlugin = nullptr;
    CStreamPlayWindow* m_pStreamPlayWindow = nullptr;
    vantreldesk::ICamera* m_pCamera = nullptr;
    time_t m_tmStart = 0;
    time_t m_tmEnd = 0;
    unsigned int m_uCameraId = kNoCameraId;
    bool m_bDoubleClickDisabled = false;
};

} // namespace StatusMonitorPlugin
