/*
 * Controls the playback of recordings: callers start, seek, pause, snapshot, clip and query it
 * here, while the state lives in one CBasePlaybackImpl. That object holds the source, the file
 * list, the clip, the sound flag and the callback slots. A control call tests the state first,
 * then acts on the source, reports a failure through ReportError and journals its arguments and
 * result. pSource may be used only after IsRunning() or a null test. Settings such as the display
 * region, the sharps and the callbacks are accepted without a playback too.
 */
#include "BasePlayback.h"

#include <QDateTime>
#include <QVariantList>

#include <Avcore/SharpDrawing.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>

#include <sim/video/CaptureFolder.h>
#include <sim/video/SnapshotWriter.h>
#include <sim/video/ThermalBlock.h>

#include "BasePlaybackImpl.h"
#include "LibraryReport.h"
#include "ThermalRules.h"

namespace Replix {

namespace {

const QString kLibrary = detail::LibraryName();
using detail::ReportError;
using detail::Pointer;

// These numbers go to ReportError beside a readable reason. kErrorRefused is kept for scripted
// failures, and kErrorOutOfRange for a time or file the source cannot go to.
enum ErrorCode : int {
    kErrorNotPlaying = 11,
    kErrorNoFrame = 12,
    kErrorFileWrite = 13,
    kErrorRefused = 14,
    kErrorOutOfRange = 15,
    kErrorClipping = 16,
    kErrorNoSound = 17
};

// A scripted failure of a call: false, or a text that is the reason.
bool ScriptedFailure(const char* szCall, QString* pReason)
{
    // The script key is the class name plus szCall, for example CBasePlayback::Snapshot, so szCall
    // must be the exact name that scripts use.
    return StandIn::Script::Instance().TakeRefusal(QStringLiteral("CBasePlayback::") + QLatin1String(szCall), pReason);
}

} // namespace

// The implementation exists from construction on, so the methods here use m_pImpl without a null
// test.
CBasePlayback::CBasePlayback() : m_pImpl(new CBasePlaybackImpl) {}

CBasePlayback::~CBasePlayback() = default;

// A const method that hands out a non-const object: the constness of the playback does not extend
// to its state, which lets the const getters below write to the journal.
CBasePlaybackImpl& CBasePlayback::Impl() const
{
    return *m_pImpl;
}

bool CBasePlayback::RegisterObserver(CPlaybackObserver* pObserver)
{
    const bool bOk = m_pImpl->observers.Register(pObserver);
    m_pImpl->Record("RegisterObserver", {{"observer", Pointer(pObserver)}}, bOk);
    return bOk;
}

void CBasePlayback::SyncUnregisterObserver(CPlaybackObserver* pObserver)
{
    // The caller gets no result; whether the observer had been registered shows in the journal
    // only.
    const bool bFound = m_pImpl->observers.SyncUnregister(pObserver);
    m_pImpl->Record("SyncUnregisterObserver", {{"observer", Pointer(pObserver)}}, bFound);
}

bool CBasePlayback::StartSequencePlayback(const PlaybackParam& param)
{
    // The direction flag and the call's name are all that sets this apart from
    // StartReversePlayback; both go through the same Start.
    return m_pImpl->Start(param, false, "StartSequencePlayback");
}

bool CBasePlayback::StartReversePlayback(const PlaybackParam& param)
{
    return m_pImpl->Start(param, true, "StartReversePlayback");
}

bool CBasePlayback::StopPlayback(bool bWait, int nReserved1, int nReserved2)
{
    // Stop receives none of the arguments. bWait and the reserved numbers are journalled only, so
    // the call behaves alike for each value of bWait.
    const bool bOk = m_pImpl->Stop();
    if (!bOk) ReportError(kErrorNotPlaying, QStringLiteral("No playback runs."));
    m_pImpl->Record("StopPlayback", {{"wait", bWait}, {"reserved1", nReserved1}, {"reserved2", nReserved2}}, bOk);
    return bOk;
}

bool CBasePlayback::SetPlaybackTime(time_t tmPlay, bool bReserved1, bool bReserved2)
{
    // The caller's time is in seconds, the source's in milliseconds: 1700000000 becomes
    // 1700000000000. The cast to 64 bits stands before the multiplication so that the product
    // fits.
    CBasePlaybackImpl& d = *m_pImpl;
    QString strReason;
    bool bOk = false;
    // The order of the chain counts. The script comes first, so it can refuse without a playback,
    // and IsRunning() must stand before the seek, which uses pSource without a null test. The seek
    // itself is the last condition, so it runs only when nothing refused before.
    if (ScriptedFailure("SetPlaybackTime", &strReason)) {
        ReportError(kErrorRefused, strReason);
    } else if (!d.IsRunning()) {
        ReportError(kErrorNotPlaying, QStringLiteral("No playback runs."));
    } else if (!d.pSource->Seek(static_cast<qint64>(tmPlay) * 1000)) {
        ReportError(kErrorOutOfRange, QStringLiteral("No recording at or after the time in the playing direction."));
    } else {
        bOk = true;
    }
    d.Record("SetPlaybackTime", {{"time", static_cast<qlonglong>(tmPlay)}, {"reserved1", bReserved1},
                                 {"reserved2", bReserved2}}, bOk);
    return bOk;
}

bool CBasePlayback::SetPlaybackByFile(unsigned int uFileIndex, bool bReserved)
{
    CBasePlaybackImpl& d = *m_pImpl;
    bool bOk = false;
    // The index is held against vecFiles before the source sees it: with two files, index 2 is
    // refused here. Only an index that names a file is cast to int and passed on.
    if (!d.IsRunning()) {
        ReportError(kErrorNotPlaying, QStringLiteral("No playback runs."));
    } else if (uFileIndex >= d.vecFiles.size() || !d.pSource->SeekFile(static_cast<int>(uFileIndex))) {
        ReportError(kErrorOutOfRange, QStringLiteral("No such file."));
    } else {
        bOk = true;
    }
    d.Record("SetPlaybackByFile", {{"index", uFileIndex}, {"reserved", bReserved}}, bOk);
    return bOk;
}

bool CBasePlayback::Pause(bool bPause)
{
    CBasePlaybackImpl& d = *m_pImpl;
    // Pause, Normal and Frame share this pattern: test the state, pass the command on, journal.
    // Their true means that a playback ran and got the command, not that its state changed;
    // pausing twice answers true twice.
    const bool bOk = d.IsRunning();
    if (bOk) {
        d.pSource->Pause(bPause);
    } else {
        ReportError(kErrorNotPlaying, QStringLiteral("No playback runs."));
    }
    d.Record("Pause", {{"pause", bPause}}, bOk);
    return bOk;
}

bool CBasePlayback::Normal()
{
    CBasePlaybackImpl& d = *m_pImpl;
    const bool bOk = d.IsRunning();
    if (bOk) {
        d.pSource->Normal();
    } else {
        ReportError(kErrorNotPlaying, QStringLiteral("No playback runs."));
    }
    d.Record("Normal", {}, bOk);
    return bOk;
}

bool CBasePlayback::Frame()
{
    CBasePlaybackImpl& d = *m_pImpl;
    const bool bOk = d.IsRunning();
    if (bOk) {
        d.pSource->Frame();
    } else {
        ReportError(kErrorNotPlaying, QStringLiteral("No playback runs."));
    }
    d.Record("Frame", {}, bOk);
    return bOk;
}

bool CBasePlayback::Snapshot()
{
    CBasePlaybackImpl& d = *m_pImpl;
    // Fetched before the tests because a missing picture is one of the failures. Without a source
    // a null QImage stands in for it.
    const QImage image = d.pSource ? d.pSource->LastPicture() : QImage();
    QString strReason;
    QString strPath;
    bool bOk = false;
    if (ScriptedFailure("Snapshot", &strReason)) {
        ReportError(kErrorRefused, strReason);
    } else if (!d.IsRunning() || image.isNull()) {
        ReportError(kErrorNoFrame, QStringLiteral("No picture to take."));
    } else {
        // The host's picture type: a bitmap or a JPEG picture.
        const int nPicType = CObjectSingleton<CPublicClientController>::Instance()->GetSnapshotPicType();
        // The name is built from the capture folder, the camera, the present time and the picture
        // type. Save gets the finished path, and the journal shows it only if the file was
        // written, otherwise an empty one.
        strPath = sim::video::CSnapshotWriter::SnapshotPath(sim::video::CCaptureFolder::Path(), d.nCameraId,
                                                           QDateTime::currentDateTime(), nPicType);
        QString strError;
        bOk = sim::video::CSnapshotWriter::Save(image, strPath, &strError);
        if (bOk) {
            // Only a saved picture replaces the remembered path, so after a failure
            // GetLastSnapshotPath still answers the former one.
            d.strLastSnapshot = VantrelGUIToolkit::ConvertFromUnicode(strPath).toStdString();
        } else {
            ReportError(kErrorFileWrite, strError);
        }
    }
    d.Record("Snapshot", {{"path", bOk ? strPath : QString()}}, bOk);
    return bOk;
}

std::string CBasePlayback::GetLastSnapshotPath() const
{
    m_pImpl->Record("GetLastSnapshotPath", {},
                    VantrelGUIToolkit::ConvertToUnicode(m_pImpl->strLastSnapshot.c_str()));
    return m_pImpl->strLastSnapshot;
}

void CBasePlayback::SetLastSnapshotPath(const std::string& strPath)
{
    // Taken as given, without a look at the file system; the next successful Snapshot overwrites
    // it.
    m_pImpl->strLastSnapshot = strPath;
    m_pImpl->Record("SetLastSnapshotPath", {{"path", VantrelGUIToolkit::ConvertToUnicode(strPath.c_str())}});
}

bool CBasePlayback::StartClips()
{
    CBasePlaybackImpl& d = *m_pImpl;
    QString strReason;
    bool bOk = false;
    // As in SetPlaybackTime, the last condition is the action itself: clip.Start() is reached only
    // with a running playback, and its false is reported as a clip under way. kClipStarted is
    // posted only after it succeeded.
    if (ScriptedFailure("StartClips", &strReason)) {
        ReportError(kErrorRefused, strReason);
    } else if (!d.IsRunning()) {
        ReportError(kErrorNotPlaying, QStringLiteral("No playback runs."));
    } else if (!d.clip.Start()) {
        ReportError(kErrorClipping, QStringLiteral("A clip is being recorded already."));
    } else {
        d.Post(CPlaybackObserver::kClipStarted);
        bOk = true;
    }
    d.Record("StartClips", {}, bOk);
    return bOk;
}

bool CBasePlayback::StopClips()
{
    // No state test and no error report here: the implementation's StopClip decides, and its
    // result goes to the caller unchanged.
    const bool bOk = m_pImpl->StopClip();
    m_pImpl->Record("StopClips", {}, bOk);
    return bOk;
}

bool CBasePlayback::IsClips() const
{
    const bool b = m_pImpl->clip.IsRecording();
    m_pImpl->Record("IsClips", {}, b);
    return b;
}

bool CBasePlayback::OpenSound()
{
    CBasePlaybackImpl& d = *m_pImpl;
    bool bOk = false;
    if (!d.IsRunning()) {
        ReportError(kErrorNotPlaying, QStringLiteral("No playback runs."));
    } else if (d.bReverse) {
        ReportError(kErrorNoSound, QStringLiteral("Reverse play has no sound."));
    } else {
        // Opening a sound that is open already succeeds without a second kSoundOpened, so one
        // notification stands for one change.
        if (!d.bSound) {
            d.bSound = true;
            d.Post(CPlaybackObserver::kSoundOpened);
        }
        bOk = true;
    }
    d.Record("OpenSound", {}, bOk);
    return bOk;
}

bool CBasePlayback::CloseSound()
{
    CBasePlaybackImpl& d = *m_pImpl;
    // The flag alone decides, with no test for a running playback. Closing a closed sound answers
    // false, without a notification or an error.
    const bool bWasOpen = d.bSound;
    if (bWasOpen) {
        d.bSound = false;
        d.Post(CPlaybackObserver::kSoundClosed);
    }
    d.Record("CloseSound", {}, bWasOpen);
    return bWasOpen;
}

bool CBasePlayback::IsOpenSound() const
{
    // The flag does not suffice: without a running playback the answer is false even if bSound is
    // still set.
    const bool b = m_pImpl->IsRunning() && m_pImpl->bSound;
    m_pImpl->Record("IsOpenSound", {}, b);
    return b;
}

bool CBasePlayback::SetVolume(unsigned short uVolume)
{
    CBasePlaybackImpl& d = *m_pImpl;
    const bool bOk = d.IsRunning();
    if (bOk) {
        // Stored as given, without a range test here, and only while a playback runs; GetVolume
        // reads it back at any time.
        d.uVolume = uVolume;
    } else {
        ReportError(kErrorNotPlaying, QStringLiteral("No playback runs."));
    }
    d.Record("SetVolume", {{"volume", uVolume}}, bOk);
    return bOk;
}

unsigned short CBasePlayback::GetVolume() const
{
    m_pImpl->Record("GetVolume", {}, m_pImpl->uVolume);
    return m_pImpl->uVolume;
}

bool CBasePlayback::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    CBasePlaybackImpl& d = *m_pImpl;
    d.arrRegion[0] = fLeft;
    d.arrRegion[1] = fTop;
    d.arrRegion[2] = fRight;
    d.arrRegion[3] = fBottom;
    {
        // arrRegionDrawn is the copy guarded by mutexSharps, the lock that also covers the sharps
        // of SetRegion. Code that reads either must hold it, or it may see a region half old and
        // half new.
        std::lock_guard<std::mutex> lock(d.mutexSharps);
        std::copy(d.arrRegion, d.arrRegion + 4, d.arrRegionDrawn);
    }
    // Without a source the region is only remembered, and the call answers true all the same. The
    // test is on the pointer, not on IsRunning().
    if (d.pSource) {
        d.pSource->SetDisplayRegion(fLeft, fTop, fRight, fBottom);
    }
    d.Record("SetDisplayRegion", {{"left", fLeft}, {"top", fTop}, {"right", fRight}, {"bottom", fBottom}}, true);
    return true;
}

