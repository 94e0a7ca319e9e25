#include "PlaybackSource.h"

namespace sim { namespace video {

struct CPlaybackSource::Impl
{
    int nCameraId = -1;
    QVector<RecordFile> vecFiles;
};

CPlaybackSource::CPlaybackSource(int nCameraId, WId, const QVector<RecordFile>& vecFiles, Hooks, Pacing) : m_p(new Impl)
{
    m_p->nCameraId = nCameraId;
    m_p->vecFiles = vecFiles;
}
CPlaybackSource::~CPlaybackSource() = default;
bool CPlaybackSource::Start(qint64, bool) { return false; }
void CPlaybackSource::Stop() {}
void CPlaybackSource::Pause(bool) {}
void CPlaybackSource::SetStep(int) {}
void CPlaybackSource::Normal() {}
void CPlaybackSource::Frame() {}
bool CPlaybackSource::Seek(qint64) { return false; }
bool CPlaybackSource::SeekFile(int) { return false; }
bool CPlaybackSource::Inject(int, int, int, int) { return false; }
qint64 CPlaybackSource::OsdMs() const { return -1; }
int CPlaybackSource::CurrentFile() const { return -1; }
int CPlaybackSource::Step() const { return 0; }
bool CPlaybackSource::IsPaused() const { return false; }
bool CPlaybackSource::IsFrame() const { return false; }
bool CPlaybackSource::IsReverse() const { return false; }
bool CPlaybackSource::IsRunning() const { return false; }
void CPlaybackSource::SetDisplayRegion(float, float, float, float) {}
void CPlaybackSource::SetOutputSize(QSize) {}
QSize CPlaybackSource::PictureSize() const { return QSize(); }
int CPlaybackSource::CameraId() const { return m_p->nCameraId; }
QVector<RecordFile> CPlaybackSource::Files() const { return m_p->vecFiles; }
int CPlaybackSource::FrameRate() const { return 25; }
PlaybackCounters CPlaybackSource::Counters() const { return {}; }
void CPlaybackSource::Tick(int) {}
bool CPlaybackSource::WaitIdle(int) const { return true; }

}} // namespace sim::video
