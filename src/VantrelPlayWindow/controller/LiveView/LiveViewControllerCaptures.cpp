// Captures, recording, sound and voice talk of the running preview, and the
// handling of each finished record file.
#include "controller/LiveView/LiveViewController.h"

#include <cstdarg>
#include <cstdio>

#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <Avcore/PlayLocalFile.h>
#include <Corvane/Error.h>
#include <Corvane/Log.h>
#include <Corvane/TimeUtil.h>
#include <Livora/PreviewICamera.h>
#include <VantrelGUIToolkit/PrintCaptureDialog.h>
#include <VantrelGUIToolkit/RegExpValidator.h>
#include <VantrelGUIToolkit/WarningDlg.h>
#include <ViewBroker/SendEmailDlg.h>
#include <ViewBroker/SystemStatusMonitor.h>
#include <XRT/XRT.h>
#include <vantreldesk/PictureFileStruct.h>

#include "controller/LiveView/LiveViewControllerHelpers.h"
#include "ui/CustomCaptureDialog.h"
#include "ui/LiveViewControllerPlugin.h"

using namespace LiveViewControllerHelpers;

namespace {

// Operation-log types of the captures.
const int kLogSnapshot = 204;
const int kLogRecordStart = 205;
const int kLogRecordFinish = 206;

// The right to e-mail a snapshot (bound to no camera), the largest picture
// an e-mail takes, and the question's answer that goes on.
const int kRightEmailSnapshot = 200;
const qint64 kMaxEmailPictureBytes = 0x500000;
const int kAnswerYes = 1;

// The bytes of the local code page a custom snapshot name may take.
const int kCustomNameBytes = 64;

const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
const char* const kThumbnailSuffix = ".jpg";

// Where the controller's log lines say they come from.
const char* const kLogAuthor = "kf";
const char* const kLogSource = "..\\..\\..\\src\\VantrelPlayWindow\\controller\\LiveView\\LiveViewController";

enum LogLevel
{
    LogDebug,
    LogError,
};

// One log line of the controller: the message formatted here into the
// logger's buffer, then handed on as an argument, so that no text of the
// message (a path, a name) is ever read as a format.
void WriteLogLine(LogLevel enumLevel, const char* szFunction, int nLine, const char* szFormat, ...)
    __attribute__((format(printf, 4, 5)));

void WriteLogLine(LogLevel enumLevel, const char* szFunction, int nLine, const char* szFormat, ...)
{
    char szMessage[Corvane::details::CLog::kBufferSize] = {0};
    va_list args;
    va_start(args, szFormat);
    std::vsnprintf(szMessage, sizeof(szMessage), szFormat, args);
    va_end(args);
    if (enumLevel == LogDebug) {
        Corvane::details::CLog::Debug(kLogAuthor, kLogSource, szFunction, nLine, "%s", szMessage);
    } else {
        Corvane::details::CLog::Error(kLogAuthor, kLogSource, szFunction, nLine, "%s", szMessage);
    }
}

QString FromLocal(const std::string& strText)
{
    return VantrelGUIToolkit::ConvertToUnicode(strText.c_str());
}

std::string ToLocal(const QString& strText)
{
    return VantrelGUIToolkit::ConvertFromUnicode(strText).toStdString();
}

// Where the file name of a path starts (after its last "/" or "\").
int FileNameStart(const QString& strPath)
{
    return qMax(strPath.lastIndexOf(QLatin1Char('/')), strPath.lastIndexOf(QLatin1Char('\\'))) + 1;
}

// Where the extension of a path's file name starts (its last "."); -1
// when the name has none.
int ExtensionStart(const QString& strPath)
{
    const int nDot = strPath.lastIndexOf(QLatin1Char('.'));
    return nDot >= FileNameStart(strPath) ? nDot : -1;
}

// A finished record file's name after the span it holds: "_B_E" goes before
// the last "_" of the file name, else before its extension, else at its end.
QString RecordPathWithSpan(const QString& strPath, time_t tBegin, time_t tEnd)
{
    const QString strSpan = QLatin1Char('_') + QString::fromStdString(Corvane::TimeUtil::TimeT2StrShortDatetime(tBegin))
                            + QLatin1Char('_') + QString::fromStdString(Corvane::TimeUtil::TimeT2StrShortDatetime(tEnd));
    int nAt = strPath.lastIndexOf(QLatin1Char('_'));
    if (nAt < FileNameStart(strPath)) {
        nAt = ExtensionStart(strPath);
    }
    if (nAt < 0) {
        nAt = strPath.size();
    }
    QString strNewPath = strPath;
    return strNewPath.insert(nAt, strSpan);
}

// The thumbnail beside a record file: the four characters from the file
// name's last "." become ".jpg"; a name without "." gets ".jpg" appended.
QString ThumbnailPathOf(const QString& strRecordPath)
{
    QString strThumbnail = strRecordPath;
    const int nDot = ExtensionStart(strRecordPath);
    if (nDot < 0) {
        return strThumbnail + QLatin1String(kThumbnailSuffix);
    }
    return strThumbnail.replace(nDot, 4, QLatin1String(kThumbnailSuffix));
}

bool IsTaken(const QString& strPath)
{
    const QFileInfo info(strPath);
    return info.exists() || info.isSymLink();
}

// The path with "-N" before the extension of its file name (at its end
// without one).
QString NumberedPath(const QString& strPath, int nNumber)
{
    int nAt = ExtensionStart(strPath);
    if (nAt < 0) {
        nAt = strPath.size();
    }
    QString strNumbered = strPath;
    return strNumbered.insert(nAt, QStringLiteral("-%1").arg(nNumber));
}

// The first name free for both the record file and its thumbnail: the name
// itself, then "-2", "-3", ... A file already there is never touched.
void TakeFreeRecordNames(const QString& strWanted, QString* pRecordPath, QString* pThumbnailPath)
{
    QString strRecord = strWanted;
    QString strThumbnail = ThumbnailPathOf(strRecord);
    for (int nNumber = 2; IsTaken(strRecord) || IsTaken(strThumbnail); ++nNumber) {
        strRecord = NumberedPath(strWanted, nNumber);
        strThumbnail = ThumbnailPathOf(strRecord);
    }
    *pRecordPath = strRecord;
    *pThumbnailPath = strThumbnail;
}

QString PictureTime(const vantreldesk::PictureFileStruct& struPicture, bool bFound)
{
    const QDateTime dtPicture =
        bFound ? QDateTime::fromSecsSinceEpoch(struPicture.nTime) : QDateTime::currentDateTime();
    return dtPicture.toString(QLatin1String(kTimeFormat));
}

} // namespace

