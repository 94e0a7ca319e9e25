// The play window's tool strip: two groups at the two edges, hidden widgets
// take no room, what does not fit goes to the extension panel; and the
// toolkit's wait, during which a slot may delete its caller.
#include <VantrelGUIToolkit/PlayWndToolBar.h>
#include <VantrelGUIToolkit/Wait.h>

#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace VantrelGUIToolkit;

namespace {

// Builds a bar of a given width with numbered buttons in both groups and lays it out. The two
// lists do not own the buttons: these are children of the bar or of the extension panel, so a test
// that deletes one must also take it out of its list.
struct Fixture
{
    explicit Fixture(int iLeft, int iRight, int iWidth)
    {
        // Each button is 25 wide. As the expected places show, the first starts at x 2 and the
        // next ones follow every 26 pixels, with 2 pixels kept free at the right edge.
        bar.resize(iWidth, 26);
        for (int i = 0; i < iLeft + iRight; ++i) {
            auto* pButton = new QToolButton;
            pButton->setFixedSize(25, 25);
            pButton->setObjectName(QString::number(i));
            (i < iLeft ? left : right).append(pButton);
        }
        bar.AddWidgets(CPlayWndToolBar::SideLeft, left);
        bar.AddWidgets(CPlayWndToolBar::SideRight, right);
        bar.show();
        // The layout is run directly, so Places() can be read without waiting for events.
        bar.LayoutAll();
    }
    // "x@bar" or "x@ext" for each shown widget of both groups, in order.
    QString Places() const
    {
        QStringList list;
        for (QWidget* pWidget : left + right) {
            // isHidden() reports the widget's own state, not that of its parent, so buttons in a
            // closed panel still get a place and only those hidden themselves become "-".
            if (pWidget->isHidden()) {
                list << "-";
            } else {
                list << QString("%1@%2").arg(pWidget->x()).arg(pWidget->parentWidget() == &bar ? "bar" : "ext");
            }
        }
        return list.join(' ');
    }
    CPlayWndToolBar bar;
    QList<QWidget*> left;
    QList<QWidget*> right;
};

} // namespace

class TestPlayWndToolBar : public QObject
{
    Q_OBJECT
private slots:
    void Layout_data()
    {
        QTest::addColumn<int>("iLeft");
        QTest::addColumn<int>("iRight");
        QTest::addColumn<int>("iWidth");
        QTest::addColumn<QString>("strPlaces");
        QTest::addColumn<bool>("bExtendButton");
        // The right group is set against the right edge: 200 - 2 - 25 = 173.
        QTest::newRow("both sides fit") << 2 << 1 << 200 << "2@bar 28@bar 173@bar" << false;
        // The fourth button ends at 80 + 25 = 105, and the margin of 2 makes 107. One pixel less
        // and the extend button has to appear, which pushes the last button into the panel.
        QTest::newRow("exactly fits") << 2 << 2 << 107 << "2@bar 28@bar 54@bar 80@bar" << false;
        QTest::newRow("one pixel short") << 2 << 2 << 106 << "2@bar 28@bar 54@bar 2@ext" << true;
        // 100 wide: the extend button takes 16 + 1 at the right edge, so
        // buttons fit up to x 81; the rest keep their order in the panel.
        QTest::newRow("overflow") << 3 << 2 << 100 << "2@bar 28@bar 54@bar 2@ext 28@ext" << true;
        QTest::newRow("nothing") << 0 << 0 << 100 << "" << false;
    }
    void Layout()
    {
        QFETCH(int, iLeft);
        QFETCH(int, iRight);
        QFETCH(int, iWidth);
        QFETCH(QString, strPlaces);
        QFETCH(bool, bExtendButton);
        Fixture f(iLeft, iRight, iWidth);
        QCOMPARE(f.Places(), strPlaces);
        QCOMPARE(f.bar.GetExtendButton()->isVisibleTo(&f.bar), bExtendButton);
    }

