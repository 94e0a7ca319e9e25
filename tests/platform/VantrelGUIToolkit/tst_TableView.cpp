// The toolkit's tree model and table view: rows owned by the model, changes
// of a row reported, icon cells drawn with their tool tips and reported by
// role when clicked (the clicked row already current), every change of the
// current index reported, and the item model emptied of rows but not columns.
#include <VantrelGUIToolkit/ItemDataRole.h>
#include <VantrelGUIToolkit/StandardItemModel.h>
#include <VantrelGUIToolkit/TableView.h>
#include <VantrelGUIToolkit/TreeViewModel.h>

#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QToolTip>
#include <QtTest>

using namespace VantrelGUIToolkit;

namespace {

// A tile of one solid colour lets a single pixel of the drawn view tell which icon lies there.
QPixmap Tile(const QColor& colour, const QSize& size = QSize(16, 16))
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// Makes a loose row of two columns with text in the first. The caller owns it until a model
// accepts it.
CTreeViewItem* Row(const QString& strText)
{
    auto* pItem = new CTreeViewItem(2);
    pItem->SetData(0, Qt::DisplayRole, strText);
    return pItem;
}

} // namespace

// The first tests use the model alone, the later ones put it, a proxy or the standard item model
// under a view. The view tests that depend on geometry or clicks wait for the window to be
// exposed, since cell rectangles are only dependable once the view is laid out.
class tst_TableView : public QObject
{
    Q_OBJECT

private slots:
    void modelRows();
    void modelRefusesForeignItems();
    void itemChangesAreReported();
    void iconClicks_data();
    void iconClicks();
    void iconToolTips();
    void currentChanges();
    void clickedRowIsCurrent();
    void removeAllRowsKeepsColumns();
    void headerWidths();
};

void tst_TableView::modelRows()
{
    CTreeViewModel model;
    QVERIFY(model.insertColumns(0, 2));
    model.setHeaderData(0, Qt::Horizontal, "Card NO.");
    // A second role on the same section must not replace the text set before it.
    model.setHeaderData(0, Qt::Horizontal, 0x81, Qt::TextAlignmentRole);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Card NO."));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 0x81);

    QVERIFY(model.insertRow(0, Row("b")));
    // Rows go in before the given position and keep the order of the list: "b" becomes a1, a2, b.
    // Position 3 then equals the row count, which is allowed and appends "c".
    QVERIFY(model.insertRows(0, QList<CTreeViewItem*>{Row("a1"), Row("a2")}));
    QVERIFY(model.insertRow(3, Row("c")));
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.index(0, 0).data().toString(), QString("a1"));
    QCOMPARE(model.index(1, 0).data().toString(), QString("a2"));
    QCOMPARE(model.index(3, 0).data().toString(), QString("c"));
    // The text was stored under DisplayRole only, so the two roles have to share one value.
    QCOMPARE(model.index(2, 0).data(Qt::EditRole).toString(), QString("b"));
    // An item stands for a whole row, so indexes of different columns lead to the same item. An
    // invalid index leads to the root.
    QCOMPARE(model.GetItem(model.index(2, 1)), model.GetItem(model.index(2, 0)));
    QCOMPARE(model.GetItem(QModelIndex()), model.GetRootItem());
    QVERIFY(!model.index(0, 2).isValid());
    QVERIFY(!model.index(4, 0).isValid());

    // Rows below a row.
    CTreeViewItem* pChild = Row("child");
    QVERIFY(model.insertRow(0, pChild, model.index(0, 0)));
    const QModelIndex miChild = model.index(0, 0, model.index(0, 0));
    QCOMPARE(miChild.data().toString(), QString("child"));
    QCOMPARE(model.parent(miChild), model.index(0, 0));
    // An item has no column of its own, so the caller names the one the index should have.
    QCOMPARE(model.IndexOfItem(pChild, 1), model.index(0, 1, model.index(0, 0)));

    QVERIFY(model.setData(model.index(3, 1), 1257, 1257));
    QCOMPARE(model.index(3, 1).data(1257).toInt(), 1257);

    // Takes a1, together with its child, and a2, and leaves b and c. After c is gone as well, a
    // range of two rows reaches past the end and is refused as a whole: the one remaining row
    // stays.
    QVERIFY(model.removeRows(0, 2));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0, 0).data().toString(), QString("b"));
    QVERIFY(model.removeRow(1));
    QVERIFY(!model.removeRows(0, 2));
    QCOMPARE(model.rowCount(), 1);
}

