// The PTZ abilities of the capability library, answered by the simulated
// devices from the site's PTZ entries: a dome's preset, patrol and pattern
// parts, a fixed camera's "unknown request", scripted and real failures; the
// library's caches of those parts and of the 3D PTZ answers.
#include <functional>

#include <QtTest>

#include <Featurix/BasicCapability.h>
#include <Featurix/DynChannelAbility.h>
#include <Featurix/PTZAbility.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>

#include "ui/PTZ/OptElement.h"

namespace {

// The default site with camera nId changed; its device's (login, channel).
QPair<int, int> LoadSiteWith(int nId, const std::function<void(sim::SiteCamera&)>& fnEdit)
{
    sim::SiteData data = sim::CSiteLoader::DefaultSite();
    // Stays at (-1, -1) if no camera has the id, so a wrong id shows up as an invalid login and
    // channel.
    QPair<int, int> device(-1, -1);
    for (sim::SiteCamera& c : data.lstCameras) {
        if (c.nId != nId) continue;
        fnEdit(c);
        // Taken after the edit, so login and channel match the entry that gets loaded. The device
        // GUID is left alone here, which means the camera may share its device, and so its login,
        // with other cameras.
        device = qMakePair(sim::CSimCamera::LoginOf(c), c.nChannel);
    }
    sim::CSite::Instance().Load(data);
    return device;
}

// Besides looking up the device this reloads the unedited default site, so changes from an earlier
// LoadSiteWith() are gone afterwards.
QPair<int, int> DeviceOf(int nId)
{
    return LoadSiteWith(nId, [](sim::SiteCamera&) {});
}

// Free-form cache keys: the cache tests save and look up under these texts without asking a
// device, so they need not belong to any camera of the site.
const std::string kKeyA = "DEVICE-A";
const std::string kKeyB = "7";

} // namespace

class tst_PTZAbility : public QObject
{
    Q_OBJECT

private slots:
    // The three classes keep separate static caches, and emptying one leaves the others filled, so
    // each is cleared. Without this a "miss" check could find an entry from an earlier test.
    void init()
    {
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        Featurix::PTZAbility::ClearCache();
        Featurix::BasicCapability::ClearCache();
        Featurix::DynChannelAbility::ClearCache();
    }

    // Runs after each test function and row, even after a failed check. Some tests script an
    // answer without a count and most change the site; both are process-wide, so they are put back
    // here.
    void cleanup()
    {
        StandIn::Script::Instance().Clear();
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    }