// ---- snapshots

bool CLiveViewController::Snapshot(const vantreldesk::ICamera* pCamera)
{
    if (!pCamera || !TakeLibrarySnapshot(pCamera)) {
        return false;
    }
    const std::string strPath = m_pPreview->GetLastSnapshotPath();
    Notices()->ShowSnapshotAtScreenRightBottom(FromLocal(strPath), m_pParent);
    Host()->WriteSnapshotLog(kLogSnapshot, pCamera->GetCameraStruct(), strPath);
    return true;
}

bool CLiveViewController::SnapshotPreviewCamera()
{
    return Snapshot(PreviewingCamera());
}

bool CLiveViewController::CustomSnapshot()
{
    const vantreldesk::ICamera* pCamera = PreviewingCamera();
    if (!pCamera || !TakeLibrarySnapshot(pCamera)) {
        return false;
    }
    const QString strPath = FromLocal(m_pPreview->GetLastSnapshotPath());
    const QString strName = strPath.mid(FileNameStart(strPath));

    VantrelPlayWindow::CCustomCaptureDialog dlg(m_pDisplayWidget);
    dlg.SetTitle(tr("Custom Snapshot"));
    dlg.SetText(strName);
    dlg.SetValidator(new VantrelGUIToolkit::CRegExpValidator(kCustomNameBytes, &dlg));
    dlg.SetPicture(strPath, strName);
    if (dlg.exec() != QDialog::Accepted) {
        // A cancel has deleted the picture already.
        return false;
    }
    const QString strNewPath = dlg.GetFilePath();
    const std::string strLocalPath = ToLocal(strNewPath);
    m_pPreview->SetLastSnapshotPath(strLocalPath);
    Notices()->ShowSnapshotAtScreenRightBottom(strNewPath, m_pParent);
    Host()->WriteSnapshotLog(kLogSnapshot, pCamera->GetCameraStruct(), strLocalPath);
    return true;
}

