#pragma once
// What a playback display window asks of the object that keeps several
// windows playing in step: whether that is going on, to end it, and to move
// every window of it to one play time. The window holds the object as a
// plain QObject and treats anything that is not one of these as absent.
#include <ctime>

#include <QObject>

namespace VantrelPlayWindow {

class CAbstractSyncPlaybackObject : public QObject
{
    Q_OBJECT
public:
    explicit CAbstractSyncPlaybackObject(QObject* pParent = nullptr) : QObject(pParent) {}
    ~CAbstractSyncPlaybackObject() override = default;

    // Synchronous playback runs now.
    virtual bool IsSyncActive() const = 0;
    // Ends synchronous playback.
    virtual void StopSync() = 0;
    // Moves every window taking part to the time (seconds since 1970).
    virtual void SetSyncTime(time_t tmTime) = 0;
};

} // namespace VantrelPlayWindow
