// The page bars: the state of the bar after resets, navigation (past either
// end too), the page entry and "Go", the rows-per-page choice, and the
// wrapper with its keyword filter and checked model.
#include "ui/Public/FilterTreeViewEx.h"
#include "ui/Public/MutiPageWidget.h"
#include "ui/Public/MutiPageWidgetEx.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <VantrelGUIToolkit/ComboBox.h>
#include <VantrelGUIToolkit/LineEdit.h>
#include <VantrelGUIToolkit/PushButton.h>

#include "PagedTestModel.h"

using StatusMonitorPlugin::CFilterTreeViewEx;
using StatusMonitorPlugin::CMutiPageWidget;
using StatusMonitorPlugin::CMutiPageWidgetEx;
using VantrelGUIToolkit::CTreeViewModel;

// Drives the paged table widget, and a wrapper around it, through public slots and simulated
// input, then checks the page label, the button states and the rows in the view. Qt Test calls
// init() and cleanup() around each test function and each data row, so tests share the two member
// pointers but no state. Most tests call Fill() to get a known page count and then read child
// widgets by object name through the small lookup helpers. The functions ending in _data supply
// the rows that the function of the same name fetches. The wrapper test builds its own widget and
// leaves the shared one alone.
class tst_MutiPageWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form();
    void singlePageDisablesEveryButton();
    void navigation_data();
    void navigation();
    void jump_data();
    void jump();
    void returnOnCurrentPageChangesNothing();
    void rowsPerPageChoice();
    void clearResetsTheBar();
    void pageBarVisibility();
    void relaysViewSignals();
    void wrapperForwards();

private:
    // The lookup goes by object name and the result is dereferenced unchecked, so the name must
    // match a QLabel inside the widget.
    QString Text(const char* szName) const { return m_pWidget->findChild<QLabel*>(szName)->text(); }
    QPushButton* Button(const char* szName) const { return m_pWidget->findChild<QPushButton*>(szName); }
    QLineEdit* PageEdit() const { return m_pWidget->findChild<QLineEdit*>("pPageEdit"); }
    QStringList ButtonStates() const;
    // Fills the table with rows and fixed pages of the given size.
    void Fill(int iRows, int iPerPage);

    // Valid only between init() and cleanup(); a pointer obtained from it must not be kept across
    // tests.
    CMutiPageWidget* m_pWidget = nullptr;
    CTreeViewModel* m_pModel = nullptr;
};

void tst_MutiPageWidget::init()
{
    m_pWidget = new CMutiPageWidget;
    m_pModel = PagedTestModel::NewModel(m_pWidget);
    m_pWidget->SetModel(m_pModel);
}

void tst_MutiPageWidget::cleanup()
{
    delete m_pWidget;
}

void tst_MutiPageWidget::Fill(int iRows, int iPerPage)
{
    // A fixed page size keeps the page count independent of the window height: 25 rows at 10 per
    // page give 3 pages.
    m_pWidget->GetTreeView()->SetItemsPerPage(iPerPage);
    m_pWidget->InsertItems(PagedTestModel::NumberedRows(iRows));
}

// Returns the states in the order home, previous, next, last. Comparing the whole list checks all
// four buttons at once, so expected lists must keep this order.
QStringList tst_MutiPageWidget::ButtonStates() const
{
    QStringList lst;
    for (const char* szName : {"pHomePageBtn", "pPreviousBtn", "pNextBtn", "pLastPageBtn"}) {
        lst << (Button(szName)->isEnabled() ? "on" : "off");
    }
    return lst;
}

