/*
 * Runs a page that shows the doors of a chosen group as tiles and sends commands to the selected
 * ones. Choosing a row in the group selector collects its doors, fills the tiles, reads the state
 * of each controller and hands the same controllers to the card record list. The control buttons
 * follow the tile selection and the operation right, and the button slots check both again before
 * they act. Host notices are re-emitted as signals so that their work runs on the page's thread.
 * The list of controller handles carries the page's observer registrations, so it has to follow
 * controllers being added and removed.
 */
#include "DoorStatusMonitorWidget.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include <QEvent>
#include <QFile>
#include <QPixmap>
#include <QHBoxLayout>
#include <QSplitter>
#include <QSplitterHandle>

#include <DevLinkSDK/DevLinkSDK.h>
#include <VantrelGUIToolkit/StandardItem.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <VantrelGUIToolkit/ToolPushButton.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <XRT/XRT.h>
#include <vantreldesk/IAbstractGroupManager.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/IAbstractMorvDeviceManager.h>
#include <vantreldesk/IDoor.h>

#include "CapturePath.h"
#include "DoorCapture.h"
#include "DoorCommandSender.h"
#include "DoorStatusWidget.h"
#include "DoorWidget.h"
#include "ManualCpatureConfigMgr.h"
#include "Model/DoorGroupModel.h"
#include "TinyXml/TinyXml.h"
#include "common/AccessRights.h"
#include "common/DoorProtocol.h"
#include "common/HostNoticeKinds.h"
#include "common/PluginContext.h"
#include "ui/Public/DlgPreviewPicture.h"
#include "ui/card-monitor/RealCardLogMonitorWidget.h"
#include "ui_uiStatusMonitor.h"

