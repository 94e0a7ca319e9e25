#pragma once
// Receives every playback event after the playback controller has handled it
// (on the GUI thread).
#include <QObject>

namespace VantrelPlayWindow {

class CPlaybackRemoteEvent;

class CAbstractCameraPlaybackDelegate : public QObject
{
    Q_OBJECT
public:
    explicit CAbstractCameraPlaybackDelegate(QObject* parent);
    ~CAbstractCameraPlaybackDelegate() override;

    virtual void HandlePlaybackEvent(const CPlaybackRemoteEvent& eventPlayback) = 0;
};

} // namespace VantrelPlayWindow
