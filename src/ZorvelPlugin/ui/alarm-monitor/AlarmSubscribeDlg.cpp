/*
 * Shows an alarm subscription as four lists of checkable event texts, one for each major type, and
 * turns the rows back into entries when OK is clicked. The caller sets the subscription before
 * running the dialog and fetches it after acceptance. In between, the check states live only in
 * the item models; the entry vector is rebuilt from them on OK, so after a cancel it still holds
 * what was set.
 */
#include "AlarmSubscribeDlg.h"

#include <QHeaderView>
#include <QStandardItemModel>

#include <VantrelGUIToolkit/ItemDataRole.h>

#include "common/ACSAlarmDataConvert.h"
#include "ui_AlarmSubscribeDlg.h"

namespace StatusMonitorPlugin {

namespace {

// Major types of the event texts.
const int kMajorDevice = 0;
// These values are matched against the major field of the subscription entries and written back
// into it, so they have to follow the numbering used there.
const int kMajorAlarmInput = 1;
const int kMajorDoor = 2;
const int kMajorCardReader = 3;

} // namespace

CAlarmSubscribeDlg::CAlarmSubscribeDlg(QWidget* parent)
    : VantrelGUIToolkit::CBaseDialogWithBottom(parent)
    , m_pUi(new Ui::CAlarmSubscribeDlg)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(500, 400);
    SetTitle(tr("Alarm Subcription"));
    SetCloseBtnVisible(true);
    // The handler calls accept() itself once the entries are collected.
    ReConnect(this, &CAlarmSubscribeDlg::OnOKBtnClicked);

    m_pDeviceModel = CreateModel();
    m_pDoorModel = CreateModel();
    m_pAlarmInputModel = CreateModel();
    m_pCardReaderModel = CreateModel();

    const struct { VantrelGUIToolkit::CTableView* pView; QStandardItemModel* pModel; } views[] = {
        {m_pUi->m_pDeviceEventType, m_pDeviceModel},
        {m_pUi->m_pDoorEventType, m_pDoorModel},
        {m_pUi->m_pAlarmInputEventType, m_pAlarmInputModel},
        {m_pUi->m_pCardReaderEventType, m_pCardReaderModel},
    };
    for (const auto& view : views) {
        view.pView->setModel(view.pModel);
        // The event column keeps its own width rather than filling the view.
        view.pView->horizontalHeader()->setStretchLastSection(false);
        view.pView->setColumnWidth(0, 300);
    }
}

CAlarmSubscribeDlg::~CAlarmSubscribeDlg() = default;

QStandardItemModel* CAlarmSubscribeDlg::CreateModel()
{
    QStandardItemModel* pModel = new QStandardItemModel(this);
    // The column has to exist first: QStandardItemModel refuses header data for a section beyond
    // its column count.
    pModel->setColumnCount(1);
    pModel->setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    pModel->setHeaderData(0, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    pModel->setHeaderData(0, Qt::Horizontal, true, VantrelGUIToolkit::HeaderCheckableRole);
    pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    return pModel;
}

// Null for a major type outside 0 to 3. SetSubscription() gives such an entry no row, so it is not
// among the entries collected on OK.
QStandardItemModel* CAlarmSubscribeDlg::ModelOfMajor(int iMajor) const
{
    switch (iMajor) {
    case kMajorDevice: return m_pDeviceModel;
    case kMajorAlarmInput: return m_pAlarmInputModel;
    case kMajorDoor: return m_pDoorModel;
    case kMajorCardReader: return m_pCardReaderModel;
    default: return nullptr;
    }
}

void CAlarmSubscribeDlg::SetSubscription(const std::vector<EventSubdescription>& vecSubscription)
{
    m_vecSubscription = vecSubscription;
    const CACSAlarmDataConvert* pConvert = CACSAlarmDataConvert::Instance();
    for (const EventSubdescription& entry : m_vecSubscription) {
        QStandardItemModel* pModel = ModelOfMajor(entry.major);
        if (!pModel) {
            continue;
        }
        QStandardItem* pItem = new QStandardItem(pConvert->GetAlarmText(entry.major, entry.minor));
        pItem->setCheckable(true);
        pItem->setEditable(false);
        // The minor type travels with the item, since it cannot be recovered from the text. Entry
        // {2, 5, true} becomes a checked row of the door list holding 5, and OK reads it back as
        // {2, 5, true}.
        pItem->setData(entry.minor, kMinorTypeRole);
        pItem->setCheckState(entry.subscribed ? Qt::Checked : Qt::Unchecked);
        // The model takes ownership of the item. Rows are appended to those already there, so a
        // second SetSubscription() on the same dialog would list the events twice.
        pModel->appendRow(pItem);
    }
}

void CAlarmSubscribeDlg::GetSubscription(std::vector<EventSubdescription>& vecSubscription)
{
    vecSubscription = m_vecSubscription;
}

// Entries come back grouped by major type in the order of the table below, and in row order within
// a group: {3, 1}, {0, 2} returns as {0, 2}, {3, 1}. Entries of the same pair keep their relative
// order, on which a first-match lookup depends.
void CAlarmSubscribeDlg::OnOKBtnClicked()
{
    m_vecSubscription.clear();
    const struct { int iMajor; QStandardItemModel* pModel; } models[] = {
        {kMajorDevice, m_pDeviceModel},
        {kMajorAlarmInput, m_pAlarmInputModel},
        {kMajorDoor, m_pDoorModel},
        {kMajorCardReader, m_pCardReaderModel},
    };
    for (const auto& model : models) {
        for (int iRow = 0; iRow < model.pModel->rowCount(); ++iRow) {
            const QStandardItem* pItem = model.pModel->item(iRow, 0);
            if (!pItem) {
                continue;
            }
            EventSubdescription entry;
            entry.major = model.iMajor;
            entry.minor = pItem->data(kMinorTypeRole).toInt();
            entry.subscribed = pItem->checkState() == Qt::Checked;
            m_vecSubscription.push_back(entry);
        }
    }
    // Comes last, so that the entries are complete when exec() returns Accepted and the caller
    // fetches them.
    accept();
}

} // namespace StatusMonitorPlugin
