// The patterns tab of the PTZ panel on a simulated dome: the pattern ids
// and clear buttons the ability gives, the buttons over the camera's
// recording and running states, the commands of record, run, stop and
// clear, and what is refused (run while recording, an empty id list, the
// operator without the PTZ right).
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QComboBox>
#include <QtTest>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/ptz/SimPtzDomes.h>
#include <vantreldesk/ICamera.h>
#include <vantreldesk/IPTZState.h>

#include "PtzPanelFixture.h"
#include "SimHost.h"

namespace {

// Drives the real panel widget through its own buttons against a simulated camera, and judges it
// by three things: the calls left in a journal, the pattern flags held by the camera, and the look
// of the widgets. A test builds its panel with Panel(), puts flags or scripted answers in place,
// takes a mark, clicks, and then reads back what was journalled after that mark. The mark has to
// come after the preparation and before the click, or the compared list would take in other calls
// or miss the wanted ones. The flags belong to the camera and not to the panel, so tests can set
// them directly to stage a situation.
const QString kTrack = QStringLiteral("Livora::CPTZCtrlStream::Track");
const QString kTrackEx = QStringLiteral("Livora::CPTZCtrlStream::TrackEx");
const QString kCruise = QStringLiteral("Livora::CPTZCtrlStream::Cruise");
// These full call names serve both for scripting an answer and for finding the call in the
// journal, so they must match the journalled names exactly.
const QString kRight = QStringLiteral("CPublicClientController::CheckCameraOperRight");
const QString kQuestion = QStringLiteral("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo");
const QString kMessage = QStringLiteral("CInformationMgr::ShowMessageInfo");
// Panel() loads the dome under this id and State() reads the same camera, so the flags checked are
// those the panel works on.
constexpr int kCamera = 101;

using PtzTest::Mark;

// Looks the state up anew at each call, so no test keeps a pointer from before a dome was loaded.
vantreldesk::IPTZState* State()
{
    return PtzTest::Camera(kCamera)->GetPTZState();
}

QList<StandIn::JournalEntry> Since(qint64 nMark, const QString& strCall = QString())
{
    return PtzTest::EntriesSince(nMark, strCall);
}

// The PTZ library's commands since the mark: "Track 44", "TrackEx 36/3",
// "Cruise 38", ...
QStringList Commands(qint64 nMark)
{
    // The order of the journal is kept, so comparing the list also checks the sequence, such as
    // ending a recording before a run.
    QStringList lst;
    for (const StandIn::JournalEntry& e : Since(nMark)) {
        // Permission checks and message boxes land in the same journal and would otherwise mix
        // with the device commands.
        if (e.strLibrary != QLatin1String("Livora")) continue;
        const QString strName = e.strCall.section(QStringLiteral("::"), -1);
        QString str = strName + ' ' + QString::number(e.mapArgs.value("command").toInt());
        // The suffix appears just for calls that recorded an id: TrackEx with command 36 and id 3
        // becomes "TrackEx 36/3", while a stop stays "Track 44".
        if (e.mapArgs.contains("id")) str += '/' + QString::number(e.mapArgs.value("id").toInt());
        lst << str;
    }
    return lst;
}

} // namespace

