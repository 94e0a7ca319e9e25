// The capability library's reads, answered by the simulated devices from the
// site's playback values: the abilities, their scripted and real failures,
// and the stream-key check (a digest the device compares, a refusal told
// through the device SDK's last error 1111; nothing secret journalled).
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QtTest>

#include <DevLinkSDK/DevLinkSDK.h>
#include <Featurix/BasicCapability.h>
#include <Featurix/ChannelInputAbility.h>
#include <Featurix/ConfigCapXML.h>
#include <Featurix/DeviceAnswers.h>
#include <Featurix/FishEyeAbility.h>
#include <Featurix/RecordAbility.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>

using Featurix::CDeviceAnswers;

namespace {

// The tests below edit this one camera of the default site. If the site had no camera with this
// id, LoadSiteWith() would edit nothing and return -1 as the login.
constexpr int kCamera = 102;

// The default site with camera 102 changed as the test needs; its device's login.
int LoadSiteWith(const std::function<void(sim::SiteCamera&)>& fnEdit)
{
    // Each call starts again from the default site, so edits made by an earlier test do not add
    // up. The changes stay in this local copy until Load() hands the whole site over.
    sim::SiteData data = sim::CSiteLoader::DefaultSite();
    int nLogin = -1;
    for (sim::SiteCamera& c : data.lstCameras) {
        if (c.nId != kCamera) continue;
        fnEdit(c);
        c.strDeviceGuid.clear();   // an encoder of its own: the only camera on its device
        // The login is asked for after the edit and after the GUID is cleared, so it is worked out
        // from the entry exactly as it will be loaded. Taken earlier, it could belong to the
        // device the camera shared before.
        nLogin = sim::CSimCamera::LoginOf(c);
    }
    sim::CSite::Instance().Load(data);
    return nLogin;
}

// Looks in the site that is loaded now, so call it after LoadSiteWith(). An unknown camera gives
// channel -1.
int ChannelOf(int nCameraId)
{
    sim::SiteCamera c;
    return sim::CSite::Instance().FindCamera(nCameraId, &c) ? c.nChannel : -1;
}

// Builds the text a client sends as proof of the key: SHA-256 over the first 32 characters of the
// GUID followed directly by the key, as 64 lower-case hex digits. A 36-character GUID with key "k"
// therefore hashes 33 characters. A GUID shorter than 32 is taken whole, since substr() stops at
// the end.
std::string Digest(const std::string& strGuid, const std::string& strKey)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(strGuid.substr(0, 32) + strKey),
                                    QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data supplies the
// rows for the slot of the same name, which then runs once per row.
class tst_CapabilityReads : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. Script and journal are process-wide, so an
    // answer left over from one row would otherwise be given to the next, and Last() could find an
    // older entry.
    void init()
    {
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
    }

    void recordAbilityFromTheSite()
    {
        // The second feature search is the one flag set to false among true ones, so a reader that
        // mixed up the two searches would be caught.
        const int nLogin = LoadSiteWith([](sim::SiteCamera& c) {
            c.playback.tag = true;
            c.playback.convert = true;
            c.playback.convertResolutions = QStringList{"1280*720", "704*576"};
            c.playback.featureSearch1 = true;
            c.playback.featureSearch2 = false;
            c.playback.fisheyeRecord = true;
            c.playback.smartSearch = true;
        });
        Featurix::RecordAbility record;
        // Starts at -1 so that the comparison with 0 shows the read wrote the error on success
        // too.
        int nError = -1;
        QVERIFY(Featurix::RecordAbility::GetRecordAbility(record, nError, nLogin));
        QCOMPARE(nError, 0);
        QVERIFY(record.bSupportTag);
        QVERIFY(record.bSupportConvertPlay);
        QVERIFY(record.bSupportFirstFeatureSearch);
        QVERIFY(!record.bSupportSecondFeatureSearch);
        QVERIFY(record.bSupportFishEyeRecord);
        // The size is checked before the elements are used: a failed QCOMPARE leaves the function,
        // so the indexing below cannot run past the end. The site's "1280*720" must arrive both as
        // the name and split at the asterisk into width 1280 and height 720.
        QCOMPARE(int(record.vecConvertPlayResolution.size()), 2);
        QCOMPARE(record.vecConvertPlayResolution[0].strName, std::string("1280*720"));
        QCOMPARE(record.vecConvertPlayResolution[0].nWidth, 1280);
        QCOMPARE(record.vecConvertPlayResolution[1].nHeight, 576);
        // The nested feature records follow the same two site flags: the first search is on, so
        // its human part is supported; the second is off, so its object part is not.
        QVERIFY(record.struFirstHumanFeature.bSupport);
        QVERIFY(!record.struSecondObjectFeature.bSupport);

        Featurix::BasicCapability basic;
        // Smart search is set in the same playback entry but is answered by the device-wide
        // capability, not by the record ability.
        QVERIFY(Featurix::BasicCapability::GetBasicCapability(basic, nError, nLogin));
        QVERIFY(basic.bSupportSmartSearch);
        // Last() picks the newest entry of the named call, so the basic capability read made in
        // between does not get in the way.
        QCOMPARE(StandIn::Journal::Instance().Last("RecordAbility::GetRecordAbility").mapArgs.value("loginId").toInt(),
                 nLogin);
    }

