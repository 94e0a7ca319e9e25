#pragma once
// The PTZ panel: the direction pad, the zoom, focus and iris rows, the speed
// slider, the tool strip and the three tabs (presets, patterns, patrols) of
// one bound camera, driven through the panel's CPTZControl. Panels bound to
// one camera stay in step through CPTZControlWndRegistry.
//
// The core (binding, abilities, press and hold, keys, the pane's and the
// on-screen controller's entries, the tool buttons, the looks) lives in
// PTZControlWnd.cpp; each tab's operations in PTZControlWndPresets.cpp,
// PTZControlWndPatrols.cpp and PTZControlWndPatterns.cpp.
//
// Every operator action of the panel that sends a device command first asks
// the operator's PTZ right on the camera, once per gesture (CheckPtzRight);
// the entries the pane calls do not, as the pane asks before it forwards.
#include <string>
#include <vector>

#include <QFrame>
#include <QMetaType>
#include <QModelIndex>
#include <QPoint>
#include <QString>

#include <DevLinkSDK/PTZRecords.h>
#include <Featurix/EventAbility.h>
#include <Featurix/PTZAbility.h>
#include <Livora/FishEyePTZCtrlStream.h>

#include "ui/PTZ/OptElement.h"

class CPTZControl;
class QKeyEvent;
class QPushButton;
class QTimer;

namespace Ui {
class CPTZControlClass;
class CPTZAddPatrolPath;
} // namespace Ui

namespace VantrelGUIToolkit {
class CTableDelegate;
} // namespace VantrelGUIToolkit

namespace vantreldesk {
class ICamera;
} // namespace vantreldesk

class CPTZControlWnd : public QFrame
{
    Q_OBJECT
public:
    // PTZ operations by code; the pane treats auto scan (9) apart.
    enum PtzControlType
    {
        PTZ_FOCUS_NEAR = 1,
        PTZ_FOCUS_FAR = 2,
        PTZ_ZOOM_IN = 3,
        PTZ_ZOOM_OUT = 4,
        PTZ_IRIS_OPEN = 5,
        PTZ_IRIS_CLOSE = 6,
        PTZ_LIGHT = 7,
        PTZ_WIPER = 8,
        PTZ_AUTO_SCAN = 9,
        PTZ_UP = 10,
        PTZ_UP_RIGHT = 11,
        PTZ_RIGHT = 12,
        PTZ_DOWN_RIGHT = 13,
        PTZ_DOWN = 14,
        PTZ_DOWN_LEFT = 15,
        PTZ_LEFT = 16,
        PTZ_UP_LEFT = 17,
        PTZ_ONE_KEY_FOCUS = 18,
        PTZ_RESET_LENS = 19,
        PTZ_CALL_PRESET = 20,
        PTZ_RUN_PATROL = 21,
        PTZ_RUN_PATTERN = 22,
        PTZ_RUN_SELECTED_PATTERN = 36,
    };

    // The device's PTZ command codes the panel sends.
    enum PtzCommand
    {
        CMD_LIGHT = 2,
        CMD_WIPER = 3,
        CMD_ZOOM_IN = 11,
        CMD_ZOOM_OUT = 12,
        CMD_FOCUS_NEAR = 13,
        CMD_FOCUS_FAR = 14,
        CMD_IRIS_OPEN = 15,
        CMD_IRIS_CLOSE = 16,
        CMD_UP = 21,
        CMD_DOWN = 22,
        CMD_LEFT = 23,
        CMD_RIGHT = 24,
        CMD_UP_LEFT = 25,
        CMD_UP_RIGHT = 26,
        CMD_DOWN_LEFT = 27,
        CMD_DOWN_RIGHT = 28,
        CMD_AUTO_SCAN = 29,
        CMD_PATROL_SET_PRESET = 30,
        CMD_PATROL_SET_DWELL = 31,
        CMD_PATROL_SET_SPEED = 32,
        CMD_PATROL_REMOVE_POINT = 33,
        CMD_PATTERN_RECORD_START = 34,
        CMD_PATTERN_RECORD_STOP = 35,
        CMD_PATTERN_RUN = 36,
        CMD_PATROL_RUN = 37,
        CMD_PATROL_STOP = 38,
        CMD_PRESET_CALL = 39,
        CMD_PATROL_EDIT_BEGIN = 41,
        CMD_PATROL_EDIT_END = 42,
        CMD_PATTERN_STOP = 44,
        CMD_PATTERN_CLEAR = 45,
        CMD_PATTERN_CLEAR_ALL = 46,
        CMD_PRESET_SET = 8,
        CMD_PRESET_CLEAR = 9,
    };