// A model owns its rows, so an item may sit in one model and in one place only; otherwise it would
// be deleted twice. A refused insert changes nothing and leaves the item with the caller.
void tst_TableView::modelRefusesForeignItems()
{
    CTreeViewModel model;
    CTreeViewModel other;
    model.insertColumns(0, 1);
    other.insertColumns(0, 1);
    CTreeViewItem* pItem = Row("x");
    QVERIFY(model.insertRow(0, pItem));
    QVERIFY(!other.insertRow(0, pItem));
    QVERIFY(!model.insertRow(0, pItem));
    QVERIFY(!model.insertRow(0, nullptr));
    CTreeViewItem* pLoose = Row("y");
    // The same item twice in one list is refused before either copy goes in, so pLoose is still
    // loose for the next check.
    QVERIFY(!model.insertRows(0, QList<CTreeViewItem*>{pLoose, pLoose}));
    // With one row in the model, 0 and 1 are the valid positions; 5 would leave a gap.
    QVERIFY(!model.insertRow(5, pLoose));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(other.rowCount(), 0);
    // No insert accepted this item, so the test still has to delete it.
    delete pLoose;
}

void tst_TableView::itemChangesAreReported()
{
    CTreeViewModel model;
    model.insertColumns(0, 2);
    model.insertRows(0, QList<CTreeViewItem*>{Row("a"), Row("b")});
    QSignalSpy spyChanged(&model, &QAbstractItemModel::dataChanged);
    // The change is made on the item itself, not through setData() of the model, so the item has
    // to pass it on to its model. The report names just the changed cell and role.
    model.GetItem(model.index(1, 0))->SetData(1, 1267, 1);
    QCOMPARE(spyChanged.count(), 1);
    QCOMPARE(spyChanged.at(0).at(0).toModelIndex(), model.index(1, 1));
    QCOMPARE(spyChanged.at(0).at(2).value<QVector<int>>(), QVector<int>{1267});

    CTreeViewItem* pLoose = Row("c");
    // A row outside a model has nobody to tell; the change must go through without a signal.
    pLoose->SetData(0, 1267, 0);
    QCOMPARE(spyChanged.count(), 1);
    delete pLoose;
}

void tst_TableView::iconClicks_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("role");

    QTest::newRow("map link") << int(ItemMapLinkIconRole) << int(ItemMapLinkIconRole);
    QTest::newRow("live video") << int(ItemLiveVideoIconRole) << int(ItemLiveVideoIconRole);
    QTest::newRow("picture") << int(ItemPictureIconRole) << int(ItemPictureIconRole);
    // Target 0 means that no icon is aimed at; the click then has to be reported with the role of
    // the plain cell.
    QTest::newRow("cell outside the icons") << 0 << int(ItemCellRole);
}

void tst_TableView::iconClicks()
{
    QFETCH(int, target);
    QFETCH(int, role);

    CTreeViewModel model;
    model.insertColumns(0, 2);
    CTreeViewItem* pRow = Row("event");
    // The three icons are given as a pixmap, an image and a QIcon, because the view has to draw
    // and measure all three kinds.
    pRow->SetData(1, ItemMapLinkIconRole, Tile(Qt::red));
    pRow->SetData(1, ItemLiveVideoIconRole, Tile(Qt::green).toImage());
    pRow->SetData(1, ItemPictureIconRole, QIcon(Tile(Qt::blue)));
    model.insertRow(0, pRow);
    // With a proxy in between, the view sees proxy indexes and cannot count on its model being a
    // CTreeViewModel. The click must report the proxy's index too.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);

    CTableView view;
    view.setModel(&proxy);
    view.resize(400, 200);
    view.setColumnWidth(0, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QModelIndex index = proxy.index(0, 1);
    const QRect rcMap = view.IconRect(index, ItemMapLinkIconRole);
    const QRect rcVideo = view.IconRect(index, ItemLiveVideoIconRole);
    const QRect rcPicture = view.IconRect(index, ItemPictureIconRole);
    QCOMPARE(rcMap.size(), QSize(16, 16));
    // QRect::right() is the last pixel inside the rectangle, so a strict comparison rules out any
    // overlap.
    QVERIFY(rcMap.right() < rcVideo.left() && rcVideo.right() < rcPicture.left());
    QVERIFY(view.visualRect(index).contains(rcMap) && view.visualRect(index).contains(rcPicture));

    // The icons are drawn where they are reported.
    const QImage image = view.viewport()->grab().toImage();
    QCOMPARE(QColor(image.pixel(rcMap.center())), QColor(Qt::red));
    QCOMPARE(QColor(image.pixel(rcVideo.center())), QColor(Qt::green));
    QCOMPARE(QColor(image.pixel(rcPicture.center())), QColor(Qt::blue));

    // Without a target the click goes 2 pixels inside the left edge of the cell, before the first
    // icon.
    const QPoint ptClick = target ? view.IconRect(index, target).center()
                                  : QPoint(view.visualRect(index).left() + 2, view.visualRect(index).center().y());
    QSignalSpy spyClicked(&view, &CTableView::SignalClicked);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, ptClick);
    QCOMPARE(spyClicked.count(), 1);
    QCOMPARE(spyClicked.at(0).at(0).toModelIndex(), index);
    QCOMPARE(int(spyClicked.at(0).at(1).value<CItemDataRole>()), role);

    // The count stays at 1: a right click on the same spot is not reported.
    QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::NoModifier, ptClick);
    QCOMPARE(spyClicked.count(), 1);
}

