/*
 * Turns the host's alarm events into table rows and answers clicks on the icons in them. An event
 * must be of a known object type, be a pulse and match the subscription before it becomes a row of
 * the source model; the table shows that model through a sorting proxy, so a clicked index is
 * mapped back before its data is read. A picture's address comes by a separate signal and is
 * joined to its row by alarm id. The event filter and the subscription dialog share one vector of
 * entries, which changes only after the dialog is accepted, while saves work on a copy.
 */
#include "ui/alarm-monitor/AcsAlarmMonitorWidget.h"

#include "ui_AcsAlarmMonitorWidget.h"

#include <QHeaderView>
#include <QPointer>
#include <QSortFilterProxyModel>

#include <memory>
#include <new>
#include <string>

#include <Corvane/Log.h>
#include <VantrelGUIToolkit/TableView.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <VantrelGUIToolkit/ToolPushButton.h>
#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/Alarm.h>
#include <vantreldesk/CardReaderStruct.h>
#include <vantreldesk/IAbstractMorvDeviceManager.h>
#include <vantreldesk/IAlarmInput.h>
#include <vantreldesk/ICamera.h>
#include <vantreldesk/IDoor.h>

#include "LocalDatabase.h"
#include "common/ACSAlarmDataConvert.h"
#include "common/AccessAlarmStruct.h"
#include "common/AcsAlarmModel.h"
#include "common/AcsAlarmRowStruct.h"
#include "common/ModuleWorkThread.h"
#include "common/PluginContext.h"
#include "ui/alarm-monitor/AlarmSubcriptionTask.h"
#include "ui/alarm-monitor/AlarmSubscribeDlg.h"
#include "ui/alarm-monitor/VideoPreviewDlg.h"

