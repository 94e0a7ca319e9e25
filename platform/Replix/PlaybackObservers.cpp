#include "PlaybackObservers.h"

namespace Replix {

// The registries' code lives in this library.
template class CObserverRegistry<CPlaybackObserver>;
template class CObserverRegistry<CSearchObserver>;

} // namespace Replix
