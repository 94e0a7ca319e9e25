#include "controller/playback/BasePlayDisplayWnd.h"

#include <QResizeEvent>

#include "ui/BasePlayWndMenu.h"

namespace VantrelPlayWindow {

CBasePlayDisplayWnd::CBasePlayDisplayWnd(QWidget* pParent) : QFrame(pParent)
{
    setFrameShape(QFrame::NoFrame);
}

CBasePlayDisplayWnd::~CBasePlayDisplayWnd() = default;

void CBasePlayDisplayWnd::SetMenu(CBasePlayWndMenu* pMenu)
{
    m_pMenu = pMenu;
}

void CBasePlayDisplayWnd::SetController(QObject* pController)
{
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

bool CBasePlayDisplayWnd::AddDrawDelegate(CAbstractDrawDelegate*)
{
    return false;
}

CAbstractDrawDelegate* CBasePlayDisplayWnd::FindDrawDelegate(int) const
{
    return nullptr;
}

bool CBasePlayDisplayWnd::IsDrawDelegateOpen(int) const
{
    return false;
}

bool CBasePlayDisplayWnd::OpenDrawDelegate(int)
{
    return false;
}

void CBasePlayDisplayWnd::CloseDrawDelegate(int) {}

void CBasePlayDisplayWnd::ResetDrawDelegate(int) {}

void CBasePlayDisplayWnd::OpenDrawDelegateAndNotify(int) {}

void CBasePlayDisplayWnd::SetDisplayWndSize(int iWidth, int iHeight)
{
    m_iDisplayWidth = iWidth;
    m_iDisplayHeight = iHeight;
    emit SignalPlaybackDisplayWndSizeChanged();
}

void CBasePlayDisplayWnd::GetDisplayWndSize(int& iWidth, int& iHeight) const
{
    iWidth = m_iDisplayWidth;
    iHeight = m_iDisplayHeight;
}

void CBasePlayDisplayWnd::OnCloseAllDraw() {}

void CBasePlayDisplayWnd::OnResetEagleState(bool bState)
{
    emit SignalPlaybackEagleStateChanged(bState);
}

void CBasePlayDisplayWnd::OnPopupMenu() {}

void CBasePlayDisplayWnd::OnSetDisplayRegion(float, float, float, float) {}

void CBasePlayDisplayWnd::OnDigitalZoomChanged(bool bOpened)
{
    if (m_pMenu) {
        m_pMenu->SetDigitalZoomState(bOpened);
    }
}

void CBasePlayDisplayWnd::OnResetDigitalZoomState() {}

void CBasePlayDisplayWnd::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
}

} // namespace VantrelPlayWindow
