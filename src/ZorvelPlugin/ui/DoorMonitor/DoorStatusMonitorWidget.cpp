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

#include <Corvane/TimeUtil.h>
#include <DevLinkSDK/DevLinkSDK.h>
#include <Gatrix/Gatrix.h>
#include <VantrelGUIToolkit/StandardItem.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <VantrelGUIToolkit/ToolPushButton.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/LogicModel.h>
#include <ViewBroker/PublicClientController.h>
#include <ViewBroker/SystemStatusMonitor.h>
#include <XRT/XRT.h>
#include <vantreldesk/IAbstractConfigManager.h>
#include <vantreldesk/IAbstractGroupManager.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/IAbstractMorvDeviceManager.h>
#include <vantreldesk/ICamera.h>
#include <vantreldesk/IDoor.h>

#include "CapturePath.h"
#include "DoorStatusWidget.h"
#include "DoorWidget.h"
#include "ManualCpatureConfigMgr.h"
#include "Model/DoorGroupModel.h"
#include "TinyXml/TinyXml.h"
#include "common/PluginContext.h"
#include "ui/Public/DlgPreviewPicture.h"
#include "ui/card-monitor/RealCardLogMonitorWidget.h"
#include "ui_uiStatusMonitor.h"

namespace StatusMonitorPlugin {

namespace {
const int kAllRole = Qt::UserRole + 2;
const int kElementType = 51;
const int kCaptureLogType = 4004;
const char* const kSepHide = "border-image: url(:/VantrelDesk/Split/Images/Public/Control/Split/SepHideH.png);";
const char* const kSepShow = "border-image: url(:/VantrelDesk/Split/Images/Public/Control/Split/SepShowH.png);";
}

CDoorStatusMonitorWidget::CDoorStatusMonitorWidget(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::uiStatusMonitor)
    , m_bOperRight(true)
    , m_pDoorStatusWidget(new CDoorStatusWidget(this))
    , m_pDoorGroupModel(new CDoorGroupModel(this))
{
    m_pUi->setupUi(this);

    m_pSplitterHandle = m_pUi->m_pSplitter->handle(1);
    if (m_pSplitterHandle) {
        m_pSplitterHandle->setFixedHeight(8);
        m_enumHandleCursor = m_pSplitterHandle->cursor().shape();
        QHBoxLayout* pLayout = new QHBoxLayout(m_pSplitterHandle);
        pLayout->setContentsMargins(0, 0, 0, 0);
        m_pHandleButton = new VantrelGUIToolkit::CToolPushButton(m_pSplitterHandle);
        m_pHandleButton->setCursor(Qt::ArrowCursor);
        m_pHandleButton->setFixedSize(68, 8);
        m_pHandleButton->setStyleSheet(QLatin1String(kSepHide));
        pLayout->addWidget(m_pHandleButton);
        connect(m_pHandleButton, &QAbstractButton::clicked, this, &CDoorStatusMonitorWidget::OnHandleBtnClicked);
        m_pSplitterHandle->installEventFilter(this);
    }

    VantrelGUIToolkit::CStandardItem* pAll = new VantrelGUIToolkit::CStandardItem(tr("All"));
    pAll->setData(1, kAllRole);
    m_pDoorGroupModel->insertRow(0, pAll);
    m_pUi->m_pDeviceComboBox->SetModel(m_pDoorGroupModel);

    m_pUi->m_pScrollAreaDoorStatus->setWidget(m_pDoorStatusWidget);
    m_pUi->m_pScrollAreaDoorStatus->setWidgetResizable(true);

    m_pUi->m_pBtnCapture->hide();
    SetControlButtonsEnabled(false);
    SetControlButtonsMinimumWidth(100);
    SetControlButtonsMaximumWidth(150);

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
        pDeviceMgr->AddManagerObserver(this);
        std::vector<vantreldesk::IAbstractMorvDevice*> vecDevices;
        pDeviceMgr->GetAccessControllers(vecDevices);
        for (vantreldesk::IAbstractMorvDevice* pDevice : vecDevices) {
            if (pDevice) {
                pDevice->AddObserver(this);
                m_vecAccessControllers.push_back(pDevice);
            }
        }
    }

    // One connection: one host command gives one door command.
    connect(CObjectSingleton<CPublicClientController>::Instance(), &CPublicClientController::SignalDoorControl,
            this, &CDoorStatusMonitorWidget::OnDoorControl, Qt::UniqueConnection);

