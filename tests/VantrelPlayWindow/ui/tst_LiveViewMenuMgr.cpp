// The live-view menu: which items a list of codes builds and where, what
// each choice emits, the lookups, the state flips, and the submenus that
// change before each popup (talk channels, configuration).
#include "ui/LiveViewMenuMgr.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/Menu.h>

using VantrelGUIToolkit::CAction;
using VantrelGUIToolkit::CMenu;
typedef CLiveViewMenuMgr M;

// QTest data columns and QFETCH hold their values in a QVariant, so a list of codes can be a
// column only if its type is known to the metatype system.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Gives the codes 1 to 44 in ascending order, both ends included. Tests use it to ask for
// everything the menu can build.
QList<int> AllCodes()
{
    QList<int> lst;
    for (int i = 1; i <= 44; ++i) {
        lst.append(i);
    }
    return lst;
}

// The menu as texts, "-" for a separator.
QStringList Texts(const QMenu* pMenu)
{
    QStringList lst;
    // QMenu keeps its separators in the same action list as its items, so a comparison of texts
    // also checks where the groups begin and end.
    for (const QAction* pAction : pMenu->actions()) {
        lst.append(pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
    }
    return lst;
}

// Declared ahead because MainMenu calls it and its definition comes further down.
QMenu* MenuOf(const QAction* pAction);

// Finds the main menu by elimination: it starts with the menus directly owned by the pane and
// strikes out each one that hangs under an action placed in some menu. What is left must be
// exactly one.
QMenu* MainMenu(const QWidget& pane)
{
    // The main menu is the one pane-owned menu that no placed item holds.
    QList<QMenu*> lstMenus = pane.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    // The search is recursive, since the actions may belong to the menus and not to the pane
    // itself.
    for (QAction* pAction : pane.findChildren<QAction*>()) {
        // Having a menu is not enough to be a holder. A QMenu also owns a menuAction whose menu()
        // is that same QMenu, so without the MenuOf check the main menu would strike itself out.
        if (pAction->menu() && MenuOf(pAction)) {
            lstMenus.removeAll(pAction->menu());
        }
    }
    // Null means that no menu or more than one was left, so callers check the result before they
    // read the items.
    return lstMenus.size() == 1 ? lstMenus.first() : nullptr;
}

// The menu an item was placed in.
QMenu* MenuOf(const QAction* pAction)
{
    // associatedWidgets lists the widgets an action was added to, and the first QMenu among them
    // is taken. The action itself must not be null.
    for (QWidget* pWidget : pAction->associatedWidgets()) {
        if (QMenu* pMenu = qobject_cast<QMenu*>(pWidget)) {
            return pMenu;
        }
    }
    return nullptr;
}

// Runs the popup, closing whatever menu opens; returns whether one opened.
bool RunPopup(M& mgr)
{
    bool bOpened = false;
    // The timer is queued before the popup call, so it fires in whichever event loop runs next:
    // one inside PopupMenu if that call blocks, otherwise the processEvents below. Queued after
    // the call, it could never close a blocking popup.
    QTimer::singleShot(0, [&bOpened]() {
        if (QWidget* pPopup = QApplication::activePopupWidget()) {
            bOpened = true;
            pPopup->close();
        }
    });
    mgr.PopupMenu(QPoint(10, 10));
    // Lets the timer fire before this function returns, if it has not yet done so. The lambda
    // writes to a local variable by reference and must not outlive it.
    QCoreApplication::processEvents();
    return bOpened;
}

// The three arguments of SignalLiveViewActionTriggered in their order, so that tests can compare
// them by name.
struct Triggered
{
    int nType;
    // The chosen relay time in seconds for code 13, and -1 for the plain choices.
    int nRelay;
    // Counted from 1, and also 1 for choices that have nothing to do with channels.
    uint nChannel;
};

// Reads only the newest emission, and the spy must hold at least one. Tests that need an exact
// number of emissions check the count themselves.
Triggered LastTriggered(const QSignalSpy& spy)
{
    const QList<QVariant> args = spy.last();
    return {args.at(0).toInt(), args.at(1).toInt(), args.at(2).toUInt()};
}

} // namespace

