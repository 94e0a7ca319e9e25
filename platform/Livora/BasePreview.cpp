#include "BasePreview.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QVariantList>

#include <Avcore/CallbackRegistry.h>
#include <Avcore/SharpDrawing.h>
#include <GdiPainterDC.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>

#include <sim/host/SimConfigManager.h>
#include <sim/video/LiveSource.h>

namespace Livora {

namespace {

const QString kLibrary = QStringLiteral("Livora");

// The library's error numbers, reported to the host with each failure.
enum ErrorCode : int {
    kErrorNoCamera = 1,
    kErrorNoWindow = 2,
    kErrorAlreadyPreviewing = 3,
    kErrorDeviceRefused = 4,
    kErrorNotPreviewing = 5,
    kErrorNotSupported = 6,
    kErrorNoFrame = 7,
    kErrorFileWrite = 8
};

QString CallName(const char* szName)
{
    return QStringLiteral("CBasePreview::") + QLatin1String(szName);
}

void Record(const char* szName, const QVariantMap& mapArgs, const QVariant& vResult = QVariant())
{
    StandIn::Journal::Instance().Record(kLibrary, CallName(szName), mapArgs, vResult);
}

void ReportError(int nCode, const QString& strReason)
{
    CObjectSingleton<CPublicClientController>::Instance()->SetLastLibraryError(kLibrary, nCode, strReason);
}

QString Pointer(const void* p)
{
    return p ? QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(p), 0, 16) : QString();
}

} // namespace

