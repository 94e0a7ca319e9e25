#pragma once
// A live-view pane on the simulated site for a test: the pane's camera plugin
// answers with the host's camera objects of the site's cameras.
#include <memory>

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <StandIn/Journal.h>
#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "controller/LiveViewEvent.h"
#include "ui/LiveViewControllerPlugin.h"
#include "ui/LiveViewMenuMgr.h"
#include "ui/PTZ/OnScreenPtzController.h"
#include "ui/StreamPlayStateBar.h"
#include "ui/StreamPlayStateBarSupportTimeSlider.h"
#include "ui/StreamPlayWindow.h"

namespace PaneTest {

inline CPublicClientController* Host()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

// The site's cameras by id, as the clients' plugins give them.
class CSiteCameraPlugin : public CLiveViewControllerPlugin
{
public:
    vantreldesk::ICamera* GetCameraByID(unsigned int uCameraID) override
    {
        ++m_nCalls;
        return uCameraID <= 0x7FFFFFFFu ? Host()->CameraObject(static_cast<int>(uCameraID)) : nullptr;
    }
    int m_nCalls = 0;
};

// The live-view actions of the demo's panes.
inline QList<int> DemoActions()
{
    return {3, 10, 11, 22};
}

// A shown pane of the given size with the site plugin.
inline std::unique_ptr<CStreamPlayWindow> MakePane(CLiveViewControllerPlugin* pPlugin, QSize size = QSize(402, 302),
                                                   const QList<int>& lstActions = DemoActions())
{
    std::unique_ptr<CStreamPlayWindow> pPane(new CStreamPlayWindow(lstActions, {}, pPlugin, nullptr, nullptr));
    pPane->resize(size);
    pPane->show();
    return pPane;
}

// Starts the pane's preview of a camera and waits until the pane has shown the start (the library's
// first notification, from its worker).
inline bool StartAndWait(CStreamPlayWindow* pPane, unsigned int uCamera)
{
    QSignalSpy spy(pPane, &CStreamPlayWindow::SignalUpdateLiveViewState);
    if (!pPane->StartPreview(uCamera, 100)) {
        return false;
    }
    const auto started = [&spy] {
        for (const QList<QVariant>& args : spy) {
            if (args.at(0).value<VantrelPlayWindow::CLiveViewEvent>().GetEventCode() == 0) return true;
        }
        return false;
    };
    for (int i = 0; i < 500 && !started(); ++i) {
        QTest::qWait(10);
    }
    return started();
}

template <typename T>
T* Child(QWidget* pPane, const char* szName)
{
    return pPane->findChild<T*>(QString::fromLatin1(szName));
}

inline QLabel* LiveWindow(QWidget* pPane)
{
    return Child<QLabel>(pPane, "m_pLiveViewWindow");
}

inline VantrelPlayWindow::CStreamPlayStateBarSupportTimeSlider* TimeSliderBar(QWidget* pPane)
{
    return pPane->findChild<VantrelPlayWindow::CStreamPlayStateBarSupportTimeSlider*>();
}

// Whether the state bar shows the label of that object name.
inline bool StateShown(QWidget* pPane, const char* szLabel)
{
    QLabel* pLabel = Child<QLabel>(pPane, szLabel);
    return pLabel && !pLabel->isHidden();
}

// The texts of one notice call since the journal was cleared.
inline QStringList Notices(const QString& strCall)
{
    QStringList lstTexts;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries(strCall)) {
        lstTexts << entry.mapArgs.value("text").toString();
    }
    return lstTexts;
}

inline QStringList RightBottomNotices()
{
    return Notices(QStringLiteral("CInformationMgr::ShowInformationAtScreenRightBottom"));
}

inline QStringList EventNotices()
{
    return Notices(QStringLiteral("CInformationMgr::ShowEventInformation"));
}

inline int Calls(const char* szCall)
{
    return StandIn::Journal::Instance().Count(QString::fromLatin1(szCall));
}

} // namespace PaneTest
