// The pane's tool bar: which buttons the host's layout and the menu give,
// what each mode lays out and shows, the door flags, and that a button is
// its menu item (a click carries the item out, hiding the item hides it).
#include "ui/LiveViewMenuMgr.h"
#include "ui/PlaybackMenuManager.h"
#include "ui/StreamPlayToolBar.h"

#include <VantrelGUIToolkit/Action.h>

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using VantrelGUIToolkit::CPlayWndToolBar;
using VantrelPlayWindow::CPlaybackMenuManager;

namespace {

// Every item a button can stand for: the live items, the lock submenu (25),
// the door-lock submenu (28) and the door actions (38).
const QList<int> ALL_ITEMS{3, 4, 9, 10, 11, 13, 14, 18, 24, 25, 28, 38};

// Every playback item.
QList<int> AllPlaybackItems()
{
    QList<int> list;
    for (int i = 1; i <= 28; ++i) {
        list << i;
    }
    return list;
}

struct Fixture
{
    // The pane builds its menus before the tool bar; without playback items
    // the bar gets no playback menu.
    explicit Fixture(const QList<int>& listItems = ALL_ITEMS, bool bMenu = true,
                     const QList<int>& listPlaybackItems = QList<int>())
        : menu(&host),
          playbackMenu(&host),
          bar(Built(menu, listItems, bMenu), BuiltPlayback(playbackMenu, listPlaybackItems), &host)
    {
        host.resize(600, 40);
        bar.setGeometry(0, 0, 600, 26);
        host.show();
    }
    // The item types of a group's buttons, "-" before a hidden one.
    QString Group(CPlayWndToolBar::Side enumSide) const
    {
        QStringList list;
        for (QWidget* pWidget : bar.GetWidgets(enumSide)) {
            list << (pWidget->isVisibleTo(&host) ? "" : "-") +
                        pWidget->objectName().remove("LiveViewToolButton").replace("PlaybackToolButton", "p");
        }
        return list.join(' ');
    }
    static CLiveViewMenuMgr* Built(CLiveViewMenuMgr& menu, const QList<int>& listItems, bool bMenu)
    {
        menu.CreateMenu(listItems);
        return bMenu ? &menu : nullptr;
    }
    static CPlaybackMenuManager* BuiltPlayback(CPlaybackMenuManager& menu, const QList<int>& listItems)
    {
        menu.CreateMenu(listItems);
        return listItems.isEmpty() ? nullptr : &menu;
    }
    bool ItemVisible(int iType) const { return menu.GetAction(iType)->isVisible(); }
    bool PlaybackItemVisible(uint uId) const { return playbackMenu.GetAction(uId)->isVisible(); }

    QWidget host;
    CLiveViewMenuMgr menu;
    CPlaybackMenuManager playbackMenu;
    CStreamPlayToolBar bar;
};

} // namespace

class TestStreamPlayToolBar : public QObject
{
    Q_OBJECT
private slots:
    void DefaultLayoutInLiveMode()
    {
        Fixture f;
        f.bar.SetToolBarMode(0, false);
        // The door and lock buttons, hidden until the pane sets their flags;
        // the host's default positions: snapshot, start recording, playback.
        QCOMPARE(f.Group(CPlayWndToolBar::SideLeft), QString("-24 -26 -27 -30 -29 -31 -32 -39 -40 -41 -42"));
        QCOMPARE(f.Group(CPlayWndToolBar::SideRight), QString("4 9 13"));
        QVERIFY(!f.bar.GetLiveButton(0));   // stop preview is not shown by default
        QCOMPARE(f.bar.GetLiveButton(1)->size(), QSize(25, 25));
        QVERIFY(f.ItemVisible(4) && f.ItemVisible(24));
    }

    void WithoutPlaybackMenuThePlaybackSetIsEmpty()
    {
        Fixture f;
        f.bar.SetToolBarMode(0, false);
        f.bar.SetToolBarMode(1, true);
        QCOMPARE(f.Group(CPlayWndToolBar::SideLeft), QString());
        QCOMPARE(f.Group(CPlayWndToolBar::SideRight), QString());
        // The live items are hidden with their buttons, in the menu too ...
        QVERIFY(!f.ItemVisible(4) && !f.ItemVisible(24));
        QVERIFY(!f.bar.GetLiveButton(1)->isVisibleTo(&f.host));
        // ... and come back with the live set.
        f.bar.SetToolBarMode(0, false);
        QVERIFY(f.ItemVisible(4));
        QVERIFY(f.bar.GetLiveButton(1)->isVisibleTo(&f.host));
    }

