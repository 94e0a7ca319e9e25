// The PTZ panel's form as its setup leaves it: the widgets by name and
// class, the speed slider, the first tab, tab texts and tips, which pad
// buttons take the keyboard focus, the focus chain, the lens grid's empty
// column and the tool strip's places; and the two toolkit widgets the panel
// relies on: the table that reports only its row buttons' clicks, and the
// tool strip that stands its buttons in the order given.
#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QSignalSpy>
#include <QtTest>

#include <VantrelGUIToolkit/ItemDataRole.h>
#include <VantrelGUIToolkit/TableWidget.h>
#include <VantrelGUIToolkit/WidgetChoosen.h>

// The form class that the play-window library's uic run generates (named
// through a macro, so that this program's own uic run does not look for it).
#define PTZ_PANEL_FORM_HEADER <ui_PTZControlWnd.h>
#include PTZ_PANEL_FORM_HEADER

namespace {

struct Form
{
    Form() { ui.setupUi(&frame); }
    template <typename T = QWidget>
    T* Find(const char* szName) const
    {
        return frame.findChild<T*>(QString::fromLatin1(szName));
    }
    QFrame frame;
    Ui::CPTZControlClass ui;
};

const char* const kDirectionPad[] = {"m_pBtnLeftUp", "m_pBtnUp", "m_pBtnRightUp", "m_pBtnLeft", "m_pBtnMiddle",
                                     "m_pBtnRight", "m_pBtnLeftDown", "m_pBtnDown", "m_pBtnRightDown"};
const char* const kLensPad[] = {"m_pBtnApertureSub", "m_pBtnApertureAdd", "m_pBtnFocusPointSub",
                                "m_pBtnFocusPointAdd", "m_pBtnFocusDistanceSub", "m_pBtnApertureSub_4",
                                "m_pBtnApertureSub_2", "m_pBtnFocusDistanceAdd", "m_pBtnApertureSub_3"};

QStringList Names(const QList<QWidget*>& lstWidgets)
{
    QStringList lst;
    for (QWidget* pWidget : lstWidgets) {
        lst << pWidget->objectName();
    }
    return lst;
}

} // namespace

class TestPTZControlForm : public QObject
{
    Q_OBJECT

private slots:
    void widgetsByNameAndClass_data();
    void widgetsByNameAndClass();
    void speedSliderAndFirstTab();
    void keyboardFocusOnlyOnPadMiddle();
    void focusChain();
    void lensGridColumns();
    void toolStripPlaces();

    void tableReportsOnlyItsRowButtons();
    void stripStandsWidgetsInGivenOrder();
};

void TestPTZControlForm::widgetsByNameAndClass_data()
{
    QTest::addColumn<QString>("strName");
    QTest::addColumn<QString>("strClass");
    const QString strButton = QStringLiteral("VantrelGUIToolkit::CPushButton");
    const QString strTool = QStringLiteral("QToolButton");
    const QString strCombo = QStringLiteral("VantrelGUIToolkit::CComboBox");
    const QString strTable = QStringLiteral("VantrelGUIToolkit::CTableWidget");
    const QString strFrame = QStringLiteral("QFrame");
    const QString strPage = QStringLiteral("QWidget");
    auto row = [](const QString& strName, const QString& strClass) {
        QTest::newRow(qPrintable(strName)) << strName << strClass;
    };
    row("CPTZControlClass", strFrame);
    for (const char* szName : {"m_pContentFrame", "m_pGroupFrame", "frame_13", "m_pFrameSpeed", "m_pFramePreset",
                               "m_pFramePattern", "m_pFramePatrol"}) {
        row(szName, strFrame);
    }
    for (const char* szName : kDirectionPad) row(szName, strButton);
    for (const char* szName : kLensPad) row(szName, strButton);
    for (const char* szName : {"m_pBtnWiper", "m_pBtnKeyFocus", "m_pBtn3D", "m_pBtnLight", "m_pBtnResetPos",
                               "m_pBtnMenu", "m_pBtnManualTrack", "m_pBtnCurise", "m_pBtnLighthouse",
                               "m_pBtnDeicing", "m_pBtnManualFaceSnap", "m_pBtnRegionalFocus",
                               "m_pBtnRegionalExposure"}) {
        row(szName, strButton);
    }
    row("m_pBtnSynchronizeFOV", QStringLiteral("QPushButton"));
    row("label", QStringLiteral("QLabel"));
    row("label_2", QStringLiteral("QLabel"));
    row("m_pSliderSpeed", QStringLiteral("VantrelGUIToolkit::CSlider"));
    row("pChoosenWidget", QStringLiteral("VantrelGUIToolkit::CWidgetChoosen"));
    row("m_pTabWidget", QStringLiteral("VantrelGUIToolkit::CTabWidget"));
    row("m_pTabPreset", strPage);
    row("tab_2", strPage);
    row("m_pTabCruise", strPage);
    for (const char* szName : {"m_pBtnPresetRun", "m_pBtnPresetAdd", "m_pBtnPresetEdit", "m_pBtnPresetRemove",
                               "m_pBtnPatternRun", "m_pBtnPatternStop", "m_pBtnPatternStart", "m_pBtnPatternEnd",
                               "btnClearCurrentPattern", "btnClearAllPattern", "m_pBtnPatrolRun",
                               "m_pBtnPatrolStop", "m_pBtnPatrolEdit"}) {
        row(szName, strTool);
    }
    row("combPatternID", strCombo);
    row("m_pComboPatrol", strCombo);
    row("m_pTreeViewPreset", strTable);
    row("m_pTreeViewPatrol", strTable);
}

