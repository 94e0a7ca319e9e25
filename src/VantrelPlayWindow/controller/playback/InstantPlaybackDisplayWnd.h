#pragma once
// The window a live-view pane plays a camera's recordings in. It owns its
// instant playback controller (a child) and gives the pane one narrow face:
// start and stop, a few queries and commands passed on to the controller
// (each answering a neutral value while there is none), and signals that
// relay the controller's state.
#include <ctime>

#include "controller/PlaybackRemoteEvent.h"
#include "controller/playback/BasePlaybackDisplayWnd.h"

namespace vantreldesk {
class ICamera;
}

namespace VantrelPlayWindow {

class CPlaybackMenuManager;

class CInstantPlaybackDisplayWnd : public CBasePlaybackDisplayWnd
{
    Q_OBJECT
public:
    // Binds the menu, creates the controller (a child) and relays its signals.
    CInstantPlaybackDisplayWnd(CPlaybackMenuManager* pMenu, QWidget* pParent);
    // Disconnects the controller from this window first.
    ~CInstantPlaybackDisplayWnd() override;

    // True when the record-file search of [tmBegin, tmEnd] started; the
    // found files then play from tmPlay. False: SignalStartPlaybackFailed.
    bool StartInstantPlayback(vantreldesk::ICamera* pCamera, time_t tmBegin, time_t tmEnd, time_t tmPlay);
    void StopInstantPlayback();
    bool IsInstantPlaybacking() const;
    bool IsSupportReversePlay() const;
    bool SetPlaybackTime(time_t tmPlay);
    bool GetPictureSize(int& iWidth, int& iHeight) const;
    int GetPlaybackSpeed() const;
    bool IsClips() const;
    bool IsOpenSound() const;
    bool OpenSound();
    void CloseSound();
    unsigned short GetVolume() const;
    bool SetVolume(unsigned short uVolume);
    bool Snapshot();

signals:
    void SignalStartPlaybackFailed();
    void SignalPlaybackStopped();
    void SignalPlaybackStarted();
    void SignalPlaySpeedChanged(int iSpeed);
    void SignalSoundChanged(bool bOpen);
    void SignalSoundValueChanged(uint uValue);
    void SignalSoundEnable(bool bEnable);
    void SignalRecordChanged(bool bRecord);
    void SignalScaleTypeChanged();

public slots:
    // The sound kinds (opened, closed, volume, enable) become this window's
    // signals; the controller handles every other kind itself.
    void OnPlaybackEvent(VantrelPlayWindow::CPlaybackRemoteEvent eventPlayback);
    // Hides every menu item that carries a menu id.
    void OnHideAllAction();
};

} // namespace VantrelPlayWindow
