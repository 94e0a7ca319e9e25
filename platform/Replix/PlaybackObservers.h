#pragma once
// The registries of the playback library's two observer kinds.
#include <Avcore/CallbackRegistry.h>

#include "PlaybackObserver.h"
#include "SearchObserver.h"

namespace Replix {

// Register, SyncUnregister (returns after a running call of the observer),
// Notify (on the library's threads).
typedef Avcore::CCallbackRegistry<CPlaybackObserver> CPlaybackObserverRegistry;
typedef Avcore::CCallbackRegistry<CSearchObserver> CSearchObserverRegistry;

} // namespace Replix
