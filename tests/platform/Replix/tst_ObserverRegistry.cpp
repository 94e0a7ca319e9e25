// The playback library's observer registry: a synchronous unregister waits
// for a notification that runs and no notification reaches the observer
// after it returned; an observer may unregister itself from its callback.
#include <QtTest>

#include <atomic>
#include <thread>

#include <Replix/PlaybackObservers.h>

namespace {

class CSleepyObserver : public Replix::CPlaybackObserver
{
public:
    std::atomic<int> nStarted{0};
    std::atomic<int> nCalls{0};
    std::atomic<bool> bInCall{false};
    int nSleepMs = 0;
    std::function<void()> fnInside;

    void PlaybackStateChanged(const Param& param) override
    {
        bInCall = true;
        ++nStarted;
        QThread::msleep(static_cast<unsigned long>(nSleepMs));
        nLastCode = param.nCode;
        if (fnInside) fnInside();
        ++nCalls;
        bInCall = false;
    }
    std::atomic<int> nLastCode{-1};
};

} // namespace

class TestObserverRegistry : public QObject
{
    Q_OBJECT
private slots:
    void unregisterWaitsForARunningNotification()
    {
        Replix::CPlaybackObserverRegistry registry;
        CSleepyObserver observer;
        observer.nSleepMs = 150;
        QVERIFY(registry.Register(&observer));
        QVERIFY(!registry.Register(&observer));   // once only

        std::atomic<bool> bStop{false};
        std::thread worker([&] {
            Replix::CPlaybackObserver::Param param;
            param.nCode = 5;
            while (!bStop) {
                registry.Notify([&](Replix::CPlaybackObserver* p) { p->PlaybackStateChanged(param); });
                std::this_thread::yield();
            }
        });
        QTRY_VERIFY(observer.bInCall.load());
        QVERIFY(registry.SyncUnregister(&observer));
        // The call that ran has returned, and none starts any more.
        QVERIFY(!observer.bInCall.load());
        const int nAfter = observer.nStarted;
        QThread::msleep(50);
        bStop = true;
        worker.join();
        QCOMPARE(observer.nStarted.load(), nAfter);
        QCOMPARE(observer.nLastCode.load(), 5);
        QVERIFY(!registry.SyncUnregister(&observer));
    }

    void observerUnregistersItselfInItsCallback()
    {
        Replix::CPlaybackObserverRegistry registry;
        CSleepyObserver first, second;
        first.fnInside = [&] { registry.SyncUnregister(&first); registry.SyncUnregister(&second); };
        registry.Register(&first);
        registry.Register(&second);
        std::thread worker([&] {
            registry.Notify([](Replix::CPlaybackObserver* p) { p->PlaybackStateChanged(Replix::CPlaybackObserver::Param()); });
        });
        worker.join();
        // The first took itself and the second out before the second's turn.
        QCOMPARE(first.nCalls.load(), 1);
        QCOMPARE(second.nCalls.load(), 0);
        QCOMPARE(registry.Count(), 0);
    }
};

QTEST_MAIN(TestObserverRegistry)
#include "tst_ObserverRegistry.moc"
