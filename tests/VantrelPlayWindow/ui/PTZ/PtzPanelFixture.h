#pragma once
// PTZ panels on the simulated site for a test, and what they asked of the
// live-preview library and the host.
//
//   TestSupport::CSimHost m_host;                 // Init() in init(), Cleanup() in cleanup()
//   ...
//   PtzTest::LoadDome(101);                        // camera 101 a PTZ dome (already one on the default site)
//   PtzTest::CPanel panel(101);                    // a panel bound to camera 101
//   const qint64 nMark = PtzTest::Mark();
//   QTest::mousePress(panel.Ui()->m_pBtnRight, Qt::LeftButton);
//   QCOMPARE(PtzTest::CommandsSince(nMark), QStringList{"Control(command=24, speed=4, stop=false)"});
//
//   PtzTest::RefusePtzRight();                     // the operator's PTZ right refused from now on
//   PtzTest::FailLivora("Control");                // the next Control call fails
//
// Journal marks are running numbers: "since a mark" is every entry recorded
// after Mark() was taken.
#include <functional>
#include <memory>
#include <string>

#include <QStringList>
#include <QVariantMap>
#include <QtTest>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <vantreldesk/ICamera.h>

#include "ui/PTZ/PTZControl.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/PTZ/PTZControlWndRegistry.h"
#include "ui_PTZControlWnd.h"

namespace PtzTest {

const QString kStreamPrefix = QStringLiteral("Livora::CPTZCtrlStream::");
const QString kFishEyePrefix = QStringLiteral("Livora::CFishEyePTZCtrlStream::");
const QString kRightCall = QStringLiteral("CPublicClientController::CheckCameraOperRight");
const QString kLastErrorCall = QStringLiteral("CInformationMgr::ShowLastErrorInfo");
const QString kMessageCall = QStringLiteral("CInformationMgr::ShowMessageInfo");
const QString kNoticeCall = QStringLiteral("CInformationMgr::ShowInformationAtScreenRightBottom");
const QString kQuestionCall = QStringLiteral("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo");

inline CPublicClientController* Host()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

// The host's camera object of a site camera (null for an unknown id).
inline vantreldesk::ICamera* Camera(int nCameraId)
{
    return Host()->CameraObject(nCameraId);
}

// Loads the default site with camera nCameraId a PTZ dome, its PTZ entry
// then changed by fnEdit. Call it before the panels are built.
inline void LoadDome(int nCameraId, const std::function<void(sim::SitePtz&)>& fnEdit = {})
{
    sim::SiteData site = sim::CSiteLoader::DefaultSite();
    for (sim::SiteCamera& camera : site.lstCameras) {
        if (camera.nId == nCameraId) {
            camera.ptz.bPtz = true;
            if (fnEdit) {
                fnEdit(camera.ptz);
            }
        }
    }
    sim::CSite::Instance().Load(site);
}

// ---- the journal -----------------------------------------------------------

// The running number of the newest entry (0 when there is none).
inline qint64 Mark()
{
    const QList<StandIn::JournalEntry> lstEntries = StandIn::Journal::Instance().Entries();
    return lstEntries.isEmpty() ? 0 : lstEntries.last().nSeq;
}

// The entries recorded after nMark whose call starts with strPrefix (all
// when empty), oldest first.
inline QList<StandIn::JournalEntry> EntriesSince(qint64 nMark, const QString& strPrefix = QString())
{
    QList<StandIn::JournalEntry> lstOut;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
        if (entry.nSeq > nMark && entry.strCall.startsWith(strPrefix)) {
            lstOut << entry;
        }
    }
    return lstOut;
}

// One entry as "Call(name=value, ...)", the arguments in name order and the
// call without its class.
inline QString Describe(const StandIn::JournalEntry& entry)
{
    QStringList lstArgs;
    for (auto it = entry.mapArgs.constBegin(); it != entry.mapArgs.constEnd(); ++it) {
        lstArgs << it.key() + QLatin1Char('=') + it.value().toString();
    }
    return entry.strCall.section(QStringLiteral("::"), -1) + QLatin1Char('(') + lstArgs.join(QStringLiteral(", "))
           + QLatin1Char(')');
}

