/*
 * Turns clicks, held buttons and arrow keys on a PTZ panel into commands for the bound camera,
 * sent through the panel's CPTZControl object. SetCamera binds a camera and gets its abilities,
 * and signals then refresh the lists, tables and button looks. Movement and lens commands meet in
 * SendControl, which first ends a running auto scan, pattern or patrol. The scan, light, wiper and
 * run states live in CPTZControl, so looks are redrawn from there after a change. With a fisheye
 * panel or an eagle-eye camera, held buttons and auto scan go out as signals instead.
 */
#include "ui/PTZ/PTZControlWnd.h"

#include <cstring>

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QSlider>
#include <QTimer>

#include <Featurix/BasicCapability.h>
#include <Featurix/ChannelInfoAbility.h>
#include <Featurix/DynChannelAbility.h>
#include <Livora/PTZCtrlStream.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TableDelegate.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <VantrelGUIToolkit/WarningDlg.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "ui/PTZ/PTZControl.h"
#include "ui/PTZ/PTZControlWndRegistry.h"
#include "ui_PTZAddPatrolPath.h"
#include "ui_PTZControlWnd.h"

namespace {

CPublicClientController* Host()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

ViewBroker::CInformationMgr* Info()
{
    return VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>::Instance();
}

// The host's camera operation right of PTZ control; a refusal is told to
// the operator by the host (a notice).
const int kRightPtz = 2;
const int kShowRefusal = 1;

// The host's error of a PTZ function a cloud-service camera lacks.
const int kCloudErrorModule = 15;
const int kCloudErrorCode = 320015;
// The host's module of the capability library's device errors.
const int kAbilityErrorModule = 1;
// Device errors of an ability read: the device does not know the request,
// or it has no PTZ ability at all. Neither is told to the operator.
const int kAbilityErrorUnknownRequest = Featurix::PTZAbility::kErrorUnknownRequest;
const int kAbilityErrorNoPtz = Featurix::PTZAbility::kErrorNoAbility;

const char* const kIconFolder = ":/VantrelDesk/PTZ/Images/Public/Component/PTZ/";

const char* const kPressedLook =
    "QPushButton{border-image:url(:/VantrelGUIToolkit/Button/Images/Button/ButtonHover.png);}";
const char* const kNormalLook =
    "QPushButton{border-image:url(:/VantrelGUIToolkit/Button/Images/Button/Button.png);}"
    "QPushButton:hover{border-image:url(:/VantrelGUIToolkit/Button/Images/Button/ButtonHover.png); }";
const char* const kSynchronizeFovLook =
    "QPushButton:hover:pressed#m_pBtnSynchronizeFOV{border-image:url(:/VantrelGUIToolkit/Button/Images/Button/ButtonHover.png);}"
    "QPushButton:!hover:!pressed#m_pBtnSynchronizeFOV{border-image:url(:/VantrelGUIToolkit/Button/Images/Button/Button.png);}";

QIcon PtzIcon(const char* szName)
{
    return QIcon(QString::fromLatin1(kIconFolder) + QString::fromLatin1(szName));
}

// Looks the text up in the "QObject" translation context, while tr() in the panel's methods uses
// the class's own. A translation filed under the panel class is not found from here, and the
// source text then comes back unchanged.
QString QObjectText(const char* szText)
{
    return QCoreApplication::translate("QObject", szText);
}

// Gives an empty name for a null camera, so that message code can pass Camera() straight in.
QString CameraName(const vantreldesk::ICamera* pCamera)
{
    return pCamera ? VantrelGUIToolkit::ConvertToUnicode(pCamera->GetCameraName().c_str()) : QString();
}

// The capability cache's keys of a camera's device: the same two texts the
// live view keys its track abilities with.
std::string DeviceKeyA(const vantreldesk::ICamera* pCamera)
{
    return pCamera->GetDeviceIdentityA();
}

std::string DeviceKeyB(const vantreldesk::ICamera* pCamera)
{
    return pCamera->GetDeviceIdentityB();
}

// A plain range test: the direction commands must stay together between CMD_UP and CMD_DOWN_RIGHT.
// Any other command given a value inside that range would be sent as a movement, with its
// parameter read as the stop flag.
bool IsDirectionCommand(int iCommand)
{
    return iCommand >= CPTZControlWnd::CMD_UP && iCommand <= CPTZControlWnd::CMD_DOWN_RIGHT;
}

// The same kind of range test for zoom, focus and iris, from CMD_ZOOM_IN to CMD_IRIS_CLOSE.
// SendControl refuses whatever fails both tests.
bool IsLensCommand(int iCommand)
{
    return iCommand >= CPTZControlWnd::CMD_ZOOM_IN && iCommand <= CPTZControlWnd::CMD_IRIS_CLOSE;
}

// A route number fits the patrol commands' one byte; route 0 is none.
bool IsRouteNumber(int iRoute)
{
    return iRoute >= 1 && iRoute <= 255;
}

} // namespace

