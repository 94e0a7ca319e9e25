#include "SearchLabelFile.h"

namespace Replix {

CSearchLabelFile::CSearchLabelFile() = default;
CSearchLabelFile::~CSearchLabelFile() = default;
bool CSearchLabelFile::SearchLabelFiles(const vantreldesk::ICamera*, std::vector<CPlaybackFile*>, const std::string&) { return false; }
unsigned int CSearchLabelFile::InsertLabelFile(time_t, int, std::string) { return kInvalidIndex; }
bool CSearchLabelFile::ModifyLabelFile(unsigned int, const std::string&) { return false; }
bool CSearchLabelFile::DeleteLabelFiles(unsigned int) { return false; }

} // namespace Replix
