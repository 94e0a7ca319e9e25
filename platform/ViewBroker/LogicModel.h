#pragma once
// The host's encoding-device group model: one row per camera (text the camera
// name, role 676 the camera id) and the host's camera lookups over it. The
// cameras it hands out are the host's own camera objects (the same the
// controller's GetICameraByID gives): callers do not release them.
#include <string>

#include <QStandardItemModel>

namespace vantreldesk {
class ICamera;
}

class CLogicModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum { CameraIdRole = 676 };

    explicit CLogicModel(QObject* parent = nullptr);
    ~CLogicModel() override;

    // Null when the model holds no camera of that id.
    vantreldesk::ICamera* FindCameraByCameraID(unsigned int nCameraID);
    // The camera that is channel nChannelNo of the device; null when none.
    // The category and the last flag narrow the host's search; the simulated
    // host keeps cameras of every category in one list.
    vantreldesk::ICamera* FindCameraByDeviceGUIDChannelNo(int nDeviceCategory, const std::string& strDeviceGUID,
                                                         int nChannelNo, bool bFlag);

    // For tests, as the client removes cameras: rows iFirst..iLast go with
    // one rowsAboutToBeRemoved for the whole range, then the host deletes
    // the camera objects of their ids (CPublicClientController::DropCameraObjects).
    // False, and nothing removed, for a range outside the model. Journalled.
    bool RemoveCameraRows(int iFirst, int iLast);

private slots:
    void Rebuild();

};
