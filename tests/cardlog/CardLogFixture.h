#pragma once
// Shared set-up of the card log tests: the default site behind the simulated
// device manager, settings in a temporary folder, swipes through the
// simulated controllers or as hand-made host events, and the widgets of the
// card log's views.
#include <QApplication>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <HostResources.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <VantrelGUIToolkit/TableView.h>
#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/swipes/SimSwipeEmitter.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/AcquireLedger.h>
#include <sim/host/SimDeviceManager.h>

#include "common/CardSwingModel.h"
#include "common/PluginContext.h"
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
    return log.GetHolderPanel()->findChild<QLabel*>(QStringLiteral("m_pLabelPersonName"))->text();
}

inline int HolderPage(const CRealCardLogMonitorWidget& log)
{
    return log.GetHolderPanel()->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex();
}

inline QString PictureText(const CRealCardLogMonitorWidget& log)
{
    const QLabel* pText = log.GetPicturePanel()->findChild<QLabel*>(QStringLiteral("m_pLabelText"));
    return pText->isHidden() ? QString() : pText->text();
}

// Lets the card log apply what changed (its views refresh when idle).
inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

class CFixture
{
public:
    void InitTestCase()
    {
        InitHostResources();
        QVERIFY(m_settings.isValid());
        VantrelGUIToolkit::SetSettingsFolder(m_settings.path());
    }
    void CleanupTestCase()
    {
        StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(nullptr);
    }
    void Init()
    {
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(&m_manager);
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        sim::CAcquireLedger::Instance().Reset();
        QFile::remove(VantrelGUIToolkit::GetTargetPathFile(QStringLiteral("tabel.ini")));
        m_emitter.SetPictureDelay(0);
    }
    QString Imbalance() const { return sim::CAcquireLedger::Instance().Imbalance(); }
    QString SettingsFolder() const { return m_settings.path(); }

    sim::CSimSwipeEmitter m_emitter;

private:
    QTemporaryDir m_settings;
    sim::CSimDeviceManager m_manager;
};

} // namespace CardLogFixture
