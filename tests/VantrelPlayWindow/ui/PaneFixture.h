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
#include "controller/playback/InstantPlaybackDisplayWnd.h"
#include "ui/LiveViewControllerPlugin.h"
#include "ui/LiveViewPlaybackPlugin.h"
#include "ui/LiveViewMenuMgr.h"
#include "ui/PTZ/OnScreenPtzController.h"
#include "ui/StreamPlayStateBar.h"
#include "controller/playback/InstantPlaybackController.h"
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

// The span a client tells the pane to play back.
class CSpanPlugin : public CLiveViewPlaybackPlugin
{
public:
    CSpanPlugin(time_t tmStart, time_t tmEnd, time_t tmPlay) : m_tmStart(tmStart), m_tmEnd(tmEnd), m_tmPlay(tmPlay) {}
    time_t GetStartTime() override { return m_tmStart; }
    time_t GetEndTime() override { return m_tmEnd; }
    time_t GetPlayTime() override { return m_tmPlay; }

private:
    time_t m_tmStart;
    time_t m_tmEnd;
    time_t m_tmPlay;
};

// The card-record playback window's lists.
inline QList<int> CardRecordActions()
{
    return {13, 4};
}
inline QList<int> CardRecordPlaybackIds()
{
    return {2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 17, 18, 22, 24, 28};
}
inline QList<int> AllPlaybackIds()
{
    QList<int> lst;
    for (int i = 1; i <= 28; ++i) {
        lst << i;
    }
    return lst;
}

// A shown pane that can play back (live-view action 13).
inline std::unique_ptr<CStreamPlayWindow> MakePlaybackPane(CLiveViewControllerPlugin* pPlugin,
                                                           CLiveViewPlaybackPlugin* pPlaybackPlugin,
                                                           const QList<int>& lstPlaybackIds = CardRecordPlaybackIds(),
                                                           const QList<int>& lstActions = CardRecordActions(),
                                                           QSize size = QSize(402, 302))
{
    std::unique_ptr<CStreamPlayWindow> pPane(
        new CStreamPlayWindow(lstActions, lstPlaybackIds, pPlugin, pPlaybackPlugin, nullptr, 1, 1));
    pPane->resize(size);
    pPane->show();
    return pPane;
}

inline VantrelPlayWindow::CInstantPlaybackDisplayWnd* PlaybackWindow(QWidget* pPane)
{
    return pPane->findChild<VantrelPlayWindow::CInstantPlaybackDisplayWnd*>();
}

// The playback window's controller.
inline VantrelPlayWindow::CInstantPlaybackController* PlaybackController(QWidget* pPane)
{
    VantrelPlayWindow::CInstantPlaybackDisplayWnd* pWindow = PlaybackWindow(pPane);
    return pWindow ? qobject_cast<VantrelPlayWindow::CInstantPlaybackController*>(pWindow->GetController()) : nullptr;
}

// Waits until the pane shows its playback window (the library's start reached it).
inline bool WaitForPlaybackShown(CStreamPlayWindow* pPane, int nMs = 8000)
{
    return QTest::qWaitFor([pPane] { return pPane->IsPlaybackShown(); }, nMs);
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
