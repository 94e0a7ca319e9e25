// The play display window base: draw delegates switched by type code (only
// with a controller, one drawing at a time), the zoom region handed to the
// controller (a refusal shows the whole picture), the zoom state to the menu,
// the display size following the widget, and a destroyed window leaving no
// draw registered.
#include <memory>

#include <QSignalSpy>
#include <QtTest>

#include "HostResources.h"
#include "controller/playback/AbstractDrawDelegate.h"
#include "controller/playback/AbstractPlaybackController.h"
#include "controller/playback/BasePlayDisplayWnd.h"
#include "controller/playback/DigitalZoomDelegate.h"
#include "ui/BasePlayWndMenu.h"

using namespace VantrelPlayWindow;

namespace {

using Region = QVector<float>;
// The region that stands for the whole picture, expected after a refusal and after the zoom is
// closed. The values pass through unchanged, so the tests can compare them exactly, without a
// tolerance.
const Region kWhole{-1.0f, -1.0f, -1.0f, -1.0f};

// A controller that records the draw callbacks and regions it is given and
// refuses regions on request.
class CFakeController : public CAbstractPlaybackController
{
public:
    int GetPort() override { return 7; }
    // Registering and unregistering both land here. An entry with a null callback is an
    // unregistration, so the order of vecDraws shows what would still be drawing at the end. The
    // third argument is not kept.
    void RegisterDrawFun(Replix::DrawFun pfnDraw, long nUser, unsigned int) override
    {
        vecDraws.append(qMakePair(pfnDraw, nUser));
    }
    bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom) override
    {
        // Recorded before the answer is given, so a refused region shows up in the list as well.
        // While bAcceptRegion is false the whole-picture region is refused too.
        vecRegions.append(Region{fLeft, fTop, fRight, fBottom});
        return bAcceptRegion;
    }

    QVector<QPair<Replix::DrawFun, long>> vecDraws;
    QVector<Region> vecRegions;
    bool bAcceptRegion = true;
};

// A delegate of any type that records what the window asks of it.
class CFakeDelegate : public CAbstractDrawDelegate
{
public:
    // The type code comes from the test, so the same class can play the zoom delegate or any other
    // entry, such as type 5.
    explicit CFakeDelegate(int iType, QObject* pParent = nullptr) : CAbstractDrawDelegate(pParent), m_iType(iType) {}
    int GetType() const override { return m_iType; }
    // The call is logged even when the window is null, but the delegate then stays closed and
    // answers false.
    bool Open(QWidget* pWnd) override
    {
        lstCalls << QStringLiteral("Open");
        pOpenOn = pWnd;
        return pWnd != nullptr;
    }
    void Close() override
    {
        lstCalls << QStringLiteral("Close");
        pOpenOn = nullptr;
    }
    bool IsOpen() const override { return pOpenOn != nullptr; }
    void OnOpened() override { lstCalls << QStringLiteral("OnOpened"); }
    void Reset() override { lstCalls << QStringLiteral("Reset"); }
    // The user value goes into the text, so a test can check that the callback passed on exactly
    // the value that was registered. The device context is ignored, which lets tests hand over a
    // null one.
    void Draw(long, HDC, long nUser) override { lstCalls << QStringLiteral("Draw %1").arg(nUser); }

    QStringList lstCalls;
    // A QPointer turns null when the widget is destroyed, so IsOpen cannot keep answering true for
    // a window that is gone.
    QPointer<QWidget> pOpenOn;

private:
    int m_iType;
};

// Keeps each state the window reports, in order, so a repeated or extra report would fail the list
// comparison.
class CFakeMenu : public CBasePlayWndMenu
{
public:
    CFakeMenu() : CBasePlayWndMenu(nullptr) {}
    void SetDigitalZoomState(bool bOpen) override { lstStates << bOpen; }
    QList<bool> lstStates;
};

// The user value expected with a registration: the delegate's address as a long. Draw entries
// contain the same number.
long UserOf(const QObject* pDelegate)
{
    return static_cast<long>(reinterpret_cast<intptr_t>(pDelegate));
}

} // namespace

class TestBasePlayDisplayWnd : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once, before the first test function.
    void initTestCase() { InitHostResources(); }

    void openNeedsAController();
    void openRegistersTheDelegateAndClosesTheOthersFirst();
    void unknownTypeClosesEveryDrawAndAnswersFalse();
    void closeUnregistersThenCloses();
    void addDrawDelegate();
    void zoomRegion_data();
    void zoomRegion();
    void fileSwitchResetsTheZoomButKeepsTheRegion();
    void zoomStateReachesTheMenu();
    void displaySizeFollowsTheWidget();
    void destroyedWindowLeavesNoDrawRegistered();
};

