#include "SearchFileCamera.h"

namespace Replix {

CSearchFileCamera::CSearchFileCamera() = default;
CSearchFileCamera::~CSearchFileCamera() = default;
bool CSearchFileCamera::SearchRecordFiles(const SearchCameraRecordFilesParam&) { return false; }
std::string CSearchFileCamera::GetTelunoSession() const { return std::string(); }
void CSearchFileCamera::FreeSession() {}
uint64_t CSearchFileCamera::CalculateTotalSizeByTime(time_t, time_t) const { return 0; }

} // namespace Replix
