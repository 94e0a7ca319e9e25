// The step target as an operator of a pane's playback menu: an item is
// chosen only when it can be reached (shown, enabled, through an enabled
// holder); Precise Position and Convert Play go through their pickers, a
// code the lists lack has no effect; a choice that opens a modal dialog
// does not hold up the step that answers it; drags, right clicks and a
// hover reach the widget under the point.
#include <QSignalSpy>
#include <QtTest>

#include <HostResources.h>
#include <VantrelGUIToolkit/TagEditDialog.h>

#include "PaneStepTarget.h"
#include "StepRunner.h"
#include "ui/PlaybackMenuManager.h"
#include "ui/PlaybackMenuParam.h"

using VantrelPlayWindow::CPlaybackMenuManager;
using VantrelPlayWindow::PlaybackMenuParam;

namespace {

// A pane stand-in: a widget holding a full playback menu and, at (10, 10),
// a child that records the mouse events it gets.
class CMenuHolder : public QWidget
{
public:
    class CRecorder : public QWidget
    {
    public:
        using QWidget::QWidget;
        QStringList lstEvents;

    protected:
        void mousePressEvent(QMouseEvent* p) override { Note("press", p); }
        void mouseMoveEvent(QMouseEvent* p) override { Note("move", p); }
        void mouseReleaseEvent(QMouseEvent* p) override { Note("release", p); }
        void enterEvent(QEvent*) override { lstEvents << QStringLiteral("enter"); }

    private:
        void Note(const char* szWhat, QMouseEvent* p)
        {
            lstEvents << QStringLiteral("%1 %2,%3 %4").arg(szWhat).arg(p->x()).arg(p->y()).arg(int(p->button()));
            if (p->button() == Qt::RightButton) {
                p->ignore();   // the pane takes right clicks
            }
        }
    };

    CMenuHolder()
        : pMenu(new CPlaybackMenuManager(this))
        , pChild(new CRecorder(this))
    {
        QList<int> lstIds;
        for (int nId = 1; nId <= 25; ++nId) {
            lstIds << nId;   // 26 to 28 left out
        }
        pMenu->CreateMenu(lstIds);
        resize(400, 300);
        pChild->setGeometry(10, 10, 200, 150);
        pChild->setMouseTracking(true);   // as the pane's windows
        setContextMenuPolicy(Qt::CustomContextMenu);
    }
    CPlaybackMenuManager* pMenu;
    CRecorder* pChild;
};

QList<uint> Ids(const QSignalSpy& spy)
{
    QList<uint> lst;
    for (const QList<QVariant>& args : spy) {
        lst << args.at(0).value<PlaybackMenuParam>().uMenuId;
    }
    return lst;
}

} // namespace