// Leaves the panel unbound; abilities are read only once SetCamera gets a camera. The flags steer
// later calls: the fisheye flag turns actions into signals, and the cache flag decides whether
// SetCamera reads the device at once or looks for stored abilities first.
CPTZControlWnd::CPTZControlWnd(QWidget* pParent, bool bFishEyeCruise, bool bFishEye, bool bUseAbilityCache)
    : QFrame(pParent)
    , m_pUi(new Ui::CPTZControlClass())
    , m_pPatrolPathUi(new Ui::CPTZAddPatrolPath())
    , m_bFishEyeCruise(bFishEyeCruise)
    , m_bFishEye(bFishEye)
    , m_bUseAbilityCache(bUseAbilityCache)
{
    m_pUi->setupUi(this);
    // The command object first: the tables' set-up may read names through it.
    m_pPTZControl = new CPTZControl(pParent, bFishEye);

    m_pTimerLight = new QTimer(this);
    m_pTimerWiper = new QTimer(this);
    m_pTimerDeicing = new QTimer(this);

    std::memset(m_struPresetName, 0, sizeof(m_struPresetName));
    // The size is written after the memset, which would otherwise wipe it back to zero.
    for (tagWKL_PRESET_NAME& record : m_struPresetName) {
        record.dwSize = sizeof(tagWKL_PRESET_NAME);
    }

    InitPresetTable();
    InitPatrolTable();
    InitLayout(bFishEyeCruise, bFishEye);

    QTabWidget* pTabs = m_pUi->m_pTabWidget;
    const struct
    {
        QWidget* pPage;
        QString strText;
    } tabs[] = {
        {m_pUi->m_pTabPreset, tr("Preset")},
        {m_pUi->tab_2, tr("Pattern")},
        {m_pUi->m_pTabCruise, tr("Patrol")},
    };
    for (const auto& tab : tabs) {
        // InitLayout may have taken the pattern page out, and indexOf then answers -1. Looking
        // each page up also keeps the texts on the right tabs when a removal has shifted the ones
        // behind it.
        const int iIndex = pTabs->indexOf(tab.pPage);
        if (iIndex >= 0) {
            pTabs->setTabText(iIndex, tab.strText);
            pTabs->setTabToolTip(iIndex, tab.strText);
        }
    }
    InitTabToolTips();

    m_pUi->m_pGroupFrame->setLayoutDirection(Qt::LeftToRight);

    // Connected after InitLayout, so that removing a tab there cannot reach OnTabChanged while the
    // panel is still being built.
    connect(pTabs, &QTabWidget::currentChanged, this, &CPTZControlWnd::OnTabChanged);
    connect(m_pUi->m_pTreeViewPatrol, &VantrelGUIToolkit::CTableWidget::SignalClicked, this,
            &CPTZControlWnd::OnPatrolTableClicked);
    connect(m_pUi->m_pTreeViewPatrol, &QAbstractItemView::doubleClicked, this, &CPTZControlWnd::OnDoubleClickedPatrol);
    connect(m_pUi->m_pBtnPresetRun, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRun);
    connect(m_pUi->m_pBtnPresetAdd, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetAdd);
    connect(m_pUi->m_pBtnPresetEdit, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetEdit);
    connect(m_pUi->m_pBtnPresetRemove, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRemove);
    connect(m_pUi->m_pBtnPatternRun, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternRun);
    connect(m_pUi->m_pBtnPatternStop, &QAbstractButton::clicked, this, &CPTZControlWnd::OnStopRunPattern);
    connect(m_pUi->m_pBtnPatternStart, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternStart);
    connect(m_pUi->m_pBtnPatternEnd, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternEnd);
    connect(m_pUi->m_pBtnPatrolRun, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolRun);
    connect(m_pUi->m_pBtnPatrolStop, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolStop);
    connect(m_pUi->m_pBtnPatrolEdit, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolEdit);
    connect(m_pUi->m_pComboPatrol, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPTZControlWnd::OnChangePatrolRoute);
    connect(m_pUi->m_pBtnMiddle, &QAbstractButton::clicked, this, &CPTZControlWnd::OnAutoTurn);

    // The tool strip, in its order, with each button's tool tip and slot.
    const struct
    {
        QPushButton* pButton;
        QString strToolTip;
        void (CPTZControlWnd::*pSlot)();
    } tools[] = {
        {m_pUi->m_pBtn3D, tr("3D Positioning"), &CPTZControlWnd::OnClickBtn3D},
        {m_pUi->m_pBtnKeyFocus, tr("One-Touch Focus"), &CPTZControlWnd::ClickBtnOneKeyFocus},
        {m_pUi->m_pBtnResetPos, tr("Lens Initialization"), &CPTZControlWnd::ClickBtnResetPosition},
        {m_pUi->m_pBtnLight, tr("Light"), &CPTZControlWnd::OnClickBtnLight},
        {m_pUi->m_pBtnWiper, tr("Wiper"), &CPTZControlWnd::OnClickBtnWiper},
        {m_pUi->m_pBtnManualTrack, tr("Manual Track"), &CPTZControlWnd::OnClickManualTrack},
        {m_pUi->m_pBtnMenu, tr("Menu"), &CPTZControlWnd::OnClickBtnMenu},
        {m_pUi->m_pBtnCurise, tr("One-touch Patrol"), &CPTZControlWnd::OnClickBtnCurise},
        {m_pUi->m_pBtnLighthouse, tr("One-touch Park"), &CPTZControlWnd::OnClickBtnLightHouse},
        {m_pUi->m_pBtnDeicing, tr("Deicing"), &CPTZControlWnd::OnClickBtnDeicing},
        {m_pUi->m_pBtnManualFaceSnap, tr("Manual Face Snap"), &CPTZControlWnd::OnClickBtnManualFaceSnap},
        {m_pUi->m_pBtnSynchronizeFOV, tr("Synchronize FOV"), &CPTZControlWnd::OnClickBtnSynchronizeFOV},
        {m_pUi->m_pBtnRegionalExposure, tr("Regional Exposure"), &CPTZControlWnd::OnClickBtnRegionalExposure},
        {m_pUi->m_pBtnRegionalFocus, tr("Regional Focus"), &CPTZControlWnd::OnClickBtnRegionalFocus},
    };
    for (const auto& tool : tools) {
        connect(tool.pButton, &QAbstractButton::clicked, this, tool.pSlot);
    }
    for (const auto& tool : tools) {
        m_pUi->pChoosenWidget->AddWidget(tool.pButton);
        tool.pButton->setToolTip(tool.strToolTip);
    }

    // The slot toggles the mode, so the signal should be emitted only while 3D positioning is on,
    // as CloseWnd does. Emitted with the mode off and a usable camera, it would switch 3D
    // positioning on.
    connect(this, &CPTZControlWnd::SignalPTZWndClosed, this, &CPTZControlWnd::OnClickBtn3D);
    connect(m_pTimerLight, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateLightIcon);
    connect(m_pTimerWiper, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateWiperIcon);
    connect(m_pTimerDeicing, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateDeicingIcon);
    connect(m_pUi->m_pTreeViewPreset, &QAbstractItemView::doubleClicked, this, &CPTZControlWnd::OnDoubleClickedPreset);

    // Press and hold: the eight directions and the six lens buttons.
    for (QPushButton* pButton : {m_pUi->m_pBtnUp, m_pUi->m_pBtnDown, m_pUi->m_pBtnLeft, m_pUi->m_pBtnRight,
                                 m_pUi->m_pBtnLeftUp, m_pUi->m_pBtnRightUp, m_pUi->m_pBtnLeftDown,
                                 m_pUi->m_pBtnRightDown, m_pUi->m_pBtnFocusDistanceAdd, m_pUi->m_pBtnFocusDistanceSub,
                                 m_pUi->m_pBtnFocusPointAdd, m_pUi->m_pBtnFocusPointSub, m_pUi->m_pBtnApertureAdd,
                                 m_pUi->m_pBtnApertureSub}) {
        // The filter sees the press and the release as separate events, which clicked() does not
        // offer: the press starts the movement and the release stops it.
        pButton->installEventFilter(this);
    }
    m_pUi->m_pBtnFocusDistanceAdd->setToolTip(tr("Zoom In"));
    m_pUi->m_pBtnFocusDistanceSub->setToolTip(tr("Zoom Out"));
    m_pUi->m_pBtnFocusPointAdd->setToolTip(tr("Focus Near"));
    m_pUi->m_pBtnFocusPointSub->setToolTip(tr("Focus Far"));
    m_pUi->m_pBtnApertureAdd->setToolTip(tr("Iris Open"));
    m_pUi->m_pBtnApertureSub->setToolTip(tr("Iris Close"));

    // Signals from the panel to itself. With Qt's default connection type the slot runs at once
    // when the signal is emitted in the panel's thread and is queued when it is emitted from
    // another, so the widget work stays in the panel's own thread.
    connect(this, &CPTZControlWnd::UpdateBtnsStateSig, this, &CPTZControlWnd::OnUpdateBtnsState);
    connect(this, &CPTZControlWnd::UpdateTableSig, this, &CPTZControlWnd::OnUpdateTable);
    connect(this, &CPTZControlWnd::SetDefaultTableSig, this, &CPTZControlWnd::OnSetTablesDefault);
    connect(this, &CPTZControlWnd::SignalUpdateAbility, this, &CPTZControlWnd::OnUpdateAfterGetAbility);
    connect(this, &CPTZControlWnd::SignalShowLastErrorInfoGetAbilityFailed, this,
            &CPTZControlWnd::OnShowLastErrorInfoGetAbilityFailed);
    connect(m_pUi->btnClearCurrentPattern, &QAbstractButton::clicked, this, &CPTZControlWnd::ClearCurrentPattern);
    connect(m_pUi->btnClearAllPattern, &QAbstractButton::clicked, this, &CPTZControlWnd::ClearAllPattern);
    m_pUi->btnClearCurrentPattern->setToolTip(tr("Clear current pattern"));
    m_pUi->btnClearAllPattern->setToolTip(tr("Clear all patterns"));

    // Gives RunSelectedPattern a valid selection before UpdatePatternIDs has run. The number that
    // counts is the item's data, here 1, and not its text.
    m_pUi->combPatternID->addItem(QStringLiteral("1"), 1);
    m_pUi->combPatternID->setCurrentIndex(0);

    m_pPatrolDelegate = new VantrelGUIToolkit::CTableDelegate(m_pUi->m_pTreeViewPatrol);
    m_pUi->m_pTreeViewPatrol->setItemDelegate(m_pPatrolDelegate);
    m_pUi->m_pTreeViewPatrol->setColumnWidth(0, 30);

    m_pUi->m_pBtnSynchronizeFOV->setStyleSheet(QString::fromLatin1(kSynchronizeFovLook));
}

CPTZControlWnd::~CPTZControlWnd()
{
    // Done before anything is torn down, so that a change announced by another panel can no longer
    // reach this one.
    CPTZControlWndRegistry::Instance().Unregister(this);
    // The form's widgets and the timers go after this body; none of them may
    // reach a slot of the half-destroyed panel on its way (a tab widget
    // losing its pages reports a new current tab).
    for (QObject* pChild : findChildren<QObject*>()) {
        pChild->disconnect(this);
    }
    delete m_pPTZControl;
    m_pPTZControl = nullptr;
    // The Ui objects only hold pointers to the widgets. Deleting them does not delete the widgets,
    // which Qt destroys through their parents.
    delete m_pPatrolPathUi;
    delete m_pUi;
}

// ---- binding and abilities ---------------------------------------------

bool CPTZControlWnd::SetCamera(vantreldesk::ICamera* pCamera, const std::string& strSession)
{
    // Stored before the same-camera shortcut below, so that binding the same camera again still
    // renews the session that held buttons and tool clicks send with.
    m_strCloudSession = strSession;
    const bool bValid = CPTZControl::IsCameraValid(pCamera);
    vantreldesk::ICamera* pCurrent = Camera();
    // The camera is already bound, judged by its ID: the abilities are not read again, and the
    // current tab, the tables and the button looks stay as they are.
    if (bValid && pCurrent && pCurrent->GetCameraID() == pCamera->GetCameraID()) {
        return true;
    }
    if (!bValid) {
        if (!m_bFishEye) {
            m_pUi->m_pTabWidget->setCurrentIndex(0);
        }
        // A fisheye panel can work without a camera, by signals, and stays enabled. Any other
        // panel is greyed out.
        m_pUi->m_pContentFrame->setEnabled(m_bFishEye);
    }
    if (!pCamera) {
        // For a fisheye panel a null camera ends the call here: the command object, the registry
        // entry and the tables keep what they had.
        if (m_bFishEye) {
            return true;
        }
        m_bEagleEye = false;
    } else if (pCamera->GetDeviceType() == kEagleEyeTypeCode) {
        m_bEagleEye = true;
    } else {
        // Other device types are asked for the channel's own ability. If that read fails, the &&
        // never looks at struInfo and the camera counts as an ordinary one.
        Featurix::ChannelInfo struInfo;
        int nError = 0;
        m_bEagleEye = Featurix::ChannelInfoAbility::GetChannelInfoAbility(struInfo, nError, pCamera->GetLoginID(),
                                                                          pCamera->GetChannelNo(), std::string())
                      && struInfo.bEagleEye;
    }

    m_pUi->m_pTabWidget->setCurrentIndex(0);
    m_pPTZControl->SetCamera(pCamera);

    // A zero channel is bound as no camera.
    vantreldesk::ICamera* pBound = Camera();
    CPTZControlWndRegistry& registry = CPTZControlWndRegistry::Instance();
    if (!pBound) {
        if (!m_bFishEye) {
            m_pUi->m_pContentFrame->setEnabled(false);
        }
        m_bCloudCamera = false;
        // Without this the unbound panel would stay listed under its former camera and go on being
        // told of that camera's changes.
        registry.Unregister(this);
        emit SetDefaultTableSig();
        return true;
    }

    // A camera bound after an unbind gets its controls back.
    m_pUi->m_pContentFrame->setEnabled(true);
    // A cloud camera skips the ability reads: its preset table is filled directly, and the Add
    // button is shown for this kind of camera only.
    if (IsCameraCloud(pBound)) {
        m_bCloudCamera = true;
        m_pUi->m_pBtnPresetAdd->show();
        UpdatePresetTable();
    } else {
        m_bCloudCamera = false;
        m_pUi->m_pBtnPresetAdd->hide();
        // Three ways to the abilities. Without the cache they are read from the device within this
        // call. With a cache that lacks one of them, a signal asks the listener to have them read.
        // With a complete cache they are copied from it. The first and last ways end in
        // SignalUpdateAbility.
        if (!m_bUseAbilityCache) {
            GetAbilityFromDevice(pBound);
        } else if (IsNeedGetAbilityFromDevice(pBound)) {
            emit SignalNeedGetAbilityFromDevice();
        } else {
            GetAbilityFromCache(pBound);
        }
    }
    // Registered while bound to any valid camera (a cloud camera too), so
    // that its panels stay in step.
    registry.Unregister(this);
    // The earlier entry has just been dropped, so the panel is listed under the new camera's ID
    // and not also under the one before it.
    registry.Register(this, static_cast<unsigned int>(pBound->GetCameraID()));
    return true;
}

