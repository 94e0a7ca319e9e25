/*
 * Lays a native, mouse-transparent widget over the window and paints the sink's newest frame on
 * it. An event filter on the window calls Follow, which copies geometry and visibility, restores
 * the stacking and tells the sink the size to scale to. The sink is held weakly, since it deletes
 * the surface when it goes.
 */
#include "LiveSurface.h"

#include <QEvent>
#include <QPainter>
#include <QWindow>

#include "LiveSink.h"

namespace sim { namespace video {

// A top-level window gets the surface as its child; any other window gets it as a sibling, which
// needs a parent widget.
CLiveSurface::CLiveSurface(QWidget* pWindow, const std::shared_ptr<CLiveSink>& pSink)
    : QWidget(pWindow->isWindow() ? pWindow : pWindow->parentWidget()),
      m_pWindow(pWindow),
      m_pSink(pSink),
      m_bInside(pWindow->isWindow())
{
    setObjectName(QStringLiteral("LiveSurface"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt clears nothing beforehand, so paintEvent has to cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Has to be set before the native window is made, or the ancestors would become native too.
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    // The native window is made now, so that it can be told to let the
    // mouse through to the window below (the window system delivers
    // presses to the topmost native window otherwise).
    winId();
    if (QWindow* pHandle = windowHandle()) {
        pHandle->setFlag(Qt::WindowTransparentForInput);
    }
    pWindow->installEventFilter(this);
    // A sibling surface is not destroyed as a child of the window, so it is tied to the window's
    // end here.
    connect(pWindow, &QObject::destroyed, this, &QObject::deleteLater);
    Follow();
}

CLiveSurface::~CLiveSurface()
{
    // Empty when the sink itself is deleting the surface.
    if (std::shared_ptr<CLiveSink> pSink = m_pSink.lock()) {
        pSink->SurfaceGone();
    }
    if (m_pWindow) {
        m_pWindow->removeEventFilter(this);
    }
}

bool CLiveSurface::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pWindow) {
        switch (pEvent->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::ZOrderChange:
            Follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void CLiveSurface::Follow()
{
    if (!m_pWindow) {
        return;
    }
    if (m_bInside) {
        setGeometry(m_pWindow->rect());
        setVisible(true);
        // Keeps the window's other children above the picture.
        lower();
    } else {
        setGeometry(m_pWindow->geometry());
        // Asks for the window's own hidden state: isVisible would also be false when just a parent
        // is hidden.
        setVisible(!m_pWindow->isHidden());
        PlaceAbove();
    }
    if (std::shared_ptr<CLiveSink> pSink = m_pSink.lock()) {
        pSink->SetTargetSize(m_pWindow->size());
    }
}

void CLiveSurface::PlaceAbove()
{
    QWidget* pParent = parentWidget();
    if (!pParent) {
        return;
    }
    // Widgets stack in the order of their parent's children: the surface
    // goes right after the window, under whatever came above the window.
    const QObjectList& lstChildren = pParent->children();
    const int nWindow = lstChildren.indexOf(m_pWindow.data());
    // With children A, window, B, surface, the surface goes under B and the next call finds it in
    // place. If the window is not in the list, the index starts at 0 and the loop ends at once.
    for (int i = nWindow + 1; i >= 1 && i < lstChildren.size(); ++i) {
        QWidget* pNext = qobject_cast<QWidget*>(lstChildren.at(i));
        if (pNext == this) {
            return;   // already just above
        }
        // Layouts and separate windows among the children take no part in the stacking.
        if (pNext && !pNext->isWindow()) {
            stackUnder(pNext);
            return;
        }
    }
    raise();
}

void CLiveSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    std::shared_ptr<CLiveSink> pSink = m_pSink.lock();
    // Taking the frame is what counts it as painted.
    const QImage frame = pSink ? pSink->TakeFrameForPaint() : QImage();
    if (frame.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // Sizes differ when the window was resized after the frame was made; it is stretched until a
    // new one comes.
    if (frame.size() == size()) {
        painter.drawImage(0, 0, frame);
    } else {
        painter.drawImage(rect(), frame);
    }
}

}} // namespace sim::video