    // What SyncState refreshes in every panel of the camera.
    enum SyncKind
    {
        SYNC_AUTO_SCAN = 1,
        SYNC_LIGHT = 3,
        SYNC_WIPER = 4,
        SYNC_PRESET = 5,
        SYNC_DEICING = 6,
    };

    // The number of device preset-name records the panel keeps.
    static constexpr int kPresetRecordCount = 300;
    // Preset rows of an ordinary camera until its ability says otherwise.
    static constexpr int kDefaultPresetCount = 255;
    // The slider's speed bounds.
    static constexpr int kMinSpeed = 1;
    static constexpr int kMaxSpeed = 7;
    // The icon timers.
    static constexpr int kLightWiperBlinkMs = 500;
    static constexpr int kDeicingBlinkMs = 50;
    // The type code of an eagle-eye camera.
    static constexpr int kEagleEyeTypeCode = 47;

    // bFishEyeCruise: the fisheye-cruise layout; bFishEye: the direction and
    // lens buttons emit signals for a fisheye view instead of commanding a
    // device; bUseAbilityCache: abilities come from the capability cache.
    CPTZControlWnd(QWidget* pParent, bool bFishEyeCruise, bool bFishEye, bool bUseAbilityCache);
    ~CPTZControlWnd() override;

    // Binds, rebinds or clears (null) the camera; always true.
    bool SetCamera(vantreldesk::ICamera* pCamera, const std::string& strSession);
    // Switches 3D positioning off (signal) when on, then clears the camera.
    void CloseWnd();

