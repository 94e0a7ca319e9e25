/*
 * Links a playback controller to the delegates that paint over its picture. Opening a delegate
 * closes the others, registers one shared callback with the controller and passes the delegate's
 * address as its user value; closing takes the callback away before the delegate itself is closed.
 * Zoom signals run the other way, from the delegate through this window to the controller's
 * display region and to the menu. Controller, menu and delegates can disappear at different times,
 * so they are held in guarded pointers and tested before use.
 */
#include "controller/playback/BasePlayDisplayWnd.h"

#include <cstdint>

#include <QCursor>
#include <QResizeEvent>

#include "controller/playback/AbstractDrawDelegate.h"
#include "controller/playback/AbstractPlaybackController.h"
#include "controller/playback/DigitalZoomDelegate.h"
#include "ui/BasePlayWndMenu.h"

namespace VantrelPlayWindow {

namespace {

// The user value of the draw callback: the delegate's address.
long DrawUser(CAbstractDrawDelegate* pDelegate)
{
    return static_cast<long>(reinterpret_cast<intptr_t>(pDelegate));
}

} // namespace

CBasePlayDisplayWnd::CBasePlayDisplayWnd(QWidget* pParent) : QFrame(pParent)
{
    setFrameShape(QFrame::NoFrame);
}

CBasePlayDisplayWnd::~CBasePlayDisplayWnd()
{
    // The delegates and the controller are children of the derived window
    // and outlive this destructor: no draw may reach a delegate once they go,
    // and nothing they send may reach this half-destroyed window.
    OnCloseAllDraw();
    // QObject drops connections itself, but only in its own destructor, when the members of this
    // class are already gone.
    for (const QPointer<CAbstractDrawDelegate>& pDelegate : qAsConst(m_vecDrawDelegates)) {
        if (pDelegate) {
            disconnect(pDelegate, nullptr, this, nullptr);
        }
    }
    if (m_pController) {
        disconnect(m_pController, nullptr, this, nullptr);
        disconnect(this, nullptr, m_pController, nullptr);
    }
}

void CBasePlayDisplayWnd::SetMenu(CBasePlayWndMenu* pMenu)
{
    m_pMenu = pMenu;
}

void CBasePlayDisplayWnd::SetController(QObject* pController)
{
    // A plain QObject is accepted here. The methods that need playback cast it to
    // CAbstractPlaybackController and leave out the controller's part when the cast fails.
    m_pController = pController;
}

QObject* CBasePlayDisplayWnd::GetController() const
{
    return m_pController.data();
}

CBasePlayWndMenu* CBasePlayDisplayWnd::GetMenu() const
{
    return m_pMenu.data();
}

bool CBasePlayDisplayWnd::AddDrawDelegate(CAbstractDrawDelegate* pDelegate)
{
    if (!pDelegate) {
        return false;
    }
    for (const QPointer<CAbstractDrawDelegate>& pHeld : qAsConst(m_vecDrawDelegates)) {
        if (pHeld == pDelegate) {
            // Returning before the connects below keeps a repeated add from delivering each zoom
            // change twice.
            return true;
        }
    }
    // An entry is not taken out when its delegate is destroyed; it turns null, so the loops that
    // use the entries test them.
    m_vecDrawDelegates.append(pDelegate);
    if (pDelegate->GetType() == DrawDelegateDigitalZoom) {
        if (auto* pZoom = qobject_cast<CDigitalZoomDelegate*>(pDelegate)) {
            connect(pZoom, &CDigitalZoomDelegate::SignalDigitalZoomRegion, this,
                    &CBasePlayDisplayWnd::OnSetDisplayRegion);
            connect(pZoom, &CDigitalZoomDelegate::SignalDigitalZoomChanged, this,
                    &CBasePlayDisplayWnd::OnDigitalZoomChanged);
        }
    }
    return true;
}

CAbstractDrawDelegate* CBasePlayDisplayWnd::FindDrawDelegate(int iType) const
{
    for (const QPointer<CAbstractDrawDelegate>& pDelegate : m_vecDrawDelegates) {
        if (pDelegate && pDelegate->GetType() == iType) {
            return pDelegate.data();
        }
    }
    return nullptr;
}

bool CBasePlayDisplayWnd::IsDrawDelegateOpen(int iType) const
{
    CAbstractDrawDelegate* pDelegate = FindDrawDelegate(iType);
    return pDelegate && pDelegate->IsOpen();
}

bool CBasePlayDisplayWnd::OpenDrawDelegate(int iType)
{
    auto* pController = qobject_cast<CAbstractPlaybackController*>(m_pController.data());
    if (!pController) {
        return false;
    }
    // Draws are closed before the lookup, so asking for a type that is not in the list still ends
    // the current drawing and returns false. Without a controller nothing is closed.
    OnCloseAllDraw();
    CAbstractDrawDelegate* pDelegate = FindDrawDelegate(iType);
    if (!pDelegate) {
        return false;
    }
    pController->RegisterDrawFun(&PlaybackDrawCallback, DrawUser(pDelegate), 0);
    return pDelegate->Open(this);
}

void CBasePlayDisplayWnd::CloseDrawDelegate(int iType)
{
    CAbstractDrawDelegate* pDelegate = FindDrawDelegate(iType);
    if (!pDelegate) {
        return;
    }
    if (auto* pController = qobject_cast<CAbstractPlaybackController*>(m_pController.data())) {
        // Unregistered first, so that no draw is sent to the delegate while it closes.
        pController->RegisterDrawFun(nullptr, 0, 0);
    }
    pDelegate->Close();
}

void CBasePlayDisplayWnd::ResetDrawDelegate(int iType)
{
    if (CAbstractDrawDelegate* pDelegate = FindDrawDelegate(iType)) {
        pDelegate->Reset();
    }
}

void CBasePlayDisplayWnd::OpenDrawDelegateAndNotify(int iType)
{
    OpenDrawDelegate(iType);
    if (CAbstractDrawDelegate* pDelegate = FindDrawDelegate(iType)) {
        pDelegate->OnOpened();
    }
}

void CBasePlayDisplayWnd::SetDisplayWndSize(int iWidth, int iHeight)
{
    // The members are written before the signal, so a slot that calls GetDisplayWndSize reads the
    // new size. The signal is sent even when the size is unchanged.
    m_iDisplayWidth = iWidth;
    m_iDisplayHeight = iHeight;
    emit SignalPlaybackDisplayWndSizeChanged();
}

void CBasePlayDisplayWnd::GetDisplayWndSize(int& iWidth, int& iHeight) const
{
    iWidth = m_iDisplayWidth;
    iHeight = m_iDisplayHeight;
}

void CBasePlayDisplayWnd::OnCloseAllDraw()
{
    // Walks a copy: closing a delegate signals this window and the menu.
    const QVector<QPointer<CAbstractDrawDelegate>> vecDelegates = m_vecDrawDelegates;
    for (const QPointer<CAbstractDrawDelegate>& pDelegate : vecDelegates) {
        if (!pDelegate) {
            continue;
        }
        // Looked up again for each delegate, since slots run by the previous Close may have
        // changed the controller.
        if (auto* pController = qobject_cast<CAbstractPlaybackController*>(m_pController.data())) {
            pController->RegisterDrawFun(nullptr, 0, 0);
        }
        pDelegate->Close();
    }
}

void CBasePlayDisplayWnd::OnResetEagleState(bool bState)
{
    emit SignalPlaybackEagleStateChanged(bState);
}

void CBasePlayDisplayWnd::OnPopupMenu()
{
    if (m_pMenu) {
        m_pMenu->PopupMenu(QCursor::pos());
    }
}

void CBasePlayDisplayWnd::OnSetDisplayRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer)
{
    auto* pController = qobject_cast<CAbstractPlaybackController*>(m_pController.data());
    if (!pController) {
        return;
    }
    if (pController->SetDisplayRegion(fLefPer, fTopPer, fRightPer, fBottomPer)) {
        return;
    }
    // The rectangles go first and the whole picture is asked for second, so that delegate and
    // picture agree again. Calling the controller directly, not this slot, keeps a second refusal
    // from running this branch again.
    ResetDrawDelegate(DrawDelegateDigitalZoom);
    pController->SetDisplayRegion(-1.0f, -1.0f, -1.0f, -1.0f);
}

void CBasePlayDisplayWnd::OnDigitalZoomChanged(bool bOpened)
{
    if (m_pMenu) {
        m_pMenu->SetDigitalZoomState(bOpened);
    }
}

void CBasePlayDisplayWnd::OnResetDigitalZoomState()
{
    ResetDrawDelegate(DrawDelegateDigitalZoom);
}

void CBasePlayDisplayWnd::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    SetDisplayWndSize(pEvent->size().width(), pEvent->size().height());
}

} // namespace VantrelPlayWindow