// Ends 3D positioning while the camera is still bound, then unbinds. The order matters because the
// slot behind the signal asks the bound camera whether it is a cloud camera before it changes the
// mode.
void CPTZControlWnd::CloseWnd()
{
    if (m_bOpen3DPos) {
        emit SignalPTZWndClosed();
    }
    SetCamera(nullptr, std::string());
}

// Answers true as soon as one of the five abilities is not in the cache; the values found are
// thrown away, as only the hits count. For example, with track and preset stored but patrol not,
// the chain stops at patrol and the answer is true. No camera or a cloud camera gives false, and a
// panel that does not use the cache always gives true for a device camera.
bool CPTZControlWnd::IsNeedGetAbilityFromDevice(vantreldesk::ICamera* pCamera)
{
    if (!pCamera) {
        return false;
    }
    if (!m_bUseAbilityCache) {
        return true;
    }
    if (IsCameraCloud(pCamera)) {
        return false;
    }
    const std::string strKeyA = DeviceKeyA(pCamera);
    const std::string strKeyB = DeviceKeyB(pCamera);
    const int nChannel = pCamera->GetChannelNo();
    Featurix::Track track;
    Featurix::Preset preset;
    Featurix::Patrol patrol;
    Featurix::Pattern pattern;
    Featurix::OptElement<std::string> optWiper;
    return !(Featurix::EventAbility::GetTrackAbility(track, strKeyA, strKeyB, nChannel)
             && Featurix::PTZAbility::GetPresetAbility(preset, strKeyA, strKeyB, nChannel)
             && Featurix::PTZAbility::GetPatrolAbility(patrol, strKeyA, strKeyB, nChannel)
             && Featurix::PTZAbility::GetPatternAbility(pattern, strKeyA, strKeyB, nChannel)
             && Featurix::PTZAbility::GetRemoveWiperStatusAbility(optWiper, strKeyA, strKeyB, nChannel));
}

// Returns true only when all five abilities were found, but SignalUpdateAbility goes out either
// way, so the panel also redraws after a partial hit. With no camera or no cache use it returns
// early and leaves the members untouched.
bool CPTZControlWnd::GetAbilityFromCache(vantreldesk::ICamera* pCamera)
{
    if (!pCamera || !m_bUseAbilityCache) {
        return false;
    }
    const std::string strKeyA = DeviceKeyA(pCamera);
    const std::string strKeyB = DeviceKeyB(pCamera);
    const int nChannel = pCamera->GetChannelNo();
    // Emptied first, so that an ability missing from the cache does not leave the previous
    // camera's values in place.
    m_track = Featurix::Track();
    m_preset = Featurix::Preset();
    m_patrol = Featurix::Patrol();
    m_pattern = Featurix::Pattern();
    m_optWiperStatus = Featurix::OptElement<std::string>();
    // Every read runs, whatever an earlier one answered.
    const bool bTrack = Featurix::EventAbility::GetTrackAbility(m_track, strKeyA, strKeyB, nChannel);
    const bool bPreset = Featurix::PTZAbility::GetPresetAbility(m_preset, strKeyA, strKeyB, nChannel);
    const bool bPatrol = Featurix::PTZAbility::GetPatrolAbility(m_patrol, strKeyA, strKeyB, nChannel);
    const bool bPattern = Featurix::PTZAbility::GetPatternAbility(m_pattern, strKeyA, strKeyB, nChannel);
    const bool bWiper = Featurix::PTZAbility::GetRemoveWiperStatusAbility(m_optWiperStatus, strKeyA, strKeyB, nChannel);
    m_bPatrolPointMax = m_patrol.bMaxPoints;
    emit SignalUpdateAbility();
    return bTrack && bPreset && bPatrol && bPattern && bWiper;
}

// Works in two independent halves, track first and then the PTZ abilities, each taken from the
// cache if it is complete there and otherwise from the device. The result is false when either
// device read failed, including the failures that are not shown to the operator. Because it reads
// over the login ID, it can take as long as the device needs to answer.
bool CPTZControlWnd::GetAbilityFromDevice(vantreldesk::ICamera* pCamera)
{
    if (!pCamera) {
        return false;
    }
    bool bResult = true;
    const std::string strKeyA = DeviceKeyA(pCamera);
    const std::string strKeyB = DeviceKeyB(pCamera);
    const int nChannel = pCamera->GetChannelNo();
    const int nLoginId = pCamera->GetLoginID();

    // Read into a local, so that m_track is replaced only on a hit.
    Featurix::Track cachedTrack;
    if (m_bUseAbilityCache && Featurix::EventAbility::GetTrackAbility(cachedTrack, strKeyA, strKeyB, nChannel)) {
        m_track = cachedTrack;
    } else {
        m_track = Featurix::Track();
        Featurix::EventAbility ability;
        int nError = 0;
        if (Featurix::EventAbility::GetEventAbility(ability, nError, nLoginId, nChannel)) {
            m_track = ability.GetTrack();
            Featurix::EventAbility::SaveTrackAbility(m_track, strKeyA, strKeyB, nChannel);
        } else {
            bResult = false;
            // A device that does not know the request has no track ability, so the empty value is
            // stored as its answer. After any other error nothing is stored and the reason is
            // shown, so a later read asks the device again.
            if (nError == kAbilityErrorUnknownRequest) {
                Featurix::EventAbility::SaveTrackAbility(m_track, strKeyA, strKeyB, nChannel);
            } else {
                emit SignalShowLastErrorInfoGetAbilityFailed(Host()->GetErrorInfoByCode(kAbilityErrorModule, nError),
                                                             tr("Failed to get event ability."));
            }
        }
    }

    Featurix::Preset cachedPreset;
    Featurix::Patrol cachedPatrol;
    Featurix::Pattern cachedPattern;
    Featurix::OptElement<std::string> cachedWiper;
    // All four or none: one device answer carries preset, patrol, pattern and wiper status
    // together, so a single missing entry leads to one read that renews all of them.
    if (m_bUseAbilityCache && Featurix::PTZAbility::GetPresetAbility(cachedPreset, strKeyA, strKeyB, nChannel)
        && Featurix::PTZAbility::GetPatrolAbility(cachedPatrol, strKeyA, strKeyB, nChannel)
        && Featurix::PTZAbility::GetPatternAbility(cachedPattern, strKeyA, strKeyB, nChannel)
        && Featurix::PTZAbility::GetRemoveWiperStatusAbility(cachedWiper, strKeyA, strKeyB, nChannel)) {
        m_preset = cachedPreset;
        m_patrol = cachedPatrol;
        m_pattern = cachedPattern;
        m_optWiperStatus = cachedWiper;
    } else {
        m_preset = Featurix::Preset();
        m_patrol = Featurix::Patrol();
        m_pattern = Featurix::Pattern();
        m_optWiperStatus = Featurix::OptElement<std::string>();
        Featurix::PTZAbility ability;
        int nError = 0;
        // Stays true when the device lacks the request or has no PTZ ability, since the empty
        // abilities are then its real answer. It is cleared for other errors, so that a passing
        // failure is not remembered as a camera without presets or patrols.
        bool bCache = true;
        if (Featurix::PTZAbility::GetPTZAbility(ability, nError, nLoginId, nChannel)) {
            m_preset = ability.GetPreset();
            m_patrol = ability.GetPatrol();
            m_pattern = ability.GetPattern();
            ability.GetRemoveWiperStatus(m_optWiperStatus);
        } else {
            bResult = false;
            if (nError != kAbilityErrorUnknownRequest && nError != kAbilityErrorNoPtz) {
                bCache = false;
                emit SignalShowLastErrorInfoGetAbilityFailed(Host()->GetErrorInfoByCode(kAbilityErrorModule, nError),
                                                             tr("Failed to get PTZ ability."));
            }
        }
        if (m_bUseAbilityCache && bCache) {
            Featurix::PTZAbility::SavePresetAbility(m_preset, strKeyA, strKeyB, nChannel);
            Featurix::PTZAbility::SavePatrolAbility(m_patrol, strKeyA, strKeyB, nChannel);
            Featurix::PTZAbility::SavePatternAbility(m_pattern, strKeyA, strKeyB, nChannel);
            Featurix::PTZAbility::SaveRemoveWiperStatusAbility(m_optWiperStatus, strKeyA, strKeyB, nChannel);
        }
    }
    m_bPatrolPointMax = m_patrol.bMaxPoints;

    // Sent after a failure too, so that the lists and tables are rebuilt from the emptied
    // abilities instead of showing those of the camera before.
    emit SignalUpdateAbility();
    return bResult;
}

