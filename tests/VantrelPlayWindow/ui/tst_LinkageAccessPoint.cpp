// The linkage access point dialog on the site's door groups: the form, the
// link switched on and off, a door picked, "Clear", a linked door shown on
// opening, the keys acting as OK, no door groups from the host, and the
// scripted exec() through which the pane's tests drive it.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <SimHost.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/FilterViewContainer.h>
#include <VantrelGUIToolkit/TreeView.h>

#include "MarkingTranslator.h"
#include "ui/GroupComboBox.h"
#include "ui/LinkageAccessPoint.h"

using VantrelPlayWindow::CLinkageAccessPoint;

namespace {

// All-ones stands for "no door linked" both in what the dialog reports and in the data rows, where
// a preset of this value means SetLinkageDoorId() is not called at all.
constexpr uint kNoDoor = 0xFFFFFFFFu;
// The location model keeps each door's id under this role. The number has to agree with the
// model's, or RowOf() matches nothing and the pick steps stop at their isValid() check.
constexpr int kDoorIdRole = 824;
// One key serves the scripted answer, the check that it was used up and the journal lookup, so the
// three cannot drift apart.
const QString kExecCall = QStringLiteral("VantrelPlayWindow::CLinkageAccessPoint::exec");

// This and the next two look a child up by object name and type, so the form's object names are
// part of what these tests rely on. findChild() gives null when no child has both.
QCheckBox* CheckBox(const CLinkageAccessPoint& dlg)
{
    return dlg.findChild<QCheckBox*>(QStringLiteral("m_pEnableCheckBox"));
}
CGroupComboBox* Combo(const CLinkageAccessPoint& dlg)
{
    return dlg.findChild<CGroupComboBox*>(QStringLiteral("m_pLinkageAccessPoint"));
}
QLabel* Label(const CLinkageAccessPoint& dlg)
{
    return dlg.findChild<QLabel*>(QStringLiteral("label"));
}

// The location model's row of the door (first hit), or of the "Clear" row.
QModelIndex RowOf(const CLinkageAccessPoint& dlg, const QString& strWhat)
{
    // The two words are tried before the number, because toUInt() turns text that is no number
    // into 0 and would start a search for door 0.
    const QAbstractItemModel* pModel = Combo(dlg)->GetLocationModel();
    if (strWhat == QLatin1String("clear")) return pModel->index(0, 0);
    // The number after "group:" is the model row with "Clear" counted as row 0: "group:3" cuts off
    // six characters, gives 3 and lands on the third group.
    if (strWhat.startsWith(QLatin1String("group:"))) return pModel->index(strWhat.mid(6).toInt(), 0);
    // The search starts at the first top-level row and descends into each group, as doors are
    // children of the group rows. It stops after one hit, so a door listed in two groups resolves
    // to the first.
    const QModelIndexList lst = pModel->match(pModel->index(0, 0), kDoorIdRole, QVariant(strWhat.toUInt()), 1,
                                              Qt::MatchExactly | Qt::MatchRecursive);
    // value(0) on an empty list gives an invalid index instead of asserting, so an id like 404 can
    // be detected by the caller with isValid().
    return lst.value(0);
}

// A press in the combo box's pop-up, as the operator gives it.
void PressInPopup(const CLinkageAccessPoint& dlg, const QModelIndex& index)
{
    CGroupComboBox* pCombo = Combo(dlg);
    // The order matters: the pop-up must be open and the groups expanded before the rectangle is
    // asked for, since a row under a collapsed parent has no visual rectangle to press in.
    pCombo->showPopup();
    QTreeView* pTree = pCombo->GetTreeView();
    pTree->expandAll();
    // visualRect() is in viewport coordinates, so the press goes to the viewport and not to the
    // tree. No release follows; the choice is made on the press alone.
    QTest::mousePress(pTree->viewport(), Qt::LeftButton, {}, pTree->visualRect(index).center());
}

} // namespace

