#pragma once
// The operator ticks which access events the alarm page shows: one tab per
// major type (device, door, card reader, alarm input) with a check box per
// entry of the stored subscription, labelled with the event's text.
#include <memory>
#include <vector>

#include <VantrelGUIToolkit/BaseDialogWithBottom.h>

#include "EventSubdescription.h"

class QStandardItemModel;

namespace Ui {
class CAlarmSubscribeDlg;
}

namespace StatusMonitorPlugin {

class CAlarmSubscribeDlg : public VantrelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT
public:
    explicit CAlarmSubscribeDlg(QWidget* parent = nullptr);
    ~CAlarmSubscribeDlg() override;

    // Lists exactly these entries; entries of an unknown major type are left out.
    void SetSubscription(const std::vector<EventSubdescription>& vecSubscription);
    // The entries as handed in, or as ticked once the dialog was confirmed.
    void GetSubscription(std::vector<EventSubdescription>& vecSubscription);

    // The minor type of a row item.
    static const int kMinorTypeRole = Qt::UserRole + 1;

private slots:
    void OnOKBtnClicked();

private:
    QStandardItemModel* CreateModel();
    QStandardItemModel* ModelOfMajor(int iMajor) const;

    std::unique_ptr<Ui::CAlarmSubscribeDlg> m_pUi;
    QStandardItemModel* m_pDeviceModel = nullptr;
    QStandardItemModel* m_pDoorModel = nullptr;
    QStandardItemModel* m_pAlarmInputModel = nullptr;
    QStandardItemModel* m_pCardReaderModel = nullptr;
    std::vector<EventSubdescription> m_vecSubscription;
};

} // namespace StatusMonitorPlugin
