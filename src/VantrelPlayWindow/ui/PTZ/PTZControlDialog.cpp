#include "ui/PTZ/PTZControlDialog.h"

#include <string>

#include <QPushButton>

#include <VantrelGUIToolkit/File.h>

#include "ui/PTZ/PTZControlWnd.h"

namespace {

const char* const kPlayWindowStyle = ":/VantrelDesk/Qss/Qss/VantrelPlayWindow/VantrelPlayWindow.qss";
// A fixed text, the same in every language.
const char* const kTitle = "PTZ";

} // namespace

CPTZControlDialog::CPTZControlDialog(QWidget* pParent)
    : VantrelGUIToolkit::CBaseDialog(pParent)
{
    // The dialog's panel: no fisheye-cruise layout, no fisheye mode, no ability cache.
    m_pPTZControlWnd = new CPTZControlWnd(GetSetUpUiWidget(), false, false, false);
    SetContentWnd(m_pPTZControlWnd);
    setFixedSize(kWidth, kHeight);
    setStyleSheet(VantrelGUIToolkit::CFile::ReadAll(QString::fromLatin1(kPlayWindowStyle)));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SetTitle(QString::fromLatin1(kTitle));
    SetCloseBtnVisible(true);
    // The toolkit's own close handling gives way to the dialog's.
    disconnect(GetCloseBtn(), &QPushButton::clicked, this, nullptr);
    connect(GetCloseBtn(), &QPushButton::clicked, this, &CPTZControlDialog::OnClickedCloseBtn);
}

// The panel goes with its parent widget.
CPTZControlDialog::~CPTZControlDialog() = default;

void CPTZControlDialog::OnClickedCloseBtn()
{
    // The panel's own connection switches 3D positioning off, and an attached on-screen controller
    // leaves its mode.
    if (m_pPTZControlWnd->IsOpen3DPos()) {
        emit m_pPTZControlWnd->SignalPTZWndClosed();
    }
    m_pPTZControlWnd->SetCamera(nullptr, std::string());
    hide();
}
