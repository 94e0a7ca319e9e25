// The alarm subscription dialog: its tabs, the rows built from the stored
// entries and the event texts, and the check states that come back, also
// through the subscription table of a real database file.
#include "LocalDatabase.h"
#include "common/ACSAlarmDataConvert.h"
#include "ui/alarm-monitor/AlarmSubscribeDlg.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <SubscriptionEntries.h>

#include <Corvane/FileUtil.h>
#include <ModalAnswer.h>
#include <Kelvault/SQLite3Conn.h>
#include <VantrelGUIToolkit/CheckHeaderView.h>
#include <VantrelGUIToolkit/TabWidget.h>
#include <VantrelGUIToolkit/TableView.h>
#include <ViewBroker/HostDatabaseSchema.h>

using namespace StatusMonitorPlugin;

using TestSupport::Describe;

namespace {

// Same order as the tabs: form() looks for kViews[i] inside the page of tab i, so a reordered
// entry fails there. It isn't the order of the major types, which run device 0, alarm input 1,
// door 2, card reader 3.
const char* const kViews[] = {"m_pDeviceEventType", "m_pDoorEventType", "m_pCardReaderEventType",
                              "m_pAlarmInputEventType"};

// Finds the view by object name. The result is null if there is no such view or its model is not a
// QStandardItemModel.
QStandardItemModel* ModelOf(CAlarmSubscribeDlg& dlg, const char* szView)
{
    VantrelGUIToolkit::CTableView* pView = dlg.findChild<VantrelGUIToolkit::CTableView*>(szView);
    return pView ? qobject_cast<QStandardItemModel*>(pView->model()) : nullptr;
}

// The rows of one tab as "minor:check state:text".
QStringList RowsOf(CAlarmSubscribeDlg& dlg, const char* szView)
{
    // A missing model gives the same empty list as a tab without rows, so only a non-empty
    // expectation proves that the view was found.
    QStringList rows;
    QStandardItemModel* pModel = ModelOf(dlg, szView);
    for (int r = 0; pModel && r < pModel->rowCount(); ++r) {
        const QStandardItem* pItem = pModel->item(r);
        // Qt::UserRole + 1 holds the entry's minor type. The check state prints as 0 unticked, 1
        // partial or 2 ticked, so a ticked minor 6 reads "6:2:" and then its text.
        rows << QString("%1:%2:%3").arg(pItem->data(Qt::UserRole + 1).toInt()).arg(int(pItem->checkState())).arg(pItem->text());
    }
    return rows;
}

// Expected texts come from the converter itself, so the row comparisons check which major and
// minor a row stands for, not the wording.
QString Text(int major, int minor)
{
    return CACSAlarmDataConvert::Instance()->GetAlarmText(major, minor);
}

void ClickConfirm(CAlarmSubscribeDlg& dlg)
{
    // The click is delivered before mouseClick() returns, so callers can read result() and
    // GetSubscription() straight away.
    QTest::mouseClick(dlg.GetConfirmBtn(), Qt::LeftButton);
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a slot once for each row of its
// _data namesake. Each test builds its own dialog, so no ticks carry over from one to the next.
class tst_AlarmSubscribeDlg : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void rowsFromTheStoredEntries();
    void confirmCollectsCheckStates_data();
    void confirmCollectsCheckStates();
    void closingKeepsTheHandedInEntries_data();
    void closingKeepsTheHandedInEntries();
    void untickingAllOnATab_data();
    void untickingAllOnATab();
    void roundTripThroughTheDatabase();
};

void tst_AlarmSubscribeDlg::form()
{
    CAlarmSubscribeDlg dlg(nullptr);
    QCOMPARE(dlg.windowTitle(), QString("Alarm Subcription"));
    // Equal minimum and maximum sizes mean that the user can't resize the dialog.
    QCOMPARE(dlg.minimumSize(), QSize(500, 400));
    QCOMPARE(dlg.maximumSize(), QSize(500, 400));
    // isVisible() is true only once the window itself is shown, so show() has to come before the
    // button check.
    dlg.show();
    QVERIFY(dlg.GetCloseBtn()->isVisible());

    VantrelGUIToolkit::CTabWidget* pTabs = dlg.findChild<VantrelGUIToolkit::CTabWidget*>("m_pTabWidget");
    QVERIFY(pTabs);
    QVERIFY(dlg.GetSetUpUiWidget()->isAncestorOf(pTabs));
    QCOMPARE(pTabs->count(), 4);
    QCOMPARE(pTabs->currentIndex(), 0);
    const QStringList texts{"Device Event", "Door Event", "CardReader Event", "AlarmInput Event"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(pTabs->tabText(i), texts[i]);
        QCOMPARE(pTabs->tabToolTip(i), texts[i]);
        // The search starts at the page of tab i rather than at the dialog, which ties each view
        // to its own tab.
        VantrelGUIToolkit::CTableView* pView = pTabs->widget(i)->findChild<VantrelGUIToolkit::CTableView*>(kViews[i]);
        QVERIFY2(pView, kViews[i]);
        QCOMPARE(pView->frameShape(), QFrame::NoFrame);
        QCOMPARE(pView->columnWidth(0), 300);
        QStandardItemModel* pModel = ModelOf(dlg, kViews[i]);
        QVERIFY(pModel);
        // As a child of the dialog, the model is deleted along with it.
        QCOMPARE(pModel->parent(), &dlg);
        QCOMPARE(pModel->columnCount(), 1);
        QCOMPARE(pModel->rowCount(), 0);
        QCOMPARE(pModel->headerData(0, Qt::Horizontal).toString(), QString("All"));
        // 2 is Qt::Checked: the "All" box starts ticked even though the tab has no rows yet.
        QCOMPARE(pModel->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 2);
        QCOMPARE(pModel->headerData(0, Qt::Horizontal, 386).toBool(), true);
        // 0x81 is Qt::AlignLeft combined with Qt::AlignVCenter.
        QCOMPARE(pModel->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 0x81);
    }
}

void tst_AlarmSubscribeDlg::rowsFromTheStoredEntries()
{
    CAlarmSubscribeDlg dlg(nullptr);
    // The major type picks the tab. Majors 7 and -1 have none, so eight entries give six rows: two
    // device, one door, two card reader and one alarm input.
    dlg.SetSubscription({{3, 10, true}, {0, 2, false}, {2, 6, true}, {1, 0, true}, {3, 2, false},
                         {7, 1, true}, {-1, -1, true}, {0, 0, true}});
    // Rows keep the order of the entries handed in and are not sorted by minor type: 2 stays ahead
    // of 0.
    QCOMPARE(RowsOf(dlg, "m_pDeviceEventType"),
             QStringList({"2:0:" + Text(0, 2), "0:2:" + Text(0, 0)}));
    QCOMPARE(RowsOf(dlg, "m_pDoorEventType"), QStringList({"6:2:" + Text(2, 6)}));
    QCOMPARE(RowsOf(dlg, "m_pCardReaderEventType"),
             QStringList({"10:2:" + Text(3, 10), "2:0:" + Text(3, 2)}));
    QCOMPARE(RowsOf(dlg, "m_pAlarmInputEventType"), QStringList({"0:2:" + Text(1, 0)}));
    // Pins one literal text, since the comparisons above would also hold if the converter returned
    // the same wrong text on both sides.
    QCOMPARE(Text(3, 10), QString("Invalid Card"));

    const QStandardItem* pItem = ModelOf(dlg, "m_pDoorEventType")->item(0);
    // The user may tick a row but not type over its text.
    QVERIFY(pItem->isCheckable());
    QVERIFY(!pItem->isEditable());
}

void tst_AlarmSubscribeDlg::confirmCollectsCheckStates_data()
{
    QTest::addColumn<Entries>("stored");
    // An empty view name means that the row edits nothing before confirming; row and state are
    // then unused.
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("state");
    // Each entry reads major/minor/subscribed, so 3/10/1 is card reader event 10, subscribed.
    QTest::addColumn<QString>("result");
    const Entries stored{{3, 10, true}, {2, 6, false}, {0, 2, true}, {1, 0, true}, {3, 2, false}, {0, 0, false}};
    // Grouped device, alarm input, door, card reader, each in row order.
    QTest::newRow("unchanged") << stored << "" << 0 << 0 << "0/2/1 0/0/0 1/0/1 2/6/0 3/10/1 3/2/0";
    QTest::newRow("tick a door event") << stored << "m_pDoorEventType" << 0 << int(Qt::Checked)
                                       << "0/2/1 0/0/0 1/0/1 2/6/1 3/10/1 3/2/0";
    QTest::newRow("untick a card reader event") << stored << "m_pCardReaderEventType" << 0 << int(Qt::Unchecked)
                                                << "0/2/1 0/0/0 1/0/1 2/6/0 3/10/0 3/2/0";
    // Row 0 of the device tab is 0/2, stored as subscribed. Only a full tick counts, so the
    // partial state turns it into 0/2/0.
    QTest::newRow("partially checked is not subscribed") << stored << "m_pDeviceEventType" << 0
                                                         << int(Qt::PartiallyChecked)
                                                         << "0/2/0 0/0/0 1/0/1 2/6/0 3/10/1 3/2/0";
    QTest::newRow("empty") << Entries{} << "" << 0 << 0 << "";
    // Major 4 has no tab and so no row to collect from; only 2/3 comes back.
    QTest::newRow("unknown major types are left out") << Entries{{4, 1, true}, {2, 3, true}} << "" << 0 << 0
                                                      << "2/3/1";
}

void tst_AlarmSubscribeDlg::confirmCollectsCheckStates()
{
    QFETCH(Entries, stored);
    QFETCH(QString, view);
    QFETCH(int, row);
    QFETCH(int, state);
    CAlarmSubscribeDlg dlg(nullptr);
    dlg.SetSubscription(stored);
    if (!view.isEmpty()) {
        // Sets the state on the item itself, without a mouse click, which also allows the partial
        // state.
        ModelOf(dlg, view.toLatin1().constData())->item(row)->setCheckState(Qt::CheckState(state));
    }
    dlg.show();
    ClickConfirm(dlg);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The 9/9 entry is a marker that no expected result contains: GetSubscription() must replace
    // what the list held, not append to it.
    Entries result{{9, 9, true}};
    dlg.GetSubscription(result);
    QTEST(Describe(result), "result");
}

void tst_AlarmSubscribeDlg::closingKeepsTheHandedInEntries_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("cancel") << "m_pBtnCancel";
    QTest::newRow("close") << "m_pBtnClose";
}

