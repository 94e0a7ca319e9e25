/*
 * Runs a simulated camera stream in a window and offers the host's calls on it: recording, sound,
 * snapshots, overlays, temperatures and a panoramic view. StartPreview creates a live source whose
 * worker calls back into CImpl, Overlay for a frame and Notify for a state change. StopPreview
 * joins that worker before it clears the thermometry rules the worker reads. Recording and sound
 * changes pass through the source's Inject, so observers hear of them from the worker. Running
 * streams also sit in one shared set, where the static Inject and Push calls find them by camera.
 */
#include "BasePreview.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QVariantList>

#include "LiveRecorder.h"

#include <Avcore/CallbackRegistry.h>
#include <Avcore/SharpDrawing.h>
#include <GdiPainterDC.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <Replix/CallbackSlot.h>
#include <Replix/ThermalRules.h>
#include <ViewBroker/PublicClientController.h>

#include <sim/Site.h>
#include <sim/video/CaptureFolder.h>
#include <sim/video/DisplayRegion.h>
#include <sim/video/LiveSource.h>
#include <sim/video/SnapshotWriter.h>
#include <sim/video/ThermalBlock.h>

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
    kErrorFileWrite = 8,
    kErrorRefused = 9,
    kErrorNoTemperature = 10
};

// The session text of a preview's talk and PTZ calls: the simulated streams
// come from the devices, with one fixed session.
const char* const kTalkSession = "livora-device-session";

// How often a thermal camera's stream carries its thermometry result.
constexpr qint64 kThermometryIntervalMs = 1000;

// A failure a test scripted for the call "CBasePreview::<name>": false (a
// general reason) or a text (the reason); delays apply.
bool ScriptedFailure(const char* szCall, QString* pReason)
{
    // The script is asked under the full call name, so StartRecord is scripted as
    // "CBasePreview::StartRecord". Callers report the reason as kErrorRefused.
    return StandIn::Script::Instance().TakeRefusal(QStringLiteral("CBasePreview::") + QLatin1String(szCall), pReason);
}

QString Temperature(float f)
{
    // One decimal and the degree Celsius sign: 36.52 gives "36.5℃".
    return QString::number(double(f), 'f', 1) + QChar(0x2103);
}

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
    // Hexadecimal text for the journal, address 255 as "0xff"; a null pointer gives an empty
    // string rather than "0x0".
    return p ? QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(p), 0, 16) : QString();
}

} // namespace

