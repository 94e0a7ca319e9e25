#pragma once
// Plays the site's timeline of camera alarms on the GUI thread: each alarm
// starts at its offset from Start() (and again every repeat interval) and
// ends its duration later. Start and end each reach the client controller's
// SignalClientAlarmEvent as an event object (not a pulse) naming the camera,
// its channel GUID and plugin id, the alarm type and the alarm's name.
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <sim/SiteModel.h>

namespace sim {

class CCameraAlarmTimelinePlayer : public QObject
{
    Q_OBJECT
public:
    explicit CCameraAlarmTimelinePlayer(QObject* parent = nullptr);
    ~CCameraAlarmTimelinePlayer() override;

    // Starts over with a timeline (by default the site's own). Alarms still
    // active from an earlier run are ended first.
    void Start();
    void Start(const QList<sim::SiteCameraAlarm>& lstAlarms);
    // Ends the active alarms (their end events are sent) and stops; the
    // destructor does the same.
    void Stop();
    bool IsRunning() const { return m_timer.isActive(); }

    int GetStartCount() const { return m_nStarts; }
    int GetEndCount() const { return m_nEnds; }

private slots:
    void OnTimeout();

private:
    struct Entry
    {
        sim::SiteCameraAlarm alarm;
        qint64 nNextStartMs = 0;   // from the start; -1 when no start follows
        qint64 nEndMs = -1;        // of the active alarm; -1 when none is active
        unsigned int nAlarmId = 0; // of the active alarm: its start and end share it
    };
    void ArmTimer();
    void Send(const Entry& entry, bool bStart);

    QTimer m_timer;
    QElapsedTimer m_clock;
    QList<Entry> m_lstEntries;
    int m_nStarts = 0;
    int m_nEnds = 0;
};

} // namespace sim
