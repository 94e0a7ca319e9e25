// The demo's step runner: what its parser accepts and refuses, and what the
// runner does to each target, in order, with the waits between steps.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <StepRunner.h>

namespace {

// Records every call; menu items listed in m_lstDisabled do nothing.
class CFakeTarget : public IStepTarget
{
public:
    // The name is what the runner puts into SignalStepDone and its log, which is how the tests
    // tell two targets apart.
    explicit CFakeTarget(const QString& strName)
        : m_strName(strName)
    {
    }
    QString StepTargetName() const override { return m_strName; }
    // The call is noted even when the item is disabled, so a test can check separately that the
    // runner asked and what it was told.
    bool ChooseMenuItem(int nMenuId) override
    {
        m_lstCalls << QStringLiteral("menu %1").arg(nMenuId);
        return !m_lstDisabled.contains(nMenuId);
    }
    bool PlayFromPosition(const QDateTime& dtTime) override
    {
        // Qt::ISODate leaves out milliseconds, so the note reads "position 2026-03-10T11:59:30",
        // the same form the step was written in.
        m_lstCalls << QStringLiteral("position %1").arg(dtTime.toString(Qt::ISODate));
        return true;
    }
    bool ConvertPlay(int nResolution, int nBitRate, int nFrameRate) override
    {
        m_lstCalls << QStringLiteral("convert %1/%2/%3").arg(nResolution).arg(nBitRate).arg(nFrameRate);
        return true;
    }
    bool PressAt(const QPoint& ptPress) override
    {
        m_lstCalls << QStringLiteral("press %1,%2").arg(ptPress.x()).arg(ptPress.y());
        return true;
    }
    bool HoldAt(const QPoint& ptPress) override
    {
        m_lstCalls << QStringLiteral("hold %1,%2").arg(ptPress.x()).arg(ptPress.y());
        return true;
    }
    bool DragFromTo(const QPoint& ptFrom, const QPoint& ptTo) override
    {
        m_lstCalls << QStringLiteral("drag %1,%2 %3,%4").arg(ptFrom.x()).arg(ptFrom.y()).arg(ptTo.x()).arg(ptTo.y());
        return true;
    }
    // Notes start with "menu" as those of ChooseMenuItem do; the comma tells them apart: "menu
    // 5,6" is a point, "menu 3" an item.
    bool OpenContextMenuAt(const QPoint& ptAt) override
    {
        m_lstCalls << QStringLiteral("menu %1,%2").arg(ptAt.x()).arg(ptAt.y());
        return true;
    }
    bool HoverAt(const QPoint& ptAt) override
    {
        m_lstCalls << QStringLiteral("hover %1,%2").arg(ptAt.x()).arg(ptAt.y());
        return true;
    }
    // Success hangs on m_bDialogOpen alone, whatever the name, and CancelDialog uses the same
    // flag. Neither call clears it, so a name step followed by cancel succeeds twice on a target
    // with the flag set.
    bool AcceptCustomName(const QString& strName) override
    {
        m_lstCalls << QStringLiteral("name %1").arg(strName);
        return m_bDialogOpen;
    }
    bool CancelDialog() override
    {
        m_lstCalls << QStringLiteral("cancel");
        return m_bDialogOpen;
    }
    // Writes ids and seconds into one note: cameras 101 and 102 at 5 s become "cycle 101,102 @5".
    bool StartCycle(const QVector<uint>& vecCameraIds, int nCycleSeconds) override
    {
        QStringList lstIds;
        for (uint uId : vecCameraIds) {
            lstIds << QString::number(uId);
        }
        m_lstCalls << QStringLiteral("cycle %1 @%2").arg(lstIds.join(QLatin1Char(','))).arg(nCycleSeconds);
        return true;
    }

    QString m_strName;
    // One list for all kinds of call, so comparing it checks the order across kinds as well as the
    // arguments.
    QStringList m_lstCalls;
    QList<int> m_lstDisabled;
    bool m_bDialogOpen = false;
};

} // namespace

