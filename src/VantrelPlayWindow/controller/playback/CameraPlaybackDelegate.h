#pragma once
// The delegate of a camera's playback: tells the operator once the recording
// has been played to its end.
#include "controller/playback/AbstractCameraPlaybackDelegate.h"

class QWidget;

namespace VantrelPlayWindow {

class CCameraPlaybackDelegate : public CAbstractCameraPlaybackDelegate
{
    Q_OBJECT
public:
    // The event kind of a recording played to its end.
    static constexpr int kKindPlaybackEnd = 6;

    explicit CCameraPlaybackDelegate(QObject* parent);
    ~CCameraPlaybackDelegate() override;

    // Kind 6: the notice "<camera name> Playback complete." (also added to the
    // host's events); every other kind: nothing.
    void HandlePlaybackEvent(const CPlaybackRemoteEvent& eventPlayback) override;

private:
    // The window the notice belongs to: the parent, when it is a widget.
    QWidget* ParentWindow() const;
};

} // namespace VantrelPlayWindow
