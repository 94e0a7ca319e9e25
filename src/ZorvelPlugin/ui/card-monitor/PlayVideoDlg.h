#pragma once
// The "Video" dialog: the card log's larger view of a swipe's video. It plays
// back the same camera and span as the card log's video tab in a card-record
// playback window of its own; a double click on that video reports nothing,
// and the close button stops the playback before the dialog closes.
#include <ctime>
#include <memory>

#include <VantrelGUIToolkit/BaseDialog.h>

namespace Ui {
class DlgVideoPlay;
}

namespace vantreldesk {
class ICamera;
}

namespace StatusMonitorPlugin {

class CCreditCardRecordsPlaybackWnd;

class CPlayVideoDlg : public VantrelGUIToolkit::CBaseDialog
{
    Q_OBJECT
public:
    explicit CPlayVideoDlg(QWidget* parent = nullptr);
    ~CPlayVideoDlg() override;

    // Plays back the camera over [tmStart, tmEnd]; a null camera changes nothing.
    void StartPlayBack(vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd);

    // The dialog's playback window.
    CCreditCardRecordsPlaybackWnd* GetPlaybackWnd() const;

public slots:
    // Stops the playback, then closes the dialog.
    void OnClose();

private:
    std::unique_ptr<Ui::DlgVideoPlay> m_pUi;
};

} // namespace StatusMonitorPlugin