    // The playback set: the play controls on the left (slow before fast,
    // single frame before reverse single frame, the reverse ones only with
    // reverse play), the layout's positions 8 to 11 and preview on the right.
    void PlaybackGroups_data()
    {
        QTest::addColumn<QList<int>>("listItems");
        QTest::addColumn<QList<bool>>("listShown");   // positions 8 to 11
        QTest::addColumn<bool>("bReverse");
        QTest::addColumn<QString>("strFixed");
        QTest::addColumn<QString>("strConfigured");
        const QList<bool> listDefault{1, 1, 0, 0};
        QTest::newRow("playback") << AllPlaybackItems() << listDefault << false << "p2 p3 p4 p6 p5 p8" << "p17 p22 p28";
        QTest::newRow("playback and reverse")
            << AllPlaybackItems() << listDefault << true << "p1 p2 p3 p4 p6 p5 p8 p7" << "p17 p22 p28";
        QTest::newRow("all four kinds")
            << AllPlaybackItems() << QList<bool>{1, 1, 1, 1} << true << "p1 p2 p3 p4 p6 p5 p8 p7" << "p17 p22 p9 p23 p28";
        // The card-record window's items: no reverse buttons even for a
        // camera that plays in reverse, no download.
        QTest::newRow("card-record items")
            << QList<int>{2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 17, 18, 22, 24, 28} << QList<bool>{1, 1, 1, 1} << true
            << "p2 p3 p4 p6 p5 p8" << "p17 p22 p9 p28";
        QTest::newRow("no preview item") << QList<int>{1, 2, 17} << listDefault << true << "p1 p2" << "p17";
    }
    void PlaybackGroups()
    {
        QFETCH(QList<int>, listItems);
        QFETCH(QList<bool>, listShown);
        QFETCH(bool, bReverse);
        QFETCH(QString, strFixed);
        QFETCH(QString, strConfigured);
        ToolbarStruct struConfig;
        for (int i = 0; i < 4; ++i) {
            struConfig.arrShow[8 + i] = listShown[i];
        }
        Fixture f(ALL_ITEMS, true, listItems);
        f.bar.SetToolbarConfig(struConfig);
        f.bar.SetToolBarMode(0, false);
        f.bar.SetToolBarMode(1, bReverse);
        QCOMPARE(f.Group(CPlayWndToolBar::SideLeft), strFixed);
        QCOMPARE(f.Group(CPlayWndToolBar::SideRight), strConfigured);
        for (QToolButton* pButton : f.bar.findChildren<QToolButton*>(QRegularExpression("PlaybackToolButton"))) {
            QCOMPARE(pButton->size(), QSize(25, 25));
        }
        // Every playback item with a button is shown, the others hidden; the
        // live items are hidden with their buttons.
        for (uint uId : {1u, 7u}) {
            if (listItems.contains(int(uId))) {
                QCOMPARE(f.PlaybackItemVisible(uId), bReverse);
            }
        }
        if (listItems.contains(3)) {
            QVERIFY(f.PlaybackItemVisible(3));   // pause, hidden in the menu until now
        }
        QVERIFY(!f.ItemVisible(4));

        // Back to live: the playback items go, the live ones come back.
        f.bar.SetToolBarMode(0, false);
        QVERIFY(!f.PlaybackItemVisible(2));
        QVERIFY(f.ItemVisible(4));
        QCOMPARE(f.Group(CPlayWndToolBar::SideRight), QString("4 9 13"));
    }

    void APlaybackButtonIsItsMenuItem()
    {
        Fixture f(ALL_ITEMS, true, AllPlaybackItems());
        f.bar.SetToolBarMode(1, true);
        QSignalSpy triggered(&f.playbackMenu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);
        QSignalSpy pressed(&f.bar, &CStreamPlayToolBar::SignalToolButtonPressed);
        QToolButton* pPreview = f.bar.GetFixedPlaybackButton(28);
        QVERIFY(pPreview && pPreview->isEnabled());   // the way back to live view starts enabled
        QTest::mouseClick(pPreview, Qt::LeftButton);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.first().at(0).value<VantrelPlayWindow::PlaybackMenuParam>().uMenuId, 28u);
        QToolButton* pPlay = f.bar.GetFixedPlaybackButton(2);
        QVERIFY(!pPlay->isEnabled());
        f.playbackMenu.SetActionEnabled(2, true);
        QVERIFY(pPlay->isEnabled());

