// The door choice box over the "Clear" row and the door groups: presses in
// its pop-up, the chosen door as the box's one item, and the choice kept in
// step when the groups gain, lose or rename rows.
#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <VantrelGUIToolkit/FilterViewContainer.h>
#include <VantrelGUIToolkit/TreeView.h>

#include "MarkingTranslator.h"
#include "ui/CombinationModelWithClearItem.h"
#include "ui/GroupComboBox.h"

namespace {

constexpr int kDoorIdRole = 824;

// The box's location model: 0 "Clear", 1 "East" (no doors), 2 "North" (A1,
// A2, A3), 3 "South" (B1, B2); doors hold their id under role 824.
struct Fixture
{
    // The groups are filled before the box gets the model, so it starts with all rows in place and
    // nothing chosen.
    Fixture()
    {
        AddGroup(QStringLiteral("East"), {});
        AddGroup(QStringLiteral("North"), {{QStringLiteral("A1"), 11}, {QStringLiteral("A2"), 12}, {QStringLiteral("A3"), 13}});
        AddGroup(QStringLiteral("South"), {{QStringLiteral("B1"), 21}, {QStringLiteral("B2"), 22}});
        location.AddModel(&groups);
        combo.SetLocationModel(&location);
        combo.show();
    }

    // The doors go under the group before the group goes into the model, so the model reports one
    // inserted row and no separate door rows. The model then owns them all.
    void AddGroup(const QString& strName, const QList<QPair<QString, uint>>& lstDoors)
    {
        auto* pGroup = new QStandardItem(strName);
        for (const auto& door : lstDoors) {
            pGroup->appendRow(Door(door.first, door.second));
        }
        groups.appendRow(pGroup);
    }
    // The item has no owner until the caller puts it under a group or into a model.
    static QStandardItem* Door(const QString& strName, uint uId)
    {
        auto* pDoor = new QStandardItem(strName);
        pDoor->setData(uId, kDoorIdRole);
        return pDoor;
    }

    // A row of the location model: the top-level row, then the door's row under it.
    QModelIndex At(int nTop, int nChild = -1) const
    {
        const QModelIndex top = location.index(nTop, 0);
        // Without nChild this is the top-level row itself. At(2) is "North" and At(2, 1) is "A2".
        return nChild < 0 ? top : location.index(nChild, 0, top);
    }
    // The source group of a top-level row of the location model.
    QStandardItem* Group(int nTop) const { return groups.item(nTop - 1); }
    bool PopupShown() const { return combo.GetViewContainer()->isVisible(); }
    QStringList Items() const
    {
        QStringList lst;
        for (int i = 0; i < combo.count(); ++i) lst << combo.itemText(i);
        return lst;
    }

    // The order of these members counts: they are destroyed from the last to the first, so the box
    // goes before the model it shows, and that one before its source.
    QStandardItemModel groups;
    CCombinationModelWithClearItem location;
    // Built before the constructor's body runs, so it watches AddModel() too. A wrong signal or
    // index of the location model then fails the test that runs.
    QAbstractItemModelTester tester{&location, QAbstractItemModelTester::FailureReportingMode::QtTest};
    CGroupComboBox combo;
};

// What a SignalCurrentIndexChanged carried: the door's text, or "invalid".
QStringList Emitted(const QSignalSpy& spy)
{
    // The texts are read now, not when the signal came, so the rows must not have moved since the
    // last emission.
    QStringList lst;
    for (const QList<QVariant>& args : spy) {
        const QModelIndex index = args.at(0).value<QModelIndex>();
        lst << (index.isValid() ? index.data().toString() : QStringLiteral("invalid"));
    }
    return lst;
}

} // namespace

class tst_GroupComboBox : public QObject
{
    Q_OBJECT

private slots:
    void locationModel();
    void locationModelFollowsItsSources();
    void popup();
    void popupFilter();
    void pressingAGroupRowOnlyReportsIt();
    void pressingADoorChoosesIt();
    void pressingTheChosenDoorClosesAndEmitsNothing();
    void setCurrentIndex();
    void clearForgetsTheChoice();
    void rowChanges_data();
    void rowChanges();
    void renamedDoor();
    void modelResetForgetsTheChoice_data();
    void modelResetForgetsTheChoice();
};