void TestPTZControlForm::widgetsByNameAndClass()
{
    QFETCH(QString, strName);
    QFETCH(QString, strClass);
    Form form;
    QWidget* pWidget = strName == form.frame.objectName() ? &form.frame : form.Find(qPrintable(strName));
    QVERIFY2(pWidget, qPrintable(strName));
    QCOMPARE(QString::fromLatin1(pWidget->metaObject()->className()), strClass);
}

void TestPTZControlForm::speedSliderAndFirstTab()
{
    Form form;
    QCOMPARE(form.frame.windowTitle(), QStringLiteral("CPTZControlWnd"));
    QCOMPARE(form.ui.m_pSliderSpeed->minimum(), 1);
    QCOMPARE(form.ui.m_pSliderSpeed->maximum(), 7);
    QCOMPARE(form.ui.m_pSliderSpeed->value(), 4);
    QCOMPARE(form.ui.m_pSliderSpeed->orientation(), Qt::Horizontal);

    QTabWidget* pTabs = form.ui.m_pTabWidget;
    QCOMPARE(pTabs->count(), 3);
    QCOMPARE(pTabs->currentIndex(), 0);
    QCOMPARE(pTabs->currentWidget(), form.ui.m_pTabPreset);
    QCOMPARE(pTabs->widget(1), form.ui.tab_2);
    QCOMPARE(pTabs->widget(2), form.ui.m_pTabCruise);
    const QStringList lstTexts{"Preset", "Pattern", "Patrol"};
    for (int i = 0; i < pTabs->count(); ++i) {
        QCOMPARE(pTabs->tabText(i), lstTexts.at(i));
        QCOMPARE(pTabs->tabToolTip(i), pTabs->tabText(i));
    }
}

void TestPTZControlForm::keyboardFocusOnlyOnPadMiddle()
{
    Form form;
    for (const char* szName : kDirectionPad) {
        const bool bMiddle = qstrcmp(szName, "m_pBtnMiddle") == 0;
        QCOMPARE(form.Find(szName)->focusPolicy() == Qt::NoFocus, !bMiddle);
    }
    for (const char* szName : kLensPad) {
        QVERIFY2(form.Find(szName)->focusPolicy() == Qt::NoFocus, szName);
    }
}

