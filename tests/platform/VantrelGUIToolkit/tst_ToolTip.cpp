// The toolkit's tool tip as a window: it outlives the press that asked for it
// (the press goes on to the parents, then comes the release), lies below right
// of its point, is the one tip shown, and goes on HideText, an empty text, or
// with the widget it was shown for.
#include <QPointer>
#include <QtTest>

#include <VantrelGUIToolkit/ToolTip.h>

using VantrelGUIToolkit::CToolTip;

namespace {

// Shows a tip on a press and leaves the press unaccepted, as a video pane
// does: the press travels on to the parent.
class CTipOnPress : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override
    {
        CToolTip::ShowText(mapToGlobal(pEvent->pos()), QStringLiteral("Current Temperature:36.5"), this);
        QWidget::mousePressEvent(pEvent);
    }
};

int VisibleTips()
{
    int n = 0;
    for (QWidget* pTop : QApplication::topLevelWidgets()) {
        n += pTop->windowType() == Qt::ToolTip && pTop->isVisible() ? 1 : 0;
    }
    return n;
}

} // namespace

class tst_ToolTip : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { CToolTip::HideText(); }

    void outlivesThePressThatShowedIt()
    {
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        auto* pChild = new CTipOnPress(&window);
        pChild->setGeometry(10, 10, 200, 150);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QPoint ptPress(40, 30);
        QTest::mousePress(pChild, Qt::LeftButton, Qt::NoModifier, ptPress);
        QWidget* pTip = CToolTip::TipWidget();
        QVERIFY(pTip);
        QCOMPARE(pTip->windowType(), Qt::ToolTip);
        QCOMPARE(pTip->pos(), pChild->mapToGlobal(ptPress) + QPoint(CToolTip::kOffsetX, CToolTip::kOffsetY));
        QTest::mouseRelease(pChild, Qt::LeftButton, Qt::NoModifier, ptPress);
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(250, 180));
        QTest::qWait(50);
        QCOMPARE(CToolTip::TipWidget(), pTip);
        QCOMPARE(VisibleTips(), 1);

        // A second press: one tip, the new one.
        QTest::mousePress(pChild, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QTRY_COMPARE(VisibleTips(), 1);
        QVERIFY(CToolTip::TipWidget());
        QCOMPARE(CToolTip::TipWidget()->pos(),
                 pChild->mapToGlobal(QPoint(60, 60)) + QPoint(CToolTip::kOffsetX, CToolTip::kOffsetY));
    }

    void goes_data()
    {
        QTest::addColumn<int>("nHow");
        QTest::newRow("HideText") << 0;
        QTest::newRow("empty text") << 1;
        QTest::newRow("widget deleted") << 2;
    }

    void goes()
    {
        QFETCH(int, nHow);
        auto* pWidget = new QWidget;
        pWidget->setGeometry(100, 100, 100, 100);
        pWidget->show();
        CToolTip::ShowText(QPoint(120, 120), QStringLiteral("Average Temperature:30\nMaximum Temperature:40"), pWidget);
        QPointer<QWidget> pTip = CToolTip::TipWidget();
        QVERIFY(pTip);
        QVERIFY(pTip->height() > pTip->fontMetrics().height());   // both lines
        switch (nHow) {
        case 0:
            CToolTip::HideText();
            break;
        case 1:
            CToolTip::ShowText(QPoint(120, 120), QString(), pWidget);
            break;
        default:
            delete pWidget;
            pWidget = nullptr;
            break;
        }
        QVERIFY(!CToolTip::TipWidget());
        QTRY_VERIFY(!pTip);   // the window deletes itself
        QCOMPARE(VisibleTips(), 0);
        delete pWidget;
    }
};

QTEST_MAIN(tst_ToolTip)
#include "tst_ToolTip.moc"
