// The playback menu: which items a list of ids builds and where, the items'
// first states, the lookups, the two-state items, and the one request that
// each choice emits (plain items, submenu items, Precise Position and
// Convert Play).
#include "ui/PlaybackMenuManager.h"
#include "ui/PrecisePositionMenuWidget.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/CalendarTimeWidget.h>

#include "HostResources.h"
#include "controller/playback/PlaybackAbilityStruct.h"
#include "ui/ConvertPlaybackMenuWidget.h"
#include "ui/PrecisePositionMenuWidget.h"

using VantrelGUIToolkit::CAction;
using VantrelPlayWindow::CPlaybackMenuManager;
using VantrelPlayWindow::CPrecisePositionMenuWidget;
using VantrelPlayWindow::PlaybackMenuParam;

// The ids column of layout_data holds a QList<int>, which QTest stores and fetches as a metatype.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// The prefixes keep their closing slash so that a row only has to append a file name.
const QString kToolbar = QStringLiteral(":/VantrelDesk/Toolbar/Images/Public/Control/Toolbar/");
const QString kVolume = QStringLiteral(":/VantrelGUIToolkit/Volume/Images/Volume/");
const QString kIcon = QStringLiteral(":/VantrelDesk/Icon/Images/Public/Icon/");

QList<int> AllIds()
{
    // Runs from 1 to 28 inclusive. firstStates repeats the same bound in its own loop, so a new id
    // means changing both places.
    QList<int> lst;
    for (int i = 1; i <= 28; ++i) {
        lst.append(i);
    }
    return lst;
}

// The menu as texts, "-" for a separator.
QStringList Texts(const QMenu* pMenu)
{
    QStringList lst;
    // actions() lists only the entries of this one menu: a submenu counts as its holder's text,
    // and its own items need a second call. Hidden entries are listed too, which is why item 3
    // appears in the "every id" row although it starts invisible.
    for (const QAction* pAction : pMenu->actions()) {
        lst.append(pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
    }
    return lst;
}

// QIcon has no comparison of its own, so icons are compared by their pixels at one fixed size. A
// null icon gives a null image, and two null images are equal.
QImage ImageOf(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Needs at least one recorded emission, because last() must not be called on an empty spy. The
// callers therefore compare the count first, and a failed QCOMPARE leaves the test before this is
// reached.
PlaybackMenuParam LastParam(const QSignalSpy& spy)
{
    return spy.last().at(0).value<PlaybackMenuParam>();
}

} // namespace

// Each test builds its own pane and manager on the stack, so no item state passes from one test to
// the next. The two _data slots feed the tests of the same name, one run for each row.
class tst_PlaybackMenuManager : public QObject
{
    Q_OBJECT

private slots:
    // Comes before the tests because the icon comparisons load their expected images from resource
    // paths.
    void initTestCase() { InitHostResources(); }
    void layout_data();
    void layout();
    void firstStates();
    void lookups();
    void absentIds();
    void twoStateItems_data();
    void twoStateItems();
    void choicesEmitTheirId();
    void extraAction();
    void precisePosition();
    void convertPlay();
    void convertPlayAbility();
};

void tst_PlaybackMenuManager::layout_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("empty") << QList<int>{} << QStringList{};
    // Id 11 lives in the submenu of id 10. Without 10 there is nothing to hold it, so neither an
    // item nor a separator is built.
    QTest::newRow("a tag item without its holder") << QList<int>{11} << QStringList{};
    QTest::newRow("single frame above reverse single frame")
        << QList<int>{8, 7} << QStringList{"Play Single Frame", "Reverse Single Frame", "-"};
    // Id 28 is listed first but ends up last, and the doubled 1 gives one item. Groups left empty
    // add no separators: there is one here, where the full menu has six.
    QTest::newRow("order and duplicates do not matter")
        << QList<int>{28, 1, 1} << QStringList{"Reverse Play", "-", "Preview"};
    QTest::newRow("may end with a separator") << QList<int>{26} << QStringList{"FishEye Expansion", "-"};
    // The 28 ids give 22 top-level items. The other six sit in the submenus of 10 and 18, three in
    // each, and firstStates checks them there. No separator follows the last item.
    QTest::newRow("every id") << AllIds()
                              << QStringList{"Reverse Play", "Sequence Play", "Pause", "Stop", "Fast", "Slow",
                                             "Play Single Frame", "Reverse Single Frame", "Open Digital Zoom",
                                             "Enable Temperature Display", "-", "Tag Control", "-", "Convert Play",
                                             "-", "Precise Position", "Snapshot", "Other Snapshot",
                                             "Start Recording", "Download", "Open Sound", "Switch Channel", "-",
                                             "FishEye Expansion", "-", "Panoramic View", "-", "Preview"};
}