// The lists come before the tables, and the face-snap state is fetched before the button update,
// because OnUpdateBtnsState draws that button from m_bManualFaceSnap. When no camera is bound any
// more the flag becomes false without a query.
void CPTZControlWnd::OnUpdateAfterGetAbility()
{
    UpdatePatternIDs();
    UpdatePatrolRoutes();
    emit UpdateTableSig();
    m_bManualFaceSnap = Camera() && m_pPTZControl->GetManualFaceSnap();
    emit UpdateBtnsStateSig();
}

// The message names the camera, so an error that arrives after the panel was unbound is dropped.
void CPTZControlWnd::OnShowLastErrorInfoGetAbilityFailed(QString strErrorInfo, QString strUiInfo)
{
    if (vantreldesk::ICamera* pCamera = Camera()) {
        Info()->ShowLastErrorInfo(strErrorInfo, CameraName(pCamera), strUiInfo, this);
    }
}

// ---- layout --------------------------------------------------------------

void CPTZControlWnd::InitLayout(bool bFishEyeCruise, bool bFishEye)
{
    if (bFishEyeCruise) {
        for (QWidget* pWidget : {static_cast<QWidget*>(m_pUi->m_pBtnFocusPointAdd),
                                 static_cast<QWidget*>(m_pUi->m_pBtnApertureSub_4),
                                 static_cast<QWidget*>(m_pUi->m_pBtnFocusPointSub),
                                 static_cast<QWidget*>(m_pUi->m_pBtnApertureAdd),
                                 static_cast<QWidget*>(m_pUi->m_pBtnApertureSub_3),
                                 static_cast<QWidget*>(m_pUi->m_pBtnApertureSub),
                                 static_cast<QWidget*>(m_pUi->pChoosenWidget)}) {
            pWidget->hide();
        }
        const int iPattern = m_pUi->m_pTabWidget->indexOf(m_pUi->tab_2);
        if (iPattern >= 0) {
            // removeTab takes the page out of the tab widget without deleting it, so the pattern
            // buttons still exist and UpdatePatternButtons can go on setting them.
            m_pUi->m_pTabWidget->removeTab(iPattern);
        }
        m_pUi->m_pTreeViewPatrol->setColumnHidden(4, true);
    }
    for (QPushButton* pButton :
         {m_pUi->m_pBtnLeftUp, m_pUi->m_pBtnRightUp, m_pUi->m_pBtnLeftDown, m_pUi->m_pBtnRightDown}) {
        pButton->setVisible(!bFishEye);
    }
}

bool CPTZControlWnd::IsControlEnabled() const
{
    return m_pUi->m_pContentFrame->isEnabled();
}

void CPTZControlWnd::SetControlEnabled(bool bEnabled)
{
    if (!bEnabled) {
        m_pUi->m_pTabWidget->setCurrentIndex(0);
    }
    m_pUi->m_pContentFrame->setEnabled(bEnabled);
}

// Moves the slider by its own single step and holds it inside its range. With a range of 1 to 10,
// a step of 1 and the value at 10, a step up computes 11 and qBound brings it back to 10.
void CPTZControlWnd::StepSpeed(bool bUp)
{
    QSlider* pSlider = m_pUi->m_pSliderSpeed;
    const int iValue = pSlider->value() + (bUp ? pSlider->singleStep() : -pSlider->singleStep());
    pSlider->setValue(qBound(pSlider->minimum(), iValue, pSlider->maximum()));
}

int CPTZControlWnd::SliderSpeed() const
{
    return m_pUi->m_pSliderSpeed->value();
}

// ---- the camera and the right --------------------------------------------

vantreldesk::ICamera* CPTZControlWnd::Camera() const
{
    // The destructor deletes the command object and clears the pointer, hence the test: a late
    // call then finds no camera.
    return m_pPTZControl ? m_pPTZControl->GetCamera() : nullptr;
}

bool CPTZControlWnd::CanAct() const
{
    return m_pPTZControl && m_pPTZControl->IsValid();
}

bool CPTZControlWnd::IsCameraCloud(vantreldesk::ICamera* pCamera) const
{
    return pCamera && pCamera->GetDeviceKind() == vantreldesk::ICamera::kDeviceKindCloud;
}

// Without a camera there is no ID to ask the host about, so the answer is simply whether this is a
// fisheye panel. The host itself reports a refusal, which is why callers just return on false.
bool CPTZControlWnd::CheckPtzRight()
{
    vantreldesk::ICamera* pCamera = Camera();
    if (!pCamera) {
        return m_bFishEye;
    }
    return Host()->CheckCameraOperRight(kRightPtz, static_cast<unsigned int>(pCamera->GetCameraID()),
                                        CameraName(pCamera), this, kShowRefusal);
}

// True means that the refusal has been shown and the caller must stop. False covers both an
// ordinary camera and no camera at all, so callers still need their own check for a usable one.
bool CPTZControlWnd::RefuseCloudCamera()
{
    vantreldesk::ICamera* pCamera = Camera();
    if (!IsCameraCloud(pCamera)) {
        return false;
    }
    Info()->ShowLastErrorInfo(Host()->GetErrorInfoByCode(kCloudErrorModule, kCloudErrorCode), CameraName(pCamera),
                              QObjectText("controls PTZ failed."), this);
    return true;
}

// ---- press and hold, keys ------------------------------------------------

int CPTZControlWnd::GetButtonCommand(QObject* pObject) const
{
    const struct
    {
        QPushButton* pButton;
        int iCommand;
    } buttons[] = {
        {m_pUi->m_pBtnUp, CMD_UP},
        {m_pUi->m_pBtnDown, CMD_DOWN},
        {m_pUi->m_pBtnLeft, CMD_LEFT},
        {m_pUi->m_pBtnRight, CMD_RIGHT},
        {m_pUi->m_pBtnLeftUp, CMD_UP_LEFT},
        {m_pUi->m_pBtnRightUp, CMD_UP_RIGHT},
        {m_pUi->m_pBtnLeftDown, CMD_DOWN_LEFT},
        {m_pUi->m_pBtnRightDown, CMD_DOWN_RIGHT},
        {m_pUi->m_pBtnFocusDistanceAdd, CMD_ZOOM_IN},
        {m_pUi->m_pBtnFocusDistanceSub, CMD_ZOOM_OUT},
        {m_pUi->m_pBtnFocusPointAdd, CMD_FOCUS_NEAR},
        {m_pUi->m_pBtnFocusPointSub, CMD_FOCUS_FAR},
        {m_pUi->m_pBtnApertureAdd, CMD_IRIS_OPEN},
        {m_pUi->m_pBtnApertureSub, CMD_IRIS_CLOSE},
    };
    // A disabled button gives -1 just like an object that is not in the table, and the event
    // filter then sends nothing for it.
    for (const auto& button : buttons) {
        if (button.pButton == pObject) {
            return button.pButton->isEnabled() ? button.iCommand : -1;
        }
    }
    return -1;
}

// Takes one of three routes: a fisheye panel emits its own start and stop signals, an eagle-eye
// camera the eagle ones, and any other camera gets a command once the right is confirmed. The
// event is always handed on to the base class, so the button still draws its normal pressed look.
bool CPTZControlWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    // A double click's second press holds the button down like a press.
    const bool bPress = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const bool bRelease = type == QEvent::MouseButtonRelease;
    // The type test has to come first, because the cast to QMouseEvent is valid only for mouse
    // events.
    if ((bPress || bRelease) && static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton
        && (m_bFishEye || Camera())) {
        const int iCommand = GetButtonCommand(pWatched);
        if (iCommand != -1) {
            const int iSpeed = SliderSpeed();
            if (m_bFishEye) {
                if (bPress) {
                    emit SignalPTZControlStart(iCommand, iSpeed);
                } else {
                    emit SignalPTZControlStop();
                }
            } else if (m_bEagleEye) {
                if (bPress) {
                    emit SignalEagleControl(iCommand, iSpeed);
                } else {
                    emit SignalEagleControlStop();
                }
            } else if (bPress) {
                // One question per hold; the release stops only a start the
                // right allowed.
                m_iHeldCommand = 0;
                if (CheckPtzRight()) {
                    // Recorded only after the right was granted. If a press on Left is refused,
                    // the held command stays 0, the release compares 0 with CMD_LEFT, and no stop
                    // goes out.
                    m_iHeldCommand = iCommand;
                    SendControl(m_strCloudSession, iCommand, 0, iSpeed);
                }
            } else if (m_iHeldCommand == iCommand) {
                m_iHeldCommand = 0;
                SendControl(m_strCloudSession, iCommand, 1, iSpeed);
            }
        }
    }
    return QFrame::eventFilter(pWatched, pEvent);
}

namespace {

// Zero means that the key is not a PTZ key, and both key handlers test for it. No real
// PtzControlType may therefore have the value 0, or its key would do nothing.
CPTZControlWnd::PtzControlType KeyType(int iKey)
{
    switch (iKey) {
    case Qt::Key_Left:
        return CPTZControlWnd::PTZ_LEFT;
    case Qt::Key_Up:
        return CPTZControlWnd::PTZ_UP;
    case Qt::Key_Right:
        return CPTZControlWnd::PTZ_RIGHT;
    case Qt::Key_Down:
        return CPTZControlWnd::PTZ_DOWN;
    default:
        return static_cast<CPTZControlWnd::PtzControlType>(0);
    }
}

} // namespace

