#pragma once
// The widget that shows a window's live stream: a mouse-transparent widget
// with the window's geometry and visibility, stacked just above it (inside
// it when the window is a top-level one), following it through an event
// filter. It paints the newest frame of its sink.
#include <memory>

#include <QPointer>
#include <QWidget>

namespace sim { namespace video {

class CLiveSink;

class CLiveSurface : public QWidget
{
    Q_OBJECT
public:
    // The surface gets a native window of its own; the window's ancestors
    // stay as they are.
    CLiveSurface(QWidget* pWindow, const std::shared_ptr<CLiveSink>& pSink);
    ~CLiveSurface() override;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void Follow();        // geometry, visibility and stacking of the window
    void PlaceAbove();

    QPointer<QWidget> m_pWindow;
    std::weak_ptr<CLiveSink> m_pSink;
    bool m_bInside = false;   // a child of the window (a top-level window)
};

}} // namespace sim::video
