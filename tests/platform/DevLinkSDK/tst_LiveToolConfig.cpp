// The device SDK's side of the live pane's tools: the zero-channel zoom
// parameter kept per (login, channel) across read-modify-write, the
// alarm-host output status and its control, and the manual thermometry
// rules set and deleted through the standard configuration calls.
#include <QtTest>

#include <cstring>
#include <functional>

#include <DevLinkSDK/DevLinkSDK.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>

#include <SiteCameraEdit.h>

namespace {

using TestSupport::LoadSiteWith;

// Checks that settings written to the simulated device come back on the next read, and that
// refused calls change nothing. LoadSiteWith() edits one camera of the site, loads it and yields
// the login and channel for the SDK calls. ReadZoom() and ReadOutputs() prepare a record and read
// it, so the tests can compare the state before and after a write or control call. Thermometry
// rules have no read here; the journal tells whether a deleted rule existed. Scripted answers
// force the failures that the site alone would not give.
bool ReadZoom(QPair<int, int> device, WKL_ZOOM_PARAM* pZoom)
{
    std::memset(pZoom, 0x77, sizeof(*pZoom));
    WKL_DWORD dwReturned = 0;
    return WKL_GetDVRConfig(device.first, WKL_GET_ZOOM_PARAM, device.second, pZoom, sizeof(*pZoom), &dwReturned)
           && dwReturned == sizeof(*pZoom);
}

// The caller has to fill in the record's size word before this read; alarmHostRefusals() shows
// that a 0 there is refused. The zoom read needs no such word, as ReadZoom() fills its record with
// 0x77 throughout.
bool ReadOutputs(int nLogin, WKL_ALARMHOST_OUTPUT_STATUS* pStatus)
{
    std::memset(pStatus, 0, sizeof(*pStatus));
    pStatus->dwSize = sizeof(*pStatus);
    WKL_DWORD dwReturned = 0;
    return WKL_GetDVRConfig(nLogin, WKL_GET_ALARMHOST_OUTPUT, -1, pStatus, sizeof(*pStatus), &dwReturned);
}

} // namespace