    // Every value of the site's entry reaches its part of the record.
    void domeAbility()
    {
        const QPair<int, int> device = LoadSiteWith(104, [](sim::SiteCamera& c) {
            c.ptz.nPresetMax = 400;
            c.ptz.nPresetNameLength = 20;
            c.ptz.bExcludedPresets = true;
            c.ptz.lstExcludedPresets = {33, 99};
            c.ptz.nPatrolRouteMin = 20;
            // Routes are given as a first number and a count, while the device reports a range: 20
            // with 3 routes becomes 20 to 22.
            c.ptz.nPatrolRoutes = 3;
            c.ptz.nPatrolPointMax = 2;
            c.ptz.nDwellDefault = 7;
            c.ptz.bSpeedRange = true;
            c.ptz.nSpeedMin = 2;
            c.ptz.nSpeedMax = 9;
            // A default speed of 0 counts as "no default", so the record's bDefaultSpeed is
            // expected to be false although the speed range itself is present.
            c.ptz.nSpeedDefault = 0;
            c.ptz.nPatternMin = 5;
            c.ptz.nPatternMax = 2;
            c.ptz.lstPatternOperations = QStringList{"delete"};
            c.ptz.lstWiperStatus = QStringList{"false"};
        });
        Featurix::PTZAbility ability;
        int nError = -1;
        QVERIFY(Featurix::PTZAbility::GetPTZAbility(ability, nError, device.first, device.second));
        QCOMPARE(nError, 0);
        QVERIFY(!ability.IsEmpty());

        const Featurix::Preset& preset = ability.GetPreset();
        // Each optional value has a flag that says whether the device gave it; the numbers beside
        // it mean something only when the flag is set, so the flags are checked first.
        QVERIFY(preset.bPresent && preset.bPresetNumRange && preset.bNameLength && preset.bExcludedPresets);
        // The edit sets the highest preset only; the range starts at 1 without it.
        QCOMPARE(preset.nPresetNumMin, 1);
        QCOMPARE(preset.nPresetNumMax, 400);
        QCOMPARE(preset.nNameLengthMax, 20);
        QCOMPARE(preset.vecExcludedPresets, std::vector<int>({33, 99}));

        const Featurix::Patrol& patrol = ability.GetPatrol();
        QVERIFY(patrol.bPresent && patrol.bRouteRange && patrol.bMaxPoints);
        QCOMPARE(patrol.nRouteMin, 20);
        QCOMPARE(patrol.nRouteMax, 22);
        QCOMPARE(patrol.nMaxPoints, 2);
        QVERIFY(patrol.bDwellRange && patrol.bDefaultDwell);
        // Neither limit is set by the edit above, which changes just the default dwell time. The
        // range 1 to 120 must come through next to that default of 7.
        QCOMPARE(patrol.nDwellMin, 1);
        QCOMPARE(patrol.nDwellMax, 120);
        QCOMPARE(patrol.nDefaultDwell, 7);
        QVERIFY(patrol.bSpeedRange && !patrol.bDefaultSpeed);
        QCOMPARE(patrol.nSpeedMin, 2);
        QCOMPARE(patrol.nSpeedMax, 9);

        // A lower bound above the upper one is passed on as the device gives it.
        const Featurix::Pattern& pattern = ability.GetPattern();
        QVERIFY(pattern.bPresent && pattern.bIdRange && pattern.bOperations);
        // The pattern limits are unsigned, and QCOMPARE wants both sides of the same type, hence
        // the u suffix.
        QCOMPARE(pattern.nIdMin, 5u);
        QCOMPARE(pattern.nIdMax, 2u);
        QCOMPARE(pattern.vecOperations, std::vector<std::string>({"delete"}));

        // The wiper status is written into an element the caller supplies, unlike the three parts
        // above, which the record hands out itself. The site's list fills the options and leaves
        // the attributes empty.
        Featurix::OptElement<std::string> wiper(nullptr);
        ability.GetRemoveWiperStatus(wiper);
        QVERIFY(wiper.bPresent);
        QCOMPARE(wiper.vecOptions, std::vector<std::string>({"false"}));
        QVERIFY(wiper.vecAttributes.empty());

        const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last("PTZAbility::GetPTZAbility");
        QCOMPARE(entry.mapArgs.value("loginId").toInt(), device.first);
        QCOMPARE(entry.mapArgs.value("channel").toInt(), device.second);
        QCOMPARE(entry.vResult.toBool(), true);
    }

    // A dome whose entry gives nothing but the dome: each part is there,
    // without any range, list or value.
    void bareDome()
    {
        const QPair<int, int> device = LoadSiteWith(102, [](sim::SiteCamera& c) {
            // The order matters: the whole entry is reset first, which removes whatever the
            // default site gives this camera, and then the dome flag is set on the blank entry.
            // The other way round the reset would wipe the flag.
            c.ptz = sim::SitePtz();
            c.ptz.bPtz = true;
        });
        Featurix::PTZAbility ability;
        int nError = -1;
        QVERIFY(Featurix::PTZAbility::GetPTZAbility(ability, nError, device.first, device.second));
        const Featurix::Preset& preset = ability.GetPreset();
        QVERIFY(preset.bPresent && !preset.bPresetNumRange && !preset.bNameLength && !preset.bExcludedPresets);
        const Featurix::Patrol& patrol = ability.GetPatrol();
        QVERIFY(patrol.bPresent && !patrol.bRouteRange && !patrol.bMaxPoints && !patrol.bDwellRange
                && !patrol.bDefaultDwell && !patrol.bSpeedRange && !patrol.bDefaultSpeed);
        const Featurix::Pattern& pattern = ability.GetPattern();
        QVERIFY(pattern.bPresent && !pattern.bIdRange && !pattern.bOperations);
        Featurix::OptElement<std::string> wiper(nullptr);
        ability.GetRemoveWiperStatus(wiper);
        // The wiper status is the exception to the rule for the bare dome: with no values listed
        // the element is absent altogether, not present and empty.
        QVERIFY(!wiper.bPresent);
    }