namespace StatusMonitorPlugin {

namespace {

// The host's device plug-in that keeps the access controllers' objects.
const char* const kDevicePlugin = "MorvDevicePlugin";

// Runs a slot's work; memory running out there (the task pool included) is
// logged and the slot returns, instead of the exception unwinding through
// Qt's event loop.
template <typename TWork>
void GuardSlot(const char* szSlot, TWork&& work)
{
    // Only std::bad_alloc is caught here; any other exception still leaves the slot. The task
    // pool's own exception derives from std::bad_alloc, so a full pool ends up in this log with
    // its text "bad allocation".
    try {
        work();
    } catch (const std::bad_alloc& e) {
        CORVANE_LOG_ERROR("VAD", "[CAcsAlarmMonitorWidget::%s] Out of memory: %s.", szSlot, e.what());
    }
}

CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

} // namespace

CAcsAlarmMonitorWidget::CAcsAlarmMonitorWidget(QWidget* parent)
    : QWidget(parent), m_pUi(new Ui::uiRealAlarmMonitor)
{
    m_pUi->setupUi(this);

    // The alarms, newest at row 0 until the operator sorts by a column.
    m_pModel = new (std::nothrow) CAcsAlarmModel(this);
    VantrelGUIToolkit::CTableView* pTable = m_pUi->m_pAlarmTable;
    // When the model could not be allocated the page still comes up, but without a proxy and with
    // an empty table. Both pointers then stay null, which is why the slots test them before use.
    if (m_pModel) {
        pTable->setSortingEnabled(true);
        pTable->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        m_pProxyModel = new QSortFilterProxyModel(this);
        // Rows that arrive or change later do not make the proxy sort again; the order changes
        // only when a sort is requested, such as by a click on a header.
        m_pProxyModel->setDynamicSortFilter(false);
        m_pProxyModel->setSortRole(Qt::DisplayRole);
        m_pProxyModel->setSourceModel(m_pModel);
        pTable->setModel(m_pProxyModel);
    }

    // Registered by name so that Qt can carry the role in a queued signal or a QVariant.
    qRegisterMetaType<VantrelGUIToolkit::CItemDataRole>("VantrelGUIToolkit::CItemDataRole");
    connect(pTable, &VantrelGUIToolkit::CTableView::SignalClicked, this,
            [this](const QModelIndex& mi, VantrelGUIToolkit::CItemDataRole enumRole) { OnTableItemClicked(mi, enumRole); });
    CPublicClientController* pHost = Host();
    connect(pHost, &CPublicClientController::SignalClientAlarmEvent, this,
            &CAcsAlarmMonitorWidget::OnClientAcsAlarmEvent);
    // Passing the page as context ends the connection when the page is destroyed. The lambda
    // exists to drop the signal's sixth argument, which the slot does not take.
    connect(pHost, &CPublicClientController::SignalClientAlarmEventUrl, this,
            [this](unsigned int nAlarmId, unsigned int nPulseNo, const vantreldesk::StrGUID& guid, const QString& strUrl,
                   time_t tTrigger, unsigned int) { OnACSAlarmPictrueUrl(nAlarmId, nPulseNo, guid, strUrl, tTrigger); });
    connect(m_pUi->m_pBtnSubcript, &QAbstractButton::clicked, this, &CAcsAlarmMonitorWidget::OnSubCriptAlarm);

    // Saves that other pages posted land first, so that this page reads what
    // the operator last accepted.
    CModuleWorkThread::Flush();
    // Until this call fills the vector, IsSubscribed() answers false for every pair, so an event
    // handled earlier would be dropped.
    SelectEventSubcription(m_vecSubscription);

    CModuleWorkThread::Start();
}

CAcsAlarmMonitorWidget::~CAcsAlarmMonitorWidget()
{
    // The saves this page posted land before it goes; the worker keeps
    // running for other pages.
    CModuleWorkThread::Flush();
}

VantrelGUIToolkit::CTableView* CAcsAlarmMonitorWidget::GetTable() const
{
    return m_pUi->m_pAlarmTable;
}

// The first entry of a pair decides. With {2, 5, false} followed by {2, 5, true}, the pair 2/5 is
// not subscribed, because the scan returns at the first match.
bool CAcsAlarmMonitorWidget::IsSubscribed(int nMajor, int nMinor) const
{
    for (const EventSubdescription& entry : m_vecSubscription) {
        if (entry.major == nMajor && entry.minor == nMinor) {
            return entry.subscribed;
        }
    }
    return false;
}

// Static, and working on its argument alone, so that the worker can run it while the page changes
// its own vector. The task calls it through a function type that returns void, so the result
// reaches direct callers only.
bool CAcsAlarmMonitorWidget::StoreSubscription(const std::vector<EventSubdescription>& vecSubscription)
{
    return SaveEventSubcription(vecSubscription);
}

void CAcsAlarmMonitorWidget::OnTableItemClicked(QModelIndex miIndex, VantrelGUIToolkit::CItemDataRole itemRole)
{
    GuardSlot("OnTableItemClicked", [this, &miIndex, itemRole]() {
        if (!miIndex.isValid() || !m_pProxyModel) {
            return;
        }
        // View rows and model rows differ once a column is sorted: a click on view row 0 may mean
        // source row 7.
        const QModelIndex miSource = m_pProxyModel->mapToSource(miIndex);
        // The roles read below are taken from the operation column, whichever column of the row
        // was clicked.
        const QModelIndex miOperation = miSource.sibling(miSource.row(), CAcsAlarmModel::ColumnOperation);
        if (!miOperation.isValid()) {
            return;
        }
        switch (itemRole) {
        case VantrelGUIToolkit::ItemMapLinkIconRole:
            OnMapIconClicked(miOperation);
            break;
        case VantrelGUIToolkit::ItemLiveVideoIconRole:
            OnLiveVideoIconClicked(miOperation);
            break;
        case VantrelGUIToolkit::ItemPictureIconRole:
            // The picture is known (address and GUID) but nothing shows it.
            if (miOperation.data(CAcsAlarmModel::PictureAttachedRole).toInt() != 0) {
                const QString strUrl = miOperation.data(CAcsAlarmModel::PictureUrlRole).toString();
                const QString strGuid = miOperation.data(CAcsAlarmModel::PictureGUIDRole).toString();
                Q_UNUSED(strUrl);
                Q_UNUSED(strGuid);
            }
            break;
        default:
            break;
        }
    });
}

void CAcsAlarmMonitorWidget::OnMapIconClicked(const QModelIndex& miOperation)
{
    // A role without a value reads as 0 through toInt(), so such a row counts as having no map
    // link.
    if (miOperation.data(CAcsAlarmModel::MapLinkRole).toInt() == 0) {
        return;
    }
    const std::string strDeviceGUID = miOperation.data(CAcsAlarmModel::DeviceGUIDRole).toString().toStdString();
    const std::string strObjectGUID = miOperation.data(CAcsAlarmModel::ObjectGUIDRole).toString().toStdString();
    const int nObjectType = miOperation.data(CAcsAlarmModel::ObjectTypeRole).toInt();

    // -1 stands for "no map id". It remains when the card reader lookup fails, and an object that
    // reports -1 itself is treated alike: the method returns before the map module is opened.
    int nMapId = -1;
    switch (nObjectType) {
    case CAcsAlarmModel::DoorObject: {
        // The host keeps the door: nothing to hand back.
        const vantreldesk::IDoor* pDoor = Host()->GetIDoorByGuid(strObjectGUID, kDevicePlugin);
        if (!pDoor) {
            return;
        }
        nMapId = pDoor->GetDoorID();
        break;
    }
    // Readers are looked up through the device manager, which fills a structure, instead of
    // through the host. The structure's map id is used only when the lookup succeeds.
    case CAcsAlarmModel::CardReaderObject: {
        vantreldesk::IAbstractMorvDeviceManager* pManager = CPluginContext::Instance()->GetDeviceManager();
        if (!pManager) {
            return;
        }
        CardReaderStruct struReader;
        if (pManager->GetCardReaderStruct(struReader, strObjectGUID)) {
            nMapId = struReader.nMapID;
        }
        break;
    }
    case CAcsAlarmModel::AlarmInputObject:
    case CAcsAlarmModel::AlarmInputExObject: {
        const vantreldesk::IAlarmInput* pInput = Host()->GetIAlarmInputByGuid(strObjectGUID, kDevicePlugin);
        if (!pInput) {
            return;
        }
        // An alarm input's id is not used as the map id directly, unlike a door's; the model's
        // conversion has to be applied first.
        nMapId = CAcsAlarmModel::MapIdOfAlarmInput(pInput->GetAlarmInputID());
        break;
    }
    // Device events end here: a device row opens no map even if its link flag is set.
    default:
        return;
    }
    if (nMapId == -1) {
        return;
    }
    Host()->ShowFrame(QStringLiteral("ZorvelPlugin"), QStringLiteral("PlenMarkPlugin"), QStringLiteral("PlenmarkPlugin"),
                      strDeviceGUID, nMapId, true);
}

void CAcsAlarmMonitorWidget::OnLiveVideoIconClicked(const QModelIndex& miOperation)
{
    if (miOperation.data(CAcsAlarmModel::CameraOnlineRole).toInt() == 0) {
        return;
    }
    const QVariant vCameraId = miOperation.data(CAcsAlarmModel::CameraIdRole);
    // Validity is tested first because an invalid QVariant converts to 0, which would pass the
    // comparison as camera 0 if the marker has another value. The marker is compared as an int,
    // before the conversion to unsigned.
    if (!vCameraId.isValid() || vCameraId.toInt() == kNoLinkedCameraId) {
        return;
    }
    const unsigned int nCameraId = static_cast<unsigned int>(vCameraId.toInt());
    // The row's icon is as the camera was when the alarm came; ask again.
    const vantreldesk::ICamera* pCamera = Host()->GetICameraByID(nCameraId);
    ViewBroker::CInformationMgr* pInformation = CUiSingleton<ViewBroker::CInformationMgr>::Instance();
    if (!pCamera) {
        pInformation->ShowInformationAtScreenRightBottom(tr("Camera is disabled or unavailable."), this, false, false,
                                                         false);
        return;
    }
    if (!pCamera->IsOnline()) {
        pInformation->ShowInformationAtScreenRightBottom(tr("Camera is offline."), this, false, false, false);
        return;
    }
    // On the heap behind a guard: should the page go while the dialog runs,
    // the dialog goes with it as its child, and only once.
    QPointer<CVideoPreviewDlg> pDialog = new CVideoPreviewDlg(nCameraId, this);
    pDialog->exec();
    // exec() runs a nested event loop in which the page can be destroyed. The guard is then null
    // and the delete does nothing; for the same reason no member of the page may be used after
    // exec() returns.
    delete pDialog.data();
}

void CAcsAlarmMonitorWidget::OnClientAcsAlarmEvent(QObject* pEvent)
{
    GuardSlot("OnClientAcsAlarmEvent", [this, pEvent]() {
        if (!m_pModel) {
            return;
        }
        auto* pAlarmEvent = qobject_cast<ViewBroker::CClientAlarmEventPool*>(pEvent);
        if (!pAlarmEvent) {
            return;
        }
        const int nObjectType = pAlarmEvent->GetObjectType();
        // The range test needs DeviceObject to be the lowest object type and AlarmInputExObject
        // the highest. A type added outside the range is dropped here; one added inside it without
        // a case of its own would be shown as an alarm input.
        if (nObjectType < CAcsAlarmModel::DeviceObject || nObjectType > CAcsAlarmModel::AlarmInputExObject
            || !pAlarmEvent->IsAlarmPulse()) {
            return;
        }
        AccessAlarmStruct struRecord;
        FillAlarmRecord(struRecord, pAlarmEvent);
        // Tested once the record is filled, since the major and minor types come from it, and
        // before a row is built, so an unsubscribed event never reaches the model.
        if (!IsSubscribed(struRecord.nMajorType, struRecord.nMinorType)) {
            return;
        }

        AcsAlarmRowStruct struRow;
        // OnACSAlarmPictrueUrl casts its id to int in the same way. The two casts have to stay
        // alike, or a picture's address would be looked up under a different number than the row
        // carries.
        struRow.nAlarmId = static_cast<int>(struRecord.nAlarmId);
        struRow.nLinkCameraId = struRecord.nLinkCameraId;
        struRow.bMapLink = struRecord.bMapLink;
        QString strKind;
        // Prefix for events of a part of a device: device "Gate" and door "Door 1" give the
        // position "Gate:Door 1". A device event shows the device name alone.
        const std::string strPositionDevice = pAlarmEvent->GetDeviceName() + ":";
        switch (nObjectType) {
        case CAcsAlarmModel::DeviceObject:
            strKind = tr("Device Event");
            struRow.strPosition = struRecord.strDeviceName;
            struRow.strObjectGUID = struRecord.strDeviceGUID;
            break;
        case CAcsAlarmModel::DoorObject:
            strKind = tr("Door Event");
            struRow.strPosition = strPositionDevice + struRecord.strDoorName;
            struRow.strObjectGUID = struRecord.strDoorGUID;
            break;
        case CAcsAlarmModel::CardReaderObject:
            strKind = tr("CardReader Event");
            struRow.strPosition = strPositionDevice + struRecord.strCardReaderName;
            struRow.strObjectGUID = struRecord.strCardReaderGUID;
            break;
        // Both alarm-input types come here; the range test above has already turned away
        // everything outside the known types.
        default:
            strKind = tr("AlarmInput Event");
            struRow.strPosition = strPositionDevice + struRecord.strAlarmInputName;
            struRow.strObjectGUID = struRecord.strAlarmInputGUID;
            break;
        }
        struRow.strEventKind = VantrelGUIToolkit::ConvertFromUnicode(strKind).toStdString();
        struRow.strDeviceGUID = struRecord.strDeviceGUID;
        struRow.tEventTime = struRecord.tEventTime;
        struRow.nObjectType = nObjectType;
        struRow.strEventText =
            CACSAlarmDataConvert::Instance()->GetAlarmText(struRecord.nMajorType, struRecord.nMinorType);
        m_pModel->AddAlarmRecord(struRow);
    });
}

void CAcsAlarmMonitorWidget::OnSubCriptAlarm()
{
    GuardSlot("OnSubCriptAlarm", [this]() {
        CAlarmSubscribeDlg dlg(this);
        // The dialog edits its own copy. Events that arrive while it is open are still filtered by
        // the page's old entries, and a cancelled dialog leaves those as they were.
        dlg.SetSubscription(m_vecSubscription);
        if (dlg.exec() != QDialog::Accepted) {
            return;
        }
        m_vecSubscription.clear();
        dlg.GetSubscription(m_vecSubscription);
        // The task stores its own copy; a full task pool throws here, after
        // the page took the new subscription, and the database keeps the old.
        CModuleWorkThread::PostTask(
            new CAlarmSubcriptionTask(m_vecSubscription, &CAcsAlarmMonitorWidget::StoreSubscription));
    });
}

void CAcsAlarmMonitorWidget::OnACSAlarmPictrueUrl(uint idAlarm, uint /*uPulseNo*/,
                                                  vantreldesk::StrGUID strRelatedChannelGUID, QString strUrl,
                                                  time_t /*tTrigger*/)
{
    // Capturing the parameters by reference works because GuardSlot runs the lambda before this
    // slot returns; it must not be kept or queued.
    GuardSlot("OnACSAlarmPictrueUrl", [this, idAlarm, &strRelatedChannelGUID, &strUrl]() {
        if (m_pModel) {
            m_pModel->UpdatePicture(static_cast<int>(idAlarm), strRelatedChannelGUID, strUrl);
        }
    });
}

} // namespace StatusMonitorPlugin
