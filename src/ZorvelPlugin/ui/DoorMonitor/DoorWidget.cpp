/*
 * Shows one door: its name, a picture of its state and a frame when selected. Client alarm events
 * reach OnSlotClientAlarmEvent, which drops those of other doors, fetches the controller's status
 * text and lets ParseDoorStatus find this door's mode; mode and alarm type together pick the
 * picture. A tile without a door handle ignores the events. Selection is shared with the grid,
 * whose event filter sets the flags before mousePressEvent runs.
 */
#include "DoorWidget.h"

#include <initializer_list>

#include <QLabel>
#include <QResizeEvent>

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QTextDocument>

#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/IDoor.h>

#include "DoorStatusWidget.h"
#include "TinyXml/TinyXml.h"
#include "common/DoorProtocol.h"
#include "common/PluginContext.h"
#include "ui_DoorWidget.h"

namespace StatusMonitorPlugin {

const char* const CDoorWidget::kIconFolder = ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/";

namespace {
const char* const kDoorClosed = "door_closed.png";
const char* const kDoorOpen = "door_open.png";
const char* const kNormallyOpen = "normally_open.png";
const char* const kNormallyClosed = "normally_closed.png";

// The host's alarm types of door events that change a tile's picture.
// While the door is held open or closed (modes 2 and 3):
const std::initializer_list<int> kHeldOpenEvents = {201000, 201002, 201016};
const std::initializer_list<int> kHeldClosedEvents = {201004, 201017};
// While the door is controlled (mode 4):
const std::initializer_list<int> kDoorClosedEvents = {201007, 201011, 201066};
const std::initializer_list<int> kDoorOpenedEvents = {201006, 201008, 201010, 201012, 201013, 201067, 202002, 202003};

// A host text as a tool tip that shows its characters: a tool tip that
// looks like markup is rendered as rich text, so such a text goes in escaped.
QString PlainToolTip(const QString& strText)
{
    return Qt::mightBeRichText(strText) ? Qt::convertFromPlainText(strText, Qt::WhiteSpaceNoWrap) : strText;
}

bool IsOneOf(int n, std::initializer_list<int> lst)
{
    for (int v : lst) {
        if (v == n) return true;
    }
    return false;
}
}

CDoorWidget::CDoorWidget(QWidget* parent) : QWidget(parent), m_pUi(std::make_unique<Ui::CDoorWidget>())
{
    m_pUi->setupUi(this);
    connect(CObjectSingleton<CPublicClientController>::Instance(), &CPublicClientController::SignalClientAlarmEvent,
            this, &CDoorWidget::OnSlotClientAlarmEvent);
}

CDoorWidget::~CDoorWidget() = default;

void CDoorWidget::SetDoor(vantreldesk::IDoor* pDoor)
{
    SetDoor(GroupDoorHandle(CPluginContext::Instance()->GetGroupManager(), pDoor));
}

void CDoorWidget::SetDoor(GroupDoorHandle door)
{
    // An empty handle changes nothing, so a tile that must lose its door needs ClearDoor.
    if (!door) {
        return;
    }
    m_strDoorName = VantrelGUIToolkit::ConvertToUnicode(door->GetDoorName().c_str());
    m_pUi->m_pLabelDoor->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    ShowDoorName();
    // The tile keeps one acquisition of its door: the one it held goes back.
    m_door = std::move(door);
}

void CDoorWidget::ShowDoorName()
{
    QLabel* pLabel = m_pUi->m_pLabelDoor;
    // The label takes the tile's width, not its text's.
    pLabel->setSizePolicy(QSizePolicy::Ignored, pLabel->sizePolicy().verticalPolicy());
    // The width can still be zero before the tile is laid out; the full name is shown then.
    // resizeEvent comes back here and elides from m_strDoorName, never from the label, whose text
    // may already be cut.
    const int nWidth = pLabel->contentsRect().width();
    pLabel->setText(nWidth > 0 ? pLabel->fontMetrics().elidedText(m_strDoorName, Qt::ElideRight, nWidth)
                               : m_strDoorName);
    pLabel->setToolTip(PlainToolTip(m_strDoorName));
}

void CDoorWidget::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    if (!m_strDoorName.isEmpty()) {
        ShowDoorName();
    }
}

void CDoorWidget::ClearDoor()
{
    m_door.reset();
    m_strDoorName.clear();
    m_pUi->m_pLabelDoor->clear();
    m_pUi->m_pLabelDoor->setToolTip(QString());
    m_pUi->m_pLabelDoorStatus->clear();
    m_strIconName.clear();
}

void CDoorWidget::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    update();
}

