#pragma once
// Digital zoom over the playback picture: with the delegate open on a
// display window, a rectangle dragged to the right and downwards with the
// left button, or the vertical wheel, chooses the part of the picture to
// show (SignalDigitalZoomRegion, fractions of the picture, -1 x 4 the whole
// picture); a click, or a drag to the left or upwards, returns to the whole
// picture. A rectangle showing 32 window pixels or fewer in either direction
// is refused. While a drag runs, the rubber band is drawn over the frames.
//
// The event filter never consumes an event: the window gets every event too.
//
// Threads: Draw runs on the playback library's frame thread and reads the
// window rectangle and the drag corners under m_mutex; every writer of
// those takes it too. The zoom and saved rectangles and the pressed flag
// belong to the GUI thread.
#include <QMutex>
#include <QPointF>
#include <QPointer>
#include <QRect>

#include "controller/playback/AbstractDrawDelegate.h"

class QCursor;
class QMouseEvent;
class QWheelEvent;

namespace VantrelPlayWindow {

class CDigitalZoomDelegate : public CAbstractDrawDelegate
{
    Q_OBJECT
public:
    // The rubber band's colour, 0x00BBGGRR.
    static constexpr COLORREF kRubberBandColor = RGB(172, 168, 168);
    // A zoom rectangle must show more window pixels than this each way.
    static constexpr float kMinZoomPixels = 32.0f;
    // One wheel step moves each edge by this part of the rectangle's span.
    static constexpr double kWheelSteps = 50.0;
    // An edge closer than this to the picture's edge is on it.
    static constexpr double kBorderTolerance = 0.001;
    // The zoom cursor's image and hot spot.
    static const char* const kZoomCursorFile;
    static constexpr int kZoomCursorHotX = 11;
    static constexpr int kZoomCursorHotY = 11;

    explicit CDigitalZoomDelegate(QObject* pParent);
    ~CDigitalZoomDelegate() override;

    int GetType() const override;
    bool Open(QWidget* pWnd) override;
    void Close() override;
    bool IsOpen() const override;
    void OnOpened() override;
    void Reset() override;
    void Draw(long nPort, HDC hDC, long nUser) override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void SignalDigitalZoomChanged(bool bOpened);
    void SignalDigitalZoomRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);

private:
    void OnMousePress(const QMouseEvent* pEvent);
    void OnMouseRelease(const QMouseEvent* pEvent);
    void OnMouseMove(const QMouseEvent* pEvent);
    void OnWheel(const QWheelEvent* pEvent);

    // Both edges of the fraction rectangle show more than kMinZoomPixels of
    // the window.
    bool CheckSize(double dLeft, double dTop, double dRight, double dBottom) const;
    // The zoom rectangle touches an edge of the picture.
    bool IsOnBorder() const;
    // Keeps the zoom rectangle's bottom-right within the picture and within
    // the saved rectangle, when one is set.
    void ClampEnd();
    // Emits the zoom rectangle and saves it when the size check accepts it;
    // restores the saved one otherwise. bSave: copy it to the saved one.
    bool OfferZoom(bool bSave);
    // The rubber band's corners in window pixels, with m_mutex held; false
    // when no band is shown.
    bool BandCorners(int* pX1, int* pY1, int* pX2, int* pY2) const;
    static QCursor ZoomCursor();

    QPointer<QWidget> m_pWnd;
    QPointF m_ptZoomTopLeft;
    QPointF m_ptZoomBottomRight;
    QPointF m_ptSavedTopLeft;
    QPointF m_ptSavedBottomRight;
    bool m_bPressed = false;
    QPointF m_ptPress;
    QRect m_rcWnd;
    mutable QMutex m_mutex;
    QPointF m_ptDragStart;
    QPointF m_ptDragEnd;
};

} // namespace VantrelPlayWindow
