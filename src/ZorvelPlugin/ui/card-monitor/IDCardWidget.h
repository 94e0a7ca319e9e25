#pragma once
// A resident identity card drawn from the ID-card data of a swipe: the face
// with the holder's name, sex, nationality, birth date, address, number and
// photo (downloaded from the access controller), or the back with the
// issuing authority and the period of validity. The button in the corner
// turns the card over.
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

#include "common/IDCardInfoStruct.h"

class QLabel;

namespace Ui {
class CIDCardWidget;
}

namespace VantrelGUIToolkit {
class CIConButton;
}

namespace StatusMonitorPlugin {

class CIDCardWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CIDCardWidget(QWidget* parent = nullptr);
    ~CIDCardWidget() override;

    // Writes the record into the card; the side shown does not change.
    void SetIDCardInfo(const IDCardInfoStruct& struIDCard);

    // Whether all of the card's labels exist.
    bool AreLabelsValid() const;

public slots:
    // Turns the card over.
    void OnChangePixmap();

private:
    void InitLabels();
    void InitNationTable();
    // The photo on the face; false when it could not be downloaded (the
    // card then shows the failed-picture placeholder).
    bool ShowPhoto(const QString& strDeviceGUID, const QString& strPhotoUrl);

    std::unique_ptr<Ui::CIDCardWidget> m_pUi;
    VantrelGUIToolkit::CIConButton* m_pSwitchButton = nullptr;
    QLabel* m_pName = nullptr;
    QLabel* m_pSex = nullptr;
    QLabel* m_pNation = nullptr;
    QLabel* m_pYear = nullptr;
    QLabel* m_pMonth = nullptr;
    QLabel* m_pDay = nullptr;
    QLabel* m_pAddress = nullptr;
    QLabel* m_pIDNum = nullptr;
    QLabel* m_pIssued = nullptr;
    QLabel* m_pValid = nullptr;
    QLabel* m_pPhoto = nullptr;
    bool m_bFaceShown = false;
    std::array<QString, 56> m_arrNations;
};

} // namespace StatusMonitorPlugin
