#pragma once
// The captured-picture view of the card log and of the monitor details
// window: it downloads the picture that an access controller took at a card
// swipe and shows it scaled to the panel, or one of two placeholders when
// there is nothing to show. A double click on it passes the picture on.
#include <QByteArray>
#include <QFrame>
#include <QPixmap>
#include <QString>

#include <memory>

namespace Ui {
class CPicturePreviewDlg;
}

namespace StatusMonitorPlugin {

class CPicturePreviewDlg : public QFrame
{
    Q_OBJECT
public:
    explicit CPicturePreviewDlg(QWidget* parent = nullptr);
    ~CPicturePreviewDlg() override;

    // "Disconnectd Camera." placeholder.
    void Clear();
    // "The picture preview is not exists." placeholder.
    void ShowPictureNotExists();
    // Keeps the controller and the picture's address for ShowPicture().
    void SetPictureInfo(const QString& strDeviceGUID, const QString& strPictureUrl);
    // Downloads and shows the kept picture; false (with the not-exists
    // placeholder) when it cannot be had.
    bool ShowPicture();
    // Downloads a picture from a controller into baPicture (the bytes the
    // controller returned, checked against the buffer).
    bool GetPicture(const QString& strDeviceGUID, const QString& strPictureUrl, QByteArray& baPicture);

    // The device SDK's buffer for one picture.
    static const unsigned int kPictureBufferSize = 3145728;

    QSize minimumSizeHint() const override;

signals:
    void SignalPictureDoubleClicked(QPixmap pPixmap);

public slots:
    void OnPictureDoubleClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPlaceholder(const QString& strPixmap, const QString& strText);
    // The area the picture fills: the panel, less the layout's spacing.
    QSize PictureArea() const;
    void FitPicture();

    std::unique_ptr<Ui::CPicturePreviewDlg> m_pUi;
    QString m_strDeviceGUID;
    QString m_strPictureUrl;
    bool m_bPictureShown = false;
    QPixmap m_pixmap;
};

} // namespace StatusMonitorPlugin