void tst_MutiPageWidget::form()
{
    QCOMPARE(m_pWidget->findChild<QWidget*>("widget_3")->maximumHeight(), 30);
    QCOMPARE(Text("VantrelGUIToolkit__CLabel"), QString("Page:"));
    QCOMPARE(Text("VantrelGUIToolkit__CLabel_2"), QString("Item Per Page:"));
    QCOMPARE(Text("VantrelGUIToolkit__CLabel_3"), QString("Total:"));
    QCOMPARE(Text("label_2"), QString("Page"));
    QCOMPARE(m_pWidget->findChild<VantrelGUIToolkit::CPushButton*>("pJumpBtn")->text(), QString("Go"));
    const QStringList lstTips = {"Home Page", "Previous", "Next", "Last Page"};
    const QStringList lstButtons = {"pHomePageBtn", "pPreviousBtn", "pNextBtn", "pLastPageBtn"};
    for (int i = 0; i < lstButtons.size(); ++i) {
        // The temporary behind qPrintable lives until the end of this statement, so the name
        // pointer may be used for the lookup but not stored.
        QPushButton* pButton = Button(qPrintable(lstButtons.at(i)));
        QCOMPARE(pButton->toolTip(), lstTips.at(i));
        QCOMPARE(pButton->size(), QSize(24, 24));
        // The buttons carry no caption, so the tooltip is the only wording to check on them.
        QVERIFY(pButton->text().isEmpty());
    }
    VantrelGUIToolkit::CComboBox* pCombo = m_pWidget->GetPageComboBox();
    QVERIFY(!pCombo->isEditable());
    QCOMPARE(pCombo->count(), 5);
    // The item data is the rows-per-page number, with 0 for the adaptive entry.
    // rowsPerPageChoice() selects by index and relies on this order: index 3 is 300 and index 4 is
    // 500.
    const QList<int> lstData = {0, 100, 200, 300, 500};
    for (int i = 0; i < pCombo->count(); ++i) {
        QCOMPARE(pCombo->itemData(i).toInt(), lstData.at(i));
    }
    QCOMPARE(pCombo->itemText(0), QString("Adaptive"));
    QCOMPARE(pCombo->itemText(3), QString("300"));
}

void tst_MutiPageWidget::singlePageDisablesEveryButton()
{
    // Five rows fit on one page of 100, so that page is both the first and the last and neither
    // direction has anywhere to go.
    Fill(5, 100);
    QCOMPARE(Text("pPageLabel"), QString("1/1"));
    QCOMPARE(Text("pSumLabel"), QString("5"));
    QCOMPARE(ButtonStates(), (QStringList{"off", "off", "off", "off"}));
}

void tst_MutiPageWidget::navigation_data()
{
    // Column names and types must match the QFETCH lines in navigation(), because they are looked
    // up by name at run time.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("firstRow");

    // 25 rows, 10 per page: pages 1 to 3, the last one holds 5 rows.
    QTest::newRow("start") << QStringList{} << 1 << QStringList{"off", "off", "on", "on"} << "0001";
    // The expected first row is (page - 1) * 10 + 1, so page 2 starts with 0011 and page 3 with
    // 0021.
    QTest::newRow("next") << QStringList{"next"} << 2 << QStringList{"on", "on", "on", "on"} << "0011";
    QTest::newRow("last") << QStringList{"last"} << 3 << QStringList{"on", "on", "off", "off"} << "0021";
    QTest::newRow("last, previous") << QStringList{"last", "previous"} << 2 << QStringList{"on", "on", "on", "on"}
                                    << "0011";
    QTest::newRow("last, home") << QStringList{"last", "home"} << 1 << QStringList{"off", "off", "on", "on"} << "0001";
    QTest::newRow("previous before the first") << QStringList{"previous"} << 1
                                               << QStringList{"off", "off", "on", "on"} << "0001";
    // The first two clicks reach page 3; the other two must leave the page, the buttons and the
    // rows as they are.
    QTest::newRow("next past the last") << QStringList{"next", "next", "next", "next"} << 3
                                        << QStringList{"on", "on", "off", "off"} << "0021";
}

void tst_MutiPageWidget::navigation()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, page);
    QFETCH(QStringList, buttons);
    QFETCH(QString, firstRow);

    Fill(25, 10);
    // Confirms the starting point before any click: 25 rows at 10 per page round up to 3 pages.
    QCOMPARE(m_pWidget->GetPageCount(), 3);
    // Slots are called directly: at an end the button itself is disabled.
    for (const QString& strClick : clicks) {
        if (strClick == "next") {
            m_pWidget->OnNextBtnClicked();
        } else if (strClick == "previous") {
            m_pWidget->OnPreviousBtnClicked();
        } else if (strClick == "last") {
            m_pWidget->OnLastPageBtnClicked();
        } else {
            // Any word other than the three above ends up here, so a misspelt click in the data
            // table would act as "home".
            m_pWidget->OnHomePageClicked();
        }
    }
    QCOMPARE(m_pWidget->GetCurrentPage(), page);
    QCOMPARE(Text("pPageLabel"), QStringLiteral("%1/3").arg(page));
    QCOMPARE(ButtonStates(), buttons);
    // The view's model holds just the rows of the current page, so its row 0 is the first row of
    // that page, not of the whole table.
    QCOMPARE(m_pWidget->GetTreeView()->model()->index(0, 0).data().toString(), firstRow);
}