    // A failed read answers the error and leaves the default record, also
    // in a record that held an answer before.
    void failedRead_data()
    {
        QTest::addColumn<int>("nCamera");
        QTest::addColumn<int>("nSiteError");
        QTest::addColumn<QVariant>("scripted");
        QTest::addColumn<int>("nLoginShift");
        QTest::addColumn<int>("nChannelShift");
        QTest::addColumn<int>("nExpected");
        // The site error is 0 here, meaning none is set; the read fails simply because this camera
        // is no dome.
        QTest::newRow("fixed camera: unknown request") << 102 << 0 << QVariant() << 0 << 0 << 23;
        // The camera is a dome, but its entry carries an error of its own, and that code reaches
        // the caller unchanged.
        QTest::newRow("dome without an ability document") << 101 << 1000 << QVariant() << 0 << 0 << 1000;
        // The shifts are added to a real login or channel just before the failing read: 40 moves
        // to a channel the device lacks, and 90000 in the next row to a login that belongs to no
        // device.
        QTest::newRow("channel the device lacks") << 101 << 0 << QVariant() << 0 << 40 << 23;
        QTest::newRow("login of no device") << 101 << 0 << QVariant() << 90000 << 0 << 47;
        // A scripted false is reported as 23, the same as an unknown request. The scripted numbers
        // in the following rows come back as they are.
        QTest::newRow("scripted false") << 101 << 0 << QVariant(false) << 0 << 0 << 23;
        QTest::newRow("scripted 1000") << 101 << 0 << QVariant(1000) << 0 << 0 << 1000;
        QTest::newRow("scripted not logged in") << 101 << 0 << QVariant(47) << 0 << 0 << 47;
        QTest::newRow("scripted other code") << 101 << 0 << QVariant(7) << 0 << 0 << 7;
    }

    void failedRead()
    {
        QFETCH(int, nCamera);
        QFETCH(int, nSiteError);
        QFETCH(QVariant, scripted);
        QFETCH(int, nLoginShift);
        QFETCH(int, nChannelShift);
        QFETCH(int, nExpected);
        const QPair<int, int> dome = DeviceOf(101);
        Featurix::PTZAbility ability;
        int nError = -1;
        // A good read comes first so that the record holds real parts. Otherwise the checks at the
        // end would also pass for a record that the failing read never touched.
        QVERIFY(Featurix::PTZAbility::GetPTZAbility(ability, nError, dome.first, dome.second));
        QVERIFY(ability.GetPreset().bPresent);

        // Loads the site a second time, now for the row's own camera and error. In rows without a
        // site error this stores 0 and the camera answers normally unless a script or a shift
        // interferes.
        const QPair<int, int> device = LoadSiteWith(nCamera, [nSiteError](sim::SiteCamera& c) {
            c.ptz.nAbilityError = nSiteError;
        });
        // Set after the good read, because a script set earlier would make that one fail. No count
        // is given, so cleanup() is what takes the answer away again.
        if (scripted.isValid()) StandIn::Script::Instance().SetAnswer("PTZAbility::GetPTZAbility", scripted);
        QVERIFY(!Featurix::PTZAbility::GetPTZAbility(ability, nError, device.first + nLoginShift,
                                                     device.second + nChannelShift));
        QCOMPARE(nError, nExpected);
        // The record must be back to its default state, with none of the parts from the first read
        // left over.
        QVERIFY(ability.IsEmpty());
        QVERIFY(!ability.GetPreset().bPresent && !ability.GetPatrol().bPresent && !ability.GetPattern().bPresent);
        QCOMPARE(StandIn::Journal::Instance().Last("PTZAbility::GetPTZAbility").mapArgs.value("error").toInt(),
                 nExpected);
    }