void TestBasePlayDisplayWnd::openNeedsAController()
{
    CBasePlayDisplayWnd window(nullptr);
    // The window is the parent, so it deletes the delegate. The tests rely on this wherever a
    // delegate is created with new and never deleted.
    auto* pDelegate = new CFakeDelegate(DrawDelegateDigitalZoom, &window);
    QVERIFY(window.AddDrawDelegate(pDelegate));
    QVERIFY(!window.OpenDrawDelegate(DrawDelegateDigitalZoom));
    // The refusal comes before any delegate is touched: not even a Close is logged, unlike an
    // unknown type with a controller present.
    QVERIFY(pDelegate->lstCalls.isEmpty());

    // A controller that has gone counts as none.
    auto pController = std::make_unique<CFakeController>();
    window.SetController(pController.get());
    QCOMPARE(window.GetController(), pController.get());
    pController.reset();
    QCOMPARE(window.GetController(), nullptr);
    QVERIFY(!window.OpenDrawDelegate(DrawDelegateDigitalZoom));
    QVERIFY(pDelegate->lstCalls.isEmpty());
    QVERIFY(!window.IsDrawDelegateOpen(DrawDelegateDigitalZoom));
}

void TestBasePlayDisplayWnd::openRegistersTheDelegateAndClosesTheOthersFirst()
{
    CBasePlayDisplayWnd window(nullptr);
    // Declared after the window and therefore destroyed before it. The window has to notice that
    // its controller has gone, or its own destruction would reach a dead object.
    CFakeController controller;
    window.SetController(&controller);
    auto* pFirst = new CFakeDelegate(5, &window);
    auto* pZoom = new CFakeDelegate(DrawDelegateDigitalZoom, &window);
    window.AddDrawDelegate(pFirst);
    window.AddDrawDelegate(pZoom);

    QVERIFY(window.OpenDrawDelegate(5));
    QVERIFY(window.OpenDrawDelegate(DrawDelegateDigitalZoom));
    QCOMPARE(pZoom->pOpenOn.data(), &window);
    QVERIFY(window.IsDrawDelegateOpen(DrawDelegateDigitalZoom));
    QVERIFY(!window.IsDrawDelegateOpen(5));
    // Every delegate is closed before any opens.
    QCOMPARE(pFirst->lstCalls, (QStringList{"Close", "Open", "Close"}));

    // Last registration: the library's callback with the zoom delegate as
    // user value, which reaches the delegate's Draw.
    const QPair<Replix::DrawFun, long> last = controller.vecDraws.last();
    QVERIFY(last.first == &PlaybackDrawCallback);
    QCOMPARE(last.second, UserOf(pZoom));
    last.first(7, nullptr, last.second);
    QCOMPARE(pZoom->lstCalls.last(), QStringLiteral("Draw %1").arg(UserOf(pZoom)));
    // Before it, one unregistration per delegate.
    QCOMPARE(controller.vecDraws.size(), 1 + 2 + 1 + 2);
    QVERIFY(!controller.vecDraws.at(controller.vecDraws.size() - 2).first);

    // The zoom is already open here. It is closed and opened once more, and OnOpened must follow
    // as the final call.
    window.OpenDrawDelegateAndNotify(DrawDelegateDigitalZoom);
    QCOMPARE(pZoom->lstCalls.last(), QStringLiteral("OnOpened"));
}

void TestBasePlayDisplayWnd::unknownTypeClosesEveryDrawAndAnswersFalse()
{
    CBasePlayDisplayWnd window(nullptr);
    CFakeController controller;
    window.SetController(&controller);
    auto* pZoom = new CFakeDelegate(DrawDelegateDigitalZoom, &window);
    window.AddDrawDelegate(pZoom);
    QVERIFY(window.OpenDrawDelegate(DrawDelegateDigitalZoom));
    // Drops the entries of the successful open, so the count below covers only the failed one.
    controller.vecDraws.clear();

    // The answer is false, yet the call has an effect: closing comes before the lookup can fail,
    // so the zoom that was open is lost.
    QVERIFY(!window.OpenDrawDelegate(99));
    QVERIFY(!window.IsDrawDelegateOpen(DrawDelegateDigitalZoom));
    QCOMPARE(pZoom->lstCalls.last(), QStringLiteral("Close"));
    QCOMPARE(controller.vecDraws.size(), 1);
    QVERIFY(!controller.vecDraws.first().first);
    QCOMPARE(window.FindDrawDelegate(99), nullptr);
}

