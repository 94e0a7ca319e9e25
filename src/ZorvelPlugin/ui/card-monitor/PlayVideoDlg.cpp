#include "PlayVideoDlg.h"

// The form comes with the playback window; until then the dialog is an empty frame.
namespace Ui {
class DlgVideoPlay
{
};
} // namespace Ui

namespace StatusMonitorPlugin {

CPlayVideoDlg::CPlayVideoDlg(QWidget* parent)
    : VantrelGUIToolkit::CBaseDialog(parent)
{
    SetCloseBtnVisible(true);
    SetTitle(tr("Video"));
    setFixedSize(800, 700);
}

CPlayVideoDlg::~CPlayVideoDlg() = default;

void CPlayVideoDlg::StartPlayBack(vantreldesk::ICamera*, time_t, time_t) {}

CCreditCardRecordsPlaybackWnd* CPlayVideoDlg::GetPlaybackWnd() const
{
    return nullptr;
}

void CPlayVideoDlg::OnClose()
{
    close();
}

} // namespace StatusMonitorPlugin