// The state of one preview, used by both the GUI thread and the source's worker. Plain fields that
// cross between the two are atomic, guarded by a mutex, or written only while no worker runs; a
// new field has to follow one of these three ways.
class CBasePreview::CImpl
{
public:
    // GUI thread only.
    std::unique_ptr<sim::video::CLiveSource> pSource;
    // The camera for the next start. It may change while a stream runs, which is why the running
    // stream keeps its own number below.
    uint32_t nCameraId = CPreviewObserver::kNoCamera;
    std::string strCameraName;
    uint32_t nRunningCameraId = CPreviewObserver::kNoCamera;   // of the running stream
    int nStreamType = 0;
    bool bDisplay = true;
    bool bShowRegion = false;
    bool bEagle = false;
    // Left, top, right and bottom as fractions of the picture. The default has its right edge
    // before its left one, and DrawTemperatures treats such an empty rectangle as the whole
    // picture.
    float arrRegion[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    std::string strLastSnapshot;
    FrameCounters countersLast;   // of the stream stopped last

    std::atomic<bool> bRecord{false};
    std::atomic<bool> bSound{false};
    // -1 whenever no stream runs; StartPreview gives each run a new number.
    std::atomic<long> nPort{-1};
    std::atomic<bool> bShowRegionNow{false};       // read by the worker
    std::atomic<qint64> nLastFrameMs{-1};          // the time of the frame shown last

    // The manual recording and the paths of the finished files, handed to
    // the worker's code 4 in order.
    CLiveRecorder recorder;
    std::mutex mutexFinished;
    std::deque<std::string> dequeFinished;

    // The running camera's thermometry rules (set before its worker starts,
    // cleared after it ended) and the callback of its results.
    QVector<sim::SiteThermalRule> vecThermalRules;
    Replix::CCallbackSlot<ThermometricDataFun, void*> slotThermometry;
    std::atomic<long> nThermometryPort{-1};
    std::atomic<int> nThermometryLength{AdditionDataInfo::kThermometricResultSize};
    qint64 nLastThermometryMs = -1;                // worker only
    // One record given to PushThermometricData. bNull keeps a null pointer apart from a record
    // with no bytes, and nLength is the length told to the callback, which need not equal the size
    // of vecBytes.
    struct Pushed { bool bNull; std::vector<char> vecBytes; int32_t nLength; };
    std::mutex mutexPushed;
    std::deque<Pushed> dequePushed;

    // The panoramic view: on or off, its mode and the rotation so far.
    mutable std::mutex mutexEagle;
    bool bEagleOn = false;
    int nEagleMode = 0;
    float arrEagle[3] = {0.0f, 0.0f, 0.0f};        // horizontal, vertical, zoom

    Avcore::CCallbackRegistry<CPreviewObserver> observers;

    // The drawing over the frames. A draw call runs outside the lock;
    // nDrawing counts the calls in flight (on threads other than the one
    // that changes the registration, which waits for them).
    std::mutex mutexDraw;
    // Waited on together with mutexDraw; Overlay signals it after each draw call so that
    // RegisterDrawFun can go on.
    std::condition_variable cvDraw;
    DrawFun pfnDraw = nullptr;
    void* pDrawUser = nullptr;
    std::vector<Avcore::Sharp> vecSharps;
    float arrRegionDrawn[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    int nDrawing = 0;
    // The thread of the latest draw call. It keeps its value after the call returns, so it means
    // something only while nDrawing is above zero.
    std::thread::id idDrawing;

    // The frame last handed to the window, for snapshots.
    mutable std::mutex mutexFrame;
    // Holds the picture with all overlays painted in, so a snapshot shows what the window shows.
    QImage imageLast;

    // Recording and sound, each a state of the running stream whose change
    // the worker notifies: on (false without a stream) and off (false when
    // it was off).
    bool SwitchOn(std::atomic<bool>& bState, int nCode);
    bool SwitchOff(std::atomic<bool>& bState, int nCode);
    void Notify(uint32_t nCamera, int nCode, int nErrorModule, int nErrorCode);
    void Overlay(QImage& frame);
    void DrawTemperatures(QImage& frame, const float arrShown[4], qint64 nUtcMs) const;
    void DrawPanoramicOsd(QImage& frame) const;
    void DeliverThermometry(qint64 nUtcMs);
    // Ends a running recording: the file's index, then codes 3 and 4.
    bool FinishRecord(sim::video::CLiveSource* pTo);

    static std::mutex& RunningMutex()
    {
        static std::mutex s_mutex;
        return s_mutex;
    }
    // The previews whose stream runs. Read or change the set only with RunningMutex held; an
    // entry's pSource stays valid for as long as that lock is kept.
    static std::set<CImpl*>& Running()
    {
        static std::set<CImpl*> s_set;
        return s_set;
    }
    static long NextPort()
    {
        // Shared by all previews of the process, so two streams do not get the same port: the
        // first start takes 1, the next 2, and a restart takes a fresh number.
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
    // Only this code carries a path. FinishRecord queues the path before it injects the code, so
    // the front entry belongs to the oldest finish not yet notified. If a test injects the code
    // with nothing queued, observers get an empty path.
    if (nCode == CPreviewObserver::kRecordFileFinished) {
        std::lock_guard<std::mutex> lock(mutexFinished);
        if (!dequeFinished.empty()) {
            param.strFilePath = dequeFinished.front();
            dequeFinished.pop_front();
        }
    }
    // Recorded before the observers run, so the journal shows the change ahead of any call an
    // observer makes in response.
    StandIn::Journal::Instance().Record(kLibrary, QStringLiteral("PreviewStateChanged"),
        {{"code", param.nCode}, {"cameraId", param.nCameraID}, {"filePath", VantrelGUIToolkit::ConvertToUnicode(param.strFilePath.c_str())},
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
    // exchange returns the old state, so only a real change from off to on is notified; a second
    // call still returns true but injects nothing.
    if (!bState.exchange(true)) {
        pSource->Inject(nCode, 0, 0);
    }
    return true;
}

bool CBasePreview::CImpl::SwitchOff(std::atomic<bool>& bState, int nCode)
{
    // Switching off what is already off returns false and sends no notification, unlike SwitchOn,
    // which accepts a repeat.
    if (!bState.exchange(false)) {
        return false;
    }
    if (pSource) {
        pSource->Inject(nCode, 0, 0);
    }
    return true;
}

// Finishes each frame on the worker: it takes a copy of the drawing state under the lock, paints
// without the lock, keeps the result for snapshots and then delivers thermometry. The painting
// order decides what covers what, with the host's draw callback last and therefore on top.
void CBasePreview::CImpl::Overlay(QImage& frame)
{
    // The source stores the frame's time as text in the image. A frame without that text would
    // count as time 0.
    const qint64 nUtcMs = frame.text(QStringLiteral("utcMs")).toLongLong();
    nLastFrameMs = nUtcMs;
    // Called for each frame whether or not a recording runs, so the recorder itself has to tell
    // the two cases apart.
    recorder.OnFrame(nUtcMs);
    DrawFun pfn = nullptr;
    void* pUser = nullptr;
    std::vector<Avcore::Sharp> vecNow;
    float arrShown[4];
    {
        std::lock_guard<std::mutex> lock(mutexDraw);
        pfn = pfnDraw;
        pUser = pDrawUser;
        vecNow = vecSharps;
        std::copy(arrRegionDrawn, arrRegionDrawn + 4, arrShown);
        // Counted under the same lock that copied pfn. RegisterDrawFun therefore either replaces
        // the callback before this copy or sees the call in flight and waits for it.
        if (pfn) {
            ++nDrawing;
            idDrawing = std::this_thread::get_id();
        }
    }
    // Rule outlines need both the switch and a camera with rules. The rules are read without a
    // lock because they change only while no worker runs.
    if (bShowRegionNow && !vecThermalRules.isEmpty()) {
        Replix::ThermalRules::DrawOutlines(frame, vecThermalRules, arrShown);
        DrawTemperatures(frame, arrShown, nUtcMs);
    }
    DrawPanoramicOsd(frame);
    Avcore::DrawSharps(frame, vecNow);
    if (pfn) {
        {
            // This scope ends the device context first and the painter second, and both are gone
            // before imageLast shares the picture below.
            QPainter painter(&frame);
            HDC hDc = WinGdi::BeginPainterDC(&painter);
            pfn(nPort.load(), hDc, pUser);
            WinGdi::EndPainterDC(hDc);
        }
        {
            std::lock_guard<std::mutex> lock(mutexDraw);
            --nDrawing;
        }
        // Signalled after the lock is released, so the woken thread can take mutexDraw at once.
        cvDraw.notify_all();
    }
    {
        std::lock_guard<std::mutex> lock(mutexFrame);
        imageLast = frame;
    }
    DeliverThermometry(nUtcMs);
}

void CBasePreview::CImpl::DrawTemperatures(QImage& frame, const float arrShown[4], qint64 nUtcMs) const
{
    // Each rule's temperatures beside its first point, as the rule's result gives them.
    QRectF rectShown(0.0, 0.0, 1.0, 1.0);
    // Rule points are fractions of the full picture while the frame holds only the region shown,
    // so that region is needed to place the texts. Its edges are clamped to 0..1.
    if (!sim::video::DisplayRegion::IsWholePicture(arrShown)) {
        rectShown = QRectF(QPointF(qBound(0.0f, arrShown[0], 1.0f), qBound(0.0f, arrShown[1], 1.0f)),
                           QPointF(qBound(0.0f, arrShown[2], 1.0f), qBound(0.0f, arrShown[3], 1.0f)));
        // Guards the divisions by width and height below against zero or negative sizes.
        if (rectShown.isEmpty()) rectShown = QRectF(0.0, 0.0, 1.0, 1.0);
    }
    // Built once for all rules. ReadRule picks a result by index, so the loop index must follow
    // the order of vecThermalRules.
    const QByteArray block = sim::video::ThermalBlock::Build(vecThermalRules, sim::video::ThermalBlock::kCelsius, nUtcMs);
    QPainter painter(&frame);
    QFont font = painter.font();
    // Scales with the picture but stays readable: height 1080 gives 38 pixels, while height 240
    // would give 8 and is raised to 10.
    font.setPixelSize(qMax(10, frame.height() / 28));
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 0));
    for (int i = 0; i < vecThermalRules.size(); ++i) {
        const sim::SiteThermalRule& rule = vecThermalRules[i];
        Avcore::TemperatureData data;
        // A rule without points has no place for its text, and one the block gives no result for
        // has nothing to show.
        if (rule.points.isEmpty() || !Replix::ThermalRules::ReadRule(block, i, data)) continue;
        const QPointF& pt = rule.points.first();
        // Maps the point into the shown region, then moves it 6 pixels right and up. With a region
        // from 0.5 to 1.0, a frame 640 wide and x 0.75, this gives (0.75 - 0.5) / 0.5 * 640 + 6 =
        // 326. A point at 0.25 lands at -314, outside the frame, and is not seen.
        const QPointF ptFrame((pt.x() - rectShown.left()) / rectShown.width() * frame.width() + 6,
                              (pt.y() - rectShown.top()) / rectShown.height() * frame.height() - 6);
        // A point rule shows just its average; other rules show their highest and lowest value.
        const QString strText = rule.type == sim::SiteThermalRule::kPoint
            ? Temperature(data.fAverage)
            : QStringLiteral("Max %1 Min %2").arg(Temperature(data.fMax), Temperature(data.fMin));
        painter.drawText(ptFrame, strText);
    }
}

void CBasePreview::CImpl::DrawPanoramicOsd(QImage& frame) const
{
    bool bOn = false;
    int nMode = 0;
    float arr[3];
    {
        // EagleEyeSetParam and EagleEyeRotate write these values on another thread. Copying them
        // together keeps mode and rotation consistent, and the lock is free again before any
        // painting.
        std::lock_guard<std::mutex> lock(mutexEagle);
        bOn = bEagleOn;
        nMode = nEagleMode;
        std::copy(arrEagle, arrEagle + 3, arr);
    }
    if (!bOn) return;
    const QString strText = QStringLiteral("Panoramic view %1  H %2  V %3  Zoom %4")
        .arg(nMode).arg(double(arr[0]), 0, 'f', 2).arg(double(arr[1]), 0, 'f', 2).arg(double(arr[2]), 0, 'f', 2);
    QPainter painter(&frame);
    QFont font = painter.font();
    font.setPixelSize(qMax(10, frame.height() / 24));
    painter.setFont(font);
    // A band two text heights tall along the lower edge: a frame 1080 high gives a 45 pixel font
    // and a band from 990 to 1080.
    const QRect rectText(0, frame.height() - font.pixelSize() * 2, frame.width(), font.pixelSize() * 2);
    painter.fillRect(rectText, QColor(0, 0, 0, 160));
    painter.setPen(Qt::white);
    painter.drawText(rectText.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, strText);
}

// Hands the callback first the records pushed by tests, then the result made from the camera's own
// rules, at most once per interval. Pushed records ignore the interval and are delivered even for
// a camera without rules.
void CBasePreview::CImpl::DeliverThermometry(qint64 nUtcMs)
{
    std::deque<Pushed> dequeNow;
    {
        std::lock_guard<std::mutex> lock(mutexPushed);
        // Swapping empties the queue in one step, so the callback runs without the lock and
        // PushThermometricData can add records meanwhile. Records taken here are dropped if no
        // callback is registered.
        dequeNow.swap(dequePushed);
    }
    const long nPortNow = nThermometryPort;
    for (const Pushed& pushed : dequeNow) {
        slotThermometry.Call([&](ThermometricDataFun pfn, void* pUser) {
            AdditionDataInfo info;
            info.nDataType = AdditionDataInfo::kThermometricResult;
            static const char s_cEmpty = 0;   // a record without bytes still has its pointer
            info.pData = pushed.bNull ? nullptr : (pushed.vecBytes.empty() ? &s_cEmpty : pushed.vecBytes.data());
            // The length given by the pusher, not the number of bytes held; a test can make the
            // two differ.
            info.nDataLen = pushed.nLength;
            pfn(nPortNow, &info, pUser);
        });
    }
    // Waits until the interval has passed. After a result at 5000, a frame at 5999 is skipped and
    // one at 6000 delivers. A frame at 3000 also delivers, because a clock that went back must not
    // silence the results until it catches up. The first frame of a run delivers since the last
    // time is -1.
    if (vecThermalRules.isEmpty()
        || (nLastThermometryMs >= 0 && nUtcMs - nLastThermometryMs < kThermometryIntervalMs
            && nUtcMs >= nLastThermometryMs)) {
        return;
    }
    // Set before the call and whether or not a callback exists, so the interval counts from this
    // frame in either case.
    nLastThermometryMs = nUtcMs;
    const int nLength = nThermometryLength;
    const bool bCalled = slotThermometry.Call([&](ThermometricDataFun pfn, void* pUser) {
        // The block lives only inside this call, so the callback must copy what it wants to keep.
        // It is built here so that no work is done without a callback.
        const QByteArray block = sim::video::ThermalBlock::Build(vecThermalRules, sim::video::ThermalBlock::kCelsius,
                                                                nUtcMs);
        AdditionDataInfo info;
        info.nDataType = AdditionDataInfo::kThermometricResult;
        info.pData = block.constData();
        // The length chosen at registration, which a script may set to something other than the
        // block's size.
        info.nDataLen = nLength;
        pfn(nPortNow, &info, pUser);
    });
    if (bCalled) {
        StandIn::Journal::Instance().Record(kLibrary, QStringLiteral("ThermometricData"),
            {{"cameraId", nRunningCameraId}, {"port", static_cast<qlonglong>(nPortNow)}, {"length", nLength},
             {"utcMs", nUtcMs}});
    }
}

bool CBasePreview::CImpl::FinishRecord(sim::video::CLiveSource* pTo)
{
    // Clears the flag and tests it in one step, so one recording is finished once; a further call
    // returns false and writes nothing.
    if (!bRecord.exchange(false)) {
        return false;
    }
    QString strPath;
    QString strError;
    const bool bWritten = recorder.Stop(QDateTime::currentMSecsSinceEpoch(), &strPath, &strError);
    StandIn::Journal::Instance().Record(kLibrary, QStringLiteral("RecordWritten"),
        {{"cameraId", nRunningCameraId}, {"path", strPath}, {"ok", bWritten}, {"error", strError}});
    // The stop is notified even if the file could not be written; the file notification follows
    // only for a written file.
    if (pTo) {
        pTo->Inject(CPreviewObserver::kRecordStopped, 0, 0);
        if (bWritten) {
            {
                // The path must be queued before the code is injected, because the worker may run
                // Notify at once and would find the queue empty.
                std::lock_guard<std::mutex> lock(mutexFinished);
                dequeFinished.push_back(VantrelGUIToolkit::ConvertFromUnicode(strPath).toStdString());
            }
            pTo->Inject(CPreviewObserver::kRecordFileFinished, 0, 0);
        }
    }
    return true;
}

CBasePreview::CBasePreview() : m_pImpl(new CImpl) {}

CBasePreview::~CBasePreview()
{
    // The worker's hooks hold a plain pointer to CImpl, so it has to be joined before CImpl is
    // destroyed. The test avoids reporting an error for a preview that was not running.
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

// Checks camera, window and a running stream in that order, then asks the script, so a scripted
// answer is not taken by a call that would fail anyway. A scripted true starts the stream
// normally. On success all state the worker reads is set before Start.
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
        // -1 means no frame yet; GetTemperatureData then uses the current time. The thermometry
        // time below is reset for the same reason, so the first frame delivers a result.
        d.nLastFrameMs = -1;
        d.nLastThermometryMs = -1;
        sim::SiteCamera site;
        // Copied for the run, so a later change of the site does not reach a running stream. An
        // unknown camera gets no rules and with that no thermometry, but it still starts.
        d.vecThermalRules = sim::CSite::Instance().FindCamera(static_cast<int>(d.nCameraId), &site)
            ? site.thermalRules : QVector<sim::SiteThermalRule>();
        CImpl* pImpl = m_pImpl.get();
        sim::video::CLiveSource::Hooks hooks;
        const uint32_t nCamera = d.nCameraId;   // the camera of this run, whatever SetParam does meanwhile
        // The plain pointer stays valid because StopPreview joins the worker and the destructor
        // calls StopPreview.
        hooks.notify = [pImpl, nCamera](int nCode, int nModule, int nError) {
            pImpl->Notify(nCamera, nCode, nModule, nError);
        };
        hooks.overlay = [pImpl](QImage& frame) { pImpl->Overlay(frame); };
        d.pSource.reset(new sim::video::CLiveSource(static_cast<int>(d.nCameraId), hWnd, std::move(hooks)));
        // A region set while no stream ran was only stored; this applies it to the new source.
        d.pSource->SetDisplayRegion(d.arrRegion[0], d.arrRegion[1], d.arrRegion[2], d.arrRegion[3]);
        {
            // Entered before Start, so the static calls can find this stream as soon as its worker
            // runs.
            std::lock_guard<std::mutex> lock(CImpl::RunningMutex());
            CImpl::Running().insert(pImpl);
        }
        d.pSource->Start();
        bOk = true;
    }
    // A failed start is recorded with port -1, even when it failed because another run still holds
    // a port.
    mapArgs.insert("port", static_cast<qlonglong>(bOk ? d.nPort.load() : -1));
    StandIn::Journal::Instance().Record(kLibrary, kCall, mapArgs, bOk);
    return bOk;
}

// The order matters: leave the running set, finish the recording, join the worker, then clear the
// state. Returns false and reports an error when nothing ran, but clears the state in that case
// too.
bool CBasePreview::StopPreview()
{
    CImpl& d = *m_pImpl;
    std::unique_ptr<sim::video::CLiveSource> pSource;
    {
        // Under the lock that InjectNotification holds while it reaches the
        // running sources: leave the running set and give up the source at once.
        std::lock_guard<std::mutex> lock(CImpl::RunningMutex());
        CImpl::Running().erase(&d);
        // Moved to a local so that the join below happens without RunningMutex. An observer may
        // call InjectNotification from the last notification, and it would wait forever for a lock
        // held by the thread that joins it.
        pSource = std::move(d.pSource);
    }
    const bool bWasRunning = pSource != nullptr;
    if (pSource) {
        // A running recording is finished first: its codes come before the stop's.
        d.FinishRecord(pSource.get());
        // The worker sends its last notification (1) before the join returns.
        pSource->Stop();
        // Read after Stop, when the worker no longer counts, and kept because the source is about
        // to be destroyed. GetFrameCounters returns these values until the next start.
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
    // Only allowed after the join: Overlay and DeliverThermometry read the rules without a lock.
    d.vecThermalRules.clear();
    {
        // Records pushed for the stream that ended are not handed to the next one.
        std::lock_guard<std::mutex> lock(d.mutexPushed);
        d.dequePushed.clear();
    }
    {
        std::lock_guard<std::mutex> lock(d.mutexEagle);
        d.bEagleOn = false;
    }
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
    // Stored for GetStreamType only; the running stream is not changed, and StartPreview
    // overwrites the value with its own argument.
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
    // Returns whether the observer was registered, which is only recorded; the host gets no result
    // for an unknown one.
    const bool bFound = m_pImpl->observers.SyncUnregister(pObserver);
    Record("SyncUnregisterObserver", {{"observer", Pointer(pObserver)}}, bFound);
}

// Replaces the draw callback; a null pfnDraw removes it. After the return the old callback is no
// longer running and is not called again, so the host may free its user data, except when the call
// comes from inside that callback.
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
        // wait releases mutexDraw, which the worker needs to lower nDrawing. From inside the
        // callback nDrawing is still 1 and could not fall until this function returned, so waiting
        // there would hang; the thread test lets it through.
        d.cvDraw.wait(lock, [&] { return d.nDrawing == 0 || d.idDrawing == idSelf; });
    }
    Record("RegisterDrawFun", {{"callback", pfnDraw != nullptr}, {"user", Pointer(pUser)}}, true);
    return true;
}

bool CBasePreview::SetRegion(const std::vector<Avcore::Sharp>& vecSharps, int nFlag)
{
    CImpl& d = *m_pImpl;
    // Converted before the lock is taken, to keep the worker's wait short.
    const QVariantList lstSharps = Avcore::SharpsForJournal(vecSharps);
    {
        std::lock_guard<std::mutex> lock(d.mutexDraw);
        // Replaces the whole set, so an empty vector removes the shapes; the next frame shows the
        // change.
        d.vecSharps = vecSharps;
    }
    Record("SetRegion", {{"sharps", lstSharps}, {"flag", nFlag}}, true);
    return true;
}

// Keeps the region twice: arrRegion for the GUI thread and the next start, arrRegionDrawn under
// mutexDraw for the worker's overlay. The running source gets it as well, since it cuts the
// picture while the overlay only places its marks.
bool CBasePreview::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    CImpl& d = *m_pImpl;
    d.arrRegion[0] = fLeft;
    d.arrRegion[1] = fTop;
    d.arrRegion[2] = fRight;
    d.arrRegion[3] = fBottom;
    {
        std::lock_guard<std::mutex> lock(d.mutexDraw);
        std::copy(d.arrRegion, d.arrRegion + 4, d.arrRegionDrawn);
    }
    if (d.pSource) {
        d.pSource->SetDisplayRegion(fLeft, fTop, fRight, fBottom);
    }
    Record("SetDisplayRegion", {{"left", fLeft}, {"top", fTop}, {"right", fRight}, {"bottom", fBottom}}, true);
    return true;
}