    // The page does not assume the right: it asks the host as the frame does.
    m_bOperRight = CObjectSingleton<CPublicClientController>::Instance()->CheckAcsOperRight(412, 8, this, 0);
}

CDoorStatusMonitorWidget::~CDoorStatusMonitorWidget()
{
    if (vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager()) {
        for (vantreldesk::IAbstractMorvDevice* pDevice : m_vecAccessControllers) {
            pDevice->RemoveObserver(this);
            pDeviceMgr->ReleaseDevice(pDevice);
        }
        m_vecAccessControllers.clear();
        pDeviceMgr->RemoveManagerObserver(this);
    }
    delete m_pUi;
}

CRealCardLogMonitorWidget* CDoorStatusMonitorWidget::GetCardLog() const
{
    return m_pUi->m_pWidgetCardRecord;
}

QList<VantrelGUIToolkit::CToolPushButton*> CDoorStatusMonitorWidget::ControlButtons() const
{
    return {m_pUi->m_pBtnOpenDoor, m_pUi->m_pBtnCloseDoor, m_pUi->m_pBtnNormalOpen, m_pUi->m_pBtnNormalClose,
            m_pUi->m_pBtnCapture, m_pUi->m_pBtnCallLadder, m_pUi->m_pBtnVisitLadder};
}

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

void CDoorStatusMonitorWidget::DeviceManagerStateChanged(const vantreldesk::IAbstractMorvDeviceManagerObserver::Param& param)
{
    emit SignalDeviceMgrStateChanged(ViewBroker::CMorvDeviceManagerEvent(param));
}

void CDoorStatusMonitorWidget::DeviceStateChanged(const vantreldesk::IAbstractMorvDeviceObserver::Param& param)
{
    if (param.nKind != 0 && param.nKind != 1 && param.nKind != 2) {
        return;
    }
    // The group selector is read in the queued slot, on the page's thread.
    emit SignalDeviceStateChanged(ViewBroker::CMorvDeviceEvent(param));
}

void CDoorStatusMonitorWidget::OnUpdateControllerDeviceState(ViewBroker::CMorvDeviceEvent)
{
    if (!m_pUi->m_pDeviceComboBox->GetCurrentIndex().isValid()) {
        emit SignalSelectTheFirstDoorGroup();
    }
    if (!CPluginContext::Instance()->GetDeviceManager()) {
        return;
    }
    for (vantreldesk::IAbstractMorvDevice* pDevice : m_vecAccessControllers) {
        pDevice->Refresh();
    }
}

void CDoorStatusMonitorWidget::OnUpdateControllerDeviceMgrState(ViewBroker::CMorvDeviceManagerEvent struParam)
{
    vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager();
    if (!pDeviceMgr) {
        return;
    }
    if (struParam.GetKind() == 1) {
        vantreldesk::IAbstractMorvDevice* pDevice = pDeviceMgr->AcquireDevice(struParam.GetDeviceGUID());
        if (!pDevice) {
            return;
        }
        // A device the page already observes is kept once, so its removal ends the observation.
        for (vantreldesk::IAbstractMorvDevice* pKept : m_vecAccessControllers) {
            if (pKept->GetDeviceGUID() == struParam.GetDeviceGUID()) {
                pDeviceMgr->ReleaseDevice(pDevice);
                return;
            }
        }
        pDevice->AddObserver(this);
        m_vecAccessControllers.push_back(pDevice);
    } else if (struParam.GetKind() == 2) {
        for (auto it = m_vecAccessControllers.begin(); it != m_vecAccessControllers.end(); ++it) {
            if ((*it)->GetDeviceGUID() == struParam.GetDeviceGUID()) {
                (*it)->RemoveObserver(this);
                pDeviceMgr->ReleaseDevice(*it);
                m_vecAccessControllers.erase(it);
                break;
            }
        }
        for (vantreldesk::IAbstractMorvDevice* pDevice : m_vecAccessControllers) {
            pDevice->Refresh();
        }
    }
}