// Each test builds its own pane and manager, with the pane declared first so that it is destroyed
// last. A slot ending in _data fills the table for the slot of the same name, which then runs once
// per row.
class tst_LiveViewMenuMgr : public QObject
{
    Q_OBJECT

private slots:
    void emptyListBuildsNothing();
    void mainMenuLayout_data();
    void mainMenuLayout();
    void enabledAtBuild();
    void relayTimeChoice_data();
    void relayTimeChoice();
    void getActionNulls_data();
    void getActionNulls();
    void otherSnapshotNeedsFive();
    void plainChoicesEmitTheirCode();
    void fireInfoItems_data();
    void fireInfoItems();
    void toggledAndDoorSignals();
    void talkChannels();
    void talkingHasNoChannels();
    void configSubMenu();
    void showElecAction_data();
    void showElecAction();
    void stateFlips_data();
    void stateFlips();
    void openState();
    void popupMenuShowSignal_data();
    void popupMenuShowSignal();
    void secondCreateKeepsMainMenu();
};

void tst_LiveViewMenuMgr::emptyListBuildsNothing()
{
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu({});
    // Goes one past each end of the code range, 0 and 45, so that the lookup's bounds are tried as
    // well.
    for (int i = 0; i <= 45; ++i) {
        QVERIFY2(!mgr.GetAction(i), qPrintable(QString::number(i)));
    }
    QVERIFY(pane.findChildren<QMenu*>().isEmpty());
    QVERIFY(!mgr.GetRelayTimeMenu());
    // With no menu built, asking for the popup must simply open nothing.
    QVERIFY(!RunPopup(mgr));
}

void tst_LiveViewMenuMgr::mainMenuLayout_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("texts");

    // The result is in menu order and not in list order: code 4, Snapshot, stands before code 13,
    // Playback, and their group ends with a separator.
    QTest::newRow("snapshot and playback") << QList<int>{13, 4}
                                           << QStringList{"Snapshot", "Playback", "-"};
    QTest::newRow("order of the list does not matter") << QList<int>{4, 13} << QStringList{"Snapshot", "Playback", "-"};
    // Codes 1 and 2 leave only the separator at the top. Some texts occur more than once, such as
    // Unlock Door, so it is the position in the list that tells the items apart.
    QTest::newRow("every code") << AllCodes()
                                << QStringList{"-", "Stop Preview", "-",
                                               "Snapshot", "Other Snapshot", "Start Recording", "Open Window PTZ Control",
                                               "Open Zoom", "Enable Track", "Playback", "Fire Info", "-",
                                               "Start Talking", "Start IP Talking", "Open Sound", "-",
                                               "Camera State", "Config", "VCA Configuration", "Synchronize Time",
                                               "Enable Temperature Display", "Enabled Manual Thermometry",
                                               "FishEye Expansion", "Start Ball Linkage", "Panoramic View",
                                               "Linkage Access Point", "-",
                                               "Unlock Door", "Unlock Door", "Unlock Door", "Door Action"};
    // Only 17 to 20, 35 and 36 close the device group with a separator.
    QTest::newRow("device items without a separator") << QList<int>{21, 22, 34, 37, 24}
                                                     << QStringList{"FishEye Expansion", "Start Ball Linkage",
                                                                    "Panoramic View", "Linkage Access Point",
                                                                    "Unlock Door"};
    QTest::newRow("device items with a separator") << QList<int>{35, 21, 24}
                                                  << QStringList{"Enabled Manual Thermometry", "FishEye Expansion", "-",
                                                                 "Unlock Door"};
    // Codes 1 and 2 build their items and a separator, but the items enter the menu only through
    // ShowElecAction and ShowSirenAction.
    QTest::newRow("elec and siren are not placed") << QList<int>{1, 2, 3}
                                                  << QStringList{"-", "Stop Preview", "-"};
    // These codes belong inside submenus. Without the code of their holder the main menu still
    // exists, but stays empty.
    QTest::newRow("holders only with their submenu codes") << QList<int>{6, 7, 8, 26, 29, 39, 43}
                                                          << QStringList{};
}

