// A menu that carries widgets opens as a submenu at its content's size and
// stays open while the operator works in it; the date-and-time picker
// reports the chosen date and time once per choice, never when set by code.
#include <QCalendarWidget>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

#include <VantrelGUIToolkit/CalendarTimeWidget.h>
#include <VantrelGUIToolkit/WidgetMenu.h>

using namespace VantrelGUIToolkit;

class tst_WidgetMenu : public QObject
{
    Q_OBJECT

private slots:
    void opensAsSubmenuWithItsContent()
    {
        CMenu menu;
        QAction* pItem = menu.addAction(QStringLiteral("Precise Position"));
        auto* pSub = new CWidgetMenu(&menu);
        auto* pLayout = new QGridLayout(pSub);
        auto* pButton = new QPushButton(QStringLiteral("inside"), pSub);
        pButton->setMinimumSize(200, 120);
        pLayout->addWidget(pButton, 0, 0);
        pItem->setMenu(pSub);

        QVERIFY(pSub->sizeHint().width() >= 200 && pSub->sizeHint().height() >= 120);
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(pItem);
        QTest::keyClick(&menu, Qt::Key_Right);
        QTRY_VERIFY(pSub->isVisible());
        QVERIFY(pSub->width() >= 200 && pSub->height() >= 120);

        // Working in the content, or clicking beside it, keeps the menus open.
        QSignalSpy spyClicked(pButton, &QPushButton::clicked);
        QTest::mouseClick(pButton, Qt::LeftButton);
        QCOMPARE(spyClicked.count(), 1);
        QTest::mouseClick(pSub, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QVERIFY(pSub->isVisible());
        QVERIFY(menu.isVisible());
    }

    void pickerReportsTheChoice()
    {
        CCalendarTimeWidget picker;
        QSignalSpy spy(&picker, &CCalendarTimeWidget::SignalDateChanged);
        const QDateTime dt(QDate(2026, 12, 27), QTime(10, 20, 30));
        picker.SetDateTime(dt);
        QCOMPARE(picker.GetDateTime(), dt);
        QCOMPARE(spy.count(), 0);

        picker.show();
        picker.GetTimeEdit()->setTime(QTime(23, 59, 58));
        picker.GetCalendar()->setSelectedDate(QDate(2026, 12, 1));
        QCOMPARE(spy.count(), 0);
        QTest::mouseClick(picker.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDateTime(), QDateTime(QDate(2026, 12, 1), QTime(23, 59, 58)));

        // Enter on the calendar chooses too, once.
        QTest::keyClick(picker.GetCalendar()->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")), Qt::Key_Return);
        QCOMPARE(spy.count(), 2);
    }
};

QTEST_MAIN(tst_WidgetMenu)
#include "tst_WidgetMenu.moc"
