/*
 * Shows card swipes as they come in, in a table with the holder, captured picture and video of the
 * current row beside it, either in tabs or in a popped-out details window. Swipe events from the
 * client controller become rows of the card-swipe model, which the table sees through the device
 * filter; picture addresses come in separately and are matched to their row. Selecting or clicking
 * a row stores its index in the card-swipe model and starts a zero-interval timer, whose slot
 * fills the tab on show or, without a row, clears the views. m_bPoppedOut tells which set of views
 * the operator is using, and so which tab widget follows the other.
 */
#include "RealCardLogMonitorWidget.h"

#include "ui_uiRealTimeCardLog.h"

#include <QCursor>
#include <QHeaderView>
#include <QPaintEvent>
#include <QSettings>

#include <algorithm>
#include <new>

#include <Corvane/Log.h>
#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <VantrelGUIToolkit/Menu.h>
#include <VantrelGUIToolkit/PushButton.h>
#include <VantrelGUIToolkit/TableView.h>
#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/Alarm.h>
#include <vantreldesk/CardReaderStruct.h>
#include <vantreldesk/ICamera.h>
#include <vantreldesk/IAbstractMorvDeviceManager.h>

#include "common/AccessAlarmStruct.h"
#include "common/CardSwingModel.h"
#include "common/CardSwingRecord.h"
#include "common/IDCardInfoStruct.h"
#include "common/PluginContext.h"
#include "ui/Public/DlgPreviewPicture.h"
#include "ui/Public/PicturePreviewDlg.h"
#include "ui/card-monitor/CardLogFilterProxyModel.h"
#include "ui/card-monitor/CreditCardRecordsPlaybackWnd.h"
#include "ui/card-monitor/MonitorDetails.h"
#include "ui/card-monitor/PlayVideoDlg.h"
#include "ui/card-monitor/RealCardRecordHolderInfo.h"