class TestPTZPatterns : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

    // Loads the dome, with fnEdit's changes to its ability, before the panel is built, because the
    // tests expect the id list and clear buttons to be right as soon as this returns. The caller
    // owns the panel, which goes away at the end of the test.
    std::unique_ptr<PtzTest::CPanel> Panel(const std::function<void(sim::SitePtz&)>& fnEdit = {})
    {
        PtzTest::LoadDome(kCamera, fnEdit);
        return std::unique_ptr<PtzTest::CPanel>(new PtzTest::CPanel(kCamera));
    }
    // Finds the list by its object name. findChild gives null for an unknown name and the callers
    // use the result directly, so a rename in the form must be followed here and in the names
    // given to Button().
    static QComboBox* Ids(CPTZControlWnd* pPanel)
    {
        return pPanel->findChild<QComboBox*>(QStringLiteral("combPatternID"));
    }
    static QAbstractButton* Button(CPTZControlWnd* pPanel, const char* szName)
    {
        return pPanel->findChild<QAbstractButton*>(QLatin1String(szName));
    }
    // Selects by the item's data, not its position. An id that is not listed makes findData return
    // -1, which clears the selection; the current data then reads as 0 and the comparison fails.
    static void ChooseId(CPTZControlWnd* pPanel, int iId)
    {
        Ids(pPanel)->setCurrentIndex(Ids(pPanel)->findData(iId));
        QCOMPARE(Ids(pPanel)->currentData().toInt(), iId);
    }

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    // QtTest calls this before each test function and again for each data row, so every row gets
    // its own init and cleanup.
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    // The ids of the ability's range (at most 256 of them), the single id 1
    // without one; the clear buttons for the exact names "delete" and
    // "deleteAll".
    void idsAndClearButtons_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("ids"); // the first and the last
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("clearCurrent");
        QTest::addColumn<bool>("clearAll");
        QTest::newRow("no ability") << 0 << 0 << QStringList{} << QStringList{"1", "1"} << 1 << false << false;
        QTest::newRow("1 to 4, both") << 1 << 4 << QStringList{"delete", "deleteAll"} << QStringList{"1", "4"} << 4
                                      << true << true;
        QTest::newRow("delete only") << 1 << 4 << QStringList{"delete"} << QStringList{"1", "4"} << 4 << true << false;
        QTest::newRow("Delete") << 1 << 4 << QStringList{"Delete", "DeleteAll"} << QStringList{"1", "4"} << 4 << false
                                << false;
        // The list and the buttons are independent: a range of 5 to 2 holds no id, yet "delete"
        // still shows its button.
        QTest::newRow("lower above upper") << 5 << 2 << QStringList{"delete"} << QStringList{} << 0 << true << false;
        // The cap counts from the lower end: 256 ids starting at 3 end at 3 + 256 - 1 = 258.
        QTest::newRow("huge range") << 3 << 100000 << QStringList{} << QStringList{"3", "258"} << 256 << false
                                    << false;
    }
    void idsAndClearButtons()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(QStringList, operations);
        QFETCH(QStringList, ids);
        QFETCH(int, count);
        QFETCH(bool, clearCurrent);
        QFETCH(bool, clearAll);
        auto pPanel = Panel([&](sim::SitePtz& ptz) {
            ptz.nPatternMin = lower;
            ptz.nPatternMax = upper;
            ptz.lstPatternOperations = operations;
        });
        QComboBox* pIds = Ids(pPanel->Wnd());
        QCOMPARE(pIds->count(), count);
        // An empty list has no first or last item to read, and ids.last() needs a non-empty list.
        if (count > 0) {
            QCOMPARE(pIds->currentIndex(), 0);
            QCOMPARE((QStringList{pIds->itemText(0), pIds->itemText(count - 1)}), ids);
            QCOMPARE(pIds->itemData(count - 1).toString(), ids.last());
        }
        // isHidden() tells whether the button itself was hidden; isVisible() would also be false
        // whenever a parent window is not shown.
        QCOMPARE(!Button(pPanel->Wnd(), "btnClearCurrentPattern")->isHidden(), clearCurrent);
        QCOMPARE(!Button(pPanel->Wnd(), "btnClearAllPattern")->isHidden(), clearAll);
    }

    // Without an id nothing that needs one is sent.
    void emptyIdListSendsNothing()
    {
        auto pPanel = Panel([](sim::SitePtz& ptz) {
            ptz.nPatternMin = 5;
            ptz.nPatternMax = 2;
            ptz.lstPatternOperations = QStringList{"delete"};
        });
        // The question is answered with a yes, so that a missing clear command comes from the
        // missing id and not from a refused confirmation.
        StandIn::Script::Instance().SetAnswer(kQuestion, 1);
        const qint64 nMark = Mark();
        // Stop and clear all are left out because their commands do not depend on the chosen id:
        // they send 44 without an id, and 46 with a fixed 1.
        for (const char* szButton : {"m_pBtnPatternStart", "m_pBtnPatternEnd", "m_pBtnPatternRun",
                                     "btnClearCurrentPattern"}) {
            Button(pPanel->Wnd(), szButton)->click();
        }
        QCOMPARE(Commands(nMark), QStringList());
        QVERIFY(!State()->GetPatternRecordState());
        QVERIFY(!State()->GetPatternRunState());
    }

    // The buttons over the camera's states (another panel of the camera may
    // have set them).
    void buttonStates_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("running");
        // Run, Stop, Start, End, the id list and the clear buttons.
        QTest::addColumn<QList<bool>>("enabled");
        QTest::newRow("idle") << false << false << QList<bool>{true, false, true, true, true};
        QTest::newRow("running") << false << true << QList<bool>{false, true, false, true, true};
        QTest::newRow("recording") << true << false << QList<bool>{false, false, false, true, false};
        // Recording outweighs running: the row equals the one for recording alone, so even Stop is
        // disabled.
        QTest::newRow("recording and running") << true << true << QList<bool>{false, false, false, true, false};
    }
    void buttonStates()
    {
        QFETCH(bool, recording);
        QFETCH(bool, running);
        QFETCH(QList<bool>, enabled);
        auto pPanel = Panel();
        State()->SetPatternRecordState(recording);
        State()->SetPatternRunState(running);
        // The flags were set behind the panel's back, so it has to be told to read them again.
        pPanel->Wnd()->UpdatePatternButtons();
        QCOMPARE(Button(pPanel->Wnd(), "m_pBtnPatternRun")->isEnabled(), enabled[0]);
        QCOMPARE(Button(pPanel->Wnd(), "m_pBtnPatternStop")->isEnabled(), enabled[1]);
        QCOMPARE(Button(pPanel->Wnd(), "m_pBtnPatternStart")->isEnabled(), enabled[2]);
        QCOMPARE(Button(pPanel->Wnd(), "m_pBtnPatternEnd")->isEnabled(), enabled[3]);
        QCOMPARE(Ids(pPanel->Wnd())->isEnabled(), enabled[4]);
        QCOMPARE(Button(pPanel->Wnd(), "btnClearCurrentPattern")->isEnabled(), enabled[4]);
        QCOMPARE(Button(pPanel->Wnd(), "btnClearAllPattern")->isEnabled(), enabled[4]);
    }

    // Recording ends a running patrol on the device (and auto scan, pattern
    // states) first; a refused command changes no state.
    void recordStartAndEnd()
    {
        auto pPanel = Panel();
        ChooseId(pPanel->Wnd(), 3);
        State()->SetPatrolRunState(true);
        State()->SetAutoScanState(true);
        qint64 nMark = Mark();
        Button(pPanel->Wnd(), "m_pBtnPatternStart")->click();
        // Of the two flags set above, the patrol alone costs a device command (38); the auto scan
        // flag is cleared without one. The patrol ends before recording starts with 34 on the
        // chosen id 3.
        QCOMPARE(Commands(nMark), (QStringList{"Cruise 38", "TrackEx 34/3"}));
        QVERIFY(State()->GetPatternRecordState());
        QVERIFY(!State()->GetPatrolRunState());
        QVERIFY(!State()->GetAutoScanState());
        QVERIFY(!Button(pPanel->Wnd(), "m_pBtnPatternRun")->isEnabled());

        // The last argument limits the refusal to one call, so the second click on End below
        // succeeds without resetting the script.
        StandIn::Script::Instance().SetAnswer(kTrackEx, false, 1);
        Button(pPanel->Wnd(), "m_pBtnPatternEnd")->click();
        QVERIFY(State()->GetPatternRecordState());

        // A new mark keeps the refused attempt out of the list compared next.
        nMark = Mark();
        Button(pPanel->Wnd(), "m_pBtnPatternEnd")->click();
        QCOMPARE(Commands(nMark), QStringList{"TrackEx 35/3"});
        QVERIFY(!State()->GetPatternRecordState());
        QVERIFY(Button(pPanel->Wnd(), "m_pBtnPatternRun")->isEnabled());
    }

    // Run ends a recording left open (35), then runs the chosen pattern
    // (36); stop sends 44.
    void runAndStop()
    {
        auto pPanel = Panel();
        ChooseId(pPanel->Wnd(), 2);
        qint64 nMark = Mark();
        Button(pPanel->Wnd(), "m_pBtnPatternRun")->click();
        // The 35 goes out although this test never started a recording, and it carries the same id
        // as the run.
        QCOMPARE(Commands(nMark), (QStringList{"TrackEx 35/2", "TrackEx 36/2"}));
        QVERIFY(State()->GetPatternRunState());
        QVERIFY(Button(pPanel->Wnd(), "m_pBtnPatternStop")->isEnabled());

        nMark = Mark();
        Button(pPanel->Wnd(), "m_pBtnPatternStop")->click();
        QCOMPARE(Commands(nMark), QStringList{"Track 44"});
        QVERIFY(!State()->GetPatternRunState());
        QVERIFY(!Button(pPanel->Wnd(), "m_pBtnPatternStop")->isEnabled());
    }

    // While a pattern is being recorded, run only tells the operator.
    void runWhileRecordingOnlyTells()
    {
        auto pPanel = Panel();
        State()->SetPatternRecordState(true);
        // The button is disabled then; the slot is what another entry reaches.
        const qint64 nMark = Mark();
        pPanel->Wnd()->OnClickBtnPatternRun();
        QCOMPARE(Commands(nMark), QStringList());
        const QList<StandIn::JournalEntry> lst = Since(nMark, kMessage);
        // The count is checked first because first() needs a non-empty list.
        QCOMPARE(lst.size(), 1);
        QCOMPARE(lst.first().mapArgs.value("title").toString(), QStringLiteral("Information"));
        QCOMPARE(lst.first().mapArgs.value("text").toString(), QStringLiteral("Please stop recording pattern!"));
        QVERIFY(!State()->GetPatternRunState());
    }

    // Clearing asks first; clear all carries 1 whatever id is chosen.
    void clear_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("current") << "btnClearCurrentPattern" << 1 << QStringList{"TrackEx 45/3"};
        QTest::newRow("all") << "btnClearAllPattern" << 1 << QStringList{"TrackEx 46/1"};
        QTest::newRow("all, not confirmed") << "btnClearAllPattern" << 0 << QStringList{};
    }
    void clear()
    {
        QFETCH(QString, button);
        QFETCH(int, answer);
        QFETCH(QStringList, commands);
        auto pPanel = Panel();
        ChooseId(pPanel->Wnd(), 3);
        // The running flag acts as a witness: a clear that is carried out resets it, a declined
        // one leaves it set.
        State()->SetPatternRunState(true);
        StandIn::Script::Instance().SetAnswer(kQuestion, answer, 1);
        const qint64 nMark = Mark();
        Button(pPanel->Wnd(), qPrintable(button))->click();
        QCOMPARE(Since(nMark, kQuestion).size(), 1);
        QCOMPARE(Since(nMark, kQuestion).first().mapArgs.value("text").toString(),
                 QStringLiteral("Are you sure want to delete?"));
        QCOMPARE(Commands(nMark), commands);
        // The expected flag follows from the row: "current" expects one command, so isEmpty()
        // gives false and the flag must be down; the unconfirmed row expects none, so it must
        // still be up.
        QCOMPARE(State()->GetPatternRunState(), commands.isEmpty());
    }

    // The operator without the PTZ right runs nothing.
    void runWithoutTheRightSendsNothing()
    {
        auto pPanel = Panel();
        // A patrol is marked as running to show that a refused run leaves other movements as they
        // were.
        State()->SetPatrolRunState(true);
        StandIn::Script::Instance().SetAnswer(kRight, false);
        const qint64 nMark = Mark();
        Button(pPanel->Wnd(), "m_pBtnPatternRun")->click();
        // One click asks for the right exactly once, which also proves that the refusal came from
        // this check and not from a click that did nothing.
        QCOMPARE(Since(nMark, kRight).size(), 1);
        QCOMPARE(Commands(nMark), QStringList());
        QVERIFY(!State()->GetPatternRunState());
        QVERIFY(State()->GetPatrolRunState());
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestPTZPatterns)
#include "tst_PTZPatterns.moc"
