// The strip under a pane's video: the height it asks the pane for, the mode
// lock, and the tool bar it builds and forwards to only for a pane that can
// play back.
#include "ui/LiveViewMenuMgr.h"
#include "ui/StreamPlayStateBarSupportTimeSlider.h"
#include "ui/StreamPlayToolBar.h"

#include <Replix/PlaybackFile.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/MultiTimeSlider.h>

#include <QLayout>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using VantrelPlayWindow::CStreamPlayStateBarSupportTimeSlider;

namespace {

// The key under which a test scripts the answer to whether tool bars are shown.
const QString SHOW_TOOL_BARS = QStringLiteral("CPublicClientController::IsShowPlayWindowToolbar");

// The strip only keeps the display window until instant playback comes,
// so any non-null pointer stands for a pane that can play back.
VantrelPlayWindow::CInstantPlaybackDisplayWnd* DisplayWindow(QWidget* pPlaceholder)
{
    // The result serves only as a non-null mark. It still points at a plain QWidget, so a test
    // must not drive the strip into using it as a display window.
    return reinterpret_cast<VantrelPlayWindow::CInstantPlaybackDisplayWnd*>(pPlaceholder);
}

} // namespace

// Each test declares its pane before the strip that takes it, so the strip is destroyed first;
// keep that order in new tests.
class TestStreamPlayStateBarSupportTimeSlider : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row. The script is one shared
    // instance, so without the clearing an answer would carry over into the next test.
    void cleanup() { StandIn::Script::Instance().Clear(); }

    void HeightRule_data()
    {
        QTest::addColumn<bool>("bShown");
        QTest::addColumn<int>("iMode");
        QTest::addColumn<int>("iHeight");
        // Two independent parts add up: 26 for the tool bar when tool bars are shown, and 24 for
        // the slider in mode 1. Both together give 50, neither gives 0.
        QTest::newRow("tool bars shown, live") << true << 0 << 26;
        QTest::newRow("tool bars shown, slider") << true << 1 << 50;
        QTest::newRow("tool bars hidden, live") << false << 0 << 0;
        QTest::newRow("tool bars hidden, slider") << false << 1 << 24;
    }
    void HeightRule()
    {
        QFETCH(bool, bShown);
        QFETCH(int, iMode);
        QFETCH(int, iHeight);
        StandIn::Script::Instance().SetAnswer(SHOW_TOOL_BARS, bShown);
        QWidget pane;
        // The height must come out the same with and without a display window, although only the
        // strip with one builds the widgets.
        for (bool bCanPlayBack : {false, true}) {
            CStreamPlayStateBarSupportTimeSlider strip(nullptr, nullptr, bCanPlayBack ? DisplayWindow(&pane) : nullptr,
                                                      &pane);
            // Attached after construction, so that it counts only what the mode change emits.
            QSignalSpy height(&strip, &CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight);
            strip.SetTimeSliderMode(iMode, false);
            // Mode 0 has to report its height as well, exactly once.
            QCOMPARE(height.size(), 1);
            QCOMPARE(height.first().at(0).toInt(), iHeight);
            QCOMPARE(strip.GetToolBarHeight(), iHeight);
            QCOMPARE(strip.GetTimeSliderMode(), iMode);
        }
    }

    void LockedModeChangesNothing()
    {
        QWidget pane;
        CStreamPlayStateBarSupportTimeSlider strip(nullptr, nullptr, nullptr, &pane);
        strip.SetTimeSliderMode(0, false);
        // From here on SetTimeSliderMode() must leave the mode and height alone and emit nothing.
        strip.LockTimeSliderMode();
        QSignalSpy height(&strip, &CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight);
        strip.SetTimeSliderMode(1, true);
        QCOMPARE(height.size(), 0);
        QCOMPARE(strip.GetTimeSliderMode(), 0);
        // No answer is scripted in this test, and the height is the one for shown tool bars.
        QCOMPARE(strip.GetToolBarHeight(), 26);
    }

    void WithoutDisplayWindowNothingIsBuilt()
    {
        QWidget pane;
        CLiveViewMenuMgr menu(&pane);
        menu.CreateMenu({3, 4, 9, 13, 24});
        // The menu is real and filled, so the missing display window alone accounts for nothing
        // being built.
        CStreamPlayStateBarSupportTimeSlider strip(&menu, nullptr, nullptr, &pane);
        QVERIFY(!strip.GetToolBar());
        QVERIFY(!strip.layout());
        QVERIFY(strip.findChildren<QWidget*>().isEmpty());
        // Each of these calls normally reaches the tool bar; here they must return without one and
        // must not create it late.
        strip.SetToolbarConfig(ToolbarStruct());
        strip.SetUnlockDoorButtonVisible(true);
        strip.SetLockButtonsVisible(true);
        strip.SetDoorLockButtonsVisible(true, true, true, true);
        strip.SetDoorActionButtonsVisible(true);
        strip.SetRecordButtonVisible(true);
        strip.SetTimeSliderMode(1, true);
        QVERIFY(!strip.IsMouseEnterExtend());
        QVERIFY(strip.findChildren<QWidget*>().isEmpty());
        // With a tool bar, mode 1 hides item 4 in the menu too, as ToolBarUnderTheSlider() checks.
        QVERIFY(menu.GetAction(4)->isVisible());   // no tool bar to switch its items
    }

    void ToolBarUnderTheSlider()
    {
        QWidget pane;
        pane.resize(400, 300);
        CLiveViewMenuMgr menu(&pane);
        menu.CreateMenu({3, 4, 9, 13, 24});
        // A button follows the enabled state of its menu item, and the click further down needs an
        // enabled one.
        menu.SetActionEnabled(4, true);
        CStreamPlayStateBarSupportTimeSlider strip(&menu, nullptr, DisplayWindow(&pane), &pane);
        CStreamPlayToolBar* pToolBar = strip.GetToolBar();
        QVERIFY(pToolBar);
        QCOMPARE(pToolBar->parentWidget(), &strip);
        // Equal minimum and maximum fix the height at the 26 that the strip adds for the tool bar.
        QCOMPARE(pToolBar->minimumHeight(), 26);
        QCOMPARE(pToolBar->maximumHeight(), 26);
        QVERIFY(strip.layout() && strip.layout()->indexOf(pToolBar) >= 0);

        // What the pane does: the host's layout, mode 0, then a live view.
        strip.SetToolbarConfig(ToolbarStruct());
        strip.SetTimeSliderMode(0, false);
        strip.setGeometry(1, 250, 398, 26);
        pane.show();
        // GetLiveButton() takes a button kind of the host's layout, GetFixedLiveButton() a menu
        // item type. Kind 1 is the button of item 4 and kind 2 that of item 9, whereas 24 is the
        // item itself.
        QVERIFY(pToolBar->GetLiveButton(1));
        strip.SetUnlockDoorButtonVisible(true);
        QVERIFY(pToolBar->GetFixedLiveButton(24)->isVisibleTo(&pane));
        strip.SetRecordButtonVisible(false);
        QVERIFY(!pToolBar->GetLiveButton(2)->isVisibleTo(&pane));

        // A press on a button reaches the pane through the strip.
        QSignalSpy pressed(&strip, &CStreamPlayStateBarSupportTimeSlider::SignalToolButtonPressed);
        QTest::mouseClick(pToolBar->GetLiveButton(1), Qt::LeftButton);
        QCOMPARE(pressed.size(), 1);

        // The playback set for any mode but 0 (empty without a playback menu).
        strip.SetTimeSliderMode(1, false);
        QCOMPARE(pToolBar->GetToolBarMode(), 1);
        // Leaving the live set hides its items in the menu as well as the buttons; mode 0 has to
        // bring them back.
        QVERIFY(!menu.GetAction(4)->isVisible());
        strip.SetTimeSliderMode(0, false);
        QVERIFY(menu.GetAction(4)->isVisible());
        QVERIFY(!strip.IsMouseEnterExtend());
    }

    void SliderAboveTheToolBarInModeOne()
    {
        QWidget pane;
        // Both menus are null: the slider and the tool bar depend on the display window alone.
        CStreamPlayStateBarSupportTimeSlider strip(nullptr, nullptr, DisplayWindow(&pane), &pane);
        VantrelGUIToolkit::CMultiTimeSlider* pSlider = strip.GetTimeSlider();
        QVERIFY(pSlider);
        // The layout index decides the order, so the slider has to be inserted ahead of the tool
        // bar.
        QCOMPARE(strip.layout()->indexOf(pSlider), 0);
        QCOMPARE(strip.layout()->indexOf(strip.GetToolBar()), 1);
        QVERIFY(pSlider->IsShowSimplifyMode());
        QVERIFY(!pSlider->IsSynTime());
        QCOMPARE(pSlider->GetSpanType(), 14);
        // The slider is held at its own hint height, whatever room the layout has.
        QCOMPARE(pSlider->minimumHeight(), pSlider->GetHintHeight());
        QCOMPARE(pSlider->maximumHeight(), pSlider->GetHintHeight());
        strip.SetTimeSliderMode(1, false);
        QVERIFY(!pSlider->isHidden());
        // Mode 2 is no slider mode: of the modes tried here only 1 shows it.
        strip.SetTimeSliderMode(2, false);
        QVERIFY(pSlider->isHidden());
        // Back to 1 first, so that mode 0 has a visible slider to hide.
        strip.SetTimeSliderMode(1, false);
        strip.SetTimeSliderMode(0, false);
        QVERIFY(pSlider->isHidden());
    }

    // The first position after construction or a stop centres the slider;
    // later ones only move the play mark.
    void FirstUpdateRecentres()
    {
        QWidget pane;
        CStreamPlayStateBarSupportTimeSlider strip(nullptr, nullptr, DisplayWindow(&pane), &pane);
        VantrelGUIToolkit::CMultiTimeSlider* pSlider = strip.GetTimeSlider();
        const time_t tmFirst = 1760000000;
        strip.OnUpdateTimeSlider(tmFirst);
        QCOMPARE(pSlider->GetPlayTime(0), uint(tmFirst));
        QCOMPARE(pSlider->GetCurrentTime(), QDateTime::fromTime_t(uint(tmFirst)));

        // A span other than the strip's 14 makes a second recentring visible, since recentring
        // also sets the span back.
        pSlider->SetSpanType(3);
        strip.OnUpdateTimeSlider(tmFirst + 500);
        QCOMPARE(pSlider->GetPlayTime(0), uint(tmFirst + 500));
        // The play mark is 500 seconds further on while the centre stays at the first position.
        QCOMPARE(pSlider->GetCurrentTime(), QDateTime::fromTime_t(uint(tmFirst)));
        QCOMPARE(pSlider->GetSpanType(), 3);

        // The stop makes the next position count as a first one again: the centre jumps to
        // 1760009000 and the span returns from 3 to 14.
        strip.OnStopPlayBack();
        strip.OnUpdateTimeSlider(tmFirst + 9000);
        QCOMPARE(pSlider->GetCurrentTime(), QDateTime::fromTime_t(uint(tmFirst + 9000)));
        QCOMPARE(pSlider->GetSpanType(), 14);
    }

    void StopKeepsTheSliderOrReappliesLiveMode()
    {
        StandIn::Script::Instance().SetAnswer(SHOW_TOOL_BARS, true);
        QWidget pane;
        CStreamPlayStateBarSupportTimeSlider strip(nullptr, nullptr, DisplayWindow(&pane), &pane);
        // An empty segment is enough, since only the number of segments is checked.
        strip.GetTimeSlider()->AddTime({VantrelGUIToolkit::struTimeSliderData::TimeSegmentParam()}, 0);
        strip.SetTimeSliderMode(1, false);
        QSignalSpy height(&strip, &CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight);
        // In mode 1 a stop emits no height and leaves the recorded segments on the slider.
        strip.OnStopPlayBack();
        QCOMPARE(height.size(), 0);
        QCOMPARE(strip.GetTimeSlider()->GetTimes(0).size(), 1);
        strip.SetTimeSliderMode(0, false);
        // The switch to mode 0 emits a height of its own, which must not be counted with the
        // stop's.
        height.clear();
        strip.OnStopPlayBack();
        // The mode was 0 already, yet the stop applies it again and so reports the height of 26
        // once more.
        QCOMPARE(height.size(), 1);
        QCOMPARE(height.first().at(0).toInt(), 26);
    }

    void TimeRangeResetsTheSlider()
    {
        QWidget pane;
        CStreamPlayStateBarSupportTimeSlider strip(nullptr, nullptr, DisplayWindow(&pane), &pane);
        VantrelGUIToolkit::CMultiTimeSlider* pSlider = strip.GetTimeSlider();
        // A segment and a play time are put in first, so that the checks below can tell a reset
        // from a slider that was empty all along.
        pSlider->AddTime({VantrelGUIToolkit::struTimeSliderData::TimeSegmentParam()}, 0);
        pSlider->SetPlayTime(0, 1760000000u, false);
        strip.SetTimeRange(QDate(2026, 3, 9), QDate(2026, 3, 10));
        QCOMPARE(pSlider->GetTimes(0).size(), 0);
        QCOMPARE(pSlider->GetPlayTime(0), 0u);
        QCOMPARE(pSlider->GetBeginDate(), QDate(2026, 3, 9));
        QCOMPARE(pSlider->GetEndDate(), QDate(2026, 3, 10));
    }

    // One segment a file, in the files' order, timed and coloured by the file.
    void SegmentsFollowTheFiles()
    {
        Replix::CDVRContinuousFile schedule(1760000000, 1760000600, "a", 0, 0, false);
        Replix::CNASContinuousFile motion(1760000600, 1760001200, "b", 0, 5, false);
        Replix::CEventSegmentFile event(1760001300, 1760001330, "c");
        // The motion file starts later but is passed first, which shows that the result is not
        // sorted by time.
        const QList<VantrelGUIToolkit::struTimeSliderData::TimeSegmentParam> lstSegments =
            CStreamPlayStateBarSupportTimeSlider::SegmentsOf({&motion, &schedule, nullptr, &event});
        QCOMPARE(lstSegments.size(), 4);
        QCOMPARE(lstSegments.at(0).begin, QDateTime::fromTime_t(1760000600));
        QCOMPARE(lstSegments.at(0).end, QDateTime::fromTime_t(1760001200));
        QCOMPARE(lstSegments.at(0).brush.color(), QColor(21, 184, 155));
        QCOMPARE(lstSegments.at(1).begin, QDateTime::fromTime_t(1760000000));
        QCOMPARE(lstSegments.at(1).brush.color(), QColor(99, 125, 236));
        // A null file keeps its place as a segment with no valid begin and no brush, so segment i
        // still belongs to file i and the event file is found at 3, not 2.
        QVERIFY(!lstSegments.at(2).begin.isValid());
        QCOMPARE(lstSegments.at(2).brush.style(), Qt::NoBrush);
        QCOMPARE(lstSegments.at(3).end, QDateTime::fromTime_t(1760001330));
        QVERIFY(CStreamPlayStateBarSupportTimeSlider::SegmentsOf({}).isEmpty());
    }

    void WithoutDisplayWindowTheSlotsDoNothing()
    {
        QWidget pane;
        CStreamPlayStateBarSupportTimeSlider strip(nullptr, nullptr, nullptr, &pane);
        QVERIFY(!strip.GetTimeSlider());
        // These slots would otherwise work on the slider, which does not exist here; they must
        // simply return.
        strip.OnUpdateTimeSlider(1760000000);
        strip.OnTimeSliderClicked(1760000000);
        strip.OnPhasePlaybackFile();
        strip.SetTimeRange(QDate(2026, 3, 9), QDate(2026, 3, 10));
        QSignalSpy height(&strip, &CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight);
        strip.OnStopPlayBack();
        // A stop is the exception: it still applies the live mode and reports the height once,
        // even with no widgets built.
        QCOMPARE(height.size(), 1);
        QVERIFY(strip.findChildren<QWidget*>().isEmpty());
    }
};

QTEST_MAIN(TestStreamPlayStateBarSupportTimeSlider)
#include "tst_StreamPlayStateBarSupportTimeSlider.moc"
