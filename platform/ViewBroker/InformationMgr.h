#pragma once
// Notices in the host's information area at the bottom right of its window.
// The demo host shows the newest notices in its status area; every notice is
// journalled.
#include <QObject>
#include <QString>
#include <QStringList>

#include <VantrelGUIToolkit/Singletons.h>

class QWidget;

namespace ViewBroker {

class CInformationMgr : public QObject
{
    Q_OBJECT
public:
    CInformationMgr();
    ~CInformationMgr() override;

    void ShowInformationAtScreenRightBottom(const QString& strText);
    void ShowInfoAtRightBottomANDAddEvent(const QString& strText);
    // The same with the page that raised the notice.
    void ShowInfoAtRightBottomANDAddEvent(const QString& strText, QWidget* pParent);

    // The notices shown so far, oldest first (at most the newest 200).
    QStringList GetShownNotices() const { return m_lstNotices; }

signals:
    void SignalNoticeShown(const QString& strText);

private:
    void Show(const QString& strCall, const QString& strText, QWidget* pParent = nullptr);
    QStringList m_lstNotices;
};

} // namespace ViewBroker

extern template class VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>;