// The "Clear" row first, then the groups with their doors, every role as the
// source has it.
void tst_GroupComboBox::locationModel()
{
    // Marks the texts of this one context, so that the translated "Clear" differs from the plain
    // one.
    TestSupport::CMarkingTranslator translator("CCombinationModelWithClearItem");
    QVERIFY(translator.Install());
    QStandardItemModel groups;
    auto* pGroup = new QStandardItem(QStringLiteral("North"));
    pGroup->appendRow(Fixture::Door(QStringLiteral("A1"), 11));
    groups.appendRow(pGroup);
    CCombinationModelWithClearItem location;
    QAbstractItemModelTester tester(&location, QAbstractItemModelTester::FailureReportingMode::QtTest);
    location.AddModel(&groups);

    QCOMPARE(location.rowCount(), 2);
    QCOMPARE(location.columnCount(), 1);
    const QModelIndex clear = location.index(0, 0);
    QCOMPARE(clear.data().toString(), TestSupport::CMarkingTranslator::Marked(QStringLiteral("Clear")));
    // Role 257 holds the untranslated word, which tells this row from a group whatever the
    // language.
    QCOMPARE(clear.data(257).toString(), QStringLiteral("Clear"));
    QVERIFY(!(clear.flags() & Qt::ItemIsEditable));
    QCOMPARE(location.rowCount(clear), 0);
    const QModelIndex door = location.index(0, 0, location.index(1, 0));
    QCOMPARE(door.data().toString(), QStringLiteral("A1"));
    QCOMPARE(door.data(kDoorIdRole).toUInt(), 11u);
    // The way back from a door must lead to the group's row in the location model, not in the
    // source.
    QCOMPARE(door.parent(), location.index(1, 0));
    // A group has nothing under that role, even one that happened to be called "Clear".
    QVERIFY(!location.index(1, 0).data(257).isValid());
}

// A source's reset resets the whole model; a source that goes leaves it.
void tst_GroupComboBox::locationModelFollowsItsSources()
{
    CCombinationModelWithClearItem location;
    QAbstractItemModelTester tester(&location, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // On the heap, because the test deletes it later while the location model still refers to it.
    auto* pGroups = new QStandardItemModel;
    pGroups->appendRow(new QStandardItem(QStringLiteral("North")));
    QSignalSpy inserted(&location, &QAbstractItemModel::rowsInserted);
    location.AddModel(pGroups);
    QCOMPARE(inserted.count(), 1);
    // Argument 1 of rowsInserted is the first new row: 1, since "Clear" keeps row 0.
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    // Adding the same source twice changes nothing: still "Clear" and "North".
    location.AddModel(pGroups);
    QCOMPARE(location.rowCount(), 2);

    QSignalSpy reset(&location, &QAbstractItemModel::modelReset);
    pGroups->clear();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(location.rowCount(), 1);
    pGroups->appendRow(new QStandardItem(QStringLiteral("South")));
    // The door is added to a group the location model already shows, so this also checks an
    // insertion below the top level after a reset.
    pGroups->item(0)->appendRow(Fixture::Door(QStringLiteral("B1"), 21));
    QCOMPARE(location.index(0, 0, location.index(1, 0)).data(kDoorIdRole).toUInt(), 21u);

    delete pGroups;
    QCOMPARE(location.rowCount(), 1);
    // The model left is the one that gives the "Clear" row.
    QCOMPARE(location.GetModels().size(), 1);
}

void tst_GroupComboBox::popup()
{
    Fixture f;
    QVERIFY(!f.combo.isEditable());
    // The box's own list stays empty although the tree has four top-level rows: it gets an item
    // only for a chosen door.
    QCOMPARE(f.combo.count(), 0);
    QVERIFY(!f.combo.GetCurrentIndex().isValid());
    QCOMPARE(f.combo.GetTreeView()->model(), &f.location);
    QVERIFY(f.combo.GetTreeView()->isHeaderHidden());
    QCOMPARE(f.combo.GetViewContainer()->windowFlags() & Qt::Popup, Qt::Popup);
    f.combo.showPopup();
    QVERIFY(f.PopupShown());
    // As wide as the box itself, with a set height of 300.
    QCOMPARE(f.combo.GetViewContainer()->size(), QSize(f.combo.width(), 300));
    f.combo.hidePopup();
    QVERIFY(!f.PopupShown());
}

// The pop-up's filter field keeps the rows that match, their groups, and
// the doors of a group that matches.
void tst_GroupComboBox::popupFilter()
{
    Fixture f;
    f.combo.showPopup();
    QLineEdit* pFilter = f.combo.GetViewContainer()->GetFilterEdit();
    QVERIFY(pFilter);
    QTreeView* pTree = f.combo.GetTreeView();
    // Writes each visible top-level row as "name:doors". It asks the tree which rows are hidden,
    // because the filter hides rows in the view and takes none out of the model.
    const auto shown = [&f, pTree]() {
        QStringList lst;
        for (int nTop = 0; nTop < f.location.rowCount(); ++nTop) {
            // The doors of a hidden group are left out with it.
            if (pTree->isRowHidden(nTop, QModelIndex())) continue;
            QStringList lstDoors;
            for (int nDoor = 0; nDoor < f.location.rowCount(f.At(nTop)); ++nDoor) {
                if (!pTree->isRowHidden(nDoor, f.At(nTop))) lstDoors << f.At(nTop, nDoor).data().toString();
            }
            lst << f.At(nTop).data().toString() + ":" + lstDoors.join(',');
        }
        return lst;
    };
    // Lower case finds "B2". The group "South" does not match but stays, or its door could not be
    // seen.
    pFilter->setText(QStringLiteral("b2"));
    QCOMPARE(shown(), QStringList{"South:B2"});
    // The match is the group's name; none of its doors contains "nor", yet all three stay.
    pFilter->setText(QStringLiteral("nor"));
    QCOMPARE(shown(), QStringList{"North:A1,A2,A3"});
    f.combo.GetViewContainer()->ClearFilter();
    // "East:" has nothing after the colon because it has no doors, not because they are hidden.
    QCOMPARE(shown(), (QStringList{"Clear:", "East:", "North:A1,A2,A3", "South:B1,B2"}));
}

void tst_GroupComboBox::pressingAGroupRowOnlyReportsIt()
{
    Fixture f;
    f.combo.SetCurrentRows(2, 1);
    // The spies come after the choice of A2, so they count only what the press causes.
    QSignalSpy pressed(&f.combo, &CGroupComboBox::SignalPressed);
    QSignalSpy changed(&f.combo, &CGroupComboBox::SignalCurrentIndexChanged);
    f.combo.showPopup();
    // A real press in the pop-up's tree, on the group row "South".
    QTreeView* pTree = f.combo.GetTreeView();
    // A tree takes its mouse events in the viewport, and visualRect() is in the viewport's
    // coordinates. Top-level rows have a place there without being expanded.
    QTest::mousePress(pTree->viewport(), Qt::LeftButton, {}, pTree->visualRect(f.At(3)).center());
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<QModelIndex>(), f.At(3));
    QCOMPARE(changed.count(), 0);
    QVERIFY(f.PopupShown());
    // The earlier choice stays, in the remembered rows and in the box's item.
    QCOMPARE(f.combo.GetCurrentIndex(), f.At(2, 1));
    QCOMPARE(f.Items(), QStringList{QStringLiteral("A2")});
}

