#pragma once
// The registries of the playback library's two observer kinds.
#include "ObserverRegistry.h"
#include "PlaybackObserver.h"
#include "SearchObserver.h"

namespace Replix {

typedef CObserverRegistry<CPlaybackObserver> CPlaybackObserverRegistry;
typedef CObserverRegistry<CSearchObserver> CSearchObserverRegistry;

} // namespace Replix