void TestPTZControlForm::focusChain()
{
    // The form's tab order. Qt links the part up to the tab widget as given.
    // The stops inside the tab widget's pages do not keep the given order:
    // Qt's tab-order call treats the tab widget as a compound widget (its tab
    // bar is its focus proxy) and moves stops that lie inside it around its
    // last child. So only the part up to the tab widget is compared in order.
    const QStringList lstOrder{
        "m_pBtnMiddle", "m_pSliderSpeed", "m_pBtnMenu", "m_pBtnManualTrack", "m_pBtn3D", "m_pBtnLight",
        "m_pBtnWiper", "m_pBtnDeicing", "m_pBtnSynchronizeFOV", "m_pBtnRegionalExposure", "m_pBtnRegionalFocus",
        "m_pTabWidget"};
    const QStringList lstInTabs{
        "m_pBtnPresetRun", "m_pBtnPresetEdit", "m_pBtnPresetRemove", "m_pTreeViewPreset", "m_pBtnPatrolEdit",
        "m_pTreeViewPatrol", "m_pBtnPatrolStop", "m_pBtnPatternEnd", "m_pBtnPatrolRun", "m_pBtnPatternStart",
        "m_pComboPatrol", "m_pBtnPatternStop", "combPatternID", "m_pBtnPatternRun", "btnClearCurrentPattern",
        "btnClearAllPattern", "m_pBtnPresetAdd"};
    Form form;
    // Walk the chain once round from the first stop and keep the stops named above.
    QStringList lstChain;
    QWidget* pFirst = form.ui.m_pBtnMiddle;
    QWidget* pWidget = pFirst;
    do {
        if (lstOrder.contains(pWidget->objectName()) && !lstChain.contains(pWidget->objectName())) {
            lstChain << pWidget->objectName();
        }
        pWidget = pWidget->nextInFocusChain();
    } while (pWidget && pWidget != pFirst);
    QCOMPARE(lstChain, lstOrder);
    // Every stop takes the focus from the keyboard.
    for (const QString& strName : lstOrder + lstInTabs) {
        QWidget* pStop = form.Find(qPrintable(strName));
        QVERIFY2(pStop && (pStop->focusPolicy() & Qt::TabFocus), qPrintable(strName));
    }
}

void TestPTZControlForm::lensGridColumns()
{
    Form form;
    QGridLayout* pGrid = form.ui.gridLayout_3;
    const QList<QStringList> lstRows{
        {"m_pBtnFocusDistanceAdd", "m_pBtnApertureSub_2", "m_pBtnFocusDistanceSub"},   // zoom
        {"m_pBtnFocusPointAdd", "m_pBtnApertureSub_4", "m_pBtnFocusPointSub"},         // focus
        {"m_pBtnApertureAdd", "m_pBtnApertureSub_3", "m_pBtnApertureSub"}};            // iris
    for (int iRow = 0; iRow < lstRows.size(); ++iRow) {
        QVERIFY(!pGrid->itemAtPosition(iRow, 1));
        const int aiColumns[] = {0, 2, 3};
        for (int i = 0; i < 3; ++i) {
            QLayoutItem* pItem = pGrid->itemAtPosition(iRow, aiColumns[i]);
            QVERIFY(pItem && pItem->widget());
            QCOMPARE(pItem->widget()->objectName(), lstRows.at(iRow).at(i));
            QCOMPARE(pItem->widget()->size(), QSize(32, 32));
        }
    }
}

