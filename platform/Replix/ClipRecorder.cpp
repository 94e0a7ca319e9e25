/*
 * Notes the span of play times shown while recording, then renders that span again into a video
 * and a picture. OnFrame only widens the span under the mutex; no image is kept. Stop hands copies
 * of the span and the file list to a writing thread, where Write produces the files and fnDone
 * receives the result.
 */
#include "ClipRecorder.h"

#include <algorithm>

#include <QDateTime>

#include <sim/video/CaptureFolder.h>
#include <sim/video/FrameRenderer.h>
#include <sim/video/Mp4Writer.h>
#include <sim/video/SnapshotWriter.h>

namespace Replix {

namespace {

// Whether a play time lies in a recorded file; vecFiles must be sorted by nBegin. The last file
// starting at or before the second is the only candidate, and its end is exclusive. With files
// 100-200 and 300-400, 199999 ms is inside, while 200500 ms becomes second 200 and falls in the
// gap.
bool InFiles(const QVector<sim::video::RecordFile>& vecFiles, qint64 nUtcMs)
{
    const qint64 nSecond = nUtcMs / 1000;
    const auto it = std::upper_bound(vecFiles.begin(), vecFiles.end(), nSecond,
        [](qint64 n, const sim::video::RecordFile& f) { return n < f.nBegin; });
    return it != vecFiles.begin() && nSecond < (it - 1)->nEnd;
}

} // namespace

CClipRecorder::~CClipRecorder()
{
    Join();
}

void CClipRecorder::Join()
{
    if (m_writer.joinable()) {
        m_writer.join();
    }
}

bool CClipRecorder::Start()
{
    if (m_bRecording) return false;
    {
        // The span is cleared before the flag is raised, so the first frame accepted cannot meet
        // an old one.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nFirstMs = -1;
        m_nLastMs = -1;
    }
    m_bRecording = true;
    return true;
}

void CClipRecorder::OnFrame(qint64 nUtcMs)
{
    if (!m_bRecording) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Both ends are tested because reverse play delivers falling times: 5000, 4960, 4920 give the
    // span 4920 to 5000.
    if (m_nFirstMs < 0 || nUtcMs < m_nFirstMs) m_nFirstMs = nUtcMs;
    if (m_nLastMs < 0 || nUtcMs > m_nLastMs) m_nLastMs = nUtcMs;
}

bool CClipRecorder::Stop(int nCameraId, QSize size, int nFps, const QVector<sim::video::RecordFile>& vecFiles,
                         std::function<void(const Result&)> fnDone)
{
    // The exchange lets one Stop through per recording.
    if (!m_bRecording.exchange(false)) return false;
    qint64 nFirst = -1;
    qint64 nLast = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        nFirst = m_nFirstMs;
        nLast = m_nLastMs;
    }
    // An earlier clip may still be being written; assigning over its joinable thread would
    // terminate the process, so this call blocks until it is done.
    Join();
    m_writer = std::thread([=] { fnDone(Write(nCameraId, size, nFps, vecFiles, nFirst, nLast)); });
    return true;
}

CClipRecorder::Result CClipRecorder::Write(int nCameraId, QSize size, int nFps,
                                           const QVector<sim::video::RecordFile>& vecFiles, qint64 nFirstMs,
                                           qint64 nLastMs)
{
    Result r;
    r.nFirstMs = nFirstMs;
    r.nLastMs = nLastMs;
    // A span still at -1 means that no frame arrived between Start and Stop.
    if (nFirstMs < 0 || nFps <= 0 || size.isEmpty()) {
        r.strError = QStringLiteral("No frame was shown while the clip was recorded.");
        return r;
    }
    const QString strBase = sim::video::CCaptureFolder::UniqueBase(
        sim::video::CMp4Writer::ClipBase(sim::video::CCaptureFolder::Path(), nCameraId,
                                         QDateTime::fromMSecsSinceEpoch(nFirstMs), QDateTime::fromMSecsSinceEpoch(nLastMs)),
        {QStringLiteral(".mp4"), QStringLiteral(".jpg")});
    r.strVideo = strBase + QStringLiteral(".mp4");
    r.strPicture = strBase + QStringLiteral(".jpg");
    sim::video::CMp4Writer writer;
    if (!writer.Open(r.strVideo, size, nFps, QDateTime::fromMSecsSinceEpoch(nFirstMs), &r.strError)) {
        return r;
    }
    // Frame k of the clip is the recording at first + k / fps; times in a
    // gap between the files are left out.
    bool bPicture = false;
    // The 1 counts the frame at the start of the span: 1000 ms at 25 fps give 26 frames, the last
    // at exactly 1000 ms. Each time is computed from k, so rounding does not add up; at 30 fps the
    // offsets are 0, 33, 66, 100.
    const qint64 nFrames = (nLastMs - nFirstMs) * nFps / 1000 + 1;
    for (qint64 k = 0; k < nFrames; ++k) {
        const qint64 nUtcMs = nFirstMs + k * 1000 / nFps;
        if (!InFiles(vecFiles, nUtcMs)) continue;
        const QImage frame = sim::video::CFrameRenderer::Render(nCameraId, nUtcMs, size);
        if (!bPicture) {
            if (!sim::video::CSnapshotWriter::Save(frame, r.strPicture, &r.strError)) {
                // Closed without an error target, which leaves the picture's error in the result.
                writer.Close(nullptr);
                return r;
            }
            bPicture = true;
        }
        writer.AddFrame(frame);
    }
    // Close stands first so that it runs even when no frame was written.
    r.bOk = writer.Close(&r.strError) && bPicture;
    if (!bPicture && r.strError.isEmpty()) {
        r.strError = QStringLiteral("The clip's span holds no recording.");
    }
    return r;
}

} // namespace Replix