void tst_TableView::iconToolTips()
{
    CTreeViewModel model;
    model.insertColumns(0, 2);
    CTreeViewItem* pRow = Row("event");
    // This column has no icons, so its tip comes from the ordinary tool tip role of the cell.
    pRow->SetData(0, Qt::ToolTipRole, "cell tip");
    pRow->SetData(1, ItemMapLinkIconRole, Tile(Qt::red));
    pRow->SetData(1, ItemMapLinkToolTipRole, "Goto Emap");
    pRow->SetData(1, ItemPictureIconRole, Tile(Qt::blue));
    pRow->SetData(1, ItemPictureToolTipRole, "Preview Picture");
    model.insertRow(0, pRow);

    CTableView view;
    view.setModel(&model);
    view.resize(400, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Sends the help event that hovering would cause, without the delay. It carries the point
    // twice: in viewport coordinates to find the cell or icon, and in screen coordinates to place
    // the tip.
    auto tipAt = [&view](const QPoint& pt) {
        QToolTip::hideText();
        QHelpEvent event(QEvent::ToolTip, pt, view.viewport()->mapToGlobal(pt));
        QCoreApplication::sendEvent(view.viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QModelIndex index = model.index(0, 1);
    QCOMPARE(tipAt(view.IconRect(index, ItemMapLinkIconRole).center()), QString("Goto Emap"));
    QCOMPARE(tipAt(view.IconRect(index, ItemPictureIconRole).center()), QString("Preview Picture"));
    QCOMPARE(tipAt(view.visualRect(model.index(0, 0)).center()), QString("cell tip"));
}

void tst_TableView::currentChanges()
{
    CTreeViewModel model;
    model.insertColumns(0, 2);
    model.insertRows(0, QList<CTreeViewItem*>{Row("a"), Row("b"), Row("c")});
    CTreeViewModel other;
    other.insertColumns(0, 1);

    CTableView view;
    view.setModel(&model);
    // The spy starts after setModel(), so the counts below begin with the first index set here.
    QSignalSpy spyCurrent(&view, &CTableView::SignalCurrentChanged);

    view.setCurrentIndex(model.index(1, 0));
    QCOMPARE(spyCurrent.count(), 1);
    QCOMPARE(spyCurrent.last().at(0).toModelIndex(), model.index(1, 0));

    view.setCurrentIndex(model.index(2, 1));
    // The second argument of the signal is the index that was current before.
    QCOMPARE(spyCurrent.count(), 2);
    QCOMPARE(spyCurrent.last().at(1).toModelIndex(), model.index(1, 0));

    // Removing the current row leaves the view without a current index.
    model.removeRow(2);
    // The checks allow the view either to end up with no current index or to move to another row.
    // What counts is that the change is reported and that the last report agrees with the view.
    // The index kept in the spy is stale by now and is only compared.
    QVERIFY(spyCurrent.count() >= 3);
    QVERIFY(!view.currentIndex().isValid() || view.currentIndex() != spyCurrent.at(1).at(0).toModelIndex());
    QCOMPARE(spyCurrent.last().at(0).toModelIndex(), view.currentIndex());

    // A row is made current first, since clearing an index that is already invalid would be no
    // change to report.
    view.setCurrentIndex(model.index(0, 0));
    const int iBefore = spyCurrent.count();
    view.setCurrentIndex(QModelIndex());
    QCOMPARE(spyCurrent.count(), iBefore + 1);
    QVERIFY(!spyCurrent.last().at(0).toModelIndex().isValid());

    // A new model starts without a current index, and that is reported.
    view.setCurrentIndex(model.index(1, 0));
    const int iBeforeModel = spyCurrent.count();
    // The report has to name the old model's index as the previous one, though the view already
    // has a new model. Setting the same model once more changes nothing and stays silent.
    view.setModel(&other);
    QCOMPARE(spyCurrent.count(), iBeforeModel + 1);
    QVERIFY(!spyCurrent.last().at(0).toModelIndex().isValid());
    QCOMPARE(spyCurrent.last().at(1).toModelIndex(), model.index(1, 0));
    view.setModel(&other);
    QCOMPARE(spyCurrent.count(), iBeforeModel + 1);
}

void tst_TableView::clickedRowIsCurrent()
{
    CStandardItemModel model(nullptr);
    model.setColumnCount(2);
    for (int i = 0; i < 3; ++i) model.appendRow({new QStandardItem(QString::number(i)), new QStandardItem("x")});
    CTableView view;
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Starting on row 0 makes the click on row 2 a real change of the current row.
    view.setCurrentIndex(model.index(0, 0));

    QList<int> lstCurrentAtClick;
    // The current row is recorded while the signal is being handled. A check after the click would
    // also pass if the row became current too late. The list also shows that the signal came just
    // once.
    connect(&view, &CTableView::SignalClicked, &view,
            [&](const QModelIndex&, CItemDataRole) { lstCurrentAtClick << view.currentIndex().row(); });
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(model.index(2, 1)).center());
    QCOMPARE(lstCurrentAtClick, QList<int>{2});
}

void tst_TableView::removeAllRowsKeepsColumns()
{
    CStandardItemModel model(nullptr);
    model.setHorizontalHeaderLabels({"Index", "Tag Name"});
    model.setHeaderData(1, Qt::Horizontal, 4, 387);
    QSignalSpy spyRemoved(&model, &QAbstractItemModel::rowsRemoved);
    // On a model without rows there is nothing to remove, so no signal may be sent.
    model.OnRemoveAllRows();
    QCOMPARE(spyRemoved.count(), 0);
    for (int i = 0; i < 5; ++i) model.appendRow({new QStandardItem(QString::number(i)), new QStandardItem("t")});

    // All five rows go as one range with a single signal. QStandardItemModel::clear() would not do
    // here, as it drops the columns and their header data as well.
    model.OnRemoveAllRows();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(spyRemoved.count(), 1);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tag Name"));
    QCOMPARE(model.headerData(1, Qt::Horizontal, 387).toInt(), 4);
}

void tst_TableView::headerWidths()
{
    // Widths come from the header data when the model is set, when the data
    // changes and when columns are added (the last column stretches to the
    // view's edge, so the checks leave it out).
    CStandardItemModel model;
    model.setColumnCount(3);
    model.setHeaderData(0, Qt::Horizontal, 120, HeaderWidthRole);
    CTableView view;
    view.resize(800, 300);
    view.setModel(&model);
    QCOMPARE(view.columnWidth(0), 120);
    // Shows that column 1 does not have this width by chance before it is set below.
    QVERIFY(view.columnWidth(1) != 77);

    model.setHeaderData(1, Qt::Horizontal, 77, HeaderWidthRole);
    QCOMPARE(view.columnWidth(1), 77);

    // The old column 1 moves to position 2 and takes its header data along, so its 77 has to be
    // found there while the new column gets its own 55.
    model.insertColumn(1);
    model.setHeaderData(1, Qt::Horizontal, 55, HeaderWidthRole);
    QCOMPARE(view.columnWidth(1), 55);
    QCOMPARE(view.columnWidth(2), 77);

    // A model set later is sized anew; the old one no longer resizes the view.
    CStandardItemModel other;
    other.setColumnCount(2);
    other.setHeaderData(0, Qt::Horizontal, 66, HeaderWidthRole);
    view.setModel(&other);
    QCOMPARE(view.columnWidth(0), 66);
    // Were the view still connected to the first model, this would set its column 0 to 99.
    model.setHeaderData(0, Qt::Horizontal, 99, HeaderWidthRole);
    QCOMPARE(view.columnWidth(0), 66);
}

// Supplies main() with an application object. The moc file is included below because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_TableView)
#include "tst_TableView.moc"