void tst_LiveViewMenuMgr::mainMenuLayout()
{
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, texts);
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu(codes);
    QMenu* pMain = MainMenu(pane);
    // An empty main menu is a valid result for some rows, a missing one is not, so the pointer is
    // checked before the texts.
    QVERIFY(pMain);
    QCOMPARE(Texts(pMain), texts);
}

void tst_LiveViewMenuMgr::enabledAtBuild()
{
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu(AllCodes());
    // These codes must start disabled, and the other items must start enabled.
    const QList<int> lstDisabled = {3, 4, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20};
    for (int i = 1; i <= 42; ++i) {
        // Codes for which GetAction returns null, such as 5, 23 and 33, are passed over here.
        // getActionNulls covers them.
        if (CAction* pAction = mgr.GetAction(i)) {
            QVERIFY2(pAction->isEnabled() == !lstDisabled.contains(i), qPrintable(QString::number(i)));
        }
    }
    // Codes 1 and 2 report through their toggled state, which only a checkable action has.
    QVERIFY(mgr.GetAction(1)->isCheckable());
    QVERIFY(mgr.GetAction(2)->isCheckable());
}

void tst_LiveViewMenuMgr::relayTimeChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    // The rows take the first, a middle and the last entry of the relay menu, pairing the index
    // with the seconds to be sent: index 2 is 3min, so 3 * 60 = 180.
    QTest::newRow("30s") << 0 << "30s" << 30;
    QTest::newRow("3min") << 2 << "3min" << 180;
    QTest::newRow("10min") << 5 << "10min" << 600;
}

void tst_LiveViewMenuMgr::relayTimeChoice()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, seconds);
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu({13, 4});
    CMenu* pRelay = mgr.GetRelayTimeMenu();
    QVERIFY(pRelay);
    QCOMPARE(Texts(pRelay), (QStringList{"30s", "1min", "3min", "5min", "8min", "10min"}));
    // The item's own submenu and both getters must give the same menu object, not equal copies.
    QCOMPARE(mgr.GetAction(13)->menu(), pRelay);
    QCOMPARE(mgr.GetPlaybackRelayMenu(), pRelay);

    QSignalSpy spy(&mgr, &M::SignalLiveViewActionTriggered);
    QAction* pItem = pRelay->actions().at(index);
    QCOMPARE(pItem->text(), text);
    pItem->trigger();
    QCOMPARE(spy.count(), 1);
    const Triggered t = LastTriggered(spy);
    // A relay entry reports the code of the playback item that holds it, and the seconds tell the
    // entries apart.
    QCOMPARE(t.nType, 13);
    QCOMPARE(t.nRelay, seconds);
    QCOMPARE(t.nChannel, 1u);
}

void tst_LiveViewMenuMgr::getActionNulls_data()
{
    QTest::addColumn<int>("code");
    // These codes have no item even when all are asked for. 0, 45 and -1 lie outside the range,
    // while 5 and 33 build submenus that GetAction does not return.
    for (int nCode : {0, 5, 23, 33, 45, -1}) {
        QTest::newRow(qPrintable(QString::number(nCode))) << nCode;
    }
}

void tst_LiveViewMenuMgr::getActionNulls()
{
    QFETCH(int, code);
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu(AllCodes());
    QVERIFY(!mgr.GetAction(code));
    // Callers may name a code without checking that its item was built, so both setters have to
    // pass over a null lookup.
    mgr.SetActionEnabled(code, true);  // no item: nothing happens
    mgr.SetActionVisible(code, false);
}

