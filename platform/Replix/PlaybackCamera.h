#pragma once
// The playback of one camera's recordings: binds a window, the camera and
// the record files found for it, and plays them (CBasePlayback).
#include <vector>

#include <QWidget>   // WId

#include <vantreldesk/ICamera.h>

#include "BasePlayback.h"

namespace Replix {

class CPlaybackCamera : public CBasePlayback
{
public:
    CPlaybackCamera();
    ~CPlaybackCamera() override;

    // Binds the window, the camera (its record is copied) and copies of the
    // files (a binding made before is stopped and freed first). False (the
    // host's last error set) for window 0, no camera or no files.
    bool SetParams(WId hWnd, const vantreldesk::ICamera* pCamera, const std::vector<CPlaybackFile*>& vecFiles);
    // Stops and unbinds; the files are freed.
    void DisableParams();
    bool SetPlaybackCamera(const vantreldesk::ICamera* pCamera);

    // Speed steps, -4..4 (CBasePlayback::kFastestSpeed).
    virtual bool Fast();
    virtual bool Slow();
    // Non-zero on success.
    virtual int SetSpeedTo(int nSpeed);

    // Smart play over chosen files: recorded, the playback plays on as it is.
    bool SetSmartPlayControl(const std::vector<CPlaybackFile*>& vecFiles);
    bool SetSmartPlayControlMode(bool bSmart);
    bool SetSmartPlayControlSpeed(int nNormalSpeed, int nSmartSpeed);
    bool SetPlaySmartFileIndex(unsigned int uIndex);
    bool CancelSmartPlayControl();
};

} // namespace Replix