bool CBasePreview::OpenShowRegion()
{
    m_pImpl->bShowRegion = true;
    // The atomic copy is the one Overlay tests, so the outlines appear with the next frame. Both
    // flags must change together.
    m_pImpl->bShowRegionNow = true;
    Record("OpenShowRegion", {{"rules", m_pImpl->vecThermalRules.size()}}, true);
    return true;
}

bool CBasePreview::CloseShowRegion()
{
    m_pImpl->bShowRegion = false;
    m_pImpl->bShowRegionNow = false;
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
    // Read once, so the journal and the caller get the same number.
    const long nPort = m_pImpl->nPort;
    Record("GetPlayPort", {}, static_cast<qlonglong>(nPort));
    return nPort;
}

// Without a stream both arguments keep their old values. With one they are written even if the
// size is not valid yet, so use them only when the result is true.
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

// Starts a manual recording of the running stream. A call while one runs returns true without a
// new file or notification.
bool CBasePreview::StartRecord()
{
    CImpl& d = *m_pImpl;
    QString strReason;
    bool bOk = false;
    if (ScriptedFailure("StartRecord", &strReason)) {
        ReportError(kErrorRefused, strReason);
    } else if (!d.pSource) {
        ReportError(kErrorNotPreviewing, QStringLiteral("No preview runs."));
    } else if (d.bRecord) {
        bOk = true;
    } else {
        sim::SiteCamera site;
        // The camera's own frame rate, or 25 for a camera the site does not know.
        const int nFps = sim::CSite::Instance().FindCamera(static_cast<int>(d.nRunningCameraId), &site) ? site.nFps : 25;
        QString strError;
        if (d.recorder.Start(static_cast<int>(d.nRunningCameraId), d.pSource->PictureSize(), nFps,
                             QDateTime::currentMSecsSinceEpoch(), &strError)) {
            // Set only after the recorder has started, so a file that cannot be opened leaves the
            // recording off and no notification is sent.
            d.bRecord = true;
            d.pSource->Inject(CPreviewObserver::kRecordStarted, 0, 0);
            bOk = true;
        } else {
            ReportError(kErrorFileWrite, strError);
        }
    }
    Record("StartRecord", {}, bOk);
    return bOk;
}