void tst_MutiPageWidget::jump_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("viaReturn");
    QTest::addColumn<int>("page");

    // 25 rows, 10 per page, on page 2 before the jump.
    QTest::newRow("go to 3") << "3" << false << 3;
    QTest::newRow("return to 1") << "1" << true << 1;
    QTest::newRow("go, trimmed") << " 3 " << false << 3;
    QTest::newRow("go, empty") << "" << false << 2;
    QTest::newRow("go, blanks") << "   " << false << 2;
    QTest::newRow("go to 0 refused") << "0" << false << 2;
    QTest::newRow("return to 0 refused") << "0" << true << 2;
    // The closest value past the end: with 3 pages, 4 is the first number that must be refused.
    QTest::newRow("go past the end refused") << "4" << false << 2;
    QTest::newRow("go far past the end refused") << "99" << false << 2;
    QTest::newRow("go negative refused") << "-1" << false << 2;
    QTest::newRow("go, not a number") << "x" << false << 2;
}

void tst_MutiPageWidget::jump()
{
    QFETCH(QString, text);
    QFETCH(bool, viaReturn);
    QFETCH(int, page);

    Fill(25, 10);
    // Starts from the middle page, so that a jump in either direction shows as a change.
    m_pWidget->OnNextBtnClicked();
    QCOMPARE(m_pWidget->GetCurrentPage(), 2);

    // setText bypasses the validator, as a paste or a program would.
    PageEdit()->setText(text);
    if (viaReturn) {
        QTest::keyClick(PageEdit(), Qt::Key_Return);
    } else {
        QTest::mouseClick(Button("pJumpBtn"), Qt::LeftButton);
    }
    QCOMPARE(m_pWidget->GetCurrentPage(), page);
    QCOMPARE(Text("pPageLabel"), QStringLiteral("%1/3").arg(page));
    // Pads the row number to four digits in base 10: page 3 gives (3 - 1) * 10 + 1 = 21, shown as
    // "0021".
    QCOMPARE(m_pWidget->GetTreeView()->model()->index(0, 0).data().toString(),
             QStringLiteral("%1").arg((page - 1) * 10 + 1, 4, 10, QLatin1Char('0')));

    // Typed and confirmed with return, a page past the end is refused too.
    PageEdit()->clear();
    // Key events pass through the line edit's validator, unlike setText above. Whether the digit
    // is blocked there or refused on return, the page must not move.
    QTest::keyClicks(PageEdit(), "9");
    QTest::keyClick(PageEdit(), Qt::Key_Return);
    QCOMPARE(m_pWidget->GetCurrentPage(), page);
}

void tst_MutiPageWidget::returnOnCurrentPageChangesNothing()
{
    Fill(25, 10);
    m_pWidget->OnLastPageBtnClicked();
    // The spy is created after the move to the last page, so that move's own signal is not
    // counted.
    QSignalSpy spyPage(m_pWidget, &CMutiPageWidget::SignalPageChanged);
    // With 25 rows at 10 per page the last page is 3, so this enters the page already on show.
    QTest::keyClicks(PageEdit(), "3");
    QTest::keyClick(PageEdit(), Qt::Key_Return);
    QCOMPARE(spyPage.count(), 0);
    QCOMPARE(m_pWidget->GetCurrentPage(), 3);
}

