/*
 * Answers the device calls from the simulated site's controllers and cameras, with a test script
 * able to steer the outcome. A typical call asks the script for a delay and an answer, checks its
 * arguments, looks up the login or channel, acts, sets the thread's last error and writes a
 * journal entry. Uploads live in a handle table from WKL_UploadFile_V40 until WKL_UploadClose.
 * Writes to devices land in a separate state, seeded from the site on first use and dropped when
 * the site is loaded again. Each of these two stores has its own mutex.
 */
#include "DevLinkSDK.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPair>
#include <QVariantMap>

#include <algorithm>
#include <mutex>
#include <cstring>

#include <QDateTime>

#include <Featurix/ConfigCapXML.h>
#include <Featurix/DeviceAnswers.h>
#include <Featurix/EventAbility.h>
#include <Featurix/JsonConfigApp.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/PictureFactory.h>
#include <sim/Site.h>
#include <sim/host/SimCamera.h>

namespace {

const char* const kLibrary = "DevLinkSDK";

thread_local WKL_DWORD t_dwLastError = WKL_ERR_NONE;

// Stores successes too: a call that ends well resets the thread's last error, so the reason for a
// failure must be read before the next device call.
bool SetError(WKL_DWORD dwError)
{
    t_dwLastError = dwError;
    return dwError == WKL_ERR_NONE;
}

// The controller logged in under a login id; the error code when none answers.
WKL_DWORD FindLoggedIn(WKL_LONG lLoginId, sim::SiteController* pOut)
{
    const sim::SiteData site = sim::CSite::Instance().Data();
    for (const sim::SiteController& c : site.lstControllers) {
        // A negative id matches nothing, even a controller that itself carries -1 as its login id.
        // The first controller with the id decides: when it is offline the search ends there and
        // pOut stays untouched.
        if (c.nLoginId == lLoginId && lLoginId >= 0) {
            if (!c.bOnline) {
                return WKL_ERR_DEVICE_OFFLINE;
            }
            if (pOut) *pOut = c;
            return WKL_ERR_NONE;
        }
    }
    return WKL_ERR_NOT_LOGGED_IN;
}


// One upload between WKL_UploadFile_V40 and WKL_UploadClose. It owns a copy of the picture, whose
// size makes up the default result text, and counts the state polls, which stand for progress
// because nothing is really transferred.
struct Upload
{
    WKL_LONG lLoginId = -1;
    QByteArray baPicture;
    int nPolls = 0;
};

// Guards the table and the handle counter together. It is held only for the table access itself,
// never while the script or the journal is called.
QMutex g_uploadMutex;
QHash<WKL_LONG, Upload> g_uploads;
WKL_LONG g_lNextUpload = 1;

} // namespace

WKL_BOOL WKL_GetPicture_V30(WKL_LONG lLoginId, const char* szPictureName, char* pOutBuffer,
                            WKL_DWORD dwBufferSize, WKL_DWORD* pSizeReturned)
{
    static const QString kCall = QStringLiteral("WKL_GetPicture_V30");
    StandIn::Script::Instance().ApplyDelay(kCall);
    const QString strName = szPictureName ? QString::fromUtf8(szPictureName) : QString();

    QByteArray baData;
    bool bOk = false;
    WKL_DWORD dwError = WKL_ERR_NONE;
    WKL_DWORD dwReported = 0;
    bool bReportedGiven = false;

    QVariant vAnswer;
    // The script is asked before the arguments are checked, yet a bad argument still wins: with a
    // null buffer the call fails with WKL_ERR_PARAMETER whatever the script answered.
    const bool bScripted = StandIn::Script::Instance().TakeAnswer(kCall, &vAnswer);
    if (!pOutBuffer || !pSizeReturned || strName.isEmpty()) {
        dwError = WKL_ERR_PARAMETER;
    } else if (bScripted && vAnswer.type() == QVariant::ByteArray) {
        // Scripted bytes are delivered without looking up the login, so a test needs no controller
        // in the site for them.
        baData = vAnswer.toByteArray();
        bOk = true;
    } else if (bScripted && vAnswer.type() == QVariant::Map) {
        const QVariantMap map = vAnswer.toMap();
        // A map without "result" counts as success, so {"length": 40} alone serves the site's
        // picture but reports 40 as its length.
        bOk = map.value(QStringLiteral("result"), true).toBool();
        if (!bOk) {
            dwError = map.value(QStringLiteral("error"), static_cast<uint>(WKL_ERR_NO_PICTURE)).toUInt();
        } else {
            if (map.contains(QStringLiteral("data"))) {
                baData = map.value(QStringLiteral("data")).toByteArray();
            } else {
                // Without "data" the picture still comes from the site, so the login has to be
                // valid here. Unlike in the unscripted case, its size is not held against the
                // buffer; the copy below cuts it off.
                sim::SiteController c;
                dwError = FindLoggedIn(lLoginId, &c);
                if (dwError == WKL_ERR_NONE
                    && !sim::CPictureFactory::PictureForAddress(strName, c.strGuid, &baData, nullptr)) {
                    dwError = WKL_ERR_NO_PICTURE;
                }
                bOk = dwError == WKL_ERR_NONE;
            }
            if (map.contains(QStringLiteral("length"))) {
                dwReported = map.value(QStringLiteral("length")).toUInt();
                bReportedGiven = true;
            }
        }
    } else if (bScripted && !vAnswer.toBool()) {
        dwError = WKL_ERR_NO_PICTURE;
    } else {
        // Reached without a script answer and also for a scripted true, which therefore means the
        // normal course.
        sim::SiteController c;
        dwError = FindLoggedIn(lLoginId, &c);
        if (dwError == WKL_ERR_NONE) {
            if (!sim::CPictureFactory::PictureForAddress(strName, c.strGuid, &baData, nullptr)) {
                dwError = WKL_ERR_NO_PICTURE;
            } else if (static_cast<quint64>(baData.size()) > dwBufferSize) {
                // A real device refuses a picture that does not fit.
                dwError = WKL_ERR_BUFFER_TOO_SMALL;
            }
        }
        bOk = dwError == WKL_ERR_NONE;
    }

    // The copied and the reported length are separate. With a 10-byte buffer, 25 bytes of scripted
    // data and "length": 40, 10 bytes are copied and 40 is reported; without "length", 25 is
    // reported.
    if (bOk) {
        // Never write past the caller's buffer, but report what the script says.
        const WKL_DWORD dwCopy = std::min<WKL_DWORD>(static_cast<WKL_DWORD>(baData.size()), dwBufferSize);
        std::memcpy(pOutBuffer, baData.constData(), dwCopy);
        *pSizeReturned = bReportedGiven ? dwReported : static_cast<WKL_DWORD>(baData.size());
        dwError = WKL_ERR_NONE;
    } else if (pSizeReturned) {
        *pSizeReturned = 0;
    }
    SetError(dwError);
    StandIn::Journal::Instance().Record(kLibrary, kCall,
        {{"loginId", lLoginId}, {"pictureName", strName}, {"bufferSize", dwBufferSize},
         {"scripted", bScripted}, {"length", bOk ? *pSizeReturned : 0u}, {"error", dwError}},
        bOk);
    return bOk ? 1 : 0;
}

