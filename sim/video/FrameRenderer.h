#pragma once
// The pictures of the simulated cameras. A frame depends only on the camera,
// the time, the PTZ view and the state of the camera's linked door: the
// camera's colour and name, an OSD clock "yyyy-MM-dd hh:mm:ss" (UTC), an
// object moving with the time, the linked door drawn open or shut. The top
// 1/32 of the frame holds a code strip that names the camera and the second:
// 48 cells from the left, each 1/96 of the width, black for 1, the camera id
// (16 bits) then the UTC seconds (32 bits), high bit first. A PTZ dome's
// frame shows its position in the bottom right corner (PtzReadout).
#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace sim { namespace video {

// Where a PTZ camera looks; the default view is the camera's home position
// (a fixed camera always shows it).
struct PtzView
{
    double dPan = 0.0;    // -1..1, a fraction of the scene width
    double dTilt = 0.0;   // -1..1, a fraction of the scene height
    double dZoom = 1.0;   // >= 1
};

class CFrameRenderer
{
public:
    static constexpr int kStripCells = 48;
    static constexpr int kStripCellDivisor = 96;    // a cell is 1/96 of the width
    static constexpr int kStripHeightDivisor = 32;  // the strip is the top 1/32

    // The camera's frame at nUtcMs (milliseconds since the epoch), nothing
    // but the code strip and a grey field for a camera the site lacks.
    // Thread-safe.
    static QImage Render(int nCameraId, qint64 nUtcMs, QSize size, const PtzView& view = PtzView());
    // Reads the code strip of a frame, also of one scaled up or down (to
    // 192 pixels wide, two pixels a cell); false when the top of the image
    // holds none.
    static bool DecodeStrip(const QImage& frame, quint16* pCamera, quint32* pUtcSeconds);
    // The position as a dome's frame shows it: "P +0.25 T -0.10 Z 2.0".
    static QString PtzReadout(const PtzView& view);
};

}} // namespace sim::video
