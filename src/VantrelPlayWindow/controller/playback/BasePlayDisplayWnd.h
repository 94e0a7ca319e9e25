#pragma once
// The bare surface a playback controller plays into: a frameless QFrame whose
// native window goes to the playback library. It holds guarded pointers to
// the controller and to the playback menu shown over it (neither owned), the
// draw delegates that draw over the picture (switched on and off by type
// code, at most one drawing at a time), and hands a zoom region chosen by a
// delegate on to the controller.
#include <QFrame>
#include <QPointer>
#include <QVector>

class QResizeEvent;

namespace VantrelPlayWindow {

class CAbstractDrawDelegate;
class CBasePlayWndMenu;

class CBasePlayDisplayWnd : public QFrame
{
    Q_OBJECT
public:
    explicit CBasePlayDisplayWnd(QWidget* pParent);
    // Closes every draw (unregistering the draw callback waits for a draw in
    // progress), then disconnects the controller from this window.
    ~CBasePlayDisplayWnd() override;

    virtual void SetMenu(CBasePlayWndMenu* pMenu);
    virtual void SetController(QObject* pController);

    // Null when none was set or it has gone.
    QObject* GetController() const;
    CBasePlayWndMenu* GetMenu() const;

    // Adds the delegate once (the zoom signals of a digital zoom delegate are
    // connected on that first add); true when it is in the list. A null
    // delegate is refused (false).
    bool AddDrawDelegate(CAbstractDrawDelegate* pDelegate);
    // The first live delegate of the type; null when there is none.
    CAbstractDrawDelegate* FindDrawDelegate(int iType) const;
    bool IsDrawDelegateOpen(int iType) const;
    // Needs a live controller; closes every draw, then registers the
    // delegate's drawing and opens it on this window.
    bool OpenDrawDelegate(int iType);
    void CloseDrawDelegate(int iType);
    void ResetDrawDelegate(int iType);
    void OpenDrawDelegateAndNotify(int iType);

    // The size the temperature read-out works in; kept equal to the widget's
    // size by resizeEvent.
    void SetDisplayWndSize(int iWidth, int iHeight);
    void GetDisplayWndSize(int& iWidth, int& iHeight) const;

signals:
    void SignalPlaybackDisplayWndSizeChanged();
    void SignalPlaybackEagleStateChanged(bool bState);

public slots:
    void OnCloseAllDraw();
    void OnResetEagleState(bool bState);
    void OnPopupMenu();
    // Fractions of the picture; -1 in all four: the whole picture. A region
    // the controller refuses resets the zoom and shows the whole picture.
    void OnSetDisplayRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void OnDigitalZoomChanged(bool bOpened);
    // Forgets the zoom rectangles; the region shown stays.
    void OnResetDigitalZoomState();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QPointer<CBasePlayWndMenu> m_pMenu;
    QPointer<QObject> m_pController;
    QVector<QPointer<CAbstractDrawDelegate>> m_vecDrawDelegates;
    int m_iDisplayWidth = 0;
    int m_iDisplayHeight = 0;
};

} // namespace VantrelPlayWindow
