/*
 * Routes the public notice calls into one private function, which journals the call, keeps its
 * text in a bounded list and then emits a signal. The public methods differ in the journal name,
 * the extra arguments and, for errors, in how the text is put together. Overloads share a journal
 * name, so only the recorded arguments tell them apart.
 */
#include "InformationMgr.h"

#include <QWidget>

#include <StandIn/Journal.h>

// Matches the extern template declaration in the header: the singleton's code for this class is
// instantiated here, and other units link to it.
template class VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>;

namespace ViewBroker {

CInformationMgr::CInformationMgr() = default;
CInformationMgr::~CInformationMgr() = default;

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& strText)
{
    Show(QStringLiteral("CInformationMgr::ShowInformationAtScreenRightBottom"), strText);
}

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& strText, QWidget* pParent, bool bFlag1,
                                                         bool bFlag2, bool bFlag3)
{
    Show(QStringLiteral("CInformationMgr::ShowInformationAtScreenRightBottom"), strText, pParent,
         {{"flag1", bFlag1}, {"flag2", bFlag2}, {"flag3", bFlag3}});
}

void CInformationMgr::ShowLastErrorInfo(const QString& strErrorInfo, const QString& strName, const QString& strText,
                                        QWidget* pParent)
{
    QStringList lstParts;
    // Empty parts are left out, so the name "Gate 2", no operation text and the error "Busy" give
    // "Gate 2 Busy" with a single blank.
    for (const QString& str : {strName, strText, strErrorInfo}) {
        if (!str.isEmpty()) lstParts << str;
    }
    Show(QStringLiteral("CInformationMgr::ShowLastErrorInfo"), lstParts.join(QLatin1Char(' ')), pParent,
         {{"errorInfo", strErrorInfo}, {"name", strName}, {"operation", strText}});
}

void CInformationMgr::ShowMessageInfo(const QString& strTitle, const QString& strMessage, QWidget* pParent)
{
    // The title goes to the journal only; the kept notice is the message alone.
    Show(QStringLiteral("CInformationMgr::ShowMessageInfo"), strMessage, pParent, {{"title", strTitle}});
}

void CInformationMgr::ShowSnapshotAtScreenRightBottom(const QString& strPicturePath, QWidget* pParent)
{
    Show(QStringLiteral("CInformationMgr::ShowSnapshotAtScreenRightBottom"), strPicturePath, pParent,
         {{"path", strPicturePath}});
}

void CInformationMgr::ShowInfoAtRightBottomANDAddEvent(const QString& strText)
{
    Show(QStringLiteral("CInformationMgr::ShowInfoAtRightBottomANDAddEvent"), strText);
}

void CInformationMgr::ShowInfoAtRightBottomANDAddEvent(const QString& strText, QWidget* pParent)
{
    Show(QStringLiteral("CInformationMgr::ShowInfoAtRightBottomANDAddEvent"), strText, pParent);
}

void CInformationMgr::ShowEventInformation(const QString& strText, QWidget* pParent)
{
    Show(QStringLiteral("CInformationMgr::ShowEventInformation"), strText, pParent);
}

void CInformationMgr::Show(const QString& strCall, const QString& strText, QWidget* pParent, const QVariantMap& mapExtra)
{
    QVariantMap mapArgs = mapExtra;
    mapArgs.insert("text", strText);
    if (pParent) {
        mapArgs.insert("parent", QString::fromLatin1(pParent->metaObject()->className()));
    }
    StandIn::Journal::Instance().Record("ViewBroker", strCall, mapArgs);
    m_lstNotices.append(strText);
    // With 200 notices kept, a new one makes 201 and the oldest is dropped.
    while (m_lstNotices.size() > 200) {
        m_lstNotices.removeFirst();
    }
    // Emitted last, so that a slot reading GetShownNotices already finds this text there.
    emit SignalNoticeShown(strText);
}

} // namespace ViewBroker