namespace StatusMonitorPlugin {

namespace {

// SaveHeaderState and RestoreHeaderState share these three names; changing one of them makes the
// layouts already saved unreachable. The slash in the key puts "state" in a subgroup below
// kSettingsGroup.
const char* const kSettingsFile = "tabel.ini";
const char* const kSettingsGroup = "ZhuangTaiJianKong";
const char* const kHeaderStateKey = "QHeaderView/state";
const char* const kIconFolder = ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/";

// These are page positions in the card log's tab widget, and they are passed unchanged to the
// details window's SetCurrentTab. The tabs of both need the same order, or MirrorTab would bring
// up the wrong page.
enum TabIndex
{
    TabHolder = 0,
    TabPicture = 1,
    TabVideo = 2,
};

// The same numbers drive the stack in the video tab and the one in the details window, so both
// need their pages in this order.
enum VideoPage
{
    VideoLinkPage = 0,
    VideoPlaybackPage = 1,
};

// The span of video around a swipe, in seconds either side.
const int kVideoSpan = 15;

// Runs a slot's work; memory running out there is logged and the slot
// returns, instead of the exception unwinding through Qt's event loop.
template <typename TWork>
void GuardSlot(const char* szSlot, TWork&& work)
{
    // The work runs before GuardSlot returns, so lambdas may capture a slot's parameters by
    // reference. Other exceptions still pass through, and whatever the work changed before memory
    // ran out stays changed.
    try {
        work();
    } catch (const std::bad_alloc&) {
        CORVANE_LOG_ERROR("VAD", "[CRealCardLogMonitorWidget::%s] Out of memory.", szSlot);
    }
}

// An invalid index or a role without a value gives an empty string, so callers need no check of
// their own before reading text.
QString RoleText(const QModelIndex& mi, int iRole)
{
    return mi.data(iRole).toString();
}

} // namespace

CRealCardLogMonitorWidget::CRealCardLogMonitorWidget(QWidget* parent)
    : QWidget(parent), m_pUi(new Ui::uiRealTimeCardLog)
{
    // Has to come first: the layouts, the table, the tab widget and the video window used below
    // are created here.
    m_pUi->setupUi(this);

    // The holder and picture views fill their tabs.
    m_pHolderInfo = new CRealCardRecordHolderInfo(this);
    m_pUi->m_pGridHolderInfor->addWidget(m_pHolderInfo, 0, 0, 1, 1);
    m_pPicturePreview = new CPicturePreviewDlg(this);
    m_pUi->m_pGridCapturedPic->addWidget(m_pPicturePreview, 0, 0, 1, 1);

    // The swipes, seen through the device filter; the newest row is row 0
    // until the operator sorts by a column.
    m_pCardSwingModel = new CCardSwingModel(this);
    m_pUi->m_pCardRecordTable->setSortingEnabled(true);
    m_pUi->m_pCardRecordTable->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    m_pProxyModel = new CCardLogFilterProxyModel(this);
    // With this off, a change to an existing row, such as a picture address that arrives later,
    // does not make the proxy sort or filter that row again.
    m_pProxyModel->setDynamicSortFilter(false);
    m_pProxyModel->setSortRole(Qt::DisplayRole);
    m_pProxyModel->setSourceModel(m_pCardSwingModel);
    m_pProxyModel->setFilterRole(CCardSwingModel::DeviceGUIDRole);
    m_pProxyModel->setFilterKeyColumn(-1);
    m_pUi->m_pCardRecordTable->setModel(m_pProxyModel);

    // A child of the card log and in no layout: paintEvent places it over the tab widget. Hiding
    // the tab widget therefore does not hide the button, and OnPopupDetails hides both.
    m_pPopupButton = new VantrelGUIToolkit::CPushButton(this);
    m_pPopupButton->setFixedSize(24, 23);
    m_pPopupButton->setFlat(true);
    m_pPopupButton->setStyleSheet(QStringLiteral(
        "QPushButton{border: none;margin:0;border-image:url(:/VantrelDesk/Dialog/Images/Public/Control/Dialog/Popup.png);}"));

    // The window the views pop out into: a top-level window of its own,
    // hidden until the operator pops the views out, filled on every refresh.
    m_pMonitorDetails = new CMonitorDetails(this);
    // Done before the signals below are connected, so a tab change made by the clearing does not
    // reach OnTabChanged.
    m_pMonitorDetails->Clear();
    m_pMonitorDetails->hide();
    // The details window runs the same slots as the docked views, so both places behave alike and
    // share m_bAutoSelect and the current record.
    connect(m_pMonitorDetails, &CMonitorDetails::signalAutoSelect, this, &CRealCardLogMonitorWidget::OnAutoSelect);
    connect(m_pMonitorDetails, &CMonitorDetails::signalCardRecordTabIndexChanged, this,
            &CRealCardLogMonitorWidget::OnTabChanged);
    connect(m_pMonitorDetails, &CMonitorDetails::signalPackup, this, &CRealCardLogMonitorWidget::OnPickupDetails);

    CreateColumnMenu();

    // Registered by name so that the role can also be carried as an argument of a queued signal.
    qRegisterMetaType<VantrelGUIToolkit::CItemDataRole>("VantrelGUIToolkit::CItemDataRole");
    VantrelGUIToolkit::CTableView* pTable = m_pUi->m_pCardRecordTable;
    connect(pTable, &VantrelGUIToolkit::CTableView::SignalClicked, this,
            [this](const QModelIndex& mi, VantrelGUIToolkit::CItemDataRole enumRole) { OnTableItemClicked(mi, enumRole); });
    connect(pTable, &VantrelGUIToolkit::CTableView::SignalCurrentChanged, this,
            [this](const QModelIndex& miCurrent, const QModelIndex& miPrevious) {
                OnCurrentIndexChanged(miCurrent, miPrevious);
            });
    CPublicClientController* pController = CObjectSingleton<CPublicClientController>::Instance();
    connect(pController, &CPublicClientController::SignalClientAlarmEvent, this,
            &CRealCardLogMonitorWidget::OnClientCardEvent);
    // The lambda drops the signal's last argument, which the slot does not take. Passing this as
    // the context ends the connection together with the card log, while the controller lives on.
    connect(pController, &CPublicClientController::SignalClientAlarmEventUrl, this,
            [this](unsigned int nAlarmId, unsigned int nPulseNo, const vantreldesk::StrGUID& guid, const QString& strUrl,
                   time_t tTrigger, unsigned int) { OnACSAlarmPictrueUrl(nAlarmId, nPulseNo, guid, strUrl, tTrigger); });
    connect(m_pHolderInfo, &CRealCardRecordHolderInfo::SignalAutoSelect, this, &CRealCardLogMonitorWidget::OnAutoSelect);
    connect(m_pPicturePreview, &CPicturePreviewDlg::SignalPictureDoubleClicked, this,
            &CRealCardLogMonitorWidget::OnPictureDoubleClicked);
    pTable->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pTable->horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            &CRealCardLogMonitorWidget::OnShowMenu);
    connect(m_pUi->m_pPlaybackWndPage, &CCreditCardRecordsPlaybackWnd::SignalDoubleClicked, this,
            &CRealCardLogMonitorWidget::OnVideoDoubleClicked);
    connect(m_pUi->m_pCreditCardRecordTabWidget, &QTabWidget::currentChanged, this,
            &CRealCardLogMonitorWidget::OnTabChanged);
    connect(m_pPopupButton, &QPushButton::clicked, this, &CRealCardLogMonitorWidget::OnPopupDetails);

    m_pUi->m_pCreditCardRecordTabWidget->setTabIcon(TabHolder, QIcon(QLatin1String(kIconFolder) + "CardHolderInfomation.png"));
    m_pUi->m_pCreditCardRecordTabWidget->setTabIcon(TabPicture, QIcon(QLatin1String(kIconFolder) + "Picture.png"));
    m_pUi->m_pCreditCardRecordTabWidget->setTabIcon(TabVideo, QIcon(QLatin1String(kIconFolder) + "Video.png"));
    // The tab widget is connected already, so a change here runs OnTabChanged. That finds no
    // current record, fills nothing and moves the details window along, which is why the details
    // window has to exist by now.
    m_pUi->m_pCreditCardRecordTabWidget->setCurrentIndex(TabHolder);
    m_pUi->m_pVideoStackedWidget->setCurrentIndex(VideoLinkPage);

    // One dialog, kept hidden, serves every double click on the video; the destructor deletes it.
    m_pPlayVideoDlg = new CPlayVideoDlg(this);
    m_pPlayVideoDlg->hide();