class tst_PaneStepTarget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InitHostResources(); }

    void chooseReachableItemsOnly_data()
    {
        QTest::addColumn<QList<int>>("lstEnabled");
        QTest::addColumn<int>("nChosen");
        QTest::addColumn<bool>("bDone");
        QTest::newRow("enabled") << QList<int>{5} << 5 << true;
        QTest::newRow("disabled") << QList<int>{} << 5 << false;
        QTest::newRow("enabled at start") << QList<int>{} << 15 << true;
        QTest::newRow("hidden at start") << QList<int>{3} << 3 << false;
        QTest::newRow("submenu item, holder enabled") << QList<int>{10, 11} << 11 << true;
        QTest::newRow("submenu item, holder disabled") << QList<int>{11} << 11 << false;
        QTest::newRow("not in the menu") << QList<int>{} << 28 << false;
    }
    void chooseReachableItemsOnly()
    {
        QFETCH(QList<int>, lstEnabled);
        QFETCH(int, nChosen);
        QFETCH(bool, bDone);
        CMenuHolder pane;
        for (int nId : lstEnabled) {
            pane.pMenu->SetActionEnabled(static_cast<uint>(nId), true);
        }
        QSignalSpy requests(pane.pMenu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);
        CPaneStepTarget target(&pane, QStringLiteral("pane"));
        QCOMPARE(target.ChooseMenuItem(nChosen), bDone);
        QVERIFY(requests.isEmpty());   // chosen from the event loop
        QTest::qWait(20);
        QCOMPARE(Ids(requests), bDone ? QList<uint>{static_cast<uint>(nChosen)} : QList<uint>{});
    }

    void pickersSendTheirValues()
    {
        CMenuHolder pane;
        QSignalSpy requests(pane.pMenu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);
        CPaneStepTarget target(&pane, QStringLiteral("pane"));
        const QDateTime dtWhen(QDate(2026, 3, 10), QTime(11, 59, 30));
        QVERIFY(!target.PlayFromPosition(dtWhen));
        QVERIFY(!target.ConvertPlay(1, 1, 14));
        QVERIFY(requests.isEmpty());

        pane.pMenu->SetActionEnabled(16, true);
        pane.pMenu->SetActionEnabled(14, true);
        QVERIFY(target.PlayFromPosition(dtWhen));
        QVERIFY(target.ConvertPlay(1, 1, 14));   // CIF, 16 kbit/s, 15 fps
        QVERIFY(!target.ConvertPlay(99, 1, 14));
        QVERIFY(!target.ConvertPlay(1, 99, 14));
        QVERIFY(!target.ConvertPlay(1, 1, 99));
        QCOMPARE(requests.size(), 2);
        const auto position = requests.at(0).at(0).value<PlaybackMenuParam>();
        QCOMPARE(position.uMenuId, 16u);
        QCOMPARE(position.dtPosition, dtWhen);
        const auto convert = requests.at(1).at(0).value<PlaybackMenuParam>();
        QCOMPARE(convert.uMenuId, 14u);
        QCOMPARE(QList<int>({convert.iResolution, convert.iBitRate, convert.iFrameRate}), QList<int>({1, 1, 14}));
    }

    // "12;wait=50;name=Gate": the tag dialog the choice opens is answered
    // by the next step while it runs.
    void stepsAnswerTheDialogAChoiceOpens()
    {
        CMenuHolder pane;
        pane.show();
        pane.pMenu->SetActionEnabled(10, true);
        pane.pMenu->SetActionEnabled(12, true);
        QStringList lstSaved;
        int nResult = -1;
        connect(pane.pMenu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, &pane,
                [&](const PlaybackMenuParam& param) {
                    if (param.uMenuId != 12) return;
                    VantrelGUIToolkit::CTagEditDialog dialog(&pane);
                    connect(&dialog, &VantrelGUIToolkit::CTagEditDialog::SignalSaveInput, &pane,
                            [&](const QString&, const QString& strName) { lstSaved << strName; });
                    nResult = dialog.exec();
                });
        QVector<DemoStep> vecSteps;
        QVERIFY(CStepRunner::Parse(QStringLiteral("12;wait=50;name= ;name=Gate;cancel"), 28, vecSteps, nullptr));
        CPaneStepTarget target(&pane, QStringLiteral("pane"));
        CStepRunner runner;
        QSignalSpy finished(&runner, &CStepRunner::SignalFinished);
        runner.Start(vecSteps, {&target});
        QVERIFY(finished.wait(5000));
        QCOMPARE(lstSaved, QStringList({"Gate"}));
        QCOMPARE(nResult, int(QDialog::Accepted));
        QCOMPARE(runner.Log(), QStringList({"pane: 12 done", "wait=50 done", "pane: name= had no effect",
                                            "pane: name=Gate done", "pane: cancel had no effect"}));
    }

    void dragAndRightClickReachTheWidgetUnderThePoint()
    {
        CMenuHolder pane;
        pane.show();
        CPaneStepTarget target(&pane, QStringLiteral("pane"));
        // The whole drag goes to the widget it began on, even past its edge.
        QVERIFY(target.DragFromTo(QPoint(20, 20), QPoint(300, 100)));
        const QStringList& lst = pane.pChild->lstEvents;
        QCOMPARE(lst.size(), 10);
        QCOMPARE(lst.first(), QStringLiteral("press 10,10 1"));
        QCOMPARE(lst.at(8), QStringLiteral("move 290,90 0"));
        QCOMPARE(lst.last(), QStringLiteral("release 290,90 1"));
        QVERIFY(!target.DragFromTo(QPoint(20, 20), QPoint(500, 100)));

        pane.pChild->lstEvents.clear();
        QSignalSpy menus(&pane, &QWidget::customContextMenuRequested);
        QVERIFY(target.OpenContextMenuAt(QPoint(50, 40)));
        QCOMPARE(pane.pChild->lstEvents, QStringList({"press 40,30 2"}));
        QVERIFY(menus.isEmpty());   // posted
        QTRY_COMPARE(menus.size(), 1);
        QCOMPARE(menus.at(0).at(0).toPoint(), QPoint(50, 40));
        QVERIFY(!target.OpenContextMenuAt(QPoint(401, 40)));

        // A hover: the mouse comes in and rests at the point.
        pane.pChild->lstEvents.clear();
        QVERIFY(target.HoverAt(QPoint(30, 25)));
        QCOMPARE(pane.pChild->lstEvents, QStringList({"enter", "move 20,15 0"}));
        QCOMPARE(QCursor::pos(), pane.mapToGlobal(QPoint(30, 25)));
        QVERIFY(!target.HoverAt(QPoint(30, 301)));
    }
};

QTEST_MAIN(tst_PaneStepTarget)
#include "tst_PaneStepTarget.moc"
