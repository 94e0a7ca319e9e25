// The Edit Tag dialog over a label search on the playback library's
// stand-in: its title with and without a camera, the operator's clicks on
// each column (edit with the scripted tag dialog, delete, locate, nothing
// for the others) with their notices and failures, and the row a new name
// goes to.
#include <memory>
#include <vector>

#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <MarkingTranslator.h>
#include <SimHost.h>

#include <Replix/PlaybackFile.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/TableView.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "controller/playback/EditTagFileModel.h"
#include "controller/playback/SearchLabelFileController.h"
#include "ui/PlaybackEditTag.h"

using namespace VantrelPlayWindow;

namespace {

const int kEntrance = 101;   // "Entrance Camera"
const QString kCameraName = QStringLiteral("Entrance Camera");
const QString kTagExec = QStringLiteral("VantrelGUIToolkit::CTagEditDialog::exec");
const QString kNotice = QStringLiteral("CInformationMgr::ShowInformationAtScreenRightBottom");
const QString kErrorBox = QStringLiteral("CInformationMgr::ShowLastErrorInfo");
const QString kRename = QStringLiteral("CSearchLabelFile::ModifyLabelFile");
const QString kDelete = QStringLiteral("CSearchLabelFile::DeleteLabelFiles");

// The columns of the edit tag model.
enum Column { IndexColumn, NameColumn, TimeColumn, EditColumn, DeleteColumn, LocateColumn };

vantreldesk::ICamera* Camera(int nId)
{
    return CObjectSingleton<CPublicClientController>::Instance()->CameraObject(nId);
}

int Calls(const QString& strCall)
{
    return StandIn::Journal::Instance().Count(strCall);
}

QVariantMap Last(const QString& strCall)
{
    return StandIn::Journal::Instance().Last(strCall).mapArgs;
}

// A label search over a day of its own (the library keeps a camera's tags
// for the process), holding nTags tags a minute apart, "tag 1" to "tag N";
// and the dialog on it, shown, with the seconds it asked playback to go to.
struct CEditTagFixture
{
    explicit CEditTagFixture(int nTags, bool bSearch = true)
        : tmBegin(NextDay())
        , pFile(Replix::CPlaybackFile::Create(Replix::CPlaybackFile::kDVRContinuous, tmBegin, tmBegin + 86400, "day"))
    {
        if (bSearch && Search()) {
            for (int i = 1; i <= nTags; ++i) {
                labels.InsertLabelFile(TagTime(i), -1, "tag " + std::to_string(i));
            }
        }
        pDialog.reset(new CPlaybackEditTag(&labels, nullptr));
        QObject::connect(pDialog.get(), &CPlaybackEditTag::SignalSetPlaybackTime,
                         [this](time_t tmTime) { lstLocated << static_cast<qint64>(tmTime); });
        pDialog->show();
        if (bSearch) {
            // Searched again while the dialog is open: the table empties
            // and fills under the view.
            Search();
        }
        StandIn::Journal::Instance().Clear();
    }

    bool Search()
    {
        QSignalSpy spyComplete(&labels, &CAbstractSearchFileController::SignalSearchFileComplete);
        return labels.SearchLabelFiles(Camera(kEntrance), {pFile.get()}, std::string())
               && (spyComplete.count() > 0 || spyComplete.wait(5000));
    }

    time_t TagTime(int nTag) const { return tmBegin + 60 * nTag; }

    VantrelGUIToolkit::CTableView* View() const
    {
        return pDialog->findChild<VantrelGUIToolkit::CTableView*>(QStringLiteral("m_pViewLog"));
    }
    QAbstractItemModel* Model() const { return View()->model(); }

    // A left click on the middle of a cell, as the operator gives it.
    void Click(int iRow, int iColumn) const
    {
        const QModelIndex mi = Model()->index(iRow, iColumn);
        View()->scrollTo(mi);
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, View()->visualRect(mi).center());
    }

    QStringList Names() const
    {
        QStringList lst;
        for (int iRow = 0; iRow < Model()->rowCount(); ++iRow) {
            lst << Model()->index(iRow, NameColumn).data().toString();
        }
        return lst;
    }