namespace StatusMonitorPlugin {

namespace {
// The "All" row holds 1 under this role. A row without this data reads as 0 and is handled as a
// single group.
const int kAllRole = Qt::UserRole + 2;
// A picture upload: the channel and picture type of the request, how often
// and how far apart its state is asked, the answer's buffer and the part kept.
const WKL_DWORD kUploadChannel = 1;
const uint8_t kUploadPictureType = 1;
// 50 polls with 100 ms between them give an upload about 5 seconds before the page gives up; the
// calling thread sleeps meanwhile.
const int kUploadPolls = 50;
const unsigned int kUploadPollIntervalMs = 100;
const size_t kUploadAnswerSize = 500;
const size_t kUploadResultLength = 240;
const char* const kSepHide = "border-image: url(:/VantrelDesk/Split/Images/Public/Control/Split/SepHideH.png);";
const char* const kSepShow = "border-image: url(:/VantrelDesk/Split/Images/Public/Control/Split/SepShowH.png);";
}

// The form is set up before anything touches its widgets, and the signals are connected before the
// page registers as an observer, so that a notice arriving at once finds its slots. The operation
// right is asked last and replaces the initial true.
CDoorStatusMonitorWidget::CDoorStatusMonitorWidget(QWidget* parent)
    : QWidget(parent)
    , m_pUi(std::make_unique<Ui::uiStatusMonitor>())
    , m_bOperRight(true)
    , m_pDoorStatusWidget(new CDoorStatusWidget(this))
    , m_pDoorGroupModel(new CDoorGroupModel(this))
{
    m_pUi->setupUi(this);

    // QSplitter numbers a handle after the pane that follows it: handle 1 lies between the first
    // two panes, while handle 0 is always hidden. With fewer than two panes the result is null and
    // the fold button is not built.
    m_pSplitterHandle = m_pUi->m_pSplitter->handle(1);
    if (m_pSplitterHandle) {
        m_pSplitterHandle->setFixedHeight(8);
        // Remembered because the cursor turns into an arrow while the pane is folded and has to be
        // put back on unfolding.
        m_enumHandleCursor = m_pSplitterHandle->cursor().shape();
        QHBoxLayout* pLayout = new QHBoxLayout(m_pSplitterHandle);
        pLayout->setContentsMargins(0, 0, 0, 0);
        m_pHandleButton = new VantrelGUIToolkit::CToolPushButton(m_pSplitterHandle);
        m_pHandleButton->setCursor(Qt::ArrowCursor);
        m_pHandleButton->setFixedSize(68, 8);
        m_pHandleButton->setStyleSheet(QLatin1String(kSepHide));
        pLayout->addWidget(m_pHandleButton);
        connect(m_pHandleButton, &QAbstractButton::clicked, this, &CDoorStatusMonitorWidget::OnHandleBtnClicked);
        // The filter lets the page block dragging of the handle while the pane is folded.
        m_pSplitterHandle->installEventFilter(this);
    }

    // Inserted at row 0, the row that OnSelectTheFirstDoorGroup picks when the page has no current
    // group.
    VantrelGUIToolkit::CStandardItem* pAll = new VantrelGUIToolkit::CStandardItem(tr("All"));
    pAll->setData(1, kAllRole);
    m_pDoorGroupModel->insertRow(0, pAll);
    m_pUi->m_pDeviceComboBox->SetModel(m_pDoorGroupModel);

    m_pUi->m_pScrollAreaDoorStatus->setWidget(m_pDoorStatusWidget);
    m_pUi->m_pScrollAreaDoorStatus->setWidgetResizable(true);

    m_pUi->m_pBtnCapture->hide();
    // No tile is selected yet, so the command buttons start disabled and the two call buttons
    // hidden.
    SetControlButtonsEnabled(false);
    SetControlButtonsMinimumWidth(100);
    SetControlButtonsMaximumWidth(150);

    // A queued signal copies its arguments through Qt's meta-type system. Without these
    // registrations Qt would drop a notice emitted from another thread with only a warning.
    qRegisterMetaType<ViewBroker::CMorvDeviceManagerEvent>("ViewBroker::CMorvDeviceManagerEvent");
    qRegisterMetaType<ViewBroker::CMorvDeviceEvent>("ViewBroker::CMorvDeviceEvent");
    connect(this, &CDoorStatusMonitorWidget::SignalDeviceMgrStateChanged, this,
            &CDoorStatusMonitorWidget::OnUpdateControllerDeviceMgrState, Qt::UniqueConnection);
    connect(this, &CDoorStatusMonitorWidget::SignalDeviceStateChanged, this, &CDoorStatusMonitorWidget::OnUpdateControllerDeviceState);
    connect(this, &CDoorStatusMonitorWidget::SignalSelectTheFirstDoorGroup, this, &CDoorStatusMonitorWidget::OnSelectTheFirstDoorGroup);
    connect(m_pUi->m_pDeviceComboBox, &VantrelGUIToolkit::CMultilevelComboBox::SignalPressed, this, &CDoorStatusMonitorWidget::OnDeviceIndexChanged);
    connect(m_pUi->m_pBtnOpenDoor, &QAbstractButton::clicked, this, &CDoorStatusMonitorWidget::OnBtnOpenDoorClicked);
    connect(m_pUi->m_pBtnCloseDoor, &QAbstractButton::clicked, this, &CDoorStatusMonitorWidget::OnBtnCloseDoorClicked);
    connect(m_pUi->m_pBtnNormalOpen, &QAbstractButton::clicked, this, &CDoorStatusMonitorWidget::OnBtnNormalOpenClicked);
    connect(m_pUi->m_pBtnNormalClose, &QAbstractButton::clicked, this, &CDoorStatusMonitorWidget::OnBtnNormalCloseClicked);
    connect(m_pUi->m_pBtnCapture, &QAbstractButton::clicked, this, &CDoorStatusMonitorWidget::OnBtnCaptureClicked);
    connect(m_pUi->m_pBtnCallLadder, &QAbstractButton::clicked, this, &CDoorStatusMonitorWidget::OnBtnVisitorLadderClicked);
    connect(m_pUi->m_pBtnVisitLadder, &QAbstractButton::clicked, this, &CDoorStatusMonitorWidget::OnBtnHolderLadderClicked);
    connect(m_pDoorGroupModel, &CDoorGroupModel::SignalGroupMgrState, this, &CDoorStatusMonitorWidget::OnGroupMgrState);
    connect(m_pDoorStatusWidget, &CDoorStatusWidget::SignalGroupNameChanged, this, &CDoorStatusMonitorWidget::OnGroupNameChanged);
    connect(this, &CDoorStatusMonitorWidget::SignalFilterRecordByGUIDS, m_pUi->m_pWidgetCardRecord,
            &CRealCardLogMonitorWidget::OnFilterRecordByDeviceGUIDS);

    if (vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager()) {
        // Observing the manager before listing the controllers leaves no gap in which a new
        // controller could be missed. One that turns up both in the list and in a notice is sorted
        // out by the GUID check in OnUpdateControllerDeviceMgrState.
        pDeviceMgr->AddManagerObserver(this);
        m_vecAccessControllers = GetAccessControllers(pDeviceMgr);
        for (DeviceHandle& device : m_vecAccessControllers) {
            device.Observe(static_cast<vantreldesk::IAbstractMorvDeviceObserver*>(this));
        }
    }

    // One connection: one host command gives one door command.
    connect(CObjectSingleton<CPublicClientController>::Instance(), &CPublicClientController::SignalDoorControl,
            this, &CDoorStatusMonitorWidget::OnDoorControl, Qt::UniqueConnection);

    // The page does not assume the right: it asks the host as the frame does.
    m_bOperRight = AccessRights::CheckAcsOperRight(this);
}

CDoorStatusMonitorWidget::~CDoorStatusMonitorWidget()
{
    // Each handle removes the page's observer and hands its controller back.
    m_vecAccessControllers.clear();
    if (vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager()) {
        pDeviceMgr->RemoveManagerObserver(this);
    }
}

CRealCardLogMonitorWidget* CDoorStatusMonitorWidget::GetCardLog() const
{
    return m_pUi->m_pWidgetCardRecord;
}

// The buttons that share width limits. A button added to the form needs an entry here to get them;
// enabling is spelled out separately in SetControlButtonsEnabled and UpdateControlButtons.
QList<VantrelGUIToolkit::CToolPushButton*> CDoorStatusMonitorWidget::ControlButtons() const
{
    return {m_pUi->m_pBtnOpenDoor, m_pUi->m_pBtnCloseDoor, m_pUi->m_pBtnNormalOpen, m_pUi->m_pBtnNormalClose,
            m_pUi->m_pBtnCapture, m_pUi->m_pBtnCallLadder, m_pUi->m_pBtnVisitLadder};
}

// The five command buttons are enabled or greyed, but the two call buttons are shown or hidden.
// This class calls it here only with false, as a reset; UpdateControlButtons decides what comes
// back for the selected controllers.
void CDoorStatusMonitorWidget::SetControlButtonsEnabled(bool bEnabled)
{
    m_pUi->m_pBtnOpenDoor->setEnabled(bEnabled);
    m_pUi->m_pBtnCloseDoor->setEnabled(bEnabled);
    m_pUi->m_pBtnNormalOpen->setEnabled(bEnabled);
    m_pUi->m_pBtnNormalClose->setEnabled(bEnabled);
    m_pUi->m_pBtnCapture->setEnabled(bEnabled);
    m_pUi->m_pBtnCallLadder->setVisible(bEnabled);
    m_pUi->m_pBtnVisitLadder->setVisible(bEnabled);
}

void CDoorStatusMonitorWidget::SetControlButtonsMinimumWidth(int nWidth)
{
    for (VantrelGUIToolkit::CToolPushButton* p : ControlButtons()) p->setMinimumWidth(nWidth);
}

void CDoorStatusMonitorWidget::SetControlButtonsMaximumWidth(int nWidth)
{
    for (VantrelGUIToolkit::CToolPushButton* p : ControlButtons()) p->setMaximumWidth(nWidth);
}

int CDoorStatusMonitorWidget::GetScrollAreaDoorStatusHeight() const
{
    return m_pUi->m_pScrollAreaDoorStatus->height();
}

// The signal is connected to the page itself with Qt's automatic type: an emit from another thread
// is queued to the page's thread, while one from the page's own thread runs the slot at once.
void CDoorStatusMonitorWidget::DeviceManagerStateChanged(const vantreldesk::IAbstractMorvDeviceManagerObserver::Param& param)
{
    emit SignalDeviceMgrStateChanged(ViewBroker::CMorvDeviceManagerEvent(param));
}

void CDoorStatusMonitorWidget::DeviceStateChanged(const vantreldesk::IAbstractMorvDeviceObserver::Param& param)
{
    // Each notice that passes makes the page refresh all the controllers it keeps, so the other
    // kinds are dropped before they cost anything.
    if (param.nKind != HostNotice::DeviceState && param.nKind != HostNotice::DeviceOnline
        && param.nKind != HostNotice::DeviceConfiguration) {
        return;
    }
    // The group selector is read in the queued slot, on the page's thread.
    emit SignalDeviceStateChanged(ViewBroker::CMorvDeviceEvent(param));
}

// The event's content is not used: a notice from one controller refreshes all kept ones. If no
// group is current, the first row is selected and loaded before that, because the signal to the
// page itself runs directly here.
void CDoorStatusMonitorWidget::OnUpdateControllerDeviceState(ViewBroker::CMorvDeviceEvent)
{
    if (!m_pUi->m_pDeviceComboBox->GetCurrentIndex().isValid()) {
        emit SignalSelectTheFirstDoorGroup();
    }
    if (!CPluginContext::Instance()->GetDeviceManager()) {
        return;
    }
    for (const DeviceHandle& device : m_vecAccessControllers) {
        device->Refresh();
    }
}

// Keeps m_vecAccessControllers in step with the host's devices. An added controller is taken once
// and observed; a removed one is dropped and the remaining ones are refreshed. Other kinds of
// notice change nothing.
void CDoorStatusMonitorWidget::OnUpdateControllerDeviceMgrState(ViewBroker::CMorvDeviceManagerEvent struParam)
{
    vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager();
    if (!pDeviceMgr) {
        return;
    }
    if (struParam.GetKind() == HostNotice::DeviceAdded) {
        DeviceHandle device = AcquireDevice(pDeviceMgr, struParam.GetDeviceGUID());
        if (!device) {
            return;
        }
        // A device the page already observes is kept once, so its removal ends the observation.
        for (const DeviceHandle& kept : m_vecAccessControllers) {
            if (kept->GetDeviceGUID() == struParam.GetDeviceGUID()) {
                return;
            }
        }
        // Observed only now, when it is certain to be kept: the early returns above let the local
        // handle go without an observer registered.
        device.Observe(static_cast<vantreldesk::IAbstractMorvDeviceObserver*>(this));
        m_vecAccessControllers.push_back(std::move(device));
    } else if (struParam.GetKind() == HostNotice::DeviceRemoved) {
        const auto it = std::find_if(m_vecAccessControllers.begin(), m_vecAccessControllers.end(),
                                     [&struParam](const DeviceHandle& kept) {
                                         return kept->GetDeviceGUID() == struParam.GetDeviceGUID();
                                     });
        if (it != m_vecAccessControllers.end()) {
            // Erasing destroys the handle, and with it goes the page's observer on that
            // controller.
            m_vecAccessControllers.erase(it);
        }
        for (const DeviceHandle& device : m_vecAccessControllers) {
            device->Refresh();
        }
    }
}

// Folds the second pane away or brings it back. Folding gives the first pane the whole sum and the
// second 0, so sizes of 300 and 200 become 500 and 0. Unfolding restores the state saved just
// before the fold.
void CDoorStatusMonitorWidget::OnHandleBtnClicked()
{
    QSplitter* pSplitter = m_pUi->m_pSplitter;
    if (!m_bCollapsed) {
        // Set before the sizes change, because moving the handle sends it events that pass through
        // eventFilter, which would switch collapsing off again if the page still counted as
        // unfolded.
        m_bCollapsed = true;
        // QSplitter takes a pane down to 0 only when it may collapse; otherwise the pane would
        // stop at its minimum size.
        pSplitter->setChildrenCollapsible(true);
        // The splitter saves its own sizes, which follow the panes only once
        // they were set: set them to what is shown, so unfolding restores that.
        pSplitter->setSizes(pSplitter->sizes());
        m_baSplitterState = pSplitter->saveState();
        if (m_pHandleButton) m_pHandleButton->setStyleSheet(QLatin1String(kSepShow));
        const QList<int> lstSizes = pSplitter->sizes();
        int nTotal = 0;
        for (int n : lstSizes) nTotal += n;
        pSplitter->setSizes({nTotal, 0});
        return;
    }
    m_bCollapsed = false;
    if (m_baSplitterState.isEmpty()) {
        return;
    }
    pSplitter->restoreState(m_baSplitterState);
    if (m_pSplitterHandle) m_pSplitterHandle->setCursor(m_enumHandleCursor);
    if (m_pHandleButton) m_pHandleButton->setStyleSheet(QLatin1String(kSepHide));
}

// Acts on the splitter handle only. While the pane is folded, returning true swallows the handle's
// events, so no drag can pull the pane open. The fold button is a widget of its own on the handle
// and still receives its clicks.
bool CDoorStatusMonitorWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (!m_pSplitterHandle) {
        return false;
    }
    if (pWatched == m_pSplitterHandle) {
        if (m_bCollapsed) {
            if (pEvent->type() == QEvent::Enter) {
                m_pSplitterHandle->setCursor(Qt::ArrowCursor);
            }
            return true;
        }
        // While unfolded, a drag must not squeeze a pane to nothing, so collapsing is switched off
        // at the handle's events; folding switches it on for itself.
        m_pUi->m_pSplitter->setChildrenCollapsible(false);
        return false;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

// Each show loads the current group again, so door states are read afresh after the page was
// hidden. A page without a current group starts with the first row.
void CDoorStatusMonitorWidget::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    const QModelIndex current = m_pUi->m_pDeviceComboBox->GetCurrentIndex();
    if (!current.isValid()) {
        OnSelectTheFirstDoorGroup();
    } else {
        OnTreeViewDoorGroupClicked(current);
    }
}

void CDoorStatusMonitorWidget::OnDeviceIndexChanged(QModelIndex miCurIndex)
{
    OnTreeViewDoorGroupClicked(miCurIndex);
}

void CDoorStatusMonitorWidget::OnSelectTheFirstDoorGroup()
{
    const QModelIndex index = m_pDoorGroupModel->index(0, 0);
    if (!index.isValid()) {
        return;
    }
    m_pUi->m_pDeviceComboBox->SetCurrentIndex(index);
    // The page listens to the selector's SignalPressed, not to a change of its current index, so
    // the load is called explicitly.
    OnTreeViewDoorGroupClicked(index);
}

void CDoorStatusMonitorWidget::OnTreeViewDoorGroupCurrentChanged(QModelIndex idxCurrent, QModelIndex)
{
    OnTreeViewDoorGroupClicked(idxCurrent);
}

// Loads one row of the selector: collects doors and controllers, fills the tiles, reads the
// states, then filters the card records. An invalid index, a group that cannot be read or a
// refusal by SetDoors hides the tiles and leaves the record filter as it was. Without a group
// manager the page stays untouched.
void CDoorStatusMonitorWidget::OnTreeViewDoorGroupClicked(QModelIndex miIndex)
{
    if (!miIndex.isValid()) {
        ShowDoorTiles(false);
        return;
    }
    vantreldesk::IAbstractGroupManager* pGroupMgr = CPluginContext::Instance()->GetGroupManager();
    if (!pGroupMgr) {
        return;
    }
    std::vector<unsigned int> vecDoorIds;
    std::vector<std::string> vecDeviceGUIDs;
    std::unordered_set<unsigned int> setDoorIds;
    std::unordered_set<std::string> setDeviceGUIDs;
    // The sets only answer whether a value was seen before, while the vectors keep the order of
    // first appearance. Doors 5 and 6 on one controller give two ids but a single GUID, so that
    // controller is asked for its status once.
    auto addDoors = [&](const std::vector<GroupDoorHandle>& vecDoors) {
        for (const GroupDoorHandle& door : vecDoors) {
            const unsigned int nId = static_cast<unsigned int>(door->GetDoorID());
            // A door of two groups is shown once.
            if (setDoorIds.insert(nId).second) {
                vecDoorIds.push_back(nId);
            }
            const std::string strGuid = door->GetDeviceGUID();
            if (setDeviceGUIDs.insert(strGuid).second) {
                vecDeviceGUIDs.push_back(strGuid);
            }
        }
    };

    int nShownGroup = -1;
    if (miIndex.data(kAllRole).toInt() == 1) {
        std::vector<GroupStruct> vecGroups;
        pGroupMgr->GetGroups(vecGroups);
        for (const GroupStruct& struListed : vecGroups) {
            GroupStruct struGroup;
            // Each listed group is looked up again by its id. One whose lookup fails is passed
            // over and the others still load.
            if (!pGroupMgr->GetGroup(struGroup, struListed.nGroupID)) {
                continue;
            }
            bool bDoors = false;
            const std::vector<GroupDoorHandle> vecDoors = GetGroupDoors(pGroupMgr, struGroup.nGroupID, &bDoors);
            if (bDoors) {
                addDoors(vecDoors);
            }
        }
    } else {
        const QVariant vId = miIndex.data(CDoorGroupModel::kGroupIdRole);
        // GetGroup writes straight into m_struSelectedGroup, and the lines below read the chosen
        // group from there. The "All" branch leaves that member as it was.
        if (!vId.isValid() || !pGroupMgr->GetGroup(m_struSelectedGroup, vId.toInt())) {
            ShowDoorTiles(false);
            return;
        }
        bool bDoors = false;
        const std::vector<GroupDoorHandle> vecDoors = GetGroupDoors(pGroupMgr, m_struSelectedGroup.nGroupID, &bDoors);
        if (!bDoors) {
            ShowDoorTiles(false);
            return;
        }
        addDoors(vecDoors);
        nShownGroup = m_struSelectedGroup.nGroupID;
    }

    if (!m_pDoorStatusWidget->SetDoors(vecDoorIds)) {
        ShowDoorTiles(false);
        return;
    }
    // "All" follows no single group, so no group notice removes one of its tiles.
    m_pDoorStatusWidget->SetGroupID(nShownGroup);
    // When SetDoors accepts an empty list, the tiles are hidden and the buttons switched off, yet
    // the empty controller list still goes on to the card records.
    ShowDoorTiles(!vecDoorIds.empty());

    if (CPluginContext::Instance()->GetDeviceManager()) {
        ReadDoorStates(vecDeviceGUIDs);
    }
    // The signal carries no arguments, so the controllers have to be set before it is emitted.
    m_pUi->m_pWidgetCardRecord->SetDeviceGUIDs(vecDeviceGUIDs);
    emit SignalFilterRecordByGUIDS();
}

// Sends one request per controller and applies the answer to all of its tiles: three controllers
// with four tiles each cost 3 requests and set 12 icons. If a request fails, the tiles of that
// controller keep their icons.
void CDoorStatusMonitorWidget::ReadDoorStates(const std::vector<std::string>& vecDeviceGUIDs)
{
    // The tiles of each controller, found once, so a reload costs as much as its doors.
    std::unordered_map<std::string, QList<CDoorWidget*>> mapTiles;
    for (CDoorWidget* pTile : m_pDoorStatusWidget->GetAllDoorWidgets()) {
        if (pTile && pTile->GetDoor()) {
            mapTiles[pTile->GetDoor()->GetDeviceGUID()].append(pTile);
        }
    }
    for (const std::string& strGuid : vecDeviceGUIDs) {
        QString strStatus;
        if (!CTinyXml::Instance().RequestData(strGuid, CTinyXml::RequestDoorStatus, strStatus)) {
            continue;
        }
        auto it = mapTiles.find(strGuid);
        if (it == mapTiles.end()) {
            continue;
        }
        for (CDoorWidget* pTile : it->second) {
            // Set anew for each tile, so that a door for which ParseDoorStatus writes nothing
            // shows as normal and closed instead of taking over the state of the tile before it.
            int nMode = DoorProtocol::ModeNormal;
            int nLock = DoorProtocol::LockClosed;
            pTile->ParseDoorStatus(strStatus, nMode, nLock);
            pTile->SetDoorIcon(nMode, nLock);
        }
    }
}

// Clears the selection in both cases, so doors picked before a reload do not remain targets of the
// next command. The buttons are updated after the loop because they are derived from that
// selection.
void CDoorStatusMonitorWidget::ShowDoorTiles(bool bShow)
{
    for (CDoorWidget* pTile : m_pDoorStatusWidget->GetAllDoorWidgets()) {
        if (!pTile) continue;
        pTile->setVisible(bShow);
        pTile->SetSelected(false);
    }
    if (bShow) {
        UpdateControlButtons();
    } else {
        SetControlButtonsEnabled(false);
        m_pUi->m_pBtnCapture->hide();
    }
}

// The new right is stored before UpdateControlButtons reads it. Gaining the right also refreshes
// the controllers; losing it only changes the buttons.
void CDoorStatusMonitorWidget::SetOperRight(bool bRight)
{
    m_bOperRight = bRight;
    if (bRight) {
        for (const DeviceHandle& device : m_vecAccessControllers) {
            device->Refresh();
        }
    }
    UpdateControlButtons();
}

// Derives the buttons from the right, the selection and the abilities of the selected controllers.
// On an elevator the captions change to Controlled, Freedom and Disable, but the slots behind the
// buttons send the same command numbers as for a door.
void CDoorStatusMonitorWidget::UpdateControlButtons()
{
    const QList<CDoorWidget*> lstSelected = m_pDoorStatusWidget->GetSelectedDoorWidgets();
    const bool bEnabled = m_bOperRight && !lstSelected.isEmpty();
    m_pUi->m_pBtnOpenDoor->setEnabled(bEnabled);
    m_pUi->m_pBtnCloseDoor->setEnabled(bEnabled);
    m_pUi->m_pBtnNormalOpen->setEnabled(bEnabled);
    m_pUi->m_pBtnNormalClose->setEnabled(bEnabled);
    m_pUi->m_pBtnCapture->setEnabled(bEnabled);

    bool bCaptureShown = false;
    bool bCallsShown = false;
    if (vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager()) {
        // Stops at the first controller that offers manual capture, otherwise runs through the
        // whole selection. Captions, call buttons and m_strCurDeviceGUID therefore follow the last
        // controller examined: an elevator without capture followed by a door controller with it
        // ends with the door captions.
        for (CDoorWidget* pTile : lstSelected) {
            if (!pTile || !pTile->GetDoor()) continue;
            const std::string strGuid = pTile->GetDoor()->GetDeviceGUID();
            const DeviceHandle device = AcquireDevice(pDeviceMgr, strGuid);
            if (!device) continue;
            const DeviceAbilityStruct struAbility = device->GetDeviceAbility();
            m_strCurDeviceGUID = strGuid;
            const bool bElevator = struAbility.bElevator;
            m_pUi->m_pBtnOpenDoor->setText(tr("Open Door"));
            m_pUi->m_pBtnCloseDoor->setText(bElevator ? tr("Controlled") : tr("Close Door"));
            m_pUi->m_pBtnNormalOpen->setText(bElevator ? tr("Freedom") : tr("Remain Open"));
            m_pUi->m_pBtnNormalClose->setText(bElevator ? tr("Disable") : tr("Remain Closed"));
            bCallsShown = bElevator;
            if (CManualCpatureConfigMgr::HasManualSnapshot(struAbility.vecCapabilityNames)) {
                bCaptureShown = true;
                break;
            }
        }
    }
    // The capture button appears by ability alone and is merely greyed without the right, while
    // the call buttons are hidden without it. If no controller could be examined, all three are
    // hidden.
    m_pUi->m_pBtnCapture->setVisible(bCaptureShown);
    m_pUi->m_pBtnCallLadder->setVisible(bCallsShown && bEnabled);
    m_pUi->m_pBtnVisitLadder->setVisible(bCallsShown && bEnabled);
}

int CDoorStatusMonitorWidget::GetOperateLogType(int nCommand, int nControllerKind)
{
    return CDoorCommandSender::GetOperateLogType(nCommand, nControllerKind);
}

// Checks the whole selection before sending, so a refusal reaches no door at all. Each round takes
// one tile and removes the others of the same controller; if that controller is in one-gate mode,
// such a pair refuses the command. With A, B and C selected and A and C on a one-gate controller,
// the first round finds A and C, the second has only B left, and the notice names A and C.
void CDoorStatusMonitorWidget::ControlSelectedDoors(int nCommand)
{
    // Without the right nothing is sent, whatever the buttons show.
    if (!m_bOperRight) {
        return;
    }
    const QList<CDoorWidget*> lstSelected = m_pDoorStatusWidget->GetSelectedDoorWidgets();
    if (lstSelected.isEmpty()) {
        return;
    }
    vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager();

    bool bRefused = false;
    QString strNames;
    // A copy, because the check uses it up while the sending loop below still needs the full
    // selection.
    QList<CDoorWidget*> lstWork = lstSelected;
    while (!lstWork.isEmpty()) {
        CDoorWidget* pFirst = lstWork.takeFirst();
        if (!pFirst || !pFirst->GetDoor()) {
            return;
        }
        const std::string strGuid = pFirst->GetDoor()->GetDeviceGUID();
        int nGateMode = 0;
        if (const DeviceHandle device = AcquireDevice(pDeviceMgr, strGuid)) {
            nGateMode = device->GetDeviceAbility().nGateMode;
        }
        // The index moves on only past a tile of another controller. After removeAt the next tile
        // already stands at i, so counting up there would skip it.
        for (int i = 0; i < lstWork.size();) {
            CDoorWidget* pOther = lstWork.at(i);
            if (!pOther || !pOther->GetDoor()) {
                return;
            }
            if (pOther->GetDoor()->GetDeviceGUID() != strGuid) {
                ++i;
                continue;
            }
            if (nGateMode == DoorProtocol::kGateModeOneGate) {
                // The comma stands before each pair but the first. Doors A, B and C of one gate
                // are listed as the pairs A with B and A with C.
                if (bRefused) {
                    strNames += QLatin1Char(',');
                }
                strNames += VantrelGUIToolkit::ConvertToUnicode(pFirst->GetDoor()->GetDoorName().c_str());
                strNames += tr("And");
                strNames += VantrelGUIToolkit::ConvertToUnicode(pOther->GetDoor()->GetDoorName().c_str());
                bRefused = true;
            }
            lstWork.removeAt(i);
        }
    }
    if (bRefused) {
        strNames += tr(" Belong to the same Gate,Cannot operate at the same time");
        CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(strNames, this);
        return;
    }
    // A failed send does not hold up the remaining doors; Send logs each outcome by itself.
    for (CDoorWidget* pTile : lstSelected) {
        if (pTile && pTile->GetDoor()) {
            CDoorCommandSender::Send(pTile->GetDoor(), nCommand);
        }
    }
}

// Serves requests that come through the host's client controller and name a door by id, so the
// door need not be shown or selected on this page. For example, HostControlRemain with bOpen false
// becomes CommandRemainClosed. An id without a door does nothing.
void CDoorStatusMonitorWidget::OnDoorControl(unsigned int nEntity, int nType, bool bOpen)
{
    vantreldesk::IDoor* pDoor = CObjectSingleton<CPublicClientController>::Instance()->GetIDoorByID(nEntity);
    if (!pDoor) {
        return;
    }
    // Any other request type opens the door.
    using namespace DoorProtocol;
    int nCommand = CommandOpen;
    if (nType == HostControlOpenClose) {
        nCommand = bOpen ? CommandOpen : CommandClose;
    } else if (nType == HostControlRemain) {
        nCommand = bOpen ? CommandRemainOpen : CommandRemainClosed;
    }
    CDoorCommandSender::Send(pDoor, nCommand);
}

void CDoorStatusMonitorWidget::OnBtnOpenDoorClicked() { ControlSelectedDoors(DoorProtocol::CommandOpen); }
void CDoorStatusMonitorWidget::OnBtnCloseDoorClicked() { ControlSelectedDoors(DoorProtocol::CommandClose); }
void CDoorStatusMonitorWidget::OnBtnNormalOpenClicked() { ControlSelectedDoors(DoorProtocol::CommandRemainOpen); }
void CDoorStatusMonitorWidget::OnBtnNormalCloseClicked() { ControlSelectedDoors(DoorProtocol::CommandRemainClosed); }
void CDoorStatusMonitorWidget::OnBtnVisitorLadderClicked() { ControlSelectedDoors(DoorProtocol::CommandVisitorCall); }
void CDoorStatusMonitorWidget::OnBtnHolderLadderClicked() { ControlSelectedDoors(DoorProtocol::CommandResidentCall); }

// Gives the tile only when exactly one is selected; none or several bring up the notice and null.
// A missing right gives null without a notice. Both capture slots come through here, so capturing
// again from the preview follows the same rules.
CDoorWidget* CDoorStatusMonitorWidget::SingleSelectedTileForCapture()
{
    // Without the right nothing is captured, whatever the buttons show.
    if (!m_bOperRight) {
        return nullptr;
    }
    const QList<CDoorWidget*> lstSelected = m_pDoorStatusWidget->GetSelectedDoorWidgets();
    if (lstSelected.size() != 1) {
        CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Please select a device."), this, false, false, false);
        return nullptr;
    }
    return lstSelected.first();
}

void CDoorStatusMonitorWidget::OnBtnCaptureClicked()
{
    CDoorWidget* pTile = SingleSelectedTileForCapture();
    if (!pTile) {
        return;
    }
    QString strPath;
    // The preview opens only when the controller wrote the picture.
    if (CapturePicture(pTile, strPath)) {
        ShowCapturePreview(strPath);
    }
}

// Runs while the preview's exec() is still active further up the stack and reads the tile
// selection anew. The result is emitted after a failure too, so the path may be empty or name a
// picture that was not written.
void CDoorStatusMonitorWidget::OnReCaptureClicked()
{
    CDoorWidget* pTile = SingleSelectedTileForCapture();
    if (!pTile) {
        return;
    }
    QString strPath;
    CapturePicture(pTile, strPath);
    // The open preview shows the new picture, or its failure picture.
    emit SignalReCaptureResult(strPath);
}

bool CDoorStatusMonitorWidget::CapturePicture(CDoorWidget* pDoor, QString& strPath)
{
    // The tile's own door and controller, never the controller the buttons last examined.
    return CDoorCapture::Capture(pDoor ? pDoor->GetDoor() : nullptr, this, strPath);
}

bool CDoorStatusMonitorWidget::MakeDirs(const char* szPath)
{
    return CCapturePath::MakeDirs(szPath);
}

unsigned int CDoorStatusMonitorWidget::GetLinkedCameraID(std::string strDeviceGUID)
{
    return CDoorCapture::GetLinkedCameraID(strDeviceGUID);
}

// A file that QPixmap cannot load opens no dialog. exec() runs its own event loop, so the dialog's
// buttons reach the page's slots while this method waits, and the connections have to be made
// before it. Qt removes them when the dialog is destroyed at the end.
void CDoorStatusMonitorWidget::ShowCapturePreview(const QString& strPath)
{
    const QPixmap pixmap(strPath);
    if (pixmap.isNull()) {
        return;
    }
    CDlgPreviewPicture dlg(pixmap, this);
    connect(&dlg, &CDlgPreviewPicture::SignalOpenDoor, this, &CDoorStatusMonitorWidget::OnBtnOpenDoorClicked);
    connect(&dlg, &CDlgPreviewPicture::SignalCapture, this, &CDoorStatusMonitorWidget::OnReCaptureClicked);
    connect(this, &CDoorStatusMonitorWidget::SignalReCaptureResult, &dlg, &CDlgPreviewPicture::OnRefreshCapture);
    dlg.SetCaptureBtnVisible(true);
    dlg.SetOpenDoorBtnVisible(true);
    dlg.exec();
}

// Finds the controller's login id, reads the file, starts the upload, polls its state and fetches
// the answer. strResult is written only on success; a false return leaves it as the caller passed
// it.
bool CDoorStatusMonitorWidget::UploadPicture(const std::string& strDeviceGUID, const std::string& strFilePath,
                                             std::string& strResult)
{
    vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager();
    DeviceStruct struDevice;
    if (!pDeviceMgr || !pDeviceMgr->GetDeviceStruct(struDevice, strDeviceGUID)) {
        return false;
    }
    QFile file(VantrelGUIToolkit::ConvertToUnicode(strFilePath.c_str()));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray baPicture = file.readAll();
    file.close();
    // A file that really is empty goes on with length 0; only an empty read of a file that has
    // bytes counts as a failure. QFile can still tell the size after close().
    if (baPicture.isEmpty() && file.size() > 0) {
        return false;   // the file's bytes could not be had
    }

    WKL_UPLOAD_PICTURE_REQUEST struRequest;
    // Fields that are not set below are then 0 instead of whatever was on the stack.
    std::memset(&struRequest, 0, sizeof(struRequest));
    struRequest.dwSize = sizeof(struRequest);
    struRequest.dwChannel = kUploadChannel;
    struRequest.byPictureType = kUploadPictureType;
    // The request points into baPicture without owning it, so the array has to live until the
    // upload handle is closed.
    struRequest.pPicture = baPicture.constData();
    struRequest.dwPictureLen = static_cast<WKL_DWORD>(baPicture.size());

    const WKL_LONG lHandle = WKL_UploadFile_V40(struDevice.struAbstract.nLoginID, WKL_UPLOAD_PICTURE, &struRequest,
                                                sizeof(struRequest), nullptr, nullptr, 0);
    // With -1 no upload was started, so there is no handle to close.
    if (lHandle == -1) {
        WKL_GetLastError();
        return false;
    }
    bool bOk = false;
    // Only the in-progress state keeps the loop going; any other state leaves at the break. An
    // upload still in progress after the last poll falls out of the loop with bOk false.
    for (int i = 0; i < kUploadPolls; ++i) {
        WKL_DWORD dwProgress = 0;
        const WKL_LONG lState = WKL_GetUploadState(lHandle, &dwProgress);
        if (lState == WKL_UPLOAD_IN_PROGRESS) {
            XRT_Sleep(kUploadPollIntervalMs);
            continue;
        }
        if (lState == WKL_UPLOAD_DONE) {
            char szAnswer[kUploadAnswerSize];
            std::memset(szAnswer, 0, sizeof(szAnswer));
            if (WKL_GetUploadResult(lHandle, szAnswer, sizeof(szAnswer))) {
                // Reads no further than 240 bytes even if no terminator comes before that: an
                // answer of 300 characters is cut to its first 240, one of 12 is kept whole.
                strResult.assign(szAnswer, strnlen(szAnswer, kUploadResultLength));
                bOk = true;
            } else {
                WKL_GetLastError();
            }
        }
        break;
    }
    // Reached after success, failure and running out of polls alike, so a started upload does not
    // keep its handle.
    WKL_UploadClose(lHandle);
    return bOk;
}

void CDoorStatusMonitorWidget::OnGroupInserted()
{
    if (m_pDoorGroupModel->rowCount() == 1) {
        OnSelectTheFirstDoorGroup();
    }
}

// Passes the group model's notice to the tile widget, which was given its group by SetGroupID, or
// -1 under "All".
void CDoorStatusMonitorWidget::OnGroupMgrState(int idGroup, bool bAdded)
{
    m_pDoorStatusWidget->UpdateGroupMgrState(idGroup, bAdded);
}

// The tile widget reports the rename, and the model behind the selector is told here so that both
// show the same name.
void CDoorStatusMonitorWidget::OnGroupNameChanged(unsigned int nGroupID)
{
    m_pDoorGroupModel->RenameGroup(static_cast<int>(nGroupID));
}

} // namespace StatusMonitorPlugin
