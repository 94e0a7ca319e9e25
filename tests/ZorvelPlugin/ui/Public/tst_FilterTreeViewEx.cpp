// The paged table view: page tags and counts, page sizes, the last partial
// page, sorting, filters across pages, the height-adapted page size and the
// mapping back to the source model.
#include "ui/Public/FilterProxyModelEx.h"
#include "ui/Public/FilterTreeViewEx.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "PagedTestModel.h"

using StatusMonitorPlugin::CFilterTreeViewEx;
using StatusMonitorPlugin::g_iPageTagRole;
using VantrelGUIToolkit::CTreeViewModel;

// Drives the paged table view through a source model, a filter proxy and a page proxy, and checks
// what the visible page holds. Rows go in through InsertItems; the view then filters and sorts
// them, tags each matching row with its page and announces row and page totals through
// SignalPageReset. Changes of filter, sort order, source rows or page size lead to new pages,
// while ShowPage only picks one. Most tests fix the page size before inserting, because otherwise
// it follows the height of the view.
class tst_FilterTreeViewEx : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pages_data();
    void pages();
    void pageTagsOfEveryRow();
    void showPagePastEitherEnd();
    void sortsAcrossPages_data();
    void sortsAcrossPages();
    void specialSortRole();
    void filtersAcrossPages();
    void insertKeepsValueLists();
    void insertWithoutSortColumnSortsByColumn0();
    void rowRemovalRefreshes();
    void refreshKeepsColumnWidths();
    void adaptsToHeight();
    void mapToSource();
    void iconsOfInsertedItems();

private:
    // Owns the source model as its parent, so deleting the view in cleanup() frees both.
    CFilterTreeViewEx* m_pView = nullptr;
    CTreeViewModel* m_pModel = nullptr;
};

void tst_FilterTreeViewEx::init()
{
    m_pView = new CFilterTreeViewEx;
    m_pModel = PagedTestModel::NewModel(m_pView);
    m_pView->SetModel(m_pModel);
}

void tst_FilterTreeViewEx::cleanup()
{
    delete m_pView;
}

void tst_FilterTreeViewEx::pages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastPageRows");

    // The page count is rounded up: 250 rows at 100 a page give 3 pages, the last with 50 rows.
    QTest::newRow("250 by 100") << 250 << 100 << 3 << 50;
    QTest::newRow("exact pages") << 300 << 100 << 3 << 100;
    QTest::newRow("one row over") << 201 << 100 << 3 << 1;
    QTest::newRow("fewer rows than a page") << 7 << 100 << 1 << 7;
    // An empty view still reports one page, which holds no rows.
    QTest::newRow("no rows") << 0 << 100 << 1 << 0;
    QTest::newRow("one per page") << 5 << 1 << 5 << 1;
    QTest::newRow("500 per page") << 1000 << 500 << 2 << 500;
    // Tags are padded to three digits, so page 1001 checks that a longer number still selects its
    // own rows.
    QTest::newRow("over 999 pages") << 1001 << 1 << 1001 << 1;
}

void tst_FilterTreeViewEx::pages()
{
    QFETCH(int, rows);
    QFETCH(int, perPage);
    QFETCH(int, pages);
    QFETCH(int, lastPageRows);

    m_pView->SetItemsPerPage(perPage);
    QVERIFY(!m_pView->IsItemsPerPageAdaptive());
    // Attached before the insert, or the signal it should record would be missed.
    QSignalSpy spyReset(m_pView, &CFilterTreeViewEx::SignalPageReset);
    m_pView->InsertItems(PagedTestModel::NumberedRows(rows));
    // With no rows inserted the test doesn't require a signal and relies on the getters below.
    if (rows > 0) {
        QVERIFY(!spyReset.isEmpty());
        QCOMPARE(spyReset.last().at(0).toInt(), rows);
        QCOMPARE(spyReset.last().at(1).toInt(), pages);
    }
    QCOMPARE(m_pView->GetTotalRows(), rows);
    QCOMPARE(m_pView->GetPageCount(), pages);
    // The view displays the page proxy and not the source model, so model()->rowCount() in these
    // tests counts the rows of the current page only.
    QCOMPARE(m_pView->model(), m_pView->GetPageProxy());
    QCOMPARE(m_pView->model()->rowCount(), qMin(rows, perPage));

    m_pView->ShowPage(pages);
    QCOMPARE(m_pView->model()->rowCount(), lastPageRows);
    if (lastPageRows > 0) {
        // Numbers start at 1 and sort ascending, so the last row of the last page carries the row
        // count itself, such as "0250" for 250 rows.
        QCOMPARE(m_pView->model()->index(lastPageRows - 1, 0).data().toString(),
                 QStringLiteral("%1").arg(rows, 4, 10, QLatin1Char('0')));
    }
}