    // Changes of the current row reach the views once the event loop is idle.
    m_timerRefresh.setSingleShot(true);
    m_timerRefresh.setInterval(0);
    connect(&m_timerRefresh, &QTimer::timeout, this, &CRealCardLogMonitorWidget::OnRefreshViews);

    // Has to follow setModel: the header takes its sections from the model, and both the saved
    // state and the default widths apply to those sections.
    RestoreHeaderState();
}

CRealCardLogMonitorWidget::~CRealCardLogMonitorWidget()
{
    // A refresh still waiting must not run against views that are deleted below.
    m_timerRefresh.stop();
    // The parts below are destroyed after this body, when the fields are
    // gone already: nothing they emit on the way may reach the card log.
    const QList<QObject*> lstSenders = {m_pUi->m_pCardRecordTable,
                                        m_pUi->m_pCardRecordTable->horizontalHeader(),
                                        m_pUi->m_pCreditCardRecordTabWidget,
                                        m_pUi->m_pPlaybackWndPage,
                                        m_pHolderInfo,
                                        m_pPicturePreview,
                                        m_pMonitorDetails,
                                        m_pPopupButton};
    // Cutting by receiver also ends the lambda connections, because they were made with this as
    // their context.
    for (QObject* pSender : lstSenders) {
        disconnect(pSender, nullptr, this, nullptr);
    }
    // The playback windows go while the card log is whole: a pane that is
    // stopped may bring its camera's live view up for a moment, which needs
    // the widgets around it. The dialog and the details window first, then
    // the video tab's window.
    delete m_pPlayVideoDlg;
    m_pPlayVideoDlg = nullptr;
    // Deleting a child takes it out of its parent's list, so the base class destructor does not
    // delete it a second time.
    delete m_pMonitorDetails;
    m_pMonitorDetails = nullptr;
    delete m_pUi->m_pPlaybackWndPage;
    m_pUi->m_pPlaybackWndPage = nullptr;
}

CCreditCardRecordsPlaybackWnd* CRealCardLogMonitorWidget::GetPlaybackWnd() const
{
    return m_pUi->m_pPlaybackWndPage;
}

// Row numbers of this model are those of the table. They differ from the card-swipe model's once
// the rows are sorted or filtered, so map an index before using it there.
QSortFilterProxyModel* CRealCardLogMonitorWidget::GetProxyModel() const
{
    return m_pProxyModel;
}

VantrelGUIToolkit::CTableView* CRealCardLogMonitorWidget::GetTable() const
{
    return m_pUi->m_pCardRecordTable;
}

// Stores the selection and nothing more: the table keeps its old rows until
// OnFilterRecordByDeviceGUIDS runs, so call that afterwards.
void CRealCardLogMonitorWidget::SetDeviceGUIDs(std::vector<std::string> vecDeviceGUIDs)
{
    m_vecDeviceGUIDs = std::move(vecDeviceGUIDs);
}

// Answers from the stored selection, which may be newer than the filter the table uses. With "A"
// and "B" selected, "C" is excluded and "A" is not; with an empty selection every device is
// excluded.
bool CRealCardLogMonitorWidget::IsDeviceExcluded(const std::string& strDeviceGUID) const
{
    return std::find(m_vecDeviceGUIDs.begin(), m_vecDeviceGUIDs.end(), strDeviceGUID) == m_vecDeviceGUIDs.end();
}

void CRealCardLogMonitorWidget::OnFilterRecordByDeviceGUIDS()
{
    GuardSlot("OnFilterRecordByDeviceGUIDS", [this]() {
        // Exactly the selected devices: an empty selection shows nothing.
        m_pProxyModel->SetDeviceFilter(m_vecDeviceGUIDs);
        // If the filter leaves no rows, index(0, 0) is invalid and the table has no current row,
        // the case that OnCurrentIndexChanged turns into a clearing of the views.
        m_pUi->m_pCardRecordTable->setCurrentIndex(m_pProxyModel->index(0, 0));
    });
}

// Takes an index of the proxy, as the table reports it. A click on the map icon opens the reader's
// map first and then goes on to the normal refresh of the row.
void CRealCardLogMonitorWidget::OnTableItemClicked(QModelIndex miIndex, VantrelGUIToolkit::CItemDataRole itemRole)
{
    GuardSlot("OnTableItemClicked", [this, miIndex, itemRole]() {
        if (!miIndex.isValid()) {
            return;
        }
        const QModelIndex miSource = m_pProxyModel->mapToSource(miIndex);
        if (itemRole == VantrelGUIToolkit::ItemMapLinkIconRole) {
            // The map link and the GUIDs are read from the operation column, whichever column
            // index came with the click.
            const QModelIndex miOperation = miSource.sibling(miSource.row(), CCardSwingModel::ColumnOperation);
            // Without a map link the click ends here, before the refresh at the end.
            if (miOperation.data(CCardSwingModel::MapLinkRole).toInt() == 0) {
                return;
            }
            const std::string strDeviceGUID = RoleText(miOperation, CCardSwingModel::DeviceGUIDRole).toStdString();
            const std::string strReaderGUID = RoleText(miOperation, CCardSwingModel::CardReaderGUIDRole).toStdString();
            vantreldesk::IAbstractMorvDeviceManager* pManager = CPluginContext::Instance()->GetDeviceManager();
            if (!pManager) {
                return;
            }
            CardReaderStruct struReader;
            // The map ID is read after the manager has reported success, since struReader holds
            // nothing useful before that. A reader whose map ID is -1 opens no map.
            if (pManager->GetCardReaderStruct(struReader, strReaderGUID) && struReader.nMapID != -1) {
                CObjectSingleton<CPublicClientController>::Instance()->ShowFrame(
                    QStringLiteral("ZorvelPlugin"), QStringLiteral("PlenMarkPlugin"), QStringLiteral("PlenmarkPlugin"),
                    strDeviceGUID, struReader.nMapID, true);
            }
        }
        // A click on the current row refreshes its views too.
        OnCurrentIndexChanged(miIndex, miIndex);
    });
}

