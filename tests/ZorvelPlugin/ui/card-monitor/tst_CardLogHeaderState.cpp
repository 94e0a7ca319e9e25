// The card log's column menu and the header state it keeps in "tabel.ini".
#include <QtTest>

#include <QHeaderView>
#include <QSettings>

#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/Menu.h>

#include "CardLogFixture.h"

using namespace CardLogFixture;

namespace {

// Has to resolve to the file the card log itself uses, since the tests check that it exists, read
// it and put their own content into it.
QString SettingsFile()
{
    return VantrelGUIToolkit::GetTargetPathFile(QStringLiteral("tabel.ini"));
}

// Gives an empty array when the file or the key is missing, so comparing it with a real header
// state then fails.
QByteArray StoredState()
{
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    return settings.value(QStringLiteral("ZhuangTaiJianKong/QHeaderView/state")).toByteArray();
}

// Runs the header's context menu and hands it to a check while it is open.
template <typename TCheck>
void WithMenu(CRealCardLogMonitorWidget& log, TCheck check)
{
    // The menu blocks inside the emit below while it is open. The zero timer is queued beforehand
    // and fires in the menu's event loop, where it runs the check and closes the menu so that the
    // emit can return. The captures are locals of this function, so the timer has to fire before
    // that. If no menu opened, bRan is still false and the test fails.
    bool bRan = false;
    QTimer::singleShot(0, [&log, &check, &bRan]() {
        check(log.GetColumnMenu());
        bRan = true;
        log.GetColumnMenu()->close();
    });
    emit log.GetTable()->horizontalHeader()->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(bRan);
}

} // namespace

class TestCardLogHeaderState : public QObject
{
    Q_OBJECT
private:
    CFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    // toggleSavesAndNewLogRestores leaves a settings file behind, and firstColumnStays, which runs
    // later, expects none. The fixture's work around each test therefore has to remove it.
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    void menu()
    {
        CRealCardLogMonitorWidget log;
        const QList<VantrelGUIToolkit::CAction*> lstActions = log.GetColumnActions();
        QCOMPARE(lstActions.size(), 9);
        const QStringList lstTexts = {"Card NO.", "Personel Name", "Department", "Card Identifier", "Event Time",
                                      "Position", "Direction", "Auth Result", "Operation"};
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(lstActions.at(i)->text(), lstTexts.at(i));
            QVERIFY(lstActions.at(i)->isCheckable());
            QVERIFY(lstActions.at(i)->isChecked());
            // Only the entry of the first column, the card number, is disabled, so that column
            // cannot be switched off.
            QCOMPARE(lstActions.at(i)->isEnabled(), i != 0);
        }
        QCOMPARE(log.GetTable()->horizontalHeader()->contextMenuPolicy(), Qt::CustomContextMenu);
        // Creating the card log writes nothing.
        QVERIFY(!QFile::exists(SettingsFile()));
    }

    void toggleSavesAndNewLogRestores()
    {
        {
            CRealCardLogMonitorWidget log;
            // Changed before the toggle, so the width is part of the state the toggle writes; the
            // second log must come up with the same 211.
            log.GetTable()->horizontalHeader()->resizeSection(4, 211);
            log.GetColumnActions().at(1)->trigger();
            QVERIFY(log.GetTable()->isColumnHidden(1));
            QCOMPARE(StoredState(), log.GetTable()->horizontalHeader()->saveState());
            // A width change alone is not written.
            log.GetTable()->horizontalHeader()->resizeSection(5, 190);
            // Column 5 became 190 wide after the last save, so the header and the file now differ.
            QVERIFY(StoredState() != log.GetTable()->horizontalHeader()->saveState());
        }
        // The first log is gone by now, so the hidden column and the width can only come from the
        // file.
        CRealCardLogMonitorWidget log;
        QVERIFY(log.GetTable()->isColumnHidden(1));
        QVERIFY(!log.GetTable()->isColumnHidden(2));
        QCOMPARE(log.GetTable()->horizontalHeader()->sectionSize(4), 211);
        // The menu shows the column unticked; showing it again is saved too.
        WithMenu(log, [](VantrelGUIToolkit::CMenu* pMenu) {
            const QList<QAction*> lstActions = pMenu->actions();
            QVERIFY(lstActions.at(0)->isChecked());
            QVERIFY(!lstActions.at(1)->isChecked());
            QVERIFY(lstActions.at(2)->isChecked());
        });
        log.GetColumnActions().at(1)->trigger();
        QVERIFY(!log.GetTable()->isColumnHidden(1));
        // A third log reads the file again and proves that showing the column was saved, not just
        // hiding it.
        CRealCardLogMonitorWidget logAgain;
        QVERIFY(!logAgain.GetTable()->isColumnHidden(1));
    }

    void firstColumnStays()
    {
        CRealCardLogMonitorWidget log;
        WithMenu(log, [](VantrelGUIToolkit::CMenu* pMenu) {
            QAction* pCardNo = pMenu->actions().at(0);
            // Clicks the middle of the disabled entry as a user would. The column stays, the tick
            // stays and no file is written.
            QTest::mouseClick(pMenu, Qt::LeftButton, {}, pMenu->actionGeometry(pCardNo).center());
        });
        QVERIFY(!log.GetTable()->isColumnHidden(0));
        QVERIFY(log.GetColumnActions().at(0)->isChecked());
        QVERIFY(!QFile::exists(SettingsFile()));
    }

    void unreadableFile()
    {
        QFile file(SettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // QSettings stores the slash inside a group as a backslash, so this line is the key that
        // StoredState reads. The value is plain text, which QHeaderView::restoreState rejects.
        file.write("[ZhuangTaiJianKong]\nQHeaderView\\state=not a header state\n");
        file.close();
        CRealCardLogMonitorWidget log;
        // A rejected state must leave the default header, with all nine columns showing.
        for (int i = 0; i < 9; ++i) QVERIFY(!log.GetTable()->isColumnHidden(i));
    }
};

QTEST_MAIN(TestCardLogHeaderState)
#include "tst_CardLogHeaderState.moc"