void CDoorStatusMonitorWidget::OnHandleBtnClicked()
{
    QSplitter* pSplitter = m_pUi->m_pSplitter;
    if (!m_bCollapsed) {
        m_bCollapsed = true;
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
        m_pUi->m_pSplitter->setChildrenCollapsible(false);
        return false;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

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
    OnTreeViewDoorGroupClicked(index);
}

void CDoorStatusMonitorWidget::OnTreeViewDoorGroupCurrentChanged(QModelIndex idxCurrent, QModelIndex)
{
    OnTreeViewDoorGroupClicked(idxCurrent);
}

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
    auto addDoors = [&](std::vector<vantreldesk::IDoor*>& vecDoors) {
        for (vantreldesk::IDoor* pDoor : vecDoors) {
            if (!pDoor) continue;
            const unsigned int nId = static_cast<unsigned int>(pDoor->GetDoorID());
            // A door of two groups is shown once.
            if (setDoorIds.insert(nId).second) {
                vecDoorIds.push_back(nId);
            }
            const std::string strGuid = pDoor->GetDeviceGUID();
            if (setDeviceGUIDs.insert(strGuid).second) {
                vecDeviceGUIDs.push_back(strGuid);
            }
            pGroupMgr->ReleaseDoor(pDoor);
        }
    };

    int nShownGroup = -1;
    if (miIndex.data(kAllRole).toInt() == 1) {
        std::vector<GroupStruct> vecGroups;
        pGroupMgr->GetGroups(vecGroups);
        for (const GroupStruct& struListed : vecGroups) {
            GroupStruct struGroup;
            std::vector<vantreldesk::IDoor*> vecDoors;
            if (!pGroupMgr->GetGroup(struGroup, struListed.nGroupID) || !pGroupMgr->GetGroupDoors(struGroup.nGroupID, vecDoors)) {
                continue;
            }
            addDoors(vecDoors);
        }
    } else {
        const QVariant vId = miIndex.data(CDoorGroupModel::kGroupIdRole);
        std::vector<vantreldesk::IDoor*> vecDoors;
        if (!vId.isValid() || !pGroupMgr->GetGroup(m_struSelectedGroup, vId.toInt())
            || !pGroupMgr->GetGroupDoors(m_struSelectedGroup.nGroupID, vecDoors)) {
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
    ShowDoorTiles(!vecDoorIds.empty());

    if (CPluginContext::Instance()->GetDeviceManager()) {
        ReadDoorStates(vecDeviceGUIDs);
    }
    m_pUi->m_pWidgetCardRecord->SetDeviceGUIDs(vecDeviceGUIDs);
    emit SignalFilterRecordByGUIDS();
}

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
            int nMode = 4;
            int nLock = 0;
            pTile->ParseDoorStatus(strStatus, nMode, nLock);
            pTile->SetDoorIcon(nMode, nLock);
        }
    }
}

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

void CDoorStatusMonitorWidget::SetOperRight(bool bRight)
{
    m_bOperRight = bRight;
    if (bRight) {
        for (vantreldesk::IAbstractMorvDevice* pDevice : m_vecAccessControllers) {
            pDevice->Refresh();
        }
    }
    UpdateControlButtons();
}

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
        for (CDoorWidget* pTile : lstSelected) {
            if (!pTile || !pTile->GetDoor()) continue;
            const std::string strGuid = pTile->GetDoor()->GetDeviceGUID();
            vantreldesk::IAbstractMorvDevice* pDevice = pDeviceMgr->AcquireDevice(strGuid);
            if (!pDevice) continue;
            const DeviceAbilityStruct struAbility = pDevice->GetDeviceAbility();
            m_strCurDeviceGUID = strGuid;
            const bool bElevator = struAbility.bElevator;
            m_pUi->m_pBtnOpenDoor->setText(tr("Open Door"));
            m_pUi->m_pBtnCloseDoor->setText(bElevator ? tr("Controlled") : tr("Close Door"));
            m_pUi->m_pBtnNormalOpen->setText(bElevator ? tr("Freedom") : tr("Remain Open"));
            m_pUi->m_pBtnNormalClose->setText(bElevator ? tr("Disable") : tr("Remain Closed"));
            bCallsShown = bElevator;
            if (CManualCpatureConfigMgr::HasManualSnapshot(struAbility.vecCapabilityNames)) {
                bCaptureShown = true;
                pDeviceMgr->ReleaseDevice(pDevice);
                break;
            }
            pDeviceMgr->ReleaseDevice(pDevice);
        }
    }
    m_pUi->m_pBtnCapture->setVisible(bCaptureShown);
    m_pUi->m_pBtnCallLadder->setVisible(bCallsShown && bEnabled);
    m_pUi->m_pBtnVisitLadder->setVisible(bCallsShown && bEnabled);
}