void tst_PlaybackMenuManager::layout()
{
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, texts);
    QWidget pane;
    CPlaybackMenuManager menu(&pane);
    menu.CreateMenu(ids);
    // The manager is itself the menu, so it is read directly. Comparing the whole list checks
    // order, number of items and separators at once.
    QCOMPARE(Texts(&menu), texts);
}

void tst_PlaybackMenuManager::firstStates()
{
    QWidget pane;
    CPlaybackMenuManager menu(&pane);
    menu.CreateMenu(AllIds());
    for (uint i = 1; i <= 28; ++i) {
        // GetAction must also find the ids that live in submenus, since all 28 are looked up
        // through the manager alone.
        const CAction* pAction = menu.GetAction(i);
        QVERIFY2(pAction, qPrintable(QString::number(i)));
        QCOMPARE(pAction->GetPairData(VantrelGUIToolkit::PairKeyMenuId), QVariant(i));
        // Only 15 and 28 start enabled; the other items wait for a SetActionEnabled call.
        QVERIFY2(pAction->isEnabled() == (i == 15 || i == 28), qPrintable(QString::number(i)));
        QVERIFY2(pAction->isVisible() == (i != 3), qPrintable(QString::number(i)));
        // The items with two states show them by text and icon, never by a check mark, so none may
        // be checkable.
        QVERIFY(!pAction->isCheckable());
    }
    QCOMPARE(Texts(menu.GetAction(10)->menu()), (QStringList{"Quick Add Tag", "Custom Add Tag", "Edit Tag"}));
    QCOMPARE(Texts(menu.GetAction(18)->menu()), (QStringList{"Print Snapshot", "Email Snapshot", "Custom Snapshot"}));
    // The submenus of 14 and 16 are widgets of their own class. qobject_cast gives null for a
    // plain QMenu, so this proves which class was built.
    QVERIFY(qobject_cast<VantrelPlayWindow::CConvertPlaybackMenuWidget*>(menu.GetAction(14)->menu()));
    QVERIFY(qobject_cast<VantrelPlayWindow::CPrecisePositionMenuWidget*>(menu.GetAction(16)->menu()));
    // The items made without text get it, and their tool tip, from their state.
    QCOMPARE(menu.GetAction(9)->toolTip(), QStringLiteral("Open Digital Zoom"));
    QCOMPARE(menu.GetAction(15)->toolTip(), QStringLiteral("Enable Temperature Display"));
    QCOMPARE(ImageOf(menu.GetAction(9)->icon()), ImageOf(QIcon(kToolbar + "EZoom.png")));
    QCOMPARE(ImageOf(menu.GetAction(1)->icon()), ImageOf(QIcon(kToolbar + "ReversePlaySmall.png")));
    QVERIFY(menu.GetAction(19)->icon().isNull());
}

void tst_PlaybackMenuManager::lookups()
{
    QWidget pane;
    CPlaybackMenuManager menu(&pane);
    menu.CreateMenu(AllIds());
    // Declared after the menu and without a parent, so it is destroyed first, while the manager
    // still refers to it.
    QAction extra(QStringLiteral("Extra"), nullptr);
    menu.SetExtraAction(&extra);

    CAction* pEditTag = menu.GetAction(13);
    QVERIFY(pEditTag);
    QCOMPARE(pEditTag->text(), QStringLiteral("Edit Tag"));
    // FindAction searches only the menu it is given: 13 is found under 10 but not under 18, and a
    // null menu gives null instead of a crash.
    QCOMPARE(menu.FindAction(13, menu.GetAction(10)->menu()), pEditTag);
    QVERIFY(!menu.FindAction(13, menu.GetAction(18)->menu()));
    QVERIFY(!menu.FindAction(13, nullptr));

    // Item 13 starts disabled, so a true answer afterwards can only come from this call, which has
    // to reach into a submenu.
    menu.SetActionEnabled(13, true);
    QVERIFY(menu.IsActionEnabled(13));

    // Only the top-level items with a menu id are hidden.
    menu.SetAllActionsVisible(false);
    for (uint i : {1u, 2u, 10u, 14u, 18u, 28u}) {
        QVERIFY2(!menu.IsActionVisible(i), qPrintable(QString::number(i)));
    }
    // Submenu items keep their own visible flag while their holder is hidden, and the extra action
    // is spared because it has no menu id.
    QVERIFY(menu.IsActionVisible(13));
    QVERIFY(menu.IsActionVisible(19));
    QVERIFY(extra.isVisible());
    menu.SetAllActionsVisible(true);
    // Showing all items also reveals item 3, which was hidden at the start. Code that wants it
    // hidden must hide it again after such a call.
    QVERIFY(menu.IsActionVisible(3));
}

