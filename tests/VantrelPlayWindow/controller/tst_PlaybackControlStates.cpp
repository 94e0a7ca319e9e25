// The playback controls in each state of a real playback (the playback
// library's own threads): unbound, ready, and the opening, playing, paused,
// resumed, single-frame and stopped states after a forward, a reverse and a
// converted start; the same without reverse play, for a cloud-service camera
// and in synchronous playback; routines out of their state; and when a tag
// may be added. With a playback menu bound: its items in the same states,
// the menu moved to another one, its two-state items following the
// playback, and the menu hidden once playback stops.
#include <memory>
#include <vector>

#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <SimHost.h>

#include <Replix/PlaybackCamera.h>
#include <Replix/PlaybackFile.h>
#include <Replix/PlaybackParam.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Action.h>
#include <vantreldesk/IAbstractChannel.h>

#include "HostResources.h"
#include "controller/playback/BaseCameraPlaybackController.h"
#include "ui/PlaybackMenuManager.h"

#include "PlaybackFixture.h"

using namespace VantrelPlayWindow;
using namespace PlaybackTest;
using Controller = CBaseCameraPlaybackController;

namespace {

// The recording the tests play: two files of camera 101 an hour ago.
struct CRecording
{
    explicit CRecording(int nFileKind = Replix::CPlaybackFile::kDVRContinuous)
    {
        // The recording lies in the past and lasts 20 minutes, from an hour ago to 40 minutes ago.
        // The offsets used by the tests, 60 and 120 seconds, fall into its first file.
        tmBegin = time(nullptr) - 3600;
        // Continuous recordings get their own file class and are split in two adjoining files of
        // 600 seconds. Another kind gets one plain file over the same 1200 seconds, which is
        // enough for the tag test.
        if (nFileKind == Replix::CPlaybackFile::kDVRContinuous) {
            vecOwned.emplace_back(new Replix::CDVRContinuousFile(tmBegin, tmBegin + 600, "cam101_a", 1 << 20, 0, false));
            vecOwned.emplace_back(
                new Replix::CDVRContinuousFile(tmBegin + 600, tmBegin + 1200, "cam101_b", 1 << 20, 0, false));
        } else {
            vecOwned.emplace_back(new Replix::CPlaybackFile(nFileKind, tmBegin, tmBegin + 1200, "cam101_k", 1 << 20));
        }
        // vecOwned owns the files and vecFiles lists the same objects as raw pointers, the form
        // SetParams takes. Both are filled once here and must stay in step.
        for (const auto& pFile : vecOwned) {
            vecFiles.push_back(pFile.get());
        }
    }
    time_t tmBegin = 0;
    std::vector<std::unique_ptr<Replix::CPlaybackFile>> vecOwned;
    std::vector<Replix::CPlaybackFile*> vecFiles;
};

// The abilities of the played camera: reverse and converted play, tags, smart
// search and the second feature search (the first one not, to tell the ids
// apart).
VantrelPlayWindow::PlaybackAbilityStruct Abilities(bool bReverse = true)
{
    VantrelPlayWindow::PlaybackAbilityStruct struAbility;
    struAbility.bSupportReversePlay = bReverse;
    struAbility.bSupportConvertPlay = true;
    struAbility.bSupportTag = true;
    struAbility.bSupportSmartSearch = true;
    struAbility.bSupportSecondFeatureSearch = true;
    return struAbility;
}

// Expected values, "1:0 2:1 ..." in the order of ControlIds().
const char* const kUnbound = "1:0 2:1 3:0 4:1 5:0 6:0 7:0 8:- 9:0 10:- 11:0 12:- 13:0 15:0 16:1 17:0 18:1 19:0 20:- 25:0 26:- 30:0 31:- 40:0 41:- 42:-";
// Compared with kUnbound, ids 1 and 3 become 1, and the ids that read "-" there, such as 8, 10 and
// 12, receive a value. Ids 41 and 42 keep their "-" until the temperature display is used.
const char* const kReady = "1:1 2:1 3:1 4:1 5:0 6:0 7:0 8:1 9:0 10:1 11:0 12:0 13:0 15:0 16:1 17:0 18:1 19:0 20:1 25:0 26:0 30:0 31:1 40:0 41:- 42:-";
// Differs from kReady in three ids: 1 and 3 go to 0 and 7 goes to 1. While a playback opens,
// neither direction can be started again, but it can be stopped.
const char* const kOpening = "1:0 2:1 3:0 4:1 5:0 6:0 7:1 8:1 9:0 10:1 11:0 12:0 13:0 15:0 16:1 17:0 18:1 19:0 20:1 25:0 26:0 30:0 31:1 40:0 41:- 42:-";
// Forward play (3 and 4) gives way to pause (5 and 6). Reverse play keeps 1 and 2, so the
// direction can be changed while playing.
const char* const kForwardPlaying = "1:1 2:1 3:0 4:0 5:1 6:1 7:1 8:1 9:1 10:1 11:0 12:0 13:1 15:1 16:1 17:1 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:1 41:- 42:-";
// Pause gives way to forward play again, and the speed ids 15 and 17 go to 0. Ids 7, 19, 30 and 40
// stay at 1, because the playback is still open.
const char* const kForwardPaused = "1:1 2:1 3:1 4:1 5:0 6:0 7:1 8:1 9:0 10:1 11:0 12:0 13:0 15:0 16:1 17:0 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:1 41:- 42:-";
// The same as the paused state except for id 9, which is 1: a further single step is possible.
const char* const kForwardFrame = "1:1 2:1 3:1 4:1 5:0 6:0 7:1 8:1 9:1 10:1 11:0 12:0 13:0 15:0 16:1 17:0 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:1 41:- 42:-";
// Identical to kReady, so after a forward playback the controls are back where the binding put
// them.
const char* const kForwardStopped = "1:1 2:1 3:1 4:1 5:0 6:0 7:0 8:1 9:0 10:1 11:0 12:0 13:0 15:0 16:1 17:0 18:1 19:0 20:1 25:0 26:0 30:0 31:1 40:0 41:- 42:-";
// The mirror image of forward play: 1 and 2 go to 0, and the single-step pair 9 and 10 is replaced
// by the reverse pair 11 and 12. Id 40 is 0 as well, in contrast to forward play.
const char* const kReversePlaying = "1:0 2:0 3:1 4:1 5:1 6:1 7:1 8:1 9:0 10:0 11:1 12:1 13:1 15:1 16:1 17:1 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:0 41:- 42:-";
const char* const kReversePaused = "1:1 2:1 3:1 4:1 5:0 6:0 7:1 8:1 9:0 10:0 11:0 12:1 13:0 15:0 16:1 17:0 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:0 41:- 42:-";
const char* const kReverseFrame = "1:1 2:1 3:1 4:1 5:0 6:0 7:1 8:1 9:0 10:0 11:1 12:1 13:0 15:0 16:1 17:0 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:0 41:- 42:-";
// Differs from kForwardStopped in 10 and 12 alone: the reverse step stays shown in place of the
// forward one. The controls remember the last direction after the stop.
const char* const kReverseStopped = "1:1 2:1 3:1 4:1 5:0 6:0 7:0 8:1 9:0 10:0 11:0 12:1 13:0 15:0 16:1 17:0 18:1 19:0 20:1 25:0 26:0 30:0 31:1 40:0 41:- 42:-";
// Converted playback runs forward, yet ids 3 and 4 are 1, so ordinary forward play can be chosen
// instead. Id 2 is 0: reverse play is not shown from here.
const char* const kConvertPlaying = "1:1 2:0 3:1 4:1 5:1 6:1 7:1 8:1 9:1 10:1 11:0 12:0 13:1 15:1 16:1 17:1 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:1 41:- 42:-";

// The playback menu's items, "1:EV 2:EV ... 28:EV": E the item is enabled
// (as Qt reports it: a hidden item is never enabled), V it is visible, 1 or
// 0; "--" for an item the menu lacks.
QString MenuState(const CPlaybackMenuManager& menu)
{
    QStringList lst;
    // An item the menu lacks still gets an entry, "--", so the entry of item n is at index n - 1
    // in every state string. WithItems relies on that position.
    for (uint uId = 1; uId <= 28; ++uId) {
        const QAction* pAction = menu.GetAction(uId);
        lst << QStringLiteral("%1:%2").arg(uId).arg(
                   pAction ? QStringLiteral("%1%2").arg(int(pAction->isEnabled())).arg(int(pAction->isVisible()))
                           : QStringLiteral("--"));
    }
    return lst.join(QLatin1Char(' '));
}

QList<int> AllMenuIds()
{
    QList<int> lst;
    for (int i = 1; i <= 28; ++i) {
        lst << i;
    }
    return lst;
}

// The menu's items expected in each state (the abilities of Abilities()).
const char* const kMenuUnbound = "1:01 2:01 3:00 4:01 5:01 6:01 7:01 8:01 9:01 10:01 11:01 12:01 13:01 14:01 15:01 16:01 17:01 18:01 19:01 20:01 21:01 22:01 23:01 24:01 25:01 26:01 27:00 28:11";
// Ready enables both directions and item 14 besides those that need no playback. Compared with
// this, opening takes 1, 2, 10 and 14 back to disabled and enables 4, "Stop".
const char* const kMenuReady = "1:11 2:11 3:00 4:01 5:01 6:01 7:00 8:01 9:01 10:11 11:01 12:01 13:11 14:11 15:01 16:01 17:01 18:01 19:01 20:01 21:01 22:01 23:11 24:01 25:01 26:01 27:00 28:11";
const char* const kMenuOpening = "1:01 2:01 3:00 4:11 5:01 6:01 7:00 8:01 9:01 10:01 11:01 12:01 13:11 14:01 15:01 16:01 17:01 18:01 19:01 20:01 21:01 22:01 23:11 24:01 25:01 26:01 27:00 28:11";
// Items 2 and 3 swap places when playing starts: "Sequence Play" is hidden and "Pause" shown. Item
// 25 stays disabled because the menu is created without channels to switch to.
const char* const kMenuForwardPlaying = "1:11 2:00 3:11 4:11 5:11 6:11 7:00 8:11 9:11 10:11 11:11 12:11 13:11 14:11 15:11 16:11 17:11 18:11 19:11 20:11 21:11 22:11 23:11 24:11 25:01 26:11 27:00 28:11";
const char* const kMenuForwardPaused = "1:11 2:11 3:00 4:11 5:01 6:01 7:00 8:01 9:11 10:11 11:11 12:11 13:11 14:11 15:11 16:11 17:11 18:11 19:11 20:11 21:11 22:11 23:11 24:11 25:01 26:11 27:00 28:11";
// Follows the controls: the step from paused to single frame changes item 8 from 01 to 11 and
// leaves the others as they are.
const char* const kMenuForwardFrame = "1:11 2:11 3:00 4:11 5:01 6:01 7:00 8:11 9:11 10:11 11:11 12:11 13:11 14:11 15:11 16:11 17:11 18:11 19:11 20:11 21:11 22:11 23:11 24:11 25:01 26:11 27:00 28:11";
const char* const kMenuForwardStopped = "1:11 2:11 3:00 4:01 5:01 6:01 7:00 8:01 9:01 10:11 11:01 12:01 13:11 14:11 15:01 16:01 17:01 18:01 19:01 20:01 21:01 22:01 23:11 24:01 25:01 26:01 27:00 28:11";
// Item 1 is hidden, the step items 7 and 8 change places, and the sound item 24 is disabled but
// stays visible.
const char* const kMenuReversePlaying = "1:00 2:11 3:11 4:11 5:11 6:11 7:11 8:00 9:11 10:11 11:11 12:11 13:11 14:11 15:11 16:11 17:11 18:11 19:11 20:11 21:11 22:11 23:11 24:01 25:01 26:11 27:00 28:11";
const char* const kMenuReversePaused = "1:11 2:11 3:00 4:11 5:01 6:01 7:01 8:00 9:11 10:11 11:11 12:11 13:11 14:11 15:11 16:11 17:11 18:11 19:11 20:11 21:11 22:11 23:11 24:01 25:01 26:11 27:00 28:11";
const char* const kMenuReverseFrame = "1:11 2:11 3:00 4:11 5:01 6:01 7:11 8:00 9:11 10:11 11:11 12:11 13:11 14:11 15:11 16:11 17:11 18:11 19:11 20:11 21:11 22:11 23:11 24:01 25:01 26:11 27:00 28:11";
// Like kMenuForwardStopped except that item 7 is shown and 8 hidden, which matches ids 10 and 12
// of the controls after a reverse playback.
const char* const kMenuReverseStopped = "1:11 2:11 3:00 4:01 5:01 6:01 7:01 8:00 9:01 10:11 11:01 12:01 13:11 14:11 15:01 16:01 17:01 18:01 19:01 20:01 21:01 22:01 23:11 24:01 25:01 26:01 27:00 28:11";
// Differs from forward playing in three items: 1 is hidden, 2 is offered again and 14 is hidden,
// since converted playback already runs.
const char* const kMenuConvertPlaying = "1:00 2:11 3:11 4:11 5:11 6:11 7:00 8:11 9:11 10:11 11:11 12:11 13:11 14:00 15:11 16:11 17:11 18:11 19:11 20:11 21:11 22:11 23:11 24:11 25:01 26:11 27:00 28:11";
// Single frame leaves "Convert Play" as converted playback hid it.
const char* const kMenuConvertFrame = "1:11 2:11 3:00 4:11 5:01 6:01 7:00 8:11 9:11 10:11 11:11 12:11 13:11 14:00 15:11 16:11 17:11 18:11 19:11 20:11 21:11 22:11 23:11 24:11 25:01 26:11 27:00 28:11";

// Replaces the EV pair of menu items in an expected menu state.
QString WithItems(const char* szState, std::initializer_list<std::pair<uint, const char*>> lstItems)
{
    QStringList lst = QString::fromLatin1(szState).split(QLatin1Char(' '));
    for (const auto& item : lstItems) {
        // The position is taken from the item number without a search. Given {10, "00"}, the entry
        // at index 9 changes from "10:11" to "10:00". The number must therefore lie between 1 and
        // 28.
        lst[int(item.first) - 1] = QStringLiteral("%1:%2").arg(item.first).arg(QLatin1String(item.second));
    }
    return lst.join(QLatin1Char(' '));
}

// The test window with a playback menu of every item bound to its
// controller; the menu's items are kept at each event as well.
struct CMenuWindow : CPlaybackWindow
{
    class CMenuRecorder : public VantrelPlayWindow::CAbstractCameraPlaybackDelegate
    {
    public:
        CMenuRecorder(CMenuWindow& owner) : CAbstractCameraPlaybackDelegate(nullptr), m_owner(owner) {}
        void HandlePlaybackEvent(const CPlaybackRemoteEvent& eventPlayback) override
        {
            // The menu is read before the event is passed on, so each event adds one entry here
            // and one to the recorder, and the two lists share their indexes. A test that clears
            // the recorder breaks this pairing and must not call MenuAt afterwards.
            m_owner.lstMenus << MenuState(m_owner.menu);
            m_owner.recorder.HandlePlaybackEvent(eventPlayback);
        }

