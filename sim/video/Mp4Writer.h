#pragma once
// A clip file: MPEG-4 Visual video in an .mp4 file at a fixed frame rate
// and size. Frames are handed in with AddFrame from any thread and encoded
// on the writer's own thread, so the caller (a playback's worker painting at
// the camera's rate) waits only for a copy; a caller that hands in frames
// faster than they are encoded waits for room once 64 MB of them wait. Each frame lasts 1/fps, so the
// clip plays frames / fps seconds; the file's creation time is the time
// given to Open. Failures are told as text, never by a crash.
#include <memory>

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

namespace sim { namespace video {

class CMp4Writer
{
public:
    CMp4Writer();
    ~CMp4Writer();                       // Close() when still open; the file is kept
    CMp4Writer(const CMp4Writer&) = delete;
    CMp4Writer& operator=(const CMp4Writer&) = delete;

    // The name of a camera's clip without its suffix:
    // <strFolder>/clip/cam<id>_<first>_<last>, the times of the clip's first
    // and last frame as yyyyMMddhhmmss in their own zone. The clip (".mp4")
    // and its first picture (".jpg") share it; CCaptureFolder::UniqueBase
    // numbers it when it is taken.
    static QString ClipBase(const QString& strFolder, int nCameraId, const QDateTime& first, const QDateTime& last);

    // Creates the file (and its folder) and starts the encoding thread. An
    // odd width or height is rounded up to the next even number (the
    // encoder's 4:2:0 pictures need even sizes); a size beyond what the
    // format allows (1 to 8190 either way after rounding), a frame rate
    // outside 1 to 1000, a writer that is already open or a file that
    // cannot be created fail with the reason in *pError (may be null).
    bool Open(const QString& strPath, QSize size, int nFps, const QDateTime& creationTime, QString* pError);
    // Queues a copy of the frame (any size and format: it is scaled to the
    // clip's size); waits while the queue is full. Ignored when the writer
    // is not open or is closing. Thread-safe.
    void AddFrame(const QImage& frame);
    // Encodes what is queued, flushes the encoder, writes the index (the
    // file is playable only after this), joins the thread. False with the
    // reason when the writer was not open or encoding or writing failed on
    // the way (the first failure is kept); a failed clip that Open created
    // is removed. Open and Close are called from one thread at a time (the
    // owner's); AddFrame may run meanwhile on any other: frames that come
    // after Close began are dropped.
    bool Close(QString* pError);

    bool IsOpen() const;
    QString Path() const;                // the file of the last Open, "" before
    QSize FrameSize() const;             // the clip's size after rounding; empty before Open
    int Fps() const;                     // 0 before Open
    int FramesAdded() const;             // frames taken since Open (the clip's frame count once closed)

private:
    struct Impl;
    std::unique_ptr<Impl> m_p;
};

}} // namespace sim::video