int CDoorStatusMonitorWidget::GetOperateLogType(int nCommand, int nControllerKind)
{
    if (nControllerKind == 0) {
        switch (nCommand) {
        case 2: return 4000;
        case 1: return 4001;
        case 3: return 4003;
        default: return 4002;
        }
    }
    if (nControllerKind == 1) {
        switch (nCommand) {
        case 2: return 4000;
        case 1: return 4005;
        case 0: return 4006;
        case 3: return 4007;
        case 5: return 4008;
        case 6: return 4009;
        default: return 4002;
        }
    }
    return 4002;
}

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
    QList<CDoorWidget*> lstWork = lstSelected;
    while (!lstWork.isEmpty()) {
        CDoorWidget* pFirst = lstWork.takeFirst();
        if (!pFirst || !pFirst->GetDoor()) {
            return;
        }
        const std::string strGuid = pFirst->GetDoor()->GetDeviceGUID();
        int nGateMode = 0;
        if (pDeviceMgr) {
            if (vantreldesk::IAbstractMorvDevice* pDevice = pDeviceMgr->AcquireDevice(strGuid)) {
                nGateMode = pDevice->GetDeviceAbility().nGateMode;
                pDeviceMgr->ReleaseDevice(pDevice);
            }
        }
        for (int i = 0; i < lstWork.size();) {
            CDoorWidget* pOther = lstWork.at(i);
            if (!pOther || !pOther->GetDoor()) {
                return;
            }
            if (pOther->GetDoor()->GetDeviceGUID() != strGuid) {
                ++i;
                continue;
            }
            if (nGateMode == 2) {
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
    for (CDoorWidget* pTile : lstSelected) {
        if (pTile && pTile->GetDoor()) {
            SendDoorCommand(pTile->GetDoor(), nCommand);
        }
    }
}

void CDoorStatusMonitorWidget::SendDoorCommand(vantreldesk::IDoor* pDoor, int nCommand)
{
    const std::string strGuid = pDoor->GetDeviceGUID();
    struGatrixDevTarget struTarget;
    CTinyXml::FillTarget(strGuid, struTarget);
    const int nDoorNo = pDoor->GetDoorNo();

    std::string strDeviceName;
    int nKind = 0;
    if (vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager()) {
        if (vantreldesk::IAbstractMorvDevice* pDevice = pDeviceMgr->AcquireDevice(strGuid)) {
            strDeviceName = pDevice->GetDeviceName();
            nKind = pDevice->GetDeviceAbility().bElevator ? 1 : 0;
            pDeviceMgr->ReleaseDevice(pDevice);
        }
    }
    const std::string strDoorName = pDoor->GetDoorName();
    const int nLogType = GetOperateLogType(nCommand, nKind);

    struGatrixControlInfo struControl;
    struControl.nValue = 1;
    struControl.nCommand = nCommand;
    const int nResult = Gatrix_DoControl(struTarget, nDoorNo, struControl);
    const QString strText = nResult == 0 ? tr("Operation command sent") : tr("Sending operation command failed");
    CObjectSingleton<CPublicClientController>::Instance()->WriteAccessControllerOperateLog(
        static_cast<vantreldesk::OperationLogStruct::LogType>(nLogType), strDeviceName, strDoorName, kElementType,
        VantrelGUIToolkit::ConvertFromUnicode(strText).toStdString(), 0xFFFFFFFFu, std::string());
}

void CDoorStatusMonitorWidget::OnDoorControl(unsigned int nEntity, int nType, bool bOpen)
{
    vantreldesk::IDoor* pDoor = CObjectSingleton<CPublicClientController>::Instance()->GetIDoorByID(nEntity);
    if (!pDoor) {
        return;
    }
    int nCommand = 2;
    if (nType == 1) {
        nCommand = bOpen ? 2 : 1;
    } else if (nType == 2) {
        nCommand = bOpen ? 0 : 3;
    }
    SendDoorCommand(pDoor, nCommand);
}

void CDoorStatusMonitorWidget::OnBtnOpenDoorClicked() { ControlSelectedDoors(2); }
void CDoorStatusMonitorWidget::OnBtnCloseDoorClicked() { ControlSelectedDoors(1); }
void CDoorStatusMonitorWidget::OnBtnNormalOpenClicked() { ControlSelectedDoors(0); }
void CDoorStatusMonitorWidget::OnBtnNormalCloseClicked() { ControlSelectedDoors(3); }
void CDoorStatusMonitorWidget::OnBtnVisitorLadderClicked() { ControlSelectedDoors(5); }
void CDoorStatusMonitorWidget::OnBtnHolderLadderClicked() { ControlSelectedDoors(6); }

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
    if (CapturePicture(pTile, strPath)) {
        ShowCapturePreview(strPath);
    }
}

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

void CDoorStatusMonitorWidget::WriteCaptureLog(const std::string& strDeviceName, const std::string& strDoorName,
                                               const QString& strText, unsigned int nCameraID,
                                               const std::string& strPicturePath)
{
    CObjectSingleton<CPublicClientController>::Instance()->WriteAccessControllerOperateLog(
        static_cast<vantreldesk::OperationLogStruct::LogType>(kCaptureLogType), strDeviceName, strDoorName,
        kElementType, VantrelGUIToolkit::ConvertFromUnicode(strText).toStdString(), nCameraID, strPicturePath);
}

bool CDoorStatusMonitorWidget::CapturePicture(CDoorWidget* pDoor, QString& strPath)
{
    strPath.clear();
    if (!CObjectSingleton<CSystemStatusMonitor>::Instance()->IsSnapshotSpaceEnough()) {
        CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
            QObject::tr("The disk free space is not enough."), this);
        return false;
    }
    if (!pDoor || !pDoor->GetDoor()) {
        return false;
    }
    vantreldesk::IDoor* pHostDoor = pDoor->GetDoor();
    const std::string strDeviceGUID = pHostDoor->GetDeviceGUID();

    const ManualCaptureConfig& config = CManualCpatureConfigMgr::Instance().GetConfig(m_strCurDeviceGUID);
    struGatrixCaptureInfo struCapture;
    std::memset(&struCapture, 0, sizeof(struCapture));
    struCapture.nPicSize = config.nPicSize;
    struCapture.nPicQuality = config.nPicQuality;

    struGatrixDevTarget struTarget;
    CTinyXml::FillTarget(strDeviceGUID, struTarget);

    // The host's capture folder; the settings' own default folder is never used.
    QString strCaptureFolder;
    if (vantreldesk::IAbstractConfigManager* pConfigMgr = CPluginContext::Instance()->GetConfigManager()) {
        if (vantreldesk::IAbstractConfig* pConfig = pConfigMgr->GetConfig()) {
            strCaptureFolder = VantrelGUIToolkit::ConvertToUnicode(pConfig->GetCapturePath().c_str());
        }
    }

    std::string strDeviceName;
    if (vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager()) {
        if (vantreldesk::IAbstractMorvDevice* pDevice = pDeviceMgr->AcquireDevice(strDeviceGUID)) {
            strDeviceName = pDevice->GetDeviceName();
            pDeviceMgr->ReleaseDevice(pDevice);
        }
    }
    const std::string strDoorName = pHostDoor->GetDoorName();
    const QString strDoorNameText = VantrelGUIToolkit::ConvertToUnicode(strDoorName.c_str());
    const QString strFailed = tr("Sending operation command failed");

    QString strFolder;
    QString strFullPath;
    const CCapturePath::Result enumBuilt = CCapturePath::Build(
        strCaptureFolder, VantrelGUIToolkit::ConvertToUnicode(pHostDoor->GetDoorLabel().c_str()), strDoorNameText,
        Corvane::TimeUtil::Now(), &strFolder, &strFullPath);
    const QByteArray baFolder = VantrelGUIToolkit::ConvertFromUnicode(strFolder);
    // A path that does not fit, or a level the runtime cannot create, is
    // refused as a whole: nothing is shortened, created or sent.
    if (enumBuilt != CCapturePath::Ok || !MakeDirs(baFolder.constData())) {
        const QString strReason = enumBuilt == CCapturePath::OutsideFolder
                                      ? tr("The capture path would leave the capture folder.")
                                      : tr("The capture path is too long.");
        CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowLastErrorInfo(strReason, strDoorNameText, strFailed, this);
        WriteCaptureLog(strDeviceName, strDoorName, strFailed, 0xFFFFFFFFu, std::string());
        return false;
    }
    strPath = strFullPath;
    const QByteArray baPath = VantrelGUIToolkit::ConvertFromUnicode(strPath);
    std::memcpy(struCapture.szPicPath, baPath.constData(), static_cast<size_t>(baPath.size()));

    const int nResult = Gatrix_DoCapture(struTarget, 1, struCapture);
    if (nResult != 0) {
        CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowLastErrorInfo(
            CObjectSingleton<CPublicClientController>::Instance()->GetErrorInfo(), strDoorNameText, strFailed, this);
        WriteCaptureLog(strDeviceName, strDoorName, strFailed, 0xFFFFFFFFu, std::string());
        return false;
    }
    CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowSnapshotAtScreenRightBottom(strPath, this);
    WriteCaptureLog(strDeviceName, strDoorName, tr("Operation command sent"), GetLinkedCameraID(strDeviceGUID),
                    baPath.toStdString());
    return true;
}