void TestBasePlayDisplayWnd::closeUnregistersThenCloses()
{
    CBasePlayDisplayWnd window(nullptr);
    auto* pZoom = new CFakeDelegate(DrawDelegateDigitalZoom, &window);
    window.AddDrawDelegate(pZoom);

    // Without a controller the delegate still closes.
    window.CloseDrawDelegate(DrawDelegateDigitalZoom);
    // Closing does not depend on the delegate being open: this one never was, and Close is still
    // passed on.
    QCOMPARE(pZoom->lstCalls, QStringList{"Close"});

    CFakeController controller;
    window.SetController(&controller);
    window.CloseDrawDelegate(3);   // no such delegate: nothing
    QVERIFY(controller.vecDraws.isEmpty());
    window.CloseDrawDelegate(DrawDelegateDigitalZoom);
    QCOMPARE(controller.vecDraws.size(), 1);
    QVERIFY(!controller.vecDraws.first().first);
    // The user value is cleared along with the callback, so no delegate address stays behind in
    // the registration.
    QCOMPARE(controller.vecDraws.first().second, 0L);
    QCOMPARE(pZoom->lstCalls, (QStringList{"Close", "Close"}));
}

void TestBasePlayDisplayWnd::addDrawDelegate()
{
    CBasePlayDisplayWnd window(nullptr);
    CFakeController controller;
    window.SetController(&controller);
    QVERIFY(!window.AddDrawDelegate(nullptr));

    // The same zoom delegate twice: one entry, its signals connected once.
    auto* pZoom = new CDigitalZoomDelegate(&window);
    QVERIFY(window.AddDrawDelegate(pZoom));
    QVERIFY(window.AddDrawDelegate(pZoom));
    QCOMPARE(window.FindDrawDelegate(DrawDelegateDigitalZoom), pZoom);
    emit pZoom->SignalDigitalZoomRegion(0.1f, 0.2f, 0.6f, 0.7f);
    // Exactly one region proves the single connection; a second one would have recorded the same
    // region twice.
    QCOMPARE(controller.vecRegions, (QVector<Region>{{0.1f, 0.2f, 0.6f, 0.7f}}));

    // A destroyed delegate is skipped; a later one of the same type is found.
    delete pZoom;
    // Deleting the delegate does not go through the window, so its entry must not be followed as a
    // plain pointer afterwards.
    QCOMPARE(window.FindDrawDelegate(DrawDelegateDigitalZoom), nullptr);
    auto* pOther = new CFakeDelegate(DrawDelegateDigitalZoom, &window);
    QVERIFY(window.AddDrawDelegate(pOther));
    QCOMPARE(window.FindDrawDelegate(DrawDelegateDigitalZoom), pOther);
}

void TestBasePlayDisplayWnd::zoomRegion_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QVector<Region>>("regions");
    QTest::addColumn<QStringList>("delegateCalls");

    const Region region{0.25f, 0.25f, 0.75f, 0.75f};
    QTest::newRow("accepted") << true << QVector<Region>{region} << QStringList{};
    // The refused region is followed by one attempt at the whole picture, and the delegate is
    // reset once. The fake refuses that attempt too, so the two entries also show that the window
    // does not try again.
    QTest::newRow("refused") << false << QVector<Region>{region, kWhole} << QStringList{"Reset"};
}

void TestBasePlayDisplayWnd::zoomRegion()
{
    QFETCH(bool, accept);
    QFETCH(QVector<Region>, regions);
    QFETCH(QStringList, delegateCalls);

    CBasePlayDisplayWnd window(nullptr);
    auto* pZoom = new CFakeDelegate(DrawDelegateDigitalZoom, &window);
    window.AddDrawDelegate(pZoom);
    window.OnSetDisplayRegion(0.25f, 0.25f, 0.75f, 0.75f);   // no controller: nothing
    // A missing controller is not treated as a refusal, so the delegate keeps its zoom rectangle.
    QVERIFY(pZoom->lstCalls.isEmpty());

    CFakeController controller;
    controller.bAcceptRegion = accept;
    window.SetController(&controller);
    window.OnSetDisplayRegion(0.25f, 0.25f, 0.75f, 0.75f);
    QCOMPARE(controller.vecRegions, regions);
    QCOMPARE(pZoom->lstCalls, delegateCalls);
}

