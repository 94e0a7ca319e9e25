// The floating PTZ window: its fixed frame, the close button (3D positioning
// off, panel unbound and unregistered, window hidden) and a panel bound again
// after a close.
#include <memory>
#include <string>

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <SimHost.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "ui/PTZ/PTZControl.h"
#include "ui/PTZ/PTZControlDialog.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/PTZ/PTZControlWndRegistry.h"
#include "PtzPanelFixture.h"

namespace {

const int kDome = 101;

CPublicClientController* Host()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

} // namespace

class TestPTZControlDialog : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

    // A dialog whose panel is bound to the dome and shown, as its owner does.
    static std::unique_ptr<CPTZControlDialog> OpenOnDome()
    {
        std::unique_ptr<CPTZControlDialog> pDialog(new CPTZControlDialog(nullptr));
        pDialog->GetPTZControlWnd()->SetCamera(Host()->CameraObject(kDome), std::string());
        pDialog->show();
        return pDialog;
    }

    static bool IsBound(CPTZControlWnd* pPanel)
    {
        return pPanel->GetPTZControl()->GetCamera() != nullptr;
    }

    static bool IsRegistered(CPTZControlWnd* pPanel)
    {
        return CPTZControlWndRegistry::Instance().IsRegistered(pPanel);
    }

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    // Created hidden, frameless and on top, of a fixed size, with the panel as its content.
    void frame()
    {
        CPTZControlDialog dialog(nullptr);
        QVERIFY(dialog.isHidden());
        QCOMPARE(int(dialog.windowFlags()), 0x40803);
        QCOMPARE(dialog.minimumSize(), QSize(215, 390));
        QCOMPARE(dialog.maximumSize(), QSize(215, 390));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("PTZ"));
        QVERIFY(dialog.GetCloseBtn()->isVisibleTo(&dialog));
        CPTZControlWnd* pPanel = dialog.GetPTZControlWnd();
        QVERIFY(pPanel);
        QCOMPARE(pPanel->parentWidget(), dialog.GetSetUpUiWidget());
        QVERIFY(!IsBound(pPanel));
    }

    // The close button: with 3D positioning on the panel's closed signal goes out once and switches
    // it off; the panel is unbound and unregistered, the window hidden, and the toolkit's own close
    // (a reject) does not run. Closing again, or with 3D positioning off, signals nothing.
    void close_data()
    {
        QTest::addColumn<bool>("open3D");
        QTest::addColumn<int>("closes");
        QTest::addColumn<int>("closedSignals");
        QTest::newRow("3D on") << true << 1 << 1;
        QTest::newRow("3D off") << false << 1 << 0;
        QTest::newRow("3D on, closed twice") << true << 2 << 1;
    }
    void close()
    {
        QFETCH(bool, open3D);
        QFETCH(int, closes);
        QFETCH(int, closedSignals);
        auto pDialog = OpenOnDome();
        CPTZControlWnd* pPanel = pDialog->GetPTZControlWnd();
        QVERIFY(IsBound(pPanel));
        QVERIFY(IsRegistered(pPanel));
        if (open3D) {
            pPanel->GetUi()->m_pBtn3D->click();
            QVERIFY(pPanel->IsOpen3DPos());
        }
        pPanel->GetUi()->m_pTabWidget->setCurrentIndex(2);
        QSignalSpy closed(pPanel, &CPTZControlWnd::SignalPTZWndClosed);
        QSignalSpy rejected(pDialog.get(), &QDialog::rejected);

        for (int i = 0; i < closes; ++i) {
            pDialog->GetCloseBtn()->click();
        }

        QCOMPARE(closed.count(), closedSignals);
        QVERIFY(!pPanel->IsOpen3DPos());
        QVERIFY(!IsBound(pPanel));
        QVERIFY(!IsRegistered(pPanel));
        QVERIFY(pDialog->isHidden());
        QCOMPARE(rejected.count(), 0);
        QCOMPARE(pPanel->GetUi()->m_pTabWidget->currentIndex(), 0);
        QVERIFY(!pPanel->GetUi()->m_pContentFrame->isEnabled());
    }

    // Shown and bound again after a close: the same panel, enabled and registered.
    void reopened()
    {
        auto pDialog = OpenOnDome();
        CPTZControlWnd* pPanel = pDialog->GetPTZControlWnd();
        pDialog->GetCloseBtn()->click();

        pPanel->SetCamera(Host()->CameraObject(kDome), std::string());
        pDialog->show();

        QCOMPARE(pDialog->GetPTZControlWnd(), pPanel);
        QVERIFY(IsBound(pPanel));
        QVERIFY(IsRegistered(pPanel));
        QVERIFY(pPanel->GetUi()->m_pContentFrame->isEnabled());
    }
};

QTEST_MAIN(TestPTZControlDialog)
#include "tst_PTZControlDialog.moc"