class tst_LinkageAccessPoint : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    // QtTest runs initTestCase() and cleanupTestCase() once around the whole class, and init() and
    // cleanup() around each data row, so the host is set up anew between rows.
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    void form();
    void texts();
    void flow_data();
    void flow();
    void keysActAsOk_data();
    void keysActAsOk();
    void cancelKeepsTheId();
    void withoutDoorGroups();
    void scriptedExec_data();
    void scriptedExec();
};

void tst_LinkageAccessPoint::form()
{
    QWidget parent;
    CLinkageAccessPoint dlg(&parent);
    QCOMPARE(dlg.size(), QSize(400, 200));
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Linkage Access Point Configure"));
    // The dialog is never shown in this test, so isVisible() would be false for every child;
    // isHidden() is the question that still has an answer.
    QVERIFY(!dlg.GetCloseBtn()->isHidden());
    QCOMPARE(dlg.GetLinkageDoorId(), kNoDoor);

    QWidget* pForm = dlg.GetSetUpUiWidget();
    auto* pLayout = qobject_cast<QVBoxLayout*>(pForm->layout());
    QVERIFY(pLayout);
    QCOMPARE(pLayout->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(pLayout->spacing(), 6);
    QCOMPARE(pLayout->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(pForm->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"))->spacing(), 6);

    QCheckBox* pCheck = CheckBox(dlg);
    QVERIFY(pCheck->inherits("VantrelGUIToolkit::CCheckBox"));
    QCOMPARE(pCheck->minimumHeight(), 24);
    QVERIFY(!pCheck->isChecked());
    QCOMPARE(Label(dlg)->minimumSize(), QSize(80, 24));
    QVERIFY(!Label(dlg)->isEnabled());
    CGroupComboBox* pCombo = Combo(dlg);
    QCOMPARE(pCombo->minimumSize(), QSize(240, 24));
    QCOMPARE(pCombo->maximumSize(), QSize(QWIDGETSIZE_MAX, 24));
    QVERIFY(!pCombo->isEnabled());
    QCOMPARE(pCombo->sizeAdjustPolicy(), QComboBox::AdjustToContents);
    // The box's own item list is separate from the location model: it is empty here although the
    // model below has four rows, and it is filled only by a choice.
    QCOMPARE(pCombo->count(), 0);

    // The check box switches label and box together.
    pCheck->setChecked(true);
    QVERIFY(Label(dlg)->isEnabled() && pCombo->isEnabled());
    pCheck->setChecked(false);
    QVERIFY(!Label(dlg)->isEnabled() && !pCombo->isEnabled());

    // The location model: "Clear", then the site's groups with their doors.
    const QAbstractItemModel* pModel = pCombo->GetLocationModel();
    QVERIFY(pModel);
    QCOMPARE(pModel->rowCount(), 4);
    // The "Clear" row gives its text under role 257 as well as under the display role, which
    // texts() reads.
    QCOMPARE(pModel->index(0, 0).data(257).toString(), QStringLiteral("Clear"));
    QCOMPARE(pModel->index(2, 0).data().toString(), QStringLiteral("Warehouse"));
    QCOMPARE(RowOf(dlg, "7").data().toString(), QStringLiteral("Cold Store"));
}

// Each translation context puts its own mark before the text, so the expected strings prove which
// context a text is looked up in. The label and the window title come from the dialog's context,
// the check box from the form's, and "Clear" from the model's. The translator goes in before the
// dialog is built, so texts made during construction pass through it.
void tst_LinkageAccessPoint::texts()
{
    TestSupport::CMarkingTranslator translator(
        {{"CLinkageAccessPointDialog", "[F]"}, {"VantrelPlayWindow::CLinkageAccessPoint", "[D]"},
         {"CCombinationModelWithClearItem", "[M]"}});
    QVERIFY(translator.Install());
    CLinkageAccessPoint dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("[D]Linkage Access Point Configure"));
    // The trailing blank belongs to the text; the comparison is exact and fails without it.
    QCOMPARE(CheckBox(dlg)->text(), QStringLiteral("[F]Enable Linkage Access Point "));
    QCOMPARE(Label(dlg)->text(), QStringLiteral("[D]Linkage Access Point:"));
    QCOMPARE(dlg.GetSetUpUiWidget()->windowTitle(), QStringLiteral("[F]Form"));
    QCOMPARE(Combo(dlg)->GetLocationModel()->index(0, 0).data().toString(), QStringLiteral("[M]Clear"));
}

// Each row: the door id the dialog opens with (kNoDoor: none set), what the
// operator does ("check", "uncheck", a door id pressed in the pop-up,
// "clear", "group:N" for a top-level row), then OK: the id, the box and
// what the combo box shows.
void tst_LinkageAccessPoint::flow_data()
{
    QTest::addColumn<uint>("uPreset");
    QTest::addColumn<QStringList>("lstSteps");
    QTest::addColumn<uint>("uExpected");
    QTest::addColumn<bool>("bChecked");
    QTest::addColumn<QString>("strShown");

    QTest::newRow("unchecked OK") << kNoDoor << QStringList() << kNoDoor << false << "";
    QTest::newRow("check only") << kNoDoor << QStringList{"check"} << kNoDoor << true << "";
    QTest::newRow("check, pick") << kNoDoor << QStringList{"check", "7"} << 7u << true << "Cold Store";
    QTest::newRow("pick, Clear") << kNoDoor << QStringList{"check", "7", "clear"} << kNoDoor << true << "";
    // Unchecking does not wipe the pick: the box still shows "Cold Store", yet OK gives no door.
    // The check box decides the id, not the text shown.
    QTest::newRow("pick, uncheck") << kNoDoor << QStringList{"check", "7", "uncheck"} << kNoDoor << false
                                   << "Cold Store";
    // Pressing a group row is no choice, so door 6 picked before it stays both shown and returned.
    QTest::newRow("pick, group row") << kNoDoor << QStringList{"check", "6", "group:3"} << 6u << true
                                     << "Loading Bay";
    QTest::newRow("linked door") << 7u << QStringList() << 7u << true << "Cold Store";
    QTest::newRow("linked door, another picked") << 7u << QStringList{"2"} << 2u << true << "Lobby";
    QTest::newRow("linked door, Clear") << 7u << QStringList{"clear"} << kNoDoor << true << "";
    // A door of two groups shows under the first.
    QTest::newRow("linked door in two groups") << 5u << QStringList() << 5u << true << "Dock Gate";
    // An unknown id is stored and checks the box on opening, but no row matches it, so nothing is
    // shown and OK replaces 404 with none.
    QTest::newRow("linked door not in the groups") << 404u << QStringList() << kNoDoor << true << "";
    QTest::newRow("linked door not in the groups, then picked") << 404u << QStringList{"8"} << 8u << true
                                                                << "Yard Exit";
}

void tst_LinkageAccessPoint::flow()
{
    QFETCH(uint, uPreset);
    QFETCH(QStringList, lstSteps);
    QFETCH(uint, uExpected);
    QFETCH(bool, bChecked);
    QFETCH(QString, strShown);

    CLinkageAccessPoint dlg;
    if (uPreset != kNoDoor) {
        dlg.SetLinkageDoorId(uPreset);
        // The preset reads back at once, before any OK, and that holds for 404 too.
        QCOMPARE(dlg.GetLinkageDoorId(), uPreset);
        QVERIFY(CheckBox(dlg)->isChecked());
        QVERIFY(Combo(dlg)->isEnabled());
    }
    if (uPreset == 5u) {
        // Row 0 is "Clear", so row 1 is the first of the two groups holding door 5.
        QCOMPARE(Combo(dlg)->GetGroupRow(), 1);
    }
    dlg.show();
    for (const QString& strStep : lstSteps) {
        if (strStep == QLatin1String("check") || strStep == QLatin1String("uncheck")) {
            // A click toggles, so the box must start in the opposite state: for "check" the right
            // side is false, which demands an unchecked box. A redundant step in a data row fails
            // here.
            QCOMPARE(CheckBox(dlg)->isChecked(), strStep == QLatin1String("uncheck"));
            // QTest clicks the centre by default, which can miss the clickable part of a check box
            // wider than its text. Six pixels from the left edge is over the indicator.
            QTest::mouseClick(CheckBox(dlg), Qt::LeftButton, {}, QPoint(6, CheckBox(dlg)->height() / 2));
            QCOMPARE(CheckBox(dlg)->isChecked(), strStep == QLatin1String("check"));
            continue;
        }
        const QModelIndex index = RowOf(dlg, strStep);
        QVERIFY2(index.isValid(), qPrintable(strStep));
        PressInPopup(dlg, index);
        // A door and "Clear" close the pop-up; a group row leaves it open.
        QCOMPARE(Combo(dlg)->IsPopupVisible(), strStep.startsWith(QLatin1String("group:")));
        // Needed after a group row, whose press leaves the pop-up open over the next step or the
        // OK click.
        Combo(dlg)->hidePopup();
    }
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.GetConfirmBtn()->click();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.GetLinkageDoorId(), uExpected);
    QCOMPARE(CheckBox(dlg)->isChecked(), bChecked);
    QCOMPARE(Combo(dlg)->currentText(), strShown);
    // The box holds at most the one door it shows; a second pick replaces the first item instead
    // of adding another.
    QVERIFY(Combo(dlg)->count() <= 1);
}

void tst_LinkageAccessPoint::keysActAsOk_data()
{
    QTest::addColumn<int>("nKey");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Select") << int(Qt::Key_Select);
}

void tst_LinkageAccessPoint::keysActAsOk()
{
    QFETCH(int, nKey);
    CLinkageAccessPoint dlg;
    dlg.show();
    CheckBox(dlg)->setChecked(true);
    // The pick is handed straight to the press handler, without opening the pop-up, as only the
    // key is under test here.
    Combo(dlg)->OnPressed(RowOf(dlg, "9"));
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    // Sent as the key's event: Select has no character for QTest's key clicks.
    QKeyEvent press(QEvent::KeyPress, nKey, Qt::NoModifier);
    // sendEvent() delivers before it returns, so the signal count and the id can be checked on the
    // next lines.
    QApplication::sendEvent(&dlg, &press);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dlg.GetLinkageDoorId(), 9u);
}

