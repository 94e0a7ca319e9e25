/*
 * Builds the module's main widget from the generated form, puts the door page into its tab widget
 * and answers the host's questions about titles, icons and page behaviour. The operation right
 * flows from AccessRights through CheckRight to the door page. That page is allocated without
 * throwing, so its pointer is tested before each use here.
 */
#include "StatusMonitorFrame.h"

#include <new>


#include "common/AccessRights.h"
#include "ui/DoorMonitor/DoorStatusMonitorWidget.h"
#include "ui_UiStatusMonitorFrame.h"

namespace StatusMonitorPlugin {

CStatusMonitorFrame::CStatusMonitorFrame(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::UiStatusMonitorFrame>()), m_pDoorPage(nullptr)
{
    // Must run first, since it creates the tab widget used below.
    m_pUi->setupUi(this);
    m_pDoorPage = new (std::nothrow) CDoorStatusMonitorWidget(this);
    if (m_pDoorPage) {
        m_pUi->m_pTabWidget->addTab(m_pDoorPage, tr("Door Status"));
        m_pUi->m_pTabWidget->setTabToolTip(0, tr("Door Status"));
    }
    // With a single tab the bar stays hidden; it would appear once a second page is added.
    m_pUi->m_pTabWidget->setTabBarAutoHide(true);
    if (m_pDoorPage) {
        m_pUi->m_pTabWidget->setCurrentWidget(m_pDoorPage);
    }
}

// Defaulted here, where the generated form header is included, because unique_ptr needs the
// complete type to delete it.
CStatusMonitorFrame::~CStatusMonitorFrame() = default;

QString CStatusMonitorFrame::GetModuleID() { return QStringLiteral("ZorvelPlugin"); }
QString CStatusMonitorFrame::GetTitle() { return tr("Status Monitor"); }
QString CStatusMonitorFrame::GetDescription() { return tr("Monitor the access door state, alarm and swing card record."); }
QPixmap CStatusMonitorFrame::GetControlPanelIcon() { return QPixmap(QStringLiteral(":/VantrelDesk/ControlPanel/Images/ControlPanel/Zorvel.png")); }
QString CStatusMonitorFrame::GetNavigateTitle() { return tr("Status Monitor"); }
QPixmap CStatusMonitorFrame::GetNavigateIcon() { return QPixmap(QStringLiteral(":/VantrelDesk/Navigate/Images/Public/Component/Navigate/Zorvel.png")); }
QString CStatusMonitorFrame::GetMenuTitle() { return tr("Status Monitor"); }
QPixmap CStatusMonitorFrame::GetMenuIcon() { return QPixmap(QStringLiteral(":/VantrelDesk/Menu/Images/System/Menu/Zorvel.png")); }
QWidget* CStatusMonitorFrame::GetWidget() { return this; }
void CStatusMonitorFrame::UpdateRight() { CheckRight(); }
bool CStatusMonitorFrame::IsShownInNavigation() { return true; }
void CStatusMonitorFrame::OnPageActivated() {}
bool CStatusMonitorFrame::IsExclusivePage() { return false; }
void CStatusMonitorFrame::OnPageDeactivated() {}
QString CStatusMonitorFrame::GetHelpTopic() { return QString(); }
void CStatusMonitorFrame::OnLanguageChanged() {}

// The right is asked for anew on each call and not stored in the frame. The constructor does not
// call this, so the page gets its right only when the host calls here or through UpdateRight.
void CStatusMonitorFrame::CheckRight()
{
    const bool bRight = AccessRights::CheckAcsOperRight(this);
    if (m_pDoorPage) {
        m_pDoorPage->SetOperRight(bRight);
    }
}

} // namespace StatusMonitorPlugin
