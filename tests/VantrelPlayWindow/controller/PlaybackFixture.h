#pragma once
// What the playback controller tests share: a plain window holding a
// controller with a recording delegate, notifications handed over from a
// thread of their own, the controller's signals in order, and the host calls
// the journal saw, in a short form.
#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QThread>
#include <QVariant>
#include <QWidget>

#include <Replix/BasePlayback.h>
#include <Replix/PlaybackObserver.h>
#include <Replix/PlaybackFile.h>
#include <StandIn/Journal.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "controller/PlaybackRemoteEvent.h"
#include "controller/playback/AbstractCameraPlaybackDelegate.h"
#include "controller/playback/BaseCameraPlaybackController.h"

namespace PlaybackTest {

using VantrelPlayWindow::CBaseCameraPlaybackController;
using VantrelPlayWindow::CPlaybackRemoteEvent;

const unsigned int kEntrance = 101;   // "Entrance Camera"
const unsigned int kLobby = 102;      // "Lobby Camera"

inline CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

inline vantreldesk::ICamera* Camera(unsigned int nCameraId)
{
    return Host()->CameraObject(static_cast<int>(nCameraId));
}

// A library notification about a camera of the site.
inline Replix::CPlaybackObserver::Param Notification(int nCode, unsigned int nCameraId = kEntrance,
                                                     int nErrorModule = 0, int nErrorCode = 0)
{
    Replix::CPlaybackObserver::Param param;
    param.nCode = nCode;
    if (vantreldesk::ICamera* pCamera = Camera(nCameraId)) {
        param.struCamera = pCamera->GetCameraStruct();
    }
    param.nErrorModule = nErrorModule;
    param.nErrorCode = nErrorCode;
    return param;
}

// Hands the notifications to the controller on a thread of their own, as the
// library does, and waits for that thread.
inline void NotifyFromWorker(CBaseCameraPlaybackController& controller,
                             const std::vector<Replix::CPlaybackObserver::Param>& vecParams)
{
    std::thread worker([&controller, &vecParams]() {
        for (const Replix::CPlaybackObserver::Param& param : vecParams) {
            controller.PlaybackStateChanged(param);
        }
    });
    worker.join();
}

inline void DeliverQueued()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Hands nFrames frames of a manually paced playback to its window, at most
// nChunk at a time (a second's worth keeps a slow build within each wait),
// then what the library said to the controller. False when a tick timed out.
inline bool TickAndDeliver(int nFrames, int nChunk)
{
    bool bOk = true;
    for (int nLeft = nFrames; nLeft > 0 && bOk; nLeft -= nChunk) {
        bOk = Replix::CBasePlayback::Tick(qMin(nLeft, nChunk));
    }
    DeliverQueued();
    return bOk;
}

// The mapped value of an id as one character: 1, 0, or - while it has none.
inline QChar ValueChar(const CBaseCameraPlaybackController& controller, uint uId)
{
    const QVariant value = controller.GetMappedValue(uId);
    return value.isValid() ? (value.toBool() ? QLatin1Char('1') : QLatin1Char('0')) : QLatin1Char('-');
}

// The ids of the playback controls, in the order of State().
inline const QList<uint>& ControlIds()
{
    static const QList<uint> s_lstIds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16,
                                      17, 18, 19, 20, 25, 26, 30, 31, 40, 41, 42};
    return s_lstIds;
}

// Every control's value, "1:0 2:1 ... 42:-".
inline QString State(const CBaseCameraPlaybackController& controller)
{
    QStringList lst;
    for (const uint uId : ControlIds()) {
        lst << QStringLiteral("%1:%2").arg(uId).arg(ValueChar(controller, uId));
    }
    return lst.join(QLatin1Char(' '));
}

// The delegate of the tests: every event it is handed, on which thread, and
// the controls' values at that moment.
class CRecordingDelegate : public VantrelPlayWindow::CAbstractCameraPlaybackDelegate
{
public:
    explicit CRecordingDelegate(CBaseCameraPlaybackController* pController)
        : CAbstractCameraPlaybackDelegate(nullptr), m_pController(pController)
    {
    }
    void HandlePlaybackEvent(const CPlaybackRemoteEvent& eventPlayback) override
    {
        lstEvents << eventPlayback;
        lstKinds << eventPlayback.GetEventKind();
        lstStates << State(*m_pController);
        bAllOnGuiThread = bAllOnGuiThread && QThread::currentThread() == qApp->thread();
    }
    // The controls' values when the last event of the kind arrived; empty
    // when none did.
    QString StateAt(int nKind) const
    {
        const int nIndex = lstKinds.lastIndexOf(nKind);
        return nIndex < 0 ? QString() : lstStates.at(nIndex);
    }
    void Clear()
    {
        lstEvents.clear();
        lstKinds.clear();
        lstStates.clear();
    }

    QList<CPlaybackRemoteEvent> lstEvents;
    QList<int> lstKinds;
    QStringList lstStates;
    bool bAllOnGuiThread = true;

private:
    CBaseCameraPlaybackController* m_pController;
};

// A plain window with its controller (the window is its parent and display
// window) and the recording delegate in place of the camera delegate.
struct CPlaybackWindow
{
    CPlaybackWindow()
        : pController(new CBaseCameraPlaybackController(&window)), recorder(pController.get())
    {
        window.resize(352, 288);
        pController->SetDisplayWindow(&window);
        pController->SetPlaybackDelegate(&recorder);
    }
    ~CPlaybackWindow() { pController.reset(); }

