#pragma once
// Notices in the host's information area at the bottom right of its window.
// The demo host shows the newest notices in its status area; every notice is
// journalled.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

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
    // With the page that raised the notice and the host's three display flags.
    void ShowInformationAtScreenRightBottom(const QString& strText, QWidget* pParent, bool bFlag1, bool bFlag2, bool bFlag3);
    void ShowInfoAtRightBottomANDAddEvent(const QString& strText);
    // The same with the page that raised the notice.
    void ShowInfoAtRightBottomANDAddEvent(const QString& strText, QWidget* pParent);
    // A notice of an event on a live view (a stream lost): the host's event
    // information, which the information area shows as well.
    void ShowEventInformation(const QString& strText, QWidget* pParent);

    // A failed operation: the host's error text, the object's name and the
    // operation's text. The notice reads "<name> <text> <error>".
    void ShowLastErrorInfo(const QString& strErrorInfo, const QString& strName, const QString& strText, QWidget* pParent);
    // A message box with a title (the stand-in shows no box: it journals the
    // call and keeps the message among the notices).
    void ShowMessageInfo(const QString& strTitle, const QString& strMessage, QWidget* pParent);
    // A picture just written: the host shows it with its path.
    void ShowSnapshotAtScreenRightBottom(const QString& strPicturePath, QWidget* pParent);

    // The notices shown so far, oldest first (at most the newest 200).
    QStringList GetShownNotices() const { return m_lstNotices; }

signals:
    void SignalNoticeShown(const QString& strText);

private:
    void Show(const QString& strCall, const QString& strText, QWidget* pParent = nullptr,
              const QVariantMap& mapExtra = QVariantMap());
    QStringList m_lstNotices;
};

} // namespace ViewBroker

extern template class VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>;