    private:
        CMenuWindow& m_owner;
    };

    explicit CMenuWindow(const QList<int>& lstMenuIds = AllMenuIds()) : menu(&window), menuRecorder(*this)
    {
        // This delegate takes the place of the window's own recorder at the controller. The events
        // are forwarded to that recorder because WaitForKind looks for them there.
        pController->SetPlaybackDelegate(&menuRecorder);
        // The items have to exist before the menu is handed over: the controller ties its ids to
        // the actions it finds, and an id without an action has no mapped object.
        menu.CreateMenu(lstMenuIds);
        pController->SetPlaybackMenu(&menu);
    }
    // The menu's items when the last event of the kind arrived.
    QString MenuAt(int nKind) const
    {
        // The last event of the kind counts, not the first. If none arrived, the empty string
        // fails the comparison in the test instead of reading the list at index -1.
        const int nIndex = recorder.lstKinds.lastIndexOf(nKind);
        return nIndex < 0 ? QString() : lstMenus.at(nIndex);
    }

    CPlaybackMenuManager menu;
    CMenuRecorder menuRecorder;
    QStringList lstMenus;
};

// The start modes travel through the test tables as int and are cast back in the test functions.
// Convert is a forward start with an extra flag, not a call of its own.
enum Start
{
    NoStart,
    Forward,
    Reverse,
    Convert,
};

// Replaces the value of one id in an expected state.
QString With(const char* szState, std::initializer_list<std::pair<uint, char>> lstValues)
{
    QString str = QString::fromLatin1(szState);
    for (const auto& value : lstValues) {
        const QString strKey = QStringLiteral("%1:").arg(value.first);
        // The search includes the blank in front, so that "1:" is not found inside "11:". In
        // kReady, id 2 is found with its blank at index 3, which gives nAt 4 and the value at
        // index 6. The id must occur in the state: for a missing one, indexOf returns -1, nAt
        // becomes 0 and a wrong character is replaced.
        const int nAt = str.startsWith(strKey) ? 0 : str.indexOf(QLatin1Char(' ') + strKey) + 1;
        str[nAt + strKey.size()] = QLatin1Char(value.second);
    }
    return str;
}

} // namespace

