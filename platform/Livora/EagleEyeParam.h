#pragma once
// The eagle-eye (panoramic) view's parameters: a view mode's parameter block
// and the rotation of the panoramic view by a drag, the wheel or a pinch.

// A rotation of the panoramic view, as the player hands it on: a pointer to
// four floats and a 32-bit zero. Value 0 is the horizontal step, value 1
// the vertical step, value 2 stays 0 and value 3 is the zoom step.
struct tagTAVRIXSRTransformParam
{
    static constexpr int kValueCount = 4;
    enum Value
    {
        ValueHorizontal = 0,
        ValueVertical = 1,
        ValueUnused = 2,
        ValueZoom = 3,
    };

    float* pfValues = nullptr;   // kValueCount floats, owned by the caller
    int nReserved = 0;           // always 0
};
