/*
 * Binds a camera's recorded files to a playback source, runs that source forward or in reverse,
 * and turns its callbacks into notifications, overlays, thermometry data and clip frames. Control
 * runs from Bind through Start and Stop to Unbind; Bind and Start first end what was there before.
 * Notifications are queued, by Post or by the clip's completion callback, and Deliver then
 * journals them and hands them to the observers on the queue's side. The process-wide set of
 * playbacks and the map of running stream handles share one mutex and serve the static calls.
 */
#include "BasePlaybackImpl.h"

#include "ConvertedStream.h"
#include "ThermalRules.h"

#include <chrono>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <QPainter>

#include <Avcore/SharpDrawing.h>
#include <GdiPainterDC.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>

#include <sim/Site.h>
#include <sim/video/ThermalBlock.h>

#include "LibraryReport.h"

namespace Replix {

namespace {

const QString kLibrary = detail::LibraryName();
using detail::ReportError;

// The library's error numbers, reported to the host with each failure.
enum ErrorCode : int {
    kErrorNotBound = 1,
    kErrorNoRecording = 2,
    kErrorRefused = 3,
    kErrorClipWrite = 4
};
// The error module of the failures the library notifies itself.
constexpr int kLibraryModule = 3;

// Guards both All and HandleCameras. It is not recursive, and Start and InjectAll call Post while
// holding it, so Post must not lock it. The function-local statics here are built on first use,
// which keeps them independent of the initialisation order of other source files.
std::mutex& AllMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

// Every playback object of the process, and the stream handles of the running ones.
std::set<CBasePlaybackImpl*>& All()
{
    static std::set<CBasePlaybackImpl*> s_set;
    return s_set;
}

// Maps a stream handle to its camera id. An entry lives from a successful Start until ReleaseRun.
std::map<int, int>& HandleCameras()
{
    static std::map<int, int> s_map;
    return s_map;
}

// Gives 1, 2, 3 and so on. A start that the source then rejects has already used up its number, so
// the ports of successful playbacks can have gaps.
long NextPort()
{
    static std::atomic<long> s_nPort{1};
    return s_nPort++;
}

int NextStreamHandle()
{
    static std::atomic<int> s_nHandle{1};
    return s_nHandle++;
}

QString ThreadName()
{
    std::ostringstream s;
    s << std::this_thread::get_id();
    return QString::fromStdString(s.str());
}

} // namespace

std::atomic<bool> CBasePlaybackImpl::s_bManualPacing{false};

CBasePlaybackImpl::CBasePlaybackImpl()
{
    // The queue must exist before the object enters the set, because InjectAll and
    // WaitAllDelivered use pQueue of whatever they find there.
    pQueue.reset(new CNotificationQueue([this](const CPlaybackObserver::Param& param) { Deliver(param); }));
    std::lock_guard<std::mutex> lock(AllMutex());
    All().insert(this);
}

CBasePlaybackImpl::~CBasePlaybackImpl()
{
    {
        // Leaving the set comes first, so that a walk under the mutex cannot meet an object that
        // is being torn down.
        std::lock_guard<std::mutex> lock(AllMutex());
        All().erase(this);
    }
    Unbind();
    // The clip's writing thread posts its result to pQueue, so it has to be joined before the
    // queue stops. Unbind above may be what ended that clip.
    clip.Join();
    pQueue->Stop();
}

void CBasePlaybackImpl::Record(const char* szCall, const QVariantMap& mapArgs, const QVariant& vResult) const
{
    StandIn::Journal::Instance().Record(kLibrary, QStringLiteral("CBasePlayback::") + QLatin1String(szCall),
                                        mapArgs, vResult);
}

// Gives -1 for a handle that was never issued or whose playback has been released.
int CBasePlaybackImpl::CameraOfStreamHandle(int nStreamHandle)
{
    std::lock_guard<std::mutex> lock(AllMutex());
    const auto it = HandleCameras().find(nStreamHandle);
    return it == HandleCameras().end() ? -1 : it->second;
}

int CBasePlaybackImpl::InjectAll(uint32_t nCameraID, int nCode, int nErrorModule, int nErrorCode)
{
    std::lock_guard<std::mutex> lock(AllMutex());
    int n = 0;
    for (CBasePlaybackImpl* p : All()) {
        // The bBound test matters beyond speed: an unbound object has camera id -1, which the cast
        // turns into 4294967295 and which would match a request for that id. A bound playback
        // takes the notification even when it is not running.
        if (p->bBound && static_cast<uint32_t>(p->nCameraId) == nCameraID) {
            p->Post(nCode, -1, -1, nErrorModule, nErrorCode);
            ++n;
        }
    }
    return n;
}

int CBasePlaybackImpl::RunningCount()
{
    std::lock_guard<std::mutex> lock(AllMutex());
    int n = 0;
    for (CBasePlaybackImpl* p : All()) {
        if (p->IsRunning()) ++n;
    }
    return n;
}

bool CBasePlaybackImpl::TickAll(int nFrames, int nTimeoutMs)
{
    // Works on a copy so that the waits below do not hold the mutex that Start and Stop need. The
    // playbacks must therefore stay alive until this returns.
    std::vector<CBasePlaybackImpl*> vecNow;
    {
        std::lock_guard<std::mutex> lock(AllMutex());
        vecNow.assign(All().begin(), All().end());
    }
    bool bOk = true;
    // Frames are granted to every running playback before any wait, so the playbacks advance side
    // by side instead of one after another.
    for (CBasePlaybackImpl* p : vecNow) {
        if (p->pSource && p->IsRunning()) p->pSource->Tick(nFrames);
    }
    for (CBasePlaybackImpl* p : vecNow) {
        // The wait stands left of bOk so that an earlier timeout does not skip it. The source must
        // be idle before the queue is waited for, since showing frames can post notifications.
        // nTimeoutMs goes to each wait separately: two bound playbacks at 5000 ms make four waits
        // of up to 5000 ms.
        if (p->pSource) bOk = p->pSource->WaitIdle(nTimeoutMs) && bOk;
        bOk = p->pQueue->WaitDelivered(nTimeoutMs) && bOk;
    }
    return bOk;
}

bool CBasePlaybackImpl::WaitAllDelivered(int nTimeoutMs)
{
    std::lock_guard<std::mutex> lock(AllMutex());
    bool bOk = true;
    for (CBasePlaybackImpl* p : All()) {
        bOk = p->pQueue->WaitDelivered(nTimeoutMs) && bOk;
    }
    return bOk;
}

bool CBasePlaybackImpl::Bind(WId hWndNew, const vantreldesk::CameraStruct& struNew,
                             const std::vector<CPlaybackFile*>& vecNew)
{
    Unbind();
    hWnd = hWndNew;
    struCamera = struNew;
    nCameraId = struNew.nCameraID;
    for (const CPlaybackFile* p : vecNew) {
        // Null entries are dropped from both lists, which keeps vecFiles and vecRecordFiles index
        // for index the same. Given A, null, B, file B has index 1 in both, and OnSourceNotify
        // relies on that when it looks up the source's file index.
        if (!p) continue;
        vecFiles.push_back(p->Clone());
        sim::video::RecordFile f;
        f.nBegin = p->GetFileBegTime();
        f.nEnd = p->GetFileEndTime();
        f.nFileKind = p->GetFileKind();
        if (const CContinuousFile* pc = dynamic_cast<const CContinuousFile*>(p)) {
            f.nRecordType = pc->GetRecordType();
            f.bATM = pc->IsATM();
        } else if (const CTelunoFile* pt = dynamic_cast<const CTelunoFile*>(p)) {
            f.nRecordType = pt->GetRecordType();
        }
        f.strName = VantrelGUIToolkit::ConvertToUnicode(p->GetFileName().c_str());
        f.nSize = p->GetFileSize();
        vecRecordFiles.push_back(f);
    }
    sim::SiteCamera site;
    if (sim::CSite::Instance().FindCamera(nCameraId, &site)) {
        vecThermalRules = site.thermalRules;
        // Decided once per binding. A wrong key does not prevent the start; it adds
        // kStreamEncrypted after kPlaybackStarted. A camera unknown to the site keeps no thermal
        // rules and no rejection.
        bKeyRejected = site.streamKey.encrypted
                       && QString::fromStdString(struCamera.strStreamKey) != site.streamKey.expectedKey;
    }
    sim::video::CPlaybackSource::Hooks hooks;
    // The hooks hold a bare this pointer, so the source must not outlive the members they use. The
    // pacing is also fixed here, so a change of s_bManualPacing takes effect at the next Bind.
    hooks.notify = [this](int nCode, int nModule, int nError, int nFile) { OnSourceNotify(nCode, nModule, nError, nFile); };
    hooks.overlay = [this](QImage& frame, qint64) { OnOverlay(frame); };
    hooks.frame = [this](const QImage&, qint64 nUtcMs) { OnFrame(nUtcMs); };
    pSource.reset(new sim::video::CPlaybackSource(nCameraId, hWnd, vecRecordFiles, std::move(hooks),
        s_bManualPacing ? sim::video::CPlaybackSource::Pacing::Manual : sim::video::CPlaybackSource::Pacing::RealTime));
    // Unbind leaves arrRegion alone, so a display region chosen earlier carries over to the new
    // source.
    pSource->SetDisplayRegion(arrRegion[0], arrRegion[1], arrRegion[2], arrRegion[3]);
    sizePicture = pSource->PictureSize();
    bBound = true;
    return true;
}

void CBasePlaybackImpl::Unbind()
{
    // Stop comes first because its notifications and the clip still need the camera and the file
    // list. The source goes next, before the lists that its hooks read are cleared.
    Stop();
    pSource.reset();
    vecFiles.clear();
    vecRecordFiles.clear();
    vecThermalRules.clear();
    bKeyRejected = false;
    sizePicture = QSize();
    bBound = false;
    hWnd = 0;
    struCamera = vantreldesk::CameraStruct();
    nCameraId = -1;
}

bool CBasePlaybackImpl::Start(const PlaybackParam& param, bool bReverseNew, const char* szCall)
{
    const QString strCall = QStringLiteral("CBasePlayback::") + QLatin1String(szCall);
    StandIn::Script::Instance().ApplyDelay(strCall);
    QVariantMap mapArgs{{"start", static_cast<qlonglong>(param.tmStart)}, {"sync", param.bSync},
                        {"secondFlag", param.bSecondFlag}, {"resolution", param.iResolution},
                        {"bitRate", param.iBitRate}, {"frameRate", param.iFrameRate},
                        {"streamType", param.iStreamType}, {"eagleEye", param.bEagleEye},
                        {"eagleEyeEnable", param.struEagleEye.nEnable}, {"cameraId", nCameraId}};
    bool bOk = false;
    QVariant vScripted;
    // An unbound start does not consume a scripted answer. Neither an unbound nor a refused start
    // reaches Stop below, so a playback already running goes on.
    if (!bBound || !pSource) {
        ReportError(kErrorNotBound, QStringLiteral("No camera and files are bound."));
    } else if (StandIn::Script::Instance().TakeAnswer(strCall, &vScripted)
               && (vScripted.type() == QVariant::String || !vScripted.toBool())) {
        const QString strReason = vScripted.type() == QVariant::String
            ? vScripted.toString() : QStringLiteral("The device refused the playback.");
        ReportError(kErrorRefused, strReason);
        mapArgs.insert("scriptedFailure", strReason);
    } else {
        // Must precede the new flags: Stop reads bEnded and bSawStopped, and its notifications
        // carry the direction of the old playback through bReverse.
        Stop();
        bEnded = false;
        bSawStopped = false;
        bReverse = bReverseNew;
        bConvert = !bReverseNew && param.bSecondFlag;
        bSound = false;
        {
            std::lock_guard<std::mutex> lock(mutexStarted);
            // Cleared before the source starts; a value left from the previous start would end the
            // wait below at once.
            bStartedPosted = false;
        }
        // Converted play: the device streams the chosen size at the chosen
        // rate (unknown codes and "Full Frame" keep the recording's).
        pSource->SetOutputSize(bConvert ? ConvertedStream::PictureSize(param.iResolution) : QSize());
        pSource->SetFrameRate(bConvert ? ConvertedStream::FrameRate(param.iFrameRate) : 0.0);
        mapArgs.insert("pictureWidth", pSource->PictureSize().width());
        mapArgs.insert("pictureHeight", pSource->PictureSize().height());
        mapArgs.insert("fps", pSource->FrameRateExact());
        // Set before the source starts, because the frame worker passes nPort to the draw callback
        // and may do so before Start returns.
        nPort = NextPort();
        // The source counts in milliseconds. The cast comes before the multiplication so that the
        // product is computed in 64 bits.
        if (!pSource->Start(static_cast<qint64>(param.tmStart) * 1000, bReverseNew)) {
            nPort = -1;
            ReportError(kErrorNoRecording, QStringLiteral("No recording at or after the time in the playing direction."));
        } else {
            {
                std::unique_lock<std::mutex> lock(mutexStarted);
                // Waits until OnSourceNotify has queued kPlaybackStarted, so that
                // kPictureSizeChanged below lands behind it. The predicate covers a notification
                // that came before the wait. After five seconds without one the start still counts
                // as successful.
                cvStarted.wait_for(lock, std::chrono::seconds(5), [this] { return bStartedPosted; });
            }
            bPlaying = true;
            nStreamHandle = NextStreamHandle();
            std::lock_guard<std::mutex> lock(AllMutex());
            HandleCameras()[nStreamHandle] = nCameraId;
            bOk = true;
            // The window learns of another picture size after the start.
            const QSize sizeNow = pSource->PictureSize();
            // sizePicture holds the size of the last start, or that found by Bind before the first
            // one. After a binding at 1920x1080, a converted start at 704x576 notifies 704 and
            // 576, a repeat notifies nothing, and a plain start notifies 1920 and 1080.
            if (sizeNow != sizePicture) {
                sizePicture = sizeNow;
                Post(CPlaybackObserver::kPictureSizeChanged, sizeNow.width(), sizeNow.height());
            }
        }
    }
    // A failed start is journalled with -1, even if an earlier playback still runs and holds a
    // port.
    mapArgs.insert("port", static_cast<qlonglong>(bOk ? nPort.load() : -1));
    StandIn::Journal::Instance().Record(kLibrary, strCall, mapArgs, bOk);
    return bOk;
}

// Reaching the end of the files leaves bPlaying set, so a later Stop still releases the port and
// handle. In that case it posts no kPlaybackStopped and returns false.
bool CBasePlaybackImpl::Stop()
{
    if (!bPlaying) return false;
    const bool bHadEnded = bEnded;
    bStopping = true;
    // The clip ends before the source does, so kClipStopped is queued ahead of kPlaybackStopped.
    StopClip();
    pSource->Stop();
    // The source may report the stop itself through OnSourceNotify, which sets bSawStopped;
    // posting here only otherwise avoids a second kPlaybackStopped.
    if (!bSawStopped && !bHadEnded) {
        Post(CPlaybackObserver::kPlaybackStopped);
    }
    const sim::video::PlaybackCounters c = pSource->Counters();
    countersLast.nPainted = c.nPainted;
    countersLast.nDropped = c.nDropped;
    countersLast.nOverlayNs = c.nOverlayNs;
    ReleaseRun();
    bStopping = false;
    return !bHadEnded;
}

void CBasePlaybackImpl::ReleaseRun()
{
    {
        std::lock_guard<std::mutex> lock(AllMutex());
        HandleCameras().erase(nStreamHandle);
    }
    bPlaying = false;
    bSound = false;
    bConvert = false;
    nPort = -1;
    nStreamHandle = -1;
}

bool CBasePlaybackImpl::StopClip()
{
    if (!clip.IsRecording()) return false;
    const int nCamera = nCameraId;
    const QSize size = pSource ? pSource->PictureSize() : QSize();
    const int nFps = pSource ? pSource->FrameRate() : 0;
    // Queued before the writing is handed over, so that it precedes the kClipFileFinished or
    // kClipFailed posted by the callback.
    Post(CPlaybackObserver::kClipStopped);
    // The file is told from the writing thread with the camera of the clip,
    // whatever the GUI thread binds meanwhile.
    CPlaybackObserver::Param paramDone;
    paramDone.struCamera = struCamera;
    paramDone.byCameraList = bReverse ? 1 : 0;
    return clip.Stop(nCamera, size, nFps, vecRecordFiles, [this, paramDone](const CClipRecorder::Result& r) mutable {
        StandIn::Journal::Instance().Record(kLibrary, QStringLiteral("ClipWritten"),
            {{"ok", r.bOk}, {"video", r.strVideo}, {"picture", r.strPicture}, {"firstMs", r.nFirstMs},
             {"lastMs", r.nLastMs}, {"error", r.strError}});
        if (r.bOk) {
            paramDone.nCode = CPlaybackObserver::kClipFileFinished;
            paramDone.struFile.strFilePath = VantrelGUIToolkit::ConvertFromUnicode(r.strVideo).toStdString();
            paramDone.struFile.strPicturePath = VantrelGUIToolkit::ConvertFromUnicode(r.strPicture).toStdString();
            // Whole seconds, with the fraction dropped: 12999 ms becomes 12.
            paramDone.struFile.tBeginTime = static_cast<time_t>(r.nFirstMs / 1000);
            paramDone.struFile.tEndTime = static_cast<time_t>(r.nLastMs / 1000);
        } else {
            paramDone.nCode = CPlaybackObserver::kClipFailed;
            paramDone.nErrorModule = kLibraryModule;
            paramDone.nErrorCode = kErrorClipWrite;
        }
        pQueue->Post(paramDone);
    });
}

// Refuses a step outside the source's limits or without a running playback, and posts nothing
// itself. The value of kSpeedChanged is filled in by OnSourceNotify.
bool CBasePlaybackImpl::SetStep(int nStep)
{
    if (!IsRunning() || nStep < sim::video::CPlaybackSource::kMinStep || nStep > sim::video::CPlaybackSource::kMaxStep) {
        return false;
    }
    pSource->SetStep(nStep);
    return true;
}

// Camera and direction are copied at the time of posting, so a notification still in the queue
// keeps them after a new Bind or Start.
void CBasePlaybackImpl::Post(int nCode, int nValue1, int nValue2, int nErrorModule, int nErrorCode,
                             const Avcore::VideoFileInfo* pFile)
{
    CPlaybackObserver::Param param;
    param.nCode = nCode;
    param.nValue1 = nValue1;
    param.struCamera = struCamera;
    param.byCameraList = bReverse ? 1 : 0;
    if (pFile) param.struFile = *pFile;
    param.nValue2 = nValue2;
    param.nErrorModule = nErrorModule;
    param.nErrorCode = nErrorCode;
    pQueue->Post(param);
}

void CBasePlaybackImpl::Deliver(const CPlaybackObserver::Param& param)
{
    // The camera record carries the stored stream key: only its id goes in.
    StandIn::Journal::Instance().Record(kLibrary, QStringLiteral("PlaybackStateChanged"),
        {{"code", param.nCode}, {"cameraId", param.struCamera.nCameraID}, {"reverse", param.byCameraList != 0},
         {"value1", param.nValue1}, {"value2", param.nValue2},
         {"filePath", VantrelGUIToolkit::ConvertToUnicode(param.struFile.strFilePath.c_str())},
         {"picturePath", VantrelGUIToolkit::ConvertToUnicode(param.struFile.strPicturePath.c_str())},
         {"fileBegin", static_cast<qlonglong>(param.struFile.tBeginTime)},
         {"fileEnd", static_cast<qlonglong>(param.struFile.tEndTime)},
         {"errorModule", param.nErrorModule}, {"errorCode", param.nErrorCode},
         {"thread", ThreadName()}, {"observers", observers.Count()}});
    observers.Notify([&param](CPlaybackObserver* p) { p->PlaybackStateChanged(param); });
}

void CBasePlaybackImpl::OnSourceNotify(int nCode, int nErrorModule, int nErrorCode, int nFileIndex)
{
    if (nCode == CPlaybackObserver::kPlaybackFinished) bEnded = true;
    if (nCode == CPlaybackObserver::kPlaybackStopped) bSawStopped = true;
    int nValue1 = -1;
    int nValue2 = -1;
    Avcore::VideoFileInfo file;
    const Avcore::VideoFileInfo* pFile = nullptr;
    // An index outside the bound files still notifies the switch, but with value -1 and an empty
    // file record.
    if (nCode == CPlaybackObserver::kFileSwitched && nFileIndex >= 0
        && nFileIndex < static_cast<int>(vecFiles.size())) {
        const CPlaybackFile& f = *vecFiles[static_cast<size_t>(nFileIndex)];
        file.strFilePath = f.GetFileName();
        file.tBeginTime = f.GetFileBegTime();
        file.tEndTime = f.GetFileEndTime();
        pFile = &file;
        nValue1 = nFileIndex;
    } else if (nCode == CPlaybackObserver::kSpeedChanged) {
        nValue1 = pSource ? pSource->Step() : 0;
    }
    Post(nCode, nValue1, nValue2, nErrorModule, nErrorCode, pFile);
    if (nCode == CPlaybackObserver::kPlaybackStarted) {
        if (bKeyRejected) Post(CPlaybackObserver::kStreamEncrypted);
        {
            std::lock_guard<std::mutex> lock(mutexStarted);
            // Set only after kPlaybackStarted and a possible kStreamEncrypted are queued; setting
            // it earlier would let Start queue the picture size ahead of them. The change is made
            // under the mutex so that the waiting Start cannot miss it.
            bStartedPosted = true;
        }
        cvStarted.notify_all();
    }
}

void CBasePlaybackImpl::OnOverlay(QImage& frame)
{
    std::vector<Avcore::Sharp> vecNow;
    float arrShown[4];
    {
        // Shapes and region are copied under the lock and drawn after it is released, so a thread
        // changing them does not wait for the drawing. Rule outlines go on first, then the shapes,
        // and the draw callback paints over both.
        std::lock_guard<std::mutex> lock(mutexSharps);
        vecNow = vecSharps;
        std::copy(arrRegionDrawn, arrRegionDrawn + 4, arrShown);
    }
    if (bShowRegion) ThermalRules::DrawOutlines(frame, vecThermalRules, arrShown);
    Avcore::DrawSharps(frame, vecNow);
    const long nPortNow = nPort;
    slotDraw.Call([&frame, nPortNow](DrawFun pfn, long nUser) {
        // The device context wraps this painter and is ended before the painter goes out of scope,
        // so the callback may use it only during the call.
        QPainter painter(&frame);
        HDC hDc = WinGdi::BeginPainterDC(&painter);
        pfn(nPortNow, hDc, nUser);
        WinGdi::EndPainterDC(hDc);
    });
}

void CBasePlaybackImpl::OnFrame(qint64 nUtcMs)
{
    // The clip is offered the frame whether or not the camera has thermal rules.
    clip.OnFrame(nUtcMs);
    if (!vecThermalRules.isEmpty()) {
        slotThermometry.Call([this, nUtcMs](PlaybackThermometricDataFun pfn, void* pUser) {
            // The block is a local of this call, so pData is valid only until the callback
            // returns; a receiver that needs the data longer has to copy it.
            const QByteArray block = sim::video::ThermalBlock::Build(vecThermalRules, sim::video::ThermalBlock::kCelsius,
                                                                    nUtcMs);
            ThermometricDataInfo info;
            info.nDataType = ThermometricDataInfo::kThermometricBlock;
            info.pData = block.constData();
            info.nDataLen = nThermometryLength;
            pfn(nThermometryPort, &info, pUser);
        });
    }
}

} // namespace Replix
