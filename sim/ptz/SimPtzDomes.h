#pragma once
// The simulated PTZ domes of the site, one per camera that the site has as
// a dome, made on first use (with the presets the site gives it) and kept
// until the site is replaced (or Reset()). The PTZ stand-in commands them; every live stream of a dome's
// camera shows where it looks. Thread-safe.
#include <map>
#include <memory>
#include <mutex>

#include "SimPtzDome.h"

namespace sim { namespace ptz {

class CSimPtzDomes
{
public:
    static CSimPtzDomes& Instance();

    // The dome of the camera; null when the site has no such camera or it
    // is no PTZ dome.
    std::shared_ptr<CSimPtzDome> Find(int nCameraId);
    // Where the camera's dome looks; false when it has none.
    bool Position(int nCameraId, DomePosition* pOut);
    // Forgets every dome (positions, presets, routes, patterns).
    void Reset();

    // The highest preset number of a dome: the site's bound, 300 when it
    // gives none and for cloud-service cameras (which number up to 300).
    static constexpr int kDefaultPresetMax = 300;

private:
    CSimPtzDomes();
    std::mutex m_mutex;
    std::map<int, std::shared_ptr<CSimPtzDome>> m_mapDomes;
};

}} // namespace sim::ptz