// Remembers the command and the host's answer for as long as the key is held. Holding Left asks
// for the right once; each repeated press then sends the start again without asking. The speed of
// -1 makes ExecCommand use the slider, so a slider change takes effect at the next repeat.
void CPTZControlWnd::keyPressEvent(QKeyEvent* pEvent)
{
    const PtzControlType enumType = KeyType(pEvent->key());
    vantreldesk::ICamera* pCamera = Camera();
    if (enumType != 0 && pCamera && pCamera->GetLoginID() != -1) {
        const int iCommand = CommandOfType(enumType);
        // A held key repeats its press: the right is asked at its first.
        if (!pEvent->isAutoRepeat() || m_iKeyCommand != iCommand) {
            m_iKeyCommand = iCommand;
            m_bKeyAllowed = CheckPtzRight();
        }
        if (m_bKeyAllowed) {
            ExecCommand(iCommand, 0, -1);
        }
    }
    QFrame::keyPressEvent(pEvent);
}

void CPTZControlWnd::keyReleaseEvent(QKeyEvent* pEvent)
{
    const PtzControlType enumType = KeyType(pEvent->key());
    vantreldesk::ICamera* pCamera = Camera();
    // The releases between a held key's repeated presses end no gesture.
    if (enumType != 0 && !pEvent->isAutoRepeat() && pCamera && pCamera->GetLoginID() != -1) {
        const int iCommand = CommandOfType(enumType);
        // Only the key pressed last can end the movement. With Left held and then Up pressed,
        // m_iKeyCommand holds CMD_UP, so releasing Left is ignored and releasing Up sends the
        // stop.
        if (m_iKeyCommand == iCommand) {
            if (m_bKeyAllowed) {
                ExecCommand(iCommand, 1, -1);
            }
            m_iKeyCommand = 0;
            m_bKeyAllowed = false;
        }
    }
    QFrame::keyReleaseEvent(pEvent);
}

// ---- commands --------------------------------------------------------------

bool CPTZControlWnd::SendControl(int iCommand, int iStop, int iSpeed)
{
    return SendControl(std::string(), iCommand, iStop, iSpeed);
}

// Handles direction and lens commands only and answers false for all others. An iStop of 0 starts
// and any other value stops. A start ends auto scan, pattern and patrol first, while a stop leaves
// their states alone. A negative speed is replaced by the slider's on a start only.
bool CPTZControlWnd::SendControl(const std::string& strSession, int iCommand, int iStop, int iSpeed)
{
    if (!IsDirectionCommand(iCommand) && !IsLensCommand(iCommand)) {
        return false;
    }
    if (iStop == 0) {
        if (iSpeed < 0) {
            iSpeed = SliderSpeed();
        }
        StopRunningActions(true, true, true, false);
        return m_pPTZControl->PTZControl(static_cast<unsigned int>(iCommand), 0, iSpeed, strSession);
    }
    return m_pPTZControl->PTZControl(static_cast<unsigned int>(iCommand), 1, iSpeed, strSession);
}

// Zero means that the type has no command number. The one-key focus, lens reset and
// selected-pattern types end up there as well, so PtzControl has to deal with them before it calls
// this.
int CPTZControlWnd::CommandOfType(PtzControlType enumCommand)
{
    switch (enumCommand) {
    case PTZ_FOCUS_NEAR:
        return CMD_FOCUS_NEAR;
    case PTZ_FOCUS_FAR:
        return CMD_FOCUS_FAR;
    case PTZ_ZOOM_IN:
        return CMD_ZOOM_IN;
    case PTZ_ZOOM_OUT:
        return CMD_ZOOM_OUT;
    case PTZ_IRIS_OPEN:
        return CMD_IRIS_OPEN;
    case PTZ_IRIS_CLOSE:
        return CMD_IRIS_CLOSE;
    case PTZ_LIGHT:
        return CMD_LIGHT;
    case PTZ_WIPER:
        return CMD_WIPER;
    case PTZ_AUTO_SCAN:
        return CMD_AUTO_SCAN;
    case PTZ_UP:
        return CMD_UP;
    case PTZ_UP_RIGHT:
        return CMD_UP_RIGHT;
    case PTZ_RIGHT:
        return CMD_RIGHT;
    case PTZ_DOWN_RIGHT:
        return CMD_DOWN_RIGHT;
    case PTZ_DOWN:
        return CMD_DOWN;
    case PTZ_DOWN_LEFT:
        return CMD_DOWN_LEFT;
    case PTZ_LEFT:
        return CMD_LEFT;
    case PTZ_UP_LEFT:
        return CMD_UP_LEFT;
    case PTZ_CALL_PRESET:
        return CMD_PRESET_CALL;
    case PTZ_RUN_PATROL:
        return CMD_PATROL_RUN;
    case PTZ_RUN_PATTERN:
        return CMD_PATTERN_RUN;
    default:
        return 0;
    }
}

bool CPTZControlWnd::ExecCommand(int iCommand, int iParam, int iSpeed)
{
    return ExecCommand(std::string(), iCommand, iParam, iSpeed);
}

// The meaning of iParam depends on the command: the stop flag for movement and lens, the preset
// number for a preset call, the route for a patrol. Auto scan, light, wiper and the pattern run
// ignore it; the first three toggle their stored state.
bool CPTZControlWnd::ExecCommand(const std::string& strSession, int iCommand, int iParam, int iSpeed)
{
    if (IsDirectionCommand(iCommand) || IsLensCommand(iCommand)) {
        // Zero counts as no speed here, as does the -1 that the arrow keys pass, and the slider's
        // value is used.
        return SendControl(strSession, iCommand, iParam, iSpeed <= 0 ? SliderSpeed() : iSpeed);
    }
    switch (iCommand) {
    case CMD_AUTO_SCAN:
        return ToggleAutoScan(strSession);
    case CMD_LIGHT:
        return ToggleLight(strSession);
    case CMD_WIPER:
        return ToggleWiper(strSession);
    default:
        break;
    }
    // With a session only movement, lens, auto scan, light and wiper are possible. Preset, patrol
    // and pattern calls are refused from here on.
    if (!strSession.empty()) {
        return false;
    }
    switch (iCommand) {
    case CMD_PRESET_CALL:
        return CallPreset(iParam);
    case CMD_PATROL_RUN:
        // Tested before the cast to one byte, which would turn route 256 into 0 and 257 into 1 and
        // so run another route than the one asked for.
        if (!IsRouteNumber(iParam)) {
            return false;
        }
        // Auto scan and a running pattern are ended, but not a patrol, since that is what starts
        // here. The run state is set only once the command was accepted, so a failure leaves the
        // buttons offering Run.
        StopRunningActions(true, true, false, false);
        if (!m_pPTZControl->PTZPatrol(CMD_PATROL_RUN, static_cast<uint8_t>(iParam), 0, 0)) {
            return false;
        }
        m_pPTZControl->SetPatrolRunState(true);
        UpdatePatrolButtons();
        return true;
    case CMD_PATTERN_RUN:
        // Running and recording a pattern exclude each other: the operator has to end the
        // recording first, and nothing is sent until then.
        if (m_pPTZControl->GetPatternRecordState()) {
            Info()->ShowMessageInfo(tr("Information"), tr("Please stop recording pattern!"), this);
            return false;
        }
        StopRunningActions(true, false, true, false);
        if (!m_pPTZControl->PTZPattern(CMD_PATTERN_RUN)) {
            return false;
        }
        m_pPTZControl->SetPatternRunState(true);
        UpdatePatternButtons();
        return true;
    default:
        return false;
    }
}

// The entry for callers that name an action by type instead of pressing a button. One-key focus,
// lens reset and the selected pattern answer false whatever came of them, so the result says
// nothing about those three.
bool CPTZControlWnd::PtzControl(PtzControlType enumCommand, bool bStop, int iParam, int iSpeed,
                                bool bNeedJudge3DPTZAbility, const std::string& strSession)
{
    vantreldesk::ICamera* pCamera = Camera();
    if (enumCommand == 0 || !pCamera) {
        return false;
    }
    // A camera without a device login can be controlled only through a session.
    if (strSession.empty() && pCamera->GetLoginID() == -1) {
        return false;
    }
    switch (enumCommand) {
    case PTZ_ONE_KEY_FOCUS:
        OneKeyFocus();
        return false;
    case PTZ_RESET_LENS:
        ResetLens();
        return false;
    case PTZ_RUN_SELECTED_PATTERN:
        RunSelectedPattern();
        return false;
    default:
        break;
    }
    const int iCommand = CommandOfType(enumCommand);
    if (iCommand == 0) {
        return false;
    }
    // The support test stands last in the condition because it may query the device; commands
    // other than movement and zoom never reach it.
    if (bNeedJudge3DPTZAbility && (IsDirectionCommand(iCommand) || iCommand == CMD_ZOOM_IN || iCommand == CMD_ZOOM_OUT)
        && IsSupport3DPtz(pCamera)) {
        // A 3D PTZ camera takes these from its own 3D control.
        return true;
    }
    const bool bParam = enumCommand == PTZ_CALL_PRESET || enumCommand == PTZ_RUN_PATROL
                        || enumCommand == PTZ_RUN_PATTERN;
    // Preset, patrol and pattern calls pass their number on, the others the stop flag. PTZ_LEFT
    // with bStop true gives 1, a stop, while PTZ_CALL_PRESET with iParam 5 gives 5 whatever bStop
    // says.
    const int iValue = bParam ? iParam : (bStop ? 1 : 0);
    return strSession.empty() ? ExecCommand(iCommand, iValue, iSpeed) : ExecCommand(strSession, iCommand, iValue, iSpeed);
}