class TestPlaybackControlStates : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

    // Binds the recording with the abilities given.
    static bool Bind(CPlaybackWindow& window, const CRecording& recording,
                     const PlaybackAbilityStruct& struAbility = Abilities(), bool bCloud = false)
    {
        // Abilities and the cloud flag go in before SetParams, because binding puts the controller
        // in its ready state and the controls then depend on both. ResetPlayback forgets the
        // abilities, so they have to be given again after it.
        window.pController->SetAbilityStruct(struAbility);
        window.pController->SetCloudCamera(bCloud);
        return window.pController->SetParams(Camera(kEntrance), recording.vecFiles, false);
    }

    // Starts the library's playback and waits until the controller has seen
    // it start.
    static bool StartPlaying(CPlaybackWindow& window, const CRecording& recording, Start enumStart)
    {
        Replix::PlaybackParam param;
        // One minute into the recording leaves room on both sides: a reverse start has footage
        // before it, and a forward start has most of the recording ahead.
        param.tmStart = recording.tmBegin + 60;
        Replix::CPlaybackCamera* pPlayback = window.pController->GetPlaybackCamera();
        bool bStarted = false;
        if (enumStart == Reverse) {
            bStarted = pPlayback->StartReversePlayback(param);
        } else {
            // The flag is what separates a converted start from a plain forward one; both use the
            // same library call.
            param.bSecondFlag = enumStart == Convert;
            bStarted = pPlayback->StartSequencePlayback(param);
        }
        // A failed start returns at once without waiting. For a second start in the same window
        // the recorder must be cleared first, or the started event of the earlier playback
        // satisfies the wait immediately.
        return bStarted && WaitForKind(window, Controller::EventStarted);
    }

    static bool WaitForKind(CPlaybackWindow& window, int nKind)
    {
        // qWaitFor keeps the event loop running, which the notifications of the library's threads
        // need to reach the GUI thread. It gives up after 5 seconds and also succeeds if the kind
        // was recorded before the call.
        return QTest::qWaitFor([&]() { return window.recorder.lstKinds.contains(nKind); }, 5000);
    }

