#pragma once
// The door page ready for a manual capture: the door fixture's simulated
// host with a configuration manager, a temporary capture folder, a fixed
// clock, and a helper that answers the modal preview.
#include <functional>
#include <memory>

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <Corvane/TimeUtil.h>
#include <sim/host/SimConfigManager.h>
#include <vantreldesk/IDoor.h>

#include "../door/DoorFixture.h"
#include "ui/DoorMonitor/DoorStatusMonitorWidget.h"
#include "ui/DoorMonitor/DoorStatusWidget.h"
#include "ui/DoorMonitor/DoorWidget.h"

namespace CaptureTest {

const char* const kLog = "CPublicClientController::WriteAccessControllerOperateLog";
const char* const kCapture = "Gatrix_DoCapture";

// 5 March 2024, 14:30:07 local time.
inline time_t FixedTime(int nSecondsLater = 0)
{
    return static_cast<time_t>(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 7)).toSecsSinceEpoch() + nSecondsLater);
}

class CFixture
{
public:
    // strCaptureFolder: the host's capture folder ("" = none configured);
    // bConfigManager false: the plug-in context has no configuration manager.
    void Setup(const QString& strCaptureFolder, bool bConfigManager = true)
    {
        m_door.Setup();
        sim::SiteData site = sim::CSite::Instance().Data();
        site.strCaptureFolder = strCaptureFolder;
        m_fnEditSite(site);
        sim::CSite::Instance().Load(site);
        m_pConfig.reset(bConfigManager ? new sim::CSimConfigManager() : nullptr);
        StatusMonitorPlugin::CPluginContext::Instance()->SetConfigManager(m_pConfig.get());
        SetClock(FixedTime());
        StandIn::Journal::Instance().Clear();
    }

    void Teardown()
    {
        StatusMonitorPlugin::CPluginContext::Instance()->SetConfigManager(nullptr);
        m_pConfig.reset();
        Corvane::TimeUtil::SetClockForTesting(nullptr);
        m_door.Teardown();
        m_fnEditSite = [](sim::SiteData&) {};
    }

    // Changes the site before it is loaded by Setup.
    void EditSite(std::function<void(sim::SiteData&)> fn) { m_fnEditSite = std::move(fn); }

    static void SetClock(time_t t)
    {
        Corvane::TimeUtil::SetClockForTesting([t]() { return t; });
    }

    DoorTest::CFixture& Door() { return m_door; }

private:
    DoorTest::CFixture m_door;
    std::unique_ptr<sim::CSimConfigManager> m_pConfig;
    std::function<void(sim::SiteData&)> m_fnEditSite = [](sim::SiteData&) {};
};

inline StatusMonitorPlugin::CDoorWidget* Tile(const StatusMonitorPlugin::CDoorStatusMonitorWidget& page, int nDoorId)
{
    for (StatusMonitorPlugin::CDoorWidget* p : page.GetDoorStatusWidget()->GetAllDoorWidgets()) {
        if (p->GetDoor() && p->GetDoor()->GetDoorID() == nDoorId) return p;
    }
    return nullptr;
}

inline void Select(StatusMonitorPlugin::CDoorStatusMonitorWidget& page, const QList<int>& lstDoorIds)
{
    for (StatusMonitorPlugin::CDoorWidget* p : page.GetDoorStatusWidget()->GetAllDoorWidgets()) {
        p->SetSelected(p->GetDoor() && lstDoorIds.contains(p->GetDoor()->GetDoorID()));
    }
    page.UpdateControlButtons();
}

// Answers the next modal dialog: fnAct runs with it while it is shown, then
// the dialog is closed. Stops looking after nTimeoutMs.
class CModalAnswer : public QObject
{
public:
    explicit CModalAnswer(std::function<void(QDialog*)> fnAct, int nTimeoutMs = 5000)
        : m_fnAct(std::move(fnAct))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, nTimeoutMs]() {
            m_nWaited += 10;
            QDialog* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!pDialog && m_nWaited < nTimeoutMs) return;
            m_timer.stop();
            if (!pDialog) return;
            m_strClass = QString::fromLatin1(pDialog->metaObject()->className());
            ++m_nShown;
            m_fnAct(pDialog);
            pDialog->reject();
        });
        m_timer.start();
    }

    int Shown() const { return m_nShown; }
    QString DialogClass() const { return m_strClass; }

private:
    std::function<void(QDialog*)> m_fnAct;
    QTimer m_timer;
    int m_nWaited = 0;
    int m_nShown = 0;
    QString m_strClass;
};

} // namespace CaptureTest
