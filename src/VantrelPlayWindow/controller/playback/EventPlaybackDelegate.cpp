/*
 * Hands the parent to the base delegate and answers a playback event with an empty handler, so
 * nothing follows.
 */
#include "controller/playback/EventPlaybackDelegate.h"

namespace VantrelPlayWindow {

CEventPlaybackDelegate::CEventPlaybackDelegate(QObject* parent) : CAbstractCameraPlaybackDelegate(parent) {}

CEventPlaybackDelegate::~CEventPlaybackDelegate() = default;

void CEventPlaybackDelegate::HandlePlaybackEvent(const CPlaybackRemoteEvent& /*eventPlayback*/) {}

} // namespace VantrelPlayWindow
