#pragma once
// The eagle-eye (panoramic) view's parameters: a view mode's parameter block
// and the rotation of the panoramic view by a drag or the wheel.

// A rotation of the panoramic view: the drag's start and end in fractions of
// the window, and the zoom step of a wheel turn (0: none).
struct tagTAVRIXSRTransformParam
{
    float fStartX = 0.0f;
    float fStartY = 0.0f;
    float fEndX = 0.0f;
    float fEndY = 0.0f;
    float fZoom = 0.0f;
};