bool CDoorStatusMonitorWidget::MakeDirs(const char* szPath)
{
    if (!szPath || !*szPath) {
        return true;
    }
    const std::string strPath(szPath);
    std::vector<size_t> vecLevels;
    for (size_t i = 0; i < strPath.size(); ++i) {
        if (strPath[i] == '/' || strPath[i] == '\\') {
            if (i >= XRT_MAX_PATH) {
                return false;   // checked before anything is created
            }
            vecLevels.push_back(i);
        }
    }
    for (size_t nEnd : vecLevels) {
        if (nEnd > 0) {
            XRT_MakeDir(strPath.substr(0, nEnd).c_str());   // existing levels and drive parts pass
        }
    }
    return true;
}

unsigned int CDoorStatusMonitorWidget::GetLinkedCameraID(std::string strDeviceGUID)
{
    vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager();
    if (!pDeviceMgr) {
        return 0xFFFFFFFFu;
    }
    DeviceStruct struDevice;
    const bool bDevice = pDeviceMgr->GetDeviceStruct(struDevice, strDeviceGUID);
    CLogicModel* pModel = CObjectSingleton<CPublicClientController>::Instance()->GetEncodeGroupMgrModel();
    std::vector<ChannelStruct> vecChannels;
    const bool bChannels = pDeviceMgr->GetDeviceChannels(strDeviceGUID, vecChannels);
    if (!bDevice || !pModel || !bChannels || vecChannels.empty()) {
        return 0xFFFFFFFFu;
    }
    vantreldesk::ICamera* pCamera = pModel->FindCameraByDeviceGUIDChannelNo(
        struDevice.struAbstract.nDeviceCategory, strDeviceGUID, vecChannels.front().nChannelNo, false);
    return pCamera ? static_cast<unsigned int>(pCamera->GetCameraID()) : 0xFFFFFFFFu;
}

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
    if (baPicture.isEmpty() && file.size() > 0) {
        return false;   // the file's bytes could not be had
    }

    WKL_UPLOAD_PICTURE_REQUEST struRequest;
    std::memset(&struRequest, 0, sizeof(struRequest));
    struRequest.dwSize = sizeof(struRequest);
    struRequest.dwChannel = 1;
    struRequest.byPictureType = 1;
    struRequest.pPicture = baPicture.constData();
    struRequest.dwPictureLen = static_cast<WKL_DWORD>(baPicture.size());

    const WKL_LONG lHandle = WKL_UploadFile_V40(struDevice.struAbstract.nLoginID, WKL_UPLOAD_PICTURE, &struRequest,
                                                sizeof(struRequest), nullptr, nullptr, 0);
    if (lHandle == -1) {
        WKL_GetLastError();
        return false;
    }
    bool bOk = false;
    for (int i = 0; i < 50; ++i) {
        WKL_DWORD dwProgress = 0;
        const WKL_LONG lState = WKL_GetUploadState(lHandle, &dwProgress);
        if (lState == WKL_UPLOAD_IN_PROGRESS) {
            XRT_Sleep(100);
            continue;
        }
        if (lState == WKL_UPLOAD_DONE) {
            char szAnswer[500];
            std::memset(szAnswer, 0, sizeof(szAnswer));
            if (WKL_GetUploadResult(lHandle, szAnswer, sizeof(szAnswer))) {
                strResult.assign(szAnswer, strnlen(szAnswer, 240));
                bOk = true;
            } else {
                WKL_GetLastError();
            }
        }
        break;
    }
    WKL_UploadClose(lHandle);
    return bOk;
}

void CDoorStatusMonitorWidget::OnGroupInserted()
{
    if (m_pDoorGroupModel->rowCount() == 1) {
        OnSelectTheFirstDoorGroup();
    }
}

void CDoorStatusMonitorWidget::OnGroupMgrState(int idGroup, bool bAdded)
{
    m_pDoorStatusWidget->UpdateGroupMgrState(idGroup, bAdded);
}

void CDoorStatusMonitorWidget::OnGroupNameChanged(unsigned int nGroupID)
{
    m_pDoorGroupModel->RenameGroup(static_cast<int>(nGroupID));
}

} // namespace StatusMonitorPlugin
