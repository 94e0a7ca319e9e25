#pragma once
// A camera tour: a queue of cameras shown one after the other in display
// windows through the caller's preview objects. Each step stops what a
// window shows and previews the next camera of the queue in it; an empty
// entry of the queue (a camera the caller could not resolve) is kept but
// skipped. The cycle time is kept for the caller's timer, which drives the
// steps (NextCycle); the cycle itself has no timer.
//
// GUI thread only. Every call is journalled (library "Livora", calls
// "CPreviewStreamCycle::<name>", cameras by id); "CPreviewStreamCycle::
// StartCycle" answers a scripted false.
#include <cstdint>
#include <vector>

#include <QWidget>   // WId

namespace vantreldesk {
class ICamera;
}

namespace Livora {

class CPreviewICamera;

class CPreviewStreamCycle
{
public:
    CPreviewStreamCycle();
    ~CPreviewStreamCycle();          // stops a running cycle
    CPreviewStreamCycle(const CPreviewStreamCycle&) = delete;
    CPreviewStreamCycle& operator=(const CPreviewStreamCycle&) = delete;

    // Window i shows through preview object i with stream type i (the last
    // type for the windows beyond the list). The cameras stay the caller's
    // and must outlive their use here. False for no window, a window
    // without a preview object (or a null one), or a cycle time below 1 s;
    // nothing changes then. Not while a cycle runs.
    bool SetParams(const std::vector<WId>& vecWindows, const std::vector<int>& vecStreamTypes,
                   const std::vector<CPreviewICamera*>& vecPreviews,
                   const std::vector<vantreldesk::ICamera*>& vecCameras, int nCycleTimeSeconds);
    bool SetStreamTypes(const std::vector<int>& vecStreamTypes);
    bool SetCycleTime(int nSeconds);         // false below 1
    int GetCycleTime() const;                // seconds

    // Starts the tour (nothing is shown before the first NextCycle); false
    // without parameters or when it runs already.
    bool StartCycle();
    // Stops the previews of the windows and ends the tour (the queue stays).
    void StopCycle();
    bool IsCycle() const;
    // Shows the next (previous) cameras of the queue, skipping empty
    // entries; false when no cycle runs, the queue has no camera or a
    // preview did not start.
    bool NextCycle();
    bool PrevCycle();
    // Shows a camera in the window now, outside the queue (the next step
    // goes on with the queue); false when no cycle runs or the window is
    // none of the cycle's.
    bool TemporaryPreview(vantreldesk::ICamera* pCamera, WId hWnd, int nStreamType);

    std::vector<vantreldesk::ICamera*> GetICameraQue() const;
    // Inserts before entry nIndex (at the end for an index outside the
    // queue); false for a null camera.
    bool InsertCamera(vantreldesk::ICamera* pCamera, int nIndex);
    // Removes every entry of the camera (by id); false when there is none.
    bool RemoveCamera(vantreldesk::ICamera* pCamera);
    bool IsInICameraQue(vantreldesk::ICamera* pCamera) const;
    void Clear();                            // empties the queue

private:
    bool Step(int nDirection);
    bool Show(size_t nWindow, vantreldesk::ICamera* pCamera, int nStreamType);
    int StreamTypeOf(size_t nWindow) const;

    std::vector<WId> m_vecWindows;
    std::vector<int> m_vecStreamTypes;
    std::vector<CPreviewICamera*> m_vecPreviews;
    std::vector<vantreldesk::ICamera*> m_vecCameras;
    int m_nCycleTime = 0;
    bool m_bCycle = false;
    int m_nPosition = -1;                    // the queue entry window 0 shows; -1 before the first step
};

} // namespace Livora
