#pragma once
// The pane's context menu while it plays recorded video. Each item is a
// toolkit action carrying its menu id (PlaybackMenuId) as pair data; the menu
// acts on none of them itself: a choice becomes one PlaybackMenuParam emitted
// by SignalPlaybackMenuTriggered, which the pane and the playback display
// window carry out. The playback controllers switch the items on and off,
// show and hide them and change the texts of the two-state items.
#include <QDateTime>
#include <QList>
#include <QPointer>

#include "BasePlayWndMenu.h"
#include "PlaybackMenuParam.h"

class QAction;
class QIcon;

namespace VantrelGUIToolkit {
class CAction;
} // namespace VantrelGUIToolkit

namespace VantrelPlayWindow {

class CConvertPlaybackMenuWidget;
struct PlaybackAbilityStruct;

class CPlaybackMenuManager : public CBasePlayWndMenu
{
    Q_OBJECT
public:
    explicit CPlaybackMenuManager(QWidget* parent);
    ~CPlaybackMenuManager() override;

    // Builds the items of the listed ids in the menu's own order (a
    // submenu's items come with their holder); order and duplicates in the
    // list do not matter. Called once, right after construction.
    void CreateMenu(QList<int> lstMenuIds);

    // The item of the id in pMenu or its submenus, depth first; null when absent.
    VantrelGUIToolkit::CAction* FindAction(uint uMenuId, QMenu* pMenu) const;
    VantrelGUIToolkit::CAction* GetAction(uint uMenuId) const;

    // Nothing when the id has no item; the readers answer false then.
    void SetActionEnabled(uint uMenuId, bool bEnable);
    void SetActionVisible(uint uMenuId, bool bVisible);
    bool IsActionEnabled(uint uMenuId) const;
    bool IsActionVisible(uint uMenuId) const;
    // Shows or hides every top-level item with a menu id; submenu items,
    // separators and other actions are left as they are.
    void SetAllActionsVisible(bool bVisible);

    // The pane's own last item (replacing the previous one), after a separator.
    void SetExtraAction(QAction* pAction);
    void AddAction(QAction* pAction);

    // The two-state items: text (and tool tip, icon as each has) of each state.
    void SetDigitalZoomState(bool bOpen) override;
    void SetTemperatureDisplayState(bool bEnable);
    void SetRecordingState(bool bRecording);
    void SetSoundState(bool bOpen);
    void SetPanoramicViewState(bool bOn);

    // Hands the camera's converted-playback resolutions to the Convert Play
    // submenu when the camera supports converted playback.
    void SetConvertPlayAbility(const PlaybackAbilityStruct& ability);

signals:
    void SignalPlaybackMenuTriggered(VantrelPlayWindow::PlaybackMenuParam struPlaybackMenuParam);

public slots:
    void OnPopupMenu();
    void OnActionTriggered(QAction* pAct);
    void OnPrecisePosition(const QDateTime& dtPrecisePosition);
    void OnStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate);

private:
    VantrelGUIToolkit::CAction* AddMenuAction(QMenu* pMenu, uint uMenuId, const QString& strText,
                                              const QIcon& icon);
    void SetStateText(uint uMenuId, const QString& strText, const QIcon* pIcon, bool bToolTip);

    QPointer<QAction> m_pExtraAction;                          // the pane's, not owned
    CConvertPlaybackMenuWidget* m_pConvertPlayWidget = nullptr; // a child
};

} // namespace VantrelPlayWindow
