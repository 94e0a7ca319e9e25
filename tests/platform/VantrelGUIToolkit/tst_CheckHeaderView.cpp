// The toolkit table's header check box: a click ticks or unticks the
// checkable items of its column, the box follows the items as they change,
// and sections that do not ask for a box neither draw nor take one.
#include <VantrelGUIToolkit/CheckHeaderView.h>
#include <VantrelGUIToolkit/ItemDataRole.h>
#include <VantrelGUIToolkit/TableView.h>

#include <QProxyStyle>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

using namespace VantrelGUIToolkit;

namespace {

// Items of a column as letters: x checked, o unchecked, p partially checked;
// upper case for an item that carries the state but is not checkable.
QStandardItem* Item(QChar c)
{
    auto* pItem = new QStandardItem(QString(c));
    pItem->setCheckable(c.isLower());
    const QChar l = c.toLower();
    pItem->setCheckState(l == 'x' ? Qt::Checked : l == 'p' ? Qt::PartiallyChecked : Qt::Unchecked);
    return pItem;
}

QChar Letter(int iState)
{
    return iState == Qt::Checked ? 'x' : iState == Qt::PartiallyChecked ? 'p' : 'o';
}

// A model that counts how often the check states of its items are read.
class CCountingModel : public QStandardItemModel
{
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::CheckStateRole) {
            ++m_nCheckReads;
        }
        return QStandardItemModel::data(index, role);
    }
    mutable int m_nCheckReads = 0;
};

// Records the check boxes a header draws.
class CRecordingStyle : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_IndicatorCheckBox) {
            m_vecBoxes.append(qMakePair(option->rect, option->state));
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable QVector<QPair<QRect, QStyle::State>> m_vecBoxes;
};

// Column 0 "All" with a box, column 1 "All" without one; both columns hold
// checkable items.
struct Fixture
{
    explicit Fixture(const QString& strItems, Qt::CheckState enumHeader = Qt::Checked)
    {
        model.setColumnCount(2);
        for (int c = 0; c < 2; ++c) {
            model.setHeaderData(c, Qt::Horizontal, "All");
            model.setHeaderData(c, Qt::Horizontal, enumHeader, Qt::CheckStateRole);
        }
        model.setHeaderData(0, Qt::Horizontal, true, HeaderCheckableRole);
        for (const QChar c : strItems) {
            model.appendRow({Item(c), Item(c)});
        }
        view.setModel(&model);
        view.setColumnWidth(0, 150);
        view.resize(360, 240);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    CCheckHeaderView* Header() const { return qobject_cast<CCheckHeaderView*>(view.horizontalHeader()); }
    QString Items(int iColumn = 0) const
    {
        QString str;
        for (int r = 0; r < model.rowCount(); ++r) {
            const QStandardItem* pItem = model.item(r, iColumn);
            const QChar c = Letter(pItem->checkState());
            str += pItem->isCheckable() ? c : c.toUpper();
        }
        return str;
    }
    QChar HeaderState(int iColumn = 0) const
    {
        return Letter(model.headerData(iColumn, Qt::Horizontal, Qt::CheckStateRole).toInt());
    }
    void ClickBox(int iColumn = 0) const
    {
        QTest::mouseClick(Header()->viewport(), Qt::LeftButton, Qt::NoModifier, Header()->CheckBoxRect(iColumn).center());
    }

    CCountingModel model;
    CTableView view;
};

} // namespace

class tst_CheckHeaderView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clickTicksOrUnticksAll_data();
    void clickTicksOrUnticksAll();
    void clickCountsOnceAndWritesTheHeaderOnce();
    void releaseOutsideTheBoxDoesNothing();
    void headerFollowsItems_data();
    void headerFollowsItems();
    void newItemsAfterAResetAreCounted();
    void boxDrawnFromTheHeaderState_data();
    void boxDrawnFromTheHeaderState();
    void sectionWithoutTheRoleIgnoresClicks();
};

void tst_CheckHeaderView::initTestCase()
{
    qRegisterMetaType<Qt::Orientation>();
}

void tst_CheckHeaderView::clickTicksOrUnticksAll_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("header");
    QTest::newRow("all ticked: unticks all") << "xxx" << "x" << "ooo" << "o";
    QTest::newRow("none ticked: ticks all") << "ooo" << "o" << "xxx" << "x";
    QTest::newRow("some ticked: ticks all") << "xox" << "p" << "xxx" << "x";
    QTest::newRow("a partially checked item: ticks all") << "po" << "p" << "xx" << "x";
    QTest::newRow("items that are not checkable keep their state") << "xOXx" << "x" << "oOXo" << "o";
    QTest::newRow("no checkable item: the box alone changes") << "OX" << "x" << "OX" << "o";
    QTest::newRow("empty: the box alone changes") << "" << "x" << "" << "o";
}