void tst_LiveViewMenuMgr::otherSnapshotNeedsFive()
{
    {
        QWidget pane;
        M mgr(&pane);
        // The three snapshot codes are listed but their holder 5 is not, so none of them is built.
        mgr.CreateMenu({6, 7, 8, 4});
        QVERIFY(!mgr.GetAction(6));
        QVERIFY(!mgr.GetAction(7));
        QVERIFY(!mgr.GetAction(8));
    }
    QWidget pane;
    M mgr(&pane);
    // The reverse case: 5 alone brings in 6, 7 and 8, though the list does not name them.
    mgr.CreateMenu({5});
    QVERIFY(!mgr.GetAction(5));
    // GetAction(5) gives null, so the submenu is reached through the menu in which one of its
    // items was placed.
    QMenu* pOther = MenuOf(mgr.GetAction(6));
    QVERIFY(pOther);
    QCOMPARE(Texts(pOther), (QStringList{"Print Snapshot", "Email Snapshot", "Custom Snapshot"}));
    QCOMPARE(pOther->title(), QStringLiteral("Other Snapshot"));

    // Without 13 in the list, there is no playback item even after a later list with 13's relays.
    QWidget pane2;
    M mgr2(&pane2);
    // Here 13 and 4 arrive in two separate calls, unlike the single list {13, 4} of
    // relayTimeChoice. Split like this they give neither the playback item nor its relay menu.
    mgr2.CreateMenu({13});
    mgr2.CreateMenu({4});
    QVERIFY(!mgr2.GetAction(13));
    QVERIFY(!mgr2.GetRelayTimeMenu());
}

void tst_LiveViewMenuMgr::plainChoicesEmitTheirCode()
{
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu(AllCodes());
    QSignalSpy spy(&mgr, &M::SignalLiveViewActionTriggered);
    // Codes whose choice sends exactly their own number. 1 and 2 are absent because they report as
    // toggled, and the holders of submenus because only their entries report.
    const QList<int> lstPlain = {3, 4, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                 24, 26, 27, 29, 30, 31, 32, 34, 35, 36, 37};
    for (int nCode : lstPlain) {
        CAction* pAction = mgr.GetAction(nCode);
        QVERIFY2(pAction, qPrintable(QString::number(nCode)));
        // Many of these items are built disabled, and a user can only choose an enabled one.
        pAction->setEnabled(true);
        pAction->trigger();
        QVERIFY2(spy.count() == 1, qPrintable(QString::number(nCode)));
        const Triggered t = LastTriggered(spy);
        QCOMPARE(t.nType, nCode);
        QCOMPARE(t.nRelay, -1);
        QCOMPARE(t.nChannel, 1u);
        // Clearing after each code lets the count of 1 above prove that no choice emits twice.
        spy.clear();
    }
    // Holders of submenus and the door actions do not reach this signal.
    for (int nCode : {13, 25, 28, 38, 39, 40, 41, 42}) {
        mgr.GetAction(nCode)->trigger();
    }
    QCOMPARE(spy.count(), 0);

    // An additional item set from outside ends the slot without a signal.
    CAction* pExtra = new CAction(QStringLiteral("Extra"), &pane);
    // The test connects the extra item to the manager's own slot, so the slot meets an action that
    // none of its codes stands for.
    connect(pExtra, &QAction::triggered, &mgr, &M::OnActionTriggered);
    mgr.SetAdditionalAction(pExtra);
    // The additional item goes to the very end, after the last group.
    QCOMPARE(MainMenu(pane)->actions().last(), pExtra);
    pExtra->trigger();
    QCOMPARE(spy.count(), 0);
}

void tst_LiveViewMenuMgr::fireInfoItems_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("codes");
    // The mode decides whether code 2, Show Max. Temperature Info, is present: 0 leaves it out, 1
    // includes it. These codes are numbered apart from the menu codes, so 1 here is not the item
    // GetAction(1) returns.
    QTest::newRow("mode 0") << 0
                            << QStringList{"Show Fire Region", "Show Max. Temperature Region", "Show Fire Target"}
                            << QList<int>{1, 3, 4};
    QTest::newRow("mode 1") << 1
                            << QStringList{"Show Fire Region", "Show Max. Temperature Info",
                                           "Show Max. Temperature Region", "Show Fire Target"}
                            << QList<int>{1, 2, 3, 4};
}

