#pragma once
// The holder view of the real-time card log: for the current swipe, the
// card holder's number, name, gender and department from the host's person
// register, the holder's ID card or registered photo, and the picture the
// access controller captured at the swipe. "Details" opens the card holder
// details dialog; "Show Latest Access Record" switches the card log's
// automatic selection.
#include <QFrame>
#include <QString>

#include <memory>

#include "common/IDCardInfoStruct.h"

namespace Ui {
class RealCardRecordHolderInfo;
}

namespace vantreldesk {
class IPersonelManager;
}

namespace StatusMonitorPlugin {

class CRealCardRecordHolderInfo : public QFrame
{
    Q_OBJECT
public:
    explicit CRealCardRecordHolderInfo(QWidget* parent = nullptr);
    ~CRealCardRecordHolderInfo() override;

    // The holder of a swipe without ID-card data: person details with the
    // registered photo, then the captured picture. strGUID is the
    // controller that came with the picture address.
    void SetData(const QString& strCardNo, const QString& strPictureUrl, const QString& strGUID);
    // A swipe with ID-card data: the ID card, the person details without
    // photo (the card shows the face), then the captured picture.
    void SetData(const QString& strCardNo, const QString& strPictureUrl, const QString& strGUID,
                 const IDCardInfoStruct& struIDCard);
    // Page of the photo stack: 0 the ID card, 1 the registered photo.
    void SetStackedIndex(int nIndex);
    // Check state (Qt::CheckState) of "Show Latest Access Record"; emits nothing.
    void SetAutoSelectState(int nState);
    // "-" everywhere, the default photos, the registered-photo page, no card number.
    void ClearHolderInfo();

    // The text of an ID type code of the person register.
    static QString GetIDTypeText(int nIDType);

signals:
    void SignalAutoSelect(bool bSelect);

public slots:
    void OnAutoSelect();
    void OnBtnDetails();

private:
    bool FillPerson(vantreldesk::IPersonelManager* pManager, const QString& strCardNo, bool bWithPhoto);
    // False when there is nothing to show (no address: the default photo)
    // or the download fails (the failed-picture placeholder).
    bool ShowCaptured(const QString& strPictureUrl, const QString& strGUID);

    std::unique_ptr<Ui::RealCardRecordHolderInfo> m_pUi;
    QString m_strCardNo;
};

} // namespace StatusMonitorPlugin
