#pragma once
// The default site loaded with one camera changed, for the tests of the
// device libraries that address a camera by its device's login and channel.
//
//   const QPair<int, int> device = TestSupport::LoadSiteWith(104, [](sim::SiteCamera& c) { c.bZeroChannel = true; });
#include <functional>

#include <QPair>

#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>

namespace TestSupport {

// Loads the default site with camera nId changed; (login, channel) of its
// device, (-1, -1) when the site has no such camera.
inline QPair<int, int> LoadSiteWith(int nId, const std::function<void(sim::SiteCamera&)>& fnEdit)
{
    sim::SiteData data = sim::CSiteLoader::DefaultSite();
    QPair<int, int> device(-1, -1);
    for (sim::SiteCamera& c : data.lstCameras) {
        if (c.nId != nId) continue;
        fnEdit(c);
        device = qMakePair(sim::CSimCamera::LoginOf(c), c.nChannel);
    }
    sim::CSite::Instance().Load(data);
    return device;
}

} // namespace TestSupport