void CLiveViewController::EmailSnapshot()
{
    const vantreldesk::ICamera* pCamera = PreviewingCamera();
    // Every e-mail carries a fresh snapshot, told and logged as any other.
    if (!Snapshot(pCamera)) {
        return;
    }
    CPublicClientController* pHost = Host();
    if (!pHost->CheckOtherOperRight(kRightEmailSnapshot, m_pParent, kShowRefusal)) {
        return;
    }
    const std::string strLocalPath = m_pPreview->GetLastSnapshotPath();
    vantreldesk::PictureFileStruct struPicture;
    const bool bFound = pHost->FindPictureFileByPath(struPicture, strLocalPath);
    const QString strPath = FromLocal(strLocalPath);
    const QString strPictureFile = bFound && !struPicture.strPath.empty() ? FromLocal(struPicture.strPath) : strPath;
    if (QFileInfo(strPictureFile).size() > kMaxEmailPictureBytes) {
        Notices()->ShowInformationAtScreenRightBottom(tr("The size of file(s) should be less than 5M."), m_pParent,
                                                      false, false, false);
        return;
    }
    if (pHost->CheckEmailConfigEmpty(m_pParent)) {
        const int nAnswer = VantrelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Do you want to configure email?"), m_pParent, QPixmap());
        if (nAnswer != kAnswerYes) {
            return;
        }
        pHost->ShowEMailConfigWindow(m_pParent);
    }

    const QString strBody = tr("Camera Name:") + QLatin1Char(' ') + CameraName(pCamera) + QLatin1Char('\n')
                            + tr("Create Time:") + QLatin1Char(' ') + PictureTime(struPicture, bFound);
    // The dialog may outlive a closed parent: held weakly while it runs.
    const QPointer<CSendEmailDlg> pDialog = new CSendEmailDlg(m_pParent, QStringList{strPath}, tr("Email Snapshot"),
                                                              strBody);
    pDialog->exec();
    delete pDialog.data();
}

bool CLiveViewController::PrintSnapshot()
{
    const vantreldesk::ICamera* pCamera = PreviewingCamera();
    if (!Snapshot(pCamera)) {
        return false;
    }
    const std::string strLocalPath = m_pPreview->GetLastSnapshotPath();
    vantreldesk::PictureFileStruct struPicture;
    const bool bFound = Host()->FindPictureFileByPath(struPicture, strLocalPath);

    const QPointer<VantrelGUIToolkit::CPrintCaptureDialog> pDialog =
        new VantrelGUIToolkit::CPrintCaptureDialog(m_pParent);
    pDialog->SetName(CameraName(pCamera));
    pDialog->SetPixmapPath(FromLocal(strLocalPath));
    pDialog->SetTime(PictureTime(struPicture, bFound));
    pDialog->LoadPrint();
    pDialog->exec();
    delete pDialog.data();
    return true;
}

bool CLiveViewController::TakeLibrarySnapshot(const vantreldesk::ICamera* pCamera)
{
    CPublicClientController* pHost = Host();
    if (!pHost->CheckCameraOperRight(kRightSnapshot, static_cast<ID>(pCamera->GetCameraID()), CameraName(pCamera),
                                     m_pParent, kShowRefusal)) {
        return false;
    }
    if (!CObjectSingleton<CSystemStatusMonitor>::Instance()->IsSnapshotSpaceEnough()) {
        Notices()->ShowInfoAtRightBottomANDAddEvent(QObject::tr("The disk free space is not enough."), m_pParent);
        return false;
    }
    if (!m_pPreview->Snapshot()) {
        Notices()->ShowLastErrorInfo(pHost->GetErrorInfo(), CameraName(pCamera), tr("Snapshot failed."), m_pParent);
        return false;
    }
    return true;
}

// ---- recording

bool CLiveViewController::IsRecording() const
{
    return m_pPreview->IsRecord();
}

bool CLiveViewController::StartRecording()
{
    const vantreldesk::ICamera* pCamera = PreviewingCamera();
    if (!pCamera) {
        return false;
    }
    CPublicClientController* pHost = Host();
    if (!pHost->CheckCameraOperRight(kRightRecord, static_cast<ID>(pCamera->GetCameraID()), CameraName(pCamera),
                                     m_pParent, kShowRefusal)) {
        return false;
    }
    if (m_pPreview->IsRecord() || m_pPreview->StartRecord()) {
        // The record item follows the library's notifications.
        return true;
    }
    int nErrorModule = 0;
    int nErrorCode = 0;
    pHost->GetErrorCode(nErrorModule, nErrorCode);
    Notices()->ShowLastErrorInfo(pHost->GetErrorInfoByCode(nErrorModule, nErrorCode), CameraName(pCamera),
                                 QObject::tr("start recording failed."), m_pParent);
    return false;
}

void CLiveViewController::StopRecording()
{
    if (m_pPreview->IsRecord()) {
        m_pPreview->StopRecord();
    }
}

int CLiveViewController::GetRecordType() const
{
    return m_pPreview->IsRecord() ? ManualRecord : StopRecord;
}