// Takes alarm pulses of card readers and turns each one that carries a card number into a row.
// Other events are dropped before anything is changed.
void CRealCardLogMonitorWidget::OnClientCardEvent(QObject* pEvent)
{
    GuardSlot("OnClientCardEvent", [this, pEvent]() {
        if (!m_pCardSwingModel) {
            return;
        }
        auto* pAlarmEvent = qobject_cast<ViewBroker::CClientAlarmEventPool*>(pEvent);
        // The cast gives null for a null object or another type, so this test has to stand before
        // the calls on pAlarmEvent.
        if (!pAlarmEvent || pAlarmEvent->GetObjectType() != vantreldesk::IAlarm::ObjectCardReader
            || !pAlarmEvent->IsAlarmPulse()) {
            return;
        }
        AccessAlarmStruct struRecord;
        FillAlarmRecord(struRecord, pAlarmEvent);
        if (struRecord.strCardNo.empty()) {
            return;
        }

        m_pCardSwingModel->AddCardRecord(MakeCardSwingRecord(struRecord, pAlarmEvent->GetDeviceName()));

        if (m_bAutoSelect) {
            // Row 0 is that of the proxy, so a swipe hidden by the device filter does not become
            // the current row. OnAutoSelect sorts newest first, which is what puts the latest
            // swipe there.
            m_pUi->m_pCardRecordTable->setCurrentIndex(m_pProxyModel->index(0, 0));
        }
    });
}

// A picture address arrives apart from its swipe, so it is stored in the row found by the alarm
// ID, and the views are refreshed if that row is the current one.
void CRealCardLogMonitorWidget::OnACSAlarmPictrueUrl(uint idAlarm, uint /*uPulseNo*/,
                                                     vantreldesk::StrGUID strRelatedChannelGUID, QString strUrl,
                                                     time_t /*tTrigge*/)
{
    GuardSlot("OnACSAlarmPictrueUrl", [this, idAlarm, &strRelatedChannelGUID, &strUrl]() {
        if (!m_pCardSwingModel) {
            return;
        }
        // Stays invalid unless UpdatePicture sets it to the row that took the address; the test
        // below relies on that.
        QModelIndex miUpdated;
        m_pCardSwingModel->UpdatePicture(static_cast<int>(idAlarm), strRelatedChannelGUID, strUrl, miUpdated);

        // Only when the address belongs to the current row: both rows are
        // compared in the card-swipe model, whatever the table's order.
        const QModelIndex miCurrent = m_pUi->m_pCardRecordTable->currentIndex();
        if (!m_bAutoSelect || !miCurrent.isValid() || !miUpdated.isValid()) {
            return;
        }
        // In a sorted table the swipe at model row 0 may stand at table row 4. Comparing 4 with 0
        // would miss the match, so the current index is mapped first.
        if (m_pProxyModel->mapToSource(miCurrent).row() != miUpdated.row()) {
            return;
        }
        // Mapped back because OnCurrentIndexChanged expects a proxy index and does the mapping to
        // the model itself.
        const QModelIndex miProxy = m_pProxyModel->mapFromSource(miUpdated);
        OnCurrentIndexChanged(miProxy, miProxy);
    });
}

// Notes the record and leaves the filling of the views to the timer, so moving quickly through the
// table does not load pictures or start video for the rows passed on the way.
void CRealCardLogMonitorWidget::OnCurrentIndexChanged(QModelIndex miCurrent, QModelIndex /*miPrevious*/)
{
    GuardSlot("OnCurrentIndexChanged", [this, miCurrent]() {
        if (!miCurrent.isValid()) {
            m_miCurrentRecord = QModelIndex();
            ScheduleRefresh();
            return;
        }
        const QModelIndex miSource = m_pProxyModel->mapToSource(miCurrent);
        if (miSource.isValid()) {
            // Kept as an index of the card-swipe model, so sorting or filtering the table does not
            // change which swipe it names. An index that cannot be mapped leaves the earlier
            // record in place.
            m_miCurrentRecord = miSource;
            ScheduleRefresh();
        }
    });
}

void CRealCardLogMonitorWidget::ScheduleRefresh()
{
    // Starting a running timer restarts it: three row changes before the event loop gets its turn
    // end in one refresh, for the last row.
    m_timerRefresh.start();
}

