#pragma once
// The tags (labels) of a camera's recordings: a search in given record files
// (a name filters; empty: all), insertion, renaming and deletion. A tag is a
// CPlaybackFile of kind kLabel: its name, its time (begin = end). The tags of
// each camera are kept for the process (the site gives the first ones); the
// list of the last search is in time order and an index names its entry.
//
// Journal: "CSearchLabelFile::<name>"; notifications as for the file search.
// Scripts: "CSearchLabelFile::SearchLabelFiles" false refuses;
// "CSearchLabelFile::InsertLabelFile" false fails.
#include <ctime>
#include <string>
#include <vector>

#include <vantreldesk/ICamera.h>

#include "BaseSearchFile.h"

namespace Replix {

class CSearchLabelFile : public CBaseSearchFile
{
public:
    static constexpr unsigned int kInvalidIndex = 0xFFFFFFFFu;

    CSearchLabelFile();
    ~CSearchLabelFile() override;

    // The tags of the camera inside the files' spans whose name contains
    // strLabelName (empty: all); the outcome by notification.
    bool SearchLabelFiles(const vantreldesk::ICamera* pCamera, std::vector<CPlaybackFile*> vecFiles,
                          const std::string& strLabelName);
    // A tag at tmTime on the camera of the playback nStreamHandle (or of the
    // last search); its index in the tag list (time order), kInvalidIndex on
    // failure. An empty name gets a default one.
    unsigned int InsertLabelFile(time_t tmTime, int nStreamHandle, std::string strName);
    bool ModifyLabelFile(unsigned int uIndex, const std::string& strName);
    bool DeleteLabelFiles(unsigned int uIndex);
};

} // namespace Replix
