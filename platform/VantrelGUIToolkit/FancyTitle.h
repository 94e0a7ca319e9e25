#pragma once
// The title bar of a frameless window that draws its own: dragging it moves
// the window, and a double click on it (once switched on) maximizes the
// window or restores it. The window's size state is read through the
// CWidgetSizeFactory base, which also sees the state this bar set.
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "WidgetSizeFactory.h"

namespace VantrelGUIToolkit {

class CFancyTitle : public QFrame, public CWidgetSizeFactory
{
    Q_OBJECT
public:
    explicit CFancyTitle(QWidget* parent = nullptr);
    ~CFancyTitle() override;

    // Whether a double click on the bar maximizes or restores its window
    // (off until switched on).
    void SetOpenDoubleClickEnable(bool bEnable);
    bool IsOpenDoubleClickEnabled() const { return m_bDoubleClickEnabled; }

signals:
    // The bar maximized or restored its window.
    void SignalWndSizeStatusChanged();

public slots:
    // What a double click does, whether or not it is switched on: a
    // maximized or full-screen window goes back to its normal size, a
    // normal one is maximized.
    void OnImitateDoubleClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    void Maximize(QWidget* pWindow);
    void Restore(QWidget* pWindow);

    bool m_bDoubleClickEnabled = false;
    bool m_bDragging = false;
    QPoint m_ptDragOffset;
    // The window as it was before it was maximized: a window of fixed size
    // gets its size limits back when restored.
    QRect m_rcNormal;
    QSize m_sizeNormalMin;
    QSize m_sizeNormalMax;
};

} // namespace VantrelGUIToolkit
