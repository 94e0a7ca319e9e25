// The thermometry road under load: a worker thread pushes short, oversized,
// empty, negative, pointerless and garbage results to the thermal camera's
// previews while panes show the temperatures, read them by presses, change
// their size and close with deliveries in flight. Run under the sanitizers, a
// read past a result, a race on the result buffer or a callback that reached
// a deleted pane shows as an error.
#include <atomic>
#include <random>
#include <thread>

#include <QtTest>

#include <Livora/BasePreview.h>
#include <SimHost.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "../ui/PaneFixture.h"
#include "controller/LiveView/ThermometricData.h"

using namespace PaneTest;

namespace {

const unsigned int kThermalCamera = 105;
const int kRounds = 25;
const int kPressesPerRound = 20;

// Pushes records until told to stop: each one honest about its bytes (the
// library's promise: the record's data holds its length), whatever they are.
void PushRecords(const std::atomic<bool>& bStop, std::atomic<int>& nPushed)
{
    std::mt19937 rng(20261228u);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> anyLength(1, 9000);
    QByteArray bytes;
    for (int i = 0; !bStop.load(); ++i) {
        int nBytes = 0;
        int nLength = 0;
        bool bNull = false;
        switch (i % 7) {
        case 0: nBytes = nLength = 100; break;                             // short
        case 1: nBytes = nLength = 9000; break;                            // oversized
        case 2: nBytes = nLength = kThermometricResultSize; break;         // garbage of a result's size
        case 3: nBytes = nLength = anyLength(rng); break;                  // garbage of any size
        case 4: nLength = 0; break;                                        // no data
        case 5: nBytes = 16; nLength = -1; break;                          // a negative length
        default: bNull = true; nLength = kThermometricResultSize; break;   // no data pointer
        }
        bytes.resize(nBytes);
        for (int j = 0; j < nBytes; ++j) {
            bytes[j] = static_cast<char>(byte(rng));
        }
        // Now and then a count and points that run past the result.
        if (nBytes > 200 && i % 3 == 0) {
            bytes[71] = static_cast<char>(0);
        }
        Livora::CBasePreview::PushThermometricData(kThermalCamera, bNull ? nullptr : bytes.constData(), nBytes,
                                                   nLength);
        ++nPushed;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

class TestThermometryStress : public QObject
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
        StandIn::Journal::Instance().SetCapacity(0);
    }
    void cleanup()
    {
        StandIn::Journal::Instance().SetCapacity(StandIn::Journal::kDefaultCapacity);
        m_host.Cleanup();
    }

    void pushedResultsWhilePanesReadAndClose()
    {
        // The presses read the outlines of the pushed results.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CBasePreview::GetTemperatureData"), false);
        QWidget host;
        host.resize(520, 520);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        std::atomic<bool> bStop{false};
        std::atomic<int> nPushed{0};
        std::thread worker(PushRecords, std::cref(bStop), std::ref(nPushed));
        std::mt19937 rng(7u);
        std::uniform_int_distribution<int> coordinate(0, 500);
        for (int nRound = 0; nRound < kRounds; ++nRound) {
            auto* pPane = new CStreamPlayWindow(DemoActions(), {}, &m_plugin, nullptr, &host);
            pPane->resize(402, 402);
            pPane->show();
            QVERIFY(pPane->StartPreview(kThermalCamera, 100));
            pPane->SetTemperatureDisplay(true);
            QVERIFY(pPane->IsTemperatureDisplayShown());
            for (int i = 0; i < kPressesPerRound; ++i) {
                QTest::mousePress(pPane, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(coordinate(rng) % pPane->width(), coordinate(rng) % pPane->height()));
                QTest::mouseRelease(pPane, Qt::LeftButton);
                if (i % 5 == 0) {
                    pPane->resize(202 + coordinate(rng) % 300, 202 + coordinate(rng) % 300);
                }
                QTest::qWait(2);
            }
            // Closed with the display on and records still arriving.
            delete pPane;
        }
        bStop = true;
        worker.join();
        QVERIFY(nPushed.load() > 0);
    }
};

QTEST_MAIN(TestThermometryStress)
#include "tst_ThermometryStress.moc"