void CRealCardLogMonitorWidget::OnRefreshViews()
{
    GuardSlot("OnRefreshViews", [this]() {
        if (!m_miCurrentRecord.isValid()) {
            ClearHolderViews();
            ClearPictureViews();
            StopVideoViews();
            return;
        }
        // The docked tab widget names the right tab even while it is hidden, because MirrorTab
        // keeps it on the tab of the details window.
        OnTabChanged(m_pUi->m_pCreditCardRecordTabWidget->currentIndex());
    });
}

void CRealCardLogMonitorWidget::OnAutoSelect(bool bSelected)
{
    GuardSlot("OnAutoSelect", [this, bSelected]() {
        m_bAutoSelect = bSelected;
        VantrelGUIToolkit::CTableView* pTable = m_pUi->m_pCardRecordTable;
        if (bSelected) {
            // Newest first brings the latest swipe to row 0, the row OnClientCardEvent selects.
            // Sorting is then switched off in the table so that a click on a header cannot change
            // that order.
            m_pProxyModel->sort(CCardSwingModel::ColumnEventTime, Qt::DescendingOrder);
            pTable->setSortingEnabled(false);
        } else {
            // Switching sorting on sorts by the header's indicator: let it
            // name the order the rows already have, so nothing moves.
            pTable->horizontalHeader()->setSortIndicator(m_pProxyModel->sortColumn(), m_pProxyModel->sortOrder());
            pTable->setSortingEnabled(true);
        }
    });
}

// The menu opens at the mouse pointer, so the position in header coordinates is not needed. exec()
// returns once the menu is closed.
void CRealCardLogMonitorWidget::OnShowMenu(QPoint /*ptShow*/)
{
    GuardSlot("OnShowMenu", [this]() {
        if (!m_pColumnMenu) {
            return;
        }
        UpdateColumnMenu();
        m_pColumnMenu->exec(QCursor::pos());
    });
}

void CRealCardLogMonitorWidget::OnCheckActionTriggered(bool bChecked)
{
    GuardSlot("OnCheckActionTriggered", [this, bChecked]() {
        // An action's position in the list is its column number. Called other than through a
        // signal, sender() is null, the lookup gives -1 and nothing happens.
        const int iColumn = m_lstColumnActions.indexOf(qobject_cast<VantrelGUIToolkit::CAction*>(sender()));
        if (iColumn < 0) {
            return;
        }
        SetColumnVisible(iColumn, bChecked);
    });
}

void CRealCardLogMonitorWidget::OnPictureDoubleClicked(QPixmap pPixmap)
{
    GuardSlot("OnPictureDoubleClicked", [this, &pPixmap]() {
        // The dialog lives on the stack, which works because exec() does not return until it is
        // closed.
        CDlgPreviewPicture dlg(pPixmap, this);
        dlg.exec();
    });
}

void CRealCardLogMonitorWidget::OnVideoDoubleClicked(vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd)
{
    GuardSlot("OnVideoDoubleClicked", [this, pCamera, tmStart, tmEnd]() {
        if (!pCamera || !m_pPlayVideoDlg) {
            return;
        }
        // The same dialog is reused with the new camera and span. Its close button stops the
        // playback, so nothing has to be stopped here.
        m_pPlayVideoDlg->StartPlayBack(pCamera, tmStart, tmEnd);
        // Modal, but shown: the double click returns at once.
        m_pPlayVideoDlg->setModal(true);
        m_pPlayVideoDlg->show();
    });
}

// Fills the tab with the current record. It serves tab changes in either place, the refresh timer
// and OnPickupDetails, so a row change and a tab change take the same path.
void CRealCardLogMonitorWidget::OnTabChanged(int iIndex)
{
    GuardSlot("OnTabChanged", [this, iIndex]() {
        // QTabWidget reports -1 when it has no current tab.
        if (iIndex < 0) {
            return;
        }
        // Refreshing the current row here makes a waiting refresh of that
        // row redundant; a waiting clear still has to run.
        if (m_miCurrentRecord.isValid()) {
            m_timerRefresh.stop();
        }
        const QModelIndex miRecord = m_miCurrentRecord;
        switch (iIndex) {
        case TabHolder:
            m_pUi->m_pPlaybackWndPage->StopPlayBack();
            RefreshHolderTab(miRecord);
            break;
        case TabPicture:
            m_pUi->m_pPlaybackWndPage->StopPlayBack();
            RefreshPictureTab(miRecord);
            break;
        case TabVideo:
            // No stop beforehand, unlike the other tabs: RefreshVideoTab replaces the playback
            // when it has a camera and otherwise leaves it running.
            RefreshVideoTab(miRecord);
            break;
        default:
            break;
        }
        MirrorTab(iIndex);
    });
}