void tst_FilterTreeViewEx::pageTagsOfEveryRow()
{
    m_pView->SetItemsPerPage(100);
    m_pView->InsertItems(PagedTestModel::NumberedRows(250));
    // The source rows are newest first; the view sorts by column 0 ascending.
    QHash<QString, int> hashPerTag;
    for (int i = 0; i < m_pModel->rowCount(); ++i) {
        const QModelIndex index = m_pModel->index(i, 0);
        const int iNumber = index.data().toInt();
        const QString strTag = index.data(g_iPageTagRole).toString();
        // The page follows from the sorted position, not from the source row: number 100 gives 99
        // / 100 + 1 = 1, and number 101 gives 100 / 100 + 1 = 2.
        QCOMPARE(strTag, CFilterTreeViewEx::PageTag((iNumber - 1) / 100 + 1));
        ++hashPerTag[strTag];
    }
    QCOMPARE(hashPerTag.value("Page001"), 100);
    QCOMPARE(hashPerTag.value("Page002"), 100);
    QCOMPARE(hashPerTag.value("Page003"), 50);
    QCOMPARE(CFilterTreeViewEx::PageTag(1), QString("Page001"));
    QCOMPARE(CFilterTreeViewEx::PageTag(42), QString("Page042"));
    // Three digits are a minimum width, so larger page numbers are not cut.
    QCOMPARE(CFilterTreeViewEx::PageTag(1234), QString("Page1234"));

    const QStringList lstFirstPage = PagedTestModel::Column0(m_pView->model());
    QCOMPARE(lstFirstPage.size(), 100);
    QCOMPARE(lstFirstPage.first(), QString("0001"));
    QCOMPARE(lstFirstPage.last(), QString("0100"));
}

void tst_FilterTreeViewEx::showPagePastEitherEnd()
{
    m_pView->SetItemsPerPage(10);
    m_pView->InsertItems(PagedTestModel::NumberedRows(25));
    m_pView->ShowPage(2);
    QCOMPARE(PagedTestModel::Column0(m_pView->model()).first(), QString("0011"));
    // Page numbers start at 1. A number outside 1 to 3 gives an empty page instead of the nearest
    // valid one, and a later valid call shows rows again.
    m_pView->ShowPage(0);
    QCOMPARE(m_pView->model()->rowCount(), 0);
    m_pView->ShowPage(4);
    QCOMPARE(m_pView->model()->rowCount(), 0);
    m_pView->ShowPage(3);
    QCOMPARE(m_pView->model()->rowCount(), 5);
}

void tst_FilterTreeViewEx::sortsAcrossPages_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("firstOfPage1");
    QTest::addColumn<QString>("firstOfPage3");

    QTest::newRow("column 0 ascending") << 0 << int(Qt::AscendingOrder) << "0001" << "0021";
    // Sorting covers all rows before they are split: descending, page 1 holds 0025 to 0016, page 2
    // holds 0015 to 0006, and page 3 starts at 0005.
    QTest::newRow("column 0 descending") << 0 << int(Qt::DescendingOrder) << "0025" << "0005";
}

void tst_FilterTreeViewEx::sortsAcrossPages()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QString, firstOfPage1);
    QFETCH(QString, firstOfPage3);

    m_pView->SetItemsPerPage(10);
    m_pView->InsertItems(PagedTestModel::NumberedRows(25));
    // Changing the header's indicator is what a click on a column header does; the view has to
    // sort and build its pages again from that alone.
    m_pView->horizontalHeader()->setSortIndicator(column, Qt::SortOrder(order));
    QCOMPARE(m_pView->model()->index(0, 0).data().toString(), firstOfPage1);
    m_pView->ShowPage(3);
    QCOMPARE(m_pView->model()->index(0, 0).data().toString(), firstOfPage3);
}

