#pragma once
// A search object of the playback library: searches on a worker thread of
// its own and tells its observers how the search went; the files found stay
// with the object until ClearFiles or the next search.
//
// Threads: every operation is called on the GUI thread; the observers run on
// the search's worker. SyncUnregisterObserver returns after a running call of
// the observer; none comes after it, nor after the object is destroyed.
// InterruptSearch returns once the search has stopped (kSearchInterrupted may
// come before it returns, nothing after).
#include <memory>
#include <vector>

#include "PlaybackFile.h"
#include "SearchObserver.h"

namespace Replix {

class CBaseSearchFileImpl;

class CBaseSearchFile
{
public:
    CBaseSearchFile();
    virtual ~CBaseSearchFile();   // interrupts a running search
    CBaseSearchFile(const CBaseSearchFile&) = delete;
    CBaseSearchFile& operator=(const CBaseSearchFile&) = delete;

    bool RegisterObserver(CSearchObserver* pObserver);
    void SyncUnregisterObserver(CSearchObserver* pObserver);

    void InterruptSearch();
    bool IsSearching() const;
    // Frees the files found.
    void ClearFiles();
    // The files found, in time order (owned by this object); false while a
    // search runs or when the last one did not succeed.
    bool GetFiles(std::vector<CPlaybackFile*>& vecFiles) const;

protected:
    CBaseSearchFileImpl& Impl() const;

private:
    std::unique_ptr<CBaseSearchFileImpl> m_pImpl;
};

} // namespace Replix