void tst_LiveViewMenuMgr::fireInfoItems()
{
    QFETCH(int, mode);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, codes);
    QWidget pane;
    M mgr(&pane);
    // The mode is set before CreateMenu, which builds the entries to match it.
    mgr.SetFireInfoMode(mode);
    mgr.CreateMenu({33});
    QVERIFY(!mgr.GetAction(33));
    QMenu* pMain = MainMenu(pane);
    QVERIFY(pMain);
    // Code 33 is the only one in the list, so its holder is the first entry of the main menu.
    // GetAction cannot supply it.
    QMenu* pFire = pMain->actions().first()->menu();
    QVERIFY(pFire);
    QCOMPARE(pFire->title(), QStringLiteral("Fire Info"));
    QCOMPARE(Texts(pFire), texts);

    // Checks every entry at once, so each trigger in the loop goes from checked to unchecked and
    // must report false.
    mgr.SetFireInfoChecked(true);
    QSignalSpy spy(&mgr, &M::SignalLiveViewCheckActionTriggered);
    QList<int> lstEmitted;
    for (QAction* pItem : pFire->actions()) {
        QVERIFY(pItem->isChecked());
        pItem->trigger();  // unchecks
        QCOMPARE(spy.last().at(1).toBool(), false);
        lstEmitted.append(spy.last().at(0).toInt());
    }
    // Comparing the whole list checks the order of the codes and that each entry sent its own.
    QCOMPARE(lstEmitted, codes);
}

void tst_LiveViewMenuMgr::toggledAndDoorSignals()
{
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu({1, 2, 38});
    QSignalSpy spyToggled(&mgr, &M::SignalLiveViewActionToggled);
    // One item is changed by setChecked and the other by trigger. Both ways change the checked
    // state, so both must reach the toggled signal.
    mgr.GetAction(1)->setChecked(true);
    mgr.GetAction(2)->trigger();
    QCOMPARE(spyToggled.count(), 2);
    QCOMPARE(spyToggled.at(0).at(0).toInt(), 1);
    QCOMPARE(spyToggled.at(0).at(1).toBool(), true);
    QCOMPARE(spyToggled.at(1).at(0).toInt(), 2);

    QSignalSpy spyDoor(&mgr, &M::SignalDoorActionTriggered);
    QSignalSpy spyTriggered(&mgr, &M::SignalLiveViewActionTriggered);
    for (int nCode : {39, 40, 41, 42}) {
        mgr.GetAction(nCode)->trigger();
        QCOMPARE(spyDoor.last().at(0).toInt(), nCode);
    }
    // The four door entries have a signal of their own, and the general one must stay silent for
    // them.
    QCOMPARE(spyDoor.count(), 4);
    QCOMPARE(spyTriggered.count(), 0);
    QCOMPARE(Texts(mgr.GetAction(38)->menu()), (QStringList{"Open Door", "Close Door", "Remain Open", "Remain Closed"}));
    QVERIFY(!mgr.GetDoorActionMenu());
}

