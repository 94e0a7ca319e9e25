// The demo host's live window as a client of the panes: one pane selected at
// a time, the play window's style sheet telling the three selection looks
// apart, and the end of the window stopping every pane that still plays.
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <HostResources.h>
#include <Livora/BasePreview.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>

#include "LiveWindow.h"
#include "ui/StreamPlayWindow.h"

namespace {

QList<int> LiveViewLogTypes()
{
    QList<int> lst;
    for (const StandIn::JournalEntry& entry :
         StandIn::Journal::Instance().Entries(QStringLiteral("CPublicClientController::WriteLiveViewLog"))) {
        lst.append(entry.mapArgs.value(QStringLiteral("logType")).toInt());
    }
    return lst;
}

// The colour of the pane's frame, half-way down its left edge.
QColor FrameColour(CStreamPlayWindow* pPane)
{
    return pPane->grab().toImage().pixelColor(0, pPane->height() / 2);
}

} // namespace

class tst_LiveWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settings;

    // A shown live window whose panes play.
    static void StartShown(CLiveWindow& window)
    {
        window.resize(CLiveWindow::DefaultSize(window.CameraIds().size()));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.Start();
        for (CStreamPlayWindow* pPane : window.Panes()) {
            QVERIFY(pPane->IsPreviewing());
        }
    }

    static QList<int> Selected(const CLiveWindow& window)
    {
        QList<int> lst;
        for (int i = 0; i < window.Panes().size(); ++i) {
            if (window.Panes().at(i)->IsSelected()) {
                lst.append(i);
            }
        }
        return lst;
    }

private slots:
    void initTestCase()
    {
        InitHostResources();
        VantrelGUIToolkit::SetSettingsFolder(m_settings.path());
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    }

    void init()
    {
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
    }

    void cleanup() { QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0); }

    void onePaneSelectedAtATime_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("selected");
        QTest::newRow("none: the first") << QList<int>{} << 0;
        QTest::newRow("another") << QList<int>{2} << 2;
        QTest::newRow("another, then back") << QList<int>{2, 0} << 0;
        QTest::newRow("the same twice") << QList<int>{1, 1} << 1;
    }

    void onePaneSelectedAtATime()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, selected);
        CLiveWindow window({101, 102, 103});
        StartShown(window);
        for (int nPane : clicks) {
            CStreamPlayWindow* pPane = window.Panes().at(nPane);
            QTest::mouseClick(pPane, Qt::LeftButton, Qt::NoModifier, pPane->rect().center());
        }
        QCOMPARE(Selected(window), QList<int>{selected});
        for (int i = 0; i < window.Panes().size(); ++i) {
            QCOMPARE(window.Panes().at(i)->objectName(),
                     QLatin1String(i == selected ? "m_pStreamPlayWindow_Selected" : "m_pStreamPlayWindow_NotSelected"));
        }
    }

    // The style sheet is the window's: each selection name gets a frame of
    // its own colour.
    void styleSheetDrawsTheSelection()
    {
        CLiveWindow window({101});
        StartShown(window);
        CStreamPlayWindow* pPane = window.Panes().constFirst();
        QList<QColor> lstColours;
        for (int nStyle : {0, 1, 2}) {
            pPane->SetSelectedStyle(nStyle);
            lstColours.append(FrameColour(pPane));
        }
        QVERIFY2(lstColours.at(0) != lstColours.at(1) && lstColours.at(1) != lstColours.at(2)
                     && lstColours.at(0) != lstColours.at(2),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(lstColours.at(0).name(), lstColours.at(1).name(),
                                                          lstColours.at(2).name())));
    }

    // A pane stopped by its close button stays stopped; Stop() ends the
    // others, each with its stop in the operation log, and the panes go.
    void stopEndsThePanesThatPlay()
    {
        CLiveWindow window({101, 102});
        StartShown(window);
        CStreamPlayWindow* pFirst = window.Panes().at(0);
        QPushButton* pClose = pFirst->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
        QVERIFY(pClose);
        pClose->click();
        QVERIFY(!pFirst->IsPreviewing());
        QVERIFY(window.Panes().at(1)->IsPreviewing());

        window.Stop();
        QVERIFY(window.Panes().isEmpty());
        QCOMPARE(LiveViewLogTypes(), (QList<int>{200, 200, 201, 201}));
        const QList<StandIn::JournalEntry> lstLogs =
            StandIn::Journal::Instance().Entries(QStringLiteral("CPublicClientController::WriteLiveViewLog"));
        QCOMPARE(lstLogs.at(2).mapArgs.value(QStringLiteral("cameraId")).toInt(), 101);
        QCOMPARE(lstLogs.at(3).mapArgs.value(QStringLiteral("cameraId")).toInt(), 102);
        window.Stop();   // once only
        QCOMPARE(LiveViewLogTypes().size(), 4);
    }
};

QTEST_MAIN(tst_LiveWindow)
#include "tst_LiveWindow.moc"