bool CBasePlayback::SetRegion(const std::vector<Avcore::Sharp>& vecSharps, int nFlag)
{
    CBasePlaybackImpl& d = *m_pImpl;
    // Built before the lock is taken, so that the lock covers the assignment alone and a thread
    // waiting for the sharps is not held up by the journal.
    const QVariantList lstSharps = Avcore::SharpsForJournal(vecSharps);
    {
        std::lock_guard<std::mutex> lock(d.mutexSharps);
        // Replaces the whole list; an empty vector removes all sharps.
        d.vecSharps = vecSharps;
    }
    d.Record("SetRegion", {{"sharps", lstSharps}, {"flag", nFlag}}, true);
    return true;
}

void CBasePlayback::RegisterDrawFun(DrawFun pfnDraw, long nUser, unsigned int nFlag)
{
    // The function and its user value go into the slot in one call. nFlag has no effect beyond the
    // journal entry.
    m_pImpl->slotDraw.Set(pfnDraw, nUser);
    m_pImpl->Record("RegisterDrawFun", {{"callback", pfnDraw != nullptr}, {"user", static_cast<qlonglong>(nUser)},
                                        {"flag", nFlag}});
}

bool CBasePlayback::EagleEyeRotate(tagTAVRIXSRTransformParam* pParam)
{
    CBasePlaybackImpl& d = *m_pImpl;
    // The rotation is not passed to the source: the call tests its preconditions and journals the
    // values. A null pfValues does not fail it, the entry then just has no values.
    const bool bOk = d.IsRunning() && pParam;
    if (!bOk) ReportError(kErrorNotPlaying, QStringLiteral("No playback runs."));
    QVariantMap mapArgs;
    if (pParam && pParam->pfValues) {
        // The array must reach at least to the highest of the three indices read below, as its
        // length is not known here.
        const float* pfValues = pParam->pfValues;
        mapArgs = {{"horizontal", pfValues[tagTAVRIXSRTransformParam::ValueHorizontal]},
                   {"vertical", pfValues[tagTAVRIXSRTransformParam::ValueVertical]},
                   {"zoom", pfValues[tagTAVRIXSRTransformParam::ValueZoom]}};
    }
    d.Record("EagleEyeRotate", mapArgs, bOk);
    return bOk;
}

