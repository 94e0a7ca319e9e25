#include "PlaybackObservers.h"

// The registries' code lives in this library.
template class Avcore::CCallbackRegistry<Replix::CPlaybackObserver>;
template class Avcore::CCallbackRegistry<Replix::CSearchObserver>;