    // Each part is kept under the two device texts and the channel, apart
    // from the others, until the cache is emptied.
    void partsCache()
    {
        Featurix::Preset preset;
        Featurix::Patrol patrol;
        Featurix::Pattern pattern;
        Featurix::OptElement<std::string> wiper(nullptr);
        // A miss on the freshly emptied cache; init() guarantees this starting state.
        QVERIFY(!Featurix::PTZAbility::GetPresetAbility(preset, kKeyA, kKeyB, 1));

        // The fields are filled in by hand because the cache is tested alone, without a device:
        // what is saved has to come back as it went in.
        Featurix::Preset savedPreset("<Preset/>");
        savedPreset.bPresent = true;
        savedPreset.bPresetNumRange = true;
        savedPreset.nPresetNumMax = 256;
        Featurix::PTZAbility::SavePresetAbility(savedPreset, kKeyA, kKeyB, 1);
        // Only the preset part is cached so far, and only for channel 1.
        QVERIFY(!Featurix::PTZAbility::GetPatrolAbility(patrol, kKeyA, kKeyB, 1));
        // The lookups around this one change a single thing at a time, the part, the channel or
        // the second device text, so each is shown to belong to the key.
        QVERIFY(!Featurix::PTZAbility::GetPresetAbility(preset, kKeyA, kKeyB, 2));
        QVERIFY(!Featurix::PTZAbility::GetPresetAbility(preset, kKeyA, "8", 1));
        QVERIFY(Featurix::PTZAbility::GetPresetAbility(preset, kKeyA, kKeyB, 1));
        QVERIFY(preset.bPresent && preset.bPresetNumRange);
        QCOMPARE(preset.nPresetNumMax, 256);

        Featurix::Patrol savedPatrol;   // an empty part is an entry like any other
        Featurix::PTZAbility::SavePatrolAbility(savedPatrol, kKeyA, kKeyB, 1);
        // Set to true so that the false after the lookup can come only from the saved empty part,
        // which shows that a hit overwrites the caller's value.
        patrol.bPresent = true;
        QVERIFY(Featurix::PTZAbility::GetPatrolAbility(patrol, kKeyA, kKeyB, 1));
        QVERIFY(!patrol.bPresent);

        Featurix::Pattern savedPattern;
        savedPattern.bIdRange = true;
        savedPattern.nIdMin = 1;
        savedPattern.nIdMax = 4;
        Featurix::PTZAbility::SavePatternAbility(savedPattern, kKeyA, kKeyB, 1);
        QVERIFY(Featurix::PTZAbility::GetPatternAbility(pattern, kKeyA, kKeyB, 1));
        QCOMPARE(pattern.nIdMax, 4u);

        Featurix::OptElement<std::string> savedWiper(nullptr);
        savedWiper.bPresent = true;
        savedWiper.vecOptions = {"false"};
        // Attributes are given here although the dome read above returned none, so that the cache
        // is shown to keep both lists.
        savedWiper.vecAttributes = {"x"};
        Featurix::PTZAbility::SaveRemoveWiperStatusAbility(savedWiper, kKeyA, kKeyB, 1);
        QVERIFY(Featurix::PTZAbility::GetRemoveWiperStatusAbility(wiper, kKeyA, kKeyB, 1));
        QVERIFY(wiper.bPresent);
        QCOMPARE(wiper.vecOptions, std::vector<std::string>({"false"}));
        QCOMPARE(wiper.vecAttributes, std::vector<std::string>({"x"}));

        // Cache lookups are journalled too, with the device text and the channel they asked for,
        // and with the hit or miss as the result.
        const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last("PTZAbility::GetRemoveWiperStatusAbility");
        QCOMPARE(entry.mapArgs.value("deviceA").toString(), QString::fromStdString(kKeyA));
        QCOMPARE(entry.mapArgs.value("channel").toInt(), 1);
        QCOMPARE(entry.vResult.toBool(), true);

        // A single call empties all four kinds of part, including those saved at different times
        // above.
        Featurix::PTZAbility::ClearCache();
        QVERIFY(!Featurix::PTZAbility::GetPresetAbility(preset, kKeyA, kKeyB, 1));
        QVERIFY(!Featurix::PTZAbility::GetPatrolAbility(patrol, kKeyA, kKeyB, 1));
        QVERIFY(!Featurix::PTZAbility::GetPatternAbility(pattern, kKeyA, kKeyB, 1));
        QVERIFY(!Featurix::PTZAbility::GetRemoveWiperStatusAbility(wiper, kKeyA, kKeyB, 1));
    }

