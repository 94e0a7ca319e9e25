#pragma once
// Shared set-up of the card log tests: the simulated host of tests/support
// with the device manager, swipes through the simulated controllers or as
// hand-made host events, and the widgets of the card log's views.
#include <QApplication>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <PageHelpers.h>
#include <SiteTexts.h>
#include <SimHost.h>
#include <StandIn/Journal.h>
#include <VantrelGUIToolkit/TableView.h>
#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/swipes/SimSwipeEmitter.h>

#include "common/CardSwingModel.h"
#include "ui/Public/PicturePreviewDlg.h"
#include "ui/card-monitor/RealCardLogMonitorWidget.h"
#include "ui/card-monitor/RealCardRecordHolderInfo.h"

namespace CardLogFixture {

using StatusMonitorPlugin::CCardSwingModel;
using StatusMonitorPlugin::CRealCardLogMonitorWidget;

const std::string kMainGuid = "7C1E0A52-0001-4B8F-9D11-0000000000A1";
const std::string kWarehouseGuid = "7C1E0A52-0002-4B8F-9D11-0000000000B2";
const QString kCall = QStringLiteral("WKL_GetPicture_V30");
const unsigned int kHolderBuffer = 1048576;
const unsigned int kPreviewBuffer = 3145728;
// A refresh downloads a picture once for each view that shows it: the card
// log's own panel and the details window's, which is filled while hidden.
const int kViewsPerPicture = 2;

// A swipe of a site's card at a site's reader.
inline sim::SimSwipe Swipe(const QString& strReader, const QString& strCardNo, bool bIdCard = false,
                           qint64 tSwipe = 1700000000)
{
    sim::SimSwipe swipe;
    swipe.strReaderGuid = strReader;
    swipe.strCardNo = strCardNo;
    swipe.bIdCard = bIdCard;
    swipe.tSwipe = tSwipe;
    return swipe;
}

// A host event as the host would build it, for devices the site does not have.
inline void EmitEvent(unsigned int nAlarmId, const std::string& strDeviceGuid, const std::string& strCardNo,
                      int nObjectType = 15, bool bPulse = true, int nDirection = 1)
{
    ViewBroker::CClientAlarmEventPool event;
    event.SetAlarmID(nAlarmId);
    event.SetAlarmTime(1700000000 + nAlarmId);
    event.SetObjectType(nObjectType);
    event.SetObjectGUID("RDR-" + std::to_string(nAlarmId));
    event.SetObjectName("Reader " + std::to_string(nAlarmId));
    event.SetAbstractDeviceGUID(strDeviceGuid);
    event.SetDeviceName("Device " + strDeviceGuid);
    event.SetAlarmPulse(bPulse);
    vantreldesk::ACSAlarmStruct struAcs;
    struAcs.nAlarmType = 0x30902;
    struAcs.strCardNo = strCardNo;
    struAcs.nDirection = nDirection;
    event.SetACSAlarmData(struAcs);
    emit CObjectSingleton<CPublicClientController>::Instance()->SignalClientAlarmEvent(&event);
}

inline int Downloads(unsigned int nBufferSize = 0)
{
    int nCount = 0;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries(kCall)) {
        if (nBufferSize == 0 || entry.mapArgs.value(QStringLiteral("bufferSize")).toUInt() == nBufferSize) {
            ++nCount;
        }
    }
    return nCount;
}

// The device GUIDs of the rows the table shows, top to bottom.
inline QStringList ShownDevices(const CRealCardLogMonitorWidget& log)
{
    QStringList lst;
    const QSortFilterProxyModel* pProxy = log.GetProxyModel();
    for (int nRow = 0; nRow < pProxy->rowCount(); ++nRow) {
        lst << pProxy->index(nRow, CCardSwingModel::ColumnOperation).data(CCardSwingModel::DeviceGUIDRole).toString();
    }
    return lst;
}

// The card number of the table's current row; empty without one.
inline QString CurrentCard(const CRealCardLogMonitorWidget& log)
{
    return log.GetTable()->currentIndex().data(CCardSwingModel::CardNoRole).toString();
}

inline QString HolderName(const CRealCardLogMonitorWidget& log)
{
    return TestSupport::Text(*log.GetHolderPanel(), "m_pLabelPersonName");
}

inline int HolderPage(const CRealCardLogMonitorWidget& log)
{
    return TestSupport::StackedPage(*log.GetHolderPanel());
}

inline QString PictureText(const CRealCardLogMonitorWidget& log)
{
    const QLabel* pText = TestSupport::Label(*log.GetPicturePanel(), "m_pLabelText");
    return pText->isHidden() ? QString() : pText->text();
}

// Lets the card log apply what changed (its views refresh when idle).
inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

class CFixture : public TestSupport::CSimHost
{
public:
    // The device manager behind the views, no saved header state, pictures
    // right behind their swipes.
    void Init()
    {
        CSimHost::Init(DeviceManager);
        RemoveSettings(QStringLiteral("tabel.ini"));
        m_emitter.SetPictureDelay(0);
    }

    sim::CSimSwipeEmitter m_emitter;
};

} // namespace CardLogFixture