bool CBasePlayback::EagleEyeSetParam(int nType, void* pParam)
{
    CBasePlaybackImpl& d = *m_pImpl;
    const bool bOk = d.IsRunning() && pParam;
    if (bOk) {
        // Only the first byte behind pParam is read, non-zero meaning on, so it must point to at
        // least one readable byte. nType does not change how it is read.
        d.bEagleEyeOn = *static_cast<const unsigned char*>(pParam) != 0;
    } else {
        ReportError(kErrorNotPlaying, QStringLiteral("No playback runs."));
    }
    d.Record("EagleEyeSetParam", {{"type", nType}, {"on", bOk && d.bEagleEyeOn}}, bOk);
    return bOk;
}

void CBasePlayback::SetEagleEyePlayBackParam(const vantreldesk::IAbstractChannel::EagleEyePlayBackStruct& struParam)
{
    // Kept and given back unchanged by GetEagleEyePlayBackParam; no playback is needed.
    m_pImpl->struEagleEye = struParam;
    m_pImpl->Record("SetEagleEyePlayBackParam", {{"enable", struParam.nEnable}, {"rotateX", struParam.fRotateX},
                                                  {"rotateY", struParam.fRotateY}, {"zoom", struParam.fZoom}});
}

vantreldesk::IAbstractChannel::EagleEyePlayBackStruct CBasePlayback::GetEagleEyePlayBackParam() const
{
    return m_pImpl->struEagleEye;
}

