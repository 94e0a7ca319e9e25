/*
 * Keeps the site's cameras as a flat list of rows and answers camera lookups by id or by device
 * and channel. The lookups do not search the rows: an id goes straight to the controller, and a
 * device GUID is matched against the site's camera list. Both end in the controller's
 * CameraObject, so a camera is the same object whichever way it was found.
 */
#include "LogicModel.h"

#include "PublicClientController.h"

#include <StandIn/Journal.h>
#include <sim/Site.h>
#include <vantreldesk/ICamera.h>

CLogicModel::CLogicModel(QObject* parent)
    : QStandardItemModel(parent)
{
    Rebuild();
    connect(&sim::CSite::Instance(), &sim::CSite::SignalSiteLoaded, this, &CLogicModel::Rebuild);
}

CLogicModel::~CLogicModel() = default;

void CLogicModel::Rebuild()
{
    clear();
    for (const sim::SiteCamera& cam : sim::CSite::Instance().Data().lstCameras) {
        QStandardItem* pItem = new QStandardItem(cam.strName);
        pItem->setData(cam.nId, CameraIdRole);
        appendRow(pItem);
    }
}

vantreldesk::ICamera* CLogicModel::FindCameraByCameraID(unsigned int nCameraID)
{
    // An id above 0x7FFFFFFF does not fit the int that CameraObject takes, so it is answered with
    // null instead of being cast.
    vantreldesk::ICamera* pCamera =
        nCameraID <= 0x7FFFFFFFu ? CObjectSingleton<CPublicClientController>::Instance()->CameraObject(static_cast<int>(nCameraID))
                                 : nullptr;
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CLogicModel::FindCameraByCameraID"),
        {{"cameraId", nCameraID}}, pCamera != nullptr);
    return pCamera;
}

vantreldesk::ICamera* CLogicModel::FindCameraByDeviceGUIDChannelNo(int nDeviceCategory, const std::string& strDeviceGUID,
                                                                  int nChannelNo, bool bFlag)
{
    const QString strGuid = QString::fromUtf8(strDeviceGUID.data(), static_cast<int>(strDeviceGUID.size()));
    vantreldesk::ICamera* pCamera = nullptr;
    for (const sim::SiteCamera& cam : sim::CSite::Instance().Data().lstCameras) {
        // An empty GUID matches nothing, not even a site camera whose own GUID is empty.
        if (!strGuid.isEmpty() && cam.strDeviceGuid == strGuid && cam.nChannel == nChannelNo) {
            pCamera = CObjectSingleton<CPublicClientController>::Instance()->CameraObject(cam.nId);
            break;
        }
    }
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CLogicModel::FindCameraByDeviceGUIDChannelNo"),
        {{"deviceCategory", nDeviceCategory}, {"deviceGuid", strGuid}, {"channelNo", nChannelNo}, {"flag", bFlag}},
        pCamera ? pCamera->GetCameraID() : -1);
    return pCamera;
}

bool CLogicModel::RemoveCameraRows(int iFirst, int iLast)
{
    // With 3 rows the range 1..2 is accepted and 1..3 refused; an empty model refuses every range.
    const bool bValid = iFirst >= 0 && iFirst <= iLast && iLast < rowCount();
    QList<int> lstCameraIds;
    QVariantList lstJournalIds;
    if (bValid) {
        for (int iRow = iFirst; iRow <= iLast; ++iRow) {
            // The ids have to be read before removeRows, since they are stored in the rows
            // themselves.
            const QVariant vCameraId = index(iRow, 0).data(CameraIdRole);
            if (vCameraId.isValid()) {
                lstCameraIds << vCameraId.toInt();
                lstJournalIds << vCameraId.toInt();
            }
        }
    }
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CLogicModel::RemoveCameraRows"),
        {{"first", iFirst}, {"last", iLast}, {"cameraIds", lstJournalIds}}, bValid);
    if (!bValid) {
        return false;
    }
    // The range 2..4 removes 4 - 2 + 1 = 3 rows in one call. The camera objects are dropped
    // afterwards, so slots on the removal signals can still use them.
    removeRows(iFirst, iLast - iFirst + 1);
    CObjectSingleton<CPublicClientController>::Instance()->DropCameraObjects(lstCameraIds);
    return true;
}