    // The three rows separate a failed read from a successful read that says no: type 0 gives an
    // error, type 1 an answer without support, type 2 an answer with support.
    void channelAbilities_data()
    {
        QTest::addColumn<int>("nFishEyeType");
        QTest::addColumn<bool>("bPos");
        QTest::addColumn<bool>("bFishEyeRead");
        QTest::addColumn<bool>("bFishEye");
        QTest::newRow("no fisheye parameters: the read fails") << 0 << false << false << false;
        QTest::newRow("read, not a fisheye") << 1 << false << true << false;
        QTest::newRow("a fisheye, with POS") << 2 << true << true << true;
    }

    void channelAbilities()
    {
        QFETCH(int, nFishEyeType);
        QFETCH(bool, bPos);
        QFETCH(bool, bFishEyeRead);
        QFETCH(bool, bFishEye);
        const int nLogin = LoadSiteWith([&](sim::SiteCamera& c) {
            c.playback.fisheyeType = nFishEyeType;
            c.playback.pos = bPos;
        });
        const int nChannel = ChannelOf(kCamera);
        Featurix::FishEyeAbility fisheye;
        // Starts at 0, so the row with the failing read passes only if the read really stores an
        // error.
        int nError = 0;
        QCOMPARE(Featurix::FishEyeAbility::GetFishEyeAbility(fisheye, nError, nLogin, nChannel, std::string()),
                 bFishEyeRead);
        QCOMPARE(fisheye.bSupport, bFishEye);
        QCOMPARE(nError == 0, bFishEyeRead);

        Featurix::ChannelInputAbility input;
        // Unlike the fisheye read, this one succeeds for a camera without the feature; just the
        // support flag and the list of input types change.
        QVERIFY(Featurix::ChannelInputAbility::GetChannelInputAbility(input, nError, nLogin, nChannel, std::string()));
        QCOMPARE(input.bSupport, bPos);
        // With POS the list must hold exactly the one entry "POS"; without it, any other content
        // passes this comparison.
        QCOMPARE(input.vecInputType == std::vector<std::string>{"POS"}, bPos);

        // A channel the device does not have.
        QVERIFY(!Featurix::ChannelInputAbility::GetChannelInputAbility(input, nError, nLogin, nChannel + 40,
                                                                        std::string()));
        QCOMPARE(nError, CDeviceAnswers::kErrorNoSuchChannel);
    }

    void failures_data()
    {
        QTest::addColumn<QVariant>("vScripted");
        QTest::addColumn<bool>("bKnownLogin");
        QTest::addColumn<int>("nError");
        // An invalid QVariant means that nothing is scripted, so the error has to come from the
        // unknown login itself.
        QTest::newRow("not logged in") << QVariant() << false << CDeviceAnswers::kErrorNotLoggedIn;
        // A scripted false is turned into the library's "not supported" error, while a scripted
        // number is passed on as the error code, as the 23 in the next row shows.
        QTest::newRow("scripted false") << QVariant(false) << true << CDeviceAnswers::kErrorNotSupported;
        QTest::newRow("scripted error") << QVariant(23) << true << 23;
    }

