#pragma once
// The operator's rights on a camera in playback, asked of the host: play
// back (and position), record clips, take snapshots, download remotely.
// A parent of the camera playback controller; it keeps no state.
class QWidget;

namespace vantreldesk {
class ICamera;
struct CameraStruct;
}

namespace VantrelPlayWindow {

class CPlaybackPermission
{
public:
    // The host's camera right codes.
    static constexpr int kRightPlayback = 7;
    static constexpr int kRightRecord = 9;
    static constexpr int kRightSnapshot = 3;
    static constexpr int kRightDownload = 8;

    // Each true when the operator holds the right. bShow: the host tells the
    // operator of a refusal. A record without a camera (id 0xFFFFFFFF) and a
    // null camera are refused without asking the host.
    bool CheckPlaybackRight(const vantreldesk::CameraStruct& struCamera, QWidget* pParent, bool bShow) const;
    bool CheckRecordRight(const vantreldesk::CameraStruct& struCamera, QWidget* pParent, bool bShow) const;
    bool CheckSnapshotRight(const vantreldesk::CameraStruct& struCamera, QWidget* pParent, bool bShow) const;
    bool CheckDownloadRight(vantreldesk::ICamera* pCamera, QWidget* pParent, bool bShow) const;

private:
    static bool CheckRight(int nRight, const vantreldesk::CameraStruct& struCamera, QWidget* pParent, bool bShow);
};

} // namespace VantrelPlayWindow
