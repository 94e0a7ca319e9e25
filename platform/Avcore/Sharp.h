#pragma once
// A shape that the live-preview and playback libraries draw over the video,
// in window pixels. An empty list of shapes clears what was drawn.
#include <vector>

#include <QMetaType>
#include <QVector>

#include <windows.h>

namespace Avcore {

struct Sharp
{
    enum Kind : int {
        kBox = 1,           // a box given by two corners
        kFilledCircle = 3   // a circle given by the two corners of its bounding box
    };

    int nType = 0;                // Kind; other kinds are not drawn
    bool bFill = false;           // the shape is filled
    COLORREF clrColor = 0;        // 0x00BBGGRR
    std::vector<POINT> vecPoints; // the shape's points (two corners for kBox and kFilledCircle)
};

} // namespace Avcore

// Lists of shapes travel in queued signals (a typed connect registers the
// types it carries).
Q_DECLARE_METATYPE(Avcore::Sharp)