    // A failed read reports its error and leaves the caller's record alone.
    void failures()
    {
        QFETCH(QVariant, vScripted);
        QFETCH(bool, bKnownLogin);
        QFETCH(int, nError);
        // The site says yes to tags, so a failed read that still filled the record would show up
        // as bSupportTag being true.
        const int nLogin = LoadSiteWith([](sim::SiteCamera& c) { c.playback.tag = true; });
        for (const char* szCall : {"RecordAbility::GetRecordAbility", "BasicCapability::GetBasicCapability",
                                   "FishEyeAbility::GetFishEyeAbility", "ConfigCapXML::GetCheckInfoCfg"}) {
            if (vScripted.isValid()) StandIn::Script::Instance().SetAnswer(szCall, vScripted, 1);
        }
        // 4242 stands for a login that no simulated device has.
        const int nUsed = bKnownLogin ? nLogin : 4242;
        int nGot = 0;
        Featurix::RecordAbility record;
        // Set by hand before the call. After the failure this flag must still be true and
        // bSupportTag still false, which together show the record was neither reset nor filled.
        record.bSupportConvertPlay = true;
        QVERIFY(!Featurix::RecordAbility::GetRecordAbility(record, nGot, nUsed));
        QCOMPARE(nGot, nError);
        QVERIFY(record.bSupportConvertPlay);
        QVERIFY(!record.bSupportTag);
        Featurix::BasicCapability basic;
        QVERIFY(!Featurix::BasicCapability::GetBasicCapability(basic, nGot, nUsed));
        QCOMPARE(nGot, nError);
        Featurix::NetworkCap cap;
        QVERIFY(!Featurix::ConfigCapXML::GetCheckInfoCfg(nUsed, cap, nGot));
        QCOMPARE(nGot, nError);
        QVERIFY(!StandIn::Journal::Instance().Last("RecordAbility::GetRecordAbility").vResult.toBool());
    }

    void streamKeyCheck_data()
    {
        QTest::addColumn<bool>("bCheckInfo");
        QTest::addColumn<QString>("strSentKey");
        QTest::addColumn<bool>("bUpper");
        QTest::addColumn<bool>("bAccepted");
        QTest::addColumn<uint>("nLastError");
        QTest::newRow("the expected key") << true << "Secret-42" << false << true << 0u;
        QTest::newRow("the expected key, upper-case digest") << true << "Secret-42" << true << true << 0u;
        // Differs from the expected key only in the case of its first letter: keys are
        // case-sensitive, although the hex digits of the digest are not, as the row above shows.
        QTest::newRow("another key") << true << "secret-42" << false << false << 1111u;
        QTest::newRow("no key") << true << "" << false << false << 1111u;
        // The right key is sent here, so the refusal can come only from the device's lack of the
        // check, and it has a code other than 1111.
        QTest::newRow("a device that checks no keys") << false << "Secret-42" << false << false
                                                      << uint(CDeviceAnswers::kErrorNotSupported);
    }

    void streamKeyCheck()
    {
        QFETCH(bool, bCheckInfo);
        QFETCH(QString, strSentKey);
        QFETCH(bool, bUpper);
        QFETCH(bool, bAccepted);
        QFETCH(uint, nLastError);
        const int nLogin = LoadSiteWith([&](sim::SiteCamera& c) {
            c.streamKey.encrypted = true;
            c.streamKey.storedKey = QStringLiteral("Secret-42");
            c.streamKey.expectedKey = QStringLiteral("Secret-42");
            c.streamKey.checkInfo = bCheckInfo;
        });
        Featurix::NetworkCap cap;
        // The capability read succeeds for both kinds of device; whether keys are checked is told
        // by the flag alone.
        QVERIFY(Featurix::ConfigCapXML::GetCheckInfoCfg(nLogin, cap));
        QCOMPARE(cap.bSupportCheckInfo, bCheckInfo);

        Featurix::CheckInfoCfg cfg;
        // The first 32 characters are the hashed part. The tail is sent along in the GUID but must
        // not change the outcome.
        cfg.strGuid = "0123456789ABCDEF0123456789ABCDEFtail-not-hashed";
        cfg.strHash = Digest(cfg.strGuid, strSentKey.toStdString());
        if (bUpper) cfg.strHash = QByteArray::fromStdString(cfg.strHash).toUpper().toStdString();
        Featurix::ResponseStatus status;
        int nError = -1;
        WKL_GetLastError();
        QCOMPARE(Featurix::ConfigCapXML::SetCheckInfoCfg(nLogin, cfg, status, nError), bAccepted);
        // Read directly after the check, before another SDK call could replace the last error. The
        // same code must also arrive through nError.
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(nLastError));
        QCOMPARE(uint(nError), nLastError);
        // Three outcomes: 1 for an accepted key, 4 for a key that was compared and refused, and 0
        // when the device does not check keys, where no comparison result exists to report.
        QCOMPARE(status.nStatusCode, bAccepted ? 1 : (nLastError == 1111u ? 4 : 0));