        // The record button of the playback set is the clip button; the
        // live one keeps its state.
        f.bar.SetRecordButtonVisible(false);
        QVERIFY(!f.bar.GetPlaybackButton(9)->isVisibleTo(&f.host));
        QVERIFY(f.bar.GetPlaybackButton(8)->isVisibleTo(&f.host));
        f.bar.SetToolBarMode(0, false);
        QVERIFY(f.bar.GetLiveButton(2)->isVisibleTo(&f.host));
    }

    void WithoutLiveViewMenuThereAreNoButtons()
    {
        Fixture f(ALL_ITEMS, false);
        f.bar.SetToolBarMode(0, false);
        f.bar.SetDoorActionButtonsVisible(true);
        f.bar.SetRecordButtonVisible(true);
        f.bar.SetToolBarMode(1, false);
        f.bar.SetToolbarConfig(ToolbarStruct());
        f.bar.SetToolBarMode(0, false);
        QCOMPARE(f.bar.findChildren<QToolButton*>(QRegularExpression("LiveViewToolButton")).size(), 0);
    }

    void PositionsOfTheHostsLayout_data()
    {
        QTest::addColumn<QList<int>>("listKinds");   // kinds of positions 0 to 11
        QTest::addColumn<QList<bool>>("listShown");
        QTest::addColumn<QString>("strConfigured");
        const QList<int> listDefault{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("all live kinds shown")
            << listDefault << QList<bool>{1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0} << "3 4 9 10 14 11 13 18";
        QTest::newRow("reordered") << QList<int>{7, 0, 5, 1, 2, 3, 4, 6, 8, 9, 10, 11}
                                   << QList<bool>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0} << "18 3 11";
        // A playback kind at a live position and a live kind at a playback
        // position give no button.
        QTest::newRow("kinds outside their positions") << QList<int>{9, 1, 2, 3, 4, 5, 6, 7, 3, 9, 10, 11}
                                                       << QList<bool>{1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0} << "4";
        QTest::newRow("nothing shown") << listDefault << QList<bool>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << "";
    }
    void PositionsOfTheHostsLayout()
    {
        QFETCH(QList<int>, listKinds);
        QFETCH(QList<bool>, listShown);
        QFETCH(QString, strConfigured);
        ToolbarStruct struConfig;
        for (int i = 0; i < ToolbarStruct::kPositions; ++i) {
            struConfig.arrButtonKind[i] = listKinds[i];
            struConfig.arrShow[i] = listShown[i];
        }
        Fixture f;
        f.bar.SetToolbarConfig(struConfig);
        f.bar.SetToolBarMode(0, false);
        QCOMPARE(f.Group(CPlayWndToolBar::SideRight), strConfigured);
    }

    void ShowFlagOffRemovesTheButtonNotTheItem()
    {
        Fixture f;
        f.bar.SetToolBarMode(0, false);
        QPointer<QToolButton> pSnapshot = f.bar.GetLiveButton(1);
        QVERIFY(pSnapshot);
        ToolbarStruct struConfig;
        struConfig.arrShow[1] = false;   // snapshot
        f.bar.SetToolbarConfig(struConfig);
        f.bar.SetToolBarMode(0, false);
        QVERIFY(pSnapshot.isNull());
        QCOMPARE(f.Group(CPlayWndToolBar::SideRight), QString("9 13"));
        QVERIFY(f.ItemVisible(4));   // the menu item stays
        // Shown again: a new button for the same item.
        f.bar.SetToolbarConfig(ToolbarStruct());
        f.bar.SetToolBarMode(0, false);
        QCOMPARE(f.Group(CPlayWndToolBar::SideRight), QString("4 9 13"));
    }

    void AButtonIsItsMenuItem()
    {
        Fixture f;
        f.bar.SetToolBarMode(0, false);
        QSignalSpy triggered(&f.menu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered);
        QSignalSpy pressed(&f.bar, &CStreamPlayToolBar::SignalToolButtonPressed);
        QToolButton* pSnapshot = f.bar.GetLiveButton(1);
        QVERIFY(!pSnapshot->isEnabled());   // as its item, until a live view runs
        f.menu.SetActionEnabled(4, true);
        QVERIFY(pSnapshot->isEnabled());
        // The press is reported before the button takes the click.
        connect(pSnapshot, &QToolButton::pressed, [&] { QCOMPARE(pressed.size(), 1); });
        QTest::mouseClick(pSnapshot, Qt::LeftButton);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.first().at(0).toInt(), int(CLiveViewMenuMgr::ActionSnapshot));
        // A press on the bar itself is no button press.
        QTest::mousePress(&f.bar, Qt::LeftButton, Qt::NoModifier, QPoint(300, 13));
        QCOMPARE(pressed.size(), 1);
        // The button follows the item.
        f.menu.SetActionEnabled(4, false);
        QVERIFY(!pSnapshot->isEnabled());
        f.menu.SetActionVisible(4, false);
        QVERIFY(!pSnapshot->isVisibleTo(&f.host));
    }

    void ConfigButtonAsksForBasicConfigurationWhileTheSubmenuExists()
    {
        ToolbarStruct struConfig;
        struConfig.arrShow[7] = true;   // config
        Fixture f;
        f.bar.SetToolbarConfig(struConfig);
        f.bar.SetToolBarMode(0, false);
        f.menu.SetActionEnabled(18, true);
        QSignalSpy triggered(&f.menu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered);
        f.bar.GetLiveButton(7)->click();
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.first().at(0).toInt(), int(CLiveViewMenuMgr::ActionRemoteConfig));
        triggered.clear();
        f.menu.SetConfigSubMenu(true);
        f.bar.GetLiveButton(7)->click();
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.first(), (QList<QVariant>{QVariant::fromValue(CLiveViewMenuMgr::ActionConfigBasic), 0, 1u}));
    }

    void WithoutPlaybackItemNoPlaybackButton()
    {
        Fixture f({3, 4, 9});
        f.bar.SetToolBarMode(0, false);
        QCOMPARE(f.Group(CPlayWndToolBar::SideRight), QString("4 9"));
        QVERIFY(!f.bar.GetLiveButton(6));
        f.bar.OnShowPlaybackRelayMenu();   // nothing to pop up
    }

    void DoorFlagsSurviveThePlaybackSet()
    {
        Fixture f;
        f.bar.SetToolBarMode(0, false);
        f.bar.SetUnlockDoorButtonVisible(true);
        QCOMPARE(f.Group(CPlayWndToolBar::SideLeft), QString("24 -26 -27 -30 -29 -31 -32 -39 -40 -41 -42"));
        f.bar.SetLockButtonsVisible(true);
        f.bar.SetDoorLockButtonsVisible(true, false, true, false);
        f.bar.SetDoorActionButtonsVisible(true);
        f.bar.SetUnlockDoorButtonVisible(false);
        const QString strDoors("-24 26 27 30 -29 31 -32 39 40 41 42");
        QCOMPARE(f.Group(CPlayWndToolBar::SideLeft), strDoors);
        f.bar.SetToolBarMode(1, false);
        f.bar.SetDoorActionButtonsVisible(false);   // kept for the next live layout
        QVERIFY(!f.bar.GetFixedLiveButton(39)->isVisibleTo(&f.host));
        f.bar.SetDoorActionButtonsVisible(true);
        QVERIFY(!f.bar.GetFixedLiveButton(39)->isVisibleTo(&f.host));
        f.bar.SetToolBarMode(0, false);
        QCOMPARE(f.Group(CPlayWndToolBar::SideLeft), strDoors);
    }

    void RecordButtonOfTheLiveSet()
    {
        Fixture f;
        f.bar.SetToolBarMode(0, false);
        f.bar.SetRecordButtonVisible(false);
        QCOMPARE(f.Group(CPlayWndToolBar::SideRight), QString("4 -9 13"));
        f.bar.SetToolBarMode(1, false);
        f.bar.SetRecordButtonVisible(true);   // the playback set has none
        QVERIFY(!f.bar.GetLiveButton(2)->isVisibleTo(&f.host));
    }

    void HiddenButtonsLeaveNoGap()
    {
        Fixture f;
        f.bar.SetToolBarMode(0, false);
        f.bar.SetUnlockDoorButtonVisible(true);
        f.bar.SetDoorActionButtonsVisible(true);
        f.bar.LayoutAll();
        QCOMPARE(f.bar.GetFixedLiveButton(24)->x(), CPlayWndToolBar::MARGIN);
        QCOMPARE(f.bar.GetFixedLiveButton(39)->x(), CPlayWndToolBar::MARGIN + 25 + CPlayWndToolBar::SPACING);
        QCOMPARE(f.bar.GetLiveButton(6)->geometry().right(), 600 - CPlayWndToolBar::MARGIN - 1);
    }
};

QTEST_MAIN(TestStreamPlayToolBar)
#include "tst_StreamPlayToolBar.moc"