// Uses the number stored with the selected item, and does nothing when the list has no selection.
bool CPTZControlWnd::RunSelectedPattern()
{
    QComboBox* pCombo = m_pUi->combPatternID;
    if (pCombo->currentIndex() < 0) {
        return false;
    }
    const int iPatternId = pCombo->currentData(Qt::UserRole).toInt();
    StopRunningActions(true, true, false, false);
    if (!m_pPTZControl->PTZPatternEx(CMD_PATTERN_RUN, iPatternId)) {
        return false;
    }
    m_pPTZControl->SetPatternRunState(true);
    UpdatePatternButtons();
    return true;
}

// Asks for the device as a whole and then for the channel, each from the cache if it is there and
// otherwise from the device. The channel's answer wins: a device that says yes with a channel that
// says no gives no. If the channel cannot be read, the device's answer stands.
bool CPTZControlWnd::IsSupport3DPtz(vantreldesk::ICamera* pCamera)
{
    const std::string strKeyA = DeviceKeyA(pCamera);
    const std::string strKeyB = DeviceKeyB(pCamera);
    const int nChannel = pCamera->GetChannelNo();
    bool bSupport = false;
    bool bCached = false;
    if (Featurix::BasicCapability::GetIsSupper3DPTZAbility(bCached, strKeyA, strKeyB)) {
        bSupport = bCached;
    } else {
        Featurix::BasicCapability capability;
        int nError = 0;
        if (Featurix::BasicCapability::GetBasicCapability(capability, nError, pCamera->GetLoginID())) {
            bSupport = capability.bSupport3DPTZ;
        }
    }
    if (Featurix::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(bCached, strKeyA, strKeyB, nChannel)) {
        bSupport = bCached;
    } else {
        Featurix::DynChannelAbility ability;
        int nError = 0;
        if (Featurix::DynChannelAbility::GetDynChannelAbility(ability, nError, pCamera->GetLoginID(), nChannel)) {
            bSupport = ability.bSupport3DPTZ;
        }
    }
    Featurix::BasicCapability::SaveIsSupper3DPTZAbility(bSupport, strKeyA, strKeyB);
    Featurix::DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(bSupport, strKeyA, strKeyB, nChannel);
    return bSupport;
}

bool CPTZControlWnd::Control3DPTZ(tagKB3DPTZCONTROL* pControl, bool bStop)
{
    vantreldesk::ICamera* pCamera = Camera();
    if (!pControl || !pCamera || pCamera->GetLoginID() == -1) {
        return false;
    }
    const std::string strKeyA = DeviceKeyA(pCamera);
    const std::string strKeyB = DeviceKeyB(pCamera);
    const int nChannel = pCamera->GetChannelNo();
    bool bSupport = false;
    // A cached answer for the device decides alone. Only on a miss is the device asked, and the
    // channel is consulted after that if the device did not say yes.
    if (!Featurix::BasicCapability::GetIsSupper3DPTZAbility(bSupport, strKeyA, strKeyB)) {
        Featurix::BasicCapability capability;
        int nError = 0;
        if (Featurix::BasicCapability::GetBasicCapability(capability, nError, pCamera->GetLoginID())) {
            bSupport = capability.bSupport3DPTZ;
            Featurix::BasicCapability::SaveIsSupper3DPTZAbility(bSupport, strKeyA, strKeyB);
        }
        if (!bSupport
            && !Featurix::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(bSupport, strKeyA, strKeyB, nChannel)) {
            Featurix::DynChannelAbility ability;
            if (Featurix::DynChannelAbility::GetDynChannelAbility(ability, nError, pCamera->GetLoginID(), nChannel)) {
                bSupport = ability.bSupport3DPTZ;
                Featurix::DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(bSupport, strKeyA, strKeyB, nChannel);
            }
        }
    }
    return bSupport && Send3DControl(pControl, bStop);
}

bool CPTZControlWnd::Send3DControl(tagKB3DPTZCONTROL* pControl, bool bStop)
{
    if (!pControl || bStop) {
        return false;
    }
    StopRunningActions(true, true, true, false);
    return m_pPTZControl->PTZControl3D(pControl, 0);
}

bool CPTZControlWnd::SelZoomIn(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    StopRunningActions(true, true, true, false);
    WKL_POINT_FRAME struFrame = {iXStart, iYStart, iXEnd, iYEnd, 0};
    return m_pPTZControl->PTZSelZoomIn(&struFrame);
}

// Passes the caller's frame on as it is, without the StopRunningActions step that SelZoomIn takes
// first.
bool CPTZControlWnd::PTZSelZoomIn(WKL_POINT_FRAME* pFrame)
{
    return m_pPTZControl->PTZSelZoomIn(pFrame);
}

bool CPTZControlWnd::RegionalExposure(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    return m_pPTZControl->PTZRegionalExposure(iXStart, iYStart, iXEnd, iYEnd);
}

bool CPTZControlWnd::RegionalFocus(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    return m_pPTZControl->PTZRegionalFocus(iXStart, iYStart, iXEnd, iYEnd);
}

bool CPTZControlWnd::ManualTrack(float fStartX, float fStartY, float fEndX, float fEndY, int iType)
{
    return m_pPTZControl->PTZManualTrack(fStartX, fStartY, fEndX, fEndY, iType);
}

int CPTZControlWnd::GetLinkageStatus()
{
    return m_pPTZControl->GetLinkageStatus();
}

bool CPTZControlWnd::SetLinkageStatus(bool bOpen)
{
    return m_pPTZControl->SetLinkageStatus(bOpen);
}

// The arguments choose what to end. Auto scan and pattern runs are only marked as ended here, with
// no stop command sent, while a patrol goes through StopPatrol. Ending 3D positioning changes the
// flag and the look but emits no SignalOpen3DPos. Without a camera a panel other than fisheye does
// nothing.
void CPTZControlWnd::StopRunningActions(bool bAutoScan, bool bPattern, bool bPatrol, bool b3DPos)
{
    if (!m_bFishEye && !Camera()) {
        return;
    }
    if (bAutoScan && m_pPTZControl->GetAutoScanState()) {
        m_pPTZControl->SetAutoScanState(false, 0);
        Notify(SYNC_AUTO_SCAN);
    }
    if (bPattern && m_pPTZControl->GetPatternRunState()) {
        m_pPTZControl->SetPatternRunState(false);
        UpdatePatternButtons();
    }
    if (bPatrol && m_pPTZControl->GetPatrolRunState()) {
        StopPatrol();
    }
    if (b3DPos) {
        m_bOpen3DPos = false;
        Update3DPosButton();
    }
}

// A fisheye panel emits the number counted from zero, so preset 1 goes out as 0, and it answers
// false because no command was sent. Otherwise numbers below 1 are refused, running actions are
// ended, and a cloud camera gets the call through its own function.
bool CPTZControlWnd::CallPreset(int iPresetNo)
{
    if (m_bFishEye) {
        emit SignalCallPreset(iPresetNo - 1);
        return false;
    }
    if (iPresetNo < 1) {
        return false;
    }
    StopRunningActions(true, true, true, false);
    if (m_bCloudCamera) {
        unsigned int uPreset = static_cast<unsigned int>(iPresetNo);
        return m_pPTZControl->PTZPresetTeluno(CMD_PRESET_CALL, uPreset);
    }
    return m_pPTZControl->PTZPreset(CMD_PRESET_CALL, static_cast<unsigned int>(iPresetNo));
}

void CPTZControlWnd::Notify(int iKind, int iIndex)
{
    CPTZControlWndRegistry::Instance().NotifyCameraWindows(this, iKind, iIndex);
}

// ---- auto scan, light, wiper, de-icing -------------------------------------

void CPTZControlWnd::OnAutoTurn()
{
    // With a fisheye panel the listener does the scanning, so the slider's speed is handed over
    // and no state is kept here.
    if (m_bFishEye) {
        emit SignalPTZAutoScanClicked(SliderSpeed());
        return;
    }
    if (!CanAct()) {
        return;
    }
    // An eagle-eye camera's scan turns the view, not the device.
    if (!m_bEagleEye && !CheckPtzRight()) {
        return;
    }
    ToggleAutoScan(m_strCloudSession);
    // The camera route reports 0 where the fisheye route reports the slider's speed, and it does
    // so whether or not the toggle succeeded.
    emit SignalPTZAutoScanClicked(0);
}

// The stored state decides between start and stop, and it changes only after the command was
// accepted, so a failure leaves state and look as they were. For an eagle-eye camera a signal
// replaces the command: the slider's speed to start, 0 to stop. The notice goes out last because
// the button is drawn from the stored state.
bool CPTZControlWnd::ToggleAutoScan(const std::string& strSession)
{
    const int iSpeed = SliderSpeed();
    if (m_pPTZControl->GetAutoScanState()) {
        if (m_bEagleEye) {
            emit SignalEagleAutoScanClicked(0);
        } else if (!m_pPTZControl->PTZControl(CMD_AUTO_SCAN, 1, iSpeed, strSession)) {
            return false;
        }
        m_pPTZControl->SetAutoScanState(false, iSpeed);
    } else {
        if (m_bEagleEye) {
            emit SignalEagleAutoScanClicked(iSpeed);
        } else {
            // Auto scan is left out of what is ended, as it is the action being started.
            StopRunningActions(false, true, true, false);
            if (!m_pPTZControl->PTZControl(CMD_AUTO_SCAN, 0, iSpeed, strSession)) {
                return false;
            }
        }
        m_pPTZControl->SetAutoScanState(true, iSpeed);
    }
    Notify(SYNC_AUTO_SCAN);
    return true;
}

