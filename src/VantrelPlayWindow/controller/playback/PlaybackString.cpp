/*
 * Looks each message up in the installed Qt translators at the time of the call, so a text already
 * fetched doesn't follow a later language change; without a translation the English text comes
 * back.
 */
#include "controller/playback/PlaybackString.h"

#include <QCoreApplication>

namespace VantrelPlayWindow {

QString CPlaybackString::GetInsufficientSpaceText()
{
    return QCoreApplication::translate("CPlaybackString", "Insufficient HDD space.");
}

QString CPlaybackString::GetTimeRangeText()
{
    return QCoreApplication::translate("CPlaybackString", "The start time can't be later than or equal to end time.");
}

QString CPlaybackString::GetNoDownloadRightText()
{
    return QCoreApplication::translate("CPlaybackString", "No permission on remote download.");
}

} // namespace VantrelPlayWindow
