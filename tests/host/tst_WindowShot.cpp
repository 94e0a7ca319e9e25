// The demo's screenshot: the window alone, and with a dialog it opened that
// reaches past its edge (drawn over it, the picture grown to hold it); a
// window of another owner is left out; a tool tip over the window is drawn.
#include <QDialog>
#include <QPointer>
#include <QToolTip>
#include <QtTest>

#include "WindowShot.h"

namespace {

QWidget* Filled(QWidget* pWidget, const QColor& colour)
{
    QPalette palette = pWidget->palette();
    palette.setColor(QPalette::Window, colour);
    pWidget->setPalette(palette);
    pWidget->setAutoFillBackground(true);
    return pWidget;
}

} // namespace

class tst_WindowShot : public QObject
{
    Q_OBJECT
private slots:
    void windowWithTheDialogsItOpened()
    {
        QWidget window;
        Filled(&window, Qt::blue)->setGeometry(100, 100, 200, 150);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QImage alone = CWindowShot::Grab(&window);
        QCOMPARE(alone.size(), window.size() * window.devicePixelRatioF());
        QCOMPARE(alone.pixelColor(10, 10), QColor(Qt::blue));

        QDialog dialog(&window);
        Filled(&dialog, Qt::red)->setGeometry(250, 150, 100, 60);   // 50 px past the right edge
        dialog.show();
        QWidget other;
        Filled(&other, Qt::green)->setGeometry(120, 120, 50, 50);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect rcDialog(dialog.mapToGlobal(QPoint(0, 0)), dialog.size());
        const QRect rcWindow(window.mapToGlobal(QPoint(0, 0)), window.size());
        const QRect rcAll = rcWindow | rcDialog;
        const QImage shot = CWindowShot::Grab(&window);
        QCOMPARE(shot.size(), rcAll.size());
        const QPoint ptOrigin = rcAll.topLeft();
        QCOMPARE(shot.pixelColor(rcDialog.center() - ptOrigin), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(rcWindow.topLeft() + QPoint(30, 30) - ptOrigin), QColor(Qt::blue));
        // Below the dialog, right of the window: neither of them.
        QCOMPARE(shot.pixel(rcAll.right() - ptOrigin.x(), rcAll.bottom() - ptOrigin.y()), CWindowShot::kBackground);
    }

    // The tip shown over the window (a window of the application's) is in
    // the picture, over the window; once hidden it is not.
    void toolTipOverTheWindow()
    {
        QWidget window;
        Filled(&window, Qt::blue)->setGeometry(100, 100, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint ptTip = window.mapToGlobal(QPoint(40, 40));
        QToolTip::showText(ptTip, QStringLiteral("36.5\n37.0"), &window);
        QTRY_VERIFY(QToolTip::isVisible());
        // The tip label deletes itself once hidden.
        QPointer<QWidget> pTip;
        for (QWidget* pTop : QApplication::topLevelWidgets()) {
            if (pTop->windowType() == Qt::ToolTip && pTop->isVisible()) {
                pTip = pTop;
            }
        }
        QVERIFY(pTip);
        const QRect rcWindow(window.mapToGlobal(QPoint(0, 0)), window.size());
        const QRect rcTip(pTip->mapToGlobal(QPoint(0, 0)), pTip->size());
        QVERIFY(rcWindow.contains(rcTip.center()));
        const QImage tip = pTip->grab().toImage();
        const QImage shot = CWindowShot::Grab(&window);
        const QPoint ptOrigin = (rcWindow | rcTip).topLeft();
        const QPoint ptInTip(2, rcTip.height() / 2);
        QCOMPARE(shot.pixelColor(rcTip.topLeft() + ptInTip - ptOrigin), tip.pixelColor(ptInTip));
        QCOMPARE(shot.pixelColor(rcWindow.bottomRight() - QPoint(5, 5) - ptOrigin), QColor(Qt::blue));

        QToolTip::hideText();
        QTRY_VERIFY(!pTip || !pTip->isVisible());
        QCOMPARE(CWindowShot::Grab(&window).pixelColor(rcTip.topLeft() + ptInTip - rcWindow.topLeft()),
                 QColor(Qt::blue));
    }
};

QTEST_MAIN(tst_WindowShot)
#include "tst_WindowShot.moc"
