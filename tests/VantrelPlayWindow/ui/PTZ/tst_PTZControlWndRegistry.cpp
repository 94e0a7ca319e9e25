// The registry of PTZ panels: who is registered under which camera, and a
// notification that reaches every panel of a camera, including one in which
// a panel goes away.
#include <functional>
#include <memory>
#include <vector>

#include <QtTest>

#include <SimHost.h>

#include "PtzPanelFixture.h"

using PtzTest::CPanel;

namespace {

// Runs a callback whenever the watched button's look changes (its style
// sheet is set), which is what a panel's SyncState does to the light button.
class CLookWatcher : public QObject
{
public:
    CLookWatcher(QWidget* pWatched, std::function<void()> fnOnChange)
        : QObject(pWatched), m_fnOnChange(std::move(fnOnChange))
    {
        pWatched->installEventFilter(this);
    }
    int m_nChanges = 0;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::StyleChange) {
            ++m_nChanges;
            if (m_fnOnChange) {
                m_fnOnChange();
            }
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    std::function<void()> m_fnOnChange;
};

// Watches a panel's light button: the button first gets a look of its own,
// so that the panel's refresh changes it whatever the light's state, and is
// polished, so that a new look is applied (and told) at once.
CLookWatcher* WatchLight(const CPanel& panel, std::function<void()> fnOnChange)
{
    QPushButton* pButton = panel.Ui()->m_pBtnLight;
    pButton->setStyleSheet(QStringLiteral("QPushButton{}"));
    pButton->ensurePolished();
    return new CLookWatcher(pButton, std::move(fnOnChange));
}

} // namespace

class TestPTZControlWndRegistry : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init()
    {
        m_host.Init(TestSupport::CSimHost::NoManager);
        PtzTest::LoadDome(101);
        PtzTest::LoadDome(104);
    }
    void cleanup() { m_host.Cleanup(); }

    void registersBoundPanels();
    void notifiesThePanelsOfOneCamera();
    void panelDeletedDuringNotification();
    void panelUnboundDuringNotification();
};

void TestPTZControlWndRegistry::registersBoundPanels()
{
    CPTZControlWndRegistry& registry = CPTZControlWndRegistry::Instance();
    QCOMPARE(&CPTZControlWndRegistry::Instance(), &registry);
    const int nBefore = registry.Count();
    {
        CPanel unbound(-1);
        QVERIFY(!registry.IsRegistered(unbound.Wnd()));
        QCOMPARE(registry.CameraIdOf(unbound.Wnd()), 0xFFFFFFFFu);

        CPanel panel(101);
        QCOMPARE(registry.CameraIdOf(panel.Wnd()), 101u);
        // Rebinding replaces the registration.
        panel->SetCamera(PtzTest::Camera(104), std::string());
        QCOMPARE(registry.CameraIdOf(panel.Wnd()), 104u);
        QCOMPARE(registry.Count(), nBefore + 1);

        QVERIFY(!registry.Unregister(nullptr));
        QVERIFY(registry.Unregister(panel.Wnd()));
        QVERIFY(!registry.Unregister(panel.Wnd()));
    }
    QCOMPARE(registry.Count(), nBefore);
}

void TestPTZControlWndRegistry::notifiesThePanelsOfOneCamera()
{
    CPanel first(101);
    CPanel second(101);
    CPanel elsewhere(104);
    CPanel unbound(-1);
    int nFirst = 0;
    int nSecond = 0;
    int nElsewhere = 0;
    WatchLight(first, [&] { ++nFirst; });
    WatchLight(second, [&] { ++nSecond; });
    WatchLight(elsewhere, [&] { ++nElsewhere; });

    CPTZControlWndRegistry::Instance().NotifyCameraWindows(first.Wnd(), CPTZControlWnd::SYNC_LIGHT, -1);
    QCOMPARE(nFirst, 1);
    QCOMPARE(nSecond, 1);
    QCOMPARE(nElsewhere, 0);

    // A source without a camera notifies nobody.
    CPTZControlWndRegistry::Instance().NotifyCameraWindows(unbound.Wnd(), CPTZControlWnd::SYNC_LIGHT, -1);
    CPTZControlWndRegistry::Instance().NotifyCameraWindows(nullptr, CPTZControlWnd::SYNC_LIGHT, -1);
    QCOMPARE(nFirst, 1);
    // Kinds without a refresh change nothing.
    CPTZControlWndRegistry::Instance().NotifyCameraWindows(first.Wnd(), 2, -1);
    QCOMPARE(nFirst, 1);
}

void TestPTZControlWndRegistry::panelDeletedDuringNotification()
{
    // Three panels of one camera; the first to be refreshed deletes the
    // other two. Whichever it is, the deleted ones are skipped (ASan sees a
    // use of a deleted panel).
    std::vector<std::unique_ptr<CPanel>> vecPanels;
    for (int i = 0; i < 3; ++i) {
        vecPanels.emplace_back(new CPanel(101));
    }
    int nRefreshed = 0;
    for (std::unique_ptr<CPanel>& pPanel : vecPanels) {
        CPanel* pSelf = pPanel.get();
        WatchLight(*pPanel, [&, pSelf] {
            ++nRefreshed;
            for (std::unique_ptr<CPanel>& pOther : vecPanels) {
                if (pOther && pOther.get() != pSelf) {
                    pOther.reset();
                }
            }
        });
    }
    // The source could be deleted by another panel: notify through a fourth
    // panel of the camera that stays.
    CPanel source(101);
    CPTZControlWndRegistry::Instance().NotifyCameraWindows(source.Wnd(), CPTZControlWnd::SYNC_LIGHT, -1);
    QCOMPARE(nRefreshed, 1);
    int nLeft = 0;
    for (const std::unique_ptr<CPanel>& pPanel : vecPanels) {
        nLeft += pPanel ? 1 : 0;
    }
    QCOMPARE(nLeft, 1);
}

void TestPTZControlWndRegistry::panelUnboundDuringNotification()
{
    CPanel first(101);
    CPanel second(101);
    int nFirst = 0;
    int nSecond = 0;
    // Whichever is refreshed first unbinds the other.
    WatchLight(first, [&] {
        ++nFirst;
        second->SetCamera(nullptr, std::string());
    });
    WatchLight(second, [&] {
        ++nSecond;
        first->SetCamera(nullptr, std::string());
    });
    CPanel source(101);
    CPTZControlWndRegistry::Instance().NotifyCameraWindows(source.Wnd(), CPTZControlWnd::SYNC_LIGHT, -1);
    QCOMPARE(nFirst + nSecond, 1);
}

QTEST_MAIN(TestPTZControlWndRegistry)
#include "tst_PTZControlWndRegistry.moc"
