#pragma once
// The inner state of a playback (CBasePlayback, CPlaybackCamera); not part
// of the library's interface.
namespace Replix {

class CBasePlaybackImpl
{
public:
};

} // namespace Replix
