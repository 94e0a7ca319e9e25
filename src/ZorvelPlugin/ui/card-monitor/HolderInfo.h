#pragma once
// A collapsible strip that shows the holder of a card: a dark title bar with
// a show/hide button and, below it, the holder's ID card view or registered
// photo, the picture the access controller captured at the swipe, and nine
// details of the person from the host's person register.
#include <memory>

#include <QFrame>
#include <QPixmap>
#include <QString>

#include "common/IDCardInfoStruct.h"

class QLabel;

namespace Ui {
class HolderInfo;
}

namespace StatusMonitorPlugin {

class CHolderInfo : public QFrame
{
    Q_OBJECT
public:
    explicit CHolderInfo(QWidget* parent = nullptr);
    ~CHolderInfo() override;

    // Empty fields, the default photo in both pictures, the registered-photo page.
    void Clear();
    // The person of a card with the registered photo, then the captured picture.
    void SetData(const QString& strCardNo, const QString& strPictureUrl, const QString& strDeviceGUID);
    // The same with an ID card: the ID card view instead of the registered photo.
    void SetData(const QString& strCardNo, const QString& strPictureUrl, const QString& strDeviceGUID,
                 const IDCardInfoStruct& struIDCard);
    // 0 the ID card view, 1 the registered photo.
    void SetStackedIndex(int nIndex);
    bool IsHolderInfoShown() const;

    // The ID card last handed to the ID card view.
    const IDCardInfoStruct& GetIDCardInfo() const { return m_struIDCard; }

    static const unsigned int kPictureBufferSize = 1048576;

signals:
    // True after collapsing, false after expanding.
    void SignalRaise(bool bRaised);

public slots:
    void ShowHideHolderInfo();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Fills the person's fields; false (after Clear) when the host knows no
    // holder of the card, or has no person register.
    bool FillPerson(const QString& strCardNo, bool bWithPhoto);
    void ShowRegisteredPhoto(const std::string& strPersonGUID, int nPersonId);
    void ShowCapturedPicture(const QString& strPictureUrl, const QString& strDeviceGUID);
    // Shows a picture stretched over a label, or the default photo for a null one.
    void ShowPicture(QLabel* pLabel, QPixmap& pixOriginal, const QPixmap& pixPicture);
    static void FitPicture(QLabel* pLabel, const QPixmap& pixOriginal);

    std::unique_ptr<Ui::HolderInfo> m_pUi;
    // The pictures as they came, unscaled: every resize scales from these.
    // Null while the default photo shows.
    QPixmap m_pixRegister;
    QPixmap m_pixSnap;
    IDCardInfoStruct m_struIDCard;
};

} // namespace StatusMonitorPlugin