void CBasePlayback::SetTelunoSession(const std::string& strSession)
{
    // The session names the cloud service's stream: only whether one is set goes in.
    m_pImpl->Record("SetTelunoSession", {{"session", !strSession.empty()}});
}

void CBasePlayback::TelunoPlayCallback(int nType, int nErrorModule, int nErrorCode)
{
    // The journal entry is the only effect: no observer is notified here and no playback state
    // changes. The same holds for ClearAllBuffer.
    m_pImpl->Record("TelunoPlayCallback", {{"type", nType}, {"errorModule", nErrorModule}, {"errorCode", nErrorCode}});
}

void CBasePlayback::ClearAllBuffer()
{
    m_pImpl->Record("ClearAllBuffer", {});
}

bool CBasePlayback::ReisterPlaybackThermometricDataFun(long nPort, PlaybackThermometricDataFun pfnData, void* pUser)
{
    CBasePlaybackImpl& d = *m_pImpl;
    // The script is asked at registration, not for each block, so a length scripted later counts
    // from the next registration on. Length and port are stored before the slot is set, so that
    // they are in place once the callback is there.
    d.nThermometryLength = StandIn::Script::Instance().AnswerOr<int>(
        QStringLiteral("CBasePlayback::ThermometricDataLength"), ThermometricDataInfo::kBlockSize);
    d.nThermometryPort = nPort;
    d.slotThermometry.Set(pfnData, pUser);
    d.Record("ReisterPlaybackThermometricDataFun", {{"port", static_cast<qlonglong>(nPort)},
                                                    {"callback", pfnData != nullptr}, {"user", Pointer(pUser)}}, true);
    return true;
}