void tst_MutiPageWidget::rowsPerPageChoice()
{
    m_pWidget->resize(738, 437);
    m_pWidget->show();
    // The adaptive page size follows the height of the view, so the window must really be shown
    // and laid out before it is measured.
    QVERIFY(QTest::qWaitForWindowExposed(m_pWidget));
    m_pWidget->InsertItems(PagedTestModel::NumberedRows(700));
    CFilterTreeViewEx* pView = m_pWidget->GetTreeView();
    VantrelGUIToolkit::CComboBox* pCombo = m_pWidget->GetPageComboBox();

    // Index 3 stands for 300 rows: 700 rows make pages of 300, 300 and 100, which is why the last
    // page is checked for 100 rows below.
    pCombo->setCurrentIndex(3);
    QCOMPARE(pView->GetItemsPerPage(), 300);
    QVERIFY(!pView->IsItemsPerPageAdaptive());
    QCOMPARE(m_pWidget->GetPageCount(), 3);
    QCOMPARE(pView->model()->rowCount(), 300);
    QCOMPARE(Text("pPageLabel"), QString("1/3"));
    QCOMPARE(Text("pSumLabel"), QString("700"));
    m_pWidget->OnLastPageBtnClicked();
    QCOMPARE(pView->model()->rowCount(), 100);

    // A new choice starts on page 1 again.
    pCombo->setCurrentIndex(4);
    QCOMPARE(m_pWidget->GetCurrentPage(), 1);
    // 700 rows at 500 per page give 2 pages. The bar was on page 3 before, a page that no longer
    // exists.
    QCOMPARE(m_pWidget->GetPageCount(), 2);

    pCombo->setCurrentIndex(0);
    QVERIFY(pView->IsItemsPerPageAdaptive());
    const int iAdaptive = pView->GetItemsPerPage();
    // The upper bound of 100 is the smallest fixed choice, so a number below it cannot be left
    // over from an earlier selection.
    QVERIFY(iAdaptive > 1 && iAdaptive < 100);
    QCOMPARE(pView->model()->rowCount(), iAdaptive);
    // Integer division rounded up: with 12 rows per page it would be (700 + 11) / 12 = 59 pages,
    // the last one partly filled.
    QCOMPARE(m_pWidget->GetPageCount(), (700 + iAdaptive - 1) / iAdaptive);

    m_pWidget->resize(738, 437 + 10 * pView->GetRowHeight());
    // Ten more row heights must give exactly ten more rows. The check is retried because the new
    // size may only take effect once events are processed.
    QTRY_COMPARE(pView->GetItemsPerPage(), iAdaptive + 10);
    // The same rounding up with the new page size: adding iAdaptive + 9 is adding one less than
    // the divisor.
    QCOMPARE(m_pWidget->GetPageCount(), (700 + iAdaptive + 9) / (iAdaptive + 10));
}

void tst_MutiPageWidget::clearResetsTheBar()
{
    Fill(25, 10);
    // Leaves page 1 first, so the label has something to reset.
    m_pWidget->OnLastPageBtnClicked();
    m_pWidget->Clear();
    QCOMPARE(m_pModel->rowCount(), 0);
    // An empty table still reads as page 1 of 1, not 0 of 0; only the total drops to 0.
    QCOMPARE(Text("pPageLabel"), QString("1/1"));
    QCOMPARE(Text("pSumLabel"), QString("0"));
    QCOMPARE(ButtonStates(), (QStringList{"off", "off", "off", "off"}));
    QVERIFY(PageEdit()->text().isEmpty());

    Fill(25, 10);
    m_pWidget->OnNextBtnClicked();
    m_pWidget->ResetPageBar();
    QCOMPARE(Text("pPageLabel"), QString("1/1"));
    // Unlike Clear(), ResetPageBar() touches the bar but keeps the rows, so the source model still
    // has all 25.
    QCOMPARE(m_pModel->rowCount(), 25);
}

void tst_MutiPageWidget::pageBarVisibility()
{
    // isVisible() is true only when the parents are shown as well, so without this the second half
    // of the test could not pass.
    m_pWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWidget));
    const QStringList lstBar = {"VantrelGUIToolkit__CLabel", "VantrelGUIToolkit__CLabel_2",
                                "VantrelGUIToolkit__CLabel_3", "pPageLabel", "pSumLabel", "pHomePageBtn",
                                "pPreviousBtn", "pNextBtn", "pLastPageBtn", "pPageEdit", "pJumpBtn",
                                "label_2", "pPageCmbBox"};
    m_pWidget->SetPageBarVisible(false);
    for (const QString& strName : lstBar) {
        QVERIFY2(!m_pWidget->findChild<QWidget*>(strName)->isVisible(), qPrintable(strName));
    }
    // Hiding the bar must not take the table with it.
    QVERIFY(m_pWidget->GetTreeView()->isVisible());
    m_pWidget->SetPageBarVisible(true);
    for (const QString& strName : lstBar) {
        QVERIFY2(m_pWidget->findChild<QWidget*>(strName)->isVisible(), qPrintable(strName));
    }
}