void TestPTZControlForm::toolStripPlaces()
{
    Form form;
    // Left to right as the form places them, 32 x 32 each.
    const QStringList lstExpected{"m_pBtnMenu", "m_pBtnKeyFocus", "m_pBtnManualTrack", "m_pBtn3D", "m_pBtnLight",
                                  "m_pBtnWiper", "m_pBtnResetPos", "m_pBtnCurise", "m_pBtnLighthouse",
                                  "m_pBtnDeicing", "m_pBtnManualFaceSnap", "m_pBtnSynchronizeFOV",
                                  "m_pBtnRegionalExposure", "m_pBtnRegionalFocus"};
    QList<QAbstractButton*> lstButtons = form.ui.pChoosenWidget->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(lstButtons.size(), lstExpected.size());
    std::sort(lstButtons.begin(), lstButtons.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    for (int i = 0; i < lstButtons.size(); ++i) {
        QCOMPARE(lstButtons.at(i)->objectName(), lstExpected.at(i));
        QCOMPARE(lstButtons.at(i)->size(), QSize(32, 32));
        if (i < 12) {
            QCOMPARE(lstButtons.at(i)->pos(), QPoint(1 + 38 * i, 1));
        }
    }
}

void TestPTZControlForm::tableReportsOnlyItsRowButtons()
{
    Form form;
    VantrelGUIToolkit::CTableWidget* pTable = form.ui.m_pTreeViewPatrol;
    pTable->setColumnCount(5);
    for (int iRow = 0; iRow < 3; ++iRow) {
        const int iNew = pTable->AddBottomLevelItem();
        QCOMPARE(iNew, iRow);
        pTable->setItem(iRow, 2, new QTableWidgetItem(QStringLiteral("Preset %1").arg(iRow + 1)));
        pTable->SetButtonState(iRow, QStringLiteral(":/VantrelDesk/Icon/Images/Public/Icon/Remove.png"));
    }
    form.frame.resize(400, 300);
    form.frame.show();
    form.ui.m_pTabWidget->setCurrentWidget(form.ui.m_pTabCruise);
    QVERIFY(QTest::qWaitForWindowExposed(&form.frame));

    QSignalSpy spyClicked(pTable, &VantrelGUIToolkit::CTableWidget::SignalClicked);
    QSignalSpy spyCellClicked(pTable, &QTableWidget::clicked);
    // A click on a cell, beside the buttons, is Qt's click only.
    const QRect rcCell = pTable->visualRect(pTable->model()->index(1, 2));
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, rcCell.center());
    QCOMPARE(spyCellClicked.count(), 1);
    QCOMPARE(spyClicked.count(), 0);

    // The button reports its row as the table holds it now: after the first
    // row goes, the old second row's button is row 0.
    QVERIFY(pTable->RemoveItem(0));
    QVERIFY(!pTable->RemoveItem(5));
    QCOMPARE(pTable->rowCount(), 2);
    QAbstractButton* pButton = pTable->GetButton(0);
    QVERIFY(pButton);
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(spyClicked.count(), 1);
    QCOMPARE(spyClicked.at(0).at(0).value<QModelIndex>(), pTable->model()->index(0, 0));
    QCOMPARE(spyClicked.at(0).at(1).value<VantrelGUIToolkit::CItemDataRole>(), VantrelGUIToolkit::ItemCellRole);
    QCOMPARE(pTable->CellText(0, 2), QStringLiteral("Preset 2"));

    // A new button replaces the row's old one; a row that does not exist takes none.
    pTable->SetButtonState(1, QStringLiteral(":/VantrelDesk/Icon/Images/Public/Icon/Add.png"));
    pTable->SetButtonState(7, QIcon());
    QTest::mouseClick(pTable->GetButton(1), Qt::LeftButton);
    QCOMPARE(spyClicked.count(), 2);
    QCOMPARE(spyClicked.at(1).at(0).value<QModelIndex>().row(), 1);
    QVERIFY(!pTable->GetButton(7));
}

void TestPTZControlForm::stripStandsWidgetsInGivenOrder()
{
    Form form;
    VantrelGUIToolkit::CWidgetChoosen* pStrip = form.ui.pChoosenWidget;
    pStrip->resize(600, 34);
    // Given in another order than the form places them; the last one is kept out.
    QList<QWidget*> lstGiven{form.ui.m_pBtn3D, form.ui.m_pBtnKeyFocus, form.ui.m_pBtnResetPos, form.ui.m_pBtnLight};
    for (QWidget* pWidget : lstGiven) {
        pStrip->AddWidget(pWidget);
    }
    pStrip->AddWidget(form.ui.m_pBtn3D);   // taken already: no second place
    QCOMPARE(Names(pStrip->GetWidgets()), Names(lstGiven));
    const int iStep = 32 + VantrelGUIToolkit::CWidgetChoosen::kDefaultSpacing;
    for (int i = 0; i < lstGiven.size(); ++i) {
        QCOMPARE(lstGiven.at(i)->pos(), QPoint(VantrelGUIToolkit::CWidgetChoosen::kMargin + iStep * i, 1));
    }
    // A hidden widget gives up its place and takes it back when shown.
    form.ui.m_pBtnKeyFocus->hide();
    QCOMPARE(form.ui.m_pBtnResetPos->x(), VantrelGUIToolkit::CWidgetChoosen::kMargin + iStep);
    form.ui.m_pBtnKeyFocus->show();
    QCOMPARE(form.ui.m_pBtnResetPos->x(), VantrelGUIToolkit::CWidgetChoosen::kMargin + 2 * iStep);
    // Widgets never given keep the form's place.
    QCOMPARE(form.ui.m_pBtnRegionalFocus->pos(), QPoint(500, 0));
    // A deleted widget leaves the strip.
    delete form.ui.m_pBtnResetPos;
    QCOMPARE(pStrip->GetWidgets().size(), 3);
}

QTEST_MAIN(TestPTZControlForm)
#include "tst_PTZControlForm.moc"