bool CBasePlayback::OpenShowRegion()
{
    // A plain switch that needs no playback and cannot fail; CloseShowRegion clears it and
    // IsShowRegion reads it.
    m_pImpl->bShowRegion = true;
    m_pImpl->Record("OpenShowRegion", {}, true);
    return true;
}

bool CBasePlayback::CloseShowRegion()
{
    m_pImpl->bShowRegion = false;
    m_pImpl->Record("CloseShowRegion", {}, true);
    return true;
}

bool CBasePlayback::IsShowRegion() const
{
    return m_pImpl->bShowRegion;
}

bool CBasePlayback::GetTemperatureData(Avcore::TemperatureData& struData, int nWidth, int nHeight, float fX, float fY)
{
    // The recordings carry no thermal picture: a point reads the rule that
    // holds it, with the values of the frame shown (as its thermometry
    // block gives them). Script: "CBasePlayback::GetTemperatureData" false.
    CBasePlaybackImpl& d = *m_pImpl;
    // Reset first, so that a refused call or a point outside the rules leaves default data, not
    // the values of an earlier reading.
    struData = Avcore::TemperatureData();
    bool bOk = false;
    int nRule = -1;
    if (StandIn::Script::Instance().AnswerOr<bool>(QStringLiteral("CBasePlayback::GetTemperatureData"), true)
        && d.IsRunning()) {
        // A negative index means that no rule holds the point. nRule is also -1 when the script or
        // the state refused, so the journalled rule alone does not tell these cases apart.
        nRule = ThermalRules::RuleAt(d.vecThermalRules, nWidth, nHeight, fX, fY);
        if (nRule >= 0) {
            // OsdMs() can be negative, as GetOSDTime allows for too; such a time is raised to 0
            // before the block is built for it.
            const qint64 nMs = qMax<qint64>(0, d.pSource->OsdMs());
            const QByteArray block = sim::video::ThermalBlock::Build(d.vecThermalRules,
                                                                    sim::video::ThermalBlock::kCelsius, nMs);
            bOk = ThermalRules::ReadRule(block, nRule, struData);
        }
    }
    d.Record("GetTemperatureData", {{"width", nWidth}, {"height", nHeight}, {"x", fX}, {"y", fY}, {"rule", nRule}},
             bOk);
    return bOk;
}