bool CBasePreview::StopRecord()
{
    // Returns false without an error report when no recording runs. True means a recording was
    // ended, not that its file was written; the file notification tells that.
    const bool bOk = m_pImpl->FinishRecord(m_pImpl->pSource.get());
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
    QString strReason;
    bool bOk = false;
    if (ScriptedFailure("OpenSound", &strReason)) {
        ReportError(kErrorRefused, strReason);
    } else {
        bOk = m_pImpl->SwitchOn(m_pImpl->bSound, CPreviewObserver::kSoundOpened);
    }
    Record("OpenSound", {}, bOk);
    return bOk;
}

bool CBasePreview::CloseSound()
{
    const bool bOk = m_pImpl->SwitchOff(m_pImpl->bSound, CPreviewObserver::kSoundClosed);
    Record("CloseSound", {}, bOk);
    return bOk;
}

// Saves the newest frame with its overlays to a file in the capture folder.
bool CBasePreview::Snapshot()
{
    CImpl& d = *m_pImpl;
    QImage image;
    {
        std::lock_guard<std::mutex> lock(d.mutexFrame);
        // QImage shares its pixels, so this copy is cheap, and the slow saving happens without
        // holding up the worker.
        image = d.imageLast;
    }
    bool bOk = false;
    QString strPath;
    QString strReason;
    if (ScriptedFailure("Snapshot", &strReason)) {
        ReportError(kErrorRefused, strReason);
    } else if (!d.pSource || image.isNull()) {
        ReportError(kErrorNoFrame, QStringLiteral("No picture to take."));
    } else {
        // The host's picture type: a bitmap or a JPEG picture.
        const int nPicType = CObjectSingleton<CPublicClientController>::Instance()->GetSnapshotPicType();
        strPath = sim::video::CSnapshotWriter::SnapshotPath(sim::video::CCaptureFolder::Path(),
                                                           static_cast<int>(d.nRunningCameraId),
                                                           QDateTime::currentDateTime(), nPicType);
        QString strError;
        bOk = sim::video::CSnapshotWriter::Save(image, strPath, &strError);
        if (bOk) {
            // Changed only by a successful save, so a failure keeps the previous path.
            d.strLastSnapshot = VantrelGUIToolkit::ConvertFromUnicode(strPath).toStdString();
        } else {
            ReportError(kErrorFileWrite, strError);
        }
    }
    Record("Snapshot", {{"path", bOk ? strPath : QString()}}, bOk);
    return bOk;
}

