#pragma once
// The operator's playback surface: a display window bound to a camera
// playback controller and to the playback context menu. It carries out every
// request of the menu on the controller (play, pause, speed, zoom, tags,
// snapshots with print and e-mail, clips, sound, the panoramic view), and
// watches mouse, wheel and touch over the picture for the temperature
// read-out of thermal cameras and the panoramic view's gestures.
//
// The menu requests, tags, print, e-mail and the panoramic view's switch are
// in BasePlaybackDisplayWnd.cpp; the input handlers, the temperature read-out
// and the gestures in BasePlaybackDisplayWndInput.cpp.
#include <array>
#include <ctime>

#include <QDateTime>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "controller/playback/BasePlayDisplayWnd.h"
#include "ui/PlaybackMenuParam.h"

class QEvent;
class QMouseEvent;
class QPaintEvent;
class QWheelEvent;

namespace VantrelPlayWindow {

class CAbstractSyncPlaybackObject;
class CBaseCameraPlaybackController;
class CPlaybackEditTag;
class CPlaybackMenuManager;
class CPlaybackThermometricData;

class CBasePlaybackDisplayWnd : public CBasePlayDisplayWnd
{
    Q_OBJECT
public:
    // The player's command that switches the panoramic (eagle-eye) view on
    // or off, and the size of its parameter record.
    static constexpr int kEagleEyeSwitchCommand = 1177;
    static constexpr int kEagleEyeSwitchParamSize = 20;
    using EagleEyeSwitchParam = std::array<unsigned char, kEagleEyeSwitchParamSize>;
    // The host's right to mail a snapshot, and the largest picture mailed.
    static constexpr int kMailSnapshotRight = 200;
    static constexpr qint64 kMaxMailPictureBytes = 5242880;   // 5 MB
    // The draw delegate of digital zoom.
    static constexpr int kDigitalZoomType = 1;

    // Binds the menu, creates the digital zoom delegate and accepts touch.
    CBasePlaybackDisplayWnd(CPlaybackMenuManager* pMenu, QWidget* pParent);
    // The same without a menu; the display size reaches the thermometry data.
    explicit CBasePlaybackDisplayWnd(QWidget* pParent);
    // Stops the playback, closes every draw and disconnects the controller
    // before anything of the window goes.
    ~CBasePlaybackDisplayWnd() override;

    // The base's binding, then the controller plays into this window with
    // the bound menu; a file switch resets the zoom, a stop closes the draws,
    // the eagle-eye state comes back here.
    void SetController(QObject* pController) override;
    // Null changes nothing; the menu bound before is let go.
    virtual void SetPlaybackMenu(CPlaybackMenuManager* pMenu);
    // A CAbstractSyncPlaybackObject; anything else counts as none.
    virtual void SetSyncPlaybackObject(QObject* pObject);

    // Deletes the Edit Tag dialog when it exists.
    void DeleteEditTagDialog();
    // Plays from the time, for all synchronised windows while that runs.
    void SetPlaybackDateTime(const QDateTime& dtPlay);
    // Whether the panoramic view can be shown here.
    bool IsSupportPanoramicView();

    // The panoramic view's state as the gestures see it.
    bool IsEagleEyeOn() const { return m_bEagleEyeOn; }

    // The parameter record of kEagleEyeSwitchCommand: byte 0 the switch,
    // bytes 1 to 3 zero, then the little-endian 32-bit values 0, 1, 0, 1.
    static EagleEyeSwitchParam MakeEagleEyeSwitchParam(bool bOn);

public slots:
    void OnPlaybackDisplayWndSizeChanged();
    void OnPlaybackEagleStateChanged(bool bState);
    void OnBasePlaybackDisplayMenu(VantrelPlayWindow::PlaybackMenuParam struPlaybackMenuParam);
    void OnEditTagActionChanged();
    void OnAddCustomTag(QString strTagTime, QString strTagName);
    void OnSetPlaybackTime(time_t tmTime);

protected:
    bool event(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

    // The bound controller as a camera playback controller; null when none
    // is bound, it has gone or it is of another class.
    CBaseCameraPlaybackController* CameraController() const;

private:
    // The synchronous-playback object while it exists and is one.
    CAbstractSyncPlaybackObject* SyncObject() const;
    // The parts of OnBasePlaybackDisplayMenu.
    void PlayReverse(CBaseCameraPlaybackController* pController);
    void PlaySequence(CBaseCameraPlaybackController* pController);
    void QuickAddTag(CBaseCameraPlaybackController* pController);
    void CustomAddTag(CBaseCameraPlaybackController* pController);
    void EditTag(QObject* pSender);
    void ToggleTemperatureDisplay(CBaseCameraPlaybackController* pController);
    void PrecisePosition(CBaseCameraPlaybackController* pController, const QDateTime& dtPosition);
    void ShowSnapshot(CBaseCameraPlaybackController* pController);
    void PrintSnapshot(CBaseCameraPlaybackController* pController);
    void EmailSnapshot(CBaseCameraPlaybackController* pController);
    void TogglePanoramicView(CBaseCameraPlaybackController* pController);
    // The window host notices and questions belong to: the parent, else this.
    QWidget* HostParent();

    QPointer<CPlaybackMenuManager> m_pPlaybackMenu;
    QPointer<CPlaybackEditTag> m_pEditTagDialog;
    QPointer<QObject> m_pSyncPlaybackObject;
    CPlaybackThermometricData* m_pThermometricData = nullptr;
    bool m_bEagleEyeOn = false;
    bool m_bEagleEyeDragging = false;
    QPoint m_ptLastDrag;
    QPoint m_ptCurrentDrag;

    // --- input: private helpers ---
    // Turns or zooms the panoramic view by the steps, only while it is on and
    // a camera playback controller is bound.
    void RotateEagleEye(float fHorizontal, float fVertical, float fZoom);
    // The temperature under a click: the library's read-out at the point
    // first, else the rule whose outline holds it; nothing while the display
    // size is still 0 x 0.
    void ReadTemperature(CBaseCameraPlaybackController& controller, const QPoint& ptPos);
};

} // namespace VantrelPlayWindow
