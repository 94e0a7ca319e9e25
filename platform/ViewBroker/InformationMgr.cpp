#include "InformationMgr.h"

#include <StandIn/Journal.h>

template class VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>;

namespace ViewBroker {

CInformationMgr::CInformationMgr() = default;
CInformationMgr::~CInformationMgr() = default;

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& strText)
{
    Show(QStringLiteral("CInformationMgr::ShowInformationAtScreenRightBottom"), strText);
}

void CInformationMgr::ShowInfoAtRightBottomANDAddEvent(const QString& strText)
{
    Show(QStringLiteral("CInformationMgr::ShowInfoAtRightBottomANDAddEvent"), strText);
}

void CInformationMgr::Show(const QString& strCall, const QString& strText)
{
    StandIn::Journal::Instance().Record("ViewBroker", strCall, {{"text", strText}});
    m_lstNotices.append(strText);
    while (m_lstNotices.size() > 200) {
        m_lstNotices.removeFirst();
    }
    emit SignalNoticeShown(strText);
}

} // namespace ViewBroker
