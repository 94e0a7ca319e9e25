#include "CameraAlarmTimelinePlayer.h"

namespace sim {

CCameraAlarmTimelinePlayer::CCameraAlarmTimelinePlayer(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CCameraAlarmTimelinePlayer::OnTimeout);
}

CCameraAlarmTimelinePlayer::~CCameraAlarmTimelinePlayer() = default;

void CCameraAlarmTimelinePlayer::Start() {}
void CCameraAlarmTimelinePlayer::Start(const QList<sim::SiteCameraAlarm>&) {}
void CCameraAlarmTimelinePlayer::Stop() {}
void CCameraAlarmTimelinePlayer::OnTimeout() {}
void CCameraAlarmTimelinePlayer::ArmTimer() {}
void CCameraAlarmTimelinePlayer::Send(const sim::SiteCameraAlarm&, bool) {}

} // namespace sim