class CBasePreview::CImpl
{
public:
    // GUI thread only.
    std::unique_ptr<sim::video::CLiveSource> pSource;
    uint32_t nCameraId = CPreviewObserver::kNoCamera;
    std::string strCameraName;
    uint32_t nRunningCameraId = CPreviewObserver::kNoCamera;   // of the running stream
    int nStreamType = 0;
    bool bDisplay = true;
    bool bShowRegion = false;
    bool bEagle = false;
    float arrRegion[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    std::string strLastSnapshot;
    FrameCounters countersLast;   // of the stream stopped last

    std::atomic<bool> bRecord{false};
    std::atomic<bool> bSound{false};
    std::atomic<long> nPort{-1};

    Avcore::CCallbackRegistry<CPreviewObserver> observers;

    // The drawing over the frames. A draw call runs outside the lock;
    // nDrawing counts the calls in flight (on threads other than the one
    // that changes the registration, which waits for them).
    std::mutex mutexDraw;
    std::condition_variable cvDraw;
    DrawFun pfnDraw = nullptr;
    void* pDrawUser = nullptr;
    std::vector<Avcore::Sharp> vecSharps;
    int nDrawing = 0;
    std::thread::id idDrawing;

    // The thermometry callback (never called: the streams carry no data).
    std::mutex mutexThermometry;
    ThermometricDataFun pfnThermometry = nullptr;
    void* pThermometryUser = nullptr;

    // The frame last handed to the window, for snapshots.
    mutable std::mutex mutexFrame;
    QImage imageLast;

    // Recording and sound, each a state of the running stream whose change
    // the worker notifies: on (false without a stream) and off (false when
    // it was off).
    bool SwitchOn(std::atomic<bool>& bState, int nCode);
    bool SwitchOff(std::atomic<bool>& bState, int nCode);
    void Notify(uint32_t nCamera, int nCode, int nErrorModule, int nErrorCode);
    void Overlay(QImage& frame);

    static std::mutex& RunningMutex()
    {
        static std::mutex s_mutex;
        return s_mutex;
    }
    static std::set<CImpl*>& Running()
    {
        static std::set<CImpl*> s_set;
        return s_set;
    }
    static long NextPort()
    {
        static std::atomic<long> s_nPort{1};
        return s_nPort++;
    }
};

void CBasePreview::CImpl::Notify(uint32_t nCamera, int nCode, int nErrorModule, int nErrorCode)
{
    CPreviewObserver::Param param;
    param.nCode = nCode;
    param.nCameraID = nCamera;
    param.nErrorModule = nErrorModule;
    param.nErrorCode = nErrorCode;
    StandIn::Journal::Instance().Record(kLibrary, QStringLiteral("PreviewStateChanged"),
        {{"code", param.nCode}, {"cameraId", param.nCameraID}, {"filePath", QString::fromStdString(param.strFilePath)},
         {"errorModule", param.nErrorModule}, {"errorCode", param.nErrorCode},
         {"observers", observers.Count()}});
    observers.Notify([&param](CPreviewObserver* p) { p->PreviewStateChanged(param); });
}

bool CBasePreview::CImpl::SwitchOn(std::atomic<bool>& bState, int nCode)
{
    if (!pSource) {
        ReportError(kErrorNotPreviewing, QStringLiteral("No preview runs."));
        return false;
    }
    if (!bState.exchange(true)) {
        pSource->Inject(nCode, 0, 0);
    }
    return true;
}

bool CBasePreview::CImpl::SwitchOff(std::atomic<bool>& bState, int nCode)
{
    if (!bState.exchange(false)) {
        return false;
    }
    if (pSource) {
        pSource->Inject(nCode, 0, 0);
    }
    return true;
}

void CBasePreview::CImpl::Overlay(QImage& frame)
{
    DrawFun pfn = nullptr;
    void* pUser = nullptr;
    std::vector<Avcore::Sharp> vecNow;
    {
        std::lock_guard<std::mutex> lock(mutexDraw);
        pfn = pfnDraw;
        pUser = pDrawUser;
        vecNow = vecSharps;
        if (pfn) {
            ++nDrawing;
            idDrawing = std::this_thread::get_id();
        }
    }
    Avcore::DrawSharps(frame, vecNow);
    if (pfn) {
        {
            QPainter painter(&frame);
            HDC hDc = WinGdi::BeginPainterDC(&painter);
            pfn(nPort.load(), hDc, pUser);
            WinGdi::EndPainterDC(hDc);
        }
        {
            std::lock_guard<std::mutex> lock(mutexDraw);
            --nDrawing;
        }
        cvDraw.notify_all();
    }
    std::lock_guard<std::mutex> lock(mutexFrame);
    imageLast = frame;
}

CBasePreview::CBasePreview() : m_pImpl(new CImpl) {}

CBasePreview::~CBasePreview()
{
    if (m_pImpl->pSource) {
        StopPreview();
    }
}

void CBasePreview::SetPreviewCameraId(uint32_t nCameraID, const std::string& strCameraName)
{
    m_pImpl->nCameraId = nCameraID;
    m_pImpl->strCameraName = strCameraName;
}

uint32_t CBasePreview::PreviewCameraId() const
{
    return m_pImpl->nCameraId;
}

bool CBasePreview::StartPreview(WId hWnd, int nStreamType)
{
    static const QString kCall = CallName("StartPreview");
    StandIn::Script::Instance().ApplyDelay(kCall);
    CImpl& d = *m_pImpl;
    QVariantMap mapArgs{{"window", static_cast<qulonglong>(hWnd)}, {"streamType", nStreamType},
                        {"cameraId", d.nCameraId},
                        {"cameraName", VantrelGUIToolkit::ConvertToUnicode(d.strCameraName.c_str())}};
    bool bOk = false;
    QVariant vScripted;
    if (d.nCameraId == CPreviewObserver::kNoCamera) {
        ReportError(kErrorNoCamera, QStringLiteral("No camera is set."));
    } else if (hWnd == 0) {
        ReportError(kErrorNoWindow, QStringLiteral("No window to draw into."));
    } else if (d.pSource) {
        ReportError(kErrorAlreadyPreviewing, QStringLiteral("The preview runs already."));
    } else if (StandIn::Script::Instance().TakeAnswer(kCall, &vScripted)
               && (vScripted.type() == QVariant::String || !vScripted.toBool())) {
        // A scripted text is the device's reason; false gives a general one.
        const QString strReason = vScripted.type() == QVariant::String
            ? vScripted.toString() : QStringLiteral("The device refused the stream.");
        ReportError(kErrorDeviceRefused, strReason);
        mapArgs.insert("scriptedFailure", strReason);
    } else {
        d.nStreamType = nStreamType;
        d.nRunningCameraId = d.nCameraId;
        d.nPort = CImpl::NextPort();
        d.bDisplay = true;
        CImpl* pImpl = m_pImpl.get();
        sim::video::CLiveSource::Hooks hooks;
        const uint32_t nCamera = d.nCameraId;   // the camera of this run, whatever SetParam does meanwhile
        hooks.notify = [pImpl, nCamera](int nCode, int nModule, int nError) {
            pImpl->Notify(nCamera, nCode, nModule, nError);
        };
        hooks.overlay = [pImpl](QImage& frame) { pImpl->Overlay(frame); };
        d.pSource.reset(new sim::video::CLiveSource(static_cast<int>(d.nCameraId), hWnd, std::move(hooks)));
        d.pSource->SetDisplayRegion(d.arrRegion[0], d.arrRegion[1], d.arrRegion[2], d.arrRegion[3]);
        {
            std::lock_guard<std::mutex> lock(CImpl::RunningMutex());
            CImpl::Running().insert(pImpl);
        }
        d.pSource->Start();
        bOk = true;
    }
    mapArgs.insert("port", static_cast<qlonglong>(bOk ? d.nPort.load() : -1));
    StandIn::Journal::Instance().Record(kLibrary, kCall, mapArgs, bOk);
    return bOk;
}

bool CBasePreview::StopPreview()
{
    CImpl& d = *m_pImpl;
    std::unique_ptr<sim::video::CLiveSource> pSource;
    {
        // Under the lock that InjectNotification holds while it reaches the
        // running sources: leave the running set and give up the source at once.
        std::lock_guard<std::mutex> lock(CImpl::RunningMutex());
        CImpl::Running().erase(&d);
        pSource = std::move(d.pSource);
    }
    const bool bWasRunning = pSource != nullptr;
    if (pSource) {
        // The worker sends its last notification (1) before the join returns.
        pSource->Stop();
        const sim::video::SinkCounters c = pSource->Counters();
        d.countersLast.nPainted = c.nPainted;
        d.countersLast.nDropped = c.nDropped;
        d.countersLast.nOverlayNs = c.nOverlayNs;
        pSource.reset();
    } else {
        ReportError(kErrorNotPreviewing, QStringLiteral("No preview runs."));
    }
    d.bRecord = false;
    d.bSound = false;
    d.nPort = -1;
    Record("StopPreview", {{"cameraId", d.nCameraId}}, bWasRunning);
    return bWasRunning;
}

bool CBasePreview::IsPreview() const
{
    // A stream runs from its start to its stop, whatever its worker notifies.
    const bool b = m_pImpl->pSource != nullptr;
    Record("IsPreview", {}, b);
    return b;
}

bool CBasePreview::SetStreamType(int nStreamType)
{
    m_pImpl->nStreamType = nStreamType;
    Record("SetStreamType", {{"streamType", nStreamType}}, true);
    return true;
}

int CBasePreview::GetStreamType() const
{
    Record("GetStreamType", {}, m_pImpl->nStreamType);
    return m_pImpl->nStreamType;
}

bool CBasePreview::Display(bool bDisplay)
{
    m_pImpl->bDisplay = bDisplay;
    Record("Display", {{"display", bDisplay}}, true);
    return true;
}

bool CBasePreview::RegisterObserver(CPreviewObserver* pObserver)
{
    const bool bOk = m_pImpl->observers.Register(pObserver);
    Record("RegisterObserver", {{"observer", Pointer(pObserver)}}, bOk);
    return bOk;
}

void CBasePreview::SyncUnregisterObserver(CPreviewObserver* pObserver)
{
    const bool bFound = m_pImpl->observers.SyncUnregister(pObserver);
    Record("SyncUnregisterObserver", {{"observer", Pointer(pObserver)}}, bFound);
}

bool CBasePreview::RegisterDrawFun(DrawFun pfnDraw, void* pUser)
{
    CImpl& d = *m_pImpl;
    {
        std::unique_lock<std::mutex> lock(d.mutexDraw);
        d.pfnDraw = pfnDraw;
        d.pDrawUser = pfnDraw ? pUser : nullptr;
        // A call of the old registration that runs now returns first (unless
        // it is the caller itself, from inside the draw callback).
        const std::thread::id idSelf = std::this_thread::get_id();
        d.cvDraw.wait(lock, [&] { return d.nDrawing == 0 || d.idDrawing == idSelf; });
    }
    Record("RegisterDrawFun", {{"callback", pfnDraw != nullptr}, {"user", Pointer(pUser)}}, true);
    return true;
}

bool CBasePreview::SetRegion(const std::vector<Avcore::Sharp>& vecSharps, int nFlag)
{
    CImpl& d = *m_pImpl;
    const QVariantList lstSharps = Avcore::SharpsForJournal(vecSharps);
    {
        std::lock_guard<std::mutex> lock(d.mutexDraw);
        d.vecSharps = vecSharps;
    }
    Record("SetRegion", {{"sharps", lstSharps}, {"flag", nFlag}}, true);
    return true;
}

bool CBasePreview::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    CImpl& d = *m_pImpl;
    d.arrRegion[0] = fLeft;
    d.arrRegion[1] = fTop;
    d.arrRegion[2] = fRight;
    d.arrRegion[3] = fBottom;
    if (d.pSource) {
        d.pSource->SetDisplayRegion(fLeft, fTop, fRight, fBottom);
    }
    Record("SetDisplayRegion", {{"left", fLeft}, {"top", fTop}, {"right", fRight}, {"bottom", fBottom}}, true);
    return true;
}

