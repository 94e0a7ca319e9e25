// The live-view controller's picture tools: the stream-key check, tracking
// with the menu's track item and its cached ability, eagle eye, zero-channel
// zoom, manual-thermometry support and the thermometry callback.
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <MarkingTranslator.h>
#include <SimHost.h>

#include <Corvane/Log.h>
#include <DevLinkSDK/DevLinkSDK.h>
#include <Featurix/EventAbility.h>
#include <Livora/PreviewICamera.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Action.h>
#include <ViewBroker/PublicClientController.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <vantreldesk/ICamera.h>

#include "controller/LiveView/LiveViewController.h"
#include "controller/LiveView/ThermometricData.h"
#include "ui/LiveViewControllerPlugin.h"
#include "ui/LiveViewMenuMgr.h"

#include "LiveViewFixture.h"

namespace {

using Menu = CLiveViewMenuMgr;

const unsigned int kEntrance = 101;   // tracking supported, stream key stored as the device expects
const unsigned int kLobby = 102;      // event ability unknown to the device (23); stored key outdated
const unsigned int kHall = 103;       // eagle eye
const unsigned int kThermal = 105;    // thermal, manual thermometry
const unsigned int kCloud = 106;      // kind 4, no stored key
const int kStreamType = 100;

using LiveViewTest::CPane;
using LiveViewTest::Host;

// The ids here are unsigned, as the controller takes them, while the host looks cameras up by int,
// so the cast is kept in this one place.
vantreldesk::ICamera* Camera(unsigned int nId)
{
    return Host()->CameraObject(static_cast<int>(nId));
}

// Everything the stand-ins were told and answered, as one text, with the
// lists and records among the arguments written out in full.
QString JournalText()
{
    QString str;
    // Writes one compact JSON object per journal entry, one entry a line. fromVariantMap and
    // fromVariant convert nested maps and lists as well, so a key hidden deep in an argument still
    // shows up in the text that streamKeyCheck searches.
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
        const QJsonObject objEntry{{QStringLiteral("call"), entry.strCall},
                                   {QStringLiteral("args"), QJsonObject::fromVariantMap(entry.mapArgs)},
                                   {QStringLiteral("result"), QJsonValue::fromVariant(entry.vResult)}};
        str += QString::fromUtf8(QJsonDocument(objEntry).toJson(QJsonDocument::Compact)) + QLatin1Char('\n');
    }
    return str;
}

// A thermometry result with one area rule (rule 0) measured, cut or
// zero-padded to nSize bytes.
QByteArray AreaRuleResult(int nSize)
{
    // The array starts at full size and all zero so that the offsets written below lie inside it;
    // cutting or padding waits until the fields are in. With nSize 100 the first 100 bytes of the
    // finished result remain, and with 0 the array comes back empty.
    QByteArray ba(CThermometricData::kThermometricResultSize, '\0');
    auto putInt = [&ba](int nOffset, qint32 n) { qToLittleEndian<qint32>(n, ba.data() + nOffset); };
    // The float's bits are copied into an integer with memcpy, because a pointer cast would break
    // the aliasing rules, and are then stored little-endian, whatever the byte order of the
    // machine running the test.
    auto putFloat = [&ba](int nOffset, float f) {
        quint32 n = 0;
        std::memcpy(&n, &f, sizeof(n));
        qToLittleEndian<quint32>(n, ba.data() + nOffset);
    };
    ba[CThermometricData::kRuleCountOffset] = 1;
    putInt(CThermometricData::kRuleTypeOffset, CThermometricData::RuleArea);
    putFloat(CThermometricData::kMinOffset, 20.5f);
    putFloat(CThermometricData::kMaxOffset, 36.5f);
    putFloat(CThermometricData::kAverageOffset, 30.0f);
    // The difference agrees with the two limits above: 36.5 - 20.5 = 16.0.
    putFloat(CThermometricData::kDifferenceOffset, 16.0f);
    if (nSize > ba.size()) {
        ba.append(QByteArray(nSize - ba.size(), '\0'));
    } else {
        ba.truncate(nSize);
    }
    return ba;
}

} // namespace

