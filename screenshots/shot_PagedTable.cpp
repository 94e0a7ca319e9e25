// Shows the paged table view with its page bar offscreen, filled with a
// realistic list of access events on page 2 of 4, and checks what is drawn.
// With ZORVEL_SCREENSHOT_DIR set, the picture is written there as
// paged-table-view.png (docs/images/ holds the committed one).
#include "ui/Public/FilterTreeViewEx.h"
#include "ui/Public/MutiPageWidget.h"

#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include <VantrelGUIToolkit/ComboBox.h>
#include <VantrelGUIToolkit/ItemDataRole.h>
#include <VantrelGUIToolkit/TreeViewModel.h>

#include "HostResources.h"

using StatusMonitorPlugin::CMutiPageWidget;
using namespace VantrelGUIToolkit;

namespace {

// Fills a paged table with 57 generated events, moves to the second page and checks the page
// count, the labels and a drawn icon before saving the picture. EventRows builds the rows and
// paints their operation icons with Badge; pagedTableView inserts them into a widget that already
// has its model and is on screen. The expected page total is worked out from the view's own rows
// per page, so that number must have settled before it is read.
QPixmap Badge(const QColor& colour, const QString& strText)
{
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker(130));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 17, 17), 3, 3);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, strText);
    return pixmap;
}

// Builds rows that depend only on their index, so every run gives the same table. Row 3, for
// example, is a "Device Event" at 08:07:02 (3 * 97 = 291 s after the start), at place 9 % 5 = 4,
// "Parking:Barrier Reader", with text 15 % 6 = 3, "Zone Alarm". The items are allocated here and
// handed over as raw pointers.
QList<CTreeViewItem*> EventRows(int iCount)
{
    const QStringList lstKinds = {"Door Event", "CardReader Event", "AlarmInput Event", "Device Event"};
    const QStringList lstPlaces = {"Main Gate:Entrance Reader", "Lab Building:Door 2", "Warehouse:Zone 1",
                                   "Office Tower", "Parking:Barrier Reader"};
    const QStringList lstTexts = {"Door Open Timeout", "Card No. Not Exist", "Access Granted by Card",
                                  "Zone Alarm", "Tamper Alarm", "Door Abnormally Open"};
    const QDateTime dtStart(QDate(2024, 3, 18), QTime(8, 2, 11));
    QList<CTreeViewItem*> lstRows;
    for (int i = 0; i < iCount; ++i) {
        auto* pRow = new CTreeViewItem(5);
        pRow->SetData(0, Qt::DisplayRole, lstKinds.at(i % lstKinds.size()));
        pRow->SetData(1, Qt::DisplayRole, dtStart.addSecs(i * 97).toString("yyyy-MM-dd hh:mm:ss"));
        // The steps 3 and 5 share no factor with the list lengths 5 and 6, so each list is used in
        // full while its order differs from that of the kinds.
        pRow->SetData(2, Qt::DisplayRole, lstPlaces.at((i * 3) % lstPlaces.size()));
        pRow->SetData(3, Qt::DisplayRole, lstTexts.at((i * 5) % lstTexts.size()));
        // Grey stands in for the colour on some rows: the map badge on every fourth row, which are
        // the device events, the video badge when i is a multiple of 3, and the picture badge when
        // i is even. Row 3 thus has grey "M" and "V" badges and an orange "P".
        pRow->SetData(4, ItemMapLinkIconRole, Badge(i % 4 == 3 ? QColor(160, 160, 160) : QColor(46, 125, 50), "M"));
        pRow->SetData(4, ItemLiveVideoIconRole, Badge(i % 3 ? QColor(21, 101, 192) : QColor(160, 160, 160), "V"));
        pRow->SetData(4, ItemPictureIconRole, Badge(i % 2 ? QColor(230, 120, 0) : QColor(160, 160, 160), "P"));
        pRow->SetData(4, ItemMapLinkToolTipRole, "Goto Emap");
        pRow->SetData(4, ItemLiveVideoToolTipRole, "Preview Video");
        pRow->SetData(4, ItemPictureToolTipRole, "Preview Picture");
        lstRows << pRow;
    }
    return lstRows;
}

} // namespace

class ShotPagedTable : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the test function, so the host resources are set up before any widget is
    // built.
    void initTestCase() { InitHostResources(); }
    void pagedTableView();
};

void ShotPagedTable::pagedTableView()
{
    CMutiPageWidget widget;
    widget.setWindowTitle("Access Events");
    auto* pModel = new CTreeViewModel(&widget);
    // Five columns, to match the five headers below and the CTreeViewItem(5) rows.
    pModel->insertColumns(0, 5);
    const QStringList lstHeaders = {"Alarm Type", "Alarm Time", "Position", "Alarm Contents", "Operation"};
    for (int i = 0; i < lstHeaders.size(); ++i) {
        pModel->setHeaderData(i, Qt::Horizontal, lstHeaders.at(i));
    }
    widget.SetModel(pModel);
    widget.resize(900, 420);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    widget.InsertItems(EventRows(57));
    StatusMonitorPlugin::CFilterTreeViewEx* pView = widget.GetTreeView();
    pView->setColumnWidth(0, 125);
    pView->setColumnWidth(1, 190);
    pView->setColumnWidth(2, 185);
    pView->setColumnWidth(3, 180);
    // Column 1 holds the time, which rises with the row index, so ascending order agrees with the
    // order of insertion.
    pView->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    // Retries while events are processed, because the rows per page may not be final right after
    // the insert; the expected values below are computed from it.
    QTRY_VERIFY(pView->GetItemsPerPage() > 5);
    const int iPerPage = pView->GetItemsPerPage();
    // Division rounded up, so a partly filled last page counts: with 15 rows a page, (57 + 14) /
    // 15 = 4 pages, the last holding 12 rows.
    const int iPages = (57 + iPerPage - 1) / iPerPage;
    QCOMPARE(widget.GetPageCount(), iPages);
    widget.OnNextBtnClicked();
    // One step from the first page must give "2/4" when there are four pages, while the sum label
    // keeps counting all rows, not those of the page.
    QCOMPARE(widget.findChild<QLabel*>("pPageLabel")->text(), QStringLiteral("2/%1").arg(iPages));
    QCOMPARE(widget.findChild<QLabel*>("pSumLabel")->text(), QString("57"));
    pView->setCurrentIndex(pView->model()->index(2, 0));
    QCoreApplication::processEvents();

    const QImage image = widget.grab().toImage();
    QCOMPARE(image.size(), widget.size() * image.devicePixelRatio());
    // The icons of the first row on the page are drawn in its last cell.
    const QModelIndex miIcons = pView->model()->index(0, 4);
    // The icon's rectangle is relative to the viewport, so its centre is mapped to the widget that
    // was grabbed.
    const QPoint ptMap = pView->viewport()->mapTo(&widget, pView->IconRect(miIcons, ItemMapLinkIconRole).center());
    // Compares the badge's centre with a point half a row plus 9 pixels, half a badge, further
    // down: 21 pixels for a row height of 24.
    QVERIFY(QColor(image.pixel(ptMap)) != QColor(image.pixel(ptMap + QPoint(0, pView->GetRowHeight() / 2 + 9))));

    const QByteArray baDir = qgetenv("ZORVEL_SCREENSHOT_DIR");
    if (!baDir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(baDir));
        QVERIFY(image.save(QDir(QString::fromLocal8Bit(baDir)).filePath("paged-table-view.png")));
    }
}

QTEST_MAIN(ShotPagedTable)
#include "shot_PagedTable.moc"
