#include "PlayVideoDlg.h"

#include <QPushButton>

#include "CreditCardRecordsPlaybackWnd.h"
#include "ui_PlayVideoDlg.h"

namespace StatusMonitorPlugin {

CPlayVideoDlg::CPlayVideoDlg(QWidget* parent)
    : VantrelGUIToolkit::CBaseDialog(parent)
    , m_pUi(new Ui::DlgVideoPlay)
{
    m_pUi->setupUi(GetSetUpUiWidget());

    SetCloseBtnVisible(true);
    SetTitle(tr("Video"));
    setFixedSize(800, 700);

    // The card log opens this dialog on a double click of its own video; the
    // dialog's video reports none.
    m_pUi->m_pWidgetPlayVideo->SetDoubleClickDisabled(true);

    // The close button runs OnClose() and nothing else of the dialog.
    QPushButton* pBtnClose = GetCloseBtn();
    disconnect(pBtnClose, &QPushButton::clicked, this, nullptr);
    connect(pBtnClose, &QPushButton::clicked, this, &CPlayVideoDlg::OnClose);
}

CPlayVideoDlg::~CPlayVideoDlg()
{
    // The playback window goes while the dialog is still whole: stopping a
    // pane that plays back shows its live window again for a moment, which
    // must not happen under widgets that are being torn down.
    delete m_pUi->m_pWidgetPlayVideo;
    m_pUi->m_pWidgetPlayVideo = nullptr;
}

void CPlayVideoDlg::StartPlayBack(vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd)
{
    if (!pCamera) {
        return;
    }
    m_pUi->m_pWidgetPlayVideo->StartPlayBack(pCamera, tmStart, tmEnd);
}

CCreditCardRecordsPlaybackWnd* CPlayVideoDlg::GetPlaybackWnd() const
{
    return m_pUi->m_pWidgetPlayVideo;
}

void CPlayVideoDlg::OnClose()
{
    m_pUi->m_pWidgetPlayVideo->StopPlayBack();
    close();
}

} // namespace StatusMonitorPlugin
