/*
 * Builds each dome the first time Find() is asked for its camera, with presets copied from the
 * site's data, and afterwards hands out the same shared object. One mutex guards the map in both
 * Find() and Reset(). A caller that still holds a dome after Reset() keeps the old object, while
 * the next Find() makes a new one.
 */
#include "SimPtzDomes.h"

#include <algorithm>

#include <VantrelGUIToolkit/TextCodec.h>

#include <sim/Site.h>

namespace sim { namespace ptz {

namespace {

// The host's device kind of cloud-service cameras.
constexpr int kCloudDeviceKind = 100;

} // namespace

CSimPtzDomes& CSimPtzDomes::Instance()
{
    static CSimPtzDomes s_domes;
    return s_domes;
}

CSimPtzDomes::CSimPtzDomes()
{
    // A new site has new cameras: the domes of the old one go.
    QObject::connect(&CSite::Instance(), &CSite::SignalSiteLoaded, [this]() { Reset(); });
}

std::shared_ptr<CSimPtzDome> CSimPtzDomes::Find(int nCameraId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_mapDomes.find(nCameraId);
    if (it != m_mapDomes.end()) {
        return it->second;
    }
    SiteCamera camera;
    // A failed lookup leaves nothing in the map, so a later call asks the site again.
    if (nCameraId < 0 || !CSite::Instance().FindCamera(nCameraId, &camera) || !camera.ptz.bPtz) {
        return nullptr;
    }
    int nPresetMax = camera.ptz.nPresetMax > 0 ? camera.ptz.nPresetMax : kDefaultPresetMax;
    if (camera.ptz.nDeviceKind == kCloudDeviceKind) {
        // A cloud camera's bound is raised but never lowered: 128 becomes 300, 500 stays 500.
        nPresetMax = std::max(nPresetMax, kDefaultPresetMax);
    }
    auto pDome = std::make_shared<CSimPtzDome>(nCameraId, nPresetMax);
    for (const SitePtzPreset& preset : camera.ptz.lstPresets) {
        DomePosition pos;
        pos.dPan = preset.dPan;
        pos.dTilt = preset.dTilt;
        pos.dZoom = preset.dZoom;
        pDome->StorePreset(preset.nNumber, pos);
        pDome->SetPresetName(preset.nNumber, VantrelGUIToolkit::ConvertFromUnicode(preset.strName).toStdString());
    }
    // The lock has been held since the lookup, so two threads cannot each build a dome for one
    // camera.
    m_mapDomes.emplace(nCameraId, pDome);
    return pDome;
}

bool CSimPtzDomes::Position(int nCameraId, DomePosition* pOut)
{
    const std::shared_ptr<CSimPtzDome> pDome = Find(nCameraId);
    if (!pDome) {
        return false;
    }
    if (pOut) {
        *pOut = pDome->Position();
    }
    return true;
}

void CSimPtzDomes::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapDomes.clear();
}

}} // namespace sim::ptz
