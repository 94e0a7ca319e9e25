#include "ToolTip.h"

#include <QMutex>
#include <QMutexLocker>
#include <QToolTip>
#include <QVariantMap>
#include <QWidget>

#include <StandIn/Journal.h>

namespace VantrelGUIToolkit {

namespace {

struct LastTip
{
    QMutex mutex;
    QString strText;
    QPoint pt;
};

LastTip& Last()
{
    static LastTip s_last;
    return s_last;
}

} // namespace

void CToolTip::ShowText(const QPoint& ptGlobal, const QString& strText, QWidget* pWidget)
{
    {
        QMutexLocker lock(&Last().mutex);
        Last().strText = strText;
        Last().pt = ptGlobal;
    }
    QToolTip::showText(ptGlobal, strText, pWidget);
    QVariantMap mapArgs{{"text", strText}, {"x", ptGlobal.x()}, {"y", ptGlobal.y()}};
    if (pWidget) mapArgs.insert("widget", pWidget->objectName());
    StandIn::Journal::Instance().Record("VantrelGUIToolkit", QStringLiteral("CToolTip::ShowText"), mapArgs);
}

void CToolTip::HideText()
{
    Clear();
    QToolTip::hideText();
}

QString CToolTip::LastText()
{
    QMutexLocker lock(&Last().mutex);
    return Last().strText;
}

QPoint CToolTip::LastPos()
{
    QMutexLocker lock(&Last().mutex);
    return Last().pt;
}

void CToolTip::Clear()
{
    QMutexLocker lock(&Last().mutex);
    Last().strText.clear();
    Last().pt = QPoint();
}

} // namespace VantrelGUIToolkit