void tst_LiveViewMenuMgr::talkChannels()
{
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu({14});
    CAction* pTalk = mgr.GetAction(14);
    QVERIFY(pTalk->menu());
    // Right after the build the talk item holds a submenu without entries. They appear once the
    // number of channels is set.
    QVERIFY(pTalk->menu()->actions().isEmpty());

    mgr.SetVoiceTalkChannelNum(3);
    // The same number again must not append a second set of channels.
    mgr.SetVoiceTalkChannelNum(3);
    QMenu* pChannels = pTalk->menu();
    QVERIFY(pChannels);
    QCOMPARE(Texts(pChannels), (QStringList{"channel1", "channel2", "channel3"}));

    QSignalSpy spy(&mgr, &M::SignalLiveViewActionTriggered);
    // Entry index 1 is channel2, so the signal has to carry channel 2: the index plus one.
    pChannels->actions().at(1)->trigger();
    QCOMPARE(spy.count(), 1);
    const Triggered t = LastTriggered(spy);
    QCOMPARE(t.nType, 14);
    QCOMPARE(t.nRelay, -1);
    QCOMPARE(t.nChannel, 2u);

    mgr.SetVoiceTalkChannelNum(2);
    QCOMPARE(Texts(pTalk->menu()), (QStringList{"channel1", "channel2"}));
    // One channel leaves nothing to choose from, so the submenu goes and the item itself starts
    // the talk.
    mgr.SetVoiceTalkChannelNum(1);
    QVERIFY(!pTalk->menu());
    pTalk->trigger();
    // The emission before this one carried channel 2, so reading 1 here also proves that the item
    // itself has emitted.
    QCOMPARE(LastTriggered(spy).nChannel, 1u);
}

void tst_LiveViewMenuMgr::talkingHasNoChannels()
{
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu({14});
    mgr.SetVoiceTalkChannelNum(2);
    QMenu* pChannels = mgr.GetAction(14)->menu();
    QVERIFY(pChannels);
    // Fetched while the submenu still hangs on the item, because the next call takes it off.
    QAction* pSecond = pChannels->actions().at(1);

    mgr.SetTalkActionState(true);
    QVERIFY(!mgr.GetAction(14)->menu());
    QCOMPARE(mgr.GetAction(14)->text(), QStringLiteral("Stop Talking"));
    // The channel menu is only detached during a talk, not destroyed, and this getter gives access
    // to it meanwhile.
    QCOMPARE(mgr.GetVoiceTalkChannelMenu(), pChannels);
    QSignalSpy spy(&mgr, &M::SignalLiveViewActionTriggered);
    mgr.GetAction(14)->trigger();
    QCOMPARE(LastTriggered(spy).nType, 14);
    QCOMPARE(LastTriggered(spy).nChannel, 1u);
    // A channel item chosen while talking is no talk request.
    pSecond->trigger();
    QCOMPARE(LastTriggered(spy).nType, 0);
    QCOMPARE(LastTriggered(spy).nChannel, 1u);

    mgr.SetTalkActionState(false);
    // The same menu object returns to the item after the talk, and the getter gives null again.
    QCOMPARE(mgr.GetAction(14)->menu(), pChannels);
    QVERIFY(!mgr.GetVoiceTalkChannelMenu());
}

void tst_LiveViewMenuMgr::configSubMenu()
{
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu({18});
    CAction* pConfig = mgr.GetAction(18);
    pConfig->setEnabled(true);
    QVERIFY(!mgr.GetConfigMenu());
    QVERIFY(!mgr.GetAction(43));
    QSignalSpy spy(&mgr, &M::SignalLiveViewActionTriggered);

    mgr.SetConfigSubMenu(true);
    // Called twice on purpose: a repeated switch must not double the entries or their connections.
    mgr.SetConfigSubMenu(true);
    QVERIFY(mgr.GetConfigMenu());
    QCOMPARE(pConfig->menu(), mgr.GetConfigMenu());
    QCOMPARE(Texts(mgr.GetConfigMenu()), (QStringList{"Basic", "Advanced"}));
    // While the item holds the submenu, choosing it sends nothing. Only Basic and Advanced report,
    // as 43 and 44.
    pConfig->trigger();
    QCOMPARE(spy.count(), 0);
    mgr.GetAction(43)->trigger();
    mgr.GetAction(44)->trigger();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 43);
    QCOMPARE(spy.at(1).at(0).toInt(), 44);

    // Back to the plain item: one signal per choice, however often it was switched.
    spy.clear();
    mgr.SetConfigSubMenu(false);
    mgr.SetConfigSubMenu(false);
    QVERIFY(!mgr.GetConfigMenu());
    QVERIFY(!pConfig->menu());
    pConfig->trigger();
    // A connection made again on each switch back would give two signals here instead of one.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 18);
}