// The text holds two lists with one entry per door, locks before the bar and modes after it. For
// door number 2, "0,1|4,2" gives lock 1 and mode 2. The defaults are set first, so an empty or
// malformed text, or a tile without a door, yields the normal mode with a closed lock.
void CDoorWidget::ParseDoorStatus(const QString& strStatus, int& nMode, int& nLock)
{
    nMode = DoorProtocol::ModeNormal;
    nLock = DoorProtocol::LockClosed;
    if (strStatus.isEmpty()) {
        return;
    }
    const QStringList lstHalves = strStatus.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    if (lstHalves.size() != 2) {
        return;
    }
    // Empty entries are kept because the position is the door number: without them door 3 of
    // "0,,1" would find only two entries.
    const QStringList lstLock = lstHalves.at(0).split(QLatin1Char(','), Qt::KeepEmptyParts);
    const QStringList lstState = lstHalves.at(1).split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (lstLock.size() != lstState.size() || !m_door) {
        return;
    }
    const int nNo = m_door->GetDoorNo();
    // Door numbers start at 1; the lists are equally long here, so this one test covers both.
    if (nNo <= 0 || nNo > lstLock.size()) {
        return;
    }
    bool bOk = false;
    const unsigned int nLockValue = lstLock.at(nNo - 1).toUInt(&bOk, 10);
    if (!bOk) {
        return;
    }
    nLock = static_cast<int>(nLockValue);
    const unsigned int nModeValue = lstState.at(nNo - 1).toUInt(&bOk, 10);
    if (bOk) {
        nMode = static_cast<int>(nModeValue);
    }
}

// The lock counts only in the normal mode, and a mode not listed shows a closed door.
void CDoorWidget::SetDoorIcon(int nMode, int nLock)
{
    switch (nMode) {
    case DoorProtocol::ModeClosed: ShowPicture(kDoorClosed); break;
    case DoorProtocol::ModeRemainOpen: ShowPicture(kNormallyOpen); break;
    case DoorProtocol::ModeRemainClosed: ShowPicture(kNormallyClosed); break;
    case DoorProtocol::ModeNormal: ShowPicture(nLock == DoorProtocol::LockOpen ? kDoorOpen : kDoorClosed); break;
    default: ShowPicture(kDoorClosed); break;
    }
}

void CDoorWidget::ShowPicture(const char* szName)
{
    QPixmap pixmap;
    pixmap.load(QLatin1String(kIconFolder) + QLatin1String(szName));   // cached by Qt after the first load
    m_pUi->m_pLabelDoorStatus->setPixmap(pixmap);
    m_strIconName = QLatin1String(szName);
}

void CDoorWidget::OnSlotClientAlarmEvent(QObject* pObject)
{
    ViewBroker::CClientAlarmEventPool* pEvent = qobject_cast<ViewBroker::CClientAlarmEventPool*>(pObject);
    if (!m_door || !pEvent) {
        return;
    }
    const int nObjectType = pEvent->GetObjectType();
    if ((nObjectType != vantreldesk::IAlarm::ObjectDoor && nObjectType != vantreldesk::IAlarm::ObjectCardReader)
        || !pEvent->IsAlarmPulse()) {
        return;
    }
    // One controller can serve several doors, so the device and the door must both match. This
    // also keeps the tiles of other doors from requesting the status below.
    if (pEvent->GetAbstractDeviceGUID() != m_door->GetDeviceGUID() || pEvent->GetObjectGUID() != m_door->GetDoorGUID()) {
        return;
    }
    const int nAlarmType = static_cast<int>(pEvent->GetAlarmType());
    QString strStatus;
    if (!CTinyXml::Instance().RequestData(pEvent->GetAbstractDeviceGUID(), CTinyXml::RequestDoorStatus, strStatus)) {
        return;
    }
    using namespace DoorProtocol;
    int nMode = ModeNormal;
    int nLock = LockClosed;
    ParseDoorStatus(strStatus, nMode, nLock);
    // The mode says which events count, the event says which picture: 201000 shows the normally
    // open picture in mode 2 and in mode 3, while 201006 changes nothing there but shows an open
    // door in mode 4.
    if (nMode == ModeRemainOpen || nMode == ModeRemainClosed) {
        if (IsOneOf(nAlarmType, kHeldOpenEvents)) {
            SetDoorIcon(ModeRemainOpen, LockClosed);
        } else if (IsOneOf(nAlarmType, kHeldClosedEvents)) {
            ShowPicture(kNormallyClosed);
        }
    } else if (nMode == ModeNormal) {
        if (IsOneOf(nAlarmType, kDoorClosedEvents)) {
            ShowPicture(kDoorClosed);
        } else if (IsOneOf(nAlarmType, kDoorOpenedEvents)) {
            ShowPicture(kDoorOpen);
        }
    }
}

void CDoorWidget::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        // In a plain click the grid has already cleared the other tiles and selected this one.
        // After Ctrl the flag flips here, and only then are the page's buttons updated, so that
        // they follow the final selection.
        m_bSelected = m_bToggleMode ? !m_bSelected : true;
        update();
        if (CDoorStatusWidget* pGrid = qobject_cast<CDoorStatusWidget*>(parentWidget())) {
            pGrid->UpdatePageButtons();
            // Key events must reach the grid, which keeps the Ctrl and Shift mode.
            pGrid->setFocus();
        }
    }
    QWidget::mousePressEvent(pEvent);
}

void CDoorWidget::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Unselected tiles use the grid's own background colour for fill and frame, so they blend in;
    // the selected fill is a nearly transparent red.
    const QColor color = m_bSelected ? QColor(255, 0, 0, 30) : QColor(240, 239, 239, 255);
    QPen pen(m_bSelected ? QColor(Qt::red) : QColor(240, 239, 239, 255));
    pen.setWidth(3);
    painter.setPen(pen);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.drawRect(rect());
    painter.end();
    QWidget::paintEvent(pEvent);
}

} // namespace StatusMonitorPlugin