void CPTZControlWnd::OnClickBtnLight()
{
    if (CanAct() && CheckPtzRight()) {
        ToggleLight(m_strCloudSession);
    }
}

void CPTZControlWnd::OnClickBtnWiper()
{
    if (CanAct() && CheckPtzRight()) {
        ToggleWiper(m_strCloudSession);
    }
}

// Sends the opposite of the stored state: with the light on, the parameter is 1 for stop and the
// state becomes off. The state has to be set before the notice, since UpdateLightButton reads it
// to choose the look. ToggleWiper follows the same steps.
bool CPTZControlWnd::ToggleLight(const std::string& strSession)
{
    const bool bOn = m_pPTZControl->GetLightState();
    if (!m_pPTZControl->PTZControl(CMD_LIGHT, bOn ? 1 : 0, SliderSpeed(), strSession)) {
        return false;
    }
    m_pPTZControl->SetLightState(!bOn);
    Notify(SYNC_LIGHT);
    return true;
}

bool CPTZControlWnd::ToggleWiper(const std::string& strSession)
{
    const bool bOn = m_pPTZControl->GetWiperState();
    if (!m_pPTZControl->PTZControl(CMD_WIPER, bOn ? 1 : 0, SliderSpeed(), strSession)) {
        return false;
    }
    m_pPTZControl->SetWiperState(!bOn);
    Notify(SYNC_WIPER);
    return true;
}

void CPTZControlWnd::OnClickBtnDeicing()
{
    // Comes before the other checks, so that a click on a cloud camera gets the host's explanation
    // and no question about the right.
    if (RefuseCloudCamera()) {
        return;
    }
    if (CanAct() && CheckPtzRight()) {
        ToggleDeicing();
    }
}

// Switching on needs the operator's consent, switching off does not. The other panels are told
// only when the result is kDeicingDone; every other outcome shows a message and returns false.
bool CPTZControlWnd::ToggleDeicing()
{
    if (m_pPTZControl->IsManualDeicingOn()) {
        const int iResult = m_pPTZControl->SetManualDeicingStatus(false);
        if (iResult == Livora::CPTZCtrlStream::kDeicingDone) {
            Notify(SYNC_DEICING);
            return true;
        }
        if (iResult == Livora::CPTZCtrlStream::kDeicingPowerSupply) {
            Info()->ShowMessageInfo(
                tr("Information"),
                tr("The de-icing heater is only supported under POE+, 24VAC, or 12VDC power supply."), this);
            return false;
        }
        // Not switched off: the host's reason, and the look stays on.
        Info()->ShowLastErrorInfo(Host()->GetErrorInfo(), CameraName(Camera()), QObjectText("controls PTZ failed."),
                                  this);
        return false;
    }
    // The %1 takes the translated unit, so without a translation the text reads "Temperature
    // <0degreeC".
    const QString strQuestion =
        tr("Sure to enable manual de-icing heater? Note: Plesase enable manual de-icing heater in low temperature "
           "environment (Temperature <0%1), or the device may be overheated.")
            .arg(tr("degreeC"));
    // A result of 0 means that the operator did not agree, and nothing is sent.
    if (VantrelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), strQuestion, this, QPixmap()) == 0) {
        return false;
    }
    const int iResult = m_pPTZControl->SetManualDeicingStatus(true);
    switch (iResult) {
    case Livora::CPTZCtrlStream::kDeicingDone:
        Notify(SYNC_DEICING);
        return true;
    case Livora::CPTZCtrlStream::kDeicingFailed:
        Info()->ShowMessageInfo(tr("Information"), tr("Failed to enable manual de-icing heater."), this);
        return false;
    case Livora::CPTZCtrlStream::kDeicingPowerSupply:
        Info()->ShowMessageInfo(tr("Information"),
                                tr("Manual de-icing heater is not supported, switch POE mode to POE+, 24VAC, or 12VDC "
                                   "power supply mode."),
                                this);
        return false;
    default:
        // Results without a text of their own get the host's error appended and appear at the
        // corner of the screen instead of in a message box.
        Info()->ShowInformationAtScreenRightBottom(tr("Failed to enable manual de-icing heater.")
                                                       + Host()->GetErrorInfo(),
                                                   this, false, false, false);
        return false;
    }
}

// ---- the other tool buttons ------------------------------------------------

void CPTZControlWnd::ClickBtnOneKeyFocus()
{
    if (CanAct() && CheckPtzRight()) {
        OneKeyFocus();
    }
}

void CPTZControlWnd::ClickBtnResetPosition()
{
    if (CanAct() && CheckPtzRight()) {
        ResetLens();
    }
}

// Checks for a usable camera again, because PtzControl calls this directly and not through the
// click slot. ResetLens does so for the same reason.
void CPTZControlWnd::OneKeyFocus()
{
    if (CanAct()) {
        m_pPTZControl->PTZOneKeyFocus();
    }
}

void CPTZControlWnd::ResetLens()
{
    if (CanAct()) {
        m_pPTZControl->PTZResetLens();
    }
}

void CPTZControlWnd::OnClickBtnCurise()
{
    // The flag flips only if the command was accepted: from off the call sends true, and after a
    // refusal the next click sends true again. The chain also keeps the command from going out
    // without the right.
    if (CanAct() && CheckPtzRight() && m_pPTZControl->PTZOneTouchPatrol(!m_bOneTouchPatrol)) {
        m_bOneTouchPatrol = !m_bOneTouchPatrol;
    }
}

void CPTZControlWnd::OnClickBtnLightHouse()
{
    if (CanAct() && CheckPtzRight() && m_pPTZControl->PTZOneTouchPark(!m_bOneTouchPark)) {
        m_bOneTouchPark = !m_bOneTouchPark;
    }
}

void CPTZControlWnd::OnClickBtnMenu()
{
    // Opening the menu comes first; if it fails, a running pattern or patrol goes on undisturbed.
    if (!CanAct() || !CheckPtzRight() || !m_pPTZControl->PTZMenu()) {
        return;
    }
    if (m_pPTZControl->GetPatternRunState()) {
        StopPattern();
    }
    if (m_pPTZControl->GetPatrolRunState()) {
        StopPatrol();
    }
}

void CPTZControlWnd::OnClickBtnManualFaceSnap()
{
    if (CheckPtzRight()) {
        const bool bOpen = !m_bManualFaceSnap;
        if (m_pPTZControl->PTZManualFaceSnap(bOpen)) {
            m_bManualFaceSnap = bOpen;
            emit SignalOpen3DPos(bOpen);
        }
    }
    // Redrawn after a refusal or failure too, always from the flag, which changes only on success.
    UpdateManualFaceSnapButton();
}

void CPTZControlWnd::OnClickBtnSynchronizeFOV()
{
    if (m_pPTZControl->PTZSupportSynchronizeFOV() && CheckPtzRight()) {
        m_pPTZControl->PTZSynchronizeFOV(true);
    }
}

// ---- modes -----------------------------------------------------------------

void CPTZControlWnd::OnClickBtn3D()
{
    if (RefuseCloudCamera()) {
        return;
    }
    // Without a usable camera the result is always off, even if the mode was on. The signal is
    // sent in either case, so the listener learns the final state. Manual tracking below works the
    // same way.
    m_bOpen3DPos = CanAct() && !m_bOpen3DPos;
    Update3DPosButton();
    emit SignalOpen3DPos(m_bOpen3DPos);
}

void CPTZControlWnd::OnClickManualTrack()
{
    if (RefuseCloudCamera()) {
        return;
    }
    m_bOpenManualTrack = CanAct() && !m_bOpenManualTrack;
    UpdateManualTrackButton();
    emit SignalOpenManualTrack(m_bOpenManualTrack);
}

void CPTZControlWnd::OnClickBtnRegionalExposure()
{
    // Switching off comes before the cloud and support checks, so that an open mode can always be
    // left. Those checks apply only to switching on.
    if (m_bOpenRegionalExposure || !CanAct()) {
        m_bOpenRegionalExposure = false;
        UpdateRegionalExposureButton();
        emit SignalOpenRegionalExposure(false);
        return;
    }
    if (RefuseCloudCamera()) {
        return;
    }
    if (m_pPTZControl->PTZSupportRegionalExposure()) {
        m_bOpenRegionalExposure = true;
        UpdateRegionalExposureButton();
        emit SignalOpenRegionalExposure(true);
    }
}

void CPTZControlWnd::OnClickBtnRegionalFocus()
{
    // The flag and the look follow the on-screen controller's answer
    // (SetOpenRegionalFocus).
    if (m_bOpenRegionalFocus || !CanAct()) {
        emit SignalOpenRegionalFocus(false);
        return;
    }
    if (RefuseCloudCamera()) {
        return;
    }
    if (m_pPTZControl->PTZSupportRegionalFocus()) {
        emit SignalOpenRegionalFocus(true);
    }
}

// For setting the mode from outside: it changes the flag and the look but emits nothing, so a
// listener of SignalOpen3DPos can call it without starting another round.
void CPTZControlWnd::SetOpen3DPos(bool bOpen)
{
    m_bOpen3DPos = bOpen;
    Update3DPosButton();
}

void CPTZControlWnd::SetOpenManualTrack(bool bOpen)
{
    m_bOpenManualTrack = bOpen;
    UpdateManualTrackButton();
}

