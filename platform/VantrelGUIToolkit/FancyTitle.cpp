/*
 * Lets a title bar frame drag its top-level window and switch it between maximized and normal. A
 * left press records the grip offset, moves apply it and the release ends the drag; a double click
 * toggles the size instead. Maximize saves the geometry and size limits that Restore puts back.
 */
#include "FancyTitle.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace VantrelGUIToolkit {

CFancyTitle::CFancyTitle(QWidget* parent) : QFrame(parent)
{
}

CFancyTitle::~CFancyTitle() = default;

void CFancyTitle::SetOpenDoubleClickEnable(bool bEnable)
{
    m_bDoubleClickEnabled = bEnable;
}

// Toggles even when double clicks are disabled, since only the mouse handler checks that flag.
void CFancyTitle::OnImitateDoubleClick()
{
    QWidget* pWindow = window();
    if (IsMaximized(pWindow) || IsFullScreen(pWindow)) {
        Restore(pWindow);
    } else {
        Maximize(pWindow);
    }
    emit SignalWndSizeStatusChanged();
}

void CFancyTitle::Maximize(QWidget* pWindow)
{
    m_rcNormal = pWindow->geometry();
    m_sizeNormalMin = pWindow->minimumSize();
    m_sizeNormalMax = pWindow->maximumSize();
    // A window of fixed size could not grow to the screen.
    pWindow->setMinimumSize(0, 0);
    pWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    SetRecordedWindowState(pWindow, Qt::WindowMaximized);
    pWindow->showMaximized();
}

void CFancyTitle::Restore(QWidget* pWindow)
{
    SetRecordedWindowState(pWindow, Qt::WindowNoState);
    pWindow->showNormal();
    // Limits return before the geometry, so the saved rectangle is applied under the limits it
    // had.
    if (m_sizeNormalMin.isValid()) {
        pWindow->setMinimumSize(m_sizeNormalMin);
        pWindow->setMaximumSize(m_sizeNormalMax);
    }
    if (m_rcNormal.isValid()) {
        pWindow->setGeometry(m_rcNormal);
    }
}

void CFancyTitle::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (m_bDoubleClickEnabled && pEvent->button() == Qt::LeftButton) {
        // The first press of the double click may have started a drag, which would go on to move
        // the maximized window.
        m_bDragging = false;
        OnImitateDoubleClick();
        pEvent->accept();
        return;
    }
    QFrame::mouseDoubleClickEvent(pEvent);
}

void CFancyTitle::mousePressEvent(QMouseEvent* pEvent)
{
    QWidget* pWindow = window();
    if (pEvent->button() == Qt::LeftButton && pWindow != this && !IsMaximized(pWindow) && !IsFullScreen(pWindow)) {
        m_bDragging = true;
        // Pressing at (520, 310) with the frame at (500, 300) stores (20, 10); moving to (600,
        // 400) then puts the window at (580, 390).
        m_ptDragOffset = pEvent->globalPos() - pWindow->frameGeometry().topLeft();
        pEvent->accept();
        return;
    }
    QFrame::mousePressEvent(pEvent);
}

void CFancyTitle::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bDragging && (pEvent->buttons() & Qt::LeftButton)) {
        window()->move(pEvent->globalPos() - m_ptDragOffset);
        pEvent->accept();
        return;
    }
    QFrame::mouseMoveEvent(pEvent);
}

void CFancyTitle::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        m_bDragging = false;
    }
    QFrame::mouseReleaseEvent(pEvent);
}

} // namespace VantrelGUIToolkit
