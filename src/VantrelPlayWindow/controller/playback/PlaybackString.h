#pragma once
// Message texts shared by the playback classes, translated in the context
// "CPlaybackString". A parent of the camera playback controller; no state.
#include <QString>

namespace VantrelPlayWindow {

class CPlaybackString
{
public:
    static QString GetInsufficientSpaceText();   // "Insufficient HDD space."
    static QString GetTimeRangeText();           // the start of a range not before its end
    static QString GetNoDownloadRightText();     // no remote download right
};

} // namespace VantrelPlayWindow