void tst_FilterTreeViewEx::specialSortRole()
{
    // Column 1 sorts by a number under its own role while it is the sort
    // column; the texts alone would sort "Controller 10" before "Controller 9".
    const int kNumberRole = 1300;
    QList<VantrelGUIToolkit::CTreeViewItem*> lstRows;
    for (int i = 1; i <= 12; ++i) {
        // Column 0 runs from 99 down to 88, the opposite of column 1, so a sort by the wrong
        // column shows at once.
        auto* pRow = PagedTestModel::NewRow({QString::number(100 - i), QStringLiteral("Controller %1").arg(i)});
        pRow->SetData(1, kNumberRole, i);
        lstRows << pRow;
    }
    m_pView->SetItemsPerPage(5);
    m_pView->SetSortRole(1, kNumberRole);
    m_pView->InsertItems(lstRows);
    m_pView->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    QCOMPARE(m_pView->GetFilterProxy()->sortRole(), kNumberRole);
    QCOMPARE(m_pView->model()->index(0, 1).data().toString(), QString("Controller 1"));
    QCOMPARE(m_pView->model()->index(4, 1).data().toString(), QString("Controller 5"));
    m_pView->ShowPage(2);
    // Page 2 holds controllers 6 to 10, so its fifth row is "Controller 10"; sorted as text, that
    // name would come right after "Controller 1".
    QCOMPARE(m_pView->model()->index(4, 1).data().toString(), QString("Controller 10"));

    m_pView->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // The special role belongs to column 1 only, so sorting by column 0 goes back to role 0, the
    // display text.
    QCOMPARE(m_pView->GetFilterProxy()->sortRole(), 0);
    // Page 2 was showing before; finding the smallest number, 100 - 12 = 88, in the first row
    // shows that a new sort returns to page 1.
    QCOMPARE(m_pView->model()->index(0, 0).data().toString(), QString("88"));
}

void tst_FilterTreeViewEx::filtersAcrossPages()
{
    m_pView->SetItemsPerPage(10);
    m_pView->InsertItems(PagedTestModel::NumberedRows(60));
    QSignalSpy spyReset(m_pView, &CFilterTreeViewEx::SignalPageReset);

    // 30 odd rows read "Card swiped".
    m_pView->SetFilterKeyword("Card", Qt::DisplayRole, -1);
    QCOMPARE(spyReset.last().at(0).toInt(), 30);
    QCOMPARE(spyReset.last().at(1).toInt(), 3);
    QCOMPARE(PagedTestModel::Column0(m_pView->model()).first(), QString("0001"));
    m_pView->ShowPage(3);
    // Page 3 holds the odd numbers from 0041 to 0059.
    QCOMPARE(PagedTestModel::Column0(m_pView->model()).last(), QString("0059"));

    // A keyword of one column pages the matching rows (it does not hide every
    // tagged row).
    m_pView->SetFilterKeyword("Door 1", Qt::DisplayRole, 2);
    // "Door 1" stands in the rows whose number is divisible by 4, which is 15 of 60, or two pages
    // at 10 each. Page 3 was showing before the filter changed, and the full first page is shown
    // now.
    QCOMPARE(spyReset.last().at(0).toInt(), 15);
    QCOMPARE(spyReset.last().at(1).toInt(), 2);
    QCOMPARE(m_pView->model()->rowCount(), 10);

    // Of 0011 to 0030, "Controller 1" stands in the numbers divisible by 3, which leaves 7. The
    // lists replace the keyword: 0015 is listed although its door is "Door 4".
    m_pView->SetFilterLists({{"0011", "0030"}, {"Controller 1"}});
    QCOMPARE(spyReset.last().at(0).toInt(), 7);
    QCOMPARE(spyReset.last().at(1).toInt(), 1);
    QCOMPARE(PagedTestModel::Column0(m_pView->model()),
             (QStringList{"0012", "0015", "0018", "0021", "0024", "0027", "0030"}));

    // No lists means no restriction, and the earlier keyword doesn't come back.
    m_pView->SetFilterLists({});
    QCOMPARE(spyReset.last().at(0).toInt(), 60);
    m_pView->SetFilterKeyword("", Qt::DisplayRole, -1);
    QCOMPARE(spyReset.last().at(0).toInt(), 60);
    QCOMPARE(spyReset.last().at(1).toInt(), 6);
}

void tst_FilterTreeViewEx::insertKeepsValueLists()
{
    m_pView->SetItemsPerPage(10);
    // The filter is set while the view is still empty and has to apply to rows that arrive later.
    m_pView->SetFilterLists({{}, {"Controller 2"}});
    m_pView->InsertItems(PagedTestModel::NumberedRows(9));
    // "Controller 2" stands in rows 1, 4 and 7 of the nine.
    QCOMPARE(m_pView->GetTotalRows(), 3);
    m_pView->InsertItems({PagedTestModel::NewRow({"0100", "Controller 3", "Door 1", "Card swiped"}),
                          PagedTestModel::NewRow({"0101", "Controller 2", "Door 1", "Card swiped"})});
    // Only one of the two new rows matches, so the total goes from 3 to 4, while the source model
    // keeps all 11.
    QCOMPARE(m_pView->GetTotalRows(), 4);
    QCOMPARE(m_pModel->rowCount(), 11);
}

