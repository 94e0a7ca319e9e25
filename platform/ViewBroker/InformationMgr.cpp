#include "InformationMgr.h"

#include <QWidget>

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

void CInformationMgr::ShowInfoAtRightBottomANDAddEvent(const QString& strText, QWidget* pParent)
{
    Show(QStringLiteral("CInformationMgr::ShowInfoAtRightBottomANDAddEvent"), strText, pParent);
}

void CInformationMgr::Show(const QString& strCall, const QString& strText, QWidget* pParent)
{
    QVariantMap mapArgs{{"text", strText}};
    if (pParent) {
        mapArgs.insert("parent", QString::fromLatin1(pParent->metaObject()->className()));
    }
    StandIn::Journal::Instance().Record("ViewBroker", strCall, mapArgs);
    m_lstNotices.append(strText);
    while (m_lstNotices.size() > 200) {
        m_lstNotices.removeFirst();
    }
    emit SignalNoticeShown(strText);
}

} // namespace ViewBroker
