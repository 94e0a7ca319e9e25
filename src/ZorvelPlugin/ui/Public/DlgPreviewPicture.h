#pragma once
// The modal picture preview: one picture at a fixed size, with the optional
// "Capture Again" and "Open Door" buttons of a manual capture. It only shows
// pictures and reports the buttons by signals.
#include <QPixmap>
#include <QString>

#include <VantrelGUIToolkit/BaseDialog.h>

#include <memory>

namespace Ui {
class DlgPreviewPicture;
}

namespace StatusMonitorPlugin {

class CDlgPreviewPicture : public VantrelGUIToolkit::CBaseDialog
{
    Q_OBJECT
public:
    CDlgPreviewPicture(const QPixmap& pixmap, QWidget* parent);
    ~CDlgPreviewPicture() override;

    void SetCaptureBtnVisible(bool bVisible);
    void SetOpenDoorBtnVisible(bool bVisible);

signals:
    void SignalOpenDoor();
    void SignalCapture();

public slots:
    void OnCaptureBtnClicked();
    void OnOpenDoorBtnClicked();
    // Shows the picture stored at the path, or the failure picture when the
    // path is empty or holds no picture.
    void OnRefreshCapture(QString strPicPath);

private:
    std::unique_ptr<Ui::DlgPreviewPicture> m_pUi;
};

} // namespace StatusMonitorPlugin