void TestBasePlayDisplayWnd::fileSwitchResetsTheZoomButKeepsTheRegion()
{
    CBasePlayDisplayWnd window(nullptr);
    CFakeController controller;
    window.SetController(&controller);
    auto* pZoom = new CFakeDelegate(DrawDelegateDigitalZoom, &window);
    window.AddDrawDelegate(pZoom);
    window.OnResetDigitalZoomState();
    QCOMPARE(pZoom->lstCalls, QStringList{"Reset"});
    // No region is sent, so the controller goes on with the one it has, and the draw registration
    // is not touched either.
    QVERIFY(controller.vecRegions.isEmpty());
    QVERIFY(controller.vecDraws.isEmpty());
}

void TestBasePlayDisplayWnd::zoomStateReachesTheMenu()
{
    CBasePlayDisplayWnd window(nullptr);
    window.OnDigitalZoomChanged(true);   // no menu: nothing
    auto pMenu = std::make_unique<CFakeMenu>();
    window.SetMenu(pMenu.get());
    QCOMPARE(window.GetMenu(), pMenu.get());

    CFakeController controller;
    window.SetController(&controller);
    window.AddDrawDelegate(new CDigitalZoomDelegate(&window));
    QVERIFY(window.OpenDrawDelegate(DrawDelegateDigitalZoom));
    window.CloseDrawDelegate(DrawDelegateDigitalZoom);
    // Opening first closes all delegates, but the real zoom delegate ignores Close while it is not
    // open. That is why no false precedes the true, and why only one whole-picture region is
    // recorded below.
    QCOMPARE(pMenu->lstStates, (QList<bool>{true, false}));
    // Closing the zoom shows the whole picture again.
    QCOMPARE(controller.vecRegions, QVector<Region>{kWhole});

    // The menu dies while the window still refers to it. The two calls after the check must cope
    // with having no menu.
    pMenu.reset();
    QCOMPARE(window.GetMenu(), nullptr);
    window.OnDigitalZoomChanged(true);
    window.OnPopupMenu();
}

void TestBasePlayDisplayWnd::displaySizeFollowsTheWidget()
{
    CBasePlayDisplayWnd window(nullptr);
    QCOMPARE(window.frameShape(), QFrame::NoFrame);
    // Starting from -1 makes the check fail if the call leaves its output arguments untouched.
    int iWidth = -1;
    int iHeight = -1;
    window.GetDisplayWndSize(iWidth, iHeight);
    QCOMPARE(QSize(iWidth, iHeight), QSize(0, 0));

    QSignalSpy spySize(&window, &CBasePlayDisplayWnd::SignalPlaybackDisplayWndSizeChanged);
    window.resize(352, 288);
    window.show();
    // A hidden widget gets its resize event only when it is shown, so the size is read after the
    // window is exposed. The later resize of the visible window is read back at once.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.GetDisplayWndSize(iWidth, iHeight);
    QCOMPARE(QSize(iWidth, iHeight), QSize(352, 288));
    window.resize(400, 300);
    window.GetDisplayWndSize(iWidth, iHeight);
    QCOMPARE(QSize(iWidth, iHeight), QSize(400, 300));
    // A lower bound, because the number of resize events around showing a window can differ
    // between platforms.
    QVERIFY(spySize.count() >= 2);

    window.SetDisplayWndSize(10, 20);
    window.GetDisplayWndSize(iWidth, iHeight);
    QCOMPARE(QSize(iWidth, iHeight), QSize(10, 20));
}

void TestBasePlayDisplayWnd::destroyedWindowLeavesNoDrawRegistered()
{
    // Declared outside the block so that it is still alive to record what the window's destructor
    // does.
    CFakeController controller;
    CFakeDelegate* pZoom = nullptr;
    {
        CBasePlayDisplayWnd window(nullptr);
        window.SetController(&controller);
        pZoom = new CFakeDelegate(DrawDelegateDigitalZoom);
        // With the controller as parent, the delegate is not deleted with the window's children,
        // and its log can be read after the block. The controller deletes it at the end.
        pZoom->setParent(&controller);   // outlives the window
        window.AddDrawDelegate(pZoom);
        QVERIFY(window.OpenDrawDelegate(DrawDelegateDigitalZoom));
        controller.vecDraws.clear();
        pZoom->lstCalls.clear();
    }
    // Everything recorded after the clearing comes from the destructor: one unregistration and one
    // Close. Without them the library could go on calling the delegate for a window that no longer
    // exists.
    QCOMPARE(controller.vecDraws.size(), 1);
    QVERIFY(!controller.vecDraws.first().first);
    QCOMPARE(pZoom->lstCalls, QStringList{"Close"});
}

// Creates the application object that widgets need and runs the private slots as tests. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestBasePlayDisplayWnd)
#include "tst_BasePlayDisplayWnd.moc"