bool CBasePlayback::DisplayOnAnotherWindow(unsigned int uKey, WId hWnd, bool bShow)
{
    // A window is needed even with bShow false. Nothing is drawn from here: key, window and switch
    // go into the journal only.
    const bool bOk = m_pImpl->IsRunning() && hWnd != 0;
    if (!bOk) ReportError(kErrorNotPlaying, QStringLiteral("No playback runs or no window."));
    m_pImpl->Record("DisplayOnAnotherWindow", {{"key", uKey}, {"window", static_cast<qulonglong>(hWnd)},
                                               {"show", bShow}}, bOk);
    return bOk;
}

bool CBasePlayback::GetPictureSize(int& nWidth, int& nHeight) const
{
    CBasePlaybackImpl& d = *m_pImpl;
    bool bOk = false;
    if (d.IsRunning()) {
        // Without a playback the two outputs stay untouched, while an invalid size is still
        // written to them, so they may be used only after a true answer. The journal shows 0 in
        // both failing cases.
        const QSize size = d.pSource->PictureSize();
        nWidth = size.width();
        nHeight = size.height();
        bOk = size.isValid();
    }
    if (!bOk) ReportError(kErrorNotPlaying, QStringLiteral("No playback runs."));
    d.Record("GetPictureSize", {{"width", bOk ? nWidth : 0}, {"height", bOk ? nHeight : 0}}, bOk);
    return bOk;
}

bool CBasePlayback::RefreshPlay()
{
    // The window's sink repaints the newest frame by itself.
    const bool b = m_pImpl->IsRunning();
    m_pImpl->Record("RefreshPlay", {}, b);
    return b;
}

bool CBasePlayback::Rotate(int nAngle)
{
    // The angle is not passed to the source; the answer only tells whether a playback runs.
    const bool b = m_pImpl->IsRunning();
    m_pImpl->Record("Rotate", {{"angle", nAngle}}, b);
    return b;
}

bool CBasePlayback::GetPTZInfo(Avcore::PTZInfo& struInfo) const
{
    // The recordings carry no PTZ position.
    struInfo = Avcore::PTZInfo();
    // false is the regular answer here, so no error is reported. struInfo has been reset by now
    // and holds no older position.
    m_pImpl->Record("GetPTZInfo", {}, false);
    return false;
}

bool CBasePlayback::IsPlaybacking() const
{
    return m_pImpl->IsRunning();
}

bool CBasePlayback::IsPause() const
{
    // The queries that read pSource test IsRunning() first; && keeps the pointer from being used
    // without a playback.
    return m_pImpl->IsRunning() && m_pImpl->pSource->IsPaused();
}

bool CBasePlayback::IsFrame() const
{
    return m_pImpl->IsRunning() && m_pImpl->pSource->IsFrame();
}

bool CBasePlayback::IsReversePlaybacking() const
{
    // Splits a running playback in two with IsSequencePlaybacking: exactly one of them is true
    // while it runs, and both are false otherwise.
    return m_pImpl->IsRunning() && m_pImpl->bReverse;
}

