// The play state bar: which labels each state shows, the one record label
// shared by the record states, the alarm tool tip (the host's plain names,
// one line per distinct name), the playback speed, placement and the rule
// that the bar hides itself when nothing is left to show.
#include "ui/StreamPlayStateBar.h"

#include <QLabel>
#include <QTextDocument>
#include <QtTest>

namespace {

// What a rich tool tip reads as on screen.
QString Shown(const QString& strToolTip)
{
    // The document drops the tags and turns entities and line breaks back into characters, so the
    // tests compare what a user reads and not the exact markup the bar writes.
    QTextDocument doc;
    doc.setHtml(strToolTip);
    return doc.toPlainText();
}

// Members are built in declaration order and destroyed in reverse, so pane must stay declared
// before bar: the bar gets a finished pane and is gone before the pane is.
struct Fixture
{
    Fixture() : bar(1, &pane, 0)
    {
        // placement() counts on the width of 300. The pane has to be shown because isVisible() is
        // true only when the ancestors are visible too.
        pane.resize(300, 200);
        pane.show();
    }
    QLabel* Label(const char* szName) { return bar.findChild<QLabel*>(QString::fromLatin1(szName)); }
    // Tells whether the label would show if the bar did, so a label's own state can be read even
    // while the bar is hidden. The name must match one of the bar's object names exactly.
    bool Shows(const char* szName) { return Label(szName)->isVisibleTo(&bar); }

    QWidget pane;
    CStreamPlayStateBar bar;
};

} // namespace

class tst_StreamPlayStateBar : public QObject
{
    Q_OBJECT

private slots:
    void freshBarIsHidden();
    // Qt Test pairs a slot ending in _data with the test of the same name: it fills the table, and
    // the test runs once for each row.
    void stateLabels_data();
    void stateLabels();
    void recordStates_data();
    void recordStates();
    void newestRecordStateWins();
    void playbackSpeed();
    void speedWhilePlaybackHidden();
    void speedTexts_data();
    void speedTexts();
    void alarmToolTip();
    void alarmNameShowsAsWritten();
    void placement_data();
    void placement();
    void clearAllState();
};

void tst_StreamPlayStateBar::freshBarIsHidden()
{
    Fixture f;
    QVERIFY(f.bar.isHidden());
    const QList<QLabel*> lstLabels = f.bar.findChildren<QLabel*>();
    // Playback, speed, voice, talk, record and alarm. The five record states share one label, so a
    // new record state must not raise this count.
    QCOMPARE(lstLabels.size(), 6);
    for (QLabel* pLabel : lstLabels) {
        QVERIFY2(pLabel->isHidden(), qPrintable(pLabel->objectName()));
    }
    QVERIFY(f.bar.IsEmpty());
    QVERIFY(!f.bar.HasAlarm());
    QCOMPARE(f.bar.maximumHeight(), 18);
    // The hidden speed label already holds the text of speed -4 before a speed is set.
    QCOMPARE(f.Label("m_pLabPlaybackSpeed")->text(), QStringLiteral("1/16x"));
    QCOMPARE(f.Label("m_pLabPlaybackSpeed")->maximumSize(), QSize(40, 16));
    QCOMPARE(f.Label("m_pLabAlarmState")->minimumSize(), QSize(16, 16));
}

void tst_StreamPlayStateBar::stateLabels_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("label");
    QTest::newRow("playback") << 0 << "m_pLabPlaybackState";
    QTest::newRow("voice") << 1 << "m_pLabVoiceState";
    QTest::newRow("talk") << 2 << "m_pLabTalkState";
}

void tst_StreamPlayStateBar::stateLabels()
{
    QFETCH(int, state);
    QFETCH(QString, label);
    Fixture f;
    f.bar.AddState(state);
    QVERIFY(f.bar.isVisible());
    QVERIFY(f.Shows(qPrintable(label)));
    QVERIFY(!f.bar.IsEmpty());
    f.bar.RemoveState(state);
    QVERIFY(!f.Shows(qPrintable(label)));
    QVERIFY(f.bar.isHidden());

    // An unknown state changes nothing, and a remove hides an empty bar.
    f.bar.AddState(8);
    // 8 is one above the highest state used here. AddState() shows the bar all the same, so a
    // visible bar does not prove that a label shows; IsEmpty() does.
    QVERIFY(f.bar.isVisible());
    QVERIFY(f.bar.IsEmpty());
    f.bar.RemoveState(-1);
    QVERIFY(f.bar.isHidden());
}

void tst_StreamPlayStateBar::recordStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("schedule") << 3 << "ScheduleRecord.png" << "Schedule Record";
    QTest::newRow("motion") << 4 << "MotionRecord.png" << "Motion Record";
    QTest::newRow("alarm") << 5 << "AlarmRecord.png" << "Alarm Record";
    QTest::newRow("manual") << 6 << "ManualRecord.png" << "Manual Record";
    QTest::newRow("event") << 7 << "AlarmOrMotionRecord.png" << "Event Record";
}

