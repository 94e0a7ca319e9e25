#pragma once
// The door page ready for a manual capture: the door tests' simulated host
// with a configuration manager and the host's capture folder, a fixed
// clock, and the page's tiles by door.
//
//   CaptureTest::CCaptureHost m_host;
//   void cleanup() { m_host.Cleanup(); }    // the clock runs again, the site's edit is dropped
//   void captures()
//   {
//       QTemporaryDir root;
//       m_host.Setup(root.filePath("cap/"));
//       CDoorStatusMonitorWidget page;
//       page.OnSelectTheFirstDoorGroup();
//       CaptureTest::Select(page, {1});
//       ... page.CapturePicture(CaptureTest::Tile(page, 1), strPath) ...
//   }
#include <functional>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <Corvane/TimeUtil.h>
#include <sim/Site.h>
#include <vantreldesk/IDoor.h>

#include "DoorFixture.h"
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

class CCaptureHost : public DoorTest::CDoorHost
{
public:
    // strCaptureFolder: the host's capture folder ("" = none configured);
    // bConfigManager false: the plug-in context has no configuration manager.
    void Setup(const QString& strCaptureFolder, bool bConfigManager = true)
    {
        const std::function<void(sim::SiteData&)> fnEdit = m_fnEditSite;
        CSimHost::EditSite([strCaptureFolder, fnEdit](sim::SiteData& site) {
            site.strCaptureFolder = strCaptureFolder;
            fnEdit(site);
        });
        Init(DeviceManager | GroupManager | (bConfigManager ? ConfigManager : NoManager));
        SetClock(FixedTime());
    }

    // Changes the site before Setup loads it; dropped by Cleanup.
    void EditSite(std::function<void(sim::SiteData&)> fnEdit) { m_fnEditSite = std::move(fnEdit); }

    void Cleanup()
    {
        Corvane::TimeUtil::SetClockForTesting(nullptr);
        m_fnEditSite = [](sim::SiteData&) {};
        CSimHost::EditSite([](sim::SiteData&) {});
        CDoorHost::Cleanup();
    }

    static void SetClock(time_t t)
    {
        Corvane::TimeUtil::SetClockForTesting([t]() { return t; });
    }

private:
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

} // namespace CaptureTest
