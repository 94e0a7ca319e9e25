// The capability library's side of the live pane's tools, answered by the
// simulated devices: the event ability's track part with the shared cache
// (error 23 answers the default record), and manual click thermometry (its
// start, a click inside and outside the device's field, scripted errors).
#include <QtTest>

#include <functional>
#include <thread>
#include <vector>

#include <DevLinkSDK/DevLinkSDK.h>
#include <Featurix/ConfigCapXML.h>
#include <Featurix/DeviceAnswers.h>
#include <Featurix/EventAbility.h>
#include <Featurix/JsonConfigApp.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>

#include <SiteCameraEdit.h>

using Featurix::CDeviceAnswers;
using Featurix::EventAbility;
using Featurix::JsonConfigApp;

namespace {

// Loads the default site with camera nId changed; (login, channel) of its device.
QPair<int, int> LoadSiteWith(int nId, const std::function<void(sim::SiteCamera&)>& fnEdit)
{
    // The device SDK answers the library's device requests; make sure it is loaded.
    (void)WKL_GetLastError();
    // The shared helper does the editing and loading; this wrapper only adds the SDK call in front
    // of it.
    return TestSupport::LoadSiteWith(nId, fnEdit);
}

// Sends one click at a point given as a fraction of the picture. The return value is the library's
// own result and the error code goes to pError, which must not be null. The device's status record
// is dropped, so callers judge by these two alone.
bool Click(QPair<int, int> device, float x, float y, int* pError)
{
    Featurix::JsonStatus status{std::string()};
    Featurix::ManualClickThermometry click{std::string()};
    click.fPointX = x;
    click.fPointY = y;
    return JsonConfigApp::SetMaunalClickThermomtry(status, click, *pError, device.first, device.second);
}

} // namespace

class tst_LiveToolAbilities : public QObject
{
    Q_OBJECT

private slots:
    // The track cache is static like the script and the journal, so it is emptied as well;
    // trackCache() relies on its first lookup being a miss. The loaded site is not reset here.
    void init()
    {
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        EventAbility::ClearCache();
    }

    void eventAbility_data()
    {
        QTest::addColumn<bool>("bSupported");
        QTest::addColumn<int>("nDeviceError");
        QTest::addColumn<bool>("bTrack");
        QTest::newRow("tracking") << true << 0 << true;
        QTest::newRow("no tracking") << false << 0 << false;
        // In this row and the next the site does support tracking, yet the expected flag is false:
        // a device error outweighs the site's setting.
        QTest::newRow("request unknown: the default record") << true << 23 << false;
        QTest::newRow("device offline") << true << 5 << false;
    }

    void eventAbility()
    {
        QFETCH(bool, bSupported);
        QFETCH(int, nDeviceError);
        QFETCH(bool, bTrack);
        const QPair<int, int> device = LoadSiteWith(101, [&](sim::SiteCamera& c) {
            c.tracking.bSupported = bSupported;
            c.tracking.nAbilityError = nDeviceError;
        });
        // The record starts with a text of its own, so IsEmpty() being true after a failure shows
        // that the read replaced it with the default record instead of leaving it alone.
        EventAbility ability("<stale/>");
        int nError = -1;
        QCOMPARE(EventAbility::GetEventAbility(ability, nError, device.first, device.second), nDeviceError == 0);
        QCOMPARE(nError, nDeviceError);
        QCOMPARE(ability.GetTrack().bSupport, bTrack);
        QCOMPARE(ability.IsEmpty(), nDeviceError != 0);   // a failure leaves the default record
        QCOMPARE(StandIn::Journal::Instance().Last("EventAbility::GetEventAbility").mapArgs.value("error").toInt(), nDeviceError);
    }

    void eventAbilityFailures()
    {
        int nError = 0;
        EventAbility ability;
        // No site has been loaded by this test yet, and one from an earlier test may still be in
        // place. The number therefore has to be a login that no device has.
        QVERIFY(!EventAbility::GetEventAbility(ability, nError, 99999, 1));
        QCOMPARE(nError, EventAbility::kErrorNotLoggedIn);
        const QPair<int, int> device = LoadSiteWith(101, [](sim::SiteCamera& c) { c.tracking.bSupported = true; });
        QVERIFY(!EventAbility::GetEventAbility(ability, nError, device.first, 64));
        QCOMPARE(nError, CDeviceAnswers::kErrorNoSuchChannel);
        // Login and channel are valid and tracking is supported, so only the script can make these
        // two reads fail. False becomes the "unknown request" error, and a number such as 12 is
        // passed on as it is.
        StandIn::Script::Instance().SetAnswer("EventAbility::GetEventAbility", false, 1);
        QVERIFY(!EventAbility::GetEventAbility(ability, nError, device.first, device.second));
        QCOMPARE(nError, EventAbility::kErrorUnknownRequest);
        StandIn::Script::Instance().SetAnswer("EventAbility::GetEventAbility", 12, 1);
        QVERIFY(!EventAbility::GetEventAbility(ability, nError, device.first, device.second));
        QCOMPARE(nError, 12);
    }

