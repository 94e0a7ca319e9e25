#pragma once
// Reads back what a clip file holds, the way a player opens it: the video
// stream's codec, size, frame rate, frame count and duration, the file's
// creation time, and single decoded frames. The clip tests use it (tests do
// not link the media libraries themselves).
#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

namespace sim { namespace video {

struct Mp4Info
{
    QString strFormat;        // the container's short names, e.g. "mov,mp4,m4a,3gp,3g2,mj2"
    QString strCodec;         // the video codec's short name, e.g. "mpeg4"
    QSize size;
    double dFps = 0.0;        // the stream's average frame rate
    qint64 nFrames = 0;       // video packets counted while reading the whole file
    qint64 nDurationMs = 0;   // the video stream's duration
    qint64 nFileDurationMs = 0; // the container's duration, as players show it
    QDateTime creationTime;   // UTC; invalid when the file has none
};

class CMp4Probe
{
public:
    // False with the reason when the file cannot be opened or has no video stream.
    static bool Probe(const QString& strPath, Mp4Info* pInfo, QString* pError);
    // Frame nIndex (0 first) decoded, in QImage::Format_RGB32; a null image
    // with the reason when there is no such frame.
    static QImage Frame(const QString& strPath, int nIndex, QString* pError);
};

}} // namespace sim::video