void tst_GroupComboBox::pressingADoorChoosesIt()
{
    Fixture f;
    // One list for both signals, since two spies could not tell which of them came first.
    QStringList lstOrder;
    connect(&f.combo, &CGroupComboBox::SignalPressed, [&lstOrder](QModelIndex) { lstOrder << "pressed"; });
    connect(&f.combo, &CGroupComboBox::SignalCurrentIndexChanged, [&lstOrder](QModelIndex i) {
        lstOrder << "changed " + i.data().toString();
    });
    f.combo.showPopup();
    QTreeView* pTree = f.combo.GetTreeView();
    // A door in a collapsed group has an empty visualRect(), and the press would miss it.
    pTree->expandAll();
    QTest::mousePress(pTree->viewport(), Qt::LeftButton, {}, pTree->visualRect(f.At(3, 1)).center());
    // A listener to SignalPressed thus runs before the change is announced.
    QCOMPARE(lstOrder, (QStringList{"pressed", "changed B2"}));
    QVERIFY(!f.PopupShown());
    QCOMPARE(f.combo.GetCurrentIndex(), f.At(3, 1));
    QCOMPARE(f.Items(), QStringList{QStringLiteral("B2")});

    // Another door replaces it as the one item.
    f.combo.OnPressed(f.At(2, 0));
    // The item count stays at one: the new door replaces the old item and is not added to it.
    QCOMPARE(f.Items(), QStringList{QStringLiteral("A1")});
    QCOMPARE(f.combo.GetCurrentIndex(), f.At(2, 0));
}