void tst_LinkageAccessPoint::cancelKeepsTheId()
{
    CLinkageAccessPoint dlg;
    dlg.SetLinkageDoorId(7);
    dlg.show();
    // The pick changes only the box. The stored id is rewritten on OK, so Escape, which rejects a
    // QDialog, leaves 7 and not 2.
    Combo(dlg)->OnPressed(RowOf(dlg, "2"));
    QSignalSpy rejected(&dlg, &QDialog::rejected);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(dlg.GetLinkageDoorId(), 7u);
}

// No door groups: the box stays empty, a linked id is only stored, and OK
// gives none even with the box checked.
void tst_LinkageAccessPoint::withoutDoorGroups()
{
    // The answer has to be in place before the dialog is built, because the model is already
    // missing right after construction.
    StandIn::Script::Instance().SetAnswer(QStringLiteral("CPublicClientController::GetDoorGroupMgrModel"), false, 1);
    CLinkageAccessPoint dlg;
    QVERIFY(!Combo(dlg)->GetLocationModel());
    dlg.SetLinkageDoorId(7);
    QCOMPARE(dlg.GetLinkageDoorId(), 7u);
    // With groups present SetLinkageDoorId() checks the box, even for an unknown id; without them
    // it does not, so the next line checks it by hand.
    QVERIFY(!CheckBox(dlg)->isChecked());
    CheckBox(dlg)->setChecked(true);
    dlg.GetConfirmBtn()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.GetLinkageDoorId(), kNoDoor);
}

