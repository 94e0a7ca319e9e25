// The pane's layout, mouse, wheel, focus and drag and drop.
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <Livora/BasePreview.h>
#include <SimHost.h>
#include <StandIn/Script.h>

#include "PaneFixture.h"
#include "ui/LiveViewMenuMgr.h"
#include "ui/PTZ/OnScreenPtzController.h"

using namespace PaneTest;

namespace {

// Camera 101 stays as the site defines it. Camera 103 becomes a zero channel through the edit in
// initTestCase(), so a test that needs a zero channel depends on that edit.
const unsigned int kEntrance = 101;
const unsigned int kZeroChannel = 103;

// Sends a vertical wheel step to the pane.
void Wheel(QWidget* pPane, int nDelta, QPoint pt = QPoint(200, 150))
{
    // The step travels as the angle delta, 120 being one notch forward, and the pixel delta stays
    // empty. The same point is given twice, in pane coordinates and mapped to the screen.
    QWheelEvent event(QPointF(pt), QPointF(pPane->mapToGlobal(pt)), QPoint(), QPoint(0, nDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent is synchronous, so Wheel() returns after the pane's handler has returned. The
    // optical step tests build on this: their 30 ms timers fire while this call is still running.
    QApplication::sendEvent(pPane, &event);
}

// Counts the journal entries whose "right" argument equals nRight. A missing argument reads as 0,
// so asking for 0 would also count entries without one; the tests ask for 2, the PTZ right.
int RightChecks(int nRight)
{
    int nCount = 0;
    for (const StandIn::JournalEntry& entry :
         StandIn::Journal::Instance().Entries("CPublicClientController::CheckCameraOperRight")) {
        nCount += entry.mapArgs.value("right").toInt() == nRight ? 1 : 0;
    }
    return nCount;
}

// Registrations of a draw callback (true) and unregistrations (false), in order.
QList<bool> DrawRegistrations()
{
    QList<bool> lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries("CBasePreview::RegisterDrawFun")) {
        // An entry with a callback gives true and one without gives false, so a complete drag
        // reads {true, false}.
        lst << entry.mapArgs.value("callback").toBool();
    }
    return lst;
}

// A widget that counts the double clicks reaching it.
class CDoubleClickParent : public QWidget
{
public:
    int m_nDoubleClicks = 0;

protected:
    // Qt hands a mouse event to the parent when the child leaves it ignored, so a count here shows
    // that the pane did not keep the double click for itself.
    void mouseDoubleClickEvent(QMouseEvent*) override { ++m_nDoubleClicks; }
};

} // namespace

class TestStreamPlayWindowInput : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    // Outlives the panes, which are locals of the test functions and hold a pointer to it.
    CSiteCameraPlugin m_plugin;

    static void StartEntrance(CStreamPlayWindow* pPane, unsigned int uCamera = kEntrance)
    {
        QVERIFY(StartAndWait(pPane, uCamera));
    }