void tst_GroupComboBox::pressingTheChosenDoorClosesAndEmitsNothing()
{
    Fixture f;
    f.combo.SetCurrentRows(2, 2);
    QSignalSpy pressed(&f.combo, &CGroupComboBox::SignalPressed);
    QSignalSpy changed(&f.combo, &CGroupComboBox::SignalCurrentIndexChanged);
    f.combo.showPopup();
    f.combo.OnPressed(f.At(2, 2));
    QVERIFY(!f.PopupShown());
    // Even the press is not reported here, unlike a press on a group row; closing the pop-up is
    // all that happens.
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.Items(), QStringList{QStringLiteral("A3")});
}

void tst_GroupComboBox::setCurrentIndex()
{
    Fixture f;
    QSignalSpy changed(&f.combo, &CGroupComboBox::SignalCurrentIndexChanged);
    // Nothing, a top-level row ("Clear", a group) and another model's index are ignored.
    f.combo.SetCurrentIndex(QModelIndex());
    f.combo.SetCurrentIndex(f.At(0));
    f.combo.SetCurrentIndex(f.At(2));
    // This index is valid and names door A1, but it belongs to the source model. Its row numbers
    // would mean something else in the location model, so it has to be mapped there first.
    f.combo.SetCurrentIndex(f.groups.index(0, 0, f.groups.index(1, 0)));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.combo.count(), 0);

    f.combo.SetCurrentIndex(f.At(3, 0));
    QCOMPARE(Emitted(changed), QStringList{QStringLiteral("B1")});
    QCOMPARE(f.Items(), QStringList{QStringLiteral("B1")});
    // The item holds only its text; the door's id is read through GetCurrentIndex().
    QVERIFY(!f.combo.itemData(0).isValid());
    // The tree marks the chosen door as its current row.
    QCOMPARE(f.combo.GetTreeView()->currentIndex(), f.At(3, 0));
    // The same door again: nothing.
    f.combo.SetCurrentRows(3, 0);
    // Still the one emission from above.
    QCOMPARE(changed.count(), 1);
}

void tst_GroupComboBox::clearForgetsTheChoice()
{
    Fixture f;
    f.combo.SetCurrentRows(2, 0);
    f.combo.Clear();
    QCOMPARE(f.combo.count(), 0);
    QVERIFY(!f.combo.GetCurrentIndex().isValid());
    // -1 stands for "no row", in the group and in the door.
    QCOMPARE(f.combo.GetGroupRow(), -1);
    QCOMPARE(f.combo.GetItemRow(), -1);
    // The door chosen before is new again.
    QSignalSpy changed(&f.combo, &CGroupComboBox::SignalCurrentIndexChanged);
    f.combo.OnPressed(f.At(2, 0));
    // Had the rows been kept, this press would count as one on the chosen door and emit nothing.
    QCOMPARE(changed.count(), 1);
}