void tst_FilterTreeViewEx::insertWithoutSortColumnSortsByColumn0()
{
    m_pView->SetItemsPerPage(10);
    m_pView->InsertItems(PagedTestModel::NumberedRows(3));
    // Section -1 is how a header reports that no column is sorted; the slot is called directly to
    // bring about that state.
    m_pView->OnSortIndicatorChanged(-1, Qt::AscendingOrder);
    QCOMPARE(PagedTestModel::Column0(m_pView->model()), (QStringList{"0001", "0002", "0003"}));
    // One new row belongs at the front and the next at the end, so a fixed insert position can't
    // satisfy both checks; only sorting by column 0 can.
    m_pView->InsertItems({PagedTestModel::NewRow({"0000", "Controller 1", "Door 1", "Door opened"})});
    QCOMPARE(PagedTestModel::Column0(m_pView->model()), (QStringList{"0000", "0001", "0002", "0003"}));
    m_pView->InsertItems({PagedTestModel::NewRow({"0004", "Controller 1", "Door 1", "Door opened"})});
    QCOMPARE(PagedTestModel::Column0(m_pView->model()).last(), QString("0004"));
}

void tst_FilterTreeViewEx::rowRemovalRefreshes()
{
    m_pView->SetItemsPerPage(10);
    m_pView->InsertItems(PagedTestModel::NumberedRows(25));
    QSignalSpy spyReset(m_pView, &CFilterTreeViewEx::SignalPageReset);
    // Rows are removed from the source model behind the view's back, and the view has to notice:
    // 25 - 10 = 15 rows, or two pages.
    m_pModel->removeRows(0, 10);
    QCOMPARE(spyReset.last().at(0).toInt(), 15);
    QCOMPARE(spyReset.last().at(1).toInt(), 2);
    // Clearing empties the source model as well and announces 0 rows on 1 page.
    m_pView->Clear();
    QCOMPARE(m_pModel->rowCount(), 0);
    QCOMPARE(spyReset.last().at(0).toInt(), 0);
    QCOMPARE(spyReset.last().at(1).toInt(), 1);
    QCOMPARE(m_pView->model()->rowCount(), 0);
}

void tst_FilterTreeViewEx::refreshKeepsColumnWidths()
{
    m_pView->SetItemsPerPage(10);
    m_pView->InsertItems(PagedTestModel::NumberedRows(5));
    m_pView->setColumnWidth(1, 177);
    // A column and order other than the default, so that a refresh which resets the header would
    // be noticed.
    m_pView->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
    m_pView->InsertItems(PagedTestModel::NumberedRows(3));
    QCOMPARE(m_pView->columnWidth(1), 177);
    QCOMPARE(m_pView->horizontalHeader()->sortIndicatorSection(), 2);
    QCOMPARE(m_pView->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // Door 4 is the highest door text and belongs to number 3, which is present in both batches;
    // it must come first if the descending sort was really applied again.
    QCOMPARE(m_pView->model()->index(0, 2).data().toString(), QString("Door 4"));
}

void tst_FilterTreeViewEx::adaptsToHeight()
{
    // No page size is set here, so the view works it out from its height.
    m_pView->InsertItems(PagedTestModel::NumberedRows(50));
    m_pView->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pView));
    const int iRowHeight = m_pView->GetRowHeight();
    QVERIFY(iRowHeight > 1);
    // The height that rows can't use: the header and the horizontal scroll bar, each with 2 extra
    // pixels. Adding a multiple of the row height to it gives a view with room for that many rows.
    const int iChrome = m_pView->horizontalHeader()->sizeHint().height() + 2
                        + m_pView->horizontalScrollBar()->sizeHint().height() + 2;

    QSignalSpy spySize(m_pView, &CFilterTreeViewEx::SignalSizeChanged);
    QSignalSpy spyReset(m_pView, &CFilterTreeViewEx::SignalPageReset);
    // Exactly 10 rows fit: the page holds 9, so the last row is never cut.
    m_pView->resize(400, iChrome + 10 * iRowHeight);
    // Waits for the signal, since the view may handle the resize only after the event loop has
    // run; the count also shows that one resize gives one signal.
    QTRY_COMPARE(spySize.count(), 1);
    QCOMPARE(m_pView->GetItemsPerPage(), 9);
    // 50 rows at 9 a page fill five pages and leave 5 rows for a sixth.
    QCOMPARE(spyReset.last().at(1).toInt(), 6);
    QCOMPARE(m_pView->model()->rowCount(), 9);

    // Half a row more than ten is enough for a page of 10.
    m_pView->resize(400, iChrome + 10 * iRowHeight + iRowHeight / 2);
    QTRY_COMPARE(spySize.count(), 2);
    QCOMPARE(m_pView->GetItemsPerPage(), 10);

    // Less than the header and scroll bar need; the page size stops at 1 instead of reaching zero
    // or below.
    m_pView->resize(400, 5);
    QTRY_COMPARE(spySize.count(), 3);
    QCOMPARE(m_pView->GetItemsPerPage(), 1);

    // A fixed count does not follow the height; 0 switches adaptation back on.
    m_pView->SetItemsPerPage(20);
    m_pView->resize(400, iChrome + 30 * iRowHeight + 1);
    // SignalSizeChanged comes with a fixed page size too, so waiting for it makes sure the resize
    // was handled before the count of 20 is checked.
    QTRY_COMPARE(spySize.count(), 4);
    QCOMPARE(m_pView->GetItemsPerPage(), 20);
    m_pView->SetItemsPerPage(0);
    QVERIFY(m_pView->IsItemsPerPageAdaptive());
    // Adaptation takes effect at once, without another resize: the height set above has room for
    // 30 rows and one pixel.
    QCOMPARE(m_pView->GetItemsPerPage(), 30);
}