void tst_PlaybackMenuManager::absentIds()
{
    QWidget pane;
    CPlaybackMenuManager menu(&pane);
    menu.CreateMenu({1});
    QVERIFY(!menu.GetAction(2));
    QVERIFY(!menu.GetAction(0));
    // Proves that the setter works for an id that was built, so that the false answers below are
    // due to the missing item.
    menu.SetActionEnabled(1, true);
    QVERIFY(menu.IsActionEnabled(1));
    menu.SetActionEnabled(2, true);
    menu.SetActionVisible(2, true);
    QVERIFY(!menu.IsActionEnabled(2));
    QVERIFY(!menu.IsActionVisible(2));
    // These setters work on items that were not built. They must return without effect, and the
    // final list shows that they did not create the items either.
    menu.SetDigitalZoomState(true);
    menu.SetRecordingState(true);
    menu.SetPanoramicViewState(true);
    menu.SetConvertPlayAbility(VantrelPlayWindow::PlaybackAbilityStruct());
    QCOMPARE(Texts(&menu), (QStringList{"Reverse Play", "-"}));
}

void tst_PlaybackMenuManager::twoStateItems_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");  // empty: as built
    QTest::addColumn<bool>("toolTip");  // follows the text

    // Each text names what a choice would do next, not the present state: with zoom on, the item
    // reads "Close Digital Zoom". Zoom and temperature keep one icon for both states.
    QTest::newRow("zoom on") << 9u << true << "Close Digital Zoom" << QString() << true;
    QTest::newRow("zoom off") << 9u << false << "Open Digital Zoom" << QString() << true;
    QTest::newRow("temperature on") << 15u << true << "Disable Temperature Display" << QString() << true;
    QTest::newRow("temperature off") << 15u << false << "Enable Temperature Display" << QString() << true;
    QTest::newRow("recording on") << 22u << true << "Stop Recording" << kToolbar + "Recording.png" << true;
    QTest::newRow("recording off") << 22u << false << "Start Recording" << kToolbar + "Record.png" << true;
    // The sound icon shows the present state while the text offers the opposite, so "Close Sound"
    // goes with OpenSound.png.
    QTest::newRow("sound on") << 24u << true << "Close Sound" << kVolume + "OpenSound.png" << true;
    QTest::newRow("sound off") << 24u << false << "Open Sound" << kVolume + "CloseSound.png" << true;
    // The panoramic setter changes text and icon but leaves the tool tip alone, hence the false in
    // the last column.
    QTest::newRow("panoramic on") << 27u << true << "Original View" << kIcon + "Eagle.png" << false;
    QTest::newRow("panoramic off") << 27u << false << "Panoramic View" << kIcon + "EagleExpand.png" << false;
}