WKL_DWORD WKL_GetLastError()
{
    static const QString kCall = QStringLiteral("WKL_GetLastError");
    // A scripted answer replaces only what this call returns; the stored error stays, and reading
    // it does not clear it.
    const WKL_DWORD dwError = StandIn::Script::Instance().AnswerOr<uint>(kCall, t_dwLastError);
    StandIn::Journal::Instance().Record(kLibrary, kCall, {}, dwError);
    return dwError;
}

WKL_LONG WKL_UploadFile_V40(WKL_LONG lLoginId, WKL_DWORD dwUploadType, const void* pInBuffer,
                            WKL_DWORD dwInBufferSize, const char* szFileName, void* pOutBuffer,
                            WKL_DWORD dwOutBufferSize)
{
    static const QString kCall = QStringLiteral("WKL_UploadFile_V40");
    Q_UNUSED(szFileName);
    Q_UNUSED(pOutBuffer);
    Q_UNUSED(dwOutBufferSize);
    StandIn::Script::Instance().ApplyDelay(kCall);
    // FindLoggedIn looks at controllers alone, so an id that only a camera's device has is refused
    // as not logged in.
    WKL_DWORD dwError = FindLoggedIn(lLoginId, nullptr);
    WKL_DWORD dwPictureLen = 0;
    QVariant vAnswer;
    // A map replaces the login result with its "error", or with WKL_ERR_UPLOAD_FAILED when it has
    // none. A true leaves the login result standing, so it cannot make an unknown login succeed.
    if (StandIn::Script::Instance().TakeAnswer(kCall, &vAnswer)) {
        if (vAnswer.type() == QVariant::Map) {
            dwError = vAnswer.toMap().value(QStringLiteral("error"), static_cast<uint>(WKL_ERR_UPLOAD_FAILED)).toUInt();
        } else if (!vAnswer.toBool()) {
            dwError = WKL_ERR_UPLOAD_FAILED;
        }
    }
    Upload upload;
    if (dwError == WKL_ERR_NONE) {
        const auto* pRequest = static_cast<const WKL_UPLOAD_PICTURE_REQUEST*>(pInBuffer);
        // Both the size passed in and the record's own size word must equal sizeof. The order of
        // the terms matters: the pointer and the passed size are tested before any field of the
        // record is read.
        if (dwUploadType != WKL_UPLOAD_PICTURE || !pRequest || dwInBufferSize != sizeof(WKL_UPLOAD_PICTURE_REQUEST)
            || pRequest->dwSize != sizeof(WKL_UPLOAD_PICTURE_REQUEST) || !pRequest->pPicture
            || pRequest->dwPictureLen == 0) {
            dwError = WKL_ERR_PARAMETER;
        } else {
            dwPictureLen = pRequest->dwPictureLen;
            upload.lLoginId = lLoginId;
            // Makes a deep copy, so the caller may release its picture buffer as soon as the call
            // returns.
            upload.baPicture = QByteArray(pRequest->pPicture, static_cast<int>(pRequest->dwPictureLen));
        }
    }
    WKL_LONG lHandle = -1;
    if (dwError == WKL_ERR_NONE) {
        QMutexLocker lock(&g_uploadMutex);
        lHandle = g_lNextUpload++;
        g_uploads.insert(lHandle, upload);
    }
    SetError(dwError);
    StandIn::Journal::Instance().Record(kLibrary, kCall,
        {{"loginId", lLoginId}, {"uploadType", dwUploadType}, {"inBufferSize", dwInBufferSize},
         {"pictureLength", dwPictureLen}, {"error", dwError}},
        lHandle);
    return lHandle;
}