// The parser tests need no event loop; the runner tests do, because Start() only arranges the run
// and the steps follow once the loop spins.
class TestStepRunner : public QObject
{
    Q_OBJECT
private slots:
    void parsesEachKind()
    {
        QVector<DemoStep> vecSteps;
        QString strError;
        // The blank before "wait=250" is deliberate: spaces around a step are dropped. 28 is the
        // highest menu id this call accepts.
        QVERIFY(CStepRunner::Parse(QStringLiteral("3; wait=250;16=2026-03-10T11:59:30;14=2/512/15;press=10,20;"
                                                  "name=a=b c;cancel;drag=1,2,300,200;menu=7,8;hover=9,10"),
                                   28, vecSteps, &strError));
        QCOMPARE(strError, QString());
        QCOMPARE(vecSteps.size(), 10);
        QCOMPARE(vecSteps.at(0).enumKind, DemoStep::Kind::MenuItem);
        QCOMPARE(vecSteps.at(0).nMenuId, 3);
        QCOMPARE(vecSteps.at(1).nWaitMs, 250);
        // A bare 16 would be a menu item; the value after '=' turns it into a step of its own
        // kind, which the runner hands to PlayFromPosition instead of ChooseMenuItem. 14 works the
        // same way with ConvertPlay.
        QCOMPARE(vecSteps.at(2).enumKind, DemoStep::Kind::PrecisePosition);
        QCOMPARE(vecSteps.at(2).dtTime, QDateTime(QDate(2026, 3, 10), QTime(11, 59, 30)));
        QCOMPARE(vecSteps.at(3).enumKind, DemoStep::Kind::ConvertPlay);
        QCOMPARE(vecSteps.at(3).nResolution, 2);
        // The parser takes any number here. Whether a picker offers 512 is for the target to find
        // out when the step runs.
        QCOMPARE(vecSteps.at(3).nBitRate, 512);
        QCOMPARE(vecSteps.at(3).nFrameRate, 15);
        QCOMPARE(vecSteps.at(4).ptPress, QPoint(10, 20));
        QCOMPARE(vecSteps.at(5).strName, QStringLiteral("a=b c")); // everything after the first '='
        QCOMPARE(vecSteps.at(6).enumKind, DemoStep::Kind::Cancel);
        QCOMPARE(vecSteps.at(7).enumKind, DemoStep::Kind::Drag);
        // A drag splits its four numbers into two points, the start in ptPress and the end in
        // ptRelease. The context menu and hover steps below have one point and keep it in ptPress
        // too.
        QCOMPARE(vecSteps.at(7).ptPress, QPoint(1, 2));
        QCOMPARE(vecSteps.at(7).ptRelease, QPoint(300, 200));
        QCOMPARE(vecSteps.at(8).enumKind, DemoStep::Kind::ContextMenu);
        QCOMPARE(vecSteps.at(8).ptPress, QPoint(7, 8));
        QCOMPARE(vecSteps.at(9).enumKind, DemoStep::Kind::Hover);
        QCOMPARE(vecSteps.at(9).ptPress, QPoint(9, 10));
    }