    void HiddenWidgetsTakeNoRoomAndShowingOneLaysOutAgain()
    {
        Fixture f(3, 0, 200);
        f.left[1]->hide();
        // Polls while events run, so the new layout may come from a posted event and not from
        // within hide() itself.
        QTRY_COMPARE(f.Places(), QString("2@bar - 28@bar"));
        f.left[1]->show();
        QTRY_COMPARE(f.Places(), QString("2@bar 28@bar 54@bar"));
    }

    void WideningBringsOverflowBackAndHidesTheExtension()
    {
        Fixture f(5, 0, 100);
        f.bar.GetExtendButton()->click();
        QVERIFY(f.bar.GetExtendWidget()->isVisible());
        f.bar.resize(200, 26);
        QCOMPARE(f.Places(), QString("2@bar 28@bar 54@bar 80@bar 106@bar"));
        QVERIFY(!f.bar.GetExtendWidget()->isVisible());
        QVERIFY(!f.bar.GetExtendButton()->isVisibleTo(&f.bar));
    }

    void OverflowKeepsAWidgetsOwnVisibility()
    {
        // Changing a QWidget's parent hides it, so the bar has to show moved widgets again, but
        // not one that its owner had hidden.
        Fixture f(5, 0, 100);
        f.left[4]->hide();
        f.bar.resize(60, 26);   // two of the left group leave for the panel
        QCOMPARE(f.Places(), QString("2@bar 2@ext 28@ext 54@ext -"));
        f.bar.resize(200, 26);
        QCOMPARE(f.Places(), QString("2@bar 28@bar 54@bar 80@bar -"));
    }

    void DeletedWidgetsLeaveTheGroupsButStayChildren()
    {
        Fixture f(3, 0, 60);
        // At width 60 this button sits in the panel. Taking it out of the group must hand it back
        // to the bar, or it would stay behind among the panel's children.
        QList<QWidget*> listTaken{f.left[2]};
        f.bar.DeleteWidgets(listTaken);
        QCOMPARE(f.bar.GetWidgets(CPlayWndToolBar::SideLeft), (QList<QWidget*>{f.left[0], f.left[1]}));
        QCOMPARE(f.left[2]->parentWidget(), &f.bar);
        f.bar.LayoutAll();
        // The two remaining buttons need 28 + 25 + 2 = 55 pixels and fit into 60, so the panel
        // ends up empty.
        QCOMPARE(f.bar.GetExtendWidget()->children().size(), 0);
        // A widget deleted by its owner simply drops out.
        delete f.left[0];
        f.left.removeFirst();
        f.bar.LayoutAll();
        QCOMPARE(f.bar.GetWidgets(CPlayWndToolBar::SideLeft), (QList<QWidget*>{f.left[0]}));
    }

    void MouseOverExtension()
    {
        Fixture f(5, 0, 100);
        QVERIFY(!f.bar.IsMouseEnterExtend());
        f.bar.GetExtendButton()->click();
        // The event is sent by hand, so the result does not depend on where the real pointer is.
        // Hiding the panel must reset the state even though no Leave event is sent.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(f.bar.GetExtendWidget(), &enter);
        QVERIFY(f.bar.IsMouseEnterExtend());
        f.bar.GetExtendWidget()->hide();
        QVERIFY(!f.bar.IsMouseEnterExtend());
    }

    void WaitRunsEventsAndDeferredDeletes()
    {
        auto* pCaller = new QObject;
        QPointer<QObject> pGuard(pCaller);
        bool bFired = false;
        QTimer::singleShot(10, pCaller, [&] {
            bFired = true;
            // The object is the context of the running slot, so it is deleted later and not on the
            // spot.
            pCaller->deleteLater();
        });
        // This is the toolkit's qWait(), found through the using directive, not QTest::qWait().
        // The deferred delete has to be carried out before it returns, or pGuard would still be
        // set.
        qWait(200);
        QVERIFY(bFired);
        QVERIFY(pGuard.isNull());
    }
};

QTEST_MAIN(TestPlayWndToolBar)
#include "tst_PlayWndToolBar.moc"
