#pragma once
// Mouse gestures over a pane's live video turned into requests: window PTZ
// by a three-by-three grid, digital zoom by a dragged box or the wheel, the
// boxes of 3D positioning, regional exposure and focus, and the gestures of
// manual tracking and ball linkage. Every effect leaves as a signal, an
// update of the live-view menu or a call on an attached PTZ panel; the
// controller talks to no device itself.
//
// All operations run on the GUI thread except DrawOverlay, which the
// live-preview library calls on its drawing thread. The state it draws (mode,
// drag flag, box and marker points, marker box) is written only under the
// controller's mutex, and DrawOverlay draws a copy taken under it.
#include <QCursor>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVector>

#include <Avcore/Sharp.h>
#include <Windows/windows.h>

#include "ui/PTZ/PTZControlWnd.h"

class CLiveViewMenuMgr;
class QWidget;

class COnScreenPtzController : public QObject
{
    Q_OBJECT
public:
    enum Mode
    {
        MODE_NONE = 0,
        MODE_WINDOW_PTZ = 1,
        MODE_DIGITAL_ZOOM = 2,
        MODE_3D_POSITION = 3,
        MODE_MANUAL_TRACK = 4,
        MODE_BALL_LINKAGE = 5,
        MODE_NO_GESTURE = 6,
        MODE_REGIONAL_EXPOSURE = 7,
        MODE_REGIONAL_FOCUS = 8,
    };

    // The drawing colours and the circle marker's size.
    static constexpr COLORREF THIN_PEN_COLOR = RGB(172, 168, 168);
    static constexpr COLORREF THICK_PEN_COLOR = RGB(169, 172, 172);
    static constexpr COLORREF MARKER_COLOR = RGB(213, 65, 65);
    static constexpr int MARKER_SIZE = 26;
    // A zoom window never spans fewer pixels of the video than this.
    static constexpr int MIN_ZOOM_PIXELS = 4;
    // One wheel step changes the zoom window by this part of its size.
    static constexpr int WHEEL_STEPS = 50;

    // Becomes a child of pWatched and filters its Enter and Leave events.
    COnScreenPtzController(QWidget* pWatched, CLiveViewMenuMgr* pMenuMgr);
    ~COnScreenPtzController() override;

    // bOpen false: leaves the current mode for mode 0. bOpen true: leaves a
    // different current mode and enters iMode.
    void SetMode(int iMode, bool bOpen);
    int GetMode() const { return m_draw.iMode; }
    void SetLastMode(int iMode) { m_iLastMode = iMode; }
    int GetLastMode() const { return m_iLastMode; }
    // Modes that come back when live view starts again: 3, 4, 7, 8.
    static bool IsBoxMode(int iMode);

    // Attaches a PTZ panel (null: none): its close and its 3D positioning,
    // manual-track, regional exposure and focus switches reach the slots
    // below, and the steps of modes 3, 4, 5, 7 and 8 set its flags. The
    // previous panel's connections go. A panel that is destroyed is let go.
    void SetControlWnd(CPTZControlWnd* pWnd);
    CPTZControlWnd* GetControlWnd() const { return m_pControlWnd; }

    // Geometry the pane writes after each layout, in the live display
    // widget's coordinates: the picture, and the part of it the pane's tool
    // bar leaves uncovered. The picture size is kept, not used.
    void SetPictureSize(int iWidth, int iHeight);
    void SetVideoRect(const QRect& rcVideo);
    QRect GetVideoRect() const { return m_rcVideo; }
    void SetActiveRect(const QRect& rcActive);
    QRect GetActiveRect() const { return m_rcActive; }
    // The mouse is over the pane's tool bar, state bar or close button.
    void SetOverBar(bool bOverBar) { m_bOverBar = bOverBar; }
    bool IsOverBar() const { return m_bOverBar; }

    // Mouse handling; the cursor to show is written to the argument.
    bool LButtonDown(QPoint pt, QCursor* pCursor);
    bool MouseMove(QPoint pt, QCursor* pCursor, bool bLeftDown);
    void LButtonUp(QPoint pt);
    void UpdateCursor(QPoint pt, QCursor& cursor);

    // One wheel step of digital zoom around the point, then DoDigitalZoom.
    void DigitalZoomIn(QPoint ptMouse);
    void DigitalZoomOut(QPoint ptMouse);
    void DoDigitalZoom();
    // The shown part of the picture, as fractions; 0, 0, 1, 1 is all of it.
    QRectF GetZoomWindow() const;
    // The shown part mapped onto the video rect as if all were shown.
    QRect GetZoomRect() const { return m_rcZoom; }