bool CBasePlayback::IsSequencePlaybacking() const
{
    return m_pImpl->IsRunning() && !m_pImpl->bReverse;
}

bool CBasePlayback::IsConvertPlaybacking() const
{
    return m_pImpl->IsRunning() && m_pImpl->bConvert;
}

bool CBasePlayback::IsAbortToPlayback() const
{
    // The implementation's stopping flag is only the default; a scripted answer takes its place.
    return StandIn::Script::Instance().AnswerOr<bool>(QStringLiteral("CBasePlayback::IsAbortToPlayback"),
                                                      m_pImpl->bStopping);
}

bool CBasePlayback::IsEnable() const
{
    return m_pImpl->bBound;
}

bool CBasePlayback::IsGetStreamFromNAS() const
{
    // Null without a playback or a current file, and the default is then false. A script can still
    // answer true in that case.
    const CPlaybackFile* pFile = GetCurPlayFile();
    const bool bNAS = pFile && pFile->GetFileKind() == CPlaybackFile::kNASContinuous;
    return StandIn::Script::Instance().AnswerOr<bool>(QStringLiteral("CBasePlayback::IsGetStreamFromNAS"), bNAS);
}

int CBasePlayback::GetPlaybackSpeed() const
{
    // 0 stands for no playback; otherwise the source's step is passed on unchanged.
    return m_pImpl->IsRunning() ? m_pImpl->pSource->Step() : 0;
}

time_t CBasePlayback::GetOSDTime() const
{
    if (!m_pImpl->IsRunning()) return -1;
    const qint64 nMs = m_pImpl->pSource->OsdMs();
    // Cut to whole seconds, not rounded: 1999 ms gives 1. The sign is tested before the division
    // because -500 / 1000 is 0 and would pass for a valid time.
    return nMs < 0 ? -1 : static_cast<time_t>(nMs / 1000);
}

long CBasePlayback::GetPort() const
{
    return m_pImpl->nPort;
}

int CBasePlayback::GetStreamHandle() const
{
    return m_pImpl->nStreamHandle;
}

CPlaybackFile* CBasePlayback::GetCurPlayFile() const
{
    CBasePlaybackImpl& d = *m_pImpl;
    if (!d.IsRunning()) return nullptr;
    const int nIndex = d.pSource->CurrentFile();
    // An index outside the list gives null. The file stays owned by vecFiles, so the pointer is
    // good only while the list keeps that entry and must not be deleted by the caller.
    return nIndex >= 0 && nIndex < static_cast<int>(d.vecFiles.size()) ? d.vecFiles[static_cast<size_t>(nIndex)].get()
                                                                         : nullptr;
}

PlaybackCounters CBasePlayback::GetFrameCounters() const
{
    CBasePlaybackImpl& d = *m_pImpl;
    if (d.IsRunning()) {
        // Live figures come from the source while it runs. Its struct has the same name but is
        // another type, hence the copy field by field; otherwise the kept countersLast answers.
        const sim::video::PlaybackCounters c = d.pSource->Counters();
        PlaybackCounters r;
        r.nPainted = c.nPainted;
        r.nDropped = c.nDropped;
        r.nOverlayNs = c.nOverlayNs;
        return r;
    }
    return d.countersLast;
}

int CBasePlayback::InjectNotification(uint32_t nCameraID, int nCode, int nErrorModule, int nErrorCode)
{
    // This and the calls below go to static members of the implementation, so they do not depend
    // on one playback object.
    return CBasePlaybackImpl::InjectAll(nCameraID, nCode, nErrorModule, nErrorCode);
}

int CBasePlayback::RunningPlaybackCount()
{
    return CBasePlaybackImpl::RunningCount();
}

void CBasePlayback::SetManualPacing(bool bManual)
{
    // One flag shared by the playbacks of all objects; it stays as set until a further call
    // changes it.
    CBasePlaybackImpl::s_bManualPacing = bManual;
}

bool CBasePlayback::Tick(int nFrames, int nTimeoutMs)
{
    return CBasePlaybackImpl::TickAll(nFrames, nTimeoutMs);
}

bool CBasePlayback::WaitNotified(int nTimeoutMs)
{
    return CBasePlaybackImpl::WaitAllDelivered(nTimeoutMs);
}

} // namespace Replix