// Brings the tab widget not in use to the same tab. The connection is cut around the change
// because the follower's own signal would run OnTabChanged again and load the same record twice.
void CRealCardLogMonitorWidget::MirrorTab(int iIndex)
{
    if (m_bPoppedOut) {
        // The details window has the views: the hidden tab widget follows it.
        QTabWidget* pTabs = m_pUi->m_pCreditCardRecordTabWidget;
        disconnect(pTabs, &QTabWidget::currentChanged, this, &CRealCardLogMonitorWidget::OnTabChanged);
        pTabs->setCurrentIndex(iIndex);
        connect(pTabs, &QTabWidget::currentChanged, this, &CRealCardLogMonitorWidget::OnTabChanged);
    } else {
        disconnect(m_pMonitorDetails, &CMonitorDetails::signalCardRecordTabIndexChanged, this,
                   &CRealCardLogMonitorWidget::OnTabChanged);
        m_pMonitorDetails->SetCurrentTab(iIndex);
        connect(m_pMonitorDetails, &CMonitorDetails::signalCardRecordTabIndexChanged, this,
                &CRealCardLogMonitorWidget::OnTabChanged);
    }
}

void CRealCardLogMonitorWidget::OnPopupDetails()
{
    GuardSlot("OnPopupDetails", [this]() {
        m_bPoppedOut = true;
        // The check box in the details window may be out of date: its state is matched to
        // m_bAutoSelect here, as the holder view's is in OnPickupDetails.
        m_pMonitorDetails->SetAutoSelectState(m_bAutoSelect ? Qt::Checked : Qt::Unchecked);
        m_pUi->m_pCreditCardRecordTabWidget->hide();
        m_pPopupButton->hide();
        m_pUi->m_pPlaybackWndPage->StopPlayBack();
        // Called directly because the tab changes below are made with their signals cut, so
        // OnTabChanged does not run to fill the holder views.
        RefreshHolderTab(m_miCurrentRecord);
        // The hidden tab widget goes back to the holder tab without
        // refreshing anything.
        QTabWidget* pTabs = m_pUi->m_pCreditCardRecordTabWidget;
        disconnect(pTabs, &QTabWidget::currentChanged, this, &CRealCardLogMonitorWidget::OnTabChanged);
        pTabs->setCurrentIndex(TabHolder);
        connect(pTabs, &QTabWidget::currentChanged, this, &CRealCardLogMonitorWidget::OnTabChanged);
        // The details window opens on the holder tab too: left on the video
        // tab, it would go on showing this swipe's video while later rows
        // refresh only the holder tab behind it.
        disconnect(m_pMonitorDetails, &CMonitorDetails::signalCardRecordTabIndexChanged, this,
                   &CRealCardLogMonitorWidget::OnTabChanged);
        m_pMonitorDetails->SetCurrentTab(TabHolder);
        connect(m_pMonitorDetails, &CMonitorDetails::signalCardRecordTabIndexChanged, this,
                &CRealCardLogMonitorWidget::OnTabChanged);
        m_pMonitorDetails->show();
    });
}

void CRealCardLogMonitorWidget::OnPickupDetails()
{
    GuardSlot("OnPickupDetails", [this]() {
        // Cleared before OnTabChanged runs, since MirrorTab reads it to choose which tab widget
        // follows.
        m_bPoppedOut = false;
        // Hidden only: whatever it plays goes on.
        m_pMonitorDetails->hide();
        // The docked tab widget already stands on the tab last used in the details window, so the
        // operator comes back to the same view, filled from the current record.
        OnTabChanged(m_pUi->m_pCreditCardRecordTabWidget->currentIndex());
        m_pHolderInfo->SetAutoSelectState(m_bAutoSelect ? Qt::Checked : Qt::Unchecked);
        m_pUi->m_pCreditCardRecordTabWidget->show();
        m_pPopupButton->show();
    });
}

// Fills the docked holder view and the details window alike, whichever is on show, so changing
// places finds both with the same swipe. Without a record it returns and changes nothing; clearing
// is left to OnRefreshViews.
void CRealCardLogMonitorWidget::RefreshHolderTab(const QModelIndex& miRecord)
{
    const QModelIndex miName = miRecord.sibling(miRecord.row(), CCardSwingModel::ColumnPersonName);
    if (!miName.isValid()) {
        return;
    }
    const int nIDCardExist = miName.data(CCardSwingModel::IDCardExistRole).toInt();
    const QString strCardNo = RoleText(miName, CCardSwingModel::CardNoRole);
    const QString strGUID = RoleText(miName, CCardSwingModel::PictureGUIDRole);
    const QString strUrl = RoleText(miName, CCardSwingModel::PictureUrlRole);
    if (nIDCardExist == 1) {
        IDCardInfoStruct struIDCard;
        struIDCard.strName = RoleText(miName, CCardSwingModel::IDNameRole);
        struIDCard.strBirth = RoleText(miName, CCardSwingModel::IDBirthRole);
        struIDCard.strAddress = RoleText(miName, CCardSwingModel::IDAddressRole);
        struIDCard.strIdNumber = RoleText(miName, CCardSwingModel::IDNumberRole);
        struIDCard.strIssuingAuthority = RoleText(miName, CCardSwingModel::IDAuthorityRole);
        struIDCard.strValidity = RoleText(miName, CCardSwingModel::IDValidityRole);
        struIDCard.strPhotoUrl = RoleText(miName, CCardSwingModel::IDPhotoUrlRole);
        // The ID card data carry the same controller GUID that is passed beside the captured
        // picture's address.
        struIDCard.strDeviceGUID = strGUID;
        // A missing value reads as 0 here and for the nation below.
        struIDCard.nSex = miName.data(CCardSwingModel::IDSexRole).toInt();
        struIDCard.nNation = miName.data(CCardSwingModel::IDNationRole).toInt();
        m_pMonitorDetails->SetData(strCardNo, strUrl, strGUID, struIDCard);
        // Page 0 is the ID card and page 1 the registered photo, so the page has to match the
        // SetData overload used in the same branch.
        m_pMonitorDetails->SetStackedIndex(0);
        m_pHolderInfo->SetData(strCardNo, strUrl, strGUID, struIDCard);
        m_pHolderInfo->SetStackedIndex(0);
    } else {
        m_pMonitorDetails->SetData(strCardNo, strUrl, strGUID);
        m_pMonitorDetails->SetStackedIndex(1);
        m_pHolderInfo->SetData(strCardNo, strUrl, strGUID);
        m_pHolderInfo->SetStackedIndex(1);
    }
}

