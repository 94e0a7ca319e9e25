#pragma once
// Shared pieces of the tests of the swipe's video views (the card-record
// playback window and the views that hold one): a swipe time that the
// simulated archive has recorded, the span the pane searched and played,
// waits for a pane that plays, a slow search, and the checks after a view
// was destroyed with library work in flight.
//
//   const time_t tmSwipe = PlaybackWndFixture::SwipeTime();
//   wnd.StartPlayBack(PlaybackWndFixture::Camera(101), tmSwipe - 15, tmSwipe + 15);
//   QVERIFY(PlaybackWndFixture::WaitForPlayback(wnd.GetPlayWindow()));
//   QCOMPARE(PlaybackWndFixture::LastPlayedSpan().nFrom, qint64(tmSwipe - 45));
//
//   PlaybackWndFixture::ScriptSlowSearch(400);   // the search holds its worker
//   ... start, destroy ...
//   PlaybackWndFixture::CInFlightCheck check;    // marks the journal
//   QVERIFY(PlaybackWndFixture::LibraryObjectsReleased());
//   QCOMPARE(check.LateCalls(), QStringList());
#include <ctime>

#include <QDateTime>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStringList>
#include <QtTest>

#include <Livora/BasePreview.h>
#include <Replix/BasePlayback.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/LogicModel.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "controller/playback/InstantPlaybackController.h"
#include "controller/playback/InstantPlaybackDisplayWnd.h"
#include "ui/StreamPlayWindow.h"

