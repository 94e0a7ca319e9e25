// The module's main frame (its form, its one tab and the rights check it
// passes to the door page) and the plugin context.
#include <QLayout>
#include <QTabBar>
#include <QtTest>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/TabWidget.h>

#include "HostResources.h"
#include "StatusMonitorFrame.h"
#include "common/PluginContext.h"
#include "ui/DoorMonitor/DoorStatusMonitorWidget.h"

using StatusMonitorPlugin::CDoorStatusMonitorWidget;
using StatusMonitorPlugin::CPluginContext;
using StatusMonitorPlugin::CStatusMonitorFrame;

namespace {

// Used both to script the host's answer and to find the call in the journal.
const char* const kRightCall = "CPublicClientController::CheckAcsOperRight";

VantrelGUIToolkit::CTabWidget* TabWidgetOf(QWidget* pFrame)
{
    // The lookup goes by object name, so renaming the tab widget in the form makes this return
    // null.
    return pFrame->findChild<VantrelGUIToolkit::CTabWidget*>(QStringLiteral("m_pTabWidget"));
}

// Stand-ins for the host's objects; the context never looks behind them.
template <typename T>
T* FakeHostObject(int n)
{
    // The array is static, so the same type and n give the same address on each call, which lets
    // the tests build the expected pointer again. Each T has an array of its own, and n must stay
    // within 0 to 7. The pointers may be compared but never dereferenced.
    static char s_bytes[8];
    return reinterpret_cast<T*>(&s_bytes[n]);
}

} // namespace