void tst_PlaybackMenuManager::twoStateItems()
{
    QFETCH(uint, id);
    QFETCH(bool, on);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(bool, toolTip);
    QWidget pane;
    CPlaybackMenuManager menu(&pane);
    menu.CreateMenu(AllIds());
    CAction* pAction = menu.GetAction(id);
    // Taken before any switch, as the expected image for the rows whose icon column is empty.
    const QImage imgBuilt = ImageOf(pAction->icon());
    // Switched away and back, so that each row proves its own state's values.
    const auto set = [&menu, id](bool bOn) {
        // There is no default branch, so a row with a further id needs its own case here or
        // nothing is switched.
        switch (id) {
        case 9: menu.SetDigitalZoomState(bOn); break;
        case 15: menu.SetTemperatureDisplayState(bOn); break;
        case 22: menu.SetRecordingState(bOn); break;
        case 24: menu.SetSoundState(bOn); break;
        case 27: menu.SetPanoramicViewState(bOn); break;
        }
    };
    // A marker that no setter writes. It is still there after both switches only if the setter
    // leaves the tool tip alone.
    pAction->setToolTip(QStringLiteral("before"));
    set(!on);
    set(on);
    QCOMPARE(pAction->text(), text);
    QCOMPARE(pAction->toolTip(), toolTip ? text : QStringLiteral("before"));
    QCOMPARE(ImageOf(pAction->icon()), icon.isEmpty() ? imgBuilt : ImageOf(QIcon(icon)));
    // Two null images would pass the comparison above, so the icon must also exist.
    QVERIFY(!pAction->icon().isNull());
}

void tst_PlaybackMenuManager::choicesEmitTheirId()
{
    QWidget pane;
    CPlaybackMenuManager menu(&pane);
    menu.CreateMenu(AllIds());
    QAction extra(QStringLiteral("Extra"), nullptr);
    menu.SetExtraAction(&extra);
    QSignalSpy spy(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);

    // Covers top-level items, submenu items (11, 13, 20) and item 3, which is hidden at first but
    // still emits when triggered.
    for (uint i : {1u, 3u, 28u, 11u, 13u, 20u}) {
        menu.GetAction(i)->setEnabled(true);
        menu.GetAction(i)->trigger();
        // Exactly one emission, so a submenu choice must not be reported again through the menu
        // that holds it.
        QCOMPARE(spy.count(), 1);
        const PlaybackMenuParam param = LastParam(spy);
        QCOMPARE(param.uMenuId, i);
        // Plain items carry nothing but their id: the time belongs to Precise Position and the
        // three numbers to Convert Play.
        QVERIFY(param.dtPosition.isNull());
        QCOMPARE(param.iResolution + param.iBitRate + param.iFrameRate, 0);
        spy.clear();
    }
    // The extra action belongs to its owner and has no menu id, so triggering it emits no request.
    extra.trigger();
    QCOMPARE(spy.count(), 0);

    // The request crosses a queued connection.
    QVERIFY(QMetaType::type("VantrelPlayWindow::PlaybackMenuParam") != QMetaType::UnknownType);
    QList<quint32> lstQueued;
    QObject receiver;
    connect(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, &receiver,
            [&lstQueued](const PlaybackMenuParam& p) { lstQueued.append(p.uMenuId); }, Qt::QueuedConnection);
    menu.GetAction(28)->trigger();
    // Nothing may arrive during trigger() itself; QTRY_COMPARE then runs the event loop until the
    // queued call is delivered.
    QVERIFY(lstQueued.isEmpty());
    QTRY_COMPARE(lstQueued, QList<quint32>{28});
}

void tst_PlaybackMenuManager::extraAction()
{
    QWidget pane;
    CPlaybackMenuManager menu(&pane);
    menu.CreateMenu({28});
    QAction first(QStringLiteral("First"), nullptr);
    QAction second(QStringLiteral("Second"), nullptr);
    menu.SetExtraAction(&first);
    menu.SetExtraAction(&second);
    // The second action replaces the first instead of joining it. The separator comes with the
    // first extra action, since a menu of 28 alone ends without one, and it stays when the action
    // is taken away.
    QCOMPARE(Texts(&menu), (QStringList{"Preview", "-", "Second"}));
    menu.SetExtraAction(nullptr);
    QCOMPARE(Texts(&menu), (QStringList{"Preview", "-"}));

    // An extra action that its owner deletes is not touched afterwards.
    {
        // Destroyed at the end of this block while still set, so the next SetExtraAction must cope
        // with a previous action that no longer exists.
        QAction gone(QStringLiteral("Gone"), nullptr);
        menu.SetExtraAction(&gone);
    }
    menu.SetExtraAction(&first);
    QCOMPARE(Texts(&menu), (QStringList{"Preview", "-", "First"}));
}

