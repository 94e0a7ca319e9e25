#include "PublicClientController.h"

#include <QWidget>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/Site.h>

template class VantrelGUIToolkit::CObjectSingleton<CPublicClientController>;

CPublicClientController::CPublicClientController() = default;
CPublicClientController::~CPublicClientController() = default;

bool CPublicClientController::CheckAcsOperRight(int nPermissionType, int nValue, QWidget* pWidget, int nShowWay)
{
    static const QString kCall = QStringLiteral("CPublicClientController::CheckAcsOperRight");
    StandIn::Script::Instance().ApplyDelay(kCall);
    const bool bRight = StandIn::Script::Instance().AnswerOr<bool>(kCall, sim::CSite::Instance().GetOperator().bAcsOperRight);
    StandIn::Journal::Instance().Record("ViewBroker", kCall,
        {{"permissionType", nPermissionType}, {"value", nValue},
         {"widget", pWidget ? pWidget->metaObject()->className() : QString()}, {"showWay", nShowWay}},
        bRight);
    return bRight;
}
