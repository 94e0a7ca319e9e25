#pragma once
// The card log as the video pictures show it: shown at the page's lower-pane
// size, following each new swipe (automatic selection on, its tick set), and
// the way to its own tab widget (the details window holds one of the same
// name).
#include <QString>
#include <QTabWidget>
#include <QtTest>

#include "ui/card-monitor/RealCardLogMonitorWidget.h"
#include "ui/card-monitor/RealCardRecordHolderInfo.h"

namespace ShotCardLog {

// False when the window was not exposed.
inline bool ShowFollowing(StatusMonitorPlugin::CRealCardLogMonitorWidget& log)
{
    log.resize(1640, 431);
    log.show();
    if (!QTest::qWaitForWindowExposed(&log)) {
        return false;
    }
    log.OnAutoSelect(true);
    log.GetHolderPanel()->SetAutoSelectState(Qt::Checked);
    return true;
}

// The card log's own tab widget; null when it has none.
inline QTabWidget* OwnTabs(StatusMonitorPlugin::CRealCardLogMonitorWidget& log)
{
    for (QTabWidget* p : log.findChildren<QTabWidget*>(QStringLiteral("m_pCreditCardRecordTabWidget"))) {
        if (p->window() == &log) return p;
    }
    return nullptr;
}

} // namespace ShotCardLog
