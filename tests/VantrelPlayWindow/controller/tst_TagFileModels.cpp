// The file and tag list models over a label search on the playback
// library's stand-in: the column catalogue's header data, the rows of a
// search, and the table kept in step with insertions (a rebuild where an
// index cannot become its row), deletions and new names; no controller, or
// one that is gone, leaves the model alone.
#include <memory>
#include <vector>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QSignalSpy>
#include <QtTest>

#include <MarkingTranslator.h>
#include <SimHost.h>

#include <Replix/PlaybackFile.h>
#include <ViewBroker/PublicClientController.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <vantreldesk/ICamera.h>

#include "controller/playback/BaseTagFileModel.h"
#include "controller/playback/EditTagFileModel.h"
#include "controller/playback/SearchLabelFileController.h"

using namespace VantrelPlayWindow;

namespace {

const int kEntrance = 101;   // "Entrance Camera"

vantreldesk::ICamera* Camera(int nId)
{
    return CObjectSingleton<CPublicClientController>::Instance()->CameraObject(nId);
}

// Every kind of the catalogue and one outside it.
const QList<int> kAllKinds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// A label search over a day of its own (the library keeps a camera's tags
// for the process, so each fixture tags a day no other one uses), holding
// nTags tags one minute apart named "tag 1" to "tag N".
struct CTagDay
{
    explicit CTagDay(int nTags)
        : tmBegin(NextDay())
        , pFile(Replix::CPlaybackFile::Create(Replix::CPlaybackFile::kDVRContinuous, tmBegin, tmBegin + 86400, "day"))
    {
        if (!Search()) {
            return;
        }
        for (int i = 1; i <= nTags; ++i) {
            labels.InsertLabelFile(TagTime(i), -1, "tag " + std::to_string(i));
        }
    }

    // A new search of the day, waited for.
    bool Search()
    {
        QSignalSpy spyComplete(&labels, &CAbstractSearchFileController::SignalSearchFileComplete);
        return labels.SearchLabelFiles(Camera(kEntrance), {pFile.get()}, std::string())
               && (spyComplete.count() > 0 || spyComplete.wait(5000));
    }

    time_t TagTime(int nTag) const { return tmBegin + 60 * nTag; }

    static time_t NextDay()
    {
        static time_t s_tmNext = 978307200;   // 2001-01-01, long before the site's recordings
        s_tmNext += 2 * 86400;
        return s_tmNext;
    }

    time_t tmBegin;
    std::unique_ptr<Replix::CPlaybackFile> pFile;
    CSearchLabelFileController labels{nullptr};
};

// A record-file controller whose sizes tell the range they were asked for.
class CSizeController : public CAbstractSearchFileController
{
public:
    CSizeController() : CAbstractSearchFileController(nullptr) {}
    void InterruptSearch() override {}
    void ClearFiles() override {}
    bool GetFiles(std::vector<Replix::CPlaybackFile*>& vecFiles) override
    {
        vecFiles.clear();
        return false;
    }
    void ClearSearch() override {}
    quint64 CalculateTotalSizeByTime(time_t tmStart, time_t tmEnd) override
    {
        return tmStart == tmEnd ? 1536 : 0;   // a tag's range is its second
    }
    QString GetSearchFailedText() override { return QString(); }
};

QStringList Column(const QAbstractItemModel& model, int iColumn, int iRole = Qt::DisplayRole)
{
    QStringList lst;
    for (int iRow = 0; iRow < model.rowCount(); ++iRow) {
        lst << model.index(iRow, iColumn).data(iRole).toString();
    }
    return lst;
}

QStringList Numbers(int nRows)
{
    QStringList lst;
    for (int i = 1; i <= nRows; ++i) {
        lst << QString::number(i);
    }
    return lst;
}

} // namespace