bool CBasePreview::OpenShowRegion()
{
    m_pImpl->bShowRegion = true;
    Record("OpenShowRegion", {}, true);
    return true;
}

bool CBasePreview::CloseShowRegion()
{
    m_pImpl->bShowRegion = false;
    Record("CloseShowRegion", {}, true);
    return true;
}

bool CBasePreview::IsShowRegion() const
{
    return m_pImpl->bShowRegion;
}

bool CBasePreview::RefreshPlay()
{
    // The window's sink repaints the newest frame by itself.
    const bool b = m_pImpl->pSource != nullptr;
    Record("RefreshPlay", {}, b);
    return b;
}

void CBasePreview::ClearAllBuffer()
{
    Record("ClearAllBuffer", {});
}

long CBasePreview::GetPlayPort() const
{
    const long nPort = m_pImpl->nPort;
    Record("GetPlayPort", {}, static_cast<qlonglong>(nPort));
    return nPort;
}

bool CBasePreview::GetPictureSize(int& nWidth, int& nHeight) const
{
    bool bOk = false;
    if (m_pImpl->pSource) {
        const QSize size = m_pImpl->pSource->PictureSize();
        nWidth = size.width();
        nHeight = size.height();
        bOk = size.isValid();
    }
    Record("GetPictureSize", {{"width", bOk ? nWidth : 0}, {"height", bOk ? nHeight : 0}}, bOk);
    return bOk;
}

