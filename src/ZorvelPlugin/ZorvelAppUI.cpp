/*
 * Creates the status monitor frame together with the UI object, returns that same frame as the
 * main widget and deletes it in the destructor; the pointer is null if the nothrow allocation
 * fails.
 */
#include "ZorvelAppUI.h"

#include <new>

#include "StatusMonitorFrame.h"

namespace StatusMonitorPlugin {

CZorvelAppUI::CZorvelAppUI() : m_pFrame(new (std::nothrow) CStatusMonitorFrame(nullptr)) {}

CZorvelAppUI::~CZorvelAppUI()
{
    delete m_pFrame;
}

vantreldesk::IAbstractWidget* CZorvelAppUI::GetMainWidget()
{
    return m_pFrame;
}

vantreldesk::IAbstractWidget* CZorvelAppUI::GetSubWidget(const QString&)
{
    return nullptr;
}

QString CZorvelAppUI::GetAppUIName()
{
    return QString("");
}

QPixmap CZorvelAppUI::GetAppUIIcon()
{
    return QPixmap();
}

void CZorvelAppUI::OnAppUIActivated() {}
void CZorvelAppUI::OnAppUIDeactivated() {}

} // namespace StatusMonitorPlugin