    // The cache is keyed by both device texts and the channel, and shared
    // by threads.
    void trackCache()
    {
        Featurix::Track track;
        QVERIFY(!EventAbility::GetTrackAbility(track, "A", "B", 1));
        Featurix::Track supported("<Track/>");
        supported.bSupport = true;
        EventAbility::SaveTrackAbility(supported, "A", "B", 1);
        EventAbility::SaveTrackAbility(Featurix::Track(), "A", "B", 2);
        QVERIFY(EventAbility::GetTrackAbility(track, "A", "B", 1));
        QVERIFY(track.bSupport);
        // The same variable still holds the supported record from channel 1, so the false below
        // proves that a hit overwrites the caller's record.
        QVERIFY(EventAbility::GetTrackAbility(track, "A", "B", 2));
        QVERIFY(!track.bSupport);   // a cached default record is an answer too
        // The misses change one part of the key or swap the two texts: "B","A" is a different
        // device from "A","B".
        QVERIFY(!EventAbility::GetTrackAbility(track, "A", "C", 1));
        QVERIFY(!EventAbility::GetTrackAbility(track, "B", "A", 1));

        std::vector<std::thread> threads;
        // Each thread saves under its own number and reads its neighbour's entries, thread 3
        // reading those of thread 0, so saves and lookups meet on the same keys. The channel i % 7
        // runs from 0 to 6, which makes later rounds overwrite earlier entries.
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < 200; ++i) {
                    Featurix::Track x;
                    x.bSupport = (i % 2) == 0;
                    EventAbility::SaveTrackAbility(x, "T", std::to_string(t), i % 7);
                    // The result is ignored because the neighbour may not have saved this channel
                    // yet, so a hit depends on timing.
                    EventAbility::GetTrackAbility(x, "T", std::to_string((t + 1) % 4), i % 7);
                }
            });
        }
        // All threads must be joined before the vector goes away, since destroying a running
        // std::thread ends the program. It also makes the lookup below certain to hit: thread 3
        // saved channel 0 in its very first round.
        for (std::thread& th : threads) th.join();
        QVERIFY(EventAbility::GetTrackAbility(track, "T", "3", 0));
    }

    void manualClickThermometry_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("nError");
        QTest::newRow("inside") << 0.5f << 0.5f << 0;
        // The field set in the test spans x from 0.1 to 0.9 and y from 0.2 to 0.8, edges included.
        // As a double, 0.8f is about 0.80000001, slightly above 0.8, so this row passes only if
        // the comparison allows for float rounding.
        QTest::newRow("on the field's edge") << 0.1f << 0.8f << 0;
        QTest::newRow("left of the field") << 0.05f << 0.5f << 883;
        QTest::newRow("below the field") << 0.5f << 0.85f << 883;
        QTest::newRow("outside the picture") << 1.2f << 0.5f << 883;
        // Every ordered comparison with NaN is false, so a check that only looks for "less than
        // the left edge or greater than the right" would let this point through.
        QTest::newRow("not a number") << float(qQNaN()) << 0.5f << 883;
    }

    void manualClickThermometry()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, nError);
        const QPair<int, int> device = LoadSiteWith(105, [](sim::SiteCamera& c) {
            c.bManualThermometry = true;
            c.rcThermometryField = QRectF(0.1, 0.2, 0.8, 0.6);
        });
        Featurix::ResponseStatus status;
        int nInitError = -1;
        // Manual measuring is started before the click, and has to succeed for each row, since the
        // rows differ only in the click's point.
        QVERIFY(Featurix::ConfigCapXML::InitManualClickThermomety(status, nInitError, device.first, device.second));
        QCOMPARE(nInitError, 0);
        QCOMPARE(status.nStatusCode, Featurix::ResponseStatus::kStatusOk);
        int nClickError = -1;
        QCOMPARE(Click(device, x, y, &nClickError), nError == 0);
        QCOMPARE(nClickError, nError);
        const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last("JsonConfigApp::SetMaunalClickThermomtry");
        QCOMPARE(entry.mapArgs.value("channel").toInt(), device.second);
        QCOMPARE(entry.mapArgs.value("error").toInt(), nError);
    }

    void manualThermometryRefusals()
    {
        // A camera without manual thermometry refuses start and click.
        QPair<int, int> device = LoadSiteWith(105, [](sim::SiteCamera& c) { c.bManualThermometry = false; });
        Featurix::ResponseStatus status;
        int nError = 0;
        QVERIFY(!Featurix::ConfigCapXML::InitManualClickThermomety(status, nError, device.first, device.second));
        QCOMPARE(nError, CDeviceAnswers::kErrorNotSupported);
        // The refused start leaves the fresh status record at its "none" value; the reason is told
        // by nError alone.
        QCOMPARE(status.nStatusCode, Featurix::ResponseStatus::kStatusNone);
        QVERIFY(!Click(device, 0.5f, 0.5f, &nError));
        QCOMPARE(nError, CDeviceAnswers::kErrorNotSupported);

        // Scripted device errors: the limit of rules at start, any code at a click.
        device = LoadSiteWith(105, [](sim::SiteCamera& c) { c.bManualThermometry = true; });
        StandIn::Script::Instance().SetAnswer("ConfigCapXML::InitManualClickThermomety", 3006, 1);
        QVERIFY(!Featurix::ConfigCapXML::InitManualClickThermomety(status, nError, device.first, device.second));
        QCOMPARE(nError, 3006);
        for (int nCode : {3010, 17}) {
            // The count of 1 makes the answer good for a single call, so each round sets its own
            // code.
            StandIn::Script::Instance().SetAnswer("JsonConfigApp::SetMaunalClickThermomtry", nCode, 1);
            QVERIFY(!Click(device, 0.5f, 0.5f, &nError));
            QCOMPARE(nError, nCode);
        }
        // The scripted answers are used up, so the same click now reaches the simulated device and
        // succeeds, even though the start above was refused by the script.
        QVERIFY(Click(device, 0.5f, 0.5f, &nError));
    }
};

// No window is needed, so the tests run under a QCoreApplication; the .moc include below supplies
// the meta-object code for the class declared in this file.
QTEST_GUILESS_MAIN(tst_LiveToolAbilities)
#include "tst_LiveToolAbilities.moc"
