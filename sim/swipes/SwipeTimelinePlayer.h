#pragma once
// Plays the site's timeline of card swipes on the GUI thread: each entry is
// swiped at its offset from Start() and again every repeat interval, through
// a CSimSwipeEmitter. One QTimer serves every entry.
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <sim/SiteModel.h>

#include "SimSwipeEmitter.h"

namespace sim {

class CSwipeTimelinePlayer : public QObject
{
    Q_OBJECT
public:
    explicit CSwipeTimelinePlayer(QObject* parent = nullptr);
    ~CSwipeTimelinePlayer() override;

    // Starts over with a timeline (by default the site's own).
    void Start();
    void Start(const QList<sim::SiteTimelineEvent>& lstTimeline);
    void Stop();
    bool IsRunning() const { return m_timer.isActive(); }

    CSimSwipeEmitter* GetEmitter() { return &m_emitter; }
    int GetSwipeCount() const { return m_nSwipes; }

private slots:
    void OnTimeout();

private:
    struct Entry
    {
        sim::SiteTimelineEvent event;
        qint64 nDueMs = 0;     // from the start
    };
    void ArmTimer();

    CSimSwipeEmitter m_emitter;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QList<Entry> m_lstEntries;
    int m_nSwipes = 0;
};

} // namespace sim