    // Draws the dragged box or the marker of the current mode (any thread).
    // The device context gets its pen and brush back.
    void DrawOverlay(HDC& hDC);
    // Green text, centred across the rect (at most 49 UTF-16 units).
    static void DrawOverlayText(HDC hDC, QRect rect, QString strText);

signals:
    void SignalOnScreenPtzCtrl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, bool bNeedJudge3DPTZAbility);
    void SignalEZoomCtrl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void Signal3DPosition(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void SignalRegionalExposurePosition(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void SignalRegionalFocusPosition(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void SignalRestoreMouseCursor();
    void SignalManualTrack(float fStartX, float fStartY, float fEndX, float fEndY);
    void SignalBallLinkage(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    void SignalDrawDigitalZoom(QVector<Avcore::Sharp> vssharp);

public slots:
    // Leaves window PTZ or 3D positioning for mode 0; other modes stay.
    void OnPTZCtrlWndClose();
    // Opening enters the mode and remembers it; closing leaves it when it is
    // current and ends any drag.
    void On3DPositionChange(bool bOpen);
    void OnManualTrackChange(bool bOpen);
    void OnRegionalExposureChange(bool bOpen);
    void OnRegionalFocusChange(bool bOpen);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // What DrawOverlay reads; written under m_mutex.
    struct DrawState
    {
        int iMode = MODE_NONE;
        bool bDragging = false;
        QPoint ptBoxStart;
        QPoint ptBoxEnd;
        QPoint ptMarkerStart;
        QPoint ptMarkerEnd;
        QRect rcMarker;
    };

    // Per-mode enter (true) and leave (false) steps.
    void SetWindowPtzState(bool bOpen);
    void SetEZoomState(bool bOpen);
    void Set3DPositionState(bool bOpen);
    void SetManualTrackState(bool bOpen);
    void SetBallLinkageState(bool bOpen);
    void SetRegionalExposureState(bool bOpen);
    void SetRegionalFocusState(bool bOpen);
    void LeaveMode(int iMode);
    void EnterMode(int iMode);
    // The steps of opening or closing a mode; false for a mode without any.
    bool SetModeState(int iMode, bool bOpen);
    void ApplyOpenChange(int iMode, bool bOpen);
    void WriteMode(int iMode);

    int GetZone(QPoint pt) const;
    QPoint Clamp(QPoint pt) const;
    QCursor GetModeCursor() const;
    QRect MapBoxToZoomRect(int iX, int iY, int iWidth, int iHeight) const;
    bool IsZoomAtEdge() const;
    void SendZoneCommand(int iZone);
    void ResetZoomWindow();
    void SetZoomWindow(float fLeft, float fTop, float fRight, float fBottom);
    void ReleaseBox(int iFactor, void (COnScreenPtzController::*pSignal)(int, int, int, int));
    void ReleaseMarker(QPoint pt, bool bBallLinkage);
    void DrawBox(HDC hDC, QPoint ptStart, QPoint ptEnd) const;
    static Avcore::Sharp BoxShape(QPoint ptStart, QPoint ptEnd);
    static Avcore::Sharp MarkerShape(QPoint ptCentre);

    mutable QMutex m_mutex;
    QWidget* m_pWatched = nullptr;
    CLiveViewMenuMgr* m_pMenuMgr = nullptr;
    QPointer<CPTZControlWnd> m_pControlWnd;
    int m_iLastMode = MODE_NONE;
    int m_iZone = 0;
    QRect m_rcVideo;
    QRect m_rcActive;
    QRect m_rcZoom;
    bool m_bPtzPressed = false;
    HPEN m_hThinPen = nullptr;
    HPEN m_hThickPen = nullptr;
    bool m_bOverBar = false;
    HPEN m_hRedPen = nullptr;
    HBRUSH m_hRedBrush = nullptr;
    int m_iPictureWidth = 0;
    int m_iPictureHeight = 0;
    float m_fZoomLeft = 0.0f;
    float m_fZoomTop = 0.0f;
    float m_fZoomRight = 1.0f;
    float m_fZoomBottom = 1.0f;
    // The drawn state, mode included; written only under m_mutex (and only
    // on the GUI thread, which reads it without the lock).
    DrawState m_draw;
};