// What a pane's test scripts: the answer, the id the dialog opens with; then
// the result, the id and the journal's record of the run.
void tst_LinkageAccessPoint::scriptedExec_data()
{
    QTest::addColumn<QVariant>("vAnswer");
    QTest::addColumn<uint>("uPreset");
    QTest::addColumn<int>("nResult");
    QTest::addColumn<uint>("uExpected");

    // A plain 0 cancels and a plain 1 accepts what is shown. A map carries out its entries and
    // then accepts, unless "ok" is false.
    QTest::newRow("cancel") << QVariant(0) << 7u << 0 << 7u;
    QTest::newRow("OK as shown, linked") << QVariant(1) << 7u << 1 << 7u;
    QTest::newRow("OK as shown, none") << QVariant(1) << kNoDoor << 1 << kNoDoor;
    // The dialog opens unchecked here and still gives door 6, so a "door" entry works without an
    // "enable" entry; only an explicit false blocks it, as in the last row.
    QTest::newRow("pick a door") << QVariant(QVariantMap{{"door", 6}}) << kNoDoor << 1 << 6u;
    QTest::newRow("pick the linked door") << QVariant(QVariantMap{{"door", 7}}) << 7u << 1 << 7u;
    QTest::newRow("pick, then cancel") << QVariant(QVariantMap{{"door", 6}, {"ok", false}}) << 7u << 0 << 7u;
    QTest::newRow("pick a door the groups lack") << QVariant(QVariantMap{{"door", 404}}) << kNoDoor << 1 << kNoDoor;
    QTest::newRow("Clear") << QVariant(QVariantMap{{"clear", true}}) << 7u << 1 << kNoDoor;
    QTest::newRow("uncheck") << QVariant(QVariantMap{{"enable", false}}) << 7u << 1 << kNoDoor;
    // The operator cannot press in a disabled box.
    QTest::newRow("pick while unchecked") << QVariant(QVariantMap{{"enable", false}, {"door", 6}}) << kNoDoor << 1
                                          << kNoDoor;
}