    // Entries of the live-view pane (the pane asks the operator's right).
    bool PtzControl(PtzControlType enumCommand, bool bStop, int iParam, int iSpeed, bool bNeedJudge3DPTZAbility,
                    const std::string& strSession);
    bool Control3DPTZ(tagKB3DPTZCONTROL* pControl, bool bStop);
    bool SelZoomIn(int iXStart, int iYStart, int iXEnd, int iYEnd);
    bool RegionalExposure(int iXStart, int iYStart, int iXEnd, int iYEnd);
    bool RegionalFocus(int iXStart, int iYStart, int iXEnd, int iYEnd);
    bool ManualTrack(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    int GetLinkageStatus();

    // Hooks of the on-screen controller: the mode flag and its button's look.
    void SetOpen3DPos(bool bOpen);
    void SetOpenManualTrack(bool bOpen);
    void SetOpenRegionalExposure(bool bOpen);
    void SetOpenRegionalFocus(bool bOpen);
    void SetOpenBallLinkage(bool bOpen);
    bool SetLinkageStatus(bool bOpen);
    bool IsOpen3DPos() const { return m_bOpen3DPos; }

    // Operations the tabs share.
    bool CallPreset(int iPresetNo);
    void StopRunningActions(bool bAutoScan, bool bPattern, bool bPatrol, bool b3DPos);
    bool ExecCommand(int iCommand, int iParam, int iSpeed);
    bool ExecCommand(const std::string& strSession, int iCommand, int iParam, int iSpeed);
    void UpdatePatternButtons();
    void UpdatePatrolButtons();
    // A notification of the registry (kinds: SyncKind).
    void SyncState(int iKind, int iIndex);

    // Further operations.
    bool IsControlEnabled() const;
    void SetControlEnabled(bool bEnabled);
    void StepSpeed(bool bUp);
    void SetPatrolRunning(bool bRunning);
    void SetMiddleButtonActive(bool bActive);
    bool PTZSelZoomIn(WKL_POINT_FRAME* pFrame);

    // The abilities of a bound camera. With the ability cache the panel
    // reads the cache, or asks its host (SignalNeedGetAbilityFromDevice) to
    // have the device read with GetAbilityFromDevice, which fills the cache.
    bool IsNeedGetAbilityFromDevice(vantreldesk::ICamera* pCamera);
    bool GetAbilityFromCache(vantreldesk::ICamera* pCamera);
    bool GetAbilityFromDevice(vantreldesk::ICamera* pCamera);

    // The device command of a press-and-hold button; -1 for a disabled
    // button or any other object.
    int GetButtonCommand(QObject* pObject) const;

    // Test access.
    CPTZControl* GetPTZControl() const { return m_pPTZControl; }
    Ui::CPTZControlClass* GetUi() const { return m_pUi; }
    Ui::CPTZAddPatrolPath* GetPatrolPathUi() const { return m_pPatrolPathUi; }
    const tagWKL_PRESET_NAME* GetPresetRecords() const { return m_struPresetName; }
    int GetPresetCount() const { return m_iPresetCount; }
    const std::vector<Livora::FishEyePresetInfo>& GetFishEyePresets() const { return m_vecFishEyePreset; }
    bool IsEagleEye() const { return m_bEagleEye; }
    bool IsCloudCamera() const { return m_bCloudCamera; }
    bool IsOneTouchPatrol() const { return m_bOneTouchPatrol; }
    bool IsOneTouchPark() const { return m_bOneTouchPark; }
    bool IsManualFaceSnap() const { return m_bManualFaceSnap; }
    bool IsOpenManualTrack() const { return m_bOpenManualTrack; }
    bool IsOpenRegionalExposure() const { return m_bOpenRegionalExposure; }
    bool IsOpenRegionalFocus() const { return m_bOpenRegionalFocus; }
    bool IsOpenBallLinkage() const { return m_bOpenBallLinkage; }
    bool IsPresetNameFromDevice() const { return m_bPresetNameFromDevice; }
    const std::string& GetCloudSession() const { return m_strCloudSession; }
    const Featurix::Preset& GetPresetAbility() const { return m_preset; }
    const Featurix::Patrol& GetPatrolAbility() const { return m_patrol; }
    const Featurix::Pattern& GetPatternAbility() const { return m_pattern; }
    const Featurix::Track& GetTrackAbility() const { return m_track; }

    // Presets tab -------------------------------------------------------
    void UpdatePresetTable();
    void InitPresetTable();
    QString GetPresetDisplayName(int iPresetNum, bool bDefaultOnly);
    static void MoveDialogBeside(QWidget* pAnchor, QWidget* pDialog);
    void AddFishEyePreset(const Livora::FishEyePresetInfo& info);
    void InitTabToolTips();
    void InitTables();
    unsigned int GetCameraID();
    // SyncState kind 5: preset iPresetNum changed in a panel of the camera.
    void RefreshPresetRow(int iPresetNum);
    // Calls the preset of a table row (the run button, a double click).
    void CallPresetOfRow(const QModelIndex& miIndex);
    // End of the presets tab ---------------------------------------------

    // Patrols tab -------------------------------------------------------
    void InitPatrolTable();
    void UpdatePatrolRoutes();
    void UpdatePatrolTable();
    void AddPatrolPoint(const QModelIndex& index);
    void ModifyPatrolPoint(const QModelIndex& index);
    void RemovePatrolPoint(const QModelIndex& index);
    void EditPatrolPoint(const QModelIndex& index);
    void FillPatrolPointForm();
    void GetPatrolPointInput(QString* pName, int* pPreset, int* pDwell, int* pSpeed);
    bool SetPatrolPoint(CPTZControl* pControl, int iRoute, int iPoint, int iPreset, int iDwell, int iSpeed);
    int FindFishEyePreset(int iPresetId);
    // Writes a fisheye cruise path's place iPlace (preset, dwell, speed); false at the first refusal.
    bool SetFishEyeCruisePoint(int iPath, int iPlace, int iPreset, int iDwell, int iSpeed);
    int FindFishEyePresetOfPatrolRow(int iRow);
    void CollectFishEyeCruisePoints(std::vector<Livora::FishEyeCruisePointInfo>* pPoints);
    // Empties the patrol table, its add row included (the panel lost its camera).
    void ClearPatrolTable();
    // Stops the running patrol (command 38; the fisheye signal) without
    // asking the operator's right: a part of another gesture.
    void StopPatrol();
    // A point as the patrol table shows it.
    struct PatrolPointRow
    {
        int iPreset = 0;
        QString strName;
        int iDwell = 0;
        int iSpeed = 0;
    };
    // The device's number of the chosen route; 0 when none is chosen or
    // its number is no route a command can carry (1..255).
    int CurrentPatrolRoute() const;
    // The most points a route of the camera takes (at most 255).
    int MaxPatrolPoints() const;
    // Runs the point dialog for a new point (iRow -1) or for row iRow until
    // it is confirmed with a dwell and a speed or closed; true with the
    // input when confirmed with a preset.
    bool ExecPatrolPointDialog(int iRow, QString* pName, int* pPreset, int* pDwell, int* pSpeed);
    // Writes each point after iRow one place earlier, then clears the last
    // place; false at the first call the device refuses. *pRows (the
    // route's points) follows what was written.
    bool MovePatrolPointsUp(int iRow, std::vector<PatrolPointRow>* pRows);
private slots:
    // The point dialog's confirmation: the input read while the dialog is
    // open; an empty dwell or speed keeps it open with a notice.
    void OnPatrolPointConfirmed();
private:
    // The input of the last confirmed point dialog.
    PatrolPointRow m_patrolPointInput;
public:
    // End of the patrols tab ---------------------------------------------

    // Patterns tab ------------------------------------------------------
    void UpdatePatternIDs();
    // Stops the running pattern (command 44) without asking the operator's
    // right: a part of another gesture.
    void StopPattern();
    // The chosen pattern id; false when the id list is empty.
    bool SelectedPatternId(int* pId) const;
    // Command 35 for the id; the recording state cleared when done.
    void EndPatternRecording(int iId);
    // The operator's confirmation of a clearing.
    bool ConfirmPatternDeletion();
    // End of the patterns tab --------------------------------------------

signals:
    void UpdateBtnsStateSig();
    void UpdateTableSig();
    void SetDefaultTableSig();
    void SignalPTZWndClosed();
    void SignalOpen3DPos(bool bOpen);
    void SignalOpenRegionalExposure(bool bOpen);
    void SignalOpenRegionalFocus(bool bOpen);
    void SignalOpenManualTrack(bool bOpen);
    void ClosePresetDlg();
    void SignalNeedGetAbilityFromDevice();
    void SignalUpdateAbility();
    void SignalShowLastErrorInfoGetAbilityFailed(QString strErrorInfo, QString strUiInfo);
    void SignalPTZControlStart(int iCommand, int iSpeed);
    void SignalPTZControlStop();
    void SignalPTZAutoScanClicked(int iSpeed);
    void SignalSetPreset(int iPresetNum);
    void SignalCallPreset(int iPresetNum);
    void SignalRunPratrol();
    void SinalStopPratrol();
    void SignalEagleControl(int iCommand, int iSpeed);
    void SignalEagleControlStop();
    void SignalEagleAutoScanClicked(int iSpeed);

public slots:
    void OnUpdateBtnsState();
    void OnUpdateTable();
    void OnSetTablesDefault();
    void OnUpdateAfterGetAbility();
    void OnShowLastErrorInfoGetAbilityFailed(QString strErrorInfo, QString strUiInfo);
    void OnTabChanged(int iIndex);
    void ClickBtnOneKeyFocus();
    void ClickBtnResetPosition();
    void OnClickBtnPresetEdit();
    void OnClickBtnPresetRemove();
    void OnClickBtnPresetRun();
    void OnClickBtnPresetAdd();
    void OnAddPreset(QString strPresetName, int iPresert, QPoint Editpoint);
    void OnClickBtnPatternStart();
    void OnClickBtnPatternEnd();
    void OnClickBtnPatternRun();
    void OnStopRunPattern();
    void OnClickBtnPatrolRun();
    void OnClickBtnPatrolStop();
    void OnPatrolTableClicked(QModelIndex index);
    void OnDoubleClickedPatrol(QModelIndex index);
    void OnClickBtnPatrolEdit();
    void OnChangePatrolRoute(int iIndex);
    void OnAutoTurn();
    void OnClickBtnRegionalExposure();
    void OnClickBtnRegionalFocus();
    void OnClickBtn3D();
    void OnClickBtnLight();
    void OnClickBtnWiper();
    void OnClickManualTrack();
    void OnClickBtnMenu();
    void OnClickBtnCurise();
    void OnClickBtnLightHouse();
    void OnUpdateLightIcon();
    void OnUpdateWiperIcon();
    void OnUpdateDeicingIcon();
    void OnClickBtnDeicing();
    void OnClickBtnManualFaceSnap();
    void OnClickBtnSynchronizeFOV();
    void OnDoubleClickedPreset(QModelIndex miIndex);
    void OnSavePresetData(QString strPresetName, int iPresert, QPoint Editpoint);
    void ClearCurrentPattern();
    void ClearAllPattern();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;

private:
    // The operator's PTZ right on the bound camera (the host tells the
    // operator of a refusal). A fisheye view without a camera has nothing
    // to ask for and is allowed.
    bool CheckPtzRight();
    // The panel can act: fisheye mode, or a valid camera.
    bool CanAct() const;
    // The bound valid camera, or null.
    vantreldesk::ICamera* Camera() const;
    bool IsCameraCloud(vantreldesk::ICamera* pCamera) const;
    // Shows the cloud-camera refusal for a valid camera of device kind 100.
    bool RefuseCloudCamera();

    void InitLayout(bool bFishEyeCruise, bool bFishEye);
    bool SendControl(int iCommand, int iStop, int iSpeed);
    bool SendControl(const std::string& strSession, int iCommand, int iStop, int iSpeed);
    static int CommandOfType(PtzControlType enumCommand);
    bool IsSupport3DPtz(vantreldesk::ICamera* pCamera);
    bool Send3DControl(tagKB3DPTZCONTROL* pControl, bool bStop);
    bool ToggleAutoScan(const std::string& strSession);
    bool ToggleLight(const std::string& strSession);
    bool ToggleWiper(const std::string& strSession);
    bool ToggleDeicing();
    bool RunSelectedPattern();
    void OneKeyFocus();
    void ResetLens();
    int SliderSpeed() const;
    void Notify(int iKind, int iIndex = -1);


    void UpdateAutoScanButton();
    void Update3DPosButton();
    void UpdateRegionalExposureButton();
    void UpdateRegionalFocusButton();
    void UpdateManualTrackButton();
    void UpdateManualFaceSnapButton();
    void UpdateLightButton();
    void UpdateWiperButton();
    void UpdateDeicingButton();
    static void SetButtonPressed(QPushButton* pButton, bool bPressed);
    static void FlipIcon(QPushButton* pButton, const char* szFirst, const char* szSecond);

    int m_iPresetCount = kDefaultPresetCount;
    Ui::CPTZControlClass* m_pUi = nullptr;
    Ui::CPTZAddPatrolPath* m_pPatrolPathUi = nullptr;
    QTimer* m_pTimerLight = nullptr;
    QTimer* m_pTimerWiper = nullptr;
    QTimer* m_pTimerDeicing = nullptr;
    CPTZControl* m_pPTZControl = nullptr;
    VantrelGUIToolkit::CTableDelegate* m_pPatrolDelegate = nullptr;
    Featurix::Track m_track;
    Featurix::Preset m_preset;
    Featurix::Patrol m_patrol;
    Featurix::Pattern m_pattern;
    Featurix::OptElement<std::string> m_optWiperStatus;
    bool m_bFishEyeCruise = false;
    bool m_bFishEye = false;
    bool m_bOpen3DPos = false;
    bool m_bOpenRegionalExposure = false;
    bool m_bOpenRegionalFocus = false;
    bool m_bOpenManualTrack = false;
    bool m_bOpenBallLinkage = false;
    bool m_bPresetNameFromDevice = false;
    bool m_bOneTouchPatrol = false;
    bool m_bOneTouchPark = false;
    bool m_bEagleEye = false;
    bool m_bManualFaceSnap = false;
    tagWKL_PRESET_NAME m_struPresetName[kPresetRecordCount];
    std::vector<Livora::FishEyePresetInfo> m_vecFishEyePreset;
    bool m_bUseAbilityCache = false;
    bool m_bPatrolPointMax = false;
    std::string m_strCloudSession;
    bool m_bCloudCamera = false;

    // The command of the held button whose start the operator's right
    // allowed (0: none), so that its release stops it and nothing else.
    int m_iHeldCommand = 0;
    // The command of the held arrow key (0: none) and whether the right
    // allowed it, asked at its first press.
    int m_iKeyCommand = 0;
    bool m_bKeyAllowed = false;
};

Q_DECLARE_METATYPE(CPTZControlWnd::PtzControlType)