std::string CBasePreview::GetLastSnapshotPath() const
{
    Record("GetLastSnapshotPath", {}, VantrelGUIToolkit::ConvertToUnicode(m_pImpl->strLastSnapshot.c_str()));
    return m_pImpl->strLastSnapshot;
}

void CBasePreview::SetLastSnapshotPath(const std::string& strPath)
{
    m_pImpl->strLastSnapshot = strPath;
    Record("SetLastSnapshotPath", {{"path", VantrelGUIToolkit::ConvertToUnicode(strPath.c_str())}});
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
    // The panoramic view is drawn into the frames' OSD. Script: a bool.
    const bool b = StandIn::Script::Instance().AnswerOr<bool>(QStringLiteral("CBasePreview::IsSupportFishEyeAndEagleFuc"),
                                                             true);
    Record("IsSupportFishEyeAndEagleFuc", {}, b);
    return b;
}

// Switches the panoramic text on or off. It needs a running stream and a device marked by
// SetDeviceIsEagle.
bool CBasePreview::EagleEyeSetParam(int nMode, void* pParam)
{
    CImpl& d = *m_pImpl;
    QString strReason;
    bool bOk = false;
    // Only the first byte of pParam is read: 0 means off, any other value on. A non-null pointer
    // must therefore point to at least one readable byte. It is read before the checks so that the
    // journal has it for refused calls too.
    const bool bOn = pParam && *static_cast<const unsigned char*>(pParam) != 0;
    if (ScriptedFailure("EagleEyeSetParam", &strReason)) {
        ReportError(kErrorRefused, strReason);
    } else if (!d.pSource) {
        ReportError(kErrorNotPreviewing, QStringLiteral("No preview runs."));
    } else if (!d.bEagle || !pParam) {
        ReportError(kErrorNotSupported, QStringLiteral("The stream has no panoramic view."));
    } else {
        std::lock_guard<std::mutex> lock(d.mutexEagle);
        d.bEagleOn = bOn;
        d.nEagleMode = nMode;
        bOk = true;
    }
    Record("EagleEyeSetParam", {{"mode", nMode}, {"param", pParam != nullptr}, {"on", bOn}}, bOk);
    return bOk;
}

