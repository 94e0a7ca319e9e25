#pragma once
// The timer that drives a camera tour of the preview library: every cycle
// time the library's cycle steps to the next camera. Starting shows the
// first camera at once; pausing stops the timer, resuming restarts it with
// the full interval. GUI thread only.
#include <vector>

#include <QObject>
#include <QWidget>   // WId

#include <Livora/PreviewStreamCycle.h>

class QTimer;

namespace Livora {
class CPreviewICamera;
}
namespace vantreldesk {
class ICamera;
}

namespace VantrelPlayWindow {

class CPreviewCycleWrapper : public QObject
{
    Q_OBJECT
public:
    explicit CPreviewCycleWrapper(QObject* pParent = nullptr);
    ~CPreviewCycleWrapper() override;

    // Starts the library's cycle and the timer, then shows the first camera
    // at once; false when the library refuses to start.
    bool StartCycle();
    // Stops the library's cycle and the timer.
    void StopCycle();
    // The library's step forward (back); on success the timer restarts with
    // the full interval unless the cycle is paused.
    bool NextCycle();
    bool PrevCycle();
    // Pauses (true) or resumes (false) a running cycle; false when none
    // runs, true without change when it is in that state already.
    bool PauseCycle(bool bPause);
    bool IsPause() const;

    // The library's operations of the same name.
    void Clear();
    int GetCycleTime() const;
    std::vector<vantreldesk::ICamera*> GetICameraQue() const;
    bool InsertCamera(vantreldesk::ICamera* pCamera, int nIndex);
    bool IsCycle() const;
    bool IsInICameraQue(vantreldesk::ICamera* pCamera) const;
    bool RemoveCamera(vantreldesk::ICamera* pCamera);
    bool SetCycleTime(int nSeconds);
    bool SetParams(const std::vector<WId>& vecWindows, const std::vector<int>& vecStreamTypes,
                   const std::vector<Livora::CPreviewICamera*>& vecPreviews,
                   const std::vector<vantreldesk::ICamera*>& vecCameras, int nCycleTimeSeconds);
    bool SetStreamTypes(const std::vector<int>& vecStreamTypes);
    bool TemporaryPreview(vantreldesk::ICamera* pCamera, WId hWnd, int nStreamType);

public slots:
    void OnTimer();

private:
    // The timer's interval: the library's cycle time in milliseconds.
    int Interval() const;

    QTimer* m_pTimer = nullptr;
    Livora::CPreviewStreamCycle m_cycle;
    bool m_bPause = false;
};

} // namespace VantrelPlayWindow
