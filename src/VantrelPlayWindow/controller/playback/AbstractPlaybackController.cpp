/*
 * Holds the constructor and destructor; the port, drawing and region calls are pure virtual.
 */
#include "controller/playback/AbstractPlaybackController.h"

namespace VantrelPlayWindow {

CAbstractPlaybackController::CAbstractPlaybackController(QObject* parent) : QObject(parent) {}

CAbstractPlaybackController::~CAbstractPlaybackController() = default;

} // namespace VantrelPlayWindow