    // Goes through the pane's own menu action, so a mode is entered the same way as from the menu.
    // Action 11 is the zoom item used below.
    static void Trigger(CStreamPlayWindow* pPane, int nAction)
    {
        pPane->findChild<CLiveViewMenuMgr*>()->GetAction(nAction)->trigger();
    }

private slots:
    void initTestCase()
    {
        m_host.InitTestCase();
        // Made once before the first test and not repeated in init(); doubleClick() still counts
        // on it later.
        m_host.EditSite([](sim::SiteData& site) {
            for (sim::SiteCamera& camera : site.lstCameras) {
                if (camera.nId == static_cast<int>(kZeroChannel)) camera.bZeroChannel = true;
            }
        });
    }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QRect>("video");
        // The frame takes 1 pixel on each side, so 502x302 leaves 500x300. There 4:3 is bound by
        // the height: 300 * 4 / 3 = 400 wide, x = 1 + (500 - 400) / 2 = 51. In 402x402 it is bound
        // by the width: 300 high, y = 1 + (400 - 300) / 2 = 51.
        QTest::newRow("4:3 in 402x302") << QSize(402, 302) << 1 << false << QRect(1, 1, 400, 300);
        QTest::newRow("4:3 in 502x302") << QSize(502, 302) << 1 << false << QRect(51, 1, 400, 300);
        QTest::newRow("4:3 in 402x402") << QSize(402, 402) << 1 << false << QRect(1, 51, 400, 300);
        // 500 * 9 / 16 = 281.25 is cut to 281, and half of the remaining 19 is cut to 9, so y = 1
        // + 9 = 10.
        QTest::newRow("16:9 in 502x302") << QSize(502, 302) << 2 << false << QRect(1, 10, 500, 281);
        QTest::newRow("fill") << QSize(502, 302) << 0 << false << QRect(1, 1, 500, 300);
        // Mode 3 follows the size of the picture. Without a preview there is none, and the video
        // takes the whole inner area, as in mode 0.
        QTest::newRow("picture size without preview fills") << QSize(502, 302) << 3 << false << QRect(1, 1, 500, 300);
        // 300 * 704 / 576 = 366.7 is cut to 366, and x = 1 + (500 - 366) / 2 = 68.
        QTest::newRow("picture size 704x576") << QSize(502, 302) << 3 << true << QRect(68, 1, 366, 300);
        // Taking the frame off a 1x1 pane would give -1 by -1; the expected size stops at 0 by 0.
        QTest::newRow("smaller than the frame") << QSize(1, 1) << 1 << false << QRect(1, 1, 0, 0);
    }
    void layout()
    {
        QFETCH(QSize, size);
        QFETCH(int, ratio);
        QFETCH(bool, preview);
        QFETCH(QRect, video);
        auto pPane = MakePane(&m_plugin, size);
        if (preview) {
            StartEntrance(pPane.get());
        }
        // Set after the start, so that mode 3 finds the picture size of the running preview.
        pPane->SetDisplayRatioMode(ratio);
        QCOMPARE(LiveWindow(pPane.get())->geometry(), video);
        QCOMPARE(pPane->GetVideoRect(), video);
        auto* pOnScreen = pPane->findChild<COnScreenPtzController*>();
        // The on-screen controller works in coordinates of the live window, so its rectangle has
        // the size of the video but starts at (0, 0).
        QCOMPARE(pOnScreen->GetVideoRect(), QRect(0, 0, video.width(), video.height()));
    }

    void theToolBarHeightIsCutToThePane_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("bar");
        // The bar sits on the bottom frame line: y = 100 - 1 - 26 = 73.
        QTest::newRow("fits") << 26 << QRect(1, 73, 400, 26);
        // A height of 500 is cut to 100 - 20 = 80, which gives y = 100 - 1 - 80 = 19.
        QTest::newRow("cut to height - 20") << 500 << QRect(1, 19, 400, 80);
    }
    void theToolBarHeightIsCutToThePane()
    {
        QFETCH(int, height);
        QFETCH(QRect, bar);
        auto pPane = MakePane(&m_plugin, QSize(402, 100));
        pPane->OnChangedToolBarHeight(height);
        QCOMPARE(TimeSliderBar(pPane.get())->geometry(), bar);
    }

    void theActiveRectLeavesTheToolBarFree()
    {
        // 402 x 302 pane, 4:3: video 400 x 300; the tool bar takes 26 of the lower half when shown.
        StandIn::Script::Instance().SetAnswer("CPublicClientController::IsShowPlayWindowToolbar", true);
        // Built after the answer is set, so the pane sees the tool bar as enabled from its
        // construction on.
        auto pPane = MakePane(&m_plugin);
        pPane->SetDisplayRatioMode(1);
        auto* pBar = TimeSliderBar(pPane.get());
        const int nToolBar = pBar->GetToolBarHeight();
        const QRect rcActive = pPane->findChild<COnScreenPtzController*>()->GetActiveRect();
        // A bar height of 1 or less counts as no bar, and the whole 400 x 300 video stays active.
        QCOMPARE(rcActive, QRect(0, 0, 400, nToolBar > 1 ? 151 + 150 - nToolBar : 300));
    }

    void selectionNames_data()
    {
        QTest::addColumn<bool>("styleEnabled");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("unfocused");
        // The object name carries the selection state. With the style on, a selected pane has one
        // name with focus and another without; with it off, a selected pane keeps the name of an
        // unselected one.
        QTest::newRow("style") << true << "m_pStreamPlayWindow_Selected" << "m_pStreamPlayWindow_SelectedAndNoFocused";
        QTest::newRow("no style") << false << "m_pStreamPlayWindow_NotSelected" << "m_pStreamPlayWindow_NotSelected";
    }
    void selectionNames()
    {
        QFETCH(bool, styleEnabled);
        QFETCH(QString, focused);
        QFETCH(QString, unfocused);
        QWidget host;
        // Both panes are children of one host, so focus can move between them inside a single
        // window, and the host deletes them.
        auto* pFirst = new CStreamPlayWindow(DemoActions(), {}, &m_plugin, nullptr, &host);
        auto* pSecond = new CStreamPlayWindow(DemoActions(), {}, &m_plugin, nullptr, &host);
        pSecond->move(0, 320);
        host.resize(402, 640);
        host.show();
        host.activateWindow();
        // Keyboard focus takes effect in an active window, so the focus checks below would fail
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QCOMPARE(pFirst->objectName(), QString("m_pStreamPlayWindow_NotSelected"));

        pFirst->SetSelectedStyleEnabled(styleEnabled);
        QSignalSpy spy(pFirst, &CStreamPlayWindow::SignalPlayWindowSelected);
        pFirst->SetSelected(true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(pFirst->objectName(), focused);

        pSecond->setFocus();
        QTRY_COMPARE(pFirst->objectName(), unfocused);
        pFirst->setFocus();
        QTRY_COMPARE(pFirst->objectName(), focused);

        pFirst->SetSelected(false);
        QCOMPARE(pFirst->objectName(), QString("m_pStreamPlayWindow_NotSelected"));
        // Losing focus must not give a deselected pane the SelectedAndNoFocused name.
        pSecond->setFocus();
        QCOMPARE(pFirst->objectName(), QString("m_pStreamPlayWindow_NotSelected"));
    }

    void aPressSelectsEvenWithoutPreview()
    {
        auto pPane = MakePane(&m_plugin);
        QSignalSpy spy(pPane.get(), &CStreamPlayWindow::SignalPlayWindowSelected);
        QTest::mousePress(pPane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(spy.count(), 1);
        QVERIFY(pPane->IsSelected());
        // The press selects the pane, but without a preview no draw callback may be registered.
        QCOMPARE(DrawRegistrations(), QList<bool>());
    }

    // A drag in a drawing mode draws through the library's callback from press to release.
    void aDragInZoomModeDrawsThroughTheCallback()
    {
        auto pPane = MakePane(&m_plugin);
        StartEntrance(pPane.get());
        Trigger(pPane.get(), 11);
        // Cleared after the mode is entered, so the list below holds the registrations of this
        // drag alone.
        StandIn::Journal::Instance().Clear();

        QTest::mousePress(pPane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(DrawRegistrations(), QList<bool>{true});
        QTest::mouseMove(pPane.get(), QPoint(200, 180));
        QTest::mouseRelease(pPane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 180));
        QCOMPARE(DrawRegistrations(), (QList<bool>{true, false}));
        // The box became the display region (queued from the on-screen controller).
        QTRY_VERIFY(Calls("CBasePreview::SetDisplayRegion") > 0);
    }

    // The same press as in the zoom drag, but with no mode chosen from the menu: it must leave the
    // draw callback alone.
    void aPressInModeZeroRegistersNothing()
    {
        auto pPane = MakePane(&m_plugin);
        StartEntrance(pPane.get());
        StandIn::Journal::Instance().Clear();
        QTest::mousePress(pPane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseRelease(pPane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(DrawRegistrations(), QList<bool>());
    }

    // The wheel: nothing unless the host enables wheel zoom; digital zoom while "Open Zoom" is on,
    // else an optical step (the PTZ right asked at start and at stop).
    void wheel_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("zoomOpen");
        QTest::addColumn<int>("rightChecks");
        QTest::addColumn<bool>("digitalZoom");
        QTest::newRow("off") << false << false << 0 << false;
        QTest::newRow("off, zoom open") << false << true << 0 << false;
        QTest::newRow("zoom open") << true << true << 0 << true;
        // An optical step asks for the right twice, once at start and once at stop. Digital zoom
        // does not ask for it at all and shows up as a SetDisplayRegion call instead.
        QTest::newRow("zoom closed") << true << false << 2 << false;
    }
    void wheel()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, zoomOpen);
        QFETCH(int, rightChecks);
        QFETCH(bool, digitalZoom);
        StandIn::Script::Instance().SetAnswer("CPublicClientController::IsEnableWheelControlZoom", enabled);
        auto pPane = MakePane(&m_plugin);
        StartEntrance(pPane.get());
        if (zoomOpen) {
            Trigger(pPane.get(), 11);
        }
        StandIn::Journal::Instance().Clear();

        Wheel(pPane.get(), 120);
        // Gives queued calls time to arrive, which also matters for the rows that expect nothing
        // to happen.
        QTest::qWait(20);

        QCOMPARE(RightChecks(2), rightChecks);
        QCOMPARE(Calls("CBasePreview::SetDisplayRegion") > 0, digitalZoom);
    }

    void aWheelStepDuringAnOpticalStepIsIgnored()
    {
        StandIn::Script::Instance().SetAnswer("CPublicClientController::IsEnableWheelControlZoom", true);
        auto pPane = MakePane(&m_plugin);
        StartEntrance(pPane.get());
        StandIn::Journal::Instance().Clear();
        // Fires inside the Wheel() call below, because the pane keeps processing events while the
        // optical step runs.
        QTimer::singleShot(30, pPane.get(), [&pPane] { Wheel(pPane.get(), -120); });
        Wheel(pPane.get(), 120);
        // The two checks belong to the first step. Had the nested wheel event started a step of
        // its own, there would be more.
        QCOMPARE(RightChecks(2), 2);
        // Once the step is over, the next one acts.
        Wheel(pPane.get(), -120);
        QCOMPARE(RightChecks(2), 4);
    }

    void aPaneDeletedDuringAnOpticalStep()
    {
        StandIn::Script::Instance().SetAnswer("CPublicClientController::IsEnableWheelControlZoom", true);
        // Released from its smart pointer because the timer below deletes the pane; a second owner
        // would delete it twice.
        auto* pPane = MakePane(&m_plugin).release();
        StartEntrance(pPane);
        StandIn::Journal::Instance().Clear();
        QPointer<CStreamPlayWindow> pGuard(pPane);
        QTimer::singleShot(30, pPane, [pPane] { delete pPane; });
        Wheel(pPane, 120);
        QVERIFY(pGuard.isNull());
        // The start asked for the right once. The pane is gone before the stop, so the second
        // check must not come: after the nested wait the handler may not touch the pane again.
        QCOMPARE(RightChecks(2), 1);
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
    }

    void doubleClick_data()
    {
        QTest::addColumn<unsigned int>("camera");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("zeroChannelCtrl");
        // The flag needs both the zero channel and Ctrl; the other two rows each take one of them
        // away.
        QTest::newRow("ctrl on a zero channel") << kZeroChannel << int(Qt::ControlModifier) << true;
        QTest::newRow("zero channel without ctrl") << kZeroChannel << int(Qt::NoModifier) << false;
        QTest::newRow("ctrl on another camera") << kEntrance << int(Qt::ControlModifier) << false;
    }
    void doubleClick()
    {
        QFETCH(unsigned int, camera);
        QFETCH(int, modifiers);
        QFETCH(bool, zeroChannelCtrl);
        CDoubleClickParent parent;
        auto* pPane = new CStreamPlayWindow(DemoActions(), {}, &m_plugin, nullptr, &parent);
        pPane->resize(402, 302);
        parent.resize(402, 302);
        parent.show();
        StartEntrance(pPane, camera);
        QSignalSpy spy(pPane, &CStreamPlayWindow::SignalLiveViewPlayWindowDoubleClick);

        // The live window starts at (1, 1), so the pane point (101, 51) is reported as (100, 50).
        QTest::mouseDClick(pPane, Qt::LeftButton, Qt::KeyboardModifiers(modifiers), QPoint(101, 51));

        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 100);   // in the live window, which starts at (1, 1)
        QCOMPARE(spy.at(0).at(1).toInt(), 50);
        QCOMPARE(spy.at(0).at(2).toBool(), zeroChannelCtrl);
        // The pane emits its signal and still lets the event through to its parent.
        QCOMPARE(parent.m_nDoubleClicks, 1);
    }

    // Drops: another pane of the same drag group, or a source of the accepted list.
    void acceptedDragSources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("pane, same group") << "pane" << true;
        QTest::newRow("pane, other group") << "other group" << false;
        QTest::newRow("accepted widget") << "accepted" << true;
        QTest::newRow("unknown widget") << "unknown" << false;
        QTest::newRow("no source") << "none" << false;
    }
    void acceptedDragSources()
    {
        QFETCH(QString, source);
        QFETCH(bool, accepted);
        CStreamPlayWindow target(DemoActions(), {}, &m_plugin, nullptr, nullptr);
        CStreamPlayWindow pane(DemoActions(), {}, &m_plugin, nullptr, nullptr);
        QWidget widget;
        QWidget other;
        // Accepts this one widget by identity. Another pane needs no entry here, since the drag
        // group decides for panes.
        target.SetAcceptedDragSources({&widget});
        if (source == "other group") {
            pane.SetDragGroup(1);
        }
        // Stays null for "none", the case of a drag that comes from outside the application.
        QObject* pSource = nullptr;
        if (source == "pane" || source == "other group") pSource = &pane;
        if (source == "accepted") pSource = &widget;
        if (source == "unknown") pSource = &other;
        QCOMPARE(target.IsAcceptedDragSource(pSource), accepted);
    }

    // Outside a drag of the application (no source), a drop is refused without a signal.
    void aDropWithoutSourceIsRefused()
    {
        // The spy on SignalDropEvent can record the pointer argument only if its type is
        // registered.
        qRegisterMetaType<QDropEvent*>("QDropEvent*");
        auto pPane = MakePane(&m_plugin);
        QSignalSpy spyExchange(pPane.get(), &CStreamPlayWindow::SignalExchangePlayWindow);
        QSignalSpy spyDrop(pPane.get(), &CStreamPlayWindow::SignalDropEvent);
        QMimeData mime;
        // Marks the data as if it came from a pane. The mark alone must not be enough: a hand-made
        // event has no source object, and the pane has to refuse it.
        mime.setProperty("CStreamPlayWindowDragFrom", 7);
        QDragEnterEvent enter(QPoint(50, 50), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Cleared first, so that an accepted state afterwards could come only from the pane.
        enter.ignore();
        QApplication::sendEvent(pPane.get(), &enter);
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        QApplication::sendEvent(pPane.get(), &drop);
        QCOMPARE(spyExchange.count(), 0);
        QCOMPARE(spyDrop.count(), 0);
        QVERIFY(!pPane->IsSelected());
    }
};

// QTEST_MAIN creates the QApplication the widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestStreamPlayWindowInput)
#include "tst_StreamPlayWindowInput.moc"