WKL_LONG WKL_GetUploadState(WKL_LONG lUploadHandle, WKL_DWORD* pProgress)
{
    static const QString kCall = QStringLiteral("WKL_GetUploadState");
    WKL_LONG lState = -1;
    {
        QMutexLocker lock(&g_uploadMutex);
        auto it = g_uploads.find(lUploadHandle);
        // The count goes up even when the script overrides the state below: after one scripted
        // poll, the next unscripted one reports WKL_UPLOAD_DONE.
        if (it != g_uploads.end()) {
            // The first poll finds the upload running, the next one done.
            lState = it->nPolls++ == 0 ? WKL_UPLOAD_IN_PROGRESS : WKL_UPLOAD_DONE;
        }
    }
    QVariant vAnswer;
    if (lState != -1 && StandIn::Script::Instance().TakeAnswer(kCall, &vAnswer)) {
        lState = vAnswer.toInt();
    }
    // The state may be WKL_UPLOAD_FAILED while the last error is WKL_ERR_NONE, since the query as
    // such succeeded. Progress follows from the state: 100 when done, 50 while running, 0 for
    // anything else.
    SetError(lState == -1 ? WKL_ERR_INVALID_HANDLE : WKL_ERR_NONE);
    if (pProgress) {
        *pProgress = lState == WKL_UPLOAD_DONE ? 100 : (lState == WKL_UPLOAD_IN_PROGRESS ? 50 : 0);
    }
    StandIn::Journal::Instance().Record(kLibrary, kCall, {{"handle", lUploadHandle}}, lState);
    return lState;
}

WKL_BOOL WKL_GetUploadResult(WKL_LONG lUploadHandle, void* pOutBuffer, WKL_DWORD dwOutBufferSize)
{
    static const QString kCall = QStringLiteral("WKL_GetUploadResult");
    QByteArray baResult;
    WKL_DWORD dwError = WKL_ERR_NONE;
    {
        QMutexLocker lock(&g_uploadMutex);
        auto it = g_uploads.find(lUploadHandle);
        if (it == g_uploads.end()) {
            dwError = WKL_ERR_INVALID_HANDLE;
        } else {
            // The text is made from the stored size: a picture of 2048 bytes gives "OK 2048". The
            // poll count is not looked at, and the entry stays until WKL_UploadClose, so the
            // result can be read repeatedly.
            baResult = QByteArrayLiteral("OK ") + QByteArray::number(it->baPicture.size());
        }
    }
    QVariant vAnswer;
    if (dwError == WKL_ERR_NONE && StandIn::Script::Instance().TakeAnswer(kCall, &vAnswer)) {
        if (vAnswer.type() == QVariant::ByteArray) {
            baResult = vAnswer.toByteArray();
        } else if (!vAnswer.toBool()) {
            dwError = WKL_ERR_UPLOAD_FAILED;
        }
    }
    // A size of 0 must be refused before the subtraction below: 0 - 1 in an unsigned 32-bit value
    // is 4294967295, and the limit on the copy would vanish.
    if (dwError == WKL_ERR_NONE && (!pOutBuffer || dwOutBufferSize == 0)) {
        dwError = WKL_ERR_PARAMETER;
    }
    if (dwError == WKL_ERR_NONE) {
        auto* pOut = static_cast<char*>(pOutBuffer);
        // One byte is kept back for the terminator. In a 5-byte buffer "OK 2048" becomes "OK 2"
        // plus the zero, and the call still succeeds, so a shortened text is not flagged.
        const WKL_DWORD dwCopy = std::min<WKL_DWORD>(static_cast<WKL_DWORD>(baResult.size()), dwOutBufferSize - 1);
        std::memcpy(pOut, baResult.constData(), dwCopy);
        pOut[dwCopy] = '\0';
    }
    SetError(dwError);
    StandIn::Journal::Instance().Record(kLibrary, kCall,
        {{"handle", lUploadHandle}, {"outBufferSize", dwOutBufferSize}, {"error", dwError}},
        dwError == WKL_ERR_NONE);
    return dwError == WKL_ERR_NONE ? 1 : 0;
}

WKL_BOOL WKL_UploadClose(WKL_LONG lUploadHandle)
{
    static const QString kCall = QStringLiteral("WKL_UploadClose");
    bool bOk = false;
    {
        QMutexLocker lock(&g_uploadMutex);
        // The picture copy goes with the entry. Closing the same handle twice makes the second
        // call fail with WKL_ERR_INVALID_HANDLE.
        bOk = g_uploads.remove(lUploadHandle) > 0;
    }
    SetError(bOk ? WKL_ERR_NONE : WKL_ERR_INVALID_HANDLE);
    StandIn::Journal::Instance().Record(kLibrary, kCall, {{"handle", lUploadHandle}}, bOk);
    return bOk ? 1 : 0;
}

