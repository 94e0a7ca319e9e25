#pragma once
// The strip at the bottom of a pane that carries the pane's tool bar (and,
// with instant playback, a time slider above it). It passes the pane's
// requests on to the tool bar and reports the height the pane leaves free.
//
// The strip is built only for a pane that can play back (one with a playback
// display window): otherwise it holds no tool bar, and every operation that
// needs one does nothing. The time slider and the playback slots come with
// instant playback.
#include <QFrame>

#include <ViewBroker/ToolbarStruct.h>

class CLiveViewMenuMgr;
class CPlaybackMenuManager;
class CInstantPlaybackDisplayWnd;
class CStreamPlayToolBar;
class QMouseEvent;
class QVBoxLayout;

namespace VantrelPlayWindow {

class CStreamPlayStateBarSupportTimeSlider : public QFrame
{
    Q_OBJECT
public:
    static constexpr int TOOL_BAR_HEIGHT = 26;

    CStreamPlayStateBarSupportTimeSlider(CLiveViewMenuMgr* pLiveViewMenuMgr, CPlaybackMenuManager* pPlaybackMenuMgr,
                                         CInstantPlaybackDisplayWnd* pDisplayWnd, QWidget* parent = nullptr);
    ~CStreamPlayStateBarSupportTimeSlider() override;

    // Mode 1 (instant playback) shows the slider and the playback buttons,
    // 0 the live-view buttons; then the height is reported. Ignored while
    // the mode is locked.
    void SetTimeSliderMode(const int& iMode, bool bSupportReversePlay);
    int GetTimeSliderMode() const { return m_iTimeSliderMode; }
    // With the host's play-window tool bars shown: 50 with the slider, 26
    // without; otherwise 24 and 0.
    int GetToolBarHeight() const;
    // Whether the mouse is over the tool bar's extension panel.
    bool IsMouseEnterExtend() const;
    void LockTimeSliderMode();

    // Forwarders to the tool bar.
    void SetToolbarConfig(const ToolbarStruct& struConfig);
    void SetDoorActionButtonsVisible(bool bVisible);
    void SetDoorLockButtonsVisible(bool bUnlock, bool bCloseLock, bool bRemainOpen, bool bRemainClosed);
    void SetLockButtonsVisible(bool bVisible);
    void SetUnlockDoorButtonVisible(bool bVisible);
    void SetRecordButtonVisible(bool bVisible);

    // The tool bar, null when the strip was not built.
    CStreamPlayToolBar* GetToolBar() const { return m_pToolBar; }

signals:
    void SignalChangedToolBarHeight(int iChangedHeight);
    void SignalToolButtonPressed();
    void SignalToolBarClicked(QMouseEvent* pEvent);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    static int HeightFor(bool bSliderShown);

    QVBoxLayout* m_pLayout = nullptr;
    CStreamPlayToolBar* m_pToolBar = nullptr;
    int m_iTimeSliderMode = 0;
    bool m_bModeLocked = false;
};

} // namespace VantrelPlayWindow
