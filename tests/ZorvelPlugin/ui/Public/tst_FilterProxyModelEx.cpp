// The filter proxy of the paged view: keyword, value lists per column and
// page tags, each as a table of cases over one small model.
#include "ui/Public/FilterProxyModelEx.h"

#include <QtTest>

#include "PagedTestModel.h"

using StatusMonitorPlugin::CFilterProxyModelEx;
using StatusMonitorPlugin::g_iPageTagRole;
using VantrelGUIToolkit::CTreeViewModel;

// Runs the filter proxy over six fixed rows and compares the column 0 texts that remain after each
// kind of filter: keyword, value lists per column, or page tag. Each test gets a new model and
// proxy from init(), so no filter carries over from one table row to the next. The data functions
// supply filter and expected rows, and the matching tests also check the reported mode. The last
// test edits rows in place and expects Reapply() to use the new content under the current filter.
typedef std::vector<QStringList> ValueLists;
// Lets the nested list travel in a QVariant, which addColumn and QFETCH need; the typedef gives
// the macro a single plain name.
Q_DECLARE_METATYPE(ValueLists)

namespace {
// A role above Qt::UserRole, used to show that a keyword can search data that isn't displayed.
const int kGuidRole = 1263;
}

class tst_FilterProxyModelEx : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyword_data();
    void keyword();
    void valueLists_data();
    void valueLists();
    void pageTag_data();
    void pageTag();
    void reapplyKeepsTheMode();

private:
    // Rows A100 to E500 tagged as pages of three rows, and F600 without tag.
    CTreeViewModel* m_pModel = nullptr;
    // Parented to the test object but deleted in cleanup(), so one test's proxy doesn't live on
    // into the next.
    CFilterProxyModelEx* m_pProxy = nullptr;
};

void tst_FilterProxyModelEx::init()
{
    m_pModel = PagedTestModel::NewModel(this, 3);
    const QList<QStringList> lstRows = {
        {"A100", "Front Door", "Card swiped"}, {"B200", "Back Door", "Door opened"},
        {"C300", "Front Door", "Card Swiped"}, {"D400", "Lift", "Card swiped"},
        {"E500", "Back Door", "Alarm"},        {"F600", "Lift", "Door closed"},
    };
    for (int i = 0; i < lstRows.size(); ++i) {
        VantrelGUIToolkit::CTreeViewItem* pRow = PagedTestModel::NewRow(lstRows.at(i));
        // Odd indexes get "dev-2", that is B200, D400 and F600; the value sits in column 2 only,
        // so just a search of that column or of all columns finds it.
        pRow->SetData(2, kGuidRole, i % 2 ? "dev-2" : "dev-1");
        if (i < 5) {
            // Indexes 0 to 2 become Page001, 3 and 4 become Page002, and index 5 (F600) stays
            // untagged.
            pRow->SetData(0, g_iPageTagRole, i < 3 ? "Page001" : "Page002");
        }
        m_pModel->insertRow(i, pRow);
    }
    m_pProxy = new CFilterProxyModelEx(this);
    m_pProxy->setSourceModel(m_pModel);
}

void tst_FilterProxyModelEx::cleanup()
{
    // The proxy goes first, while its source model still exists.
    delete m_pProxy;
    delete m_pModel;
}

void tst_FilterProxyModelEx::keyword_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("expected");

    const QStringList all = {"A100", "B200", "C300", "D400", "E500", "F600"};
    // Role 0 is Qt::DisplayRole, and column -1 means all columns.
    QTest::newRow("empty keyword shows all") << "" << 0 << -1 << all;
    QTest::newRow("empty keyword, one column") << "" << 0 << 2 << all;
    QTest::newRow("any column") << "Door" << 0 << -1 << QStringList{"A100", "B200", "C300", "E500", "F600"};
    // C300 reads "Card Swiped" with a capital S and so drops out.
    QTest::newRow("case-sensitive") << "swiped" << 0 << -1 << QStringList{"A100", "D400"};
    QTest::newRow("other role") << "dev-2" << kGuidRole << -1 << QStringList{"B200", "D400", "F600"};
    QTest::newRow("no match") << "Visitor" << 0 << -1 << QStringList{};
    // A keyword with a column searches that column only; it never turns into
    // the page-tag filter, which would hide every tagged row.
    QTest::newRow("one column") << "Door" << 0 << 2 << QStringList{"B200", "F600"};
    // Column 0 also carries the page tags, so this is the case closest to the page-tag filter;
    // "00" occurs in all six numbers and no row may be lost.
    QTest::newRow("column 0 of tagged rows") << "00" << 0 << 0 << all;
    // The model has three columns, so column 7 holds nothing to match; the result is no rows, not
    // all of them.
    QTest::newRow("column past the last") << "Door" << 0 << 7 << QStringList{};
}

void tst_FilterProxyModelEx::keyword()
{
    QFETCH(QString, keyword);
    QFETCH(int, role);
    QFETCH(int, column);
    QFETCH(QStringList, expected);

    m_pProxy->SetFilter(keyword, role, column);
    QCOMPARE(m_pProxy->GetFilterMode(), int(CFilterProxyModelEx::FilterByKeyword));
    QCOMPARE(PagedTestModel::Column0(m_pProxy), expected);
}