    QWidget window;
    std::unique_ptr<CBaseCameraPlaybackController> pController;
    CRecordingDelegate recorder;
};

// The controller's signals in the order they were emitted (the hand-over
// signal SignalPlaybackEvent left out), with their first argument when they
// carry one: "SignalRecordChanged(true)".
class CSignalLog : public QObject
{
public:
    explicit CSignalLog(CBaseCameraPlaybackController& controller)
    {
        using C = CBaseCameraPlaybackController;
        connect(&controller, &C::SignalInitPlayState, this, [this](auto... args) { Hit("SignalInitPlayState", args...); });
        connect(&controller, &C::SignalReadyPlayState, this, [this](auto... args) { Hit("SignalReadyPlayState", args...); });
        connect(&controller, &C::SignalPlaybackStarted, this, [this](auto... args) { Hit("SignalPlaybackStarted", args...); });
        connect(&controller, &C::SignalSwitchFile, this, [this](auto... args) { Hit("SignalSwitchFile", args...); });
        connect(&controller, &C::SignalPlaybackStopped, this, [this](auto... args) { Hit("SignalPlaybackStopped", args...); });
        connect(&controller, &C::SignalUpdateOSDTime, this, [this](auto... args) { Hit("SignalUpdateOSDTime", args...); });
        connect(&controller, &C::SignalSetPlayTime, this, [this](auto... args) { Hit("SignalSetPlayTime", args...); });
        connect(&controller, &C::SignalPlaySpeedChanged, this, [this](auto... args) { Hit("SignalPlaySpeedChanged", args...); });
        connect(&controller, &C::SignalSyncPause, this, [this](auto... args) { Hit("SignalSyncPause", args...); });
        connect(&controller, &C::SignalCancelPause, this, [this](auto... args) { Hit("SignalCancelPause", args...); });
        connect(&controller, &C::SignalRecordChanged, this, [this](auto... args) { Hit("SignalRecordChanged", args...); });
        connect(&controller, &C::SignalPictureSizeChanged, this, [this](auto... args) { Hit("SignalPictureSizeChanged", args...); });
        connect(&controller, &C::SignalPlayStateChanged, this, [this](auto... args) { Hit("SignalPlayStateChanged", args...); });
        connect(&controller, &C::SignalAboutToClear, this, [this](auto... args) { Hit("SignalAboutToClear", args...); });
        connect(&controller, &C::SignalEagleStateChanged, this, [this](auto... args) { Hit("SignalEagleStateChanged", args...); });
        connect(&controller, &C::SignalTelunoPlayException, this, [this](auto... args) { Hit("SignalTelunoPlayException", args...); });
        connect(&controller, &C::SignalTelunoStreamKeyInput, this, [this](auto... args) { Hit("SignalTelunoStreamKeyInput", args...); });
        connect(&controller, &C::SignalParamChanged, this, [this](auto... args) { Hit("SignalParamChanged", args...); });
    }
    QStringList Names() const { return m_lstNames; }
    void Clear() { m_lstNames.clear(); }

private:
    void Hit(const char* szName) { m_lstNames << QString::fromLatin1(szName); }
    template <typename T, typename... Rest>
    void Hit(const char* szName, T first, Rest...)
    {
        m_lstNames << QStringLiteral("%1(%2)").arg(QString::fromLatin1(szName), QVariant::fromValue(first).toString());
    }

    QStringList m_lstNames;
};

// The host calls of the journal since it was cleared, in order:
// "log <type>:<camera>", "snapshot <type>:<camera>:<path>",
// "video <type>:<camera>:<path>", "error <name>|<failure>|<host text>",
// "info <notice>", "event <notice>".
inline QStringList HostCalls()
{
    QStringList lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
        const QVariantMap& args = entry.mapArgs;
        if (entry.strCall == QLatin1String("CPublicClientController::WritePlaybackLog")) {
            lst << QStringLiteral("log %1:%2").arg(args.value("logType").toInt()).arg(args.value("cameraId").toInt());
        } else if (entry.strCall == QLatin1String("CPublicClientController::WriteSnapshotLog")) {
            lst << QStringLiteral("snapshot %1:%2:%3")
                       .arg(args.value("logType").toInt())
                       .arg(args.value("cameraId").toInt())
                       .arg(args.value("picturePath").toString());
        } else if (entry.strCall == QLatin1String("CPublicClientController::WriteVideoLog")) {
            lst << QStringLiteral("video %1:%2:%3")
                       .arg(args.value("logType").toInt())
                       .arg(args.value("cameraId").toInt())
                       .arg(args.value("filePath").toString());
        } else if (entry.strCall == QLatin1String("CInformationMgr::ShowLastErrorInfo")) {
            lst << QStringLiteral("error %1|%2|%3")
                       .arg(args.value("name").toString(), args.value("operation").toString(),
                            args.value("errorInfo").toString());
        } else if (entry.strCall == QLatin1String("CInformationMgr::ShowInformationAtScreenRightBottom")) {
            lst << QStringLiteral("info ") + args.value("text").toString();
        } else if (entry.strCall == QLatin1String("CInformationMgr::ShowInfoAtRightBottomANDAddEvent")) {
            lst << QStringLiteral("event ") + args.value("text").toString();
        }
    }
    return lst;
}

} // namespace PlaybackTest