    // 3D PTZ: the device says yes when one of its domes does; the channel
    // answers for its own camera.
    void threeDimensionalReads()
    {
        const QPair<int, int> device = LoadSiteWith(101, [](sim::SiteCamera& c) {
            // Two separate flags: b3DPtz feeds the answer for the whole device, b3DPtzChannel the
            // one for this camera's channel.
            c.ptz.b3DPtz = true;
            c.ptz.b3DPtzChannel = true;
        });
        Featurix::BasicCapability basic;
        int nError = -1;
        // Takes only the login, since the answer covers the device; the channel read below needs
        // the channel as well.
        QVERIFY(Featurix::BasicCapability::GetBasicCapability(basic, nError, device.first));
        QVERIFY(basic.bSupport3DPTZ);
        Featurix::DynChannelAbility dyn;
        QVERIFY(Featurix::DynChannelAbility::GetDynChannelAbility(dyn, nError, device.first, device.second));
        QVERIFY(dyn.bSupport3DPTZ);

        // The same flags on a fixed camera count for nothing.
        const QPair<int, int> fixed = LoadSiteWith(101, [](sim::SiteCamera& c) {
            c.ptz.bPtz = false;
            c.ptz.b3DPtz = true;
            c.ptz.b3DPtzChannel = true;
        });
        // The same records are used again and still say yes from the first site, so the two
        // negative checks also show that a successful read overwrites the old flag. The
        // device-level "no" further depends on no other dome of that device having 3D PTZ.
        QVERIFY(Featurix::BasicCapability::GetBasicCapability(basic, nError, fixed.first));
        QVERIFY(!basic.bSupport3DPTZ);
        QVERIFY(Featurix::DynChannelAbility::GetDynChannelAbility(dyn, nError, fixed.first, fixed.second));
        QVERIFY(!dyn.bSupport3DPTZ);

        QVERIFY(!Featurix::DynChannelAbility::GetDynChannelAbility(dyn, nError, fixed.first, fixed.second + 40));
        // The int() cast gives both sides of QCOMPARE the same type. For this ability a channel
        // the device lacks is reported as an unknown request.
        QCOMPARE(nError, int(Featurix::DynChannelAbility::kErrorUnknownRequest));
        // Login and channel are valid here, so the failure comes from the script alone, and its
        // number is passed on as the error.
        StandIn::Script::Instance().SetAnswer("DynChannelAbility::GetDynChannelAbility", 1000);
        QVERIFY(!Featurix::DynChannelAbility::GetDynChannelAbility(dyn, nError, fixed.first, fixed.second));
        QCOMPARE(nError, 1000);
    }

    // The device-level answer is kept per device, the channel-level one per
    // channel; each cache empties on its own.
    void threeDimensionalCache()
    {
        bool b3D = true;
        QVERIFY(!Featurix::BasicCapability::GetIsSupper3DPTZAbility(b3D, kKeyA, kKeyB));
        QVERIFY(b3D);   // untouched on a miss
        // False is saved on purpose: the return value tells whether an answer is cached, and the
        // answer itself comes through b3D. A cached "no" must therefore be a hit that sets b3D to
        // false.
        Featurix::BasicCapability::SaveIsSupper3DPTZAbility(false, kKeyA, kKeyB);
        QVERIFY(Featurix::BasicCapability::GetIsSupper3DPTZAbility(b3D, kKeyA, kKeyB));
        QVERIFY(!b3D);
        QVERIFY(!Featurix::BasicCapability::GetIsSupper3DPTZAbility(b3D, kKeyA, "8"));

        QVERIFY(!Featurix::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(b3D, kKeyA, kKeyB, 1));
        // True is saved while b3D is still false from the device-level lookup, so the check after
        // the hit proves that the value came from this cache.
        Featurix::DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(true, kKeyA, kKeyB, 1);
        QVERIFY(Featurix::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(b3D, kKeyA, kKeyB, 1));
        QVERIFY(b3D);
        QVERIFY(!Featurix::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(b3D, kKeyA, kKeyB, 2));

        // The channel cache goes first. The device-level entry under the same two texts must
        // survive this and disappear only when its own class is cleared.
        Featurix::DynChannelAbility::ClearCache();
        QVERIFY(!Featurix::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(b3D, kKeyA, kKeyB, 1));
        QVERIFY(Featurix::BasicCapability::GetIsSupper3DPTZAbility(b3D, kKeyA, kKeyB));
        Featurix::BasicCapability::ClearCache();
        QVERIFY(!Featurix::BasicCapability::GetIsSupper3DPTZAbility(b3D, kKeyA, kKeyB));
    }
};

// Starts the tests under a QCoreApplication without a display. The .moc include that follows is
// needed because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(tst_PTZAbility)
#include "tst_PTZAbility.moc"
