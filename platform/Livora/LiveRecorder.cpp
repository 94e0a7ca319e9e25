/*
 * Turns a running preview into an MP4 file with a steady frame rate. Starting opens a writer; from
 * then on each frame notice, and finally the stop, renders and appends the pictures due by that
 * time, which fills gaps between notices. A null writer means that nothing is being recorded, and
 * one mutex guards the writer together with its camera, size, rate and frame count.
 */
#include "LiveRecorder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <sim/video/CaptureFolder.h>
#include <sim/video/FrameRenderer.h>
#include <sim/video/Mp4Writer.h>

namespace Livora {

namespace {

constexpr int kMaxRecordNumber = 9999;

} // namespace

CLiveRecorder::CLiveRecorder() = default;

CLiveRecorder::~CLiveRecorder()
{
    // IsRecording gives the mutex back before Stop takes it, as one thread must not lock a
    // std::mutex twice.
    if (IsRecording()) {
        Stop(QDateTime::currentMSecsSinceEpoch(), nullptr, nullptr);
    }
}

QString CLiveRecorder::NextRecordPath(const QString& strFolder, int nCameraId)
{
    const QDir dir(strFolder);
    for (int n = 1; n <= kMaxRecordNumber; ++n) {
        const QString strPath = dir.absoluteFilePath(
            QStringLiteral("cam%1_%2.mp4").arg(nCameraId).arg(n, 4, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(strPath)) {
            return strPath;
        }
    }
    return QString();
}

bool CLiveRecorder::Start(int nCameraId, QSize size, int nFps, qint64 nStartMs, QString* pError)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pWriter) {
        if (pError) *pError = QStringLiteral("A recording runs already.");
        return false;
    }
    const QString strPath = NextRecordPath(sim::video::CCaptureFolder::RecordFolder(), nCameraId);
    if (strPath.isEmpty()) {
        if (pError) *pError = QStringLiteral("No free record file name is left.");
        return false;
    }
    std::unique_ptr<sim::video::CMp4Writer> pWriter(new sim::video::CMp4Writer);
    if (!pWriter->Open(strPath, size, nFps, QDateTime::fromMSecsSinceEpoch(nStartMs, Qt::UTC), pError)) {
        return false;
    }
    // The members change only once the file is open, so a failed Start leaves the recorder idle.
    m_pWriter = std::move(pWriter);
    m_nCameraId = nCameraId;
    m_size = size;
    m_nFps = nFps;
    m_nStartMs = nStartMs;
    m_nWritten = 0;
    return true;
}

void CLiveRecorder::WriteDue(qint64 nUtcMs)
{
    // Frame k stands for the time start + k / fps; those before nUtcMs are due.
    const qint64 nDue = nUtcMs <= m_nStartMs ? 0 : ((nUtcMs - m_nStartMs) * m_nFps + 999) / 1000;
    // Adding 999 rounds up: at 25 fps, 100 ms give (2500 + 999) / 1000 = 3, the frames at 0, 40
    // and 80 ms; 80 ms give 2, as a frame at the very end is not due yet.
    for (; m_nWritten < nDue; ++m_nWritten) {
        const qint64 nFrameMs = m_nStartMs + m_nWritten * 1000 / m_nFps;
        m_pWriter->AddFrame(sim::video::CFrameRenderer::Render(m_nCameraId, nFrameMs, m_size));
    }
}

void CLiveRecorder::OnFrame(qint64 nUtcMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pWriter) {
        WriteDue(nUtcMs);
    }
}

bool CLiveRecorder::Stop(qint64 nStopMs, QString* pPath, QString* pError)
{
    std::unique_ptr<sim::video::CMp4Writer> pWriter;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pWriter) {
            if (pError) *pError = QStringLiteral("No recording runs.");
            return false;
        }
        WriteDue(nStopMs);
        if (m_nWritten == 0) {
            // A file holds at least one picture.
            m_pWriter->AddFrame(sim::video::CFrameRenderer::Render(m_nCameraId, m_nStartMs, m_size));
        }
        // Moving the writer out ends the recording under the lock; Close then runs without it, so
        // OnFrame need not wait for the file to be finished.
        pWriter = std::move(m_pWriter);
    }
    if (pPath) *pPath = pWriter->Path();
    return pWriter->Close(pError);
}

bool CLiveRecorder::IsRecording() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pWriter != nullptr;
}

} // namespace Livora
