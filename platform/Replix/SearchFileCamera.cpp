/*
 * Searches the recordings of one camera on a worker and adds up the sizes of the files found. The
 * calling thread ends the old search, checks the camera, collects the scripted answers and the
 * site's offline state, and journals the call; the worker then sends the notifications and stores
 * the list. Both sides share the object behind Impl(), whose file list is guarded by mutexFiles. A
 * cloud camera also gets a session name, kept until FreeSession or a later search replaces it.
 */
#include "SearchFileCamera.h"

#include <QDateTime>
#include <QVariantList>

#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>

#include <sim/Site.h>
#include <sim/video/RecordSchedule.h>

#include "BaseSearchFileImpl.h"
#include "LibraryReport.h"

namespace Replix {

namespace {

const QString kLibrary = detail::LibraryName();
using detail::ReportError;

// The library's error numbers.
enum ErrorCode : int {
    kErrorNoCamera = 21,
    kErrorRefused = 22
};

// The error module of a scripted failure of the device.
constexpr int kModuleDevice = 1;

} // namespace

CSearchFileCamera::CSearchFileCamera()
{
    Impl().strClass = QStringLiteral("CSearchFileCamera");
}

CSearchFileCamera::~CSearchFileCamera() = default;

bool CSearchFileCamera::SearchRecordFiles(const SearchCameraRecordFilesParam& param)
{
    static const QString kCall = QStringLiteral("CSearchFileCamera::SearchRecordFiles");
    CBaseSearchFileImpl& d = Impl();
    // Both steps come before the checks, so even a call that then returns false ends the old
    // search and empties its list.
    d.Interrupt();
    d.ClearFiles();
    QVariantMap mapArgs{{"from", static_cast<qlonglong>(param.tmStart)}, {"to", static_cast<qlonglong>(param.tmEnd)},
                        {"streamType", param.nStreamType}, {"fileType", param.nFileType},
                        {"lockedType", param.nLockedType}, {"atmInfoType", static_cast<int>(param.enumATMInfoType)},
                        {"tradeType", param.nTradeType}, {"value", param.uValue}, {"flag", param.bFlag}};
    if (!param.pCamera) {
        ReportError(kErrorNoCamera, QStringLiteral("No camera to search."));
        d.Record("SearchRecordFiles", mapArgs, false);
        return false;
    }
    d.struCamera = param.pCamera->GetCameraStruct();
    const int nCameraId = param.pCamera->GetCameraID();
    mapArgs.insert("cameraId", nCameraId);

    // A scripted false refuses at once; a scripted number is the error code
    // the search then fails with.
    int nScriptedError = 0;
    // A scripted true changes nothing, nor does the number 0: both leave nScriptedError at 0. A
    // refusal returns before the worker starts, so no notification follows it.
    QVariant vScripted;
    if (StandIn::Script::Instance().TakeAnswer(kCall, &vScripted)) {
        if (vScripted.type() == QVariant::Bool) {
            if (!vScripted.toBool()) {
                ReportError(kErrorRefused, QStringLiteral("The device refused the search."));
                mapArgs.insert("scriptedFailure", true);
                d.Record("SearchRecordFiles", mapArgs, false);
                return false;
            }
        } else {
            nScriptedError = vScripted.toInt();
        }
    }
    // A recorder the site marks offline fails the search with its error.
    sim::SiteCamera siteCamera;
    const bool bOffline = sim::CSite::Instance().FindCamera(nCameraId, &siteCamera) && siteCamera.offline;
    const int nOfflineModule = siteCamera.offlineErrorModule;
    const int nOfflineCode = siteCamera.offlineErrorCode;

    static qint64 s_nSerial = 0;
    // The serial is shared by the searches of the whole process and moves on only for cloud
    // cameras: a first search of cloud camera 7 gives teluno-7-1, a next one of cloud camera 9
    // teluno-9-2. Any other camera empties the session.
    d.strSession = d.struCamera.IsCloudCamera()
        ? QStringLiteral("teluno-%1-%2").arg(nCameraId).arg(++s_nSerial).toStdString() : std::string();

    QVariantList lstTeluno;
    {
        QVariant v;
        // Asked for here and not in the worker, so the answers follow the order of the calls, not
        // the timing of threads.
        if (StandIn::Script::Instance().TakeAnswer(QStringLiteral("CSearchFileCamera::TelunoNotifications"), &v)) {
            lstTeluno = v.toList();
        }
    }
    const int nDelayMs = StandIn::Script::Instance().AnswerOr<int>(QStringLiteral("CSearchFileCamera::SearchDelay"), 0);
    // The worker gets copies, since param belongs to the caller and may be gone once this method
    // returns. p.pCamera is still the caller's pointer and must not be used there. d is held by
    // reference and has to outlive the worker.
    const vantreldesk::CameraStruct struCamera = d.struCamera;
    const SearchCameraRecordFilesParam p = param;
    // The call goes into the journal before the notifications of its search.
    d.Record("SearchRecordFiles", mapArgs, true);
    d.Start([&d, struCamera, p, nCameraId, bOffline, nOfflineModule, nOfflineCode, nScriptedError, lstTeluno, nDelayMs] {
        d.Notify(struCamera, CSearchObserver::kSearchStarted);
        for (const QVariant& v : lstTeluno) {
            d.Notify(struCamera, v.toInt());
        }
        // The device takes its time (a scripted delay), unless interrupted.
        if (!d.Sleep(nDelayMs)) {
            d.Notify(struCamera, CSearchObserver::kSearchInterrupted, 0, 0, true);
            return;
        }
        const QVector<sim::video::RecordFile> vecFound =
            sim::video::FilesFor(nCameraId, p.tmStart, p.tmEnd, QDateTime::currentSecsSinceEpoch());
        std::vector<std::unique_ptr<CPlaybackFile>> vecFiles;
        vecFiles.reserve(static_cast<size_t>(vecFound.size()));
        for (const sim::video::RecordFile& f : vecFound) {
            if (p.nFileType != 255 && f.nRecordType != p.nFileType) continue;
            vecFiles.push_back(CPlaybackFile::Create(f.nFileKind, f.nBegin, f.nEnd,
                VantrelGUIToolkit::ConvertFromUnicode(f.strName).toStdString(), f.nSize, f.nRecordType, f.bATM));
        }
        // Checked again, because an interrupt may come after the wait, while the files are being
        // built. It goes ahead of a failure, and in both cases no files are stored.
        if (d.Interrupted()) {
            d.Notify(struCamera, CSearchObserver::kSearchInterrupted, 0, 0, true);
        } else if (bOffline || nScriptedError != 0) {
            // An offline recorder outweighs a scripted error. With the recorder online, a scripted
            // 17 is sent as module kModuleDevice, code 17.
            d.Notify(struCamera, CSearchObserver::kSearchFailed, bOffline ? nOfflineModule : kModuleDevice,
                     bOffline ? nOfflineCode : nScriptedError, true);
        } else {
            // The list has to be in place before the notification, as an observer may fetch the
            // files once it hears of success.
            d.SetFiles(std::move(vecFiles));
            d.Notify(struCamera, CSearchObserver::kSearchSucceeded, 0, 0, true);
        }
    });
    return true;
}

std::string CSearchFileCamera::GetTelunoSession() const
{
    // The journal learns only whether there is a session, not its text.
    Impl().Record("GetTelunoSession", {}, !Impl().strSession.empty());
    return Impl().strSession;
}

void CSearchFileCamera::FreeSession()
{
    Impl().Record("FreeSession", {{"hadSession", !Impl().strSession.empty()}});
    Impl().strSession.clear();
}

uint64_t CSearchFileCamera::CalculateTotalSizeByTime(time_t tmStart, time_t tmEnd) const
{
    CBaseSearchFileImpl& d = Impl();
    uint64_t nTotal = 0;
    {
        std::lock_guard<std::mutex> lock(d.mutexFiles);
        for (const std::unique_ptr<CPlaybackFile>& p : d.vecFiles) {
            // A file that overlaps counts with its full size, not a share of it. A file from 100
            // to 200 counts for a range ending at 100 but not for one starting at 200.
            if (p->GetFileBegTime() <= tmEnd && tmStart < p->GetFileEndTime()) {
                nTotal += p->GetFileSize();
            }
        }
    }
    d.Record("CalculateTotalSizeByTime", {{"from", static_cast<qlonglong>(tmStart)},
                                          {"to", static_cast<qlonglong>(tmEnd)}},
             static_cast<qulonglong>(nTotal));
    return nTotal;
}

} // namespace Replix
