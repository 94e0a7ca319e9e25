#include "PublicClientController.h"

#include <QWidget>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/Site.h>
#include <sim/people/CardManager.h>
#include <sim/people/OrgnizationManager.h>
#include <sim/people/PersonelManager.h>

template class VantrelGUIToolkit::CObjectSingleton<CPublicClientController>;

CPublicClientController::CPublicClientController() = default;
CPublicClientController::~CPublicClientController() = default;

namespace {

// A manager getter: the site's manager unless the script says false.
template <typename T>
T* HandOutManager(const QString& strCall, T* pManager)
{
    StandIn::Script::Instance().ApplyDelay(strCall);
    T* p = StandIn::Script::Instance().AnswerOr<bool>(strCall, true) ? pManager : nullptr;
    StandIn::Journal::Instance().Record("ViewBroker", strCall, QVariantMap(), p != nullptr);
    return p;
}

} // namespace

vantreldesk::IPersonelManager* CPublicClientController::GetPersonelManager()
{
    return HandOutManager<vantreldesk::IPersonelManager>(
        QStringLiteral("CPublicClientController::GetPersonelManager"), &sim::CPersonelManager::Instance());
}

vantreldesk::IOrgnizationManagerEx* CPublicClientController::GetOrgnizationExManager()
{
    return HandOutManager<vantreldesk::IOrgnizationManagerEx>(
        QStringLiteral("CPublicClientController::GetOrgnizationExManager"), &sim::COrgnizationManager::Instance());
}

vantreldesk::ICardManager* CPublicClientController::GetCardManager()
{
    return HandOutManager<vantreldesk::ICardManager>(
        QStringLiteral("CPublicClientController::GetCardManager"), &sim::CCardManager::Instance());
}

vantreldesk::Event::EventType CPublicClientController::AlarmTypeToEventType(vantreldesk::Alarm::AlarmType enumAlarmType)
{
    static const QString kCall = QStringLiteral("CPublicClientController::AlarmTypeToEventType");
    StandIn::Script::Instance().ApplyDelay(kCall);
    const int nEventType = StandIn::Script::Instance().AnswerOr<int>(kCall, static_cast<int>(enumAlarmType));
    StandIn::Journal::Instance().Record("ViewBroker", kCall, {{"alarmType", static_cast<int>(enumAlarmType)}}, nEventType);
    return static_cast<vantreldesk::Event::EventType>(nEventType);
}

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