namespace {

// The camera of a device's channel: a camera of the site whose device is
// logged in under lLoginId and whose channel is lChannel.
WKL_DWORD FindChannel(WKL_LONG lLoginId, WKL_LONG lChannel, sim::SiteCamera* pOut)
{
    // Tells the two failures apart. If login 3 has cameras on channels 1 and 2, asking for channel
    // 5 gives WKL_ERR_NO_SUCH_CHANNEL, while login 4 without any camera gives
    // WKL_ERR_NOT_LOGGED_IN.
    bool bDevice = false;
    for (const sim::SiteCamera& c : sim::CSite::Instance().Data().lstCameras) {
        if (lLoginId < 0 || sim::CSimCamera::LoginOf(c) != lLoginId) continue;
        bDevice = true;
        if (c.nChannel == lChannel) {
            if (pOut) *pOut = c;
            return WKL_ERR_NONE;
        }
    }
    return bDevice ? WKL_ERR_NO_SUCH_CHANNEL : WKL_ERR_NOT_LOGGED_IN;
}

// Whether a device (a controller or a camera's encoder) is logged in under lLoginId.
WKL_DWORD FindDevice(WKL_LONG lLoginId)
{
    const WKL_DWORD dwController = FindLoggedIn(lLoginId, nullptr);
    // An offline controller ends the search here with WKL_ERR_DEVICE_OFFLINE. The cameras are
    // tried only when no controller has the id, and a single camera with that login is enough.
    if (dwController != WKL_ERR_NOT_LOGGED_IN) return dwController;
    for (const sim::SiteCamera& c : sim::CSite::Instance().Data().lstCameras) {
        if (lLoginId >= 0 && sim::CSimCamera::LoginOf(c) == lLoginId) return WKL_ERR_NONE;
    }
    return WKL_ERR_NOT_LOGGED_IN;
}

// A scripted failure of WKL_GetDVRConfig; WKL_ERR_NONE when none.
WKL_DWORD ScriptedConfigError(const QString& strCall)
{
    // Shared by the configuration and control calls, each under its own name. A map without
    // "error" and a plain false both mean WKL_ERR_DEVICE_OFFLINE; a true lets the call go on as if
    // nothing were scripted.
    QVariant vAnswer;
    if (!StandIn::Script::Instance().TakeAnswer(strCall, &vAnswer)) return WKL_ERR_NONE;
    if (vAnswer.type() == QVariant::Map) {
        return vAnswer.toMap().value(QStringLiteral("error"), static_cast<uint>(WKL_ERR_DEVICE_OFFLINE)).toUInt();
    }
    return vAnswer.toBool() ? WKL_ERR_NONE : WKL_ERR_DEVICE_OFFLINE;
}

// The installation of the capability library's error route into this SDK's
// last error (the library tells device refusals through the SDK).
[[maybe_unused]] const bool s_bErrorSink = (Featurix::ConfigCapXML::SetErrorSink([](unsigned int nError) {
    // Runs on whichever thread the library reports from, so WKL_GetLastError() shows the error on
    // that thread only. The surrounding comma expression registers the callback during static
    // initialisation; the resulting true has no other use.
    SetError(nError);
}), true);

// Declared ahead because WKL_GetDVRConfig calls it while its definition needs the device state
// further down. On success it fills lpOutBuffer, *pWritten and the journal values in *pResult; on
// failure it leaves them alone.
WKL_DWORD ReadLiveToolConfig(WKL_LONG lLoginId, WKL_DWORD dwCommand, WKL_LONG lChannel, void* lpOutBuffer,
                             WKL_DWORD dwOutBufferSize, WKL_DWORD* pWritten, QVariantMap* pResult);

// The capability library asks the devices through this SDK: the track part
// of the event ability and the manual thermometry of a channel come from
// the site's camera on that channel.
int SiteChannelAnswer(WKL_LONG lLoginId, WKL_LONG lChannel, sim::SiteCamera* pCamera)
{
    // Translates SDK codes into the library's own. The default case covers WKL_ERR_NOT_LOGGED_IN,
    // the one other code FindChannel returns.
    switch (FindChannel(lLoginId, lChannel, pCamera)) {
    case WKL_ERR_NONE: return Featurix::CDeviceAnswers::kErrorNone;
    case WKL_ERR_NO_SUCH_CHANNEL: return Featurix::CDeviceAnswers::kErrorNoSuchChannel;
    default: return Featurix::CDeviceAnswers::kErrorNotLoggedIn;
    }
}

[[maybe_unused]] const bool s_bEventSource = (Featurix::EventAbility::SetSource([](int nLoginId, int nChannelNo, bool& bTrack) {
    sim::SiteCamera camera;
    const int nError = SiteChannelAnswer(nLoginId, nChannelNo, &camera);
    if (nError != Featurix::CDeviceAnswers::kErrorNone) return nError;
    // bTrack is filled in before the camera's own ability error is returned, so a site can
    // describe a camera that is found but whose query fails. When the lookup fails, bTrack is left
    // as the caller set it.
    bTrack = camera.tracking.bSupported;
    return camera.tracking.nAbilityError;
}), true);

[[maybe_unused]] const bool s_bThermometrySource = (Featurix::JsonConfigApp::SetThermometrySource(
    [](int nLoginId, int nChannel, Featurix::JsonConfigApp::ThermometryField& field) {
        sim::SiteCamera camera;
        const int nError = SiteChannelAnswer(nLoginId, nChannel, &camera);
        if (nError != Featurix::CDeviceAnswers::kErrorNone) return nError;
        field.bSupport = camera.bManualThermometry;
        field.fX = static_cast<float>(camera.rcThermometryField.x());
        field.fY = static_cast<float>(camera.rcThermometryField.y());
        field.fWidth = static_cast<float>(camera.rcThermometryField.width());
        field.fHeight = static_cast<float>(camera.rcThermometryField.height());
        return nError;
    }), true);

} // namespace

