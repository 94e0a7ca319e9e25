/*
 * Holds the base's constructor and destructor; handling the events is left to the subclasses.
 */
#include "controller/playback/AbstractCameraPlaybackDelegate.h"

namespace VantrelPlayWindow {

CAbstractCameraPlaybackDelegate::CAbstractCameraPlaybackDelegate(QObject* parent) : QObject(parent) {}

CAbstractCameraPlaybackDelegate::~CAbstractCameraPlaybackDelegate() = default;

} // namespace VantrelPlayWindow
