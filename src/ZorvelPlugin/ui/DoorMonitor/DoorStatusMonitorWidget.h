#pragma once
// The "Door Status" page: the door groups with "All" first, the tiles of the
// selected group with their states, the door command buttons and, below a
// splitter, the real-time card log.
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QModelIndex>
#include <QWidget>

#include <ViewBroker/MorvDeviceEvent.h>
#include <ViewBroker/MorvDeviceManagerEvent.h>
#include <vantreldesk/GroupStruct.h>
#include <vantreldesk/IAbstractMorvDeviceManagerObserver.h>
#include <vantreldesk/IAbstractMorvDeviceObserver.h>

#include "common/HostObjectHandle.h"

class QSplitterHandle;

namespace Ui {
class uiStatusMonitor;
}

namespace VantrelGUIToolkit {
class CToolPushButton;
}

namespace StatusMonitorPlugin {

class CDoorStatusWidget;
class CDoorGroupModel;
class CDoorWidget;
class CRealCardLogMonitorWidget;

class CDoorStatusMonitorWidget : public QWidget,
                                 public vantreldesk::IAbstractMorvDeviceObserver,
                                 public vantreldesk::IAbstractMorvDeviceManagerObserver
{
    Q_OBJECT
public:
    explicit CDoorStatusMonitorWidget(QWidget* parent = nullptr);
    ~CDoorStatusMonitorWidget() override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    // Host callbacks, possibly on a host thread: they only copy and emit.
    void DeviceStateChanged(const vantreldesk::IAbstractMorvDeviceObserver::Param& param) override;
    void DeviceManagerStateChanged(const vantreldesk::IAbstractMorvDeviceManagerObserver::Param& param) override;

    void ShowDoorTiles(bool bShow);
    void UpdateControlButtons();
    void SetOperRight(bool bRight);
    bool GetOperRight() const { return m_bOperRight; }
    void ControlSelectedDoors(int nCommand);
    // The operation-log type of a command on a controller kind (CDoorCommandSender).
    static int GetOperateLogType(int nCommand, int nControllerKind);

    // One manual capture for one tile through the tile's own controller
    // (CDoorCapture); strPath gets the file's full path (empty when nothing
    // was tried). True when the controller wrote the picture.
    bool CapturePicture(CDoorWidget* pDoor, QString& strPath);
    // The modal preview of a capture with "Capture Again" and "Open Door";
    // nothing when the file holds no picture.
    void ShowCapturePreview(const QString& strPath);
    // Creates every folder level of a path up to its last separator (CCapturePath).
    static bool MakeDirs(const char* szPath);
    // The host's id of the camera that is the controller's first video
    // channel; kNoCameraId when there is none (CDoorCapture).
    unsigned int GetLinkedCameraID(std::string strDeviceGUID);
    // Uploads a picture file to a controller through the device SDK; the
    // device's answer goes to strResult.
    bool UploadPicture(const std::string& strDeviceGUID, const std::string& strFilePath, std::string& strResult);
    int GetScrollAreaDoorStatusHeight() const;

    CDoorStatusWidget* GetDoorStatusWidget() const { return m_pDoorStatusWidget; }
    CDoorGroupModel* GetDoorGroupModel() const { return m_pDoorGroupModel; }
    CRealCardLogMonitorWidget* GetCardLog() const;
    std::string GetCurrentDeviceGUID() const { return m_strCurDeviceGUID; }
    int GetAccessControllerCount() const { return static_cast<int>(m_vecAccessControllers.size()); }
    bool IsCollapsed() const { return m_bCollapsed; }

signals:
    void SignalDeviceMgrStateChanged(ViewBroker::CMorvDeviceManagerEvent struParam);
    void SignalDeviceStateChanged(ViewBroker::CMorvDeviceEvent struParam);
    void SignalSelectTheFirstDoorGroup();
    void SignalFilterRecordByGUIDS();
    void SignalReCaptureResult(QString strPicPath);

public slots:
    void OnHandleBtnClicked();
    void OnDeviceIndexChanged(QModelIndex miCurIndex);
    void OnUpdateControllerDeviceMgrState(ViewBroker::CMorvDeviceManagerEvent struParam);
    void OnUpdateControllerDeviceState(ViewBroker::CMorvDeviceEvent struParam);
    void OnSelectTheFirstDoorGroup();
    void OnTreeViewDoorGroupCurrentChanged(QModelIndex idxCurrent, QModelIndex idxPrevious);
    void OnTreeViewDoorGroupClicked(QModelIndex miIndex);
    void OnBtnOpenDoorClicked();
    void OnBtnCloseDoorClicked();
    void OnBtnNormalOpenClicked();
    void OnBtnNormalCloseClicked();
    void OnBtnCaptureClicked();
    void OnBtnVisitorLadderClicked();
    void OnBtnHolderLadderClicked();
    void OnGroupInserted();
    void OnDoorControl(unsigned int nEntity, int nType, bool bOpen);
    void OnGroupMgrState(int idGroup, bool bAdded);
    void OnGroupNameChanged(unsigned int nGroupID);
    void OnReCaptureClicked();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    // The five command buttons enabled, the two call buttons shown, or not.
    void SetControlButtonsEnabled(bool bEnabled);
    void SetControlButtonsMinimumWidth(int nWidth);
    void SetControlButtonsMaximumWidth(int nWidth);
    // The one selected tile of a capture, or null after the notice.
    CDoorWidget* SingleSelectedTileForCapture();
    void ReadDoorStates(const std::vector<std::string>& vecDeviceGUIDs);
    QList<VantrelGUIToolkit::CToolPushButton*> ControlButtons() const;

    std::unique_ptr<Ui::uiStatusMonitor> m_pUi;
    bool m_bOperRight;
    CDoorStatusWidget* m_pDoorStatusWidget;
    CDoorGroupModel* m_pDoorGroupModel;
    GroupStruct m_struSelectedGroup;
    std::string m_strCurDeviceGUID;
    // Every access controller, each observed by the page.
    std::vector<DeviceHandle> m_vecAccessControllers;
    QSplitterHandle* m_pSplitterHandle = nullptr;
    VantrelGUIToolkit::CToolPushButton* m_pHandleButton = nullptr;
    bool m_bCollapsed = false;
    QByteArray m_baSplitterState;
    Qt::CursorShape m_enumHandleCursor = Qt::SplitVCursor;
};

} // namespace StatusMonitorPlugin
