/*
 * Forwards the operations of a search object to its inner state and journals them, apart from the
 * plain IsSearching query. The worker, the observers and the list of files live in
 * CBaseSearchFileImpl; this layer adds the order of steps and the values recorded.
 */
#include "BaseSearchFile.h"

#include "BaseSearchFileImpl.h"
#include "LibraryReport.h"

namespace Replix {

namespace {

using detail::Pointer;

} // namespace

CBaseSearchFile::CBaseSearchFile() : m_pImpl(new CBaseSearchFileImpl) {}

// Defined here because unique_ptr can delete CBaseSearchFileImpl only where that type is complete;
// the header just declares it.
CBaseSearchFile::~CBaseSearchFile() = default;

CBaseSearchFileImpl& CBaseSearchFile::Impl() const
{
    return *m_pImpl;
}

bool CBaseSearchFile::RegisterObserver(CSearchObserver* pObserver)
{
    const bool bOk = m_pImpl->observers.Register(pObserver);
    m_pImpl->Record("RegisterObserver", {{"observer", Pointer(pObserver)}}, bOk);
    return bOk;
}

void CBaseSearchFile::SyncUnregisterObserver(CSearchObserver* pObserver)
{
    const bool bFound = m_pImpl->observers.SyncUnregister(pObserver);
    m_pImpl->Record("SyncUnregisterObserver", {{"observer", Pointer(pObserver)}}, bFound);
}

void CBaseSearchFile::InterruptSearch()
{
    // Read before Interrupt, which clears the running flag; afterwards the journal would record
    // false every time.
    const bool bWasRunning = m_pImpl->IsRunning();
    m_pImpl->Interrupt();
    m_pImpl->Record("InterruptSearch", {{"running", bWasRunning}});
}

bool CBaseSearchFile::IsSearching() const
{
    return m_pImpl->IsRunning();
}

void CBaseSearchFile::ClearFiles()
{
    m_pImpl->ClearFiles();
    m_pImpl->Record("ClearFiles", {});
}

bool CBaseSearchFile::GetFiles(std::vector<CPlaybackFile*>& vecFiles) const
{
    vecFiles.clear();
    bool bOk = false;
    // Start keeps the previous search's files, so without this test they would pass for the
    // running search's result.
    if (!m_pImpl->IsRunning()) {
        std::lock_guard<std::mutex> lock(m_pImpl->mutexFiles);
        bOk = m_pImpl->bHaveFiles;
        for (const std::unique_ptr<CPlaybackFile>& p : m_pImpl->vecFiles) {
            vecFiles.push_back(p.get());
        }
    }
    m_pImpl->Record("GetFiles", {{"count", static_cast<int>(vecFiles.size())}}, bOk);
    return bOk;
}

} // namespace Replix