void tst_LiveViewMenuMgr::showElecAction_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("texts");
    // Each goes before the first item, so the siren shown second comes first.
    QTest::newRow("before the first item") << QList<int>{1, 2, 3, 4}
                                           << QStringList{"-", "Open Siren", "Open Elec", "Stop Preview", "-", "Snapshot", "-"};
    // With no item to stand in front of, the show calls add nothing.
    QTest::newRow("only separators") << QList<int>{1, 2} << QStringList{"-"};
    // The holder of a submenu does not count as a first item, so here too nothing is added.
    QTest::newRow("only a submenu holder") << QList<int>{1, 2, 33} << QStringList{"-", "Fire Info", "-"};
}

void tst_LiveViewMenuMgr::showElecAction()
{
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, texts);
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu(codes);
    QMenu* pMain = MainMenu(pane);
    mgr.ShowElecAction();
    // The second call must not insert the item again. The expected texts hold Open Elec at most
    // once.
    mgr.ShowElecAction();
    mgr.ShowSirenAction();
    QCOMPARE(Texts(pMain), texts);
    mgr.HideElecAction();
    mgr.HideSirenAction();
    // Hiding takes the item out of the menu but keeps the object, so the setters below still work
    // on it.
    QVERIFY(!pMain->actions().contains(mgr.GetAction(1)));
    QVERIFY(!pMain->actions().contains(mgr.GetAction(2)));

    mgr.SetElecChecked(true);
    QVERIFY(mgr.GetAction(1)->isChecked());
    mgr.SetElecState(true);
    QCOMPARE(mgr.GetAction(1)->text(), QStringLiteral("Close Elec"));
    mgr.SetSirenState(false);
    QCOMPARE(mgr.GetAction(2)->text(), QStringLiteral("Open Siren"));
}

// Pointer to a setter that takes the new state, so that one test body can run all twelve setters
// in the table.
typedef void (M::*Flip)(bool);
Q_DECLARE_METATYPE(Flip)

void tst_LiveViewMenuMgr::stateFlips_data()
{
    QTest::addColumn<Flip>("flip");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::newRow("preview") << Flip(&M::SetPreviewActionState) << 3 << "Stop Preview" << "Start Preview";
    QTest::newRow("record") << Flip(&M::SetRecordActionState) << 9 << "Stop Recording" << "Start Recording";
    QTest::newRow("window PTZ") << Flip(&M::SetWindowPTZActionState) << 10 << "Close Window PTZ Control"
                                << "Open Window PTZ Control";
    QTest::newRow("zoom") << Flip(&M::SetEZoomActionState) << 11 << "Close Zoom" << "Open Zoom";
    // The sense is the other way round from the rows above: true shows Enable Track and false
    // shows Disable Track.
    QTest::newRow("track") << Flip(&M::SetTrackActionState) << 12 << "Enable Track" << "Disable Track";
    QTest::newRow("talk") << Flip(&M::SetTalkActionState) << 14 << "Stop Talking" << "Start Talking";
    QTest::newRow("IP talk") << Flip(&M::SetIPTalkActionState) << 15 << "Stop IP Talking" << "Start IP Talking";
    QTest::newRow("sound") << Flip(&M::SetSoundActionState) << 16 << "Close Sound" << "Open Sound";
    QTest::newRow("ball linkage") << Flip(&M::SetBallLinkageActionState) << 22 << "Stop Ball Linkage"
                                  << "Start Ball Linkage";
    QTest::newRow("panoramic") << Flip(&M::SetPanoramicViewActionState) << 34 << "Original View" << "Panoramic View";
    // The item is built with the text Enabled Manual Thermometry. The first flip in either
    // direction replaces it with one of these two texts.
    QTest::newRow("manual thermometry") << Flip(&M::SetManualThermometryActionState) << 35
                                        << "Disable Manual Temperature" << "Enable Manual Temperature";
    QTest::newRow("temperature display") << Flip(&M::SetTemperatureDisplayActionState) << 36
                                         << "Disable Temperature Display" << "Enable Temperature Display";
}

