#pragma once
// The record-file search of a camera over a time range: kSearchStarted, then
// kSearchSucceeded with the files overlapping the range in time order, or
// kSearchFailed with the error (camera offline, scripted failure).
//
// Journal: library "Replix", calls "CSearchFileCamera::<name>"; each
// notification as "SearchStateChanged" with its code and thread.
// Scripts: "CSearchFileCamera::SearchRecordFiles" answers false (refused at
// once, the host's last error set) or a number (the search starts and fails
// with that error code). "CSearchFileCamera::SearchDelay" (milliseconds)
// holds the worker between kSearchStarted and the result; an interrupt ends
// the wait.
// "CSearchFileCamera::TelunoNotifications" (a list of codes 12-14) sends
// those codes after kSearchStarted.
#include <cstdint>
#include <ctime>
#include <string>

#include "BaseSearchFile.h"
#include "SearchCameraRecordFilesParam.h"

namespace Replix {

class CSearchFileCamera : public CBaseSearchFile
{
public:
    CSearchFileCamera();
    ~CSearchFileCamera() override;

    // True when the search started (the outcome follows by notification); a
    // running search is interrupted and the files cleared first.
    bool SearchRecordFiles(const SearchCameraRecordFilesParam& param);
    // The cloud-service session of the last search of a cloud camera; empty else.
    std::string GetTelunoSession() const;
    void FreeSession();
    // The size in bytes of the found files that overlap [tmStart, tmEnd].
    uint64_t CalculateTotalSizeByTime(time_t tmStart, time_t tmEnd) const;
};

} // namespace Replix