void tst_CheckHeaderView::clickTicksOrUnticksAll()
{
    QFETCH(QString, items);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, header);
    Fixture f(items);
    QCOMPARE(QString(f.HeaderState()), before);
    QVERIFY(!f.Header()->CheckBoxRect(0).isEmpty());
    f.ClickBox();
    QCOMPARE(f.Items(), after);
    QCOMPARE(QString(f.HeaderState()), header);
    // The other column has no box and is left as it was.
    QCOMPARE(f.Items(1), items);
}

void tst_CheckHeaderView::clickCountsOnceAndWritesTheHeaderOnce()
{
    // As many rows as the subscription lists; the click writes every item,
    // then the column is counted once, not once per item.
    Fixture f(QString(120, 'x'));
    QSignalSpy spyHeader(&f.model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy spyData(&f.model, &QAbstractItemModel::dataChanged);
    f.model.m_nCheckReads = 0;
    f.ClickBox();
    QCOMPARE(f.Items(), QString(120, 'o'));
    QCOMPARE(spyData.count(), 120);
    QCOMPARE(spyHeader.count(), 1);
    QVERIFY2(f.model.m_nCheckReads <= 4 * 120, qPrintable(QString::number(f.model.m_nCheckReads)));

    // Ticking one item again is one recount of the column.
    f.model.m_nCheckReads = 0;
    f.model.item(5)->setCheckState(Qt::Checked);
    QCOMPARE(f.HeaderState(), QChar('p'));
    QVERIFY2(f.model.m_nCheckReads <= 2 * 120, qPrintable(QString::number(f.model.m_nCheckReads)));
}

void tst_CheckHeaderView::releaseOutsideTheBoxDoesNothing()
{
    Fixture f("xx");
    const QRect rectBox = f.Header()->CheckBoxRect(0);
    QTest::mousePress(f.Header()->viewport(), Qt::LeftButton, Qt::NoModifier, rectBox.center());
    QTest::mouseRelease(f.Header()->viewport(), Qt::LeftButton, Qt::NoModifier, rectBox.center() + QPoint(60, 0));
    QCOMPARE(f.Items(), QString("xx"));
    QCOMPARE(f.HeaderState(), QChar('x'));
    // A click on the text of the section is a plain header click.
    QSignalSpy spyClicked(f.Header(), &QHeaderView::sectionClicked);
    QTest::mouseClick(f.Header()->viewport(), Qt::LeftButton, Qt::NoModifier, rectBox.center() + QPoint(60, 0));
    QCOMPARE(spyClicked.count(), 1);
    QCOMPARE(f.Items(), QString("xx"));
    spyClicked.clear();
    f.ClickBox();
    QCOMPARE(spyClicked.count(), 0);
    QCOMPARE(f.Items(), QString("oo"));
}

void tst_CheckHeaderView::headerFollowsItems_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("header");
    QTest::newRow("the last one ticked") << "xxo" << "p" << "tick 2" << "x";
    QTest::newRow("the last one unticked") << "xoo" << "p" << "untick 0" << "o";
    QTest::newRow("one of all unticked") << "xxx" << "x" << "untick 1" << "p";
    QTest::newRow("one of none ticked") << "ooo" << "o" << "tick 1" << "p";
    QTest::newRow("one of all partially checked") << "xxx" << "x" << "partial 0" << "p";
    QTest::newRow("a ticked row added to unticked ones") << "oo" << "o" << "insert x" << "p";
    QTest::newRow("an unticked row removed") << "xxo" << "p" << "remove 2" << "x";
    QTest::newRow("a row that is not checkable added") << "xx" << "x" << "insert O" << "x";
    QTest::newRow("the last row removed: the box stays") << "o" << "o" << "remove 0" << "o";
    QTest::newRow("an item of the other column unticked") << "xx" << "x" << "untick-other 0" << "x";
}