void tst_FilterProxyModelEx::valueLists_data()
{
    QTest::addColumn<ValueLists>("lists");
    QTest::addColumn<QStringList>("expected");

    const QStringList all = {"A100", "B200", "C300", "D400", "E500", "F600"};
    QTest::newRow("no lists") << ValueLists{} << all;
    // Column 0 is treated as a text range from the first to the last entry: "B200" is not below
    // "B000" and "D400" is not above "D999", while "A100" and "E500" fall outside.
    QTest::newRow("column 0 range") << ValueLists{{"B000", "D999"}} << QStringList{"B200", "C300", "D400"};
    QTest::newRow("column 0 bounds inclusive") << ValueLists{{"B200", "D400"}} << QStringList{"B200", "C300", "D400"};
    QTest::newRow("column 0 first = last") << ValueLists{{"A100", "A100"}} << QStringList{"A100"};
    QTest::newRow("column 0 middle entries unused") << ValueLists{{"B200", "X", "C300"}} << QStringList{"B200", "C300"};
    // Columns after 0 list accepted values instead of a range. The range "A000" to "Z" lets all
    // six rows through, so column 1 alone decides here.
    QTest::newRow("column 1 entries") << ValueLists{{"A000", "Z"}, {"Back Door", "Lift"}}
                                      << QStringList{"B200", "D400", "E500", "F600"};
    QTest::newRow("column 1 case-sensitive") << ValueLists{{"A000", "Z"}, {"back door"}} << QStringList{};
    // Conditions are combined with "and": the range leaves A100, B200 and C300, and B200 then
    // fails on "Back Door".
    QTest::newRow("both columns") << ValueLists{{"A000", "C999"}, {"Front Door"}} << QStringList{"A100", "C300"};
    // An empty list constrains nothing, in column 0 as in any other.
    QTest::newRow("empty list column 0") << ValueLists{{}, {"Back Door"}} << QStringList{"B200", "E500"};
    QTest::newRow("empty list column 1") << ValueLists{{"A000", "C999"}, {}} << QStringList{"A100", "B200", "C300"};
    QTest::newRow("all lists empty") << ValueLists{{}, {}, {}} << all;
    // C300 is missing because "Card Swiped" differs from "Card swiped" in case.
    QTest::newRow("column 2 only") << ValueLists{{}, {}, {"Card swiped", "Alarm"}}
                                   << QStringList{"A100", "D400", "E500"};
}

void tst_FilterProxyModelEx::valueLists()
{
    QFETCH(ValueLists, lists);
    QFETCH(QStringList, expected);

    // Starts from a keyword filter on column 2, so that the switch has something to clear; a
    // leftover keyword would leave only B200 and F600 at most, and a leftover key column would
    // fail the -1 check.
    m_pProxy->SetFilter("Door", 0, 2);
    m_pProxy->SetFilterLists(lists);
    QCOMPARE(m_pProxy->GetFilterMode(), int(CFilterProxyModelEx::FilterByValueLists));
    QCOMPARE(m_pProxy->filterKeyColumn(), -1);
    QCOMPARE(PagedTestModel::Column0(m_pProxy), expected);
}

void tst_FilterProxyModelEx::pageTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("expected");

    // The untagged row F600 shows on every page.
    QTest::newRow("page 1") << "Page001" << QStringList{"A100", "B200", "C300", "F600"};
    QTest::newRow("page 2") << "Page002" << QStringList{"D400", "E500", "F600"};
    QTest::newRow("no such page") << "Page003" << QStringList{"F600"};
    QTest::newRow("exact match only") << "Page01" << QStringList{"F600"};
}

void tst_FilterProxyModelEx::pageTag()
{
    QFETCH(QString, tag);
    QFETCH(QStringList, expected);

    m_pProxy->SetPageTag(tag);
    QCOMPARE(m_pProxy->GetFilterMode(), int(CFilterProxyModelEx::FilterByPageTag));
    QCOMPARE(m_pProxy->filterKeyColumn(), 0);
    QCOMPARE(m_pProxy->filterRole(), g_iPageTagRole);
    QCOMPARE(PagedTestModel::Column0(m_pProxy), expected);
}

void tst_FilterProxyModelEx::reapplyKeepsTheMode()
{
    m_pProxy->SetFilter("Front", 0, 1);
    QCOMPARE(PagedTestModel::Column0(m_pProxy), (QStringList{"A100", "C300"}));
    // B200 changes from "Back Door" to "Front Gate", so it starts to match the keyword "Front"
    // once the filter is evaluated again.
    m_pModel->GetItem(m_pModel->index(1, 0))->SetData(1, Qt::DisplayRole, "Front Gate");
    m_pProxy->Reapply();
    QCOMPARE(m_pProxy->GetFilterMode(), int(CFilterProxyModelEx::FilterByKeyword));
    QCOMPARE(PagedTestModel::Column0(m_pProxy), (QStringList{"A100", "B200", "C300"}));

    m_pProxy->SetFilterLists({{"C000", "Z"}});
    m_pProxy->Reapply();
    QCOMPARE(PagedTestModel::Column0(m_pProxy), (QStringList{"C300", "D400", "E500", "F600"}));

    m_pProxy->SetPageTag("Page002");
    // A100 moves from Page001 to Page002 and must join D400 and E500; F600 is there because it has
    // no tag.
    m_pModel->GetItem(m_pModel->index(0, 0))->SetData(0, g_iPageTagRole, "Page002");
    m_pProxy->Reapply();
    QCOMPARE(PagedTestModel::Column0(m_pProxy), (QStringList{"A100", "D400", "E500", "F600"}));
}

QTEST_MAIN(tst_FilterProxyModelEx)
#include "tst_FilterProxyModelEx.moc"
