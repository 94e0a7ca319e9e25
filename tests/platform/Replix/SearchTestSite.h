#pragma once
// The site the search and playback tests of the playback library use: the
// default site whose cameras record in files of ten minutes with an alarm
// segment every hour; camera 102's recorder is offline, camera 104 is a
// cloud-service camera.
#include <sim/Site.h>
#include <sim/SiteLoader.h>

namespace ReplixTest {

inline void LoadRecordingSite()
{
    sim::SiteData data = sim::CSiteLoader::DefaultSite();
    for (sim::SiteCamera& camera : data.lstCameras) {
        sim::SiteRecordRule continuous;
        continuous.kind = sim::SiteRecordRule::Kind::Continuous;
        continuous.fileMinutes = 10;
        continuous.fileKind = 1;
        sim::SiteRecordRule alarm;
        alarm.kind = sim::SiteRecordRule::Kind::Event;
        alarm.fileKind = 1;
        alarm.recordType = 2;
        alarm.everySeconds = 3600;
        alarm.atSeconds = 1800;
        alarm.seconds = 120;
        camera.recording.rules = {continuous, alarm};
        camera.recording.daysBack = 3;
        camera.recording.swipeSegments = false;
        camera.tags.clear();
        if (camera.nId == 102) {
            camera.offline = true;
            camera.offlineErrorModule = 1;
            camera.offlineErrorCode = 7;
        }
        if (camera.nId == 104) camera.playback.cameraKind = 100;
    }
    sim::CSite::Instance().Load(data);
}

} // namespace ReplixTest