void tst_AlarmSubscribeDlg::closingKeepsTheHandedInEntries()
{
    QFETCH(QString, button);
    const Entries stored{{3, 10, true}, {2, 6, false}};
    CAlarmSubscribeDlg dlg(nullptr);
    dlg.SetSubscription(stored);
    // Makes the ticks differ from the stored entries. If closing collected them, 2/6/0 would come
    // back as 2/6/1.
    ModelOf(dlg, "m_pDoorEventType")->item(0)->setCheckState(Qt::Checked);
    QPushButton* pButton = dlg.findChild<QPushButton*>(button);
    QVERIFY(pButton);
    bool bClosedByButton = false;
    // Has to exist before exec(), which blocks until the dialog closes. Visibility is read right
    // after the click, because after exec() the dialog is hidden whatever ended it.
    TestSupport::CModalAnswer answer([pButton, &bClosedByButton](QDialog* pDialog) {
        QTest::mouseClick(pButton, Qt::LeftButton);
        bClosedByButton = !pDialog->isVisible();
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QCOMPARE(answer.Shown(), 1);
    QVERIFY(bClosedByButton);
    Entries result;
    dlg.GetSubscription(result);
    QCOMPARE(Describe(result), Describe(stored));
}

void tst_AlarmSubscribeDlg::untickingAllOnATab_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("result");
    // A tab with every entry ticked unticks them with one click; a partly
    // ticked tab ticks all first.
    QTest::newRow("device") << "m_pDeviceEventType" << 1 << "0/2/0 0/0/0 1/0/1 1/1/0 2/6/1 2/3/1 3/10/1 3/2/1";
    QTest::newRow("card reader") << "m_pCardReaderEventType" << 1
                                 << "0/2/1 0/0/1 1/0/1 1/1/0 2/6/1 2/3/1 3/10/0 3/2/0";
    // Entry 1/1 starts unticked, so the first click ticks both rows and the second unticks both,
    // giving 1/0/0 1/1/0. The other tabs keep their states.
    QTest::newRow("alarm input, partly ticked") << "m_pAlarmInputEventType" << 2
                                                << "0/2/1 0/0/1 1/0/0 1/1/0 2/6/1 2/3/1 3/10/1 3/2/1";
}

void tst_AlarmSubscribeDlg::untickingAllOnATab()
{
    QFETCH(QString, view);
    QFETCH(int, clicks);
    CAlarmSubscribeDlg dlg(nullptr);
    // Only 1/1 is unticked, which makes alarm input the one partly ticked tab.
    dlg.SetSubscription({{3, 10, true}, {2, 6, true}, {0, 2, true}, {1, 0, true}, {3, 2, true}, {0, 0, true},
                         {1, 1, false}, {2, 3, true}});
    dlg.show();
    // The click below is aimed by the header's geometry, so the window must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    VantrelGUIToolkit::CTableView* pView = dlg.findChild<VantrelGUIToolkit::CTableView*>(view);
    QVERIFY(pView);
    VantrelGUIToolkit::CTabWidget* pTabs = dlg.findChild<VantrelGUIToolkit::CTabWidget*>("m_pTabWidget");
    // Only the current tab's page is visible. The view's parent must be that page itself, or the
    // visibility check below fails.
    pTabs->setCurrentWidget(pView->parentWidget());
    QVERIFY(pView->isVisible());
    auto* pHeader = qobject_cast<VantrelGUIToolkit::CCheckHeaderView*>(pView->horizontalHeader());
    QVERIFY(pHeader);
    for (int i = 0; i < clicks; ++i) {
        // A header view gets its mouse events through its viewport, so the click goes there, at
        // the centre of column 0's check box.
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, pHeader->CheckBoxRect(0).center());
    }
    // After the last click the "All" box must agree with the rows, which are now all unticked.
    QCOMPARE(ModelOf(dlg, view.toLatin1().constData())->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(),
             int(Qt::Unchecked));
    ClickConfirm(dlg);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    Entries result;
    dlg.GetSubscription(result);
    QTEST(Describe(result), "result");
}