    void refusesBadSteps_data()
    {
        // strError holds the beginning of the expected message: the step's position counted from
        // 1, its text in quotes, then the reason.
        QTest::addColumn<QString>("strSteps");
        QTest::addColumn<QString>("strError");
        QTest::newRow("empty") << "" << "step 1 \"\": empty step";
        // Empty parts are counted and refused, not skipped, so a doubled ';' is reported at its
        // own position, here step 2.
        QTest::newRow("empty in the middle") << "3;;4" << "step 2 \"\": empty step";
        QTest::newRow("unknown word") << "3;jump" << "step 2 \"jump\": not a step";
        QTest::newRow("menu id 0") << "0" << "step 1 \"0\": not a step";
        // One above the limit of 28 that the test passes in; together with the 0 above it marks
        // both ends of the valid ids.
        QTest::newRow("menu id too high") << "29" << "step 1 \"29\": not a step";
        QTest::newRow("negative wait") << "wait=-1" << "step 1 \"wait=-1\": wait takes milliseconds";
        // One millisecond over ten minutes.
        QTest::newRow("wait too long") << "wait=600001" << "step 1 \"wait=600001\": wait takes milliseconds";
        QTest::newRow("wait without value") << "wait" << "step 1 \"wait\": wait takes milliseconds";
        // Well formed, but February has no 30th day: the time must exist as well as have the right
        // shape.
        QTest::newRow("bad time") << "16=2026-02-30T10:00:00" << "step 1 \"16=2026-02-30T10:00:00\": 16= takes a time";
        QTest::newRow("time without seconds") << "16=2026-03-10T10:00" << "step 1 \"16=2026-03-10T10:00\": 16= takes a time";
        QTest::newRow("two convert values") << "14=2/512" << "step 1 \"14=2/512\": 14= takes";
        QTest::newRow("convert not a number") << "14=a/512/15" << "step 1 \"14=a/512/15\": 14= takes";
        QTest::newRow("value on another item") << "3=1" << "step 1 \"3=1\": menu item 3 takes no value";
        QTest::newRow("press one value") << "press=10" << "step 1 \"press=10\": press takes X,Y";
        QTest::newRow("press negative") << "press=-1,5" << "step 1 \"press=-1,5\": press takes X,Y";
        QTest::newRow("drag three numbers") << "drag=1,2,3" << "step 1 \"drag=1,2,3\": drag takes X1,Y1,X2,Y2";
        // Five numbers are refused like three; a surplus value is not quietly dropped.
        QTest::newRow("drag five numbers") << "drag=1,2,3,4,5" << "step 1 \"drag=1,2,3,4,5\": drag takes";
        QTest::newRow("drag negative") << "drag=1,2,-3,4" << "step 1 \"drag=1,2,-3,4\": drag takes";
        QTest::newRow("menu without point") << "menu" << "step 1 \"menu\": menu takes X,Y";
        QTest::newRow("hover three numbers") << "hover=1,2,3" << "step 1 \"hover=1,2,3\": hover takes X,Y";
        QTest::newRow("hold without point") << "hold" << "step 1 \"hold\": hold takes X,Y";
        QTest::newRow("empty name") << "name=" << "step 1 \"name=\": name takes the text";
        QTest::newRow("cancel with value") << "cancel=1" << "step 1 \"cancel=1\": cancel takes no value";
    }
    void refusesBadSteps()
    {
        QFETCH(QString, strSteps);
        QFETCH(QString, strError);
        // Starts with one step in the vector, so the isEmpty() check below proves that a failed
        // parse clears what the caller passed in, and no stale step can be run by mistake.
        QVector<DemoStep> vecSteps = {DemoStep()};
        QString strGot;
        QVERIFY(!CStepRunner::Parse(strSteps, 28, vecSteps, &strGot));
        // Compares the beginning only, as the message may go on with more advice; when it differs,
        // the whole text is printed.
        QVERIFY2(strGot.startsWith(strError), qPrintable(strGot));
        QVERIFY(vecSteps.isEmpty());
    }

    // A live pane's steps: action codes up to 44, a cycle, no playback values.
    void parsesLiveSteps()
    {
        // ParseLive takes no highest id from the caller, unlike Parse: the range of action codes
        // is its own.
        QVector<DemoStep> vecSteps;
        QString strError;
        // The blank after "101," shows that spaces between camera ids are allowed.
        QVERIFY(CStepRunner::ParseLive(QStringLiteral("4;39;44;13;16;wait=10;press=1,2;name=x;cancel;"
                                                      "cycle=101, 102,103@1;cycle=7@86400"),
                                       vecSteps, &strError));
        QCOMPARE(strError, QString());
        QCOMPARE(vecSteps.size(), 11);
        QCOMPARE(vecSteps.at(1).nMenuId, 39);
        QCOMPARE(vecSteps.at(4).enumKind, DemoStep::Kind::MenuItem); // 16 is the sound action here
        QCOMPARE(vecSteps.at(9).enumKind, DemoStep::Kind::Cycle);
        QCOMPARE(vecSteps.at(9).vecCycleCameras, (QVector<uint>{101, 102, 103}));
        // 1 s here and 86400 s, a full day, in the last step are the shortest and longest cycle
        // times; the refused rows hold 0 and 86401.
        QCOMPARE(vecSteps.at(9).nCycleSeconds, 1);
        // A single camera is enough for a cycle.
        QCOMPARE(vecSteps.at(10).vecCycleCameras, QVector<uint>{7});
        QCOMPARE(vecSteps.at(10).nCycleSeconds, 86400);
    }

