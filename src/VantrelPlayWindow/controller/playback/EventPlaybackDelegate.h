#pragma once
// The delegate of a playback of an event's recording: it has nothing to tell.
#include "controller/playback/AbstractCameraPlaybackDelegate.h"

namespace VantrelPlayWindow {

class CEventPlaybackDelegate : public CAbstractCameraPlaybackDelegate
{
    Q_OBJECT
public:
    explicit CEventPlaybackDelegate(QObject* parent);
    ~CEventPlaybackDelegate() override;

    void HandlePlaybackEvent(const CPlaybackRemoteEvent& eventPlayback) override;
};

} // namespace VantrelPlayWindow