    static time_t NextDay()
    {
        static time_t s_tmNext = 946684800;   // 2000-01-01, long before the site's recordings
        s_tmNext += 2 * 86400;
        return s_tmNext;
    }

    time_t tmBegin;
    std::unique_ptr<Replix::CPlaybackFile> pFile;
    CSearchLabelFileController labels{nullptr};
    std::unique_ptr<CPlaybackEditTag> pDialog;
    QList<qint64> lstLocated;
};

} // namespace

class TestPlaybackEditTag : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    TestSupport::CMarkingTranslator m_translator{{{"VantrelPlayWindow::CPlaybackEditTag", "[E]"}}};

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

    // The frame, and the title: bare until a search names the camera, then
    // the name in parentheses, bare again once the search is cleared, while
    // notices keep the name.
    void title()
    {
        CEditTagFixture fixture(0, false);
        CPlaybackEditTag& dlg = *fixture.pDialog;
        QCOMPARE(dlg.size(), QSize(650, 600));
        QVERIFY(dlg.GetCloseBtn()->isVisible());
        QVERIFY(!dlg.GetConfirmBtn()->isVisible());
        QVERIFY(fixture.View());
        QVERIFY(qobject_cast<CEditTagFileModel*>(fixture.Model()));
        auto* pGrid = dlg.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
        QVERIFY(pGrid);
        QCOMPARE(pGrid->verticalSpacing(), 8);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("[E]Edit Tag"));

        QVERIFY(fixture.Search());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("[E]Edit Tag(Entrance Camera)"));
        QVERIFY(fixture.labels.InsertLabelFile(fixture.TagTime(1), -1, "tag 1") == 0);
        QCOMPARE(fixture.Model()->rowCount(), 1);

        fixture.labels.ClearSearch();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("[E]Edit Tag"));
        fixture.Click(0, DeleteColumn);   // no camera now: the library is not asked
        QCOMPARE(Calls(kDelete), 0);
        QCOMPARE(Last(kErrorBox).value("name").toString(), kCameraName);
        QCOMPARE(Last(kErrorBox).value("operation").toString(), QStringLiteral("[E]delete label failed!"));

        CPlaybackEditTag bare(nullptr, nullptr);
        QCOMPARE(bare.windowTitle(), QStringLiteral("[E]Edit Tag"));
        QCOMPARE(bare.findChild<VantrelGUIToolkit::CTableView*>()->model()->rowCount(), 0);
    }

    // A click on each column of the third tag's row.
    void click_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("names");   // afterwards
        QTest::addColumn<QString>("notice");      // the notice shown; empty: none
        QTest::addColumn<int>("located");         // the tag whose time was asked for; 0: none
        const QStringList lstSame{"tag 1", "tag 2", "tag 3", "tag 4"};
        QTest::newRow("index") << int(IndexColumn) << lstSame << QString() << 0;
        QTest::newRow("name") << int(NameColumn) << lstSame << QString() << 0;
        QTest::newRow("time") << int(TimeColumn) << lstSame << QString() << 0;
        QTest::newRow("edit") << int(EditColumn) << QStringList({"tag 1", "tag 2", "door held", "tag 4"})
                              << "Entrance Camera [E]modify label successful." << 0;
        QTest::newRow("delete") << int(DeleteColumn) << QStringList({"tag 1", "tag 2", "tag 4"})
                                << "Entrance Camera [E]delete label successful." << 0;
        QTest::newRow("locate") << int(LocateColumn) << lstSame << QString() << 3;
    }
    void click()
    {
        QFETCH(int, column);
        QFETCH(QStringList, names);
        QFETCH(QString, notice);
        QFETCH(int, located);
        CEditTagFixture fixture(4);
        StandIn::Script::Instance().SetAnswer(kTagExec, QStringLiteral("door held"), 1);
        fixture.Click(2, column);

        QCOMPARE(fixture.Names(), names);
        QCOMPARE(Calls(kTagExec), column == EditColumn ? 1 : 0);
        if (column == EditColumn) {
            // The tag dialog shows the clicked row's time and name.
            const QVariantMap mapExec = Last(kTagExec);
            QCOMPARE(mapExec.value("time").toString(),
                     QDateTime::fromTime_t(static_cast<uint>(fixture.TagTime(3))).toString("yyyy-MM-dd hh:mm:ss"));
            QCOMPARE(mapExec.value("name").toString(), QStringLiteral("door held"));
            QCOMPARE(Last(kRename).value("index").toInt(), 2);
        }
        QCOMPARE(Calls(kRename), column == EditColumn ? 1 : 0);
        QCOMPARE(Calls(kDelete), column == DeleteColumn ? 1 : 0);
        QCOMPARE(Calls(kNotice), notice.isEmpty() ? 0 : 1);
        if (!notice.isEmpty()) {
            const QVariantMap mapNotice = Last(kNotice);
            QCOMPARE(mapNotice.value("text").toString(), notice);
            QCOMPARE(mapNotice.value("parent").toString(), QStringLiteral("VantrelPlayWindow::CPlaybackEditTag"));
            QCOMPARE(mapNotice.value("flag1").toBool() || mapNotice.value("flag2").toBool()
                         || mapNotice.value("flag3").toBool(),
                     false);
        }
        QCOMPARE(Calls(kErrorBox), 0);
        // Locating gives exactly the seconds of the cell's locate time.
        QCOMPARE(fixture.lstLocated, located ? QList<qint64>({qint64(fixture.TagTime(located))}) : QList<qint64>());
        if (located) {
            const QModelIndex mi = fixture.Model()->index(2, LocateColumn);
            QCOMPARE(fixture.lstLocated.first(), mi.data(FileLocateTimeRole).toLongLong());
        }
    }

    // The library refuses (its tags went away meanwhile): the last-error box
    // with the library's text and the camera's name, and the table unchanged.
    void failures_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("operation");
        QTest::newRow("delete") << int(DeleteColumn) << "[E]delete label failed!";
        QTest::newRow("rename") << int(EditColumn) << "[E]modify label failed!";
    }
    void failures()
    {
        QFETCH(int, column);
        QFETCH(QString, operation);
        CEditTagFixture fixture(3);
        fixture.labels.ClearFiles();
        StandIn::Script::Instance().SetAnswer(kTagExec, QStringLiteral("door held"), 1);
        fixture.Click(1, column);
        QCOMPARE(Calls(column == DeleteColumn ? kDelete : kRename), 1);
        QCOMPARE(Calls(kNotice), 0);
        QCOMPARE(Calls(kErrorBox), 1);
        const QVariantMap mapBox = Last(kErrorBox);
        QVERIFY2(mapBox.value("errorInfo").toString().contains("No such tag"),
                 qPrintable(mapBox.value("errorInfo").toString()));
        QCOMPARE(mapBox.value("name").toString(), kCameraName);
        QCOMPARE(mapBox.value("operation").toString(), operation);
        QCOMPARE(mapBox.value("parent").toString(), QStringLiteral("VantrelPlayWindow::CPlaybackEditTag"));
        QCOMPARE(fixture.Names(), QStringList({"tag 1", "tag 2", "tag 3"}));
    }

    // A new name goes to the row whose edit button was clicked, whatever the
    // view's current row; after a mouse click both are that row; without a
    // valid row nothing is sent.
    void renameRow()
    {
        CEditTagFixture fixture(5);
        // No row yet: a name given directly goes nowhere.
        fixture.pDialog->OnModifyName(QString(), QStringLiteral("nowhere"));
        QCOMPARE(Calls(kRename), 0);
        QCOMPARE(Calls(kNotice) + Calls(kErrorBox), 0);

        fixture.Click(0, IndexColumn);
        QCOMPARE(fixture.View()->currentIndex().row(), 0);
        StandIn::Script::Instance().SetAnswer(kTagExec, QStringLiteral("third"), 1);
        fixture.pDialog->OnClickAction(fixture.Model()->index(3, EditColumn));
        QCOMPARE(fixture.Names(), QStringList({"tag 1", "tag 2", "tag 3", "third", "tag 5"}));

        // The name goes to the library in the local code page.
        QVERIFY(m_host.SetLocalCodePage("GB18030"));
        const QString strFifth = QString::fromUtf8("\xe9\x97\xa8 fifth");   // a CJK character, then ASCII
        StandIn::Script::Instance().SetAnswer(kTagExec, strFifth, 1);
        fixture.Click(4, EditColumn);
        QCOMPARE(fixture.View()->currentIndex().row(), 4);
        QCOMPARE(Last(kRename).value("name").toString(), strFifth);
        QCOMPARE(fixture.Names(), QStringList({"tag 1", "tag 2", "tag 3", "third", strFifth}));

        // Confirmed as shown: the tag dialog was given the row's name.
        StandIn::Script::Instance().SetAnswer(kTagExec, 1, 1);
        fixture.Click(1, EditColumn);
        QCOMPARE(Last(kTagExec).value("name").toString(), QStringLiteral("tag 2"));
        QCOMPARE(Last(kRename).value("index").toInt(), 1);
        QCOMPARE(Last(kRename).value("name").toString(), QStringLiteral("tag 2"));

        // Outside an edit, the view's current row.
        fixture.pDialog->OnModifyName(QString(), QStringLiteral("current"));
        QCOMPARE(fixture.Names().at(1), QStringLiteral("current"));
        QCOMPARE(Calls(kRename), 4);
    }

    // The locate time is taken as unsigned 32-bit seconds: the largest of
    // them is not a negative time.
    void locateUnsigned()
    {
        CEditTagFixture fixture(3);
        QVERIFY(fixture.Model()->setData(fixture.Model()->index(1, LocateColumn), qint64(4294967295LL),
                                         FileLocateTimeRole));
        fixture.Click(1, LocateColumn);
        QCOMPARE(fixture.lstLocated, QList<qint64>({4294967295LL}));
    }

    // The label-search controller destroyed while the dialog is open: the
    // title turns bare, the table stays; delete and rename fail with the
    // last camera name, locate still gives the row's time.
    void controllerGone()
    {
        CEditTagFixture fixture(3);
        auto pLabels = std::make_unique<CSearchLabelFileController>(nullptr);
        QSignalSpy spyComplete(pLabels.get(), &CAbstractSearchFileController::SignalSearchFileComplete);
        QVERIFY(pLabels->SearchLabelFiles(Camera(kEntrance), {fixture.pFile.get()}, std::string()));
        QVERIFY(spyComplete.count() > 0 || spyComplete.wait(5000));
        fixture.pDialog.reset(new CPlaybackEditTag(pLabels.get(), nullptr));
        QObject::connect(fixture.pDialog.get(), &CPlaybackEditTag::SignalSetPlaybackTime,
                         [&fixture](time_t tmTime) { fixture.lstLocated << static_cast<qint64>(tmTime); });
        fixture.pDialog->show();
        QCOMPARE(fixture.Names(), QStringList({"tag 1", "tag 2", "tag 3"}));

        pLabels.reset();
        StandIn::Journal::Instance().Clear();
        QCOMPARE(fixture.pDialog->windowTitle(), QStringLiteral("[E]Edit Tag"));
        QCOMPARE(fixture.Names(), QStringList({"tag 1", "tag 2", "tag 3"}));
        fixture.Click(0, DeleteColumn);
        StandIn::Script::Instance().SetAnswer(kTagExec, QStringLiteral("door held"), 1);
        fixture.Click(1, EditColumn);
        QCOMPARE(Calls(kDelete) + Calls(kRename) + Calls(kNotice), 0);
        QCOMPARE(Calls(kErrorBox), 2);
        QCOMPARE(Last(kErrorBox).value("name").toString(), kCameraName);
        fixture.Click(2, LocateColumn);
        QCOMPARE(fixture.lstLocated, QList<qint64>({qint64(fixture.TagTime(3))}));
    }
};

QTEST_MAIN(TestPlaybackEditTag)
#include "tst_PlaybackEditTag.moc"
