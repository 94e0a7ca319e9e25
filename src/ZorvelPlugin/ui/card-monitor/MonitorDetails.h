#pragma once
// The pop-out form of the real-time card log: a frameless window of its own
// with the three views of the current card record, larger than the card
// log's tabs: the card holder (person details, ID card or registered photo,
// captured picture), the captured picture full size, and the record's video.
// The card log creates it hidden, fills it while it is out and hides it
// again when the operator packs it up.
#include <ctime>

#include <QFrame>
#include <QPixmap>
#include <QString>

#include <memory>

#include "common/IDCardInfoStruct.h"

class QLabel;

namespace Ui {
class CMonitorDetails;
}

namespace vantreldesk {
class ICamera;
class IPersonelManager;
}

namespace StatusMonitorPlugin {

class CCreditCardRecordsPlaybackWnd;
class CPicturePreviewDlg;

class CMonitorDetails : public QFrame
{
    Q_OBJECT
public:
    explicit CMonitorDetails(QWidget* parent = nullptr);
    ~CMonitorDetails() override;

    // Holder and pictures cleared, the video link page, playback stopped,
    // the holder tab.
    void Clear();
    // The nine fields empty, the default photos, the registered-photo page.
    void ClearHolderInfo();
    // The captured-picture tab's "disconnected" placeholder.
    void ClearCapturedPicture();
    // The holder of a swipe without ID-card data: person details with the
    // registered photo, then the captured picture. strGUID is the
    // controller that came with the picture address.
    void SetData(const QString& strCardNo, const QString& strPictureUrl, const QString& strGUID);
    // A swipe with ID-card data: the ID card, the person details without
    // photo (the card shows the face), then the captured picture.
    void SetData(const QString& strCardNo, const QString& strPictureUrl, const QString& strGUID,
                 const IDCardInfoStruct& struIDCard);
    // The captured picture of the holder tab, downloaded from the controller
    // (SetData calls it). False when there is nothing to show (no address:
    // the default photo) or the download fails (the failed-picture
    // placeholder, never the picture of an earlier swipe).
    bool ShowCaptured(const QString& strPictureUrl, const QString& strGUID);
    // Page of the holder's photo stack: 0 the ID card, 1 the registered photo.
    void SetStackedIndex(int nIndex);
    // The captured-picture tab: the picture to show, then showing it.
    void SetPictureInfo(const QString& strDeviceGUID, const QString& strPictureUrl);
    void ShowCapturedPicture();
    void ShowPictureNotExists();
    // The video tab's playback window.
    void StartPlayBack(vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd);
    void StopPlayBack();
    // Page of the video stack: 0 the video link, 1 the playback window.
    void SetVideoStackedIndex(int nIndex);
    // Also emits signalCardRecordTabIndexChanged when the tab changes.
    void SetCurrentTab(int nIndex);
    // Check state (Qt::CheckState) of "Show Latest Access Record"; emits nothing.
    void SetAutoSelectState(int nState);

    // The text of an ID type code of the person register (empty for an
    // unknown code).
    static QString GetIDTypeText(int nIDType);

    // For the card log's tests and the screenshots.
    CCreditCardRecordsPlaybackWnd* GetPlaybackWnd() const;
    CPicturePreviewDlg* GetPicturePanel() const { return m_pPicturePanel; }
    int GetCurrentTab() const;
    int GetVideoStackedIndex() const;

signals:
    void signalPackup();
    void signalAutoSelect(bool bSelect);
    void signalCardRecordTabIndexChanged(int nIndex);

public slots:
    void OnAutoSelect();
    void OnMaxSizeClicked();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool FillPerson(vantreldesk::IPersonelManager* pManager, const QString& strCardNo, bool bWithPhoto);
    void ShowRegisteredPhoto(vantreldesk::IPersonelManager* pManager, int nPersonId);
    // The picture scaled to its label from the picture as it came; a
    // placeholder stays as it is.
    void FitRegisteredPhoto();
    void FitCapturedPicture();

    std::unique_ptr<Ui::CMonitorDetails> m_pUi;
    CPicturePreviewDlg* m_pPicturePanel = nullptr;
    // The pictures as they came, unscaled (null while a placeholder shows):
    // the registered photo is stretched to its label, the captured picture
    // keeps its aspect ratio.
    QPixmap m_pixRegister;
    QPixmap m_pixSnap;
};

} // namespace StatusMonitorPlugin