private slots:
    void initTestCase()
    {
        m_host.InitTestCase();
        InitHostResources();
    }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    void unboundAndReady()
    {
        {
            CPlaybackWindow window;
            window.pController->SetAbilityStruct(Abilities());
            // Called right after the abilities are set, so that two things show: the unbound
            // values of the controls and the loss of the abilities.
            window.pController->ResetPlayback();
            QCOMPARE(State(*window.pController), QString::fromLatin1(kUnbound));
            QVERIFY(!window.pController->IsSupportReversePlay());   // the reset forgets the abilities
        }
        CPlaybackWindow window;
        CSignalLog signalLog(*window.pController);
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QCOMPARE(State(*window.pController), QString::fromLatin1(kReady));
        // Binding passes through two states, first the initial one and then the ready one, and
        // each emits its own signal followed by the same two general ones. The log is attached
        // before Bind so that the first three are caught.
        QCOMPARE(signalLog.Names(), (QStringList{"SignalInitPlayState", "SignalPlayStateChanged", "SignalParamChanged",
                                                 "SignalReadyPlayState", "SignalPlayStateChanged",
                                                 "SignalParamChanged"}));
    }

    // The menu's items follow the controls from the binding on.
    void unboundAndReadyInTheMenu()
    {
        CMenuWindow window;
        QCOMPARE(window.pController->GetPlaybackMenu(), &window.menu);
        window.pController->SetAbilityStruct(Abilities());
        window.pController->ResetPlayback();
        QCOMPARE(MenuState(window.menu), QString::fromLatin1(kMenuUnbound));
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QCOMPARE(MenuState(window.menu), QString::fromLatin1(kMenuReady));
        // The tag items: the holder shown with the tag ability; adding only
        // while playing.
        CMenuWindow noTags;
        PlaybackAbilityStruct struAbility = Abilities();
        struAbility.bSupportTag = false;
        QVERIFY(Bind(noTags, recording, struAbility));
        // Without the tag ability just item 10 changes, and it is hidden rather than disabled. The
        // other items equal those of a window with the ability.
        QCOMPARE(MenuState(noTags.menu), WithItems(kMenuReady, {{10, "00"}}));
    }

    void playbackStates_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("kind");   // the state after the controller handled this kind
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("menu");   // the menu's items then, with a menu bound

        // A converted playback shares the paused, single-frame and stopped controls with a forward
        // one; its own values appear while playing. In the menu its single-frame state differs
        // too, because item 14 stays hidden there.
        const struct
        {
            const char* szName;
            Start enumStart;
            const char* szPlaying;
            const char* szPaused;
            const char* szFrame;
            const char* szStopped;
            const char* szMenuPlaying;
            const char* szMenuPaused;
            const char* szMenuFrame;
            const char* szMenuStopped;
        } arrStarts[] = {
            {"forward", Forward, kForwardPlaying, kForwardPaused, kForwardFrame, kForwardStopped,
             kMenuForwardPlaying, kMenuForwardPaused, kMenuForwardFrame, kMenuForwardStopped},
            {"reverse", Reverse, kReversePlaying, kReversePaused, kReverseFrame, kReverseStopped,
             kMenuReversePlaying, kMenuReversePaused, kMenuReverseFrame, kMenuReverseStopped},
            {"converted", Convert, kConvertPlaying, kForwardPaused, kForwardFrame, kForwardStopped,
             kMenuConvertPlaying, kMenuForwardPaused, kMenuConvertFrame, kMenuForwardStopped},
        };
        for (const auto& start : arrStarts) {
            const QByteArray strName(start.szName);
            const int nStart = int(start.enumStart);
            // Three starts with six kinds give 18 rows. The opening state does not depend on the
            // start, and a resumed playback must look exactly like one that has just started.
            QTest::newRow(strName + ": 1 opening")
                << nStart << 1 << QString::fromLatin1(kOpening) << QString::fromLatin1(kMenuOpening);
            QTest::newRow(strName + ": 2 playing")
                << nStart << 2 << QString::fromLatin1(start.szPlaying) << QString::fromLatin1(start.szMenuPlaying);
            QTest::newRow(strName + ": 8 paused")
                << nStart << 8 << QString::fromLatin1(start.szPaused) << QString::fromLatin1(start.szMenuPaused);
            QTest::newRow(strName + ": 10 resumed")
                << nStart << 10 << QString::fromLatin1(start.szPlaying) << QString::fromLatin1(start.szMenuPlaying);
            QTest::newRow(strName + ": 12 single frame")
                << nStart << 12 << QString::fromLatin1(start.szFrame) << QString::fromLatin1(start.szMenuFrame);
            QTest::newRow(strName + ": 5 stopped")
                << nStart << 5 << QString::fromLatin1(start.szStopped) << QString::fromLatin1(start.szMenuStopped);
        }
    }

    // The same rows serve both tests; each function fetches just the column of expected values it
    // compares.
    void playbackStatesInTheMenu_data() { playbackStates_data(); }

    // The same course with the menu bound: its items in each state; the menu
    // is hidden once playback stops.
    void playbackStatesInTheMenu()
    {
        QFETCH(int, start);
        QFETCH(int, kind);
        QFETCH(QString, menu);

        CMenuWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QVERIFY(StartPlaying(window, recording, Start(start)));
        Replix::CPlaybackCamera* pPlayback = window.pController->GetPlaybackCamera();
        // The library works on its own threads, so a step is requested and then awaited through
        // its event. Without the wait the next request could come before the controller has
        // changed state.
        QVERIFY(pPlayback->Pause(true));
        QVERIFY(WaitForKind(window, Controller::EventPaused));
        QVERIFY(pPlayback->Pause(false));
        QVERIFY(WaitForKind(window, Controller::EventResumed));
        QVERIFY(pPlayback->Frame());
        QVERIFY(WaitForKind(window, Controller::EventFrame));
        // The menu is opened and found visible before the stop, otherwise the check that it is
        // hidden at the end would prove nothing.
        window.menu.popup(QPoint(10, 10));
        QVERIFY(window.menu.isVisible());
        QVERIFY(pPlayback->StopPlayback(false, 0, 0));
        QVERIFY(WaitForKind(window, Controller::EventStopped));

        // The whole course runs in every row, and the state at the row's kind is looked up
        // afterwards. The live menu could not be used, since by now it shows the stopped state.
        QCOMPARE(window.MenuAt(kind), menu);
        QVERIFY(!window.menu.isVisible());
    }

    // Start, pause, resume, single frame, stop: each step once the
    // controller has handled the one before.
    void playbackStates()
    {
        QFETCH(int, start);
        QFETCH(int, kind);
        QFETCH(QString, expected);

        CPlaybackWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QVERIFY(StartPlaying(window, recording, Start(start)));
        Replix::CPlaybackCamera* pPlayback = window.pController->GetPlaybackCamera();
        QVERIFY(pPlayback->Pause(true));
        QVERIFY(WaitForKind(window, Controller::EventPaused));
        QVERIFY(pPlayback->Pause(false));
        QVERIFY(WaitForKind(window, Controller::EventResumed));
        QVERIFY(pPlayback->Frame());
        QVERIFY(WaitForKind(window, Controller::EventFrame));
        QVERIFY(pPlayback->StopPlayback(false, 0, 0));
        QVERIFY(WaitForKind(window, Controller::EventStopped));

        QCOMPARE(window.recorder.StateAt(kind), expected);
        // Every notification came to the GUI thread, in the library's order.
        QVERIFY(window.recorder.bAllOnGuiThread);
        QList<int> lstSteps;
        for (const int nKind : window.recorder.lstKinds) {
            // Reduces the recorded events to the first appearance of each of the six steps. Other
            // kinds in between and repetitions are ignored, so the comparison is about order and
            // completeness alone.
            if (QList<int>{1, 2, 8, 10, 12, 5}.contains(nKind) && !lstSteps.contains(nKind)) {
                lstSteps << nKind;
            }
        }
        QCOMPARE(lstSteps, (QList<int>{1, 2, 8, 10, 12, 5}));
        // The display window paints itself again once playback stopped.
        QVERIFY(window.window.updatesEnabled());
    }

    void abilitiesChangeTheStates_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<QString>("ready");
        QTest::addColumn<QString>("playing");

        // A missing reverse ability clears id 2 but leaves id 1 at 1, so the control is hidden,
        // not disabled. For the cloud camera it is the same with 16 and 18: the enabling ids 15
        // and 17 keep their values.
        QTest::newRow("playback limit 2: no reverse play")
            << false << false << With(kReady, {{2, '0'}}) << With(kForwardPlaying, {{2, '0'}});
        QTest::newRow("cloud-service camera: no speed controls")
            << true << true << With(kReady, {{16, '0'}, {18, '0'}}) << With(kForwardPlaying, {{16, '0'}, {18, '0'}});
    }

    void abilitiesChangeTheStates()
    {
        QFETCH(bool, reverse);
        QFETCH(bool, cloud);
        QFETCH(QString, ready);
        QFETCH(QString, playing);

        CPlaybackWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording, Abilities(reverse), cloud));
        QCOMPARE(State(*window.pController), ready);
        QVERIFY(StartPlaying(window, recording, Forward));
        QCOMPARE(window.recorder.StateAt(Controller::EventStarted), playing);
    }

    // With the temperature display on, playing shows and enables its control
    // and registers the thermometry again for the new playback.
    void temperatureDisplayWhilePlaying()
    {
        CPlaybackWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        window.pController->SetTemperatureDisplay(true);
        // Cleared after the display was switched on, so the registration found at the end must
        // have been made by the start of the playback and not by the switch itself.
        StandIn::Journal::Instance().Clear();
        QVERIFY(StartPlaying(window, recording, Forward));
        // Ids 41 and 42 read "-" in the plain playing state; with the display on, both become 1
        // and the rest stays the same.
        QCOMPARE(window.recorder.StateAt(Controller::EventStarted),
                 With(kForwardPlaying, {{41, '1'}, {42, '1'}}));
        QVERIFY(StandIn::Journal::Instance().Last("CBasePlayback::ReisterPlaybackThermometricDataFun").mapArgs.value("callback").toBool());
    }

    void synchronousPlayback()
    {
        CPlaybackWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QVERIFY(StartPlaying(window, recording, Forward));
        CSignalLog signalLog(*window.pController);

        window.pController->SetSyncPlayback(true);
        QVERIFY(window.pController->IsSyncPlayback());
        // The six ids that go to 0 have even numbers; id 5 for pause and ids 15 and 17 for speed
        // keep their 1. The controls are hidden while their enabled values are retained.
        QCOMPARE(State(*window.pController), With(kForwardPlaying, {{2, '0'}, {4, '0'}, {6, '0'}, {10, '0'}, {16, '0'}, {18, '0'}}));
        QCOMPARE(signalLog.Names(), QStringList{"SignalPlayStateChanged"});
        window.pController->SetSyncPlayback(true);   // unchanged: nothing
        QCOMPARE(signalLog.Names().size(), 1);

        // A synchronous pause hides pause and both directions.
        window.pController->SetSyncPauseState();
        // The controls already had these values from entering synchronous playback, so the pause
        // leaves the state string as it was.
        QCOMPARE(State(*window.pController), With(kForwardPlaying, {{2, '0'}, {4, '0'}, {6, '0'}, {10, '0'}, {16, '0'}, {18, '0'}}));

        window.pController->SetSyncPlayback(false);
        // Leaving synchronous playback restores the complete forward state, including the ids that
        // the synchronous pause had set.
        QCOMPARE(State(*window.pController), QString::fromLatin1(kForwardPlaying));
    }

    // Synchronous playback takes the fisheye item and converted play away,
    // and gives them back when it ends.
    void synchronousPlaybackInTheMenu()
    {
        CMenuWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QVERIFY(StartPlaying(window, recording, Forward));
        window.pController->SetSyncPlayback(true);
        QCOMPARE(MenuState(window.menu),
                 WithItems(kMenuForwardPlaying, {{1, "00"}, {2, "00"}, {3, "00"}, {5, "00"}, {6, "00"}, {8, "00"}, {26, "01"}}));
        window.pController->SetSyncPauseState();
        QVERIFY(!window.menu.IsActionVisible(14));
        window.pController->SetSyncPlayback(false);
        QCOMPARE(MenuState(window.menu), QString::fromLatin1(kMenuForwardPlaying));
    }

    // A routine out of its state changes nothing and emits nothing.
    void routinesOutOfTheirState()
    {
        CPlaybackWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QVERIFY(StartPlaying(window, recording, Forward));
        CSignalLog signalLog(*window.pController);
        // The state is taken while playing and compared after four routines that do not fit it.
        // SetStoppedState is among them: calling it by hand must not end a playback that the
        // library is still running.
        const QString strPlaying = State(*window.pController);
        window.pController->SetPausedState();
        window.pController->SetFrameState();
        window.pController->SetSyncPauseState();
        window.pController->SetStoppedState();
        QCOMPARE(State(*window.pController), strPlaying);
        QVERIFY(!window.window.updatesEnabled());   // the library still draws

        QVERIFY(window.pController->GetPlaybackCamera()->StopPlayback(false, 0, 0));
        QVERIFY(WaitForKind(window, Controller::EventStopped));
        // The stop itself emitted signals. They are dropped here, so the empty list at the end
        // speaks for the three calls that follow.
        signalLog.Clear();
        const QString strStopped = State(*window.pController);
        window.pController->SetPlayingState();
        window.pController->SetPausedState();
        window.pController->SetFrameState();
        QCOMPARE(State(*window.pController), strStopped);
        QCOMPARE(signalLog.Names(), QStringList());
    }

    void speedEnds_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("fastSlow");   // ids 15 and 17, and "Fast" and "Slow" themselves
        // 4 and -4 are the ends of the speed range: at 4 the faster control is off and the slower
        // one on, which reads "01", and at -4 it is the other way round. At 2 both directions are
        // still possible.
        QTest::newRow("4: no faster") << 4 << "01";
        QTest::newRow("-4: no slower") << -4 << "10";
        QTest::newRow("2: both") << 2 << "11";
    }

    void speedEnds()
    {
        QFETCH(int, speed);
        QFETCH(QString, fastSlow);
        CMenuWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QVERIFY(StartPlaying(window, recording, Forward));
        QVERIFY(window.pController->GetPlaybackCamera()->SetSpeedTo(speed) != 0);
        QVERIFY(WaitForKind(window, Controller::EventSpeedChanged));
        // ValueChar yields a single character. Turning the first into a QString makes the plus
        // sign join them, so fast 0 and slow 1 give "01".
        QCOMPARE(QString(ValueChar(*window.pController, Controller::ElementFastEnabled))
                     + ValueChar(*window.pController, Controller::ElementSlowEnabled),
                 fastSlow);
        QCOMPARE(QString::number(int(window.menu.IsActionEnabled(5))) + QString::number(int(window.menu.IsActionEnabled(6))),
                 fastSlow);
    }

    // A cloud-service camera has neither speed item nor download.
    void cloudCameraInTheMenu()
    {
        CMenuWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording, Abilities(), true));
        // Items 5, 6 and 23 are hidden even before playing, and the check after the start shows
        // that entering the playing state does not bring them back.
        QCOMPARE(MenuState(window.menu), WithItems(kMenuReady, {{5, "00"}, {6, "00"}, {23, "00"}}));
        QVERIFY(StartPlaying(window, recording, Forward));
        QCOMPARE(window.MenuAt(Controller::EventStarted),
                 WithItems(kMenuForwardPlaying, {{5, "00"}, {6, "00"}, {23, "00"}}));
    }

    // Reverse play takes the sound item away and tells the display window
    // with a kind-23 event; forward play gives both back.
    void reverseDisablesTheSound()
    {
        CMenuWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QVERIFY(StartPlaying(window, recording, Reverse));
        // Searches from the newest event backwards, because one start can send several of these.
        // An empty result means that none arrived and matches neither "0" nor "1".
        const auto lastSoundEnable = [&window]() {
            for (int i = window.recorder.lstEvents.size() - 1; i >= 0; --i) {
                if (window.recorder.lstKinds.at(i) == Controller::EventSoundEnable) {
                    return QString::number(int(window.recorder.lstEvents.at(i).IsEnable()));
                }
            }
            return QString();
        };
        QCOMPARE(lastSoundEnable(), QStringLiteral("0"));
        QVERIFY(!window.menu.IsActionEnabled(24));
        QVERIFY(!window.pController->IsSoundEnabled());

        QVERIFY(window.pController->GetPlaybackCamera()->StopPlayback(false, 0, 0));
        QVERIFY(WaitForKind(window, Controller::EventStopped));
        // Without this the started event of the reverse playback would end the next wait at once,
        // and the lambda could find the old sound event.
        window.recorder.Clear();
        QVERIFY(StartPlaying(window, recording, Forward));
        QCOMPARE(lastSoundEnable(), QStringLiteral("1"));
        QVERIFY(window.menu.IsActionEnabled(24));
        QVERIFY(window.pController->IsSoundEnabled());
    }

    void decisionsGoByTheValueSet_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("sync");      // synchronous playback entered then
        QTest::addColumn<bool>("hideAll");   // every item hidden, as the instant window does
        QTest::addColumn<bool>("sound");     // IsSoundEnabled
        QTest::addColumn<bool>("forward");   // StartSequencePlayback's answer
        // The first two rows hide the items by hand, so the menu reports the sound item as
        // disabled in both. The answers still differ: sound is off when ready and on when playing
        // forward, and forward play can start in the first case but not in the second.
        QTest::newRow("ready, items hidden") << int(NoStart) << false << true << false << true;
        QTest::newRow("forward, items hidden") << int(Forward) << false << true << true << false;
        // Synchronous playback hides "Sequence Play" by itself, so nothing is hidden by hand.
        // Forward play may still start out of a reverse playback, while sound is off because of
        // the direction.
        QTest::newRow("reverse, synchronous") << int(Reverse) << true << false << false << true;
    }

    // A hidden menu item reads back as disabled whatever it was set to; the
    // controller's forward play and sound control go by the values it gave.
    void decisionsGoByTheValueSet()
    {
        QFETCH(int, start);
        QFETCH(bool, sync);
        QFETCH(bool, hideAll);
        QFETCH(bool, sound);
        QFETCH(bool, forward);

        CMenuWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        if (start != NoStart) {
            QVERIFY(StartPlaying(window, recording, Start(start)));
        }
        window.pController->SetSyncPlayback(sync);
        if (hideAll) {
            window.menu.SetAllActionsVisible(false);
        }
        // Both items must look unavailable in the menu before the answers are taken. If the
        // controller asked the menu, every row would come out false.
        QVERIFY(!window.menu.GetAction(2)->isVisible());
        QVERIFY(!window.menu.IsActionEnabled(24));
        QCOMPARE(window.pController->IsSoundEnabled(), sound);
        QCOMPARE(window.pController->StartSequencePlayback(recording.tmBegin + 120), forward);
        if (forward) {
            QVERIFY(window.pController->IsSequencePlaybacking());
        }
    }

    // Another menu takes every mapped control with its value; the old menu
    // is left alone from then on. The same menu again changes nothing.
    void anotherMenuTakesTheControls()
    {
        CMenuWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QVERIFY(StartPlaying(window, recording, Forward));
        CSignalLog signalLog(*window.pController);
        const QString strPlaying = MenuState(window.menu);

        window.pController->SetPlaybackMenu(&window.menu);
        QCOMPARE(MenuState(window.menu), strPlaying);
        QCOMPARE(signalLog.Names(), QStringList());

        // The second menu shows what the ids hold: "Stop" shown (8) and
        // "Reverse Single Frame" hidden (12) carry over; the unbound state
        // sets the rest.
        CPlaybackMenuManager second(&window.window);
        second.CreateMenu(AllMenuIds());
        // The second menu is prepared with the opposite of what ids 8 and 12 hold: "Stop" hidden
        // and item 7 shown. The checks below can succeed only if the controller writes its values
        // to the new menu.
        second.SetActionVisible(4, false);
        second.SetActionVisible(7, true);
        window.pController->SetPlaybackMenu(&second);
        QCOMPARE(window.pController->GetPlaybackMenu(), &second);
        QCOMPARE(window.pController->GetMappedObject(Controller::ElementStopVisible), second.GetAction(4));
        QCOMPARE(window.pController->GetMappedObject(Controller::ElementSoundEnabled), second.GetAction(24));
        QCOMPARE(window.pController->GetMappedObject(Controller::ElementTemperatureVisible), second.GetAction(15));
        QVERIFY(second.IsActionVisible(4));
        QVERIFY(!second.IsActionVisible(7));
        QVERIFY(signalLog.Names().contains("SignalInitPlayState"));

        // Playback goes on in the second menu; the first keeps its items.
        QVERIFY(window.pController->GetPlaybackCamera()->Pause(true));
        QVERIFY(WaitForKind(window, Controller::EventPaused));
        // The text was saved before the pause. A paused menu would differ in items 2 and 3, so
        // equality shows that the old menu no longer receives changes.
        QCOMPARE(MenuState(window.menu), strPlaying);
        QVERIFY(!second.IsActionVisible(3));   // "Pause"
        QVERIFY(second.IsActionVisible(2));    // "Sequence Play"
    }

    // Ids whose item a menu lacks keep their values without a control; a
    // menu destroyed while bound leaves the controller without one.
    void menuWithoutItemsAndMenuGone()
    {
        // Held by pointer so that the test can destroy the window itself at its end, after the
        // second menu has gone. This menu offers just items 1 and 2; the remaining ids are without
        // a control.
        auto pWindow = std::make_unique<CMenuWindow>(QList<int>{1, 2});
        CMenuWindow& window = *pWindow;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QCOMPARE(window.pController->GetMappedObject(Controller::ElementSequencePlayEnabled), window.menu.GetAction(2));
        QVERIFY(!window.pController->GetMappedObject(Controller::ElementPauseVisible));
        // The value is kept in the controller, not in the menu: id 8 reads 1 although this menu
        // has no item for it.
        QCOMPARE(ValueChar(*window.pController, Controller::ElementStopVisible), QLatin1Char('1'));
        // Forward play goes by id 3, bound to the menu's "Sequence Play".
        QVERIFY(window.pController->StartSequencePlayback(recording.tmBegin + 60));
        QVERIFY(WaitForKind(window, Controller::EventStarted));
        QCOMPARE(ValueChar(*window.pController, Controller::ElementPauseVisible), QLatin1Char('1'));
        QVERIFY(!window.menu.GetAction(2)->isVisible());

        // The menu goes while playing: the controls keep their last values.
        auto pMenu = std::make_unique<CPlaybackMenuManager>(&window.window);
        pMenu->CreateMenu(AllMenuIds());
        window.pController->SetPlaybackMenu(pMenu.get());
        // The menu is destroyed while the controller is still bound to it and a playback runs. The
        // controller must drop its pointer by itself, which the next check confirms.
        pMenu.reset();
        QVERIFY(!window.pController->GetPlaybackMenu());
        // These calls and the event concern items that a bound menu would update. They run with no
        // menu left, and so does the stop after them; the ids still change, as id 7 going to 0
        // shows.
        window.pController->SetTemperatureDisplay(true);
        window.pController->SetEagleEyeOpen(1);
        window.pController->OnPlaybackEvent(CPlaybackRemoteEvent(Controller::EventClipStarted));
        QVERIFY(window.pController->GetPlaybackCamera()->StopPlayback(false, 0, 0));
        QVERIFY(WaitForKind(window, Controller::EventStopped));
        QCOMPARE(ValueChar(*window.pController, Controller::ElementStopEnabled), QLatin1Char('0'));
        window.pController->SetTemperatureDisplay(false);
        pWindow.reset();
    }

    void twoStateItems_data()
    {
        QTest::addColumn<uint>("item");
        QTest::addColumn<int>("onKind");   // the events that switch it on and off; 0: the call below
        QTest::addColumn<int>("offKind");
        // Used when onKind is 0; for the rows with event kinds it stays 0 and is not looked at.
        QTest::addColumn<int>("call");     // 1 temperature display, 2 panoramic view, 3 panoramic from the camera
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");   // empty: unchanged

        const QString strToolbar = QStringLiteral(":/VantrelDesk/Toolbar/Images/Public/Control/Toolbar/");
        const QString strVolume = QStringLiteral(":/VantrelGUIToolkit/Volume/Images/Volume/");
        const QString strIcon = QStringLiteral(":/VantrelDesk/Icon/Images/Public/Icon/");
        QTest::newRow("15 on (display)") << 15u << 0 << 0 << 1 << true << "Disable Temperature Display" << "";
        QTest::newRow("15 off (display)") << 15u << 0 << 0 << 1 << false << "Enable Temperature Display" << "";
        QTest::newRow("15 on (kind 30)") << 15u << 30 << 29 << 0 << true << "Disable Temperature Display" << "";
        QTest::newRow("15 off (kind 29)") << 15u << 30 << 29 << 0 << false << "Enable Temperature Display" << "";
        QTest::newRow("22 on (kind 15)") << 22u << 15 << 16 << 0 << true << "Stop Recording" << strToolbar + "Recording.png";
        QTest::newRow("22 off (kind 16)") << 22u << 15 << 16 << 0 << false << "Start Recording" << strToolbar + "Record.png";
        // The text names what choosing the item will do and the icon shows the present state: with
        // sound on, the item says "Close Sound" beside OpenSound.png.
        QTest::newRow("24 on (kind 20)") << 24u << 20 << 21 << 0 << true << "Close Sound" << strVolume + "OpenSound.png";
        QTest::newRow("24 off (kind 21)") << 24u << 20 << 21 << 0 << false << "Open Sound" << strVolume + "CloseSound.png";
        QTest::newRow("27 on") << 27u << 0 << 0 << 2 << true << "Original View" << strIcon + "Eagle.png";
        QTest::newRow("27 off") << 27u << 0 << 0 << 2 << false << "Panoramic View" << strIcon + "EagleExpand.png";
        QTest::newRow("27 on (camera's record)") << 27u << 0 << 0 << 3 << true << "Original View" << strIcon + "Eagle.png";
        QTest::newRow("27 off (camera's record)") << 27u << 0 << 0 << 3 << false << "Panoramic View" << strIcon + "EagleExpand.png";
    }

    // The two-state items follow the controller: each state from the other.
    void twoStateItems()
    {
        QFETCH(uint, item);
        QFETCH(int, onKind);
        QFETCH(int, offKind);
        QFETCH(int, call);
        QFETCH(bool, on);
        QFETCH(QString, text);
        QFETCH(QString, icon);

        CMenuWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        vantreldesk::ICamera* pCamera = Camera(kEntrance);
        QSignalSpy spyEagle(window.pController.get(), &Controller::SignalEagleStateChanged);
        const auto apply = [&](bool bOn) {
            if (onKind != 0) {
                window.pController->OnPlaybackEvent(CPlaybackRemoteEvent(bOn ? onKind : offKind));
            } else if (call == 1) {
                window.pController->SetTemperatureDisplay(bOn);
            } else if (call == 2) {
                window.pController->SetEagleEyeOpen(bOn ? 1 : 0);
            } else {
                // The third way sets the camera's own record first and then passes -1, which makes
                // the controller take the state from that record: an nEnable of 1 opens the
                // panoramic view and 0 closes it.
                vantreldesk::IAbstractChannel::EagleEyePlayBackStruct struRecord;
                struRecord.nEnable = bOn ? 1 : 0;
                pCamera->SetEagleEyePlayBackParam(struRecord);
                window.pController->SetEagleEyeOpen(-1);
                QCOMPARE(window.pController->IsEagleEyeOpen(), bOn);
            }
        };
        // The opposite state is applied first. Otherwise a row whose result equals the item's
        // initial look would pass without the controller doing anything.
        apply(!on);
        apply(on);
        const QAction* pAction = window.menu.GetAction(item);
        QCOMPARE(pAction->text(), text);
        if (item != 27) {
            QCOMPARE(pAction->toolTip(), text);
        }
        if (!icon.isEmpty()) {
            // QIcon has no comparison of its own, so both icons are rendered at 16 by 16 and their
            // images compared.
            QCOMPARE(pAction->icon().pixmap(16, 16).toImage(), QIcon(icon).pixmap(16, 16).toImage());
        }
        // Only a request turns the view (the camera's own record does not).
        QCOMPARE(spyEagle.count(), call == 2 ? 2 : 0);
        // Puts a default record back on the camera, so the view set by the third way does not stay
        // on it.
        pCamera->SetEagleEyePlayBackParam(vantreldesk::IAbstractChannel::EagleEyePlayBackStruct());
    }

    // "Switch Channel" is offered while playing only when it has channels.
    void switchChannelNeedsChannels()
    {
        CMenuWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QVERIFY(StartPlaying(window, recording, Forward));
        QVERIFY(!window.menu.IsActionEnabled(25));

        QMenu channels;
        window.menu.GetAction(25)->setMenu(&channels);
        // The item is judged when the playing state is entered, so the routine is called again
        // after each change of the submenu. It is in its proper state here because the playback is
        // running.
        window.pController->SetPlayingState();
        QVERIFY(!window.menu.IsActionEnabled(25));   // an empty submenu
        channels.addAction(QStringLiteral("Lobby Camera"));
        window.pController->SetPlayingState();
        QVERIFY(window.menu.IsActionEnabled(25));
        // setMenu does not take ownership, and the local submenu is destroyed before the window.
        // It is detached first so that the action does not refer to it any longer.
        window.menu.GetAction(25)->setMenu(nullptr);
    }

    // With the temperature display on, playing offers it and says it is on.
    void temperatureDisplayInTheMenu()
    {
        CMenuWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        window.pController->SetTemperatureDisplay(true);
        QVERIFY(StartPlaying(window, recording, Forward));
        // Item 15 is enabled while playing with or without the display, so the menu state equals
        // the plain one; the text below is what tells the two apart.
        QCOMPARE(window.MenuAt(Controller::EventStarted), QString::fromLatin1(kMenuForwardPlaying));
        QCOMPARE(window.menu.GetAction(15)->text(), QStringLiteral("Disable Temperature Display"));
        window.pController->StopPlayback();
        // The text changes back with the stop, although the display was not switched off by a
        // call. The item is then visible but disabled, as in the stopped states above.
        QCOMPARE(window.menu.GetAction(15)->text(), QStringLiteral("Enable Temperature Display"));
        QVERIFY(!window.menu.IsActionEnabled(15));
    }

    void tagAddable_data()
    {
        QTest::addColumn<int>("fileKind");
        QTest::addColumn<bool>("nas");
        QTest::addColumn<bool>("addable");
        QTest::newRow("kind 1") << 1 << false << true;
        QTest::newRow("kind 2") << 2 << false << true;
        QTest::newRow("kind 3") << 3 << false << true;
        QTest::newRow("kind 4") << 4 << false << true;
        // Network storage matters for kind 4 alone: the same answer leaves a file of kind 1 open
        // to tags. Kinds 5 and 8 are refused without it.
        QTest::newRow("kind 4 from network storage") << 4 << true << false;
        QTest::newRow("kind 1 from network storage") << 1 << true << true;
        QTest::newRow("kind 5") << 5 << false << false;
        QTest::newRow("kind 8") << 8 << false << false;
    }

    void tagAddable()
    {
        QFETCH(int, fileKind);
        QFETCH(bool, nas);
        QFETCH(bool, addable);
        CPlaybackWindow window;
        CRecording recording(fileKind);
        QVERIFY(Bind(window, recording));
        QVERIFY(!window.pController->IsTagAddable());   // not playing
        QVERIFY(StartPlaying(window, recording, Forward));
        // The answer is set once the playback runs and directly before the question, so it decides
        // this call of IsTagAddable and had no part in the start.
        StandIn::Script::Instance().SetAnswer("CBasePlayback::IsGetStreamFromNAS", nas);
        QCOMPARE(window.pController->IsTagAddable(), addable);
    }
};

QTEST_MAIN(TestPlaybackControlStates)
#include "tst_PlaybackControlStates.moc"
