// The device zoom parameter: what the two flags report for the flag bytes,
// the write as read-modify-write, and the SDK's errors.
#include <cstring>

#include <QtTest>

#include <SimHost.h>

#include <DevLinkSDK/DevLinkSDK.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <vantreldesk/ICamera.h>

#include "controller/LiveView/DeviceZoomParam.h"

namespace {

const int kZeroChannelCamera = 101;   // made a zero channel by the test's site

// The address of a channel for the SDK calls; -1 in both fields means that the camera was not
// found.
struct Channel
{
    int nLoginId = -1;
    int nChannel = -1;
};

// Each test asks for the channel itself, so no login id is carried over from one test to the next.
Channel ZeroChannel()
{
    const vantreldesk::ICamera* pCamera =
        CObjectSingleton<CPublicClientController>::Instance()->CameraObject(kZeroChannelCamera);
    return pCamera ? Channel{pCamera->GetLoginID(), pCamera->GetChannelNo()} : Channel{};
}

// The device's record as the SDK hands it out, and a write of a whole record.
WKL_ZOOM_PARAM ReadRaw(const Channel& channel)
{
    WKL_ZOOM_PARAM stru;
    // Zeroing gives a fixed value to bytes that the SDK may leave unwritten, which the memcmp of
    // whole records relies on.
    std::memset(&stru, 0, sizeof(stru));
    WKL_DWORD dwReturned = 0;
    WKL_GetDVRConfig(channel.nLoginId, WKL_GET_ZOOM_PARAM, channel.nChannel, &stru, sizeof(stru), &dwReturned);
    return stru;
}

// Puts a known record on the device without going through the class under test. The two values
// differ from each other, so a getter that swaps them is noticed.
bool WriteRaw(const Channel& channel, uint8_t byFlagA, uint8_t byFlagB)
{
    WKL_ZOOM_PARAM stru;
    std::memset(&stru, 0, sizeof(stru));
    stru.dwSize = sizeof(stru);
    stru.fX = 0.25f;
    stru.fY = 0.75f;
    stru.byFlagA = byFlagA;
    stru.byFlagB = byFlagB;
    // The reserved bytes get a pattern, 0xA0 + i for byte i, so that a later write which zeroes or
    // drops them shows up in the comparison of whole records.
    for (size_t i = 0; i < sizeof(stru.byRes); ++i) {
        stru.byRes[i] = static_cast<uint8_t>(0xA0 + i);
    }
    return WKL_SetDVRConfig(channel.nLoginId, WKL_SET_ZOOM_PARAM, channel.nChannel, &stru, sizeof(stru)) != 0;
}

} // namespace

