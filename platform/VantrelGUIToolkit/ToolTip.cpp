/*
 * Shows at most one tip label at a time and remembers the last text and point asked for. ShowText
 * stores and journals the request, closes the present tip, then builds, places and times a new
 * one. A timer or the end of the owning widget closes it later. The remembered values are guarded
 * by a mutex, while the window is handled without one and belongs to the GUI thread.
 */
#include "ToolTip.h"

#include <QApplication>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QVariantMap>
#include <QWidget>

#include <StandIn/Journal.h>

namespace VantrelGUIToolkit {

namespace {

// Text and point are written together, but LastText and LastPos lock separately: a ShowText
// between the two calls gives values of different tips.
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

// The one tip window (GUI thread); it deletes itself when closed.
QPointer<QLabel>& Tip()
{
    static QPointer<QLabel> s_pTip;
    return s_pTip;
}

void CloseTip()
{
    if (QLabel* pTip = Tip().data()) {
        // Cleared first because the closed label is deleted later, not at once; until then it must
        // no longer count as the current tip.
        Tip().clear();
        pTip->close();
    }
}

// A label drawn as the application draws its tool tips.
QLabel* NewTip()
{
    auto* pTip = new QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
    pTip->setAttribute(Qt::WA_DeleteOnClose);
    pTip->setObjectName(QStringLiteral("toolkit_tooltip"));
    pTip->setForegroundRole(QPalette::ToolTipText);
    pTip->setBackgroundRole(QPalette::ToolTipBase);
    pTip->setPalette(QToolTip::palette());
    pTip->setFont(QToolTip::font());
    pTip->setAutoFillBackground(true);
    pTip->setFrameStyle(QFrame::Box | QFrame::Plain);
    pTip->setLineWidth(1);
    pTip->setMargin(pTip->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, pTip));
    pTip->setTextFormat(Qt::PlainText);
    pTip->setWordWrap(false);
    return pTip;
}

// The tip's top left for ptGlobal: below right of it, moved back onto the
// screen where it would reach past an edge.
QPoint TipPlace(const QPoint& ptGlobal, const QSize& size)
{
    QPoint pt = ptGlobal + QPoint(CToolTip::kOffsetX, CToolTip::kOffsetY);
    const QScreen* pScreen = QGuiApplication::screenAt(ptGlobal);
    if (!pScreen) {
        pScreen = QGuiApplication::primaryScreen();
    }
    if (pScreen) {
        const QRect rcScreen = pScreen->geometry();
        // QRect::right() is the last pixel inside, hence the + 1. On a screen 1920 wide from 0, a
        // tip 200 wide at x 1800 moves to 1720.
        if (pt.x() + size.width() > rcScreen.right() + 1) {
            pt.rx() = rcScreen.right() + 1 - size.width();
        }
        // On a screen 1080 high from 0, a tip 20 high for y 1070 would end at 1106, so it goes to
        // 1070 - 20 - 2 = 1048.
        if (pt.y() + size.height() > rcScreen.bottom() + 1) {
            // Above the point instead of below it.
            pt.ry() = ptGlobal.y() - size.height() - CToolTip::kOffsetX;
        }
        // Done last, so a tip larger than the screen keeps its left and top edges in view.
        pt.rx() = qMax(pt.x(), rcScreen.left());
        pt.ry() = qMax(pt.y(), rcScreen.top());
    }
    return pt;
}

} // namespace

void CToolTip::ShowText(const QPoint& ptGlobal, const QString& strText, QWidget* pWidget)
{
    {
        QMutexLocker lock(&Last().mutex);
        Last().strText = strText;
        Last().pt = ptGlobal;
    }
    QVariantMap mapArgs{{"text", strText}, {"x", ptGlobal.x()}, {"y", ptGlobal.y()}};
    if (pWidget) mapArgs.insert("widget", pWidget->objectName());
    StandIn::Journal::Instance().Record("VantrelGUIToolkit", QStringLiteral("CToolTip::ShowText"), mapArgs);

    CloseTip();
    if (strText.isEmpty()) {
        return;
    }
    QLabel* pTip = NewTip();
    Tip() = pTip;
    pTip->setText(strText);
    pTip->adjustSize();
    pTip->move(TipPlace(ptGlobal, pTip->size()));
    if (pWidget) {
        // The tip goes with the widget it tells about.
        QObject::connect(pWidget, &QObject::destroyed, pTip, [pTip]() {
            // An old label can still exist while a newer tip shows; the test keeps it from closing
            // that one.
            if (Tip() == pTip) {
                CloseTip();
            }
        });
    }
    // A text of 50 characters stays 10000 + 40 * 50 = 12000 ms. With the label as context, the
    // timer does nothing once the label is deleted.
    QTimer::singleShot(kBaseShowMs + kShowMsPerChar * strText.size(), pTip, [pTip]() {
        if (Tip() == pTip) {
            CloseTip();
        }
    });
    pTip->show();
}

void CToolTip::HideText()
{
    Clear();
    CloseTip();
}

QWidget* CToolTip::TipWidget()
{
    QLabel* pTip = Tip().data();
    return pTip && pTip->isVisible() ? pTip : nullptr;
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