WKL_BOOL WKL_GetDVRConfig(WKL_LONG lLoginId, WKL_DWORD dwCommand, WKL_LONG lChannel, void* lpOutBuffer,
                          WKL_DWORD dwOutBufferSize, WKL_DWORD* lpBytesReturned)
{
    static const QString kCall = QStringLiteral("WKL_GetDVRConfig");
    StandIn::Script::Instance().ApplyDelay(kCall);
    // A scripted error comes ahead of the null check and the command. Each later step runs only
    // while dwError is still WKL_ERR_NONE, so the first failure is the one reported.
    WKL_DWORD dwError = ScriptedConfigError(kCall);
    WKL_DWORD dwWritten = 0;
    QVariantMap mapResult;
    if (dwError == WKL_ERR_NONE && !lpOutBuffer) {
        dwError = WKL_ERR_PARAMETER;
    }
    if (dwError == WKL_ERR_NONE) {
        switch (dwCommand) {
        case WKL_GET_TIMECFG: {
            if (dwOutBufferSize != sizeof(WKL_TIME)) {
                dwError = WKL_ERR_PARAMETER;
                break;
            }
            // The clock belongs to the device, so lChannel is not looked at.
            dwError = FindDevice(lLoginId);
            if (dwError != WKL_ERR_NONE) break;
            // The simulated devices keep the computer's clock.
            const QDateTime now = QDateTime::currentDateTime();
            WKL_TIME struTime;
            // All six fields come from one reading, so they cannot fall on both sides of midnight.
            // It is the system clock: a clock set through TimeUtil::SetClockForTesting has no
            // effect here.
            struTime.dwYear = static_cast<WKL_DWORD>(now.date().year());
            struTime.dwMonth = static_cast<WKL_DWORD>(now.date().month());
            struTime.dwDay = static_cast<WKL_DWORD>(now.date().day());
            struTime.dwHour = static_cast<WKL_DWORD>(now.time().hour());
            struTime.dwMinute = static_cast<WKL_DWORD>(now.time().minute());
            struTime.dwSecond = static_cast<WKL_DWORD>(now.time().second());
            std::memcpy(lpOutBuffer, &struTime, sizeof(struTime));
            dwWritten = sizeof(struTime);
            mapResult.insert("time", now.toString(Qt::ISODate));
            break;
        }
        case WKL_GET_FISHEYE_CFG: {
            if (dwOutBufferSize != sizeof(WKL_FISHEYE_CFG)) {
                dwError = WKL_ERR_PARAMETER;
                break;
            }
            sim::SiteCamera camera;
            dwError = FindChannel(lLoginId, lChannel, &camera);
            // A negative mount code is answered as not supported; codes from 0 up are passed on in
            // the mount byte.
            if (dwError == WKL_ERR_NONE && camera.playback.fisheyeMount < 0) dwError = WKL_ERR_NOT_SUPPORTED;
            if (dwError != WKL_ERR_NONE) break;
            WKL_FISHEYE_CFG struCfg;
            std::memset(&struCfg, 0, sizeof(struCfg));
            struCfg.dwSize = sizeof(struCfg);
            struCfg.byMountType = static_cast<uint8_t>(camera.playback.fisheyeMount);
            std::memcpy(lpOutBuffer, &struCfg, sizeof(struCfg));
            dwWritten = sizeof(struCfg);
            mapResult.insert("mountType", struCfg.byMountType);
            break;
        }
        case WKL_GET_ZOOM_PARAM:
        case WKL_GET_ALARMHOST_OUTPUT:
            dwError = ReadLiveToolConfig(lLoginId, dwCommand, lChannel, lpOutBuffer, dwOutBufferSize, &dwWritten,
                                         &mapResult);
            break;
        default:
            dwError = WKL_ERR_NOT_SUPPORTED;
        }
    }
    // Written on failure too, where it is 0. The caller's record buffer is changed only on
    // success.
    if (lpBytesReturned) *lpBytesReturned = dwWritten;
    SetError(dwError);
    mapResult.insert("loginId", lLoginId);
    mapResult.insert("command", dwCommand);
    mapResult.insert("channel", lChannel);
    mapResult.insert("bufferSize", dwOutBufferSize);
    mapResult.insert("error", dwError);
    StandIn::Journal::Instance().Record(kLibrary, kCall, mapResult, dwError == WKL_ERR_NONE);
    return dwError == WKL_ERR_NONE ? 1 : 0;
}

namespace {

// What the devices keep of the writes and commands sent to them, per
// (login, channel); emptied when the site is loaded again, so that each
// device starts from the site's values.
struct DeviceState
{
    QHash<QPair<WKL_LONG, WKL_LONG>, WKL_ZOOM_PARAM> zoom;
    // Keyed by login alone, since the outputs belong to the device and not to one of its channels.
    QHash<WKL_LONG, sim::SiteAlarmHost> alarmHost;
    // The inner key is the rule id, so setting a rule again replaces the earlier record. The kept
    // rules are consulted only on deletion, for the journal's "existed".
    QHash<QPair<WKL_LONG, WKL_LONG>, QMap<int, WKS_MANUAL_THERMOMETRY>> manualRules;
};

QMutex g_stateMutex;

// Callers must hold g_stateMutex while they use the returned reference. The first call connects
// the reset to the site's load signal, once for the process; before that call nothing is kept that
// would need a reset.
DeviceState& State()
{
    static DeviceState s_state;
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        QObject::connect(&sim::CSite::Instance(), &sim::CSite::SignalSiteLoaded, [] {
            // This runs in the thread that emits the signal, and the mutex is not recursive:
            // loading the site with g_stateMutex held would block forever.
            QMutexLocker lock(&g_stateMutex);
            State() = DeviceState();
        });
    });
    return s_state;
}