void tst_FilterTreeViewEx::mapToSource()
{
    m_pView->SetItemsPerPage(10);
    m_pView->InsertItems(PagedTestModel::NumberedRows(25));
    m_pView->ShowPage(2);
    // Page 2 starts at 0011, so row 3 is 0014.
    const QModelIndex miView = m_pView->model()->index(3, 2);
    const QModelIndex miSource = m_pView->MapToSource(miView);
    QVERIFY(miSource.isValid());
    QCOMPARE(miSource.model(), m_pModel);
    QCOMPARE(miSource.column(), 2);
    // The source row is looked up by its number, because source order differs from the order on
    // the page.
    QCOMPARE(m_pModel->index(miSource.row(), 0).data().toString(), QString("0014"));

    QVERIFY(!m_pView->MapToSource(QModelIndex()).isValid());
    // An index of the source model doesn't belong to the page proxy and gives an invalid index,
    // just as an empty one does.
    QVERIFY(!m_pView->MapToSource(m_pModel->index(0, 0)).isValid());
}

void tst_FilterTreeViewEx::iconsOfInsertedItems()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QPixmap pixmap(12, 10);
    pixmap.fill(Qt::red);
    const QString strPath = dir.filePath("camera.png");
    QVERIFY(pixmap.save(strPath));

    auto* pWithIcon = PagedTestModel::NewRow({"0001", "Controller 1", "Door 1", "Card swiped"});
    pWithIcon->SetData(3, StatusMonitorPlugin::g_iIconIdRole, 7);
    pWithIcon->SetData(3, StatusMonitorPlugin::g_iIconPathRole, strPath);
    auto* pWithout = PagedTestModel::NewRow({"0002", "Controller 1", "Door 1", "Card swiped"});
    // This row has a path but no icon id, and it must not get a picture.
    pWithout->SetData(3, StatusMonitorPlugin::g_iIconPathRole, strPath);
    m_pView->InsertItems({pWithIcon, pWithout});

    // The picture file is loaded during the insert and stored on the item under the link icon
    // role.
    const QVariant varIcon = pWithIcon->data(3, VantrelGUIToolkit::ItemMapLinkIconRole);
    QCOMPARE(varIcon.type(), QVariant::Pixmap);
    QCOMPARE(varIcon.value<QPixmap>().size(), QSize(12, 10));
    QVERIFY(!pWithout->HasData(3, VantrelGUIToolkit::ItemMapLinkIconRole));

    // The paged view draws the icon in its cell.
    m_pView->resize(600, 200);
    m_pView->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pView));
    // Looks up which row shows "0001", so the check doesn't depend on the sort order.
    const QModelIndex miShown = m_pView->model()->index(m_pView->model()->index(0, 0).data().toString() == "0001" ? 0 : 1, 3);
    const QRect rcIcon = m_pView->IconRect(miShown, VantrelGUIToolkit::ItemMapLinkIconRole);
    QVERIFY(!rcIcon.isEmpty());
    const QImage image = m_pView->viewport()->grab().toImage();
    // The rectangle is in logical pixels and the grabbed image in device pixels, so the centre is
    // scaled by the device pixel ratio; on a high-density screen the wrong pixel would be read
    // otherwise.
    QCOMPARE(QColor(image.pixel(rcIcon.center() * image.devicePixelRatio())), QColor(Qt::red));
}

QTEST_MAIN(tst_FilterTreeViewEx)
#include "tst_FilterTreeViewEx.moc"