// Each row: the chosen door's rows before (-1 none); a change of the groups
// (rows of the location model: nParent the top-level row the rows are under,
// -1 the top level); then the rows, the box's item and what
// SignalCurrentIndexChanged carried.
void tst_GroupComboBox::rowChanges_data()
{
    QTest::addColumn<int>("nGroup");
    QTest::addColumn<int>("nItem");
    QTest::addColumn<bool>("bInsert");
    QTest::addColumn<int>("nParent");
    QTest::addColumn<int>("nFirst");
    QTest::addColumn<int>("nLast");
    QTest::addColumn<int>("nExpectedGroup");
    QTest::addColumn<int>("nExpectedItem");
    QTest::addColumn<QString>("strShown");
    QTest::addColumn<QStringList>("lstEmitted");

    const QStringList none;
    // Chosen: A2 (North, row 1).
    QTest::newRow("insert two doors before") << 2 << 1 << true << 2 << 0 << 1 << 2 << 3 << "A2" << none;
    // The new door takes row 1 and pushes A2 to row 2: an insertion at the chosen row counts as
    // one before it.
    QTest::newRow("insert a door at its row") << 2 << 1 << true << 2 << 1 << 1 << 2 << 2 << "A2" << none;
    QTest::newRow("insert a door after") << 2 << 1 << true << 2 << 2 << 2 << 2 << 1 << "A2" << none;
    QTest::newRow("insert a door in another group") << 2 << 1 << true << 3 << 0 << 0 << 2 << 1 << "A2" << none;
    QTest::newRow("insert a group before") << 2 << 1 << true << -1 << 1 << 1 << 3 << 1 << "A2" << none;
    // Two groups at rows 2 and 3 move "North" from 2 to 4; the door's row inside the group stays
    // 1.
    QTest::newRow("insert groups at its row") << 2 << 1 << true << -1 << 2 << 3 << 4 << 1 << "A2" << none;
    QTest::newRow("insert a group after") << 2 << 1 << true << -1 << 4 << 4 << 2 << 1 << "A2" << none;
    // Nothing chosen: the first inserted door is taken; a group only marks its row.
    QTest::newRow("nothing chosen, doors inserted") << -1 << -1 << true << 3 << 1 << 2 << 3 << 1 << "New1"
                                                   << QStringList{"New1"};
    // The group row becomes 2 while the item row stays -1, so nothing is shown and nothing is
    // emitted.
    QTest::newRow("nothing chosen, a group inserted") << -1 << -1 << true << -1 << 2 << 2 << 2 << -1 << ""
                                                     << none;

    // A2 moves from row 1 to row 0 but is the same door, so no change is announced.
    QTest::newRow("remove a door before") << 2 << 1 << false << 2 << 0 << 0 << 2 << 0 << "A2" << none;
    QTest::newRow("remove a door after") << 2 << 1 << false << 2 << 2 << 2 << 2 << 1 << "A2" << none;
    QTest::newRow("remove a door in another group") << 2 << 1 << false << 3 << 0 << 1 << 2 << 1 << "A2" << none;
    // A3 slides up into row 1. The rows stay (2, 1), yet the door is another one, so the change
    // must be announced.
    QTest::newRow("remove the chosen door: the next takes its row")
        << 2 << 1 << false << 2 << 1 << 1 << 2 << 1 << "A3" << QStringList{"A3"};
    // A2 and A3 go, so row 1 no longer exists and the choice falls back to the last door left, A1
    // in row 0.
    QTest::newRow("remove it and those after: the last left")
        << 2 << 1 << false << 2 << 1 << 2 << 2 << 0 << "A1" << QStringList{"A1"};
    // With no door left in the group both rows become -1, and an invalid index tells the
    // listeners.
    QTest::newRow("remove every door of the group")
        << 2 << 1 << false << 2 << 0 << 2 << -1 << -1 << "" << QStringList{"invalid"};
    // "East" goes and "North" moves from row 2 to row 1.
    QTest::newRow("remove a group before") << 2 << 1 << false << -1 << 1 << 1 << 1 << 1 << "A2" << none;
    QTest::newRow("remove a group after") << 2 << 1 << false << -1 << 3 << 3 << 2 << 1 << "A2" << none;
    // The first top-level row ("Clear") has no doors to fall back on.
    QTest::newRow("remove the chosen group")
        << 2 << 1 << false << -1 << 2 << 2 << 2 << -1 << "" << QStringList{"invalid"};
    // Rows 2 and 3 go, which leaves "Clear" and "East"; the group row falls back to the last one,
    // 1, with no door chosen.
    QTest::newRow("remove the last groups with the chosen one")
        << 3 << 0 << false << -1 << 2 << 3 << 1 << -1 << "" << QStringList{"invalid"};
    QTest::newRow("nothing chosen, a door removed") << -1 << -1 << false << 2 << 0 << 0 << -1 << -1 << "" << none;
    QTest::newRow("nothing chosen, a group removed") << -1 << -1 << false << -1 << 1 << 1 << -1 << -1 << ""
                                                    << none;
}