// The tests reach the device in two ways: directly through the SDK with WriteRaw and ReadRaw, and
// through CDeviceZoomParam, so that one checks the other. Qt Test runs init and cleanup around
// each test and each data row.
class TestDeviceZoomParam : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase()
    {
        // The camera is marked before InitTestCase, so the site is already changed when the host's
        // set-up begins.
        m_host.EditSite([](sim::SiteData& site) {
            for (sim::SiteCamera& camera : site.lstCameras) {
                if (camera.nId == kZeroChannelCamera) camera.bZeroChannel = true;
            }
        });
        m_host.InitTestCase();
    }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    void flagsFromTheFlagBytes_data()
    {
        QTest::addColumn<int>("flagA");
        QTest::addColumn<int>("flagB");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        // In these rows the second flag is true exactly when byte B is 0. The first is false only
        // for "0, 1", where A is 0 and B is not; "2, 0" adds a byte A that is neither 0 nor 1.
        QTest::newRow("0, 0") << 0 << 0 << true << true;
        QTest::newRow("1, 1") << 1 << 1 << true << false;
        QTest::newRow("0, 1") << 0 << 1 << false << false;
        QTest::newRow("2, 0") << 2 << 0 << true << true;
    }

    void flagsFromTheFlagBytes()
    {
        QFETCH(int, flagA);
        QFETCH(int, flagB);
        QFETCH(bool, first);
        QFETCH(bool, second);
        const Channel channel = ZeroChannel();
        QVERIFY(WriteRaw(channel, static_cast<uint8_t>(flagA), static_cast<uint8_t>(flagB)));

        float fFirst = -1.0f;
        float fSecond = -1.0f;
        // The flags start as the opposite of what is expected, so a getter that leaves them alone
        // fails: for "0, 1" both start true and must become false.
        bool bFirst = !first;
        bool bSecond = !second;
        QVERIFY(VantrelPlayWindow::CDeviceZoomParam(channel.nLoginId, channel.nChannel)
                    .GetZoomParam(&fFirst, &fSecond, &bFirst, &bSecond));
        QCOMPARE(fFirst, 0.25f);
        QCOMPARE(fSecond, 0.75f);
        QCOMPARE(bFirst, first);
        QCOMPARE(bSecond, second);
    }

    void writeChangesOnlyTheValuesAndFlagA()
    {
        const Channel channel = ZeroChannel();
        // Flag A starts at 0 so that writing true has to change it, and flag B at 1 so that losing
        // it would be seen.
        QVERIFY(WriteRaw(channel, 0, 1));
        const WKL_ZOOM_PARAM before = ReadRaw(channel);

        uint32_t dwError = 77;
        QVERIFY(VantrelPlayWindow::CDeviceZoomParam(channel.nLoginId, channel.nChannel)
                    .SetZoomParam(1.5f, 2.5f, true, &dwError));
        QCOMPARE(dwError, 77u);   // untouched on success

        // The expected record is the one read back earlier with three fields replaced, so the
        // memcmp also covers the size, flag B and the reserved bytes.
        WKL_ZOOM_PARAM expected = before;
        expected.fX = 1.5f;
        expected.fY = 2.5f;
        expected.byFlagA = 1;
        const WKL_ZOOM_PARAM after = ReadRaw(channel);
        QCOMPARE(after.byFlagB, uint8_t(1));
        QVERIFY(std::memcmp(&after, &expected, sizeof(after)) == 0);

        // false writes 0
        QVERIFY(VantrelPlayWindow::CDeviceZoomParam(channel.nLoginId, channel.nChannel)
                    .SetZoomParam(1.5f, 2.5f, false, &dwError));
        QCOMPARE(ReadRaw(channel).byFlagA, uint8_t(0));
    }

    void failedReadWritesNothing()
    {
        const Channel channel = ZeroChannel();
        // The scripted error makes the read fail for both calls below: the getter must leave its
        // outputs as they were, and the setter must stop before its write.
        StandIn::Script::Instance().SetAnswer("WKL_GetDVRConfig", QVariantMap{{"error", 8}});
        float fFirst = -1.0f;
        float fSecond = -1.0f;
        bool bFirst = true;
        bool bSecond = true;
        QVERIFY(!VantrelPlayWindow::CDeviceZoomParam(channel.nLoginId, channel.nChannel)
                     .GetZoomParam(&fFirst, &fSecond, &bFirst, &bSecond));
        QCOMPARE(fFirst, -1.0f);
        QCOMPARE(fSecond, -1.0f);
        QVERIFY(bFirst && bSecond);

        uint32_t dwError = 0;
        QVERIFY(!VantrelPlayWindow::CDeviceZoomParam(channel.nLoginId, channel.nChannel)
                     .SetZoomParam(1.5f, 2.5f, true, &dwError));
        QCOMPARE(dwError, 8u);
        // The test prepares no record with WriteRaw, because that call would be counted here as
        // well.
        QCOMPARE(m_host.Calls("WKL_SetDVRConfig"), 0);
    }

    void refusedWriteGivesTheErrorAfterTheWrite()
    {
        const Channel channel = ZeroChannel();
        // Only the write is scripted to fail, so the read before it goes through and error 23 can
        // come only from the write.
        StandIn::Script::Instance().SetAnswer("WKL_SetDVRConfig", QVariantMap{{"error", 23}});
        uint32_t dwError = 0;
        QVERIFY(!VantrelPlayWindow::CDeviceZoomParam(channel.nLoginId, channel.nChannel)
                     .SetZoomParam(1.5f, 2.5f, true, &dwError));
        QCOMPARE(dwError, 23u);
        // One call means that the write was tried and not repeated after the refusal.
        QCOMPARE(m_host.Calls("WKL_SetDVRConfig"), 1);
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not in a header.
QTEST_MAIN(TestDeviceZoomParam)
#include "tst_DeviceZoomParam.moc"
