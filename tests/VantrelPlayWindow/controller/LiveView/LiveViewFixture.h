#pragma once
// What the live-view controller tests share: the site's cameras as a pane's
// client, and a pane holding a controller, either hidden with the full menu
// (or none) or shown without a menu.
#include <memory>

#include <QCoreApplication>
#include <QList>
#include <QWidget>

#include <VantrelGUIToolkit/Action.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "controller/LiveView/LiveViewController.h"
#include "ui/LiveViewControllerPlugin.h"
#include "ui/LiveViewMenuMgr.h"

namespace LiveViewTest {

inline CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

// The pane's client: the site's cameras by id.
class CSiteCameras : public CLiveViewControllerPlugin
{
public:
    vantreldesk::ICamera* GetCameraByID(unsigned int nCameraId) override
    {
        return nCameraId <= 0x7FFFFFFFu ? Host()->CameraObject(static_cast<int>(nCameraId)) : nullptr;
    }
};

// Every menu item that the controller switches.
inline QList<int> AllActions()
{
    QList<int> lst;
    for (int nType = CLiveViewMenuMgr::ActionStopPreview; nType <= CLiveViewMenuMgr::ActionDoorAction; ++nType) {
        lst << nType;
    }
    return lst;
}

// A pane as the controller sees it, never shown: the pane, its 400x300 video
// widget, its menu of every item (or none) and its camera plugin.
struct CPane
{
    explicit CPane(bool bWithMenu = true)
    {
        pVideo = new QWidget(&pane);
        pane.resize(402, 302);
        pVideo->setGeometry(1, 1, 400, 300);
        if (bWithMenu) {
            pMenu = new CLiveViewMenuMgr(&pane);
            pMenu->CreateMenu(AllActions());
        }
        pController.reset(new CLiveViewController(&pane, pVideo, pMenu, &plugin));
    }
    ~CPane() { pController.reset(); }

    // The menu item of a code (null when the pane has no menu).
    VantrelGUIToolkit::CAction* Item(int nType) const { return pMenu ? pMenu->GetAction(nType) : nullptr; }

    QWidget pane;
    QWidget* pVideo = nullptr;
    CLiveViewMenuMgr* pMenu = nullptr;
    CSiteCameras plugin;
    std::unique_ptr<CLiveViewController> pController;
};

// A shown pane ("pane") with its 320x256 video widget ("video") and a
// controller without a menu, given the camera plugin unless bPlugin is false.
// Its end delivers what the controller posted on the way out.
struct CShownPane
{
    explicit CShownPane(bool bPlugin = true)
    {
        pane.setObjectName(QStringLiteral("pane"));
        pane.resize(322, 258);
        pVideo = new QWidget(&pane);
        pVideo->setObjectName(QStringLiteral("video"));
        pVideo->setGeometry(1, 1, 320, 256);
        pane.show();
        pController.reset(new CLiveViewController(&pane, pVideo, nullptr, bPlugin ? &plugin : nullptr));
    }
    ~CShownPane()
    {
        pController.reset();
        QCoreApplication::sendPostedEvents();
    }

    QWidget pane;
    QWidget* pVideo = nullptr;
    CSiteCameras plugin;
    std::unique_ptr<CLiveViewController> pController;
};

} // namespace LiveViewTest
