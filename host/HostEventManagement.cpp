/*
 * Answers a page's request for the event management frame with a notice: the controller's signal
 * leads to the slot, which passes the text to the information manager.
 */
#include "HostEventManagement.h"

#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>

CHostEventManagement::CHostEventManagement(QObject* parent)
    : QObject(parent)
{
    // Qt drops this connection when the object is destroyed.
    connect(CObjectSingleton<CPublicClientController>::Instance(), &CPublicClientController::SignalShowEventManagementFrame,
            this, &CHostEventManagement::OnShowEventManagementFrame);
}

QString CHostEventManagement::NoticeText()
{
    return QStringLiteral("Event Management: the client opens its event management frame here.");
}

void CHostEventManagement::OnShowEventManagementFrame()
{
    CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(NoticeText());
}
