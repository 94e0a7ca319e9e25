// A menu action linked to a button: a click triggers the action, and the
// button mirrors the action's enabled, checked, icon, tool tip and visible
// states; a button let go no longer follows. Pair data: values under keys,
// the menu id under 256.
#include <QPixmap>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <VantrelGUIToolkit/Action.h>

using VantrelGUIToolkit::CAction;

class tst_Action : public QObject
{
    Q_OBJECT

private slots:
    void clickTriggers_data();
    void clickTriggers();
    void statesMirrored();
    void visibleMirroredAsItChanges();
    void relinkLetsGo();
    void buttonDeletedFirst();
    void actionDeletedByItsOwnTrigger();
    void pairData();
};

void tst_Action::clickTriggers_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::newRow("plain") << false;
    QTest::newRow("checkable") << true;
}

void tst_Action::clickTriggers()
{
    QFETCH(bool, checkable);
    QWidget bar;
    QToolButton* pButton = new QToolButton(&bar);
    pButton->setCheckable(checkable);
    CAction action(QStringLiteral("Snapshot"));
    action.setCheckable(checkable);
    action.SetLinkButton(pButton);
    QSignalSpy spy(&action, &QAction::triggered);
    bar.show();

    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(action.isChecked(), checkable);
    QCOMPARE(pButton->isChecked(), checkable);
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QVERIFY(!action.isChecked());
    QVERIFY(!pButton->isChecked());

    // A disabled action disables its button, which then takes no click.
    action.setEnabled(false);
    QVERIFY(!pButton->isEnabled());
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
}

void tst_Action::statesMirrored()
{
    QWidget bar;
    QToolButton* pButton = new QToolButton(&bar);
    pButton->setCheckable(true);
    CAction action(QStringLiteral("Open Sound"));
    action.setCheckable(true);
    action.setChecked(true);
    action.setEnabled(false);
    action.setToolTip(QStringLiteral("before"));
    // Linking copies the present states.
    action.SetLinkButton(pButton);
    QCOMPARE(action.GetLinkButton(), pButton);
    QVERIFY(pButton->isChecked());
    QVERIFY(!pButton->isEnabled());
    QCOMPARE(pButton->toolTip(), QStringLiteral("before"));

    action.setEnabled(true);
    action.setChecked(false);
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    action.setIcon(QIcon(pixmap));
    action.setToolTip(QStringLiteral("Close Sound"));
    QVERIFY(pButton->isEnabled());
    QVERIFY(!pButton->isChecked());
    QVERIFY(!pButton->icon().isNull());
    QCOMPARE(pButton->icon().cacheKey(), action.icon().cacheKey());
    QCOMPARE(pButton->toolTip(), QStringLiteral("Close Sound"));
}

void tst_Action::visibleMirroredAsItChanges()
{
    QWidget bar;
    QToolButton* pButton = new QToolButton(&bar);
    CAction action(QStringLiteral("Record"));
    action.SetLinkButton(pButton);
    bar.show();
    QVERIFY(pButton->isVisible());
    action.setVisible(false);
    QVERIFY(!pButton->isVisible());
    action.setVisible(true);
    QVERIFY(pButton->isVisible());

    // The button's owner may hide it on its own: other changes leave it hidden.
    pButton->hide();
    action.setToolTip(QStringLiteral("Stop Recording"));
    QVERIFY(pButton->isHidden());
    QCOMPARE(pButton->toolTip(), QStringLiteral("Stop Recording"));
}

void tst_Action::relinkLetsGo()
{
    QWidget bar;
    QToolButton* pFirst = new QToolButton(&bar);
    QToolButton* pSecond = new QToolButton(&bar);
    CAction action(QStringLiteral("Snapshot"));
    QSignalSpy spy(&action, &QAction::triggered);
    action.SetLinkButton(pFirst);
    action.SetLinkButton(pSecond);
    bar.show();
    QTest::mouseClick(pFirst, Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    action.setEnabled(false);
    QVERIFY(pFirst->isEnabled());
    QVERIFY(!pSecond->isEnabled());
    action.setEnabled(true);
    QTest::mouseClick(pSecond, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);

    action.SetLinkButton(nullptr);
    QVERIFY(!action.GetLinkButton());
    QTest::mouseClick(pSecond, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

void tst_Action::buttonDeletedFirst()
{
    CAction action(QStringLiteral("Snapshot"));
    {
        QToolButton button;
        action.SetLinkButton(&button);
    }
    QVERIFY(!action.GetLinkButton());
    action.setEnabled(false);  // no button left to follow
}

// The action's owner may go away in a slot of the click (a pane closed by its
// own button): the click must not touch the action afterwards.
void tst_Action::actionDeletedByItsOwnTrigger()
{
    QWidget bar;
    QToolButton* pButton = new QToolButton(&bar);
    CAction* pAction = new CAction(QStringLiteral("Stop Preview"));
    pAction->SetLinkButton(pButton);
    QObject::connect(pAction, &QAction::triggered, pAction, [pAction] { delete pAction; });
    QPointer<CAction> watch(pAction);
    QTest::mouseClick(pButton, Qt::LeftButton);
    QVERIFY(watch.isNull());
}

void tst_Action::pairData()
{
    using VantrelGUIToolkit::CMultiPairData;
    QCOMPARE(int(VantrelGUIToolkit::PairKeyMenuId), int(Qt::UserRole));
    CAction action;
    QVERIFY(!action.GetPairData(VantrelGUIToolkit::PairKeyMenuId).isValid());

    action.SetPairData(VantrelGUIToolkit::PairKeyMenuId, 16u);
    action.SetPairData(300, QStringLiteral("extra"));
    QVariant vId = action.GetPairData(256);
    QVERIFY(vId.isValid());
    QCOMPARE(vId.toUInt(), 16u);
    QCOMPARE(action.GetPairData().Keys(), (QList<int>{256, 300}));

    // An invalid value removes its key only.
    action.SetPairData(300, QVariant());
    QCOMPARE(action.GetPairData().Keys(), QList<int>{256});

    // The whole data is replaced at once, and a copy is independent.
    CMultiPairData data(256, 7u);
    action.SetPairData(data);
    data.SetData(256, 8u);
    QCOMPARE(action.GetPairData(256).toUInt(), 7u);
    QVERIFY(action.GetPairData() != data);
    action.SetPairData(CMultiPairData());
    QVERIFY(action.GetPairData().IsEmpty());
}

QTEST_MAIN(tst_Action)
#include "tst_Action.moc"
