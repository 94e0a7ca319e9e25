#include "BaseSearchFile.h"

#include "BaseSearchFileImpl.h"

namespace Replix {

CBaseSearchFile::CBaseSearchFile() : m_pImpl(new CBaseSearchFileImpl) {}
CBaseSearchFile::~CBaseSearchFile() = default;
CBaseSearchFileImpl& CBaseSearchFile::Impl() const { return *m_pImpl; }
bool CBaseSearchFile::RegisterObserver(CSearchObserver*) { return false; }
void CBaseSearchFile::SyncUnregisterObserver(CSearchObserver*) {}
void CBaseSearchFile::InterruptSearch() {}
bool CBaseSearchFile::IsSearching() const { return false; }
void CBaseSearchFile::ClearFiles() {}
bool CBaseSearchFile::GetFiles(std::vector<CPlaybackFile*>& vecFiles) const { vecFiles.clear(); return false; }

} // namespace Replix