class TestTagFileModels : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    TestSupport::CMarkingTranslator m_translator{
        {{"VantrelPlayWindow::CBaseFileModel", "[F]"}, {"VantrelPlayWindow::CBaseTagFileModel", "[T]"}}};

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        m_host.InitTestCase();
        QVERIFY(m_translator.Install());
    }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    // Each kind's header data; a kind outside the catalogue has only its
    // kind and the alignment.
    void headers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("1 check index") << 1 << "[F]Index" << 60;
        QTest::newRow("2 index") << 2 << "[F]Index" << 60;
        QTest::newRow("3 camera") << 3 << "[F]Camera" << 160;
        QTest::newRow("4 tag name") << 4 << "[F]Tag Name" << 160;
        QTest::newRow("5 time") << 5 << "[F]Time" << 160;
        QTest::newRow("6 start") << 6 << "[F]Start Time" << 160;
        QTest::newRow("7 end") << 7 << "[F]End Time" << 160;
        QTest::newRow("8 size") << 8 << "[F]Size" << 80;
        QTest::newRow("9 status") << 9 << "[F]Status" << 120;
        QTest::newRow("10 edit") << 10 << "[F]Edit" << 60;
        QTest::newRow("11 delete") << 11 << "[F]Delete" << 60;
        QTest::newRow("12 locating") << 12 << "[F]Locating" << 60;
        QTest::newRow("13 unknown") << 13 << QString() << -1;
    }
    void headers()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, width);
        // The kind in the middle of others: its own column, not the first.
        CBaseFileModel model({2, kind, 4}, nullptr);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(1, Qt::Horizontal, FileColumnKindRole).toInt(), kind);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), text);
        const QVariant vWidth = model.headerData(1, Qt::Horizontal, FileColumnWidthRole);
        QCOMPARE(vWidth.isValid() ? vWidth.toInt() : -1, width);
        const bool bChecks = kind == 1;
        QCOMPARE(model.headerData(1, Qt::Horizontal, FileHeaderCheckableRole).toBool(), bChecks);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::CheckStateRole).isValid(), bChecks);
        QCOMPARE(model.GetColumnByKind(static_cast<uint>(kind)), kind == 2 ? 0 : 1);
        QCOMPARE(model.GetColumnByKind(99), -1);
    }

    // A completed search fills the table in the library's order; the cells
    // by kind; a new search empties it at its start and fills it again.
    void reload()
    {
        CTagDay day(5);
        CSizeController sizes;
        CBaseTagFileModel model(kAllKinds, &day.labels, &sizes, nullptr);
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(Column(model, 0), Numbers(5));
        QCOMPARE(Column(model, 0, FileRowNumberRole), Numbers(5));
        QCOMPARE(Column(model, 1), Numbers(5));
        QCOMPARE(Column(model, 3), QStringList({"tag 1", "tag 2", "tag 3", "tag 4", "tag 5"}));
        const QModelIndex miCheck = model.index(2, 0);
        QCOMPARE(miCheck.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(model.itemFromIndex(miCheck)->isCheckable());
        QCOMPARE(miCheck.data(FileSizeRole).toULongLong(), quint64(1536));
        QCOMPARE(model.index(2, 4).data().toString(),
                 QDateTime::fromTime_t(static_cast<uint>(day.TagTime(3))).toString("yyyy-MM-dd hh:mm:ss"));
        for (const int iEmpty : {2, 5, 6, 12}) {   // camera, start, end, unknown kind
            QCOMPARE(Column(model, iEmpty).join(QString()), QString());
        }
        QCOMPARE(model.index(0, 7).data().toString(), QStringLiteral("1.50 KB"));
        QCOMPARE(model.index(0, 8).data().toString(), QStringLiteral("[T]Wait"));
        for (const int iButton : {9, 10, 11}) {
            QCOMPARE(model.index(0, iButton).data(FileButtonIconRole).userType(), int(QMetaType::QPixmap));
        }
        QCOMPARE(model.index(3, 11).data(FileLocateTimeRole).toLongLong(), qint64(day.TagTime(4)));
        for (int iColumn = 0; iColumn < model.columnCount(); ++iColumn) {
            QVERIFY(!model.item(0, iColumn)->isEditable());
        }

        // Without a record-file controller the sizes are 0.
        CBaseTagFileModel bare({1, 8}, &day.labels, nullptr, nullptr);
        QCOMPARE(bare.index(0, 0).data(FileSizeRole).toULongLong(), quint64(0));
        QCOMPARE(bare.index(0, 1).data().toString(), QStringLiteral("0 B"));

        // Reloaded over rows still shown: the list again at the top, the
        // old rows after it, all numbered.
        model.OnReLoadFileModel();
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(Column(model, 0), Numbers(10));
        QCOMPARE(Column(model, 3).mid(4, 2), QStringList({"tag 5", "tag 1"}));

        int nRowsAtStart = -1;
        connect(&day.labels, &CAbstractSearchFileController::SignalSearchFileSucc, this,
                [&] { nRowsAtStart = model.rowCount(); });
        QVERIFY(day.Search());
        QCOMPARE(nRowsAtStart, 0);
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(Column(model, 0), Numbers(5));
    }

    // A tag inserted at its index; an index at the end of the list or
    // beyond the rows shown rebuilds the table from the list (a stale cell
    // in row 0 tells a rebuild from an insertion).
    void insert_data()
    {
        QTest::addColumn<int>("second");     // the new tag's second of the day; 0: none inserted
        QTest::addColumn<int>("keepRows");   // rows left in the table first; -1: all
        QTest::addColumn<int>("index");      // the index told the model (with no new tag)
        QTest::addColumn<QStringList>("names");
        const QStringList lstRebuilt{"tag 1", "tag 2", "tag 3", "tag 4", "tag 5"};
        QTest::newRow("between") << 210 << -1 << 0
                                 << QStringList({"stale", "tag 2", "tag 3", "new", "tag 4", "tag 5"});
        QTest::newRow("first") << 1 << -1 << 0
                               << QStringList({"new", "stale", "tag 2", "tag 3", "tag 4", "tag 5"});
        QTest::newRow("last") << 540 << -1 << 0
                              << QStringList({"stale", "tag 2", "tag 3", "tag 4", "tag 5", "new"});
        QTest::newRow("at the count") << 0 << -1 << 5 << lstRebuilt;
        QTest::newRow("far past the count") << 0 << -1 << 77 << lstRebuilt;
        QTest::newRow("above the rows") << 0 << 2 << 3 << lstRebuilt;
        QTest::newRow("at the rows") << 0 << 2 << 2 << QStringList({"stale", "tag 2", "tag 3"});
    }
    void insert()
    {
        QFETCH(int, second);
        QFETCH(int, keepRows);
        QFETCH(int, index);
        QFETCH(QStringList, names);
        CTagDay day(5);
        CEditTagFileModel model(&day.labels, nullptr);
        QCOMPARE(model.rowCount(), 5);
        model.item(0, 1)->setText(QStringLiteral("stale"));
        if (keepRows >= 0) {
            model.removeRows(keepRows, model.rowCount() - keepRows);
        }
        if (second > 0) {
            QVERIFY(day.labels.InsertLabelFile(day.tmBegin + second, -1, "new") != CSearchLabelFileController::kNoLabel);
        } else {
            model.OnInsertLabelFile(static_cast<uint>(index));
        }
        QCOMPARE(Column(model, 1), names);
        QCOMPARE(Column(model, 0), Numbers(names.size()));
        QCOMPARE(Column(model, 0, FileRowNumberRole), Numbers(names.size()));
    }

    // Deleting row 2 of 5 leaves rows numbered 1 to 4; an index beyond the
    // rows changes nothing.
    void deleteRow()
    {
        CTagDay day(5);
        CEditTagFileModel model(&day.labels, nullptr);
        QVERIFY(model.DeleteTag(1));
        QCOMPARE(Column(model, 1), QStringList({"tag 1", "tag 3", "tag 4", "tag 5"}));
        QCOMPARE(Column(model, 0), Numbers(4));
        QCOMPARE(Column(model, 0, FileRowNumberRole), Numbers(4));
        model.OnDeleteLabelFile(4);
        QCOMPARE(model.rowCount(), 4);
        QVERIFY(!model.DeleteTag(4));   // the library has no fifth tag now
        QCOMPARE(model.rowCount(), 4);
    }

    // A new name reaches the tag-name cell, from the local code page; a
    // table without a tag-name column ignores it; a new tag's name is read
    // the same way.
    void rename()
    {
        QVERIFY(m_host.SetLocalCodePage("GB18030"));
        CTagDay day(3);
        CEditTagFileModel model(&day.labels, nullptr);
        CBaseTagFileModel noName({2, 5}, &day.labels, nullptr, nullptr);
        const QString strName = QString::fromUtf8("\xe9\x97\xa8 held");   // a CJK character, then ASCII
        const QByteArray baLocal = VantrelGUIToolkit::ConvertFromUnicode(strName);
        QVERIFY(baLocal != strName.toUtf8());
        QVERIFY(model.ModifyTagName(1, baLocal.toStdString()));
        QCOMPARE(Column(model, 1), QStringList({"tag 1", strName, "tag 3"}));
        QCOMPARE(Column(noName, 0), Numbers(3));
        QCOMPARE(Column(noName, 1), Column(model, 2));
        model.OnModifyLabelName(7, "nowhere");   // no such row
        QCOMPARE(model.rowCount(), 3);
        // A new tag's name is read from the local code page too.
        QCOMPARE(day.labels.InsertLabelFile(day.TagTime(4), -1, baLocal.toStdString()), 3u);
        QCOMPARE(model.index(3, 1).data().toString(), strName);
    }

    // Without a label-search controller, or once it is gone, the model is
    // an empty table whose operations answer false.
    void noController()
    {
        CEditTagFileModel model(nullptr, nullptr);
        QList<int> lstKinds;
        for (int i = 0; i < model.columnCount(); ++i) {
            lstKinds << model.headerData(i, Qt::Horizontal, FileColumnKindRole).toInt();
        }
        QCOMPARE(lstKinds, QList<int>({2, 4, 5, 10, 11, 12}));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.DeleteTag(0));
        QVERIFY(!model.ModifyTagName(0, "x"));
        model.OnInsertLabelFile(0);
        model.OnReLoadFileModel();
        QCOMPARE(model.rowCount(), 0);

        auto pDay = std::make_unique<CTagDay>(2);
        CEditTagFileModel gone(&pDay->labels, nullptr);
        QCOMPARE(gone.rowCount(), 2);
        pDay.reset();
        QVERIFY(!gone.DeleteTag(0));
        gone.OnInsertLabelFile(0);
        gone.OnReLoadFileModel();
        QCOMPARE(gone.rowCount(), 2);
    }


    // A proxy and a view over the table follow every change: a search's
    // reload into the emptied table (one reset), an insertion, a rebuild, a
    // deletion and a reload over rows still shown; a column the operator
    // widened keeps its width, and a signal block set by a caller stays.
    void viewsFollow()
    {
        CTagDay day(5);
        CEditTagFileModel model(&day.labels, nullptr);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        QTableView view;
        view.setModel(&proxy);
        view.resize(600, 400);
        view.show();
        view.horizontalHeader()->resizeSection(1, 222);
        const auto verifyShown = [&](int nRows) {
            QCOMPARE(model.rowCount(), nRows);
            QCOMPARE(proxy.rowCount(), nRows);
            QCOMPARE(view.verticalHeader()->count(), nRows);
            QCOMPARE(Column(proxy, 0), Numbers(nRows));
            QCOMPARE(Column(proxy, 1), Column(model, 1));
        };
        QVERIFY(day.Search());
        verifyShown(5);
        QVERIFY(day.labels.InsertLabelFile(day.tmBegin + 30, -1, "new") == 0);
        verifyShown(6);
        QCOMPARE(proxy.index(0, 1).data().toString(), QStringLiteral("new"));
        model.OnInsertLabelFile(99);
        verifyShown(6);
        QVERIFY(model.DeleteTag(1));
        verifyShown(5);
        model.OnReLoadFileModel();
        verifyShown(10);
        QCOMPARE(view.horizontalHeader()->sectionSize(1), 222);

        model.OnRemoveAllRows();
        model.blockSignals(true);
        model.OnReLoadFileModel();
        QVERIFY(model.signalsBlocked());
        QCOMPARE(Column(model, 0), Numbers(5));
    }

    // The check boxes of the check-index column: the first ticked row, and
    // switched off.
    void checkable()
    {
        CTagDay day(4);
        CBaseTagFileModel model({4, 1}, &day.labels, nullptr, nullptr);
        QVERIFY(!model.GetFirstCheckedIndex().isValid());
        model.item(3, 1)->setCheckState(Qt::Checked);
        model.item(2, 1)->setCheckState(Qt::Checked);
        QCOMPARE(model.GetFirstCheckedIndex(), model.index(2, 1));
        model.SetCheckable(false);
        QVERIFY(!model.headerData(1, Qt::Horizontal, FileHeaderCheckableRole).toBool());
        QVERIFY(!model.item(0, 1)->isCheckable());
        CBaseFileModel noChecks({2}, nullptr);
        QVERIFY(!noChecks.GetFirstCheckedIndex().isValid());
    }
};

QTEST_MAIN(TestTagFileModels)
#include "tst_TagFileModels.moc"