void tst_GroupComboBox::rowChanges()
{
    QFETCH(int, nGroup);
    QFETCH(int, nItem);
    QFETCH(bool, bInsert);
    QFETCH(int, nParent);
    QFETCH(int, nFirst);
    QFETCH(int, nLast);
    QFETCH(int, nExpectedGroup);
    QFETCH(int, nExpectedItem);
    QFETCH(QString, strShown);
    QFETCH(QStringList, lstEmitted);

    Fixture f;
    if (nGroup >= 0) f.combo.SetCurrentRows(nGroup, nItem);
    // Built after the choice, so that only the signals of the row change are counted.
    QSignalSpy changed(&f.combo, &CGroupComboBox::SignalCurrentIndexChanged);

    // nLast is included: rows 1 to 2 are two rows.
    const int nCount = nLast - nFirst + 1;
    if (bInsert) {
        QList<QStandardItem*> lstRows;
        // The name carries the row the door will have, so "New1" is the one inserted at row 1.
        for (int i = 0; i < nCount; ++i) lstRows << Fixture::Door(QStringLiteral("New%1").arg(nFirst + i), 90u + i);
        if (nParent < 0) {
            // Source rows are one less: "Clear" comes first.
            for (int i = 0; i < nCount; ++i) f.groups.insertRow(nFirst - 1 + i, lstRows.at(i));
        } else {
            // One call, so the model reports the doors as one range; with nothing chosen it is the
            // first of that range that is taken.
            f.Group(nParent)->insertRows(nFirst, lstRows);
        }
    } else if (nParent < 0) {
        // Less one here as well, for the "Clear" row.
        f.groups.removeRows(nFirst - 1, nCount);
    } else {
        f.Group(nParent)->removeRows(nFirst, nCount);
    }

    QCOMPARE(f.combo.GetGroupRow(), nExpectedGroup);
    QCOMPARE(f.combo.GetItemRow(), nExpectedItem);
    QCOMPARE(f.Items(), strShown.isEmpty() ? QStringList() : QStringList{strShown});
    // Compares the whole list, so a second emission for the same change fails as well.
    QCOMPARE(Emitted(changed), lstEmitted);
    if (!strShown.isEmpty()) {
        // The remembered rows and the box's item are kept apart, so they are checked against each
        // other.
        QCOMPARE(f.combo.GetCurrentIndex().data().toString(), strShown);
    }
}

void tst_GroupComboBox::renamedDoor()
{
    Fixture f;
    f.combo.SetCurrentRows(2, 1);
    f.Group(2)->child(0)->setText(QStringLiteral("A1 renamed"));
    // Another door's new name must not reach the box.
    QCOMPARE(f.Items(), QStringList{QStringLiteral("A2")});
    f.Group(2)->child(1)->setText(QStringLiteral("Front"));
    // The item is a copy of the door's text, so the box has to renew it when the door is renamed.
    QCOMPARE(f.Items(), QStringList{QStringLiteral("Front")});
    QCOMPARE(f.combo.currentText(), QStringLiteral("Front"));
}

// A reset leaves the rows remembered before pointing anywhere (another door,
// or none while the box still shows the old one): the choice goes.
void tst_GroupComboBox::modelResetForgetsTheChoice_data()
{
    QTest::addColumn<int>("nGroup");
    QTest::addColumn<int>("nItem");
    QTest::addColumn<QString>("strChange");
    QTest::addColumn<QStringList>("lstEmitted");

    // After the rebuild row (2, 1) is A2 again, but the choice is dropped all the same: the rows
    // alone don't prove that it is the same door.
    QTest::newRow("groups built again") << 2 << 1 << "rebuild" << QStringList{"invalid"};
    // In descending order A3 comes to row 0, where A1 was chosen; keeping the row would silently
    // choose another door.
    QTest::newRow("doors sorted") << 2 << 0 << "sort" << QStringList{"invalid"};
    QTest::newRow("nothing chosen") << -1 << -1 << "rebuild" << QStringList();
}

void tst_GroupComboBox::modelResetForgetsTheChoice()
{
    QFETCH(int, nGroup);
    QFETCH(int, nItem);
    QFETCH(QString, strChange);
    QFETCH(QStringList, lstEmitted);

    Fixture f;
    if (nGroup >= 0) f.combo.SetCurrentRows(nGroup, nItem);
    QSignalSpy changed(&f.combo, &CGroupComboBox::SignalCurrentIndexChanged);
    if (strChange == QLatin1String("rebuild")) {
        // As the host's door groups are built again: emptied, then each group
        // appended with its doors.
        f.groups.clear();
        // Each group arrives with its doors already under it, so the box sees groups inserted and
        // takes no door by itself.
        f.AddGroup(QStringLiteral("East"), {});
        f.AddGroup(QStringLiteral("North"), {{QStringLiteral("A1"), 11}, {QStringLiteral("A2"), 12}});
        f.AddGroup(QStringLiteral("South"), {{QStringLiteral("B1"), 21}});
    } else {
        // Changes the order of the doors without adding or removing one, so no row count gives the
        // change away.
        f.Group(nGroup)->sortChildren(0, Qt::DescendingOrder);
    }

    // One emission for the whole rebuild: the groups appended after the reset add none.
    QCOMPARE(Emitted(changed), lstEmitted);
    QCOMPARE(f.Items(), QStringList());
    QVERIFY(!f.combo.GetCurrentIndex().isValid());
}

// Creates the QApplication that the widgets need before the tests run.
QTEST_MAIN(tst_GroupComboBox)
#include "tst_GroupComboBox.moc"