void tst_StreamPlayStateBar::recordStates()
{
    QFETCH(int, state);
    QFETCH(QString, image);
    QFETCH(QString, toolTip);
    // Each pass needs a fresh bar. For state 5 the first pass adds 5 and removes 3, the second
    // adds 5 and removes 5; both must hide the label.
    for (int nRemove : {3, state}) {
        Fixture f;
        f.bar.AddState(state);
        QLabel* pRecord = f.Label("m_pLabRecordState");
        QVERIFY(f.Shows("m_pLabRecordState"));
        QCOMPARE(pRecord->styleSheet(),
                 QStringLiteral("QLabel{image: url(:/VantrelDesk/MainView/Images/MainView/%1);}").arg(image));
        QCOMPARE(pRecord->toolTip(), toolTip);
        // Any record state removes the one record label.
        f.bar.RemoveState(nRemove);
        QVERIFY(!f.Shows("m_pLabRecordState"));
        QVERIFY(f.bar.isHidden());
    }
}

void tst_StreamPlayStateBar::newestRecordStateWins()
{
    Fixture f;
    // 6 comes before 4 on purpose: the later call wins, not the higher number.
    f.bar.AddState(6);
    f.bar.AddState(4);
    QCOMPARE(f.Label("m_pLabRecordState")->toolTip(), QStringLiteral("Motion Record"));
    // The slash matters: without it the event image, AlarmOrMotionRecord.png, would match as well.
    QVERIFY(f.Label("m_pLabRecordState")->styleSheet().contains(QStringLiteral("/MotionRecord.png")));
    int nShown = 0;
    for (QLabel* pLabel : f.bar.findChildren<QLabel*>()) {
        nShown += pLabel->isVisibleTo(&f.bar) ? 1 : 0;
    }
    QCOMPARE(nShown, 1);
}

void tst_StreamPlayStateBar::playbackSpeed()
{
    Fixture f;
    f.bar.AddState(0);
    // The text is two to the power of the speed: -4 gives 1/16x and 2 gives 4x. As 1/16x is also
    // the initial text, only the step to 2 proves that the text changes.
    f.bar.SetPlaybackSpeed(-4);
    QVERIFY(f.Shows("m_pLabPlaybackState"));
    QVERIFY(f.Shows("m_pLabPlaybackSpeed"));
    QCOMPARE(f.Label("m_pLabPlaybackSpeed")->text(), QStringLiteral("1/16x"));
    f.bar.SetPlaybackSpeed(2);
    QCOMPARE(f.Label("m_pLabPlaybackSpeed")->text(), QStringLiteral("4x"));
    // 5 lies outside the range -4 to 4 and has an empty text, so the speed label goes while the
    // playback label stays.
    f.bar.SetPlaybackSpeed(5);
    QVERIFY(!f.Shows("m_pLabPlaybackSpeed"));
    QVERIFY(f.Shows("m_pLabPlaybackState"));

    f.bar.SetPlaybackSpeed(1);
    QVERIFY(f.Shows("m_pLabPlaybackSpeed"));
    // Removing playback takes the speed label with it; otherwise the bar would not count as empty
    // and would stay on screen.
    f.bar.RemoveState(0);
    QVERIFY(!f.Shows("m_pLabPlaybackState"));
    QVERIFY(!f.Shows("m_pLabPlaybackSpeed"));
    QVERIFY(f.bar.IsEmpty());
    QVERIFY(f.bar.isHidden());
}

void tst_StreamPlayStateBar::speedWhilePlaybackHidden()
{
    Fixture f;
    f.bar.AddState(1);
    f.bar.SetPlaybackSpeed(2);
    // The text is updated even without the playback state, but the label stays hidden and must not
    // count as shown, or removing voice would leave an empty bar visible.
    QCOMPARE(f.Label("m_pLabPlaybackSpeed")->text(), QStringLiteral("4x"));
    QVERIFY(!f.Shows("m_pLabPlaybackSpeed"));
    f.bar.RemoveState(1);
    QVERIFY(f.bar.isHidden());  // the speed flag was not set
}

void tst_StreamPlayStateBar::speedTexts_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "1x";
    QTest::newRow("4") << 4 << "16x";
    QTest::newRow("-1") << -1 << "1/2x";
    QTest::newRow("-4") << -4 << "1/16x";
    // 5 and -5 are the first values beyond either end of the range.
    QTest::newRow("5") << 5 << "";
    QTest::newRow("-5") << -5 << "";
}

void tst_StreamPlayStateBar::speedTexts()
{
    QFETCH(int, speed);
    QFETCH(QString, text);
    QCOMPARE(CStreamPlayStateBar::GetSpeedText(speed), text);
}