// Adds a relative rotation to the sums shown in the frame; it is accepted only while the panoramic
// view is on.
bool CBasePreview::EagleEyeRotate(tagTAVRIXSRTransformParam* pParam)
{
    CImpl& d = *m_pImpl;
    QString strReason;
    bool bOk = false;
    QVariantMap mapArgs;
    // Either pointer may be null; both cases end as "No rotation given." once the script and
    // stream checks have passed.
    const float* pfValues = pParam ? pParam->pfValues : nullptr;
    if (pfValues) {
        mapArgs = {{"horizontal", pfValues[tagTAVRIXSRTransformParam::ValueHorizontal]},
                   {"vertical", pfValues[tagTAVRIXSRTransformParam::ValueVertical]},
                   {"zoom", pfValues[tagTAVRIXSRTransformParam::ValueZoom]}};
    }
    if (ScriptedFailure("EagleEyeRotate", &strReason)) {
        ReportError(kErrorRefused, strReason);
    } else if (!d.pSource) {
        ReportError(kErrorNotPreviewing, QStringLiteral("No preview runs."));
    } else if (!pfValues) {
        ReportError(kErrorNotSupported, QStringLiteral("No rotation given."));
    } else {
        std::lock_guard<std::mutex> lock(d.mutexEagle);
        // Tested under the lock that guards the sums, so switch and sums are seen in one state.
        if (d.bEagleOn) {
            // Steps add up: two calls with 0.25 show 0.50, and -0.25 then goes back to 0.25.
            d.arrEagle[0] += pfValues[tagTAVRIXSRTransformParam::ValueHorizontal];
            d.arrEagle[1] += pfValues[tagTAVRIXSRTransformParam::ValueVertical];
            d.arrEagle[2] += pfValues[tagTAVRIXSRTransformParam::ValueZoom];
            bOk = true;
        } else {
            ReportError(kErrorNotSupported, QStringLiteral("The panoramic view is off."));
        }
    }
    Record("EagleEyeRotate", mapArgs, bOk);
    return bOk;
}