void tst_MutiPageWidget::relaysViewSignals()
{
    Fill(5, 10);
    m_pWidget->resize(600, 300);
    m_pWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWidget));
    QSignalSpy spyCurrent(m_pWidget, &CMutiPageWidget::SignalCurrentIndexChanged);
    QSignalSpy spyClicked(m_pWidget, &CMutiPageWidget::SignalClicked);
    CFilterTreeViewEx* pView = m_pWidget->GetTreeView();
    // The index belongs to the view's own model, which is also the one the relayed signals are
    // expected to report. Row 1, column 1 avoids the first cell.
    const QModelIndex index = pView->model()->index(1, 1);
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pView->visualRect(index).center());
    QCOMPARE(spyClicked.count(), 1);
    QCOMPARE(spyClicked.at(0).at(0).toModelIndex(), index);
    QCOMPARE(spyClicked.at(0).at(1).value<VantrelGUIToolkit::CItemDataRole>(), VantrelGUIToolkit::ItemCellRole);
    // A click may change the current index more than once, so only the last report is compared.
    QVERIFY(!spyCurrent.isEmpty());
    QCOMPARE(spyCurrent.last().at(0).toModelIndex(), index);
}

void tst_MutiPageWidget::wrapperForwards()
{
    CMutiPageWidgetEx widgetEx;
    QCOMPARE(widgetEx.objectName(), QString("CMutiPageWidget"));
    QCOMPARE(widgetEx.windowTitle(), QString("CMutiPageWidget"));
    CTreeViewModel* pModel = PagedTestModel::NewModel(&widgetEx);

    widgetEx.SetModel(nullptr);
    QVERIFY(!widgetEx.GetTreeView()->GetSourceModel());
    // Both bad calls must leave the view without a model: here the second number, 4, is refused,
    // and below the first number, -1. The pair 3 and 0 is then accepted.
    widgetEx.SetModelChecked(pModel, 0, 4);
    QVERIFY(!widgetEx.GetTreeView()->GetSourceModel());
    widgetEx.SetModelChecked(pModel, -1, 0);
    QVERIFY(!widgetEx.GetTreeView()->GetSourceModel());
    widgetEx.SetModelChecked(pModel, 3, 0);
    QCOMPARE(widgetEx.GetTreeView()->GetSourceModel(), pModel);

    // A page of 100 holds all 20 rows, so paging does not interfere with the filter counts.
    widgetEx.GetTreeView()->SetItemsPerPage(100);
    widgetEx.InsertItems(PagedTestModel::NumberedRows(20));
    widgetEx.OnFilterWithKeyWord("Controller 2");
    QCOMPARE(widgetEx.GetTreeView()->GetTotalRows(), 7);
    // The bar's total must follow the filtered count, not the 20 rows in the source.
    QCOMPARE(widgetEx.GetPageWidget()->GetTotalNum(), 7);
    widgetEx.OnFilterWithKeyWord("");
    QCOMPARE(widgetEx.GetTreeView()->GetTotalRows(), 20);
    // The pair acts as a range with both ends included: 0001 to 0005 keeps 5 rows.
    widgetEx.SetFilterLists({{"0001", "0005"}});
    QCOMPARE(widgetEx.GetTreeView()->GetTotalRows(), 5);

    QSignalSpy spyClicked(&widgetEx, &CMutiPageWidgetEx::SignalClicked);
    // Emits the inner widget's signal directly, which tests the wrapper's forwarding without a
    // shown window or a mouse click.
    emit widgetEx.GetPageWidget()->SignalClicked(pModel->index(0, 0), VantrelGUIToolkit::ItemPictureIconRole);
    QCOMPARE(spyClicked.count(), 1);

    widgetEx.Clear();
    QCOMPARE(pModel->rowCount(), 0);
    QCOMPARE(widgetEx.GetPageWidget()->GetTotalNum(), 0);
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_MutiPageWidget)
#include "tst_MutiPageWidget.moc"