void CRealCardLogMonitorWidget::RefreshPictureTab(const QModelIndex& miRecord)
{
    const QModelIndex miOperation = miRecord.sibling(miRecord.row(), CCardSwingModel::ColumnOperation);
    if (!miOperation.isValid() || miOperation.data(CCardSwingModel::PictureAttachedRole).toInt() == 0) {
        return;
    }
    const QString strUrl = RoleText(miOperation, CCardSwingModel::PictureUrlRole);
    const QString strGUID = RoleText(miOperation, CCardSwingModel::PictureGUIDRole);
    if (strGUID.isEmpty()) {
        return;
    }
    // The address is set first and shown second, in both windows: showing works on what was set
    // last.
    m_pMonitorDetails->SetPictureInfo(strGUID, strUrl);
    m_pMonitorDetails->ShowCapturedPicture();
    m_pPicturePreview->SetPictureInfo(strGUID, strUrl);
    m_pPicturePreview->ShowPicture();
}

// Plays the seconds around the swipe in both windows. An event time of 1000 gives the span 985 to
// 1015, half a minute with the swipe in the middle.
void CRealCardLogMonitorWidget::RefreshVideoTab(const QModelIndex& miRecord)
{
    const QModelIndex miOperation = miRecord.sibling(miRecord.row(), CCardSwingModel::ColumnOperation);
    if (!miOperation.isValid()) {
        return;
    }
    const quint32 tEvent = static_cast<quint32>(miOperation.data(CCardSwingModel::EventTimeRole).toLongLong());
    // Widened to a signed 64-bit value before the subtraction: an event time of 10 gives -5, where
    // unsigned 32-bit arithmetic would wrap round to 4294967291.
    const time_t tStart = static_cast<time_t>(static_cast<qint64>(tEvent) - kVideoSpan);
    const time_t tEnd = static_cast<time_t>(static_cast<qint64>(tEvent) + kVideoSpan);
    // A swipe without linked video changes nothing: whatever plays goes on.
    if (miOperation.data(CCardSwingModel::CameraOnlineRole).toInt() == 0) {
        return;
    }
    const int nCameraId = miOperation.data(CCardSwingModel::CameraIdRole).toInt();
    vantreldesk::ICamera* pCamera =
        CObjectSingleton<CPublicClientController>::Instance()->GetICameraByID(static_cast<unsigned int>(nCameraId));
    ViewBroker::CInformationMgr* pInformation = CUiSingleton<ViewBroker::CInformationMgr>::Instance();
    if (!pCamera) {
        // The operator is told and the method returns, leaving the video page and any playback as
        // they were. An offline camera below is handled the same way.
        pInformation->ShowInformationAtScreenRightBottom(tr("Camera is disabled or unavailable."), this, false, false,
                                                         false);
        return;
    }
    if (!pCamera->IsOnline()) {
        pInformation->ShowInformationAtScreenRightBottom(tr("Camera is offline."), this, false, false, false);
        return;
    }
    // Both windows play the span, wherever the views are.
    m_pMonitorDetails->StartPlayBack(pCamera, tStart, tEnd);
    // The playback page comes up after the camera has passed both checks, so a failed attempt does
    // not replace the link page with an idle player.
    m_pMonitorDetails->SetVideoStackedIndex(VideoPlaybackPage);
    m_pUi->m_pPlaybackWndPage->StartPlayBack(pCamera, tStart, tEnd);
    m_pUi->m_pVideoStackedWidget->setCurrentIndex(VideoPlaybackPage);
}

// Clears the set of views in use, as ClearHolderViews and StopVideoViews do, whereas the Refresh
// methods fill both sets.
void CRealCardLogMonitorWidget::ClearPictureViews()
{
    if (m_bPoppedOut) {
        m_pMonitorDetails->ClearCapturedPicture();
    } else {
        m_pPicturePreview->Clear();
    }
}

void CRealCardLogMonitorWidget::ClearHolderViews()
{
    if (m_bPoppedOut) {
        m_pMonitorDetails->ClearHolderInfo();
    } else {
        m_pHolderInfo->ClearHolderInfo();
    }
}