// The alarm-host outputs of the device logged in as lLoginId: those of the
// first of its cameras that has any.
WKL_DWORD AlarmHostOf(WKL_LONG lLoginId, sim::SiteAlarmHost* pOut)
{
    const WKL_DWORD dwDevice = FindDevice(lLoginId);
    if (dwDevice != WKL_ERR_NONE) return dwDevice;
    QMutexLocker lock(&g_stateMutex);
    DeviceState& state = State();
    auto it = state.alarmHost.find(lLoginId);
    // The first use copies the outputs from the site; later calls return the kept copy, so
    // commands given since then show. A camera with neither a lock nor a siren is passed over.
    if (it == state.alarmHost.end()) {
        for (const sim::SiteCamera& c : sim::CSite::Instance().Data().lstCameras) {
            if (sim::CSimCamera::LoginOf(c) == lLoginId && (c.alarmHost.bElecLock || c.alarmHost.bSiren)) {
                it = state.alarmHost.insert(lLoginId, c.alarmHost);
                break;
            }
        }
    }
    // The device exists but has no outputs. Nothing is stored for it, so the site is searched
    // again on the next call.
    if (it == state.alarmHost.end()) return WKL_ERR_NOT_SUPPORTED;
    *pOut = *it;
    return WKL_ERR_NONE;
}

// The zero-channel zoom record of a channel; only a zero channel has one.
WKL_DWORD ZoomOf(WKL_LONG lLoginId, WKL_LONG lChannel, WKL_ZOOM_PARAM* pOut)
{
    sim::SiteCamera camera;
    const WKL_DWORD dwError = FindChannel(lLoginId, lChannel, &camera);
    if (dwError != WKL_ERR_NONE) return dwError;
    if (!camera.bZeroChannel) return WKL_ERR_NOT_SUPPORTED;
    QMutexLocker lock(&g_stateMutex);
    DeviceState& state = State();
    const auto key = qMakePair(lLoginId, lChannel);
    auto it = state.zoom.find(key);
    if (it == state.zoom.end()) {
        WKL_ZOOM_PARAM struZoom;
        // The first access builds the record from the site, with the reserved bytes zeroed. From
        // then on the kept record is returned, whether or not it has been rewritten.
        std::memset(&struZoom, 0, sizeof(struZoom));
        struZoom.dwSize = sizeof(struZoom);
        struZoom.fX = camera.zoom.fX;
        struZoom.fY = camera.zoom.fY;
        struZoom.byFlagA = camera.zoom.byFlagA;
        struZoom.byFlagB = camera.zoom.byFlagB;
        it = state.zoom.insert(key, struZoom);
    }
    *pOut = *it;
    return WKL_ERR_NONE;
}

// The device parameters of the live pane's tools, read through WKL_GetDVRConfig.
WKL_DWORD ReadLiveToolConfig(WKL_LONG lLoginId, WKL_DWORD dwCommand, WKL_LONG lChannel, void* lpOutBuffer,
                             WKL_DWORD dwOutBufferSize, WKL_DWORD* pWritten, QVariantMap* pResult)
{
    // Any other command is treated as WKL_GET_ALARMHOST_OUTPUT, so a new command routed here needs
    // its own branch.
    if (dwCommand == WKL_GET_ZOOM_PARAM) {
        if (dwOutBufferSize != sizeof(WKL_ZOOM_PARAM)) return WKL_ERR_PARAMETER;
        WKL_ZOOM_PARAM struZoom;
        const WKL_DWORD dwError = ZoomOf(lLoginId, lChannel, &struZoom);
        if (dwError != WKL_ERR_NONE) return dwError;
        std::memcpy(lpOutBuffer, &struZoom, sizeof(struZoom));
        *pWritten = sizeof(struZoom);
        pResult->insert("x", struZoom.fX);
        pResult->insert("y", struZoom.fY);
        pResult->insert("flagA", struZoom.byFlagA);
        pResult->insert("flagB", struZoom.byFlagB);
        return WKL_ERR_NONE;
    }
    // WKL_GET_ALARMHOST_OUTPUT: the record's size word must say what the caller holds.
    if (dwOutBufferSize != sizeof(WKL_ALARMHOST_OUTPUT_STATUS)
        || static_cast<const WKL_ALARMHOST_OUTPUT_STATUS*>(lpOutBuffer)->dwSize != sizeof(WKL_ALARMHOST_OUTPUT_STATUS)
        || lChannel != -1) {
        // The output buffer is also an input here: the caller must set dwSize to 104 before the
        // call. The outer size is tested first, so the size word is read only from a buffer
        // declared large enough.
        return WKL_ERR_PARAMETER;
    }
    sim::SiteAlarmHost outputs;
    const WKL_DWORD dwError = AlarmHostOf(lLoginId, &outputs);
    if (dwError != WKL_ERR_NONE) return dwError;
    WKL_ALARMHOST_OUTPUT_STATUS struStatus;
    std::memset(&struStatus, 0, sizeof(struStatus));
    struStatus.dwSize = sizeof(struStatus);
    // The state is held as an int and cut to one byte for the record, while the journal gets the
    // full value.
    struStatus.byOutputStatus[WKL_ALARMHOST_OUTPUT_SIREN] = static_cast<uint8_t>(outputs.nSirenState);
    struStatus.byOutputStatus[WKL_ALARMHOST_OUTPUT_ELECLOCK] = static_cast<uint8_t>(outputs.nElecLockState);
    std::memcpy(lpOutBuffer, &struStatus, sizeof(struStatus));
    *pWritten = sizeof(struStatus);
    pResult->insert("siren", outputs.nSirenState);
    pResult->insert("elecLock", outputs.nElecLockState);
    return WKL_ERR_NONE;
}

} // namespace