bool CBasePreview::RegisterThermometricDataFun(long nPort, ThermometricDataFun pfnData, void* pUser)
{
    CImpl& d = *m_pImpl;
    // Asked once per registration, so a script has to set the length before the host registers.
    // Length and port are stored ahead of the callback so that its first call already gets them.
    d.nThermometryLength = StandIn::Script::Instance().AnswerOr<int>(
        QStringLiteral("CBasePreview::ThermometricDataLength"), AdditionDataInfo::kThermometricResultSize);
    d.nThermometryPort = nPort;
    // A call of the old registration in flight returns first.
    d.slotThermometry.Set(pfnData, pUser);
    Record("RegisterThermometricDataFun", {{"port", static_cast<qlonglong>(nPort)}, {"callback", pfnData != nullptr},
                                           {"user", Pointer(pUser)}}, true);
    return true;
}

bool CBasePreview::GetTemperatureData(Avcore::TemperatureData& struData, int nWidth, int nHeight, float fX, float fY)
{
    // A point reads the rule that holds it, with the values of the frame
    // shown. Script: "CBasePreview::GetTemperatureData" false.
    CImpl& d = *m_pImpl;
    // Reset first, so a failed call leaves default values and not those of an earlier point.
    struData = Avcore::TemperatureData();
    bool bOk = false;
    int nRule = -1;
    QString strReason;
    if (ScriptedFailure("GetTemperatureData", &strReason)) {
        ReportError(kErrorRefused, strReason);
    } else if (!d.pSource) {
        ReportError(kErrorNotPreviewing, QStringLiteral("No preview runs."));
    } else {
        // The point is given in a picture of nWidth by nHeight. A negative result means that no
        // rule holds it, and this ends as kErrorNoTemperature.
        nRule = Replix::ThermalRules::RuleAt(d.vecThermalRules, nWidth, nHeight, fX, fY);
        if (nRule >= 0) {
            // Uses the time of the frame on screen, the same one DrawTemperatures builds its block
            // with. Before the first frame the current time stands in.
            const qint64 nMs = d.nLastFrameMs >= 0 ? d.nLastFrameMs.load() : QDateTime::currentMSecsSinceEpoch();
            const QByteArray block = sim::video::ThermalBlock::Build(d.vecThermalRules,
                                                                    sim::video::ThermalBlock::kCelsius, nMs);
            bOk = Replix::ThermalRules::ReadRule(block, nRule, struData);
        }
        if (!bOk) {
            ReportError(kErrorNoTemperature, QStringLiteral("No temperature at the point."));
        }
    }
    Record("GetTemperatureData", {{"width", nWidth}, {"height", nHeight}, {"x", fX}, {"y", fY}, {"rule", nRule}}, bOk);
    return bOk;
}

