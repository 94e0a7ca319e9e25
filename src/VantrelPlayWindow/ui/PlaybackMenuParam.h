#pragma once
// One request of the playback menu: the chosen item's menu id and, for the
// items that carry a choice, the chosen time (Precise Position) or the three
// codes of converted playback. A plain record that crosses queued connections.
#include <QDateTime>
#include <QMetaType>
#include <QtGlobal>

namespace VantrelPlayWindow {

struct PlaybackMenuParam
{
    quint32 uMenuId = 0;    // a PlaybackMenuId; 0 in a default record
    QDateTime dtPosition;   // Precise Position's time; null otherwise
    int iResolution = 0;    // converted playback's codes; 0 otherwise
    int iBitRate = 0;
    int iFrameRate = 0;
};

} // namespace VantrelPlayWindow

Q_DECLARE_METATYPE(VantrelPlayWindow::PlaybackMenuParam)
