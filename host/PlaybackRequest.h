#pragma once
// One pane of the demo's playback window: the camera and, for the span of a
// card swipe, the swipe's time.
#include <QDateTime>

struct PlaybackRequest
{
    unsigned int uCameraId = 0;
    QDateTime dtSwipe; // invalid: the pane's own span
};
