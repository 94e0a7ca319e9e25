#pragma once
// The manual recording of a live preview: between Start and Stop the
// camera's frames go into an MP4 file under the capture folder's record/,
// cam<id>_<NNNN>.mp4 with the first free four-digit number. The file has the
// camera's picture size and frame rate, its creation time is the start, and
// it holds one frame per 1/fps from the start to the stop, whatever frames
// the stream's worker skipped (the missing ones are rendered for their
// times), so that it plays as long as the recording lasted.
#include <memory>
#include <mutex>

#include <QSize>
#include <QString>

namespace sim { namespace video { class CMp4Writer; } }

namespace Livora {

class CLiveRecorder
{
public:
    CLiveRecorder();
    ~CLiveRecorder();                   // Stop() when still recording
    CLiveRecorder(const CLiveRecorder&) = delete;
    CLiveRecorder& operator=(const CLiveRecorder&) = delete;

    // <strFolder>/cam<id>_<NNNN>.mp4, the first NNNN (from 0001) free.
    static QString NextRecordPath(const QString& strFolder, int nCameraId);

    // Opens the next record file of the camera at nStartMs (UTC); false with
    // the reason when a recording runs or the file cannot be created.
    bool Start(int nCameraId, QSize size, int nFps, qint64 nStartMs, QString* pError);
    // Worker: the stream shows the frame of nUtcMs; the frames due up to it are written.
    void OnFrame(qint64 nUtcMs);
    // Writes the frames due up to nStopMs and the file's index; false with
    // the reason when none ran or the file failed. *pPath: the file written.
    bool Stop(qint64 nStopMs, QString* pPath, QString* pError);
    bool IsRecording() const;

private:
    void WriteDue(qint64 nUtcMs);       // under m_mutex

    mutable std::mutex m_mutex;
    std::unique_ptr<sim::video::CMp4Writer> m_pWriter;
    int m_nCameraId = -1;
    QSize m_size;
    int m_nFps = 0;
    qint64 m_nStartMs = 0;
    qint64 m_nWritten = 0;              // frames written since the start
};

} // namespace Livora