    void refusesBadLiveSteps_data()
    {
        QTest::addColumn<QString>("strSteps");
        QTest::addColumn<QString>("strError");
        QTest::newRow("action 0") << "0" << "step 1 \"0\": not a step (an action code 1 to 44";
        QTest::newRow("action 45") << "45" << "step 1 \"45\": not a step";
        // The same text is valid for a playback pane. Here 16 is an ordinary action, so a value
        // after it is an error; 14 in the next row is treated alike.
        QTest::newRow("playback position") << "16=2026-03-10T11:59:30" << "step 1 \"16=2026-03-10T11:59:30\": action 16 takes no value";
        QTest::newRow("convert play") << "14=1/1/14" << "step 1 \"14=1/1/14\": action 14 takes no value";
        QTest::newRow("cycle without time") << "cycle=101,102" << "step 1 \"cycle=101,102\": cycle takes";
        QTest::newRow("cycle without ids") << "cycle=@5" << "step 1 \"cycle=@5\": cycle takes";
        QTest::newRow("cycle empty id") << "cycle=101,,102@5" << "step 1 \"cycle=101,,102@5\": cycle takes";
        // A sign is refused although the number itself would fit, so ids are digits only.
        QTest::newRow("cycle signed id") << "cycle=+101@5" << "step 1 \"cycle=+101@5\": cycle takes";
        // 4294967296 is 2 to the power of 32, one more than a 32-bit uint holds. Cut down to that
        // size it would become 0, so the parser has to notice instead of wrapping.
        QTest::newRow("cycle id too big") << "cycle=4294967296@5" << "step 1 \"cycle=4294967296@5\": cycle takes";
        QTest::newRow("cycle 0 s") << "cycle=101@0" << "step 1 \"cycle=101@0\": cycle takes";
        QTest::newRow("cycle too long") << "cycle=101@86401" << "step 1 \"cycle=101@86401\": cycle takes";
        QTest::newRow("cycle two times") << "cycle=101@5@6" << "step 1 \"cycle=101@5@6\": cycle takes";
        // 64 times "1," and a last "1" make 65 ids, which is too many. The message quotes the long
        // text, so just its start is compared.
        QTest::newRow("cycle too many") << "cycle=" + QString("1,").repeated(64) + "1@5" << "step 1";
    }
    void refusesBadLiveSteps()
    {
        QFETCH(QString, strSteps);
        QFETCH(QString, strError);
        QVector<DemoStep> vecSteps = {DemoStep()};
        QString strGot;
        QVERIFY(!CStepRunner::ParseLive(strSteps, vecSteps, &strGot));
        QVERIFY2(strGot.startsWith(strError), qPrintable(strGot));
        QVERIFY(vecSteps.isEmpty());
        // A playback pane knows no cycle.
        if (strSteps.startsWith(QLatin1String("cycle"))) {
            // Runs the same cycle text through the playback parser, which must turn it down as
            // well.
            QVERIFY(!CStepRunner::Parse(strSteps, 28, vecSteps, &strGot));
        }
    }