class tst_LiveToolConfig : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
    }

    void zoomReadModifyWriteIsKeptPerChannel()
    {
        const QPair<int, int> device = LoadSiteWith(104, [](sim::SiteCamera& c) {
            c.bZeroChannel = true;
            // The values are x, y, flag A and flag B, in the order the checks below read them.
            c.zoom = {0.25f, 0.75f, 0, 1};
        });
        WKL_ZOOM_PARAM zoom;
        QVERIFY(ReadZoom(device, &zoom));
        QCOMPARE(zoom.dwSize, WKL_DWORD(76));
        QCOMPARE(zoom.fX, 0.25f);
        QCOMPARE(zoom.fY, 0.75f);
        QCOMPARE(int(zoom.byFlagA), 0);
        QCOMPARE(int(zoom.byFlagB), 1);
        // ReadZoom() filled the record with 0x77, so zeros here come from the call. The parts add
        // up to the 76 bytes: 4 for the size, 8 for x and y, 2 flags and 62 reserved.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(zoom.byRes), 62), QByteArray(62, '\0'));

        // Only these fields change; y, flag B and the size word go back as they were read, which
        // is what a read-modify-write has to preserve.
        zoom.fX = 0.5f;
        zoom.byFlagA = 1;
        zoom.byRes[10] = 0x42;   // bytes the caller sends back unchanged are kept as they come
        QVERIFY(WKL_SetDVRConfig(device.first, WKL_SET_ZOOM_PARAM, device.second, &zoom, sizeof(zoom)));
        WKL_ZOOM_PARAM again;
        QVERIFY(ReadZoom(device, &again));
        // Compares all 76 bytes, so the reserved byte 0x42 has to survive along with the named
        // fields.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&again), 76), QByteArray(reinterpret_cast<const char*>(&zoom), 76));

        // Another zero channel is untouched; loading the site again starts
        // from the site's values.
        const QPair<int, int> other = LoadSiteWith(103, [](sim::SiteCamera& c) { c.bZeroChannel = true; });
        QVERIFY(ReadZoom(other, &again));
        QCOMPARE(again.fX, 0.0f);
        LoadSiteWith(104, [](sim::SiteCamera& c) {
            c.bZeroChannel = true;
            c.zoom = {0.25f, 0.75f, 0, 1};
        });
        // The login and channel from the first load still fit, because the same camera was loaded
        // again. The written 0.5, flag and 0x42 are gone.
        QVERIFY(ReadZoom(device, &again));
        QCOMPARE(again.fX, 0.25f);
        QCOMPARE(int(again.byFlagA), 0);
        QCOMPARE(again.byRes[10], uint8_t(0));
    }

    void zoomFailures_data()
    {
        QTest::addColumn<bool>("bZeroChannel");
        QTest::addColumn<QVariant>("vScriptGet");
        QTest::addColumn<QVariant>("vScriptSet");
        QTest::addColumn<int>("nSize");
        QTest::addColumn<uint>("dwGetError");   // 0: the read succeeds
        QTest::addColumn<uint>("dwSetError");
        QTest::newRow("not a zero channel") << false << QVariant() << QVariant() << 76 << uint(WKL_ERR_NOT_SUPPORTED) << uint(WKL_ERR_NOT_SUPPORTED);
        QTest::newRow("a record of 80 bytes") << true << QVariant() << QVariant() << 80 << uint(WKL_ERR_PARAMETER) << uint(WKL_ERR_PARAMETER);
        // Read and write fail independently: the scripted error hits only the read, and the write
        // that follows is expected to succeed.
        QTest::newRow("scripted read failure") << true << QVariant(QVariantMap{{"error", 17}}) << QVariant() << 76 << 17u << 0u;
        QTest::newRow("scripted write refusal") << true << QVariant() << QVariant(false) << 76 << 0u << uint(WKL_ERR_DEVICE_OFFLINE);
    }

    void zoomFailures()
    {
        QFETCH(bool, bZeroChannel);
        QFETCH(QVariant, vScriptGet);
        QFETCH(QVariant, vScriptSet);
        QFETCH(int, nSize);
        QFETCH(uint, dwGetError);
        QFETCH(uint, dwSetError);
        const QPair<int, int> device = LoadSiteWith(104, [&](sim::SiteCamera& c) { c.bZeroChannel = bZeroChannel; });
        // No call count is given here, unlike the one-shot answers elsewhere, so the script is
        // cleared before the read-back below.
        if (vScriptGet.isValid()) StandIn::Script::Instance().SetAnswer("WKL_GetDVRConfig", vScriptGet);
        if (vScriptSet.isValid()) StandIn::Script::Instance().SetAnswer("WKL_SetDVRConfig", vScriptSet);
        QByteArray ba(nSize, '\0');
        // The size word stays 76 even for the 80-byte row, so that row is refused for the length
        // passed to the call.
        const WKL_DWORD dwSize = 76;
        std::memcpy(ba.data(), &dwSize, 4);
        WKL_DWORD dwReturned = 0;
        QCOMPARE(WKL_GetDVRConfig(device.first, WKL_GET_ZOOM_PARAM, device.second, ba.data(), nSize, &dwReturned) != 0,
                 dwGetError == 0);
        if (dwGetError != 0) QCOMPARE(WKL_GetLastError(), WKL_DWORD(dwGetError));
        // x takes bytes 4 to 7, lowest byte first. 0x11, 0, 0, 0x3f make 0x3f000011, just above
        // 0.5 and clearly different from the site's 0.
        ba[4] = char(0x11);
        ba[7] = char(0x3f);   // x about 0.5
        QCOMPARE(WKL_SetDVRConfig(device.first, WKL_SET_ZOOM_PARAM, device.second, ba.constData(), nSize) != 0,
                 dwSetError == 0);
        if (dwSetError != 0) {
            QCOMPARE(WKL_GetLastError(), WKL_DWORD(dwSetError));
            // Nothing of a refused write is kept.
            StandIn::Script::Instance().Clear();
            WKL_ZOOM_PARAM zoom;
            // A camera that is not a zero channel cannot be read at all, so there is nothing to
            // compare. In the other refused rows x must still be 0 and not about 0.5.
            if (ReadZoom(device, &zoom)) QCOMPARE(zoom.fX, 0.0f);
        }
    }

    void alarmHostStatusAndControl_data()
    {
        QTest::addColumn<int>("nLockState");
        QTest::addColumn<int>("nSirenState");
        QTest::newRow("both closed") << 0 << 0;
        QTest::newRow("lock open") << 1 << 0;
        // States are passed on as numbers: a lock state of 2 must come back as 2, not turned into
        // open or closed.
        QTest::newRow("a value the reader does not interpret") << 2 << 1;
    }

    void alarmHostStatusAndControl()
    {
        QFETCH(int, nLockState);
        QFETCH(int, nSirenState);
        // The site lists the lock state before the siren state, while the record has the siren in
        // byte 4 and the lock in byte 5. Swapping them would still pass the row where both are 0.
        const int nLogin = LoadSiteWith(101, [&](sim::SiteCamera& c) {
            c.alarmHost = {true, true, nLockState, nSirenState};
        }).first;
        WKL_ALARMHOST_OUTPUT_STATUS status;
        QVERIFY(ReadOutputs(nLogin, &status));
        QCOMPARE(status.dwSize, WKL_DWORD(104));
        // Points into status itself, so after each further ReadOutputs() the same pointer shows
        // the new values.
        const auto* pBytes = reinterpret_cast<const uint8_t*>(&status);
        QCOMPARE(int(pBytes[4]), nSirenState);
        QCOMPARE(int(pBytes[5]), nLockState);

        // Both outputs are driven to a known end state whatever the row began with: the siren to
        // 1, and the lock to 0 even from 2.
        QVERIFY(WKL_AlarmHostAssistantControl(nLogin, WKL_ALARMHOST_SIREN, 1, WKL_ALARMHOST_OPEN));
        QVERIFY(WKL_AlarmHostAssistantControl(nLogin, WKL_ALARMHOST_ELECLOCK, 1, WKL_ALARMHOST_CLOSE));
        QVERIFY(ReadOutputs(nLogin, &status));
        QCOMPARE(int(pBytes[4]), 1);
        QCOMPARE(int(pBytes[5]), 0);

        // A scripted refusal leaves the output as it was.
        StandIn::Script::Instance().SetAnswer("WKL_AlarmHostAssistantControl", QVariantMap{{"error", 41}});
        QVERIFY(!WKL_AlarmHostAssistantControl(nLogin, WKL_ALARMHOST_SIREN, 1, WKL_ALARMHOST_CLOSE));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(41));
        QVERIFY(ReadOutputs(nLogin, &status));
        QCOMPARE(int(pBytes[4]), 1);
        const QList<StandIn::JournalEntry> entries = StandIn::Journal::Instance().Entries("WKL_AlarmHostAssistantControl");
        // The refused call is journalled as well, which makes three. The first entry is the siren
        // being opened, with type 4 and command 1.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.first().mapArgs.value("type").toUInt(), 4u);
        QCOMPARE(entries.first().mapArgs.value("command").toUInt(), 1u);
    }

    void alarmHostRefusals()
    {
        // The first flag says whether the device has a lock. The siren stays available, so the
        // next refusal is about its number and not its absence.
        const int nLogin = LoadSiteWith(101, [](sim::SiteCamera& c) { c.alarmHost = {false, true, 0, 0}; }).first;
        // A device without a lock refuses the lock; a device without outputs has no status.
        QVERIFY(!WKL_AlarmHostAssistantControl(nLogin, WKL_ALARMHOST_ELECLOCK, 1, WKL_ALARMHOST_OPEN));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(WKL_ERR_NOT_SUPPORTED));
        // Output 1 is accepted in the test above; number 2 is out of range and counts as a bad
        // parameter, not as a missing feature.
        QVERIFY(!WKL_AlarmHostAssistantControl(nLogin, WKL_ALARMHOST_SIREN, 2, WKL_ALARMHOST_OPEN));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(WKL_ERR_PARAMETER));
        WKL_ALARMHOST_OUTPUT_STATUS status;
        std::memset(&status, 0, sizeof(status));   // a size word left 0
        WKL_DWORD dwReturned = 0;
        // Called directly because ReadOutputs() would fill in the size word that this case needs
        // to be 0.
        QVERIFY(!WKL_GetDVRConfig(nLogin, WKL_GET_ALARMHOST_OUTPUT, -1, &status, sizeof(status), &dwReturned));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(WKL_ERR_PARAMETER));
        // The camera is left as the default site has it, without alarm outputs. The size word is
        // right this time, so the error is about support and not about the record.
        const int nPlain = LoadSiteWith(103, [](sim::SiteCamera&) {}).first;
        QVERIFY(!ReadOutputs(nPlain, &status));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(WKL_ERR_NOT_SUPPORTED));
    }

    void manualRulesSetAndDeleted()
    {
        const QPair<int, int> device = LoadSiteWith(105, [](sim::SiteCamera&) {});
        WKS_MANUAL_THERMOMETRY rule;
        std::memset(&rule, 0, sizeof(rule));
        rule.dwSize = sizeof(rule);
        rule.dwChannel = static_cast<WKL_DWORD>(device.second);
        rule.byRuleId = 3;
        // The condition buffer is this variable, not the rule, so it has to live as long as cfg is
        // used.
        WKL_DWORD dwChannel = rule.dwChannel;
        WKL_STD_CONFIG cfg;
        std::memset(&cfg, 0, sizeof(cfg));
        cfg.lpCondBuffer = &dwChannel;
        cfg.dwCondSize = sizeof(dwChannel);
        // cfg holds only a pointer, so later edits of rule reach the following calls without cfg
        // being set up again.
        cfg.lpInBuffer = &rule;
        cfg.dwInSize = sizeof(rule);
        QVERIFY(WKL_SetSTDConfig(device.first, WKL_SET_MANUALTHERM, &cfg));

        WKL_MANUALTHERM_DELETE_COND cond;
        std::memset(&cond, 0, sizeof(cond));
        cond.dwSize = sizeof(cond);
        cond.dwChannel = rule.dwChannel;
        // Channel and rule id must match the rule set above for the first delete to find it.
        cond.byRuleId = 3;
        WKL_STD_CONTROL ctl;
        std::memset(&ctl, 0, sizeof(ctl));
        ctl.lpCondBuffer = &cond;
        ctl.dwCondSize = sizeof(cond);
        QVERIFY(WKL_STDControl(device.first, WKL_DEL_MANUALTHERM_RULE, &ctl));
        // Deleting a rule that is already gone succeeds as well. The return value cannot tell the
        // two cases apart; only "existed" in the journal can.
        QVERIFY(WKL_STDControl(device.first, WKL_DEL_MANUALTHERM_RULE, &ctl));
        const QList<StandIn::JournalEntry> deletes = StandIn::Journal::Instance().Entries("WKL_STDControl");
        QCOMPARE(deletes.size(), 2);
        QCOMPARE(deletes.at(0).mapArgs.value("existed").toBool(), true);
        QCOMPARE(deletes.at(1).mapArgs.value("existed").toBool(), false);

        // Sizes of the 32-bit platform are refused: the records travel as sizeof gives them.
        cfg.dwInSize = 1236;
        QVERIFY(!WKL_SetSTDConfig(device.first, WKL_SET_MANUALTHERM, &cfg));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(WKL_ERR_PARAMETER));
        // The outer size is put right before the inner one is broken, so this refusal comes from
        // the rule's own size word.
        cfg.dwInSize = sizeof(rule);
        rule.dwSize = 1000;
        QVERIFY(!WKL_SetSTDConfig(device.first, WKL_SET_MANUALTHERM, &cfg));
        ctl.dwCondSize = 64;
        QVERIFY(!WKL_STDControl(device.first, WKL_DEL_MANUALTHERM_RULE, &ctl));
        // A missing control record is refused with an error code, not read.
        QVERIFY(!WKL_STDControl(device.first, WKL_DEL_MANUALTHERM_RULE, nullptr));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(WKL_ERR_PARAMETER));
        StandIn::Script::Instance().SetAnswer("WKL_SetSTDConfig", QVariantMap{{"error", 3006}});
        // With both sizes valid again, the scripted 3006 is the only reason left for the call to
        // fail.
        rule.dwSize = sizeof(rule);
        QVERIFY(!WKL_SetSTDConfig(device.first, WKL_SET_MANUALTHERM, &cfg));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(3006));
    }
};

QTEST_GUILESS_MAIN(tst_LiveToolConfig)
#include "tst_LiveToolConfig.moc"