        // The journal names the login and the outcome, never a key, a hash or its source.
        const QByteArray baJournal = QJsonDocument::fromVariant(
            [] {
                // Arguments and results of all entries are gathered into one list, so the text
                // searches below cover every call made in this row.
                QVariantList lst;
                for (const StandIn::JournalEntry& e : StandIn::Journal::Instance().Entries()) {
                    lst << QVariant(e.mapArgs) << e.vResult;
                }
                return lst;
            }()).toJson();
        QVERIFY(!baJournal.contains("Secret-42"));
        // Both sides are lower-cased because one row sends the digest in upper case; a journalled
        // copy in either form is found.
        QVERIFY(!baJournal.toLower().contains(QByteArray::fromStdString(cfg.strHash).toLower()));
        // Half of the hashed GUID part is enough to search for, so a shortened copy would be found
        // as well.
        QVERIFY(!baJournal.contains("0123456789ABCDEF"));
        QCOMPARE(StandIn::Journal::Instance().Last("ConfigCapXML::SetCheckInfoCfg").mapArgs.value("loginId").toInt(),
                 nLogin);
    }

    // Only the first 32 characters of the GUID text go into the digest.
    void digestUsesTheGuidsFirst32Characters()
    {
        const int nLogin = LoadSiteWith([](sim::SiteCamera& c) {
            c.streamKey.expectedKey = QStringLiteral("k");
            c.streamKey.checkInfo = true;
        });
        Featurix::CheckInfoCfg cfg;
        cfg.strGuid = std::string(32, 'A') + "BBBB";
        // Digest() gets just the 32 letters A, while the GUID sent has four more letters.
        // Acceptance shows that the device cuts the text itself before comparing.
        cfg.strHash = Digest(std::string(32, 'A'), "k");
        Featurix::ResponseStatus status;
        QVERIFY(Featurix::ConfigCapXML::SetCheckInfoCfg(nLogin, cfg, status));
        // The whole GUID text hashed: not what the device compares with.
        cfg.strHash = QCryptographicHash::hash(QByteArray::fromStdString(cfg.strGuid + "k"),
                                               QCryptographicHash::Sha256).toHex().toStdString();
        QVERIFY(!Featurix::ConfigCapXML::SetCheckInfoCfg(nLogin, cfg, status));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(1111));
    }

    // For this call a scripted false becomes last error 1111, the same code as a wrong key, and a
    // scripted number becomes the last error unchanged. The empty record passed in does not
    // matter, because the script decides the answer.
    void scriptedCheckRefusal()
    {
        const int nLogin = LoadSiteWith([](sim::SiteCamera& c) { c.streamKey.checkInfo = true; });
        StandIn::Script::Instance().SetAnswer("ConfigCapXML::SetCheckInfoCfg", false, 1);
        Featurix::ResponseStatus status;
        QVERIFY(!Featurix::ConfigCapXML::SetCheckInfoCfg(nLogin, Featurix::CheckInfoCfg(), status));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(1111));
        StandIn::Script::Instance().SetAnswer("ConfigCapXML::SetCheckInfoCfg", 7, 1);
        QVERIFY(!Featurix::ConfigCapXML::SetCheckInfoCfg(nLogin, Featurix::CheckInfoCfg(), status));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(7));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_CapabilityReads)
#include "tst_CapabilityReads.moc"