    void runsEachStepOnEveryTargetInOrder()
    {
        QVector<DemoStep> vecSteps;
        QVERIFY(CStepRunner::Parse(QStringLiteral("3;wait=120;16=2026-03-10T11:59:30;name=x;cancel;14=1/2/3;press=4,5;"
                                                  "drag=1,2,3,4;menu=5,6;hold=7,8"),
                                   28, vecSteps, nullptr));
        CFakeTarget first(QStringLiteral("pane 1"));
        CFakeTarget second(QStringLiteral("pane 2"));
        // The two targets answer the same steps differently: the first can't do item 3 and has no
        // dialog, the second can do both. That separates a result per target from a result per
        // step.
        first.m_lstDisabled = {3};
        second.m_bDialogOpen = true;

        CStepRunner runner;
        QSignalSpy finished(&runner, &CStepRunner::SignalFinished);
        QSignalSpy done(&runner, &CStepRunner::SignalStepDone);
        QElapsedTimer timer;
        timer.start();
        // The null entry between the targets must be passed over without a crash or a report.
        runner.Start(vecSteps, {&first, nullptr, &second});
        QVERIFY(runner.IsRunning());
        // Start() returns before doing any step, so a caller can still connect to the runner's
        // signals after it.
        QVERIFY(first.m_lstCalls.isEmpty()); // nothing runs before the event loop
        QVERIFY(finished.wait(5000));
        // Not before the 120 ms of the wait step have passed; the lower bound alone is checked, as
        // a busy machine may take longer.
        QVERIFY(timer.elapsed() >= 120);
        QVERIFY(!runner.IsRunning());

        // Nine notes for ten steps, because the wait reaches no target. Both targets must match in
        // full, so a step without effect neither ends the run nor keeps the later steps from that
        // target.
        const QStringList lstExpected = {"menu 3", "position 2026-03-10T11:59:30", "name x", "cancel",
                                         "convert 1/2/3", "press 4,5", "drag 1,2 3,4", "menu 5,6", "hold 7,8"};
        QCOMPARE(first.m_lstCalls, lstExpected);
        QCOMPARE(second.m_lstCalls, lstExpected);
        // Nine steps on two targets; the wait is no target's.
        QCOMPARE(done.size(), 18);
        // Arguments of SignalStepDone: step index from 0, target name, result. Reports go step by
        // step and, within a step, target by target, so entries 0 and 1 are item 3 on pane 1 and
        // on pane 2.
        QCOMPARE(done.at(0).at(1).toString(), QStringLiteral("pane 1"));
        QCOMPARE(done.at(0).at(2).toBool(), false); // disabled item: nothing happened
        QCOMPARE(done.at(1).at(2).toBool(), true);
        // Entries 2 and 3 belong to the time step, so 4 and 5 are "name=x". Its index is 3 because
        // the wait, which has no report, still takes index 1.
        QCOMPARE(done.at(4).at(0).toInt(), 3);      // "name=x" is the fourth step
        QCOMPARE(done.at(4).at(2).toBool(), false); // no dialog open on pane 1
        QCOMPARE(done.at(5).at(2).toBool(), true);
        // The log uses the step's own text, not its position, and words the two results as "had no
        // effect" and "done".
        QVERIFY(runner.Log().contains(QStringLiteral("pane 1: 3 had no effect")));
        QVERIFY(runner.Log().contains(QStringLiteral("pane 2: name=x done")));
    }

    void stopEndsBeforeTheNextStep()
    {
        QVector<DemoStep> vecSteps;
        // Item 2 stands behind a wait, so there is a pending step for Stop() to hold back.
        QVERIFY(CStepRunner::Parse(QStringLiteral("1;wait=50;2"), 28, vecSteps, nullptr));
        CFakeTarget target(QStringLiteral("pane"));
        CStepRunner runner;
        QSignalSpy finished(&runner, &CStepRunner::SignalFinished);
        // Stops the runner from inside its own signal, right after the first step's report. The
        // connection is kept so that it can be removed for the second half of the test.
        const QMetaObject::Connection stopper =
            connect(&runner, &CStepRunner::SignalStepDone, &runner, [&runner] { runner.Stop(); });
        runner.Start(vecSteps, {&target});
        // Three times the 50 ms wait of the steps: had the run gone on, "menu 2" would be in the
        // list by now.
        QTest::qWait(150);
        QCOMPARE(target.m_lstCalls, QStringList({"menu 1"}));
        // A stopped run does not report SignalFinished, so whoever waits for that signal must also
        // reckon with Stop().
        QCOMPARE(finished.size(), 0);
        QVERIFY(!runner.IsRunning());

        // A new run right after a stop runs only its own steps.
        QVector<DemoStep> vecOther;
        QVERIFY(CStepRunner::Parse(QStringLiteral("5"), 28, vecOther, nullptr));
        target.m_lstCalls.clear();
        // Without this the lambda would stop the new run at its first report too, and
        // SignalFinished would not come.
        disconnect(stopper);
        // Start, Stop and Start follow each other with no event loop in between, so whatever the
        // first Start() had queued is still waiting when the third call comes. It must not be
        // taken for part of the new run, or "menu 1" would turn up.
        runner.Start(vecSteps, {&target});
        runner.Stop();
        runner.Start(vecOther, {&target});
        QVERIFY(finished.wait(2000));
        // Leaves time for leftovers of the dropped run to show: its item 2 would be due after 50
        // ms, well within these 100.
        QTest::qWait(100);
        QCOMPARE(target.m_lstCalls, QStringList({"menu 5"}));
    }
};

// Supplies main() with the application object and event loop the runner needs. The .moc include
// after it is required because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestStepRunner)
#include "tst_StepRunner.moc"
