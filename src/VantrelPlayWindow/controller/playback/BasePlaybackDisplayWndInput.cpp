// Mouse, wheel, touch and paint over the playback picture.
#include "controller/playback/BasePlaybackDisplayWnd.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>

namespace VantrelPlayWindow {

bool CBasePlaybackDisplayWnd::event(QEvent* pEvent)
{
    return QFrame::event(pEvent);
}

void CBasePlaybackDisplayWnd::mousePressEvent(QMouseEvent* pEvent)
{
    CBasePlayDisplayWnd::mousePressEvent(pEvent);
}

void CBasePlaybackDisplayWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    CBasePlayDisplayWnd::mouseReleaseEvent(pEvent);
}

void CBasePlaybackDisplayWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    CBasePlayDisplayWnd::mouseMoveEvent(pEvent);
}

void CBasePlaybackDisplayWnd::wheelEvent(QWheelEvent* pEvent)
{
    CBasePlayDisplayWnd::wheelEvent(pEvent);
}

void CBasePlaybackDisplayWnd::paintEvent(QPaintEvent* pEvent)
{
    CBasePlayDisplayWnd::paintEvent(pEvent);
}

void CBasePlaybackDisplayWnd::OnPlaybackDisplayWndSizeChanged()
{
}

} // namespace VantrelPlayWindow
