#pragma once
// Instant playback: a camera's recordings over a short range played in the
// live-view pane. The road: stop and reset, refresh the capability record,
// search the camera's record files over the range, bind the found files to
// the display window and play forward from the requested time. Failures are
// reported by signal; the display window turns them into its own.
#include <ctime>
#include <string>
#include <vector>

#include "controller/playback/BaseCameraWithSearchController.h"

namespace Replix {
class CPlaybackFile;
}
namespace vantreldesk {
class ICamera;
}

namespace VantrelPlayWindow {

class CInstantPlaybackController : public CBaseCameraWithSearchController
{
    Q_OBJECT
public:
    // Creates its record-file search controller (a child of this object).
    CInstantPlaybackController(CPlaybackMenuManager* pMenu, QObject* parent);
    // StopInstantPlayback first.
    ~CInstantPlaybackController() override;

    // Stops and resets, then starts the search of [tmStart, tmEnd]; the
    // found files are then bound to pWnd and played from tmPlay. True when
    // the search was started.
    bool StartInstantPlayback(QWidget* pWnd, vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd,
                              time_t tmPlay);
    // Stops, resets (the search too) and frees a cloud-service session once.
    void StopInstantPlayback();
    // The playback plays forward.
    bool IsInstantPlaybacking() const;
    bool SetInstantPlaybackTime(time_t tmPlay);
    // A search of the record-file search controller runs.
    bool IsSearching() const;
    // The files of the record-file search, and of the tag search.
    bool GetFiles(std::vector<Replix::CPlaybackFile*>& vecFiles);
    bool GetLabelFiles(std::vector<Replix::CPlaybackFile*>& vecFiles);

    // The search is cleared first, then the base reset runs.
    void ResetPlayback() override;

signals:
    void SignalSearchCameraFileFailed();
    void SignalSignalStartPlaybackFailed();
    void SignalSearchLabelFileComplete();
    void SignalInsertLabelFile(uint uIndex);
    void SignalDeleteLabelFile(uint uIndex);
    void SignalSearchFileSucc();

public slots:
    void OnSearchFileSucc();
    void OnCameraTelunoPlay(int iType, int iErrorModule, int iErrorCode);

private:
    time_t m_tmPlay = 0;
};

} // namespace VantrelPlayWindow