// Without a current row the video tab is left on the playback page with its playback stopped, not
// on the link page.
void CRealCardLogMonitorWidget::StopVideoViews()
{
    if (m_bPoppedOut) {
        m_pMonitorDetails->SetVideoStackedIndex(VideoPlaybackPage);
        m_pMonitorDetails->StopPlayBack();
    } else {
        m_pUi->m_pVideoStackedWidget->setCurrentIndex(VideoPlaybackPage);
        m_pUi->m_pPlaybackWndPage->StopPlayBack();
    }
}

void CRealCardLogMonitorWidget::CreateColumnMenu()
{
    m_pColumnMenu = new VantrelGUIToolkit::CMenu(this);
    // The texts stand in the order of the model's columns, because the position becomes the column
    // number. A text too many does not compile, but one too few would leave a menu entry without a
    // name.
    const QString lstTexts[CCardSwingModel::ColumnCount] = {
        tr("Card NO."), tr("Personel Name"), tr("Department"), tr("Card Identifier"), tr("Event Time"),
        tr("Position"), tr("Direction"), tr("Auth Result"), tr("Operation"),
    };
    for (int iColumn = 0; iColumn < CCardSwingModel::ColumnCount; ++iColumn) {
        auto* pAction = new VantrelGUIToolkit::CAction(lstTexts[iColumn], m_pColumnMenu);
        pAction->setCheckable(true);
        pAction->setChecked(true);
        // The card number column always stays.
        if (iColumn == CCardSwingModel::ColumnCardNo) {
            pAction->setEnabled(false);
        }
        m_pColumnMenu->addAction(pAction);
        m_lstColumnActions.append(pAction);
        // Connected to triggered, not toggled: setChecked() in UpdateColumnMenu does not emit it,
        // so bringing the check marks up to date neither hides columns nor writes the settings.
        connect(pAction, &QAction::triggered, this, &CRealCardLogMonitorWidget::OnCheckActionTriggered);
    }
}

// Reads the check marks from the table before the menu opens, since a restored layout may have
// hidden columns whose actions were created checked.
void CRealCardLogMonitorWidget::UpdateColumnMenu()
{
    for (int iColumn = 0; iColumn < m_lstColumnActions.size(); ++iColumn) {
        m_lstColumnActions.at(iColumn)->setChecked(!m_pUi->m_pCardRecordTable->isColumnHidden(iColumn));
    }
}

void CRealCardLogMonitorWidget::SetColumnVisible(int iColumn, bool bVisible)
{
    if (bVisible) {
        m_pUi->m_pCardRecordTable->showColumn(iColumn);
    } else {
        m_pUi->m_pCardRecordTable->hideColumn(iColumn);
    }
    // Written at once on every change in the menu. The header state holds the widths too, so
    // columns resized by dragging are saved along with it.
    SaveHeaderState();
}

void CRealCardLogMonitorWidget::SaveHeaderState()
{
    QSettings settings(VantrelGUIToolkit::GetTargetPathFile(QLatin1String(kSettingsFile)), QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kSettingsGroup));
    settings.setValue(QLatin1String(kHeaderStateKey), m_pUi->m_pCardRecordTable->horizontalHeader()->saveState());
    settings.endGroup();
}

void CRealCardLogMonitorWidget::RestoreHeaderState()
{
    QSettings settings(VantrelGUIToolkit::GetTargetPathFile(QLatin1String(kSettingsFile)), QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kSettingsGroup));
    const QByteArray baState = settings.value(QLatin1String(kHeaderStateKey)).toByteArray();
    settings.endGroup();
    QHeaderView* pHeader = m_pUi->m_pCardRecordTable->horizontalHeader();
    // Default widths are used both when nothing is stored and when the header rejects the stored
    // bytes.
    if (baState.isEmpty() || !pHeader->restoreState(baState)) {
        // No saved layout yet: widths that fit what the columns hold.
        static const int kWidths[] = {120, 130, 110, 110, 170, 230, 70, 170, 80};
        // Takes the smaller of the two counts, so neither the width table nor the header is
        // overrun: nine widths and seven sections would set seven.
        const int nColumns = qMin(pHeader->count(), static_cast<int>(sizeof(kWidths) / sizeof(kWidths[0])));
        for (int i = 0; i < nColumns; ++i) {
            pHeader->resizeSection(i, kWidths[i]);
        }
    }
}

// Draws nothing itself. Placing the button on each paint lets it follow the tab widget when the
// window or a splitter changes size, and setting an unchanged geometry moves nothing, so it does
// not cause paint after paint.
void CRealCardLogMonitorWidget::paintEvent(QPaintEvent* /*event*/)
{
    // The pop-out button sits over the top-right corner of the tab widget.
    const QWidget* pTabs = m_pUi->m_pCreditCardRecordTabWidget;
    const QRect rc = pTabs->rect();
    const int nWidth = m_pPopupButton->width();
    const int nHeight = m_pPopupButton->height();
    // mapTo() needs the tab widget to be a descendant of the card log. With tabs 400 wide at (10,
    // 5), right() is 399, so the 24-wide button starts at 372 within the tabs and lands at (382,
    // 8).
    const QPoint ptTopLeft = pTabs->mapTo(this, QPoint(rc.right() - nWidth - 3, rc.top() + 3));
    m_pPopupButton->setGeometry(QRect(ptTopLeft, QSize(nWidth, nHeight)));
}

} // namespace StatusMonitorPlugin
