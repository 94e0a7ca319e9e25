#pragma once
// The PTZ panel. For now it carries the PTZ operation codes that the
// on-screen controller sends to a pane; the panel itself, and every call a
// pane or the controller makes on it, comes with the PTZ feature.
#include <QMetaType>

class CPTZControlWnd
{
public:
    // PTZ operations by code; the pane treats auto scan (9) apart.
    enum PtzControlType
    {
        PTZ_FOCUS_NEAR = 1,
        PTZ_FOCUS_FAR = 2,
        PTZ_ZOOM_IN = 3,
        PTZ_ZOOM_OUT = 4,
        PTZ_IRIS_OPEN = 5,
        PTZ_IRIS_CLOSE = 6,
        PTZ_LIGHT = 7,
        PTZ_WIPER = 8,
        PTZ_AUTO_SCAN = 9,
        PTZ_UP = 10,
        PTZ_UP_RIGHT = 11,
        PTZ_RIGHT = 12,
        PTZ_DOWN_RIGHT = 13,
        PTZ_DOWN = 14,
        PTZ_DOWN_LEFT = 15,
        PTZ_LEFT = 16,
        PTZ_UP_LEFT = 17,
        PTZ_ONE_KEY_FOCUS = 18,
        PTZ_RESET_LENS = 19,
        PTZ_CALL_PRESET = 20,
        PTZ_RUN_PATROL = 21,
        PTZ_RUN_PATTERN = 22,
        PTZ_RUN_SELECTED_PATTERN = 36,
    };
};

Q_DECLARE_METATYPE(CPTZControlWnd::PtzControlType)