void tst_PlaybackMenuManager::precisePosition()
{
    QWidget pane;
    CPlaybackMenuManager menu(&pane);
    menu.CreateMenu(AllIds());
    QMenu* pPositionMenu = menu.GetAction(16)->menu();
    // Found by object name, so renaming the picker breaks this lookup.
    auto* pPicker = pPositionMenu->findChild<VantrelGUIToolkit::CCalendarTimeWidget*>("m_pCalendarTimeWidget");
    QVERIFY(pPicker);
    auto* pPositionWidget = qobject_cast<CPrecisePositionMenuWidget*>(pPositionMenu);
    QVERIFY(pPositionWidget);
    QSignalSpy spyWidget(pPositionWidget, &CPrecisePositionMenuWidget::SignalDateChanged);
    QSignalSpy spy(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);

    const QDateTime dtChosen(QDate(2026, 3, 14), QTime(9, 26, 53));
    pPositionMenu->show();
    pPicker->SetDateTime(dtChosen);
    pPicker->GetConfirmBtn()->click();
    // The choice travels in two steps: the confirm button makes the submenu widget emit
    // SignalDateChanged, and the manager turns that into one request with id 16 and the same time.
    QCOMPARE(spyWidget.count(), 1);
    QCOMPARE(spyWidget.first().at(0).toDateTime(), dtChosen);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(LastParam(spy).uMenuId, 16u);
    QCOMPARE(LastParam(spy).dtPosition, dtChosen);

    // Opened again, the picker shows what it was left at.
    pPositionMenu->hide();
    pPositionMenu->show();
    QCOMPARE(pPicker->GetDateTime(), dtChosen);
}

void tst_PlaybackMenuManager::convertPlay()
{
    QWidget pane;
    CPlaybackMenuManager menu(&pane);
    menu.CreateMenu(AllIds());
    QMenu* pConvertMenu = menu.GetAction(14)->menu();
    QSignalSpy spy(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);

    // Shown so that the closing below can be observed; a menu never opened would pass that check
    // for nothing.
    menu.show();
    QVERIFY(menu.isVisible());
    pConvertMenu->findChild<QComboBox*>("m_pComboResolution")->setCurrentIndex(1);
    pConvertMenu->findChild<QComboBox*>("m_pComboFrameRate")->setCurrentIndex(12);
    pConvertMenu->findChild<QPushButton*>("VantrelGUIToolkit__CPushButton")->click();
    // The button is a widget inside the submenu and not a menu item, so the menu has to be closed
    // explicitly when it is pressed.
    QVERIFY(!menu.isVisible());
    QCOMPARE(spy.count(), 1);
    const PlaybackMenuParam param = LastParam(spy);
    QCOMPARE(param.uMenuId, 14u);
    QCOMPARE(param.iResolution, 1);
    QCOMPARE(param.iBitRate, 1);
    // The request carries the value behind the chosen entry, not its index: index 12 in the frame
    // rate box gives 14. The bit rate box was not touched and reports 1.
    QCOMPARE(param.iFrameRate, 14);
    QVERIFY(param.dtPosition.isNull());
}

void tst_PlaybackMenuManager::convertPlayAbility()
{
    QWidget pane;
    CPlaybackMenuManager menu(&pane);
    menu.CreateMenu(AllIds());
    auto* pResolutions = menu.GetAction(14)->menu()->findChild<QComboBox*>("m_pComboResolution");
    VantrelPlayWindow::PlaybackAbilityStruct ability;
    Featurix::VideoResolutionEntryOfPlayConvert entry;
    entry.nIndex = 19;
    entry.strName = "1280*720";
    entry.vecFrameRate = {0};
    entry.vecBitRate = {23};
    ability.vecConvertPlayResolution = {entry};

    // Without converted playback the camera's list is not taken.
    menu.SetConvertPlayAbility(ability);
    // The flag is still false here, so the 16 built-in entries stay although the ability already
    // holds a list.
    QCOMPARE(pResolutions->count(), 16);
    ability.bSupportConvertPlay = true;
    menu.SetConvertPlayAbility(ability);
    // The list replaces the built-in entries: one remains, where appending would give 17.
    QCOMPARE(pResolutions->count(), 1);
    QCOMPARE(pResolutions->itemText(0), QStringLiteral("1280*720"));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_PlaybackMenuManager)
#include "tst_PlaybackMenuManager.moc"