namespace PlaybackWndFixture {

// The pane's look-back and the card log's span either side of a swipe.
const int kRelaySeconds = 30;
const int kSecondsAround = 15;

// The site's cameras in the host's camera model, rows 0 to 5 in this order.
const unsigned int kEntrance = 101;
const unsigned int kLobby = 102;
const unsigned int kServerRoom = 103;
const unsigned int kDock = 104;

inline CPublicClientController* Host()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

// The host's encoding-device group model (role 676: the camera id).
inline CLogicModel* HostModel()
{
    return Host()->GetEncodeGroupMgrModel();
}

// The host's camera object of a site camera (no journal entry).
inline vantreldesk::ICamera* Camera(unsigned int uCameraId)
{
    return Host()->CameraObject(static_cast<int>(uCameraId));
}

// A swipe two hours back, on a whole second: the simulated archive has
// recordings around it.
inline time_t SwipeTime()
{
    return static_cast<time_t>(QDateTime::currentSecsSinceEpoch() - 7200);
}

// What the pane asked the playback library for: the last recording search
// (camera, first and last second) and the second the last forward playback
// started from; 0 where nothing was asked.
struct PlayedSpan
{
    unsigned int uCameraId = 0;
    qint64 nFrom = 0;
    qint64 nTo = 0;
    qint64 nStart = 0;
};

inline PlayedSpan LastPlayedSpan()
{
    PlayedSpan span;
    const QVariantMap mapSearch =
        StandIn::Journal::Instance().Last(QStringLiteral("CSearchFileCamera::SearchRecordFiles")).mapArgs;
    span.uCameraId = mapSearch.value(QStringLiteral("cameraId")).toUInt();
    span.nFrom = mapSearch.value(QStringLiteral("from")).toLongLong();
    span.nTo = mapSearch.value(QStringLiteral("to")).toLongLong();
    span.nStart = StandIn::Journal::Instance()
                      .Last(QStringLiteral("CBasePlayback::StartSequencePlayback"))
                      .mapArgs.value(QStringLiteral("start"))
                      .toLongLong();
    return span;
}

// The cameras of the recording searches journalled so far, in order.
inline QList<unsigned int> SearchedCameras()
{
    QList<unsigned int> lstCameras;
    for (const StandIn::JournalEntry& entry :
         StandIn::Journal::Instance().Entries(QStringLiteral("CSearchFileCamera::SearchRecordFiles"))) {
        lstCameras << entry.mapArgs.value(QStringLiteral("cameraId")).toUInt();
    }
    return lstCameras;
}

// The pane's instant playback controller; null for a pane that cannot play back.
inline VantrelPlayWindow::CInstantPlaybackController* PlaybackController(CStreamPlayWindow* pPane)
{
    auto* pWindow = pPane ? pPane->findChild<VantrelPlayWindow::CInstantPlaybackDisplayWnd*>() : nullptr;
    return pWindow ? qobject_cast<VantrelPlayWindow::CInstantPlaybackController*>(pWindow->GetController()) : nullptr;
}

// Waits until the pane shows its playback (the library's start reached it).
inline bool WaitForPlayback(CStreamPlayWindow* pPane, int nTimeoutMs = 10000)
{
    return pPane && QTest::qWaitFor([pPane] { return pPane->IsPlaybackShown() && pPane->IsInstantPlaybacking(); },
                                    nTimeoutMs);
}

// Waits until the pane plays back and nFrames more frames were shown (the
// playback's on-screen time updates).
inline bool WaitForFrames(CStreamPlayWindow* pPane, int nFrames = 3, int nTimeoutMs = 10000)
{
    if (!WaitForPlayback(pPane, nTimeoutMs)) {
        return false;
    }
    VantrelPlayWindow::CInstantPlaybackController* pController = PlaybackController(pPane);
    if (!pController) {
        return false;
    }
    QSignalSpy spy(pController, &VantrelPlayWindow::CInstantPlaybackController::SignalUpdateOSDTime);
    return QTest::qWaitFor([&spy, nFrames] { return spy.count() >= nFrames; }, nTimeoutMs);
}

// The next recording searches hold their worker nMs between their start and
// their result (until the test's script is cleared).
inline void ScriptSlowSearch(int nMs)
{
    StandIn::Script::Instance().SetAnswer(QStringLiteral("CSearchFileCamera::SearchDelay"), nMs);
}

// A double click on a widget, delivered to that widget.
inline void DoubleClick(QWidget* pWidget, QPoint pt = QPoint(20, 20))
{
    QMouseEvent event(QEvent::MouseButtonDblClick, pt, pWidget->mapToGlobal(pt), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// Every playback and every preview of the process has ended (waits up to
// nTimeoutMs, running the event loop).
inline bool LibraryObjectsReleased(int nTimeoutMs = 5000)
{
    return QTest::qWaitFor(
        [] { return Replix::CBasePlayback::RunningPlaybackCount() == 0 && Livora::CBasePreview::RunningPreviewCount() == 0; },
        nTimeoutMs);
}

// Made right after a view was destroyed: LateCalls() lists what reached the
// host's cameras, the camera model's lookups (the plugins' road) or came as
// a playback or search notification since then. Run the event loop (for
// instance LibraryObjectsReleased) before asking.
class CInFlightCheck
{
public:
    CInFlightCheck()
    {
        const QList<StandIn::JournalEntry> lstEntries = StandIn::Journal::Instance().Entries();
        m_nSeq = lstEntries.isEmpty() ? 0 : lstEntries.constLast().nSeq;
    }

    QStringList LateCalls() const
    {
        QStringList lstLate;
        for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
            if (entry.nSeq <= m_nSeq) {
                continue;
            }
            if (entry.strCall.startsWith(QLatin1String("ICamera::")) ||
                entry.strCall == QLatin1String("CLogicModel::FindCameraByCameraID") ||
                entry.strCall == QLatin1String("PlaybackStateChanged") ||
                entry.strCall == QLatin1String("SearchStateChanged") ||
                entry.strCall.startsWith(QLatin1String("CBasePlayback::")) ||
                entry.strCall.startsWith(QLatin1String("CSearchFileCamera::"))) {
                lstLate << entry.strCall;
            }
        }
        return lstLate;
    }

private:
    qint64 m_nSeq = 0;
};

} // namespace PlaybackWndFixture
