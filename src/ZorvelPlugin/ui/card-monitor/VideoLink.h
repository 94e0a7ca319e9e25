#pragma once
// The video link page: shown in a video stack in place of the playback
// window until a record's video plays. It shows the disconnected-camera
// picture, "Camrea Disconnect." and a "Video Link" button that asks the
// host for its event management frame.
#include <QFrame>

#include <memory>

namespace Ui {
class CVideoLinkWidget;
}

namespace StatusMonitorPlugin {

class CVideoLink : public QFrame
{
    Q_OBJECT
public:
    explicit CVideoLink(QWidget* parent = nullptr);
    ~CVideoLink() override;

private:
    std::unique_ptr<Ui::CVideoLinkWidget> m_pUi;
};

} // namespace StatusMonitorPlugin