WKL_BOOL WKL_SetDVRConfig(WKL_LONG lLoginId, WKL_DWORD dwCommand, WKL_LONG lChannel, const void* lpInBuffer,
                          WKL_DWORD dwInBufferSize)
{
    static const QString kCall = QStringLiteral("WKL_SetDVRConfig");
    StandIn::Script::Instance().ApplyDelay(kCall);
    QVariantMap mapArgs{{"loginId", lLoginId}, {"command", dwCommand}, {"channel", lChannel},
                        {"bufferSize", dwInBufferSize}};
    WKL_DWORD dwError = ScriptedConfigError(kCall);
    if (dwError == WKL_ERR_NONE && !lpInBuffer) dwError = WKL_ERR_PARAMETER;
    // The order decides the reported reason: an unknown command with a wrong size gives
    // WKL_ERR_NOT_SUPPORTED, not WKL_ERR_PARAMETER.
    if (dwError == WKL_ERR_NONE && dwCommand != WKL_SET_ZOOM_PARAM) dwError = WKL_ERR_NOT_SUPPORTED;
    if (dwError == WKL_ERR_NONE && dwInBufferSize != sizeof(WKL_ZOOM_PARAM)) dwError = WKL_ERR_PARAMETER;
    WKL_ZOOM_PARAM struZoom;
    if (dwError == WKL_ERR_NONE) {
        std::memcpy(&struZoom, lpInBuffer, sizeof(struZoom));
        if (struZoom.dwSize != sizeof(WKL_ZOOM_PARAM)) dwError = WKL_ERR_PARAMETER;
    }
    if (dwError == WKL_ERR_NONE) {
        WKL_ZOOM_PARAM struOld;
        // Called for its checks, not for the old record: it refuses an unknown login or channel
        // and one that is not a zero channel. It locks g_stateMutex itself, so it has to run
        // before the lock below.
        dwError = ZoomOf(lLoginId, lChannel, &struOld);
    }
    if (dwError == WKL_ERR_NONE) {
        QMutexLocker lock(&g_stateMutex);
        State().zoom.insert(qMakePair(lLoginId, lChannel), struZoom);
        mapArgs.insert("x", struZoom.fX);
        mapArgs.insert("y", struZoom.fY);
        mapArgs.insert("flagA", struZoom.byFlagA);
        mapArgs.insert("flagB", struZoom.byFlagB);
    }
    SetError(dwError);
    mapArgs.insert("error", dwError);
    StandIn::Journal::Instance().Record(kLibrary, kCall, mapArgs, dwError == WKL_ERR_NONE);
    return dwError == WKL_ERR_NONE ? 1 : 0;
}

WKL_BOOL WKL_AlarmHostAssistantControl(WKL_LONG lLoginId, WKL_DWORD dwType, WKL_DWORD dwNumber, WKL_DWORD dwCommand)
{
    static const QString kCall = QStringLiteral("WKL_AlarmHostAssistantControl");
    StandIn::Script::Instance().ApplyDelay(kCall);
    WKL_DWORD dwError = ScriptedConfigError(kCall);
    // Only output number 1 of each kind is accepted. dwCommand is unsigned, so the one comparison
    // admits just 0 and 1, close and open.
    if (dwError == WKL_ERR_NONE
        && ((dwType != WKL_ALARMHOST_ELECLOCK && dwType != WKL_ALARMHOST_SIREN) || dwNumber != 1
            || dwCommand > WKL_ALARMHOST_OPEN)) {
        dwError = WKL_ERR_PARAMETER;
    }
    sim::SiteAlarmHost outputs;
    // Must come before the write below: it puts the site's outputs into the map, whereas
    // operator[] on a missing key would create a default entry. It also takes the mutex itself.
    if (dwError == WKL_ERR_NONE) dwError = AlarmHostOf(lLoginId, &outputs);
    // A device with a siren but no lock passes AlarmHostOf, so the requested kind is checked
    // separately here.
    if (dwError == WKL_ERR_NONE
        && !(dwType == WKL_ALARMHOST_ELECLOCK ? outputs.bElecLock : outputs.bSiren)) {
        dwError = WKL_ERR_NOT_SUPPORTED;
    }
    if (dwError == WKL_ERR_NONE) {
        QMutexLocker lock(&g_stateMutex);
        sim::SiteAlarmHost& kept = State().alarmHost[lLoginId];
        (dwType == WKL_ALARMHOST_ELECLOCK ? kept.nElecLockState : kept.nSirenState) = static_cast<int>(dwCommand);
    }
    SetError(dwError);
    StandIn::Journal::Instance().Record(kLibrary, kCall,
        {{"loginId", lLoginId}, {"type", dwType}, {"number", dwNumber}, {"command", dwCommand}, {"error", dwError}},
        dwError == WKL_ERR_NONE);
    return dwError == WKL_ERR_NONE ? 1 : 0;
}