bool CBasePreview::IsRecord() const
{
    const bool b = m_pImpl->bRecord;
    Record("IsRecord", {}, b);
    return b;
}

bool CBasePreview::StartRecord()
{
    const bool bOk = m_pImpl->SwitchOn(m_pImpl->bRecord, CPreviewObserver::kRecordStarted);
    Record("StartRecord", {}, bOk);
    return bOk;
}

bool CBasePreview::StopRecord()
{
    const bool bOk = m_pImpl->SwitchOff(m_pImpl->bRecord, CPreviewObserver::kRecordStopped);
    Record("StopRecord", {}, bOk);
    return bOk;
}

bool CBasePreview::IsOpenSound() const
{
    const bool b = m_pImpl->bSound;
    Record("IsOpenSound", {}, b);
    return b;
}

bool CBasePreview::OpenSound()
{
    const bool bOk = m_pImpl->SwitchOn(m_pImpl->bSound, CPreviewObserver::kSoundOpened);
    Record("OpenSound", {}, bOk);
    return bOk;
}

bool CBasePreview::CloseSound()
{
    const bool bOk = m_pImpl->SwitchOff(m_pImpl->bSound, CPreviewObserver::kSoundClosed);
    Record("CloseSound", {}, bOk);
    return bOk;
}

bool CBasePreview::Snapshot()
{
    CImpl& d = *m_pImpl;
    QImage image;
    {
        std::lock_guard<std::mutex> lock(d.mutexFrame);
        image = d.imageLast;
    }
    bool bOk = false;
    QString strPath;
    if (!d.pSource || image.isNull()) {
        ReportError(kErrorNoFrame, QStringLiteral("No picture to take."));
    } else {
        const QDir dir(sim::CSimConfig::CaptureFolder());
        const QString strName = VantrelGUIToolkit::ConvertToUnicode(d.strCameraName.c_str());
        strPath = dir.absoluteFilePath(QStringLiteral("%1_%2.jpg")
            .arg(strName.isEmpty() ? QString::number(d.nCameraId) : strName)
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"))));
        bOk = QDir().mkpath(dir.absolutePath()) && image.save(strPath, "JPG");
        if (bOk) {
            d.strLastSnapshot = VantrelGUIToolkit::ConvertFromUnicode(strPath).toStdString();
        } else {
            ReportError(kErrorFileWrite, QStringLiteral("The picture cannot be written to %1.").arg(strPath));
        }
    }
    Record("Snapshot", {{"path", strPath}}, bOk);
    return bOk;
}

std::string CBasePreview::GetLastSnapshotPath() const
{
    Record("GetLastSnapshotPath", {}, QString::fromStdString(m_pImpl->strLastSnapshot));
    return m_pImpl->strLastSnapshot;
}

void CBasePreview::SetDeviceIsEagle(bool bEagle)
{
    m_pImpl->bEagle = bEagle;
    Record("SetDeviceIsEagle", {{"eagle", bEagle}});
}

bool CBasePreview::IsDeviceEagle() const
{
    return m_pImpl->bEagle;
}

bool CBasePreview::IsSupportFishEyeAndEagleFuc() const
{
    Record("IsSupportFishEyeAndEagleFuc", {}, false);
    return false;
}

bool CBasePreview::EagleEyeSetParam(int nMode, void* pParam)
{
    ReportError(kErrorNotSupported, QStringLiteral("The stream has no panoramic view."));
    Record("EagleEyeSetParam", {{"mode", nMode}, {"param", pParam != nullptr}}, false);
    return false;
}

bool CBasePreview::EagleEyeRotate(tagTAVRIXSRTransformParam* pParam)
{
    ReportError(kErrorNotSupported, QStringLiteral("The stream has no panoramic view."));
    Record("EagleEyeRotate", {{"param", pParam != nullptr}}, false);
    return false;
}

bool CBasePreview::RegisterThermometricDataFun(long nPort, ThermometricDataFun pfnData, void* pUser)
{
    CImpl& d = *m_pImpl;
    {
        std::lock_guard<std::mutex> lock(d.mutexThermometry);
        d.pfnThermometry = pfnData;
        d.pThermometryUser = pfnData ? pUser : nullptr;
    }
    Record("RegisterThermometricDataFun", {{"port", static_cast<qlonglong>(nPort)}, {"callback", pfnData != nullptr}},
           true);
    return true;
}

bool CBasePreview::GetTemperatureData(Avcore::TemperatureData& struData, int nWidth, int nHeight, float fX, float fY)
{
    struData = Avcore::TemperatureData();
    ReportError(kErrorNotSupported, QStringLiteral("The stream carries no temperatures."));
    Record("GetTemperatureData", {{"width", nWidth}, {"height", nHeight}, {"x", fX}, {"y", fY}}, false);
    return false;
}

bool CBasePreview::SetFirePointInfo(int nMask, bool bShow)
{
    ReportError(kErrorNotSupported, QStringLiteral("The stream carries no temperatures."));
    Record("SetFirePointInfo", {{"mask", nMask}, {"show", bShow}}, false);
    return false;
}

std::string CBasePreview::GetTelunoSession() const
{
    Record("GetTelunoSession", {}, QString());
    return std::string();
}

FrameCounters CBasePreview::GetFrameCounters() const
{
    FrameCounters counters = m_pImpl->countersLast;
    if (m_pImpl->pSource) {
        const sim::video::SinkCounters c = m_pImpl->pSource->Counters();
        counters.nPainted = c.nPainted;
        counters.nDropped = c.nDropped;
        counters.nOverlayNs = c.nOverlayNs;
    }
    return counters;
}

int CBasePreview::InjectNotification(uint32_t nCameraID, int nCode, int nErrorModule, int nErrorCode)
{
    int nTaken = 0;
    {
        std::lock_guard<std::mutex> lock(CImpl::RunningMutex());
        for (CImpl* p : CImpl::Running()) {
            if (p->nRunningCameraId == nCameraID && p->pSource) {
                p->pSource->Inject(nCode, nErrorModule, nErrorCode);
                ++nTaken;
            }
        }
    }
    StandIn::Journal::Instance().Record(kLibrary, CallName("InjectNotification"),
        {{"cameraId", nCameraID}, {"code", nCode}, {"errorModule", nErrorModule}, {"errorCode", nErrorCode}}, nTaken);
    return nTaken;
}

int CBasePreview::RunningPreviewCount()
{
    std::lock_guard<std::mutex> lock(CImpl::RunningMutex());
    return static_cast<int>(CImpl::Running().size());
}

} // namespace Livora