class TestLiveViewControllerView : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

    // Loads the default site again with fnEdit applied to the camera of that id. The start is
    // DefaultSite(), not the site in use, so a second call drops the edit of the first. An id that
    // matches no camera loads the plain default site. Both callers edit before they make their
    // pane.
    void EditCamera(unsigned int nId, const std::function<void(sim::SiteCamera&)>& fnEdit)
    {
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        for (sim::SiteCamera& camera : site.lstCameras) {
            if (camera.nId == static_cast<int>(nId)) fnEdit(camera);
        }
        sim::CSite::Instance().Load(site);
    }

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init()
    {
        m_host.Init();
        // The ability cache is static and does not belong to the host. Left filled by an earlier
        // test, it would answer the menu itself, and the tests that count GetEventAbility calls
        // would find too few.
        Featurix::EventAbility::ClearCache();
    }
    void cleanup() { m_host.Cleanup(); }

    // --- stream key ---

    void streamKeyCheck_data()
    {
        // A row may script one call; an empty scriptCall leaves the simulated site to answer.
        // checksSent tells two kinds of "not invalid" apart: the device was asked and did not
        // refuse the key with 1111, or the check ended before it was sent.
        QTest::addColumn<unsigned int>("camera");
        QTest::addColumn<QString>("scriptCall");
        QTest::addColumn<QVariant>("scriptAnswer");
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<int>("checksSent");

        QTest::newRow("stored key accepted") << kEntrance << QString() << QVariant() << false << 1;
        QTest::newRow("stored key refused (1111)") << kLobby << QString() << QVariant() << true << 1;
        // An empty key is not sorted out beforehand: it is sent like another, and the device's
        // refusal makes it invalid.
        QTest::newRow("empty stored key refused") << kCloud << QString() << QVariant() << true << 1;
        // The key of this camera would be accepted, so the error 5 comes from the script alone. A
        // refusal for another reason than the key must not be reported as an invalid key.
        QTest::newRow("other refusal") << kEntrance << "ConfigCapXML::SetCheckInfoCfg" << QVariant(5) << false << 1;
        // This row and the next use the camera whose key the device would refuse. The expected
        // false can therefore come only from the check stopping early, not from a good key.
        QTest::newRow("capability not readable") << kLobby << "ConfigCapXML::GetCheckInfoCfg" << QVariant(false) << false
                                                 << 0;
        QTest::newRow("digest failed") << kLobby << "Livora::SHAEncrypt" << QVariant(0) << false << 0;
    }

    void streamKeyCheck()
    {
        QFETCH(unsigned int, camera);
        QFETCH(QString, scriptCall);
        QFETCH(QVariant, scriptAnswer);
        QFETCH(bool, invalid);
        QFETCH(int, checksSent);
        // The answer is scripted with a count of 1, unlike in trackAbilityCache, where no count is
        // given because both menus have to meet the error.
        if (!scriptCall.isEmpty()) StandIn::Script::Instance().SetAnswer(scriptCall, scriptAnswer, 1);

        QStringList lstLogLines;
        // The sink holds a reference to the local list. It is set before the pane is made, so
        // lines from the pane's construction are searched too.
        Corvane::details::CLog::SetCaptureSink(
            [&lstLogLines](const Corvane::LogLine& line) { lstLogLines << QString::fromStdString(line.strMessage); });
        CPane pane;
        const bool bInvalid = pane.pController->CheckStreamKeyInvalid(Camera(camera));
        // This has to come before the first QCOMPARE: a failing check returns from the function at
        // once, and a sink still installed would then write into a list that no longer exists.
        Corvane::details::CLog::SetCaptureSink(nullptr);

        QCOMPARE(bInvalid, invalid);
        QCOMPARE(m_host.Calls("ConfigCapXML::SetCheckInfoCfg"), checksSent);
        // Neither the key nor a digest reaches a log line or the journal.
        const QString strKey = QString::fromStdString(Camera(camera)->GetStreamKey());
        const QString strSeen = JournalText() + lstLogLines.join(QLatin1Char('\n'));
        // contains() is true for an empty string, so without this condition the row with the empty
        // stored key would fail although nothing leaked.
        if (!strKey.isEmpty()) QVERIFY(!strSeen.contains(strKey));
        // Sixty-four hex digits in a row are the text form of a 32-byte digest. Searching for the
        // shape catches a digest without the test having to compute it.
        QVERIFY(!strSeen.contains(QRegularExpression(QStringLiteral("[0-9a-fA-F]{64}"))));
    }

    void streamKeyCheckWithoutCheckInfo()
    {
        // The device no longer offers the check. The camera is again the one whose key would be
        // refused, so a controller that asked all the same would return true here.
        EditCamera(kLobby, [](sim::SiteCamera& c) { c.streamKey.checkInfo = false; });
        CPane pane;
        QVERIFY(!pane.pController->CheckStreamKeyInvalid(Camera(kLobby)));
        QCOMPARE(m_host.Calls("SHAEncrypt"), 0);
        QCOMPARE(m_host.Calls("ConfigCapXML::SetCheckInfoCfg"), 0);
    }

    // --- tracking ---

    void trackItemFollowsTheDevice()
    {
        // The menu is shown four times: without a preview, with tracking off, with tracking on,
        // and with the state unreadable. The ability and the on/off state are separate questions:
        // the ability comes from the cache after the first time, while the text has to follow the
        // state of the moment.
        CPane pane;
        pane.pController->OnMenuShow();   // no preview: nothing asked
        QCOMPARE(pane.pController->ToggleTrack(), 0);
        QCOMPARE(m_host.Calls("EventAbility::GetEventAbility"), 0);

        QVERIFY(pane.pController->StartPreview(kEntrance, kStreamType));
        // Hidden by hand first, so that a visible item afterwards proves OnMenuShow() showed it
        // and did not merely leave it alone.
        pane.Item(Menu::ActionTrack)->setVisible(false);
        pane.pController->OnMenuShow();
        QVERIFY(pane.Item(Menu::ActionTrack)->isVisible());
        QCOMPARE(pane.Item(Menu::ActionTrack)->text(), QStringLiteral("Enable Track"));

        // ToggleTrack() gave 0 above without a preview; here, switching tracking on, it gives 2.
        // The item's text changes only with the next OnMenuShow().
        QCOMPARE(pane.pController->ToggleTrack(), 2);
        pane.pController->OnMenuShow();
        QCOMPARE(pane.Item(Menu::ActionTrack)->text(), QStringLiteral("Disable Track"));
        QCOMPARE(m_host.Calls("EventAbility::GetEventAbility"), 1);   // the second menu used the cache

        // GetTrackEnable failing (0) leaves the text.
        StandIn::Script::Instance().SetAnswer("CPublicClientController::GetTrackEnable", false, 1);
        pane.pController->OnMenuShow();
        QCOMPARE(pane.Item(Menu::ActionTrack)->text(), QStringLiteral("Disable Track"));
    }

    void trackAbilityCache_data()
    {
        // Both rows end with the track item hidden; they differ in whether the failure is
        // remembered. Error 23 means that the device does not know the ability, so asking again is
        // pointless and two menus cost one call. Error 5 may pass, so the second menu asks again
        // and two calls are counted.
        QTest::addColumn<unsigned int>("camera");
        QTest::addColumn<QVariant>("abilityError");   // scripted answer of the event ability; invalid: the site's
        QTest::addColumn<int>("deviceCalls");         // after two menus

        QTest::newRow("error 23 is cached") << kLobby << QVariant() << 1;
        QTest::newRow("error 5 is not") << kEntrance << QVariant(5) << 2;
    }

    void trackAbilityCache()
    {
        QFETCH(unsigned int, camera);
        QFETCH(QVariant, abilityError);
        QFETCH(int, deviceCalls);
        CPane pane;
        QVERIFY(pane.pController->StartPreview(camera, kStreamType));
        if (abilityError.isValid()) StandIn::Script::Instance().SetAnswer("EventAbility::GetEventAbility", abilityError);
        pane.pController->OnMenuShow();
        QVERIFY(!pane.Item(Menu::ActionTrack)->isVisible());   // the default record tracks nothing
        pane.pController->OnMenuShow();
        QVERIFY(!pane.Item(Menu::ActionTrack)->isVisible());
        QCOMPARE(m_host.Calls("EventAbility::GetEventAbility"), deviceCalls);
    }

    // --- eagle eye ---

    void panoramicItemForEagleEyeCamerasOnly()
    {
        CPane pane;
        // One pane shows both cameras in turn, without a stop between them, so the item must be
        // decided anew for the camera now playing and not kept from the one before.
        QVERIFY(pane.pController->StartPreview(kEntrance, kStreamType));
        pane.pController->OnMenuShow();
        QVERIFY(!pane.Item(Menu::ActionPanoramicView)->isVisible());
        QVERIFY(pane.pController->StartPreview(kHall, kStreamType));
        pane.pController->OnMenuShow();
        QVERIFY(pane.Item(Menu::ActionPanoramicView)->isVisible());
    }

    // Refusals are treated differently by direction: the first parameter byte is 1 for switching
    // on and 0 for switching off, and only a refused switch-on is told to the user. A camera
    // without eagle eye returns false before the library is called, hence 0 library calls and no
    // notice.
    void eagleEyeSwitch_data()
    {
        QTest::addColumn<unsigned int>("camera");
        QTest::addColumn<bool>("libraryRefuses");
        QTest::addColumn<int>("firstByte");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("libraryCalls");
        QTest::addColumn<QStringList>("notices");

        QTest::newRow("eagle eye on") << kHall << false << 1 << true << 1 << QStringList();
        QTest::newRow("not an eagle-eye camera: library not asked") << kEntrance << false << 1 << false << 0
                                                                     << QStringList();
        QTest::newRow("switch-on refused: told") << kHall << true << 1 << false << 1
                                                  << QStringList{"[Q]Switch EagleEye failed!"};
        QTest::newRow("switch-off refused: silent") << kHall << true << 0 << false << 1 << QStringList();
    }

    void eagleEyeSwitch()
    {
        QFETCH(unsigned int, camera);
        QFETCH(bool, libraryRefuses);
        QFETCH(int, firstByte);
        QFETCH(bool, result);
        QFETCH(int, libraryCalls);
        QFETCH(QStringList, notices);
        // Each translation context gets its own mark, so the prefix of a notice shows which
        // context its text was looked up in. "[Q]" in the expected notice fixes that to QObject.
        TestSupport::CMarkingTranslator translator({{"QObject", "[Q]"}, {"CLiveViewController", "[C]"}});
        QVERIFY(translator.Install());

        CPane pane;
        // Only the first byte is given; the language sets the other fifteen to zero.
        unsigned char byParam[16] = {static_cast<unsigned char>(firstByte)};
        QVERIFY(!pane.pController->EagleEyeSetParam(1, byParam));   // no preview
        QVERIFY(pane.pController->StartPreview(camera, kStreamType));
        // Drops what the call without a preview and the start itself left behind, so that the
        // counts below belong to the one switch under test.
        StandIn::Journal::Instance().Clear();
        if (libraryRefuses) StandIn::Script::Instance().SetAnswer("CBasePreview::EagleEyeSetParam", false, 1);

        QCOMPARE(pane.pController->EagleEyeSetParam(1, byParam), result);
        QCOMPARE(m_host.Calls("CBasePreview::EagleEyeSetParam"), libraryCalls);
        QStringList lstNotices;
        for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries("CInformationMgr::ShowLastErrorInfo")) {
            lstNotices << entry.mapArgs.value("operation").toString();
            // The notice has to name the camera being played. On rows without a notice the loop
            // body does not run, and the comparison of the lists below is what fails on an
            // unexpected one.
            QCOMPARE(entry.mapArgs.value("name").toString(), QString::fromStdString(Camera(camera)->GetCameraName()));
        }
        QCOMPARE(lstNotices, notices);
    }

    void eagleEyeRotateNeedsAPreview()
    {
        CPane pane;
        // The parameter is complete, so the refusal can only be due to the missing preview. param
        // merely points at this array, which must therefore live until the call is over.
        float fValues[tagTAVRIXSRTransformParam::kValueCount] = {0.1f, 0.0f, 0.0f, 0.0f};
        tagTAVRIXSRTransformParam param;
        param.pfValues = fValues;
        QVERIFY(!pane.pController->EagleEyeRotate(&param));
        QCOMPARE(m_host.Calls("CBasePreview::EagleEyeRotate"), 0);
    }

    // --- zero-channel zoom ---

    void zoomOnlyOnAZeroChannel()
    {
        CPane pane;
        QVERIFY(pane.pController->StartPreview(kEntrance, kStreamType));
        QVERIFY(!pane.pController->IsZeroChannelZoomAvailable());
        QVERIFY(!pane.pController->IsZeroChannelZoomOff());
        QVERIFY(!pane.pController->ZeroChannelZoom(0.5f, 0.5f, true));
        // The camera's kind is decided before the device is asked: two predicates and a zoom leave
        // no configuration read behind.
        QCOMPARE(m_host.Calls("WKL_GetDVRConfig"), 0);
    }

    void zeroChannelZoom()
    {
        // The test walks through one camera's zoom state. With flag A 0 and flag B 1 both
        // predicates are false, so "off" is not simply the opposite of "available". A successful
        // zoom sets flag A to 1 and makes zoom available, with "off" still false.
        EditCamera(kEntrance, [](sim::SiteCamera& c) {
            c.bZeroChannel = true;
            c.zoom.byFlagA = 0;
            c.zoom.byFlagB = 1;
        });
        TestSupport::CMarkingTranslator translator({{"QObject", "[Q]"}, {"CLiveViewController", "[C]"}});
        QVERIFY(translator.Install());
        CPane pane;
        QVERIFY(!pane.pController->IsZeroChannelZoomAvailable());   // no preview
        QVERIFY(pane.pController->StartPreview(kEntrance, kStreamType));
        QVERIFY(!pane.pController->IsZeroChannelZoomAvailable());
        QVERIFY(!pane.pController->IsZeroChannelZoomOff());

        QVERIFY(pane.pController->ZeroChannelZoom(0.25f, 0.5f, true));
        QVERIFY(pane.pController->IsZeroChannelZoomAvailable());   // flag A now 1
        QVERIFY(!pane.pController->IsZeroChannelZoomOff());

        // A failed read of the predicates: false, nothing told.
        StandIn::Script::Instance().SetAnswer("WKL_GetDVRConfig", QVariantMap{{"error", 5}}, 1);
        // The same question was answered with true a moment ago; the scripted read error alone
        // turns it to false.
        QVERIFY(!pane.pController->IsZeroChannelZoomAvailable());
        QCOMPARE(m_host.Calls("CInformationMgr::ShowLastErrorInfo"), 0);

        StandIn::Script::Instance().SetAnswer("WKL_SetDVRConfig", QVariantMap{{"error", 23}}, 1);
        // Unlike a failed read in a predicate, a failed write during a zoom is reported, with the
        // error text for code 23 and the camera's name. The mark "[C]" shows that this text is
        // translated in the controller's own context, where the eagle-eye notice uses QObject's.
        QVERIFY(!pane.pController->ZeroChannelZoom(0.75f, 0.5f, false));
        const StandIn::JournalEntry notice = StandIn::Journal::Instance().Last("CInformationMgr::ShowLastErrorInfo");
        QCOMPARE(notice.mapArgs.value("operation").toString(), QStringLiteral("[C]Zoom control failure."));
        QCOMPARE(notice.mapArgs.value("errorInfo").toString(), Host()->GetErrorInfoByCode(1, 23));
        QCOMPARE(notice.mapArgs.value("name").toString(), QStringLiteral("Entrance Camera"));
    }

    // --- thermometry ---

    void manualThermometrySupport_data()
    {
        QTest::addColumn<unsigned int>("camera");
        QTest::addColumn<bool>("supported");
        QTest::newRow("thermal camera") << kThermal << true;
        QTest::newRow("other camera") << kEntrance << false;
    }

    void manualThermometrySupport()
    {
        QFETCH(unsigned int, camera);
        QFETCH(bool, supported);
        CPane pane;
        // Support depends on the camera being played, so even the pane that later shows the
        // thermal camera answers false before its start.
        QVERIFY(!pane.pController->IsSupportManualThermometry());   // no preview
        QVERIFY(pane.pController->StartPreview(camera, kStreamType));
        QCOMPARE(pane.pController->IsSupportManualThermometry(), supported);
    }

    void thermometryCallback_data()
    {
        // The two flags are needed together because three outcomes exist: a new result is taken
        // and announced, the old one is cleared in silence, or the old one stays. Length 0 gives
        // false and false, the cleared case; a negative length or a null pointer gives false and
        // true, since rule 0 still shows the earlier temperatures.
        QTest::addColumn<int>("bytes");        // delivered bytes (-1: no data pointer)
        QTest::addColumn<int>("length");       // the record's length
        QTest::addColumn<bool>("taken");       // the target took a result (announced its outlines)
        QTest::addColumn<bool>("ruleShown");   // rule 0 has temperatures afterwards

        QTest::newRow("whole result") << 8540 << 8540 << true << true;
        QTest::newRow("longer record: cut to a result") << 9000 << 9000 << true << true;
        // The 100 bytes count as a result and are announced, but the temperatures of rule 0 are
        // not in them, so the rule reports no data.
        QTest::newRow("short record: the rest is zero") << 100 << 100 << true << false;
        QTest::newRow("length 0: no data") << 8540 << 0 << false << false;
        QTest::newRow("negative length: nothing changes") << 8540 << -1 << false << true;
        QTest::newRow("no data pointer: nothing changes") << -1 << 8540 << false << true;
    }

    void thermometryCallback()
    {
        QFETCH(int, bytes);
        QFETCH(int, length);
        QFETCH(bool, taken);
        QFETCH(bool, ruleShown);
        CThermometricData target;
        target.SetWindowSize(400, 300);
        const QByteArray baFirst = AreaRuleResult(CThermometricData::kThermometricResultSize);
        target.SetThermometricData(baFirst.constData(), baFirst.size());   // a result held before
        // Made after the first result was set, so its announcement is not counted.
        QSignalSpy spy(&target, &CThermometricData::SignalRealRect);

        const QByteArray ba = AreaRuleResult(qMax(bytes, 0));
        Livora::AdditionDataInfo info;
        info.nDataType = Livora::AdditionDataInfo::kThermometricResult;
        info.pData = bytes < 0 ? nullptr : ba.constData();
        info.nDataLen = length;
        CLiveViewController::ThermometricDataCallback(0, &info, &target);
        // Both calls must return without effect: the spy may not rise above the one signal of the
        // full call, and neither null may be dereferenced.
        CLiveViewController::ThermometricDataCallback(0, nullptr, &target);   // no record: nothing
        CLiveViewController::ThermometricDataCallback(0, &info, nullptr);     // no target: nothing

        QCOMPARE(spy.count(), taken ? 1 : 0);
        QCOMPARE(!target.GetRuleTemperature(0).bNoData, ruleShown);
    }

    void thermometryRegistration()
    {
        CPane pane;
        CThermometricData target;
        target.SetWindowSize(400, 300);
        // The results arrive on the library's thread.
        std::atomic<int> nResults{0};
        // A direct connection counts on the thread that emits. A queued one would wait for this
        // thread's event loop, and a result still waiting there could be missed by the final
        // comparison.
        connect(&target, &CThermometricData::SignalRealRect, &target, [&nResults]() { ++nResults; },
                Qt::DirectConnection);
        QVERIFY(pane.pController->StartPreview(kThermal, kStreamType));
        QVERIFY(pane.pController->RegisterThermometricData(&target));

        const QByteArray ba = AreaRuleResult(CThermometricData::kThermometricResultSize);
        QVERIFY(Livora::CBasePreview::PushThermometricData(kThermal, ba.constData(), ba.size(), ba.size()) > 0);
        QTRY_VERIFY(nResults.load() > 0);

        pane.pController->UnregisterThermometricData();
        const int nBefore = nResults.load();
        // Delivered to a preview that still runs but has no target any more; the counter must not
        // move.
        Livora::CBasePreview::PushThermometricData(kThermal, ba.constData(), ba.size(), ba.size());
        pane.pController->StopPreview();   // the worker has handled the push when the stop returns
        QCOMPARE(nResults.load(), nBefore);
    }
};

// The test class is declared in this source file, so moc's output has to be included here, after
// the class, for its meta-object code to be built.
QTEST_MAIN(TestLiveViewControllerView)
#include "tst_LiveViewControllerView.moc"