WKL_BOOL WKL_SetSTDConfig(WKL_LONG lLoginId, WKL_DWORD dwCommand, WKL_STD_CONFIG* lpConfigParam)
{
    static const QString kCall = QStringLiteral("WKL_SetSTDConfig");
    StandIn::Script::Instance().ApplyDelay(kCall);
    QVariantMap mapArgs{{"loginId", lLoginId}, {"command", dwCommand}};
    WKL_DWORD dwError = ScriptedConfigError(kCall);
    if (dwError == WKL_ERR_NONE && dwCommand != WKL_SET_MANUALTHERM) dwError = WKL_ERR_NOT_SUPPORTED;
    if (dwError == WKL_ERR_NONE
        && (!lpConfigParam || !lpConfigParam->lpCondBuffer || lpConfigParam->dwCondSize != sizeof(WKL_DWORD)
            || !lpConfigParam->lpInBuffer || lpConfigParam->dwInSize != sizeof(WKS_MANUAL_THERMOMETRY))) {
        dwError = WKL_ERR_PARAMETER;
    }
    WKL_LONG lChannel = -1;
    WKS_MANUAL_THERMOMETRY struRule;
    if (dwError == WKL_ERR_NONE) {
        WKL_DWORD dwChannel = 0;
        std::memcpy(&dwChannel, lpConfigParam->lpCondBuffer, sizeof(dwChannel));
        std::memcpy(&struRule, lpConfigParam->lpInBuffer, sizeof(struRule));
        lChannel = static_cast<WKL_LONG>(dwChannel);
        // Recorded before the rule is checked, so the journal also shows the channel and rule id
        // of a rule refused below.
        mapArgs.insert("channel", lChannel);
        mapArgs.insert("ruleId", struRule.byRuleId);
        mapArgs.insert("enabled", struRule.byEnabled);
        // The channel travels twice, in the condition and in the rule, and both must agree:
        // condition 2 with a rule for channel 3 is refused.
        if (struRule.dwSize != sizeof(WKS_MANUAL_THERMOMETRY) || struRule.dwChannel != dwChannel) {
            dwError = WKL_ERR_PARAMETER;
        }
    }
    if (dwError == WKL_ERR_NONE) dwError = FindChannel(lLoginId, lChannel, nullptr);
    if (dwError == WKL_ERR_NONE) {
        QMutexLocker lock(&g_stateMutex);
        // Creates the channel's rule set on its first rule. A rule with byEnabled 0 is stored like
        // the others; disabling does not delete it.
        State().manualRules[qMakePair(lLoginId, lChannel)].insert(struRule.byRuleId, struRule);
    }
    SetError(dwError);
    mapArgs.insert("error", dwError);
    StandIn::Journal::Instance().Record(kLibrary, kCall, mapArgs, dwError == WKL_ERR_NONE);
    return dwError == WKL_ERR_NONE ? 1 : 0;
}

WKL_BOOL WKL_STDControl(WKL_LONG lLoginId, WKL_DWORD dwCommand, WKL_STD_CONTROL* lpControlParam)
{
    static const QString kCall = QStringLiteral("WKL_STDControl");
    StandIn::Script::Instance().ApplyDelay(kCall);
    QVariantMap mapArgs{{"loginId", lLoginId}, {"command", dwCommand}};
    WKL_DWORD dwError = ScriptedConfigError(kCall);
    if (dwError == WKL_ERR_NONE && dwCommand != WKL_DEL_MANUALTHERM_RULE) dwError = WKL_ERR_NOT_SUPPORTED;
    if (dwError == WKL_ERR_NONE
        && (!lpControlParam || !lpControlParam->lpCondBuffer
            || lpControlParam->dwCondSize != sizeof(WKL_MANUALTHERM_DELETE_COND))) {
        dwError = WKL_ERR_PARAMETER;
    }
    WKL_MANUALTHERM_DELETE_COND struCond;
    if (dwError == WKL_ERR_NONE) {
        std::memcpy(&struCond, lpControlParam->lpCondBuffer, sizeof(struCond));
        mapArgs.insert("channel", struCond.dwChannel);
        mapArgs.insert("ruleId", struCond.byRuleId);
        if (struCond.dwSize != sizeof(WKL_MANUALTHERM_DELETE_COND)) dwError = WKL_ERR_PARAMETER;
    }
    // struCond is filled only when the checks above passed, and the same condition guards its use
    // here.
    if (dwError == WKL_ERR_NONE) dwError = FindChannel(lLoginId, static_cast<WKL_LONG>(struCond.dwChannel), nullptr);
    if (dwError == WKL_ERR_NONE) {
        QMutexLocker lock(&g_stateMutex);
        auto& rules = State().manualRules[qMakePair(lLoginId, static_cast<WKL_LONG>(struCond.dwChannel))];
        // remove() returns 1 for a kept rule and 0 otherwise. Both are success for the caller;
        // only the journal tells them apart.
        mapArgs.insert("existed", rules.remove(struCond.byRuleId) > 0);
    }
    SetError(dwError);
    mapArgs.insert("error", dwError);
    StandIn::Journal::Instance().Record(kLibrary, kCall, mapArgs, dwError == WKL_ERR_NONE);
    return dwError == WKL_ERR_NONE ? 1 : 0;
}