class tst_StatusMonitorFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InitHostResources(); }

    void init()
    {
        StandIn::Journal::Instance().Clear();
        StandIn::Script::Instance().Clear();
    }

    // Before any setter (this runs first in a fresh process).
    void contextEmptyAtFirst()
    {
        // Qt Test runs the slots in the order of their declaration, so this one has to stay ahead
        // of the test that calls the setters: the context is one object for the whole process.
        CPluginContext* pContext = CPluginContext::Instance();
        QVERIFY(pContext);
        QCOMPARE(CPluginContext::Instance(), pContext);
        QVERIFY(pContext->GetDeviceManager() == nullptr);
        QVERIFY(pContext->GetGroupManager() == nullptr);
        QVERIFY(pContext->GetConfigManager() == nullptr);
    }

    void contextSettersReplace()
    {
        using namespace vantreldesk;
        CPluginContext* pContext = CPluginContext::Instance();
        pContext->SetDeviceManager(FakeHostObject<IAbstractMorvDeviceManager>(0));
        pContext->SetGroupManager(FakeHostObject<IAbstractGroupManager>(1));
        pContext->SetConfigManager(FakeHostObject<IAbstractConfigManager>(2));
        QCOMPARE(pContext->GetDeviceManager(), FakeHostObject<IAbstractMorvDeviceManager>(0));
        QCOMPARE(pContext->GetGroupManager(), FakeHostObject<IAbstractGroupManager>(1));
        QCOMPARE(pContext->GetConfigManager(), FakeHostObject<IAbstractConfigManager>(2));

        // A second call replaces only its own pointer.
        pContext->SetGroupManager(FakeHostObject<IAbstractGroupManager>(3));
        QCOMPARE(pContext->GetGroupManager(), FakeHostObject<IAbstractGroupManager>(3));
        QCOMPARE(pContext->GetDeviceManager(), FakeHostObject<IAbstractMorvDeviceManager>(0));
        // Null is accepted like any other value and clears the pointer.
        pContext->SetDeviceManager(nullptr);
        pContext->SetConfigManager(FakeHostObject<IAbstractConfigManager>(4));
        QVERIFY(pContext->GetDeviceManager() == nullptr);
        QCOMPARE(pContext->GetConfigManager(), FakeHostObject<IAbstractConfigManager>(4));

        // The device manager is already null from above. With these two cleared as well, the
        // frames built by the later tests find no fake pointer in the context.
        pContext->SetGroupManager(nullptr);
        pContext->SetConfigManager(nullptr);
    }

    void form()
    {
        CStatusMonitorFrame frame(nullptr);
        QCOMPARE(frame.objectName(), QStringLiteral("UiStatusMonitorFrame"));
        QCOMPARE(frame.size(), QSize(754, 639));
        QCOMPARE(frame.frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame.frameShadow(), QFrame::Raised);
        QCOMPARE(frame.windowTitle(), QStringLiteral("Frame"));
        QVERIFY(frame.parentWidget() == nullptr);

        QLayout* pLayout = frame.layout();
        QVERIFY(pLayout);
        QCOMPARE(pLayout->objectName(), QStringLiteral("gridLayout"));
        QVERIFY(qobject_cast<QGridLayout*>(pLayout));
        QCOMPARE(pLayout->contentsMargins(), QMargins(3, 3, 3, 3));
        VantrelGUIToolkit::CTabWidget* pTabs = TabWidgetOf(&frame);
        QVERIFY(pTabs);
        QCOMPARE(pLayout->indexOf(pTabs), 0);
        // The frame hands itself out as its widget. Both sides are cast to QWidget* because
        // QCOMPARE needs equal types, and because the frame has more than one base class.
        QCOMPARE(static_cast<QWidget*>(frame.GetWidget()), static_cast<QWidget*>(&frame));
    }

    void oneTab()
    {
        CStatusMonitorFrame frame(nullptr);
        VantrelGUIToolkit::CTabWidget* pTabs = TabWidgetOf(&frame);
        QVERIFY(pTabs);
        CDoorStatusMonitorWidget* pPage = frame.findChild<CDoorStatusMonitorWidget*>();
        QVERIFY(pPage);
        QCOMPARE(frame.GetDoorPage(), pPage);

        QCOMPARE(pTabs->count(), 1);
        QCOMPARE(pTabs->widget(0), static_cast<QWidget*>(pPage));
        QCOMPARE(pTabs->currentIndex(), 0);
        QCOMPARE(pTabs->currentWidget(), static_cast<QWidget*>(pPage));
        QCOMPARE(pTabs->tabText(0), QStringLiteral("Door Status"));
        QCOMPARE(pTabs->tabToolTip(0), QStringLiteral("Door Status"));
        // With auto-hide Qt shows the tab bar only from two tabs up, so with this single page the
        // bar stays hidden, as checked below once the window is shown.
        QVERIFY(pTabs->tabBarAutoHide());

        // A size other than the form's 754 x 639 shows that the layout stretches its content. The
        // geometry is compared only after the window is exposed, when the layout has been applied.
        frame.resize(1000, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(!pTabs->tabBar()->isVisible());
        // The tab widget fills the frame inside the 3-pixel margin, and the
        // page takes the tab widget's whole pane.
        QCOMPARE(pTabs->geometry(), frame.contentsRect().adjusted(3, 3, -3, -3));
        QVERIFY(pPage->isVisible());
        // The 8 pixels leave room for the border that the widget style may draw around the pane.
        QVERIFY(pPage->width() >= pTabs->width() - 8);
        QVERIFY(pPage->height() >= pTabs->height() - 8);
    }

    void pageGoesWithFrame()
    {
        auto* pFrame = new CStatusMonitorFrame(nullptr);
        // QPointer turns null when its object is destroyed, so it can be asked about the page
        // after the frame is gone.
        QPointer<CDoorStatusMonitorWidget> page(pFrame->GetDoorPage());
        QVERIFY(page);
        // The host deletes the frame through its interface.
        delete static_cast<vantreldesk::IAbstractWidget*>(pFrame);
        QVERIFY(page.isNull());
    }

    void rightsCheck_data()
    {
        // Both entry points run through the same checks, since each has to ask the host and pass
        // the answer on to the page.
        QTest::addColumn<bool>("viaUpdate");
        QTest::newRow("CheckRight") << false;
        QTest::newRow("UpdateRight") << true;
    }

    void rightsCheck()
    {
        QFETCH(bool, viaUpdate);
        CStatusMonitorFrame frame(nullptr);
        CDoorStatusMonitorWidget* pPage = frame.GetDoorPage();
        QVERIFY(pPage);
        // The page asks the host itself when it is built (the site's operator holds the right).
        QCOMPARE(StandIn::Journal::Instance().Count(kRightCall), 1);
        QVERIFY(pPage->GetOperRight());
        StandIn::Journal::Instance().Clear();

        // The page starts with the right, so the first false is already a change. The list then
        // switches both ways and repeats false once, which shows that the host is asked again even
        // when the answer stays the same.
        const QList<bool> answers{false, true, false, false, true};
        for (int i = 0; i < answers.size(); ++i) {
            // One answer per pass is enough because a check makes a single host call, as the count
            // below confirms.
            StandIn::Script::Instance().SetAnswer(kRightCall, answers.at(i), 1);
            if (viaUpdate) {
                frame.UpdateRight();
            } else {
                frame.CheckRight();
            }
            QCOMPARE(StandIn::Journal::Instance().Count(kRightCall), i + 1);
            const StandIn::JournalEntry e = StandIn::Journal::Instance().Last(kRightCall);
            QCOMPARE(e.mapArgs.value("permissionType").toInt(), 412);
            QCOMPARE(e.mapArgs.value("value").toInt(), 8);
            // The call names the frame as the asking widget, not the page that receives the
            // answer.
            QCOMPARE(e.mapArgs.value("widget").toString(), QStringLiteral("StatusMonitorPlugin::CStatusMonitorFrame"));
            QCOMPARE(e.mapArgs.value("showWay").toInt(), 0);
            QCOMPARE(e.vResult.toBool(), answers.at(i));
            QCOMPARE(pPage->GetOperRight(), answers.at(i));
        }
    }
};

// The frame and its page are widgets and need a QApplication, so the variant without a GUI will
// not do here.
QTEST_MAIN(tst_StatusMonitorFrame)
#include "tst_StatusMonitorFrame.moc"