void tst_StreamPlayStateBar::alarmToolTip()
{
    Fixture f;
    QLabel* pAlarm = f.Label("m_pLabAlarmState");
    // Added as 1201, 3, 6 but listed as 3, 6, 1201: Motion Detection comes first, and the two Line
    // Crossing entries merge into one line.
    f.bar.AddAlarmState(1201, QStringLiteral("Line Crossing"));
    f.bar.AddAlarmState(3, QStringLiteral("Motion Detection"));
    f.bar.AddAlarmState(6, QStringLiteral("Line Crossing"));
    QVERIFY(f.bar.HasAlarm());
    QVERIFY(f.Shows("m_pLabAlarmState"));
    // In the order of the types, duplicates once.
    QCOMPARE(Shown(pAlarm->toolTip()), QStringLiteral("Motion Detection\nLine Crossing"));

    // Type 6 still carries the same name, so the line must stay until that type is removed too.
    f.bar.RemoveAlarmState(1201);
    QCOMPARE(Shown(pAlarm->toolTip()), QStringLiteral("Motion Detection\nLine Crossing"));
    f.bar.RemoveAlarmState(6);
    QCOMPARE(Shown(pAlarm->toolTip()), QStringLiteral("Motion Detection"));
    QVERIFY(f.bar.isVisible());
    f.bar.RemoveAlarmState(3);
    QVERIFY(!f.Shows("m_pLabAlarmState"));
    QVERIFY(!f.bar.HasAlarm());
    QVERIFY(f.bar.isHidden());
    QVERIFY(pAlarm->toolTip().isEmpty());
}

void tst_StreamPlayStateBar::alarmNameShowsAsWritten()
{
    Fixture f;
    // The name has to be escaped before it goes into the rich text. Unescaped, the b tags would be
    // taken as markup and vanish from the text read back.
    const QString strName = QStringLiteral("Zone <b>A</b> & \"dock\"");
    f.bar.AddAlarmState(3, strName);
    // Type 2 sorts ahead of type 3 although it is added later.
    f.bar.AddAlarmState(2, QStringLiteral("x<y"));
    QCOMPARE(Shown(f.Label("m_pLabAlarmState")->toolTip()), QStringLiteral("x<y\n") + strName);
}

void tst_StreamPlayStateBar::placement_data()
{
    QTest::addColumn<int>("rightOffset");
    QTest::addColumn<int>("usedOffset");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("30") << 30 << 30;
    QTest::newRow("-5 behaves as 0") << -5 << 0;
}

void tst_StreamPlayStateBar::placement()
{
    QFETCH(int, rightOffset);
    QFETCH(int, usedOffset);
    Fixture f;
    f.bar.SetRightOffset(rightOffset);
    // Two shown labels give the width of 32, 16 for each.
    f.bar.AddState(1);
    f.bar.AddState(2);
    const QRect rc = f.bar.geometry();
    QCOMPARE(rc.height(), 18);  // placed 16 high, held at its fixed height
    QCOMPARE(rc.y(), 1);
    QCOMPARE(rc.width(), 32);
    // With an offset of 30 this is 300 - 30 - 1 - 32 = 237; the 1 is the gap to the right edge.
    QCOMPARE(rc.x(), 300 - usedOffset - 1 - rc.width());

    f.pane.resize(400, 200);
    // The offset set earlier still applies: for 30 the new x is 400 - 30 - 1 - 32 = 337.
    f.bar.UpdatePosition();
    QCOMPARE(f.bar.geometry().x(), 400 - usedOffset - 1 - 32);
}

void tst_StreamPlayStateBar::clearAllState()
{
    Fixture f;
    // One of each kind is set, a plain state, the speed, a record state and an alarm, so that a
    // kind left out of the clearing would show up below.
    f.bar.AddState(0);
    f.bar.SetPlaybackSpeed(1);
    f.bar.AddState(5);
    f.bar.AddAlarmState(3, QStringLiteral("Motion Detection"));
    f.bar.ClearAllState();
    QVERIFY(f.bar.isHidden());
    QVERIFY(f.bar.IsEmpty());
    QVERIFY(f.Label("m_pLabAlarmState")->toolTip().isEmpty());
    for (QLabel* pLabel : f.bar.findChildren<QLabel*>()) {
        QVERIFY2(pLabel->isHidden(), qPrintable(pLabel->objectName()));
    }
    // The alarm texts are gone: a later remove leaves nothing behind.
    f.bar.RemoveAlarmState(1);
    // Type 1 was never added. If the text of type 3 had survived the clearing, this remove could
    // bring the alarm back.
    QVERIFY(!f.bar.HasAlarm());
}

// Supplies main() with an application object, which widgets need. The moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_StreamPlayStateBar)
#include "tst_StreamPlayStateBar.moc"
