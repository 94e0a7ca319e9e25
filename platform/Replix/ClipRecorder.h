#pragma once
// The clip of a playback: between Start and Stop it notes the play times of
// the frames shown; Stop writes the recording of that span (earliest to
// latest frame shown, in recording order, at the camera's rate and picture
// size, the times inside the bound files) as an MP4 file under the capture
// folder's clip/, named cam<id>_<first>_<last> by the frame times
// (yyyyMMddhhmmss, "-2", "-3" when taken), with its first frame as the
// same-named JPEG beside it. The file is written on a thread of its own.
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include <QSize>
#include <QString>
#include <QVector>

#include <sim/video/RecordSchedule.h>

namespace Replix {

class CClipRecorder
{
public:
    struct Result
    {
        bool bOk = false;
        QString strVideo;      // the .mp4
        QString strPicture;    // the .jpg
        qint64 nFirstMs = -1;  // play time of the first and last frame
        qint64 nLastMs = -1;
        QString strError;      // why it failed
    };

    CClipRecorder() = default;
    ~CClipRecorder();          // waits for a file being written
    CClipRecorder(const CClipRecorder&) = delete;
    CClipRecorder& operator=(const CClipRecorder&) = delete;

    // False when a clip is being recorded already.
    bool Start();
    bool IsRecording() const { return m_bRecording; }
    // Frame worker: a frame of play time nUtcMs was shown.
    void OnFrame(qint64 nUtcMs);
    // Ends the recording (false when none runs) and writes the file; fnDone
    // runs on the writing thread when it is written or failed.
    bool Stop(int nCameraId, QSize size, int nFps, const QVector<sim::video::RecordFile>& vecFiles,
              std::function<void(const Result&)> fnDone);
    // Waits for a file being written.
    void Join();

    // Writes the clip of [nFirstMs, nLastMs]; the writing thread's work.
    static Result Write(int nCameraId, QSize size, int nFps, const QVector<sim::video::RecordFile>& vecFiles,
                        qint64 nFirstMs, qint64 nLastMs);

private:
    std::atomic<bool> m_bRecording{false};
    std::mutex m_mutex;        // guards the span
    qint64 m_nFirstMs = -1;
    qint64 m_nLastMs = -1;
    std::thread m_writer;
};

} // namespace Replix