void tst_LiveViewMenuMgr::stateFlips()
{
    QFETCH(Flip, flip);
    QFETCH(int, code);
    QFETCH(QString, on);
    QFETCH(QString, off);
    {
        QWidget pane;
        M mgr(&pane);
        // Code 4 is not among the codes flipped, so in this block each setter finds no item.
        mgr.CreateMenu({4});
        (mgr.*flip)(true);  // no item: nothing happens
        QVERIFY(!mgr.GetAction(code));
    }
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu(AllCodes());
    (mgr.*flip)(true);
    QCOMPARE(mgr.GetAction(code)->text(), on);
    (mgr.*flip)(false);
    QCOMPARE(mgr.GetAction(code)->text(), off);
}

void tst_LiveViewMenuMgr::openState()
{
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu({10, 11, 4});
    QVERIFY(!mgr.IsActionOpened(10));  // unset data reads as closed
    QVERIFY(!mgr.IsActionOpened(11));
    // The open state is kept per item: opening 11 must leave 10 closed.
    mgr.SetEZoomActionState(true);
    QVERIFY(mgr.IsActionOpened(11));
    QVERIFY(mgr.GetActionOpenState(11));
    QVERIFY(!mgr.IsActionOpened(10));
    mgr.SetWindowPTZActionState(true);
    QVERIFY(mgr.IsActionOpened(10));
    mgr.SetEZoomActionState(false);
    QVERIFY(!mgr.IsActionOpened(11));
    // Only 10 and 11 have an open state.
    mgr.GetAction(4)->setData(1);
    QVERIFY(!mgr.IsActionOpened(4));

    QWidget pane2;
    M mgr2(&pane2);
    mgr2.CreateMenu({4});
    // Asking for an item that was never built counts as closed.
    QVERIFY(!mgr2.IsActionOpened(11));
}

void tst_LiveViewMenuMgr::popupMenuShowSignal_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("trackVisible");
    QTest::addColumn<int>("shows");
    // SignalMenuShow depends on the track item, code 12, being both present and visible.
    QTest::newRow("track visible") << QList<int>{12, 4} << true << 1;
    QTest::newRow("track hidden") << QList<int>{12, 4} << false << 0;
    QTest::newRow("no track") << QList<int>{4} << true << 0;
}

void tst_LiveViewMenuMgr::popupMenuShowSignal()
{
    QFETCH(QList<int>, codes);
    QFETCH(bool, trackVisible);
    QFETCH(int, shows);
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu(codes);
    mgr.SetActionVisible(12, trackVisible);
    QSignalSpy spy(&mgr, &M::SignalMenuShow);
    // The popup must open in every row, so a missing signal cannot be explained by a menu that did
    // not show.
    QVERIFY(RunPopup(mgr));
    QCOMPARE(spy.count(), shows);
}

void tst_LiveViewMenuMgr::secondCreateKeepsMainMenu()
{
    QWidget pane;
    M mgr(&pane);
    mgr.CreateMenu({4});
    QMenu* pMain = MainMenu(pane);
    QVERIFY(pMain);
    // The second list must not rebuild or extend the main menu: 4 stays in the menu it was placed
    // in, and 9 gets no item at all.
    mgr.CreateMenu({4, 9, 38});
    QCOMPARE(MenuOf(mgr.GetAction(4)), pMain);
    QCOMPARE(Texts(pMain), (QStringList{"Snapshot", "-"}));
    QVERIFY(!mgr.GetAction(9));
    // Submenus are still built by a later list.
    QVERIFY(mgr.GetAction(39));
}

// QTEST_MAIN sets up the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_LiveViewMenuMgr)
#include "tst_LiveViewMenuMgr.moc"