// The PTZ library calls since nMark, each described (the camera set with
// SetStream left out: binding is no command).
inline QStringList CommandsSince(qint64 nMark, const QString& strPrefix = kStreamPrefix)
{
    QStringList lstOut;
    for (const StandIn::JournalEntry& entry : EntriesSince(nMark, strPrefix)) {
        if (!entry.strCall.endsWith(QStringLiteral("::SetStream"))) {
            lstOut << Describe(entry);
        }
    }
    return lstOut;
}

// The names of the PTZ library calls since nMark ("Control", "Preset", ...).
inline QStringList CallNamesSince(qint64 nMark, const QString& strPrefix = kStreamPrefix)
{
    QStringList lstOut;
    for (const StandIn::JournalEntry& entry : EntriesSince(nMark, strPrefix)) {
        if (!entry.strCall.endsWith(QStringLiteral("::SetStream"))) {
            lstOut << entry.strCall.section(QStringLiteral("::"), -1);
        }
    }
    return lstOut;
}

// How often the host was asked for a camera right since nMark.
inline int RightChecksSince(qint64 nMark)
{
    return EntriesSince(nMark, kRightCall).size();
}

// The arguments of the host's last-error boxes since nMark, each as
// "error text|name|operation".
inline QStringList LastErrorBoxesSince(qint64 nMark)
{
    QStringList lstOut;
    for (const StandIn::JournalEntry& entry : EntriesSince(nMark, kLastErrorCall)) {
        lstOut << entry.mapArgs.value("errorInfo").toString() + QLatin1Char('|') + entry.mapArgs.value("name").toString()
                      + QLatin1Char('|') + entry.mapArgs.value("operation").toString();
    }
    return lstOut;
}

// The texts of the host's message boxes since nMark.
inline QStringList MessagesSince(qint64 nMark)
{
    QStringList lstOut;
    for (const StandIn::JournalEntry& entry : EntriesSince(nMark, kMessageCall)) {
        lstOut << entry.mapArgs.value("text").toString();
    }
    return lstOut;
}

// ---- scripts ---------------------------------------------------------------

// The operator's PTZ right (and every other camera right) refused, nTimes
// (-1: until the script is cleared).
inline void RefusePtzRight(int nTimes = -1)
{
    StandIn::Script::Instance().SetAnswer(kRightCall, false, nTimes);
}

// The next nTimes calls of the PTZ library's strCall ("Control", "Preset",
// ...) fail; vAnswer as the library's script takes it (false: refused; an
// int: that code where the call answers one).
inline void FailLivora(const QString& strCall, int nTimes = 1, const QVariant& vAnswer = false)
{
    StandIn::Script::Instance().SetAnswer(kStreamPrefix + strCall, vAnswer, nTimes);
}

// The next question box answers nAnswer (1 yes, 0 no).
inline void AnswerQuestion(int nAnswer)
{
    StandIn::Script::Instance().SetAnswer(kQuestionCall, nAnswer, 1);
}

// ---- panels ----------------------------------------------------------------

// A panel, bound to a site camera unless the id is -1. The modes are the
// constructor's (the dialog builds plain panels).
class CPanel
{
public:
    explicit CPanel(int nCameraId = 101, const std::string& strSession = std::string(), bool bFishEyeCruise = false,
                    bool bFishEye = false, bool bUseAbilityCache = false)
        : m_pWnd(new CPTZControlWnd(nullptr, bFishEyeCruise, bFishEye, bUseAbilityCache))
    {
        m_pWnd->resize(215, 360);
        if (nCameraId != -1) {
            m_pWnd->SetCamera(Camera(nCameraId), strSession);
        }
    }

    CPTZControlWnd* Wnd() const { return m_pWnd.get(); }
    CPTZControlWnd* operator->() const { return m_pWnd.get(); }
    Ui::CPTZControlClass* Ui() const { return m_pWnd->GetUi(); }
    CPTZControl* Control() const { return m_pWnd->GetPTZControl(); }
    // Deletes the panel now (a later Wnd() is null).
    void Reset() { m_pWnd.reset(); }

private:
    std::unique_ptr<CPTZControlWnd> m_pWnd;
};

} // namespace PtzTest
