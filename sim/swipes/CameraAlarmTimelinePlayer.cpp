/*
 * Runs a list of alarms from one single-shot timer that is always armed for the nearest start or
 * end. Start() fills the list and starts the clock, ArmTimer() picks the next moment, and
 * OnTimeout() sends what is due, drops finished entries and arms again. Times in the entries are
 * milliseconds on that clock, with -1 for nothing pending. Send() turns an entry into an event for
 * the client controller, for both the start and the end.
 */
#include "CameraAlarmTimelinePlayer.h"

#include <ctime>
#include <limits>

#include <StandIn/Journal.h>
#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/host/LocalText.h>

namespace sim {

CCameraAlarmTimelinePlayer::CCameraAlarmTimelinePlayer(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CCameraAlarmTimelinePlayer::OnTimeout);
}

CCameraAlarmTimelinePlayer::~CCameraAlarmTimelinePlayer()
{
    // Receivers keep active alarms until they hear the end; a player that
    // goes does not leave them hanging.
    Stop();
}

void CCameraAlarmTimelinePlayer::Start()
{
    Start(sim::CSite::Instance().Data().lstCameraAlarms);
}

void CCameraAlarmTimelinePlayer::Start(const QList<sim::SiteCameraAlarm>& lstAlarms)
{
    Stop();
    for (const sim::SiteCameraAlarm& alarm : lstAlarms) {
        Entry entry;
        entry.alarm = alarm;
        entry.nNextStartMs = qMax(0, alarm.nOffsetMs);
        m_lstEntries.append(entry);
    }
    // The clock has to restart before ArmTimer(), which subtracts its elapsed time from the due
    // times.
    m_clock.start();
    ArmTimer();
}

void CCameraAlarmTimelinePlayer::Stop()
{
    m_timer.stop();
    // The list is emptied before the ends go out, so a receiver that calls Stop() meanwhile finds
    // no entries and no end is sent twice.
    const QList<Entry> lstEntries = m_lstEntries;
    m_lstEntries.clear();
    for (const Entry& entry : lstEntries) {
        if (entry.nEndMs >= 0) {
            Send(entry, false);
        }
    }
}

void CCameraAlarmTimelinePlayer::ArmTimer()
{
    qint64 nNext = std::numeric_limits<qint64>::max();
    for (const Entry& entry : m_lstEntries) {
        if (entry.nEndMs >= 0) {
            nNext = qMin(nNext, entry.nEndMs);
        }
        if (entry.nNextStartMs >= 0) {
            nNext = qMin(nNext, entry.nNextStartMs);
        }
    }
    if (m_lstEntries.isEmpty()) {
        m_timer.stop();
        return;
    }
    // An overdue moment gives a delay of 0. One too far off for an int is cut to the maximum; that
    // pass finds nothing due and arms again.
    m_timer.start(static_cast<int>(qBound<qint64>(0, nNext - m_clock.elapsed(), std::numeric_limits<int>::max())));
}

void CCameraAlarmTimelinePlayer::OnTimeout()
{
    const qint64 nNow = m_clock.elapsed();
    // Ends first: an alarm that is over ends before the next one starts.
    for (int i = 0; i < m_lstEntries.size(); ++i) {
        Entry& entry = m_lstEntries[i];
        if (entry.nEndMs >= 0 && entry.nEndMs <= nNow) {
            entry.nEndMs = -1;
            Send(entry, false);
        }
    }
    for (int i = 0; i < m_lstEntries.size(); ++i) {
        Entry& entry = m_lstEntries[i];
        if (entry.nNextStartMs < 0 || entry.nNextStartMs > nNow || entry.nEndMs >= 0) {
            continue;
        }
        // The end counts from the planned start, not from this pass. With offset 1000, duration
        // 500 and repeat 2000, a pass at 1010 sets the end to 1500 and the next start to 3000.
        entry.nEndMs = entry.nNextStartMs + entry.alarm.nDurationMs;
        entry.nAlarmId = CPublicClientController::NextAlarmId();
        if (entry.alarm.nRepeatMs > 0) {
            // Repeats keep their rhythm; a late pass does not pile them up.
            while (entry.nNextStartMs <= nNow) {
                entry.nNextStartMs += entry.alarm.nRepeatMs;
            }
        } else {
            entry.nNextStartMs = -1;
        }
        Send(entry, true);
    }
    // Walks backwards so that a removal does not shift the entries still to be checked. Once the
    // last entry goes, ArmTimer() leaves the timer stopped and IsRunning() turns false.
    for (int i = m_lstEntries.size() - 1; i >= 0; --i) {
        if (m_lstEntries.at(i).nNextStartMs < 0 && m_lstEntries.at(i).nEndMs < 0) {
            m_lstEntries.removeAt(i);
        }
    }
    ArmTimer();
}

void CCameraAlarmTimelinePlayer::Send(const Entry& entry, bool bStart)
{
    const sim::SiteCameraAlarm& alarm = entry.alarm;
    sim::SiteCamera camera;
    // The result is not checked: an alarm is still sent under its camera id when the site does not
    // know the camera.
    sim::CSite::Instance().FindCamera(alarm.nCameraId, &camera);
    ViewBroker::CClientAlarmEventPool event;
    event.SetAlarmID(entry.nAlarmId);
    event.SetAlarmType(static_cast<vantreldesk::Alarm::AlarmType>(alarm.nAlarmType));
    event.SetAlarmName(alarm.strName);
    event.SetAlarmTime(std::time(nullptr));
    event.SetObjectGUID(camera.strGuid.toStdString());
    event.SetObjectName(sim::ToLocal(camera.strName));
    event.SetAbstractDeviceGUID(camera.strDeviceGuid.toStdString());
    event.SetAlarmPulse(false);
    event.SetAlarmStart(bStart);
    event.SetCameraID(static_cast<unsigned int>(alarm.nCameraId));
    event.SetChannelGUID(camera.strChannelGuid.toStdString());
    event.SetPluginID(camera.strPluginId.toStdString());
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CCameraAlarmTimelinePlayer::Alarm"),
        {{"camera", alarm.nCameraId}, {"type", alarm.nAlarmType}, {"name", alarm.strName},
         {"start", bStart}, {"alarmId", entry.nAlarmId}}, true);
    // Counted before the signal, so a receiver that reads the counters sees this event included.
    // Start() does not set them back.
    ++(bStart ? m_nStarts : m_nEnds);
    // The event lives on this stack frame, so the pointer is good only during the signal; a
    // receiver must copy what it wants to keep.
    emit CObjectSingleton<CPublicClientController>::Instance()->SignalClientAlarmEvent(&event);
}

} // namespace sim