void tst_CheckHeaderView::headerFollowsItems()
{
    QFETCH(QString, items);
    QFETCH(QString, before);
    QFETCH(QString, change);
    QFETCH(QString, header);
    Fixture f(items);
    QCOMPARE(QString(f.HeaderState()), before);
    const QString strVerb = change.section(' ', 0, 0);
    const QString strArg = change.section(' ', 1);
    if (strVerb == "insert") {
        f.model.insertRow(0, {Item(strArg[0]), Item(strArg[0])});
    } else if (strVerb == "remove") {
        f.model.removeRow(strArg.toInt());
    } else {
        const int iColumn = strVerb.endsWith("-other") ? 1 : 0;
        const Qt::CheckState enumState = strVerb.startsWith("tick") ? Qt::Checked
                                         : strVerb.startsWith("untick") ? Qt::Unchecked : Qt::PartiallyChecked;
        f.model.item(strArg.toInt(), iColumn)->setCheckState(enumState);
    }
    QCOMPARE(QString(f.HeaderState()), header);
}

void tst_CheckHeaderView::newItemsAfterAResetAreCounted()
{
    Fixture f("xx");
    QStandardItemModel other;
    other.setColumnCount(1);
    other.setHeaderData(0, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    other.setHeaderData(0, Qt::Horizontal, true, HeaderCheckableRole);
    other.appendRow(Item('o'));
    other.appendRow(Item('o'));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&f.model);
    f.view.setModel(&proxy);
    QCOMPARE(f.HeaderState(), QChar('x'));
    // Swapping the source resets the proxy.
    proxy.setSourceModel(&other);
    QCOMPARE(other.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // The box cannot be set against the items of its column.
    other.setHeaderData(0, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(other.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    f.view.setModel(&f.model);
    f.model.item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(f.HeaderState(), QChar('p'));
}

void tst_CheckHeaderView::boxDrawnFromTheHeaderState_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("state");
    QTest::newRow("checked") << "xx" << int(QStyle::State_On);
    QTest::newRow("unchecked") << "oo" << int(QStyle::State_Off);
    QTest::newRow("partially checked") << "xo" << int(QStyle::State_NoChange);
}

void tst_CheckHeaderView::boxDrawnFromTheHeaderState()
{
    QFETCH(QString, items);
    QFETCH(int, state);
    CRecordingStyle style;
    Fixture f(items);
    f.Header()->setStyle(&style);
    f.Header()->viewport()->repaint();
    // One box, in the first section only, and none for the section that
    // carries a check state without asking for a box.
    QCOMPARE(f.model.headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(style.m_vecBoxes.size(), 1);
    QCOMPARE(style.m_vecBoxes[0].first, f.Header()->CheckBoxRect(0));
    const int iStates = QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange;
    QCOMPARE(int(style.m_vecBoxes[0].second) & iStates, state);
    QVERIFY(f.Header()->rect().contains(style.m_vecBoxes[0].first));
    // The box is room taken beside the text, not drawn over it.
    const int iBox = f.Header()->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    for (int c = 0; c < 2; ++c) {
        f.model.setHeaderData(c, Qt::Horizontal, "All events of this column");
    }
    QVERIFY(f.Header()->sectionSizeHint(0) >= f.Header()->sectionSizeHint(1) + iBox);
}

void tst_CheckHeaderView::sectionWithoutTheRoleIgnoresClicks()
{
    Fixture f("xo");
    QVERIFY(f.Header()->CheckBoxRect(1).isEmpty());
    QVERIFY(!f.Header()->IsCheckableSection(1));
    // Where a box would stand in the second section.
    const QRect rectBox = f.Header()->CheckBoxRect(0).translated(f.Header()->sectionViewportPosition(1), 0);
    QSignalSpy spyClicked(f.Header(), &QHeaderView::sectionClicked);
    QTest::mouseClick(f.Header()->viewport(), Qt::LeftButton, Qt::NoModifier, rectBox.center());
    QCOMPARE(spyClicked.count(), 1);
    QCOMPARE(spyClicked.at(0).at(0).toInt(), 1);
    QCOMPARE(f.Items(1), QString("xo"));
    QCOMPARE(f.HeaderState(1), QChar('x'));
    f.Header()->ToggleSection(1);
    QCOMPARE(f.Items(1), QString("xo"));
    QCOMPARE(f.HeaderState(1), QChar('x'));
    // Nor does a change of its items touch its header.
    f.model.item(0, 1)->setCheckState(Qt::Unchecked);
    QCOMPARE(f.HeaderState(1), QChar('x'));
}

QTEST_MAIN(tst_CheckHeaderView)
#include "tst_CheckHeaderView.moc"
