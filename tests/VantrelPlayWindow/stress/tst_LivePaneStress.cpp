// Many short lives of a live-view pane with the library's callbacks in flight:
// starts and stops, a draw callback over the frames, notifications from the
// worker, and panes destroyed while all of that runs. Run under the
// sanitizers, a callback that reached a destroyed pane shows as an error.
#include <atomic>

#include <QPointer>
#include <QtTest>

#include <Livora/PreviewICamera.h>
#include <Livora/PreviewObserver.h>
#include <SimHost.h>

#include "../ui/PaneFixture.h"
#include "controller/LiveView/LiveViewController.h"

using namespace PaneTest;

namespace {

// An observer beside the pane's controller on the same preview: counts the
// notifications it gets after its unregistration returned.
class CProbeObserver : public Livora::CPreviewObserver
{
public:
    void PreviewStateChanged(const Param&) override
    {
        if (m_bUnregistered.load()) {
            ++m_nAfterUnregister;
        }
        ++m_nNotified;
    }
    std::atomic<bool> m_bUnregistered{false};
    std::atomic<int> m_nAfterUnregister{0};
    std::atomic<int> m_nNotified{0};
};

const int kRounds = 1000;

} // namespace

class TestLivePaneStress : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    CSiteCameraPlugin m_plugin;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init()
    {
        m_host.Init();
        // Thousands of calls that nobody reads: the journal keeps none of them.
        StandIn::Journal::Instance().SetCapacity(0);
    }
    void cleanup()
    {
        StandIn::Journal::Instance().SetCapacity(StandIn::Journal::kDefaultCapacity);
        m_host.Cleanup();
    }

    void startStopAndDestroyWithCallbacksInFlight()
    {
        QWidget host;
        host.resize(420, 320);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        int nAfterUnregister = 0;
        int nNotified = 0;

        QPointer<CStreamPlayWindow> pPane;
        for (int i = 0; i < kRounds; ++i) {
            const unsigned int uCamera = 101 + i % 4;
            if (!pPane) {
                pPane = new CStreamPlayWindow(DemoActions(), {}, &m_plugin, nullptr, &host);
                pPane->resize(402, 302);
                pPane->show();
            }
            QVERIFY(pPane->StartPreview(uCamera, 100));

            Livora::CPreviewICamera* pPreview = pPane->findChild<CLiveViewController*>()->GetPreview();
            CProbeObserver probe;
            pPreview->RegisterObserver(&probe);

            if (i % 2 == 0) {
                // Zoom mode: the press registers the pane's draw callback over the frames.
                pPane->findChild<CLiveViewMenuMgr*>()->GetAction(11)->trigger();
                QTest::mousePress(pPane.data(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
                QTest::mouseMove(pPane.data(), QPoint(120 + i % 50, 100));
            }
            for (int n = 0; n < 3; ++n) {
                Livora::CBasePreview::InjectNotification(uCamera, n % 2 ? 9 : 10, 0, 0);
            }
            if (i % 3 == 0) {
                QTest::qWait(1);   // some events reach the pane, some frames are drawn
            }
            const bool bDestroy = i % 20 == 19;
            switch (bDestroy ? 3 : (i % 10 == 4 ? 2 : i % 2)) {
            case 0:
                pPane->StopPreview();
                break;
            case 1:
                Livora::CBasePreview::InjectNotification(uCamera, 7, 1, 7);
                pPane->StopPlay();
                break;
            case 2:
                // A restart: the running preview stops first.
                QVERIFY(pPane->StartPreview(uCamera, 100));
                pPane->StopPreview();
                break;
            default:
                // The pane goes while its preview runs: the preview and its callbacks end with it.
                break;
            }
            pPreview->SyncUnregisterObserver(&probe);
            probe.m_bUnregistered = true;
            if (bDestroy) {
                delete pPane.data();
                QVERIFY(pPane.isNull());
            }
            if (i % 5 == 0) {
                QCoreApplication::processEvents();
            }
            nAfterUnregister += probe.m_nAfterUnregister;
            nNotified += probe.m_nNotified;
        }
        delete pPane.data();
        QCoreApplication::processEvents();

        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
        QCOMPARE(nAfterUnregister, 0);
        QVERIFY(nNotified > 0);
    }
};

QTEST_MAIN(TestLivePaneStress)
#include "tst_LivePaneStress.moc"
