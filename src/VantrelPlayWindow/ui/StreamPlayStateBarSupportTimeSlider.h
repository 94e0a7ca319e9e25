#pragma once
// The strip at the bottom of a pane that carries the pane's tool bar (and,
// with instant playback, a time slider above it). It passes the pane's
// requests on to the tool bar and reports the height the pane leaves free.
//
// The strip is built only for a pane that can play back (one with a playback
// display window): otherwise it holds no slider and no tool bar, and every
// operation that needs one does nothing. During instant playback the slider
// shows the recorded files the playback controller found, coloured by their
// kind, follows the playback position and plays from a clicked time.
#include <ctime>
#include <vector>

#include <QDate>
#include <QFrame>
#include <QList>

#include <VantrelGUIToolkit/MultiTimeSlider.h>

#include <ViewBroker/ToolbarStruct.h>

class CLiveViewMenuMgr;
class CStreamPlayToolBar;
class QMouseEvent;
class QVBoxLayout;

namespace Replix {
class CPlaybackFile;
}

namespace VantrelPlayWindow {

class CInstantPlaybackController;
class CInstantPlaybackDisplayWnd;
class CPlaybackMenuManager;

class CStreamPlayStateBarSupportTimeSlider : public QFrame
{
    Q_OBJECT
public:
    static constexpr int TOOL_BAR_HEIGHT = 26;
    // The slider's span type during instant playback.
    static constexpr int PLAYBACK_SPAN_TYPE = 14;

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
    // Resets the slider and sets its range of dates; the pane calls it when
    // instant playback starts.
    void SetTimeRange(const QDate& dateBegin, const QDate& dateEnd);

    // One segment a file, in the files' order: the file's begin and end,
    // record type and colour from its kind. A null file gives a segment of
    // invalid times with the default brush and type.
    static QList<VantrelGUIToolkit::struTimeSliderData::TimeSegmentParam>
    SegmentsOf(const std::vector<Replix::CPlaybackFile*>& vecFiles);

    // Forwarders to the tool bar.
    void SetToolbarConfig(const ToolbarStruct& struConfig);
    void SetDoorActionButtonsVisible(bool bVisible);
    void SetDoorLockButtonsVisible(bool bUnlock, bool bCloseLock, bool bRemainOpen, bool bRemainClosed);
    void SetLockButtonsVisible(bool bVisible);
    void SetUnlockDoorButtonVisible(bool bVisible);
    void SetRecordButtonVisible(bool bVisible);

    // The tool bar, null when the strip was not built.
    CStreamPlayToolBar* GetToolBar() const { return m_pToolBar; }
    // The time slider, null when the strip was not built.
    VantrelGUIToolkit::CMultiTimeSlider* GetTimeSlider() const { return m_pTimeSlider; }

public slots:
    // The playback position moved (tmPlay: seconds since 1970).
    void OnUpdateTimeSlider(time_t tmPlay);
    void OnStopPlayBack();
    // The operator clicked a time on the slider.
    void OnTimeSliderClicked(time_t tmClicked);
    // The controller's file search succeeded: the files become the slider's segments.
    void OnPhasePlaybackFile();

signals:
    void SignalChangedToolBarHeight(int iChangedHeight);
    void SignalToolButtonPressed();
    void SignalToolBarClicked(QMouseEvent* pEvent);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    static int HeightFor(bool bSliderShown);
    // Connects the instant-playback controller of the display window.
    void BindController(CInstantPlaybackController* pController);

    QVBoxLayout* m_pLayout = nullptr;
    VantrelGUIToolkit::CMultiTimeSlider* m_pTimeSlider = nullptr;
    CStreamPlayToolBar* m_pToolBar = nullptr;
    int m_iTimeSliderMode = 0;
    bool m_bFirstUpdate = true;
    bool m_bModeLocked = false;
    CInstantPlaybackController* m_pController = nullptr;
};

} // namespace VantrelPlayWindow
