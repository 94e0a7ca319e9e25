/*
 * Finds, adds, renames and deletes the tags of a camera in two places: CLabelStore, which holds
 * them by camera, and the search object's own list, whose positions are the indexes callers use. A
 * search fills the list from the store on a worker. The editing calls do their work before they
 * return, changing the store first and then the list under mutexFiles. Renaming and deletion use
 * the camera remembered from the last search.
 */
#include "SearchLabelFile.h"

#include <algorithm>

#include <QDateTime>

#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>

#include "BasePlaybackImpl.h"
#include "BaseSearchFileImpl.h"
#include "LabelStore.h"
#include "LibraryReport.h"

namespace Replix {

namespace {

const QString kLibrary = detail::LibraryName();
using detail::ReportError;

enum ErrorCode : int {
    kErrorNoCamera = 31,
    kErrorRefused = 32,
    kErrorNoTag = 33
};

QString FromLocal(const std::string& str)
{
    return VantrelGUIToolkit::ConvertToUnicode(str.c_str());
}

std::string ToLocal(const QString& str)
{
    return VantrelGUIToolkit::ConvertFromUnicode(str).toStdString();
}

// Time and name together tell the store which tag is meant, so this has to be built while the file
// still has its old name.
CLabelStore::Tag TagOf(const CPlaybackFile& file)
{
    return CLabelStore::Tag{static_cast<qint64>(file.GetFileBegTime()), FromLocal(file.GetFileName())};
}

} // namespace

CSearchLabelFile::CSearchLabelFile()
{
    Impl().strClass = QStringLiteral("CSearchLabelFile");
}

CSearchLabelFile::~CSearchLabelFile() = default;

bool CSearchLabelFile::SearchLabelFiles(const vantreldesk::ICamera* pCamera, std::vector<CPlaybackFile*> vecFiles,
                                        const std::string& strLabelName)
{
    static const QString kCall = QStringLiteral("CSearchLabelFile::SearchLabelFiles");
    CBaseSearchFileImpl& d = Impl();
    d.Interrupt();
    d.ClearFiles();
    QVariantMap mapArgs{{"files", static_cast<int>(vecFiles.size())}, {"name", FromLocal(strLabelName)}};
    if (!pCamera) {
        ReportError(kErrorNoCamera, QStringLiteral("No camera to search."));
        d.Record("SearchLabelFiles", mapArgs, false);
        return false;
    }
    d.struCamera = pCamera->GetCameraStruct();
    const int nCameraId = pCamera->GetCameraID();
    mapArgs.insert("cameraId", nCameraId);
    if (!StandIn::Script::Instance().AnswerOr<bool>(kCall, true)) {
        ReportError(kErrorRefused, QStringLiteral("The device refused the tag search."));
        d.Record("SearchLabelFiles", mapArgs, false);
        return false;
    }
    // The spans to search in, taken now: the caller's files may go meanwhile.
    QVector<QPair<qint64, qint64>> vecSpans;
    // A null entry gives no span. With no spans at all the search still runs but finds nothing, as
    // a tag has to lie in one of the files.
    for (const CPlaybackFile* p : vecFiles) {
        if (p) vecSpans.push_back(qMakePair<qint64, qint64>(p->GetFileBegTime(), p->GetFileEndTime()));
    }
    const QString strName = FromLocal(strLabelName);
    const vantreldesk::CameraStruct struCamera = d.struCamera;
    // The call goes into the journal before the notifications of its search.
    d.Record("SearchLabelFiles", mapArgs, true);
    d.Start([&d, struCamera, nCameraId, vecSpans, strName] {
        d.Notify(struCamera, CSearchObserver::kSearchStarted);
        std::vector<std::unique_ptr<CPlaybackFile>> vecFound;
        for (const CLabelStore::Tag& t : CLabelStore::Instance().Tags(nCameraId)) {
            const bool bInFile = std::any_of(vecSpans.begin(), vecSpans.end(), [&t](const QPair<qint64, qint64>& s) {
                // The end of a span is exclusive: with files from 100 to 200 and 200 to 300, a tag
                // at 200 belongs to the second only. any_of also lists a tag just once where spans
                // overlap.
                return s.first <= t.nUtc && t.nUtc < s.second;
            });
            if (bInFile && (strName.isEmpty() || t.strName.contains(strName))) {
                vecFound.emplace_back(new CLabelFile(t.nUtc, t.nUtc, ToLocal(t.strName)));
            }
        }
        if (d.Interrupted()) {
            d.Notify(struCamera, CSearchObserver::kSearchInterrupted, 0, 0, true);
        } else {
            d.SetFiles(std::move(vecFound));
            d.Notify(struCamera, CSearchObserver::kSearchSucceeded, 0, 0, true);
        }
    });
    return true;
}

unsigned int CSearchLabelFile::InsertLabelFile(time_t tmTime, int nStreamHandle, std::string strName)
{
    static const QString kCall = QStringLiteral("CSearchLabelFile::InsertLabelFile");
    CBaseSearchFileImpl& d = Impl();
    // The camera of the playback comes first; a negative answer falls back to the camera of the
    // last search, and if that is negative too, the insertion fails below.
    int nCameraId = CBasePlaybackImpl::CameraOfStreamHandle(nStreamHandle);
    if (nCameraId < 0) nCameraId = d.struCamera.nCameraID;
    QString strTag = FromLocal(strName);
    if (strTag.isEmpty()) {
        // The default name is built from the UTC time: tmTime 0 gives "Tag 1970-01-01 00:00:00".
        strTag = QStringLiteral("Tag ") + QDateTime::fromSecsSinceEpoch(tmTime, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    QVariantMap mapArgs{{"time", static_cast<qlonglong>(tmTime)}, {"streamHandle", nStreamHandle},
                        {"cameraId", nCameraId}, {"name", strTag}};
    unsigned int uIndex = kInvalidIndex;
    if (nCameraId < 0) {
        ReportError(kErrorNoCamera, QStringLiteral("No camera to tag."));
    } else if (!StandIn::Script::Instance().AnswerOr<bool>(kCall, true)) {
        ReportError(kErrorRefused, QStringLiteral("The device refused the tag."));
    } else {
        CLabelStore::Instance().Insert(nCameraId, CLabelStore::Tag{static_cast<qint64>(tmTime), strTag});
        std::lock_guard<std::mutex> lock(d.mutexFiles);
        // upper_bound needs the list ordered by begin time and puts the new tag behind those of
        // the same time. With tags at 10, 20, 20 and 30, a new one at 20 gets index 3 and the one
        // at 30 moves to 4, so indexes a caller kept from before may have shifted.
        const auto it = std::upper_bound(d.vecFiles.begin(), d.vecFiles.end(), tmTime,
            [](time_t t, const std::unique_ptr<CPlaybackFile>& p) { return t < p->GetFileBegTime(); });
        uIndex = static_cast<unsigned int>(it - d.vecFiles.begin());
        d.vecFiles.emplace(it, new CLabelFile(tmTime, tmTime, ToLocal(strTag)));
        d.bHaveFiles = true;
    }
    d.Record("InsertLabelFile", mapArgs, uIndex);
    return uIndex;
}

bool CSearchLabelFile::ModifyLabelFile(unsigned int uIndex, const std::string& strName)
{
    CBaseSearchFileImpl& d = Impl();
    bool bOk = false;
    {
        std::lock_guard<std::mutex> lock(d.mutexFiles);
        if (uIndex < d.vecFiles.size()) {
            CPlaybackFile& file = *d.vecFiles[uIndex];
            // The store comes first, since TagOf reads the old name that SetFileName replaces. An
            // empty name gets no default here, unlike in InsertLabelFile.
            CLabelStore::Instance().Rename(d.struCamera.nCameraID, TagOf(file), FromLocal(strName));
            file.SetFileName(strName);
            bOk = true;
        }
    }
    if (!bOk) ReportError(kErrorNoTag, QStringLiteral("No such tag."));
    d.Record("ModifyLabelFile", {{"index", uIndex}, {"name", FromLocal(strName)}}, bOk);
    return bOk;
}

bool CSearchLabelFile::DeleteLabelFiles(unsigned int uIndex)
{
    CBaseSearchFileImpl& d = Impl();
    bool bOk = false;
    {
        std::lock_guard<std::mutex> lock(d.mutexFiles);
        if (uIndex < d.vecFiles.size()) {
            // TagOf reads the entry, so this has to come before the erase, which destroys the file
            // object. Later tags move down by one: after index 1 is deleted, the old index 2 is 1.
            CLabelStore::Instance().Remove(d.struCamera.nCameraID, TagOf(*d.vecFiles[uIndex]));
            d.vecFiles.erase(d.vecFiles.begin() + uIndex);
            bOk = true;
        }
    }
    if (!bOk) ReportError(kErrorNoTag, QStringLiteral("No such tag."));
    d.Record("DeleteLabelFiles", {{"index", uIndex}}, bOk);
    return bOk;
}

} // namespace Replix