void CLiveViewController::SetRecordFinishFileState(const CLiveViewEvent& event)
{
    if (!m_pPlugin) {
        return;
    }
    const vantreldesk::ICamera* pCamera = m_pPlugin->GetCameraByID(event.GetCameraID());
    if (!pCamera) {
        return;
    }
    const std::string strLocalPath = event.GetFilePath();

    Avcore::CPlayLocalFile player;
    if (!player.StartPlay(strLocalPath, 0, std::string())) {
        WriteLogLine(LogError, __FUNCTION__, __LINE__, "打开下载的文件失败：%s", strLocalPath.c_str());
        player.StopPlay();
        return;
    }
    const time_t tBegin = player.GetBegTime();
    const time_t tEnd = player.GetEndTime();

    QString strNewPath;
    QString strThumbnailPath;
    TakeFreeRecordNames(RecordPathWithSpan(FromLocal(strLocalPath), tBegin, tEnd), &strNewPath, &strThumbnailPath);
    const std::string strLocalNewPath = ToLocal(strNewPath);
    const std::string strLocalThumbnail = ToLocal(strThumbnailPath);

    if (!player.SnapshotByCBFunc(strLocalThumbnail, Avcore::CPlayLocalFile::kSnapshotJpeg)) {
        WriteLogLine(LogError, __FUNCTION__, __LINE__, "Failed to SnapshotByCBFunc, module: %d, code: %d, path: %s",
                     Corvane::Error::GetLastErrorModule(), Corvane::Error::GetLastError(), strLocalThumbnail.c_str());
    }
    player.StopPlay();

    if (XRT_RenameFile(strLocalPath.c_str(), strLocalNewPath.c_str()) == -1) {
        // The record file keeps its name; a thumbnail of that name would
        // belong to no file.
        XRT_DeleteFile(strLocalThumbnail.c_str());
        WriteLogLine(LogDebug, __FUNCTION__, __LINE__, "Failed to rename the record file %s to %s",
                     strLocalPath.c_str(), strLocalNewPath.c_str());
        return;
    }

    CPublicClientController* pHost = Host();
    const vantreldesk::CameraStruct struCamera = pCamera->GetCameraStruct();
    pHost->WriteVideoLog(kLogRecordStart, m_tRecordStart, struCamera, strLocalNewPath, strLocalThumbnail, tBegin, tEnd);
    const time_t tNow = time(nullptr);
    pHost->WriteVideoLog(kLogRecordFinish, tNow, struCamera, strLocalNewPath, strLocalThumbnail, tBegin, tEnd);
    // A recording that goes on in a new file starts its next entry here.
    m_tRecordStart = tNow;

    Notices()->ShowInformationAtScreenRightBottom(strNewPath, m_pParent, true, false, false);
    emit SignalRecordFinishFileState();
}

// ---- sound and voice talk

bool CLiveViewController::OpenSound()
{
    if (!m_pPreview->IsPreview()) {
        return false;
    }
    if (m_pPreview->IsOpenSound() || m_pPreview->OpenSound()) {
        // The sound item follows the library's notifications.
        return true;
    }
    if (const vantreldesk::ICamera* pCamera = m_pPreview->GetPreviewCamera()) {
        Notices()->ShowLastErrorInfo(Host()->GetErrorInfo(), CameraName(pCamera), QObject::tr("Open sound failed."),
                                     m_pParent);
    }
    return false;
}

bool CLiveViewController::ToggleVoiceTalk(bool bCameraTalk)
{
    const vantreldesk::ICamera* pCamera = PreviewingCamera();
    if (!pCamera) {
        return false;
    }
    CPublicClientController* pHost = Host();
    if (pHost->IsCameraVoiceTalk(pCamera, bCameraTalk)) {
        pHost->StopVoiceTalk(pCamera, GetTalkSession(), m_pParent);
        return true;
    }
    if (pHost->IsCameraVoiceTalk(pCamera, !bCameraTalk)) {
        pHost->StopVoiceTalk(pCamera, GetTalkSession(), m_pParent);
    }
    if (!pHost->CheckCameraOperRight(kRightVoiceTalk, static_cast<ID>(pCamera->GetCameraID()), CameraName(pCamera),
                                     m_pParent, kShowRefusal)) {
        return false;
    }
    // The talk items and SignalUpdateVoiceTalkState follow the host's talk-state signals.
    return pHost->StartVoiceTalk(pCamera, m_pParent, GetTalkSession(), bCameraTalk);
}

void CLiveViewController::SetVoiceChannel(uint uChannel)
{
    m_uVoiceChannel = uChannel;
}

std::string CLiveViewController::GetTalkSession() const
{
    return m_pPreview ? m_pPreview->GetTelunoSession() : std::string();
}

bool CLiveViewController::IsVoiceTalk()
{
    return Host()->IsVoiceTalk();
}