void tst_AlarmSubscribeDlg::roundTripThroughTheDatabase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Must come before the first save, so that the database functions work in the temporary
    // folder.
    Corvane::FileUtil::SetCurExeDirForTesting(dir.path().toStdString());
    {
        // The inner block ends this connection's life before the save and select functions use the
        // database.
        Kelvault::CSQLite3Conn host;
        host.Open(dir.path().toStdString() + "/Quellith", true, std::string());
        // Creates the tables from the host's own schema, so the plugin's functions run against the
        // real table layout.
        for (const ViewBroker::HostTableSchema& table : ViewBroker::HostDatabaseSchema::Tables("Quellith")) {
            host.Execute(table.strCreateSql);
        }
    }
    // One entry for each major type, so that every tab gets exactly one row and item(0) below is
    // unambiguous.
    QVERIFY(SaveEventSubcription({{3, 2, true}, {0, 1, false}, {2, 3, true}, {1, 4, false}}));

    Entries stored;
    QVERIFY(SelectEventSubcription(stored));
    CAlarmSubscribeDlg dlg(nullptr);
    dlg.SetSubscription(stored);
    // The two edits go in opposite directions: 1/4 from 0 to 1 and 3/2 from 1 to 0. The other two
    // entries must survive unchanged.
    ModelOf(dlg, "m_pAlarmInputEventType")->item(0)->setCheckState(Qt::Checked);
    ModelOf(dlg, "m_pCardReaderEventType")->item(0)->setCheckState(Qt::Unchecked);
    dlg.show();
    ClickConfirm(dlg);
    Entries edited;
    dlg.GetSubscription(edited);
    QVERIFY(SaveEventSubcription(edited));

    Entries reread;
    QVERIFY(SelectEventSubcription(reread));
    // Four entries rather than eight show that the second save replaced the first one's rows.
    QCOMPARE(Describe(reread), QString("0/1/0 1/4/1 2/3/1 3/2/0"));

    // A second dialog on the stored entries shows the edited states.
    CAlarmSubscribeDlg again(nullptr);
    again.SetSubscription(reread);
    QCOMPARE(RowsOf(again, "m_pAlarmInputEventType"), QStringList({"4:2:" + Text(1, 4)}));
    QCOMPARE(RowsOf(again, "m_pCardReaderEventType"), QStringList({"2:0:" + Text(3, 2)}));
    Corvane::FileUtil::SetCurExeDirForTesting(std::string());
}

// Supplies main() with the application object that widgets need. The moc include follows because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(tst_AlarmSubscribeDlg)
#include "tst_AlarmSubscribeDlg.moc"