void CPTZControlWnd::SetOpenRegionalExposure(bool bOpen)
{
    m_bOpenRegionalExposure = bOpen;
    UpdateRegionalExposureButton();
}

void CPTZControlWnd::SetOpenRegionalFocus(bool bOpen)
{
    m_bOpenRegionalFocus = bOpen;
    UpdateRegionalFocusButton();
}

void CPTZControlWnd::SetOpenBallLinkage(bool bOpen)
{
    m_bOpenBallLinkage = bOpen;
}

// ---- keeping panels in step, tabs -----------------------------------------

void CPTZControlWnd::SyncState(int iKind, int iIndex)
{
    // The scan, light, wiper and de-icing cases only redraw from the stored state. They send no
    // command and no further notice, so panels do not set each other off in a circle. The index
    // matters for SYNC_PRESET alone, where it picks the row.
    switch (iKind) {
    case SYNC_AUTO_SCAN:
        UpdateAutoScanButton();
        break;
    case SYNC_LIGHT:
        UpdateLightButton();
        break;
    case SYNC_WIPER:
        UpdateWiperButton();
        break;
    case SYNC_PRESET:
        RefreshPresetRow(iIndex);
        break;
    case SYNC_DEICING:
        UpdateDeicingButton();
        break;
    default:
        break;
    }
}

void CPTZControlWnd::OnTabChanged(int /*iIndex*/)
{
    // Compares the page and not the index, which shifts when the fisheye-cruise layout removes the
    // pattern tab.
    if (m_pUi->m_pTabWidget->currentWidget() == m_pUi->m_pTabCruise) {
        UpdatePatrolTable();
    }
}

// ---- looks -----------------------------------------------------------------

void CPTZControlWnd::OnUpdateBtnsState()
{
    UpdateAutoScanButton();
    Update3DPosButton();
    UpdateRegionalExposureButton();
    UpdateRegionalFocusButton();
    UpdateLightButton();
    UpdateWiperButton();
    UpdatePatternButtons();
    UpdatePatrolButtons();
    UpdateManualTrackButton();
    UpdateDeicingButton();
    UpdateManualFaceSnapButton();
}

// Only the style sheet shows the on state. Qt's checkable property stays out of it, which leaves
// it free for FlipIcon.
void CPTZControlWnd::SetButtonPressed(QPushButton* pButton, bool bPressed)
{
    pButton->setStyleSheet(QString::fromLatin1(bPressed ? kPressedLook : kNormalLook));
}

void CPTZControlWnd::FlipIcon(QPushButton* pButton, const char* szFirst, const char* szSecond)
{
    // The checkable property is only the animation's phase.
    if (pButton->isCheckable()) {
        pButton->setCheckable(false);
        pButton->setIcon(PtzIcon(szFirst));
    } else {
        pButton->setCheckable(true);
        pButton->setIcon(PtzIcon(szSecond));
    }
}

void CPTZControlWnd::UpdateAutoScanButton()
{
    SetButtonPressed(m_pUi->m_pBtnMiddle, m_pPTZControl->GetAutoScanState());
}

// Sets the look without touching the stored scan state, so the next UpdateAutoScanButton draws
// over it.
void CPTZControlWnd::SetMiddleButtonActive(bool bActive)
{
    SetButtonPressed(m_pUi->m_pBtnMiddle, bActive);
}

void CPTZControlWnd::Update3DPosButton()
{
    SetButtonPressed(m_pUi->m_pBtn3D, m_bOpen3DPos);
}

void CPTZControlWnd::UpdateRegionalExposureButton()
{
    SetButtonPressed(m_pUi->m_pBtnRegionalExposure, m_bOpenRegionalExposure);
}

void CPTZControlWnd::UpdateRegionalFocusButton()
{
    SetButtonPressed(m_pUi->m_pBtnRegionalFocus, m_bOpenRegionalFocus);
}

void CPTZControlWnd::UpdateManualTrackButton()
{
    SetButtonPressed(m_pUi->m_pBtnManualTrack, m_bOpenManualTrack);
}

void CPTZControlWnd::UpdateManualFaceSnapButton()
{
    SetButtonPressed(m_pUi->m_pBtnManualFaceSnap, m_bManualFaceSnap);
}

// Switching on resets the animation's phase, so that blinking starts from the lit icon. Switching
// off stops the timer before setting the icon, so that no further tick is due to change it.
void CPTZControlWnd::UpdateLightButton()
{
    QPushButton* pButton = m_pUi->m_pBtnLight;
    const bool bOn = m_pPTZControl->GetLightState();
    SetButtonPressed(pButton, bOn);
    if (bOn) {
        pButton->setCheckable(false);
        pButton->setIcon(PtzIcon("LightOn.png"));
        m_pTimerLight->start(kLightWiperBlinkMs);
    } else {
        m_pTimerLight->stop();
        pButton->setIcon(PtzIcon("LightOff.png"));
    }
}

void CPTZControlWnd::UpdateWiperButton()
{
    QPushButton* pButton = m_pUi->m_pBtnWiper;
    const bool bOn = m_pPTZControl->GetWiperState();
    SetButtonPressed(pButton, bOn);
    if (bOn) {
        pButton->setCheckable(false);
        pButton->setIcon(PtzIcon("WiperRight.png"));
        // The timer runs for every wiper that is on. If the camera reports no wiper status, the
        // tick handler returns early and the icon set above stays.
        m_pTimerWiper->start(kLightWiperBlinkMs);
    } else {
        m_pTimerWiper->stop();
        pButton->setIcon(PtzIcon("WiperLeft.png"));
    }
}

void CPTZControlWnd::UpdateDeicingButton()
{
    QPushButton* pButton = m_pUi->m_pBtnDeicing;
    const bool bOn = m_pPTZControl->IsManualDeicingOn();
    SetButtonPressed(pButton, bOn);
    if (bOn) {
        pButton->setIcon(PtzIcon("Deicing.png"));
        m_pTimerDeicing->start(kDeicingBlinkMs);
    } else {
        m_pTimerDeicing->stop();
        pButton->setIcon(PtzIcon("DeicingRight.png"));
    }
}

void CPTZControlWnd::OnUpdateLightIcon()
{
    FlipIcon(m_pUi->m_pBtnLight, "LightOn.png", "LightOff.png");
}

void CPTZControlWnd::OnUpdateWiperIcon()
{
    // A wiper that reports no status does not swing.
    const std::vector<std::string>& vecOptions = m_optWiperStatus.vecOptions;
    // Holds only for a list with the single entry "false". An empty list, or one with both "true"
    // and "false", lets the icon swing.
    if (vecOptions.size() == 1 && vecOptions.front() == "false") {
        return;
    }
    FlipIcon(m_pUi->m_pBtnWiper, "WiperRight.png", "WiperLeft.png");
}

void CPTZControlWnd::OnUpdateDeicingIcon()
{
    FlipIcon(m_pUi->m_pBtnDeicing, "Deicing.png", "DeicingRight.png");
}

// Draws one of three states. While recording, only End is enabled. While a pattern runs, Stop is
// enabled and Run and Start are not. When idle, Run and Start are enabled and Stop is not.
void CPTZControlWnd::UpdatePatternButtons()
{
    const bool bRecording = m_pPTZControl->GetPatternRecordState();
    Ui::CPTZControlClass* pUi = m_pUi;
    if (bRecording) {
        for (QWidget* pWidget : {static_cast<QWidget*>(pUi->m_pBtnPatternRun),
                                 static_cast<QWidget*>(pUi->m_pBtnPatternStop),
                                 static_cast<QWidget*>(pUi->m_pBtnPatternStart),
                                 static_cast<QWidget*>(pUi->combPatternID),
                                 static_cast<QWidget*>(pUi->btnClearCurrentPattern),
                                 static_cast<QWidget*>(pUi->btnClearAllPattern)}) {
            pWidget->setEnabled(false);
        }
        pUi->m_pBtnPatternEnd->setEnabled(true);
        // Must leave here, or the code below would enable the controls again in the middle of a
        // recording.
        return;
    }
    for (QWidget* pWidget : {static_cast<QWidget*>(pUi->m_pBtnPatternStart),
                             static_cast<QWidget*>(pUi->m_pBtnPatternEnd),
                             static_cast<QWidget*>(pUi->btnClearCurrentPattern),
                             static_cast<QWidget*>(pUi->btnClearAllPattern),
                             static_cast<QWidget*>(pUi->combPatternID)}) {
        pWidget->setEnabled(true);
    }
    const bool bRunning = m_pPTZControl->GetPatternRunState();
    pUi->m_pBtnPatternRun->setEnabled(!bRunning);
    // Overrides the loop above, which has just enabled Start: a recording cannot begin while a
    // pattern runs.
    pUi->m_pBtnPatternStart->setEnabled(!bRunning);
    pUi->m_pBtnPatternStop->setEnabled(bRunning);
    pUi->m_pBtnPatternEnd->setEnabled(true);
}

void CPTZControlWnd::UpdatePatrolButtons()
{
    SetPatrolRunning(m_pPTZControl->GetPatrolRunState());
}

// Run and Stop are always opposites, so exactly one of them is enabled. This sets the look only;
// UpdatePatrolButtons passes in the stored run state.
void CPTZControlWnd::SetPatrolRunning(bool bRunning)
{
    m_pUi->m_pBtnPatrolRun->setEnabled(!bRunning);
    m_pUi->m_pBtnPatrolStop->setEnabled(bRunning);
}