void tst_LinkageAccessPoint::scriptedExec()
{
    QFETCH(QVariant, vAnswer);
    QFETCH(uint, uPreset);
    QFETCH(int, nResult);
    QFETCH(uint, uExpected);

    StandIn::Script::Instance().SetAnswer(kExecCall, vAnswer, 1);
    QWidget pane;
    CLinkageAccessPoint dlg(&pane);
    if (uPreset != kNoDoor) dlg.SetLinkageDoorId(uPreset);
    QCOMPARE(dlg.exec(), nResult);
    QCOMPARE(dlg.GetLinkageDoorId(), uExpected);
    QVERIFY(!dlg.isVisible());
    // The answer was set for one use, and exec() must have consumed it, or it would leak into a
    // later run.
    QVERIFY(!StandIn::Script::Instance().HasAnswer(kExecCall));

    const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last(kExecCall);
    QCOMPARE(entry.vResult.toInt(), nResult);
    // The journal keeps the id from before and after the run: the "Clear" row records 7 as opened
    // with and kNoDoor as the outcome.
    QCOMPARE(entry.mapArgs.value("openedWith").toUInt(), uPreset);
    QCOMPARE(entry.mapArgs.value("doorId").toUInt(), uExpected);
    // The parent is recorded by class name, and the pane here is a bare QWidget.
    QCOMPARE(entry.mapArgs.value("parent").toString(), QStringLiteral("QWidget"));
}

QTEST_MAIN(tst_LinkageAccessPoint)
#include "tst_LinkageAccessPoint.moc"