bool CBasePreview::SetFirePointInfo(int nMask, bool bShow)
{
    // Refused in every case; the arguments are only recorded.
    ReportError(kErrorNotSupported, QStringLiteral("The stream carries no temperatures."));
    Record("SetFirePointInfo", {{"mask", nMask}, {"show", bShow}}, false);
    return false;
}

std::string CBasePreview::GetTelunoSession() const
{
    Record("GetTelunoSession", {}, QString::fromLatin1(kTalkSession));
    return kTalkSession;
}

FrameCounters CBasePreview::GetFrameCounters() const
{
    // Starts from the counters of the last stopped stream, all zero-or-kept values being replaced
    // below while a stream runs.
    FrameCounters counters = m_pImpl->countersLast;
    if (m_pImpl->pSource) {
        const sim::video::SinkCounters c = m_pImpl->pSource->Counters();
        counters.nPainted = c.nPainted;
        counters.nDropped = c.nDropped;
        counters.nOverlayNs = c.nOverlayNs;
    }
    return counters;
}

// Sends a notification through each running stream of the camera and returns how many took it: two
// previews of camera 7 give 2, a camera without a stream gives 0.
int CBasePreview::InjectNotification(uint32_t nCameraID, int nCode, int nErrorModule, int nErrorCode)
{
    int nTaken = 0;
    {
        // Held during Inject, because StopPreview takes the source away under this same lock;
        // without it the source could vanish between the test and the call.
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

// Queues a record for the thermometry callback of each running stream of the camera; it is
// delivered with that stream's next frame. Returns the number of streams that took it.
int CBasePreview::PushThermometricData(uint32_t nCameraID, const char* pData, int nBytes, int32_t nDataLen)
{
    CImpl::Pushed pushed;
    pushed.bNull = pData == nullptr;
    // The bytes are copied, so the caller may free pData on return. A non-null pointer with a
    // count of zero or less becomes an empty record, not a null one.
    if (pData && nBytes > 0) pushed.vecBytes.assign(pData, pData + nBytes);
    pushed.nLength = nDataLen;
    int nTaken = 0;
    {
        std::lock_guard<std::mutex> lock(CImpl::RunningMutex());
        for (CImpl* p : CImpl::Running()) {
            if (p->nRunningCameraId == nCameraID && p->pSource) {
                // Taken inside RunningMutex. Code that needs both locks must keep this order, or
                // two threads could block each other.
                std::lock_guard<std::mutex> lockPushed(p->mutexPushed);
                p->dequePushed.push_back(pushed);
                ++nTaken;
            }
        }
    }
    StandIn::Journal::Instance().Record(kLibrary, CallName("PushThermometricData"),
        {{"cameraId", nCameraID}, {"null", pushed.bNull}, {"bytes", nBytes}, {"length", nDataLen}}, nTaken);
    return nTaken;
}

int CBasePreview::RunningPreviewCount()
{
    // Counts a stream from just before its worker starts until StopPreview removes it, which is
    // before its worker has ended.
    std::lock_guard<std::mutex> lock(CImpl::RunningMutex());
    return static_cast<int>(CImpl::Running().size());
}

} // namespace Livora
