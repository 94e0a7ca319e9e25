// The strip under a pane's video: the height it asks the pane for, the mode
// lock, and the tool bar it builds and forwards to only for a pane that can
// play back.
#include "ui/LiveViewMenuMgr.h"
#include "ui/StreamPlayStateBarSupportTimeSlider.h"
#include "ui/StreamPlayToolBar.h"

#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Action.h>

#include <QLayout>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using VantrelPlayWindow::CStreamPlayStateBarSupportTimeSlider;

namespace {

const QString SHOW_TOOL_BARS = QStringLiteral("CPublicClientController::IsShowPlayWindowToolbar");

// The strip only keeps the display window until instant playback comes,
// so any non-null pointer stands for a pane that can play back.
CInstantPlaybackDisplayWnd* DisplayWindow(QWidget* pPlaceholder)
{
    return reinterpret_cast<CInstantPlaybackDisplayWnd*>(pPlaceholder);
}

} // namespace

class TestStreamPlayStateBarSupportTimeSlider : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { StandIn::Script::Instance().Clear(); }

    void HeightRule_data()
    {
        QTest::addColumn<bool>("bShown");
        QTest::addColumn<int>("iMode");
        QTest::addColumn<int>("iHeight");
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
        for (bool bCanPlayBack : {false, true}) {
            CStreamPlayStateBarSupportTimeSlider strip(nullptr, nullptr, bCanPlayBack ? DisplayWindow(&pane) : nullptr,
                                                      &pane);
            QSignalSpy height(&strip, &CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight);
            strip.SetTimeSliderMode(iMode, false);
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
        strip.LockTimeSliderMode();
        QSignalSpy height(&strip, &CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight);
        strip.SetTimeSliderMode(1, true);
        QCOMPARE(height.size(), 0);
        QCOMPARE(strip.GetTimeSliderMode(), 0);
        QCOMPARE(strip.GetToolBarHeight(), 26);
    }

    void WithoutDisplayWindowNothingIsBuilt()
    {
        QWidget pane;
        CLiveViewMenuMgr menu(&pane);
        menu.CreateMenu({3, 4, 9, 13, 24});
        CStreamPlayStateBarSupportTimeSlider strip(&menu, nullptr, nullptr, &pane);
        QVERIFY(!strip.GetToolBar());
        QVERIFY(!strip.layout());
        QVERIFY(strip.findChildren<QWidget*>().isEmpty());
        strip.SetToolbarConfig(ToolbarStruct());
        strip.SetUnlockDoorButtonVisible(true);
        strip.SetLockButtonsVisible(true);
        strip.SetDoorLockButtonsVisible(true, true, true, true);
        strip.SetDoorActionButtonsVisible(true);
        strip.SetRecordButtonVisible(true);
        strip.SetTimeSliderMode(1, true);
        QVERIFY(!strip.IsMouseEnterExtend());
        QVERIFY(strip.findChildren<QWidget*>().isEmpty());
        QVERIFY(menu.GetAction(4)->isVisible());   // no tool bar to switch its items
    }

    void ToolBarUnderTheSlider()
    {
        QWidget pane;
        pane.resize(400, 300);
        CLiveViewMenuMgr menu(&pane);
        menu.CreateMenu({3, 4, 9, 13, 24});
        menu.SetActionEnabled(4, true);
        CStreamPlayStateBarSupportTimeSlider strip(&menu, nullptr, DisplayWindow(&pane), &pane);
        CStreamPlayToolBar* pToolBar = strip.GetToolBar();
        QVERIFY(pToolBar);
        QCOMPARE(pToolBar->parentWidget(), &strip);
        QCOMPARE(pToolBar->minimumHeight(), 26);
        QCOMPARE(pToolBar->maximumHeight(), 26);
        QVERIFY(strip.layout() && strip.layout()->indexOf(pToolBar) >= 0);

        // What the pane does: the host's layout, mode 0, then a live view.
        strip.SetToolbarConfig(ToolbarStruct());
        strip.SetTimeSliderMode(0, false);
        strip.setGeometry(1, 250, 398, 26);
        pane.show();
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
        QVERIFY(!menu.GetAction(4)->isVisible());
        strip.SetTimeSliderMode(0, false);
        QVERIFY(menu.GetAction(4)->isVisible());
        QVERIFY(!strip.IsMouseEnterExtend());
    }
};

QTEST_MAIN(TestStreamPlayStateBarSupportTimeSlider)
#include "tst_StreamPlayStateBarSupportTimeSlider.moc"
