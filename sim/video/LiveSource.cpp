#include "LiveSource.h"

namespace sim { namespace video {

struct CLiveSource::Impl
{
    int nCameraId = -1;
    Hooks hooks;
};

CLiveSource::CLiveSource(int nCameraId, WId window, Hooks hooks) : m_p(new Impl)
{
    Q_UNUSED(window);
    m_p->nCameraId = nCameraId;
    m_p->hooks = std::move(hooks);
}

CLiveSource::~CLiveSource() = default;

void CLiveSource::Start() {}
void CLiveSource::Stop() {}
bool CLiveSource::IsRunning() const { return false; }
void CLiveSource::SetDisplayRegion(float, float, float, float) {}
void CLiveSource::SetPtzView(const PtzView&) {}
QSize CLiveSource::PictureSize() const { return QSize(704, 576); }
int CLiveSource::CameraId() const { return m_p->nCameraId; }
void CLiveSource::Inject(int, int, int) {}
SinkCounters CLiveSource::Counters() const { return SinkCounters(); }

}} // namespace sim::video
