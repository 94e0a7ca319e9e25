/*
 * Builds a menu of actions tagged with ids and turns every choice that has an id into one signal.
 * CreateMenu makes the requested items; later calls find an item again by searching the menu tree
 * for its tag, so a call for an item that was not created has no effect. Plain items report
 * through QMenu::triggered, while the time picker and the converted-playback widget report through
 * signals of their own, whose slots add the chosen values. CreateMenu has to run before the
 * setters, since they keep nothing for items that come later.
 */
#include "PlaybackMenuManager.h"

#include <QCursor>
#include <QIcon>

#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/Menu.h>
#include <VantrelGUIToolkit/MultiPairData.h>

#include "ConvertPlaybackMenuWidget.h"
#include "PlaybackMenuId.h"
#include "PrecisePositionMenuWidget.h"
#include "controller/playback/PlaybackAbilityStruct.h"

namespace VantrelPlayWindow {

namespace {

using VantrelGUIToolkit::CAction;

// File names are appended directly to these prefixes, so each must keep its closing slash.
const QString kToolbarIcons = QStringLiteral(":/VantrelDesk/Toolbar/Images/Public/Control/Toolbar/");
const QString kVolumeIcons = QStringLiteral(":/VantrelGUIToolkit/Volume/Images/Volume/");
const QString kPublicIcons = QStringLiteral(":/VantrelDesk/Icon/Images/Public/Icon/");

QIcon ToolbarIcon(const char* szName)
{
    return QIcon(kToolbarIcons + QLatin1String(szName));
}

// The menu id an action carries; false when it carries none.
bool MenuIdOf(const QAction* pAction, uint& uMenuId)
{
    // The cast fails for null and for a plain QAction, which is how actions from outside the
    // toolkit are told apart from menu items.
    const CAction* pCAction = qobject_cast<const CAction*>(pAction);
    if (!pCAction) {
        return false;
    }
    // Validity is tested before the conversion because toUInt would turn a missing id into 0.
    const QVariant vId = pCAction->GetPairData(VantrelGUIToolkit::PairKeyMenuId);
    if (!vId.isValid()) {
        return false;
    }
    uMenuId = vId.toUInt();
    return true;
}

} // namespace

CPlaybackMenuManager::CPlaybackMenuManager(QWidget* parent) : CBasePlayWndMenu(parent)
{
    // Queued connections can copy the record only once its type is registered, under the same
    // qualified name that the signal's declaration spells out.
    qRegisterMetaType<PlaybackMenuParam>("VantrelPlayWindow::PlaybackMenuParam");
    // The submenus' items arrive here too: a submenu passes its choice up.
    connect(this, &QMenu::triggered, this, &CPlaybackMenuManager::OnActionTriggered);
}

CPlaybackMenuManager::~CPlaybackMenuManager() = default;

// The manager owns the action even when it is put in a submenu, because addAction only lists it
// there. An item that starts disabled stays so until SetActionEnabled is called for it; this holds
// for the submenu holders too, so enabling an entry inside does not enable its holder.
CAction* CPlaybackMenuManager::AddMenuAction(QMenu* pMenu, uint uMenuId, const QString& strText, const QIcon& icon)
{
    CAction* pAction = new CAction(strText, this);
    pAction->SetPairData(VantrelGUIToolkit::PairKeyMenuId, QVariant(uMenuId));
    if (!icon.isNull()) {
        pAction->setIcon(icon);
    }
    // Only the temperature display and the way back to live view start enabled.
    pAction->setEnabled(uMenuId == PlaybackMenuTemperatureDisplay || uMenuId == PlaybackMenuPreview);
    pMenu->addAction(pAction);
    return pAction;
}

// The code asks for each id in turn instead of walking the list, so a list of 2, 1, 2 gives
// Reverse Play and then Sequence Play, once each. The add helper returns null for an id that is
// not listed, and the blocks below use that to skip the item's further setup.
void CPlaybackMenuManager::CreateMenu(QList<int> lstMenuIds)
{
    const auto listed = [&lstMenuIds](uint uMenuId) { return lstMenuIds.contains(static_cast<int>(uMenuId)); };
    const auto add = [this, &listed](uint uMenuId, const QString& strText, const QIcon& icon) -> CAction* {
        return listed(uMenuId) ? AddMenuAction(this, uMenuId, strText, icon) : nullptr;
    };

    add(PlaybackMenuReversePlay, tr("Reverse Play"), ToolbarIcon("ReversePlaySmall.png"));
    add(PlaybackMenuPlay, tr("Sequence Play"), ToolbarIcon("PlaySmall.png"));
    // Pause starts hidden and appears only when SetActionVisible or SetAllActionsVisible shows it.
    if (CAction* pPause = add(PlaybackMenuPause, tr("Pause"), ToolbarIcon("PauseSmall.png"))) {
        pPause->setVisible(false);
    }
    add(PlaybackMenuStop, tr("Stop"), ToolbarIcon("StopSmall.png"));
    add(PlaybackMenuFast, tr("Fast"), ToolbarIcon("PlayFast.png"));
    add(PlaybackMenuSlow, tr("Slow"), ToolbarIcon("PlaySlow.png"));
    add(PlaybackMenuFrame, tr("Play Single Frame"), ToolbarIcon("ForwardPlay.png"));
    add(PlaybackMenuReverseFrame, tr("Reverse Single Frame"), ToolbarIcon("ReverseFrame.png"));
    if (CAction* pZoom = add(PlaybackMenuDigitalZoom, QString(), QIcon())) {
        // The item is created without text because the state setter supplies it. The setter finds
        // the item by id, so it can run only after the item is in the menu.
        SetDigitalZoomState(false);
        pZoom->setIcon(ToolbarIcon("EZoom.png"));
    }
    if (add(PlaybackMenuTemperatureDisplay, tr("Enable Temperature Display"),
            QIcon(QStringLiteral(":/VantrelDesk/MainView/Images/MainView/temperature.png")))) {
        SetTemperatureDisplayState(false);
    }
    AddSeparator();

    // Only the holder's id is looked up in the list: 10 alone brings 11, 12 and 13, while 11
    // without 10 creates nothing.
    if (CAction* pTag = add(PlaybackMenuTagControl, tr("Tag Control"), ToolbarIcon("ShowTagToolBar.png"))) {
        // setMenu does not take ownership, so the submenu is made a child of this menu and is
        // freed with it.
        VantrelGUIToolkit::CMenu* pTagMenu = new VantrelGUIToolkit::CMenu(this);
        AddMenuAction(pTagMenu, PlaybackMenuQuickAddTag, tr("Quick Add Tag"), ToolbarIcon("QuickAddTag.png"));
        AddMenuAction(pTagMenu, PlaybackMenuCustomAddTag, tr("Custom Add Tag"), ToolbarIcon("CustomAddTag.png"));
        AddMenuAction(pTagMenu, PlaybackMenuEditTag, tr("Edit Tag"), ToolbarIcon("See.png"));
        pTag->setMenu(pTagMenu);
    }
    AddSeparator();

    if (CAction* pConvert = add(PlaybackMenuConvertPlay, tr("Convert Play"), ToolbarIcon("ConvertPlay.png"))) {
        // The pointer is kept for SetConvertPlayAbility and stays null when this item is not
        // listed.
        m_pConvertPlayWidget = new CConvertPlaybackMenuWidget(this);
        pConvert->setMenu(m_pConvertPlayWidget);
        connect(m_pConvertPlayWidget, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback, this,
                &CPlaybackMenuManager::OnStartConvertPlayback);
    }
    AddSeparator();

    if (CAction* pPosition =
            add(PlaybackMenuPrecisePosition, tr("Precise Position"), ToolbarIcon("PrecisePosition.png"))) {
        CPrecisePositionMenuWidget* pPositionWidget = new CPrecisePositionMenuWidget(this);
        pPosition->setMenu(pPositionWidget);
        connect(pPositionWidget, &CPrecisePositionMenuWidget::SignalDateChanged, this,
                &CPlaybackMenuManager::OnPrecisePosition);
    }
    add(PlaybackMenuSnapshot, tr("Snapshot"), ToolbarIcon("SnapshotSmall.png"));
    if (CAction* pOther = add(PlaybackMenuOtherSnapshot, tr("Other Snapshot"), ToolbarIcon("SnapshotCustom.png"))) {
        VantrelGUIToolkit::CMenu* pSnapshotMenu = new VantrelGUIToolkit::CMenu(this);
        AddMenuAction(pSnapshotMenu, PlaybackMenuPrintSnapshot, tr("Print Snapshot"), QIcon());
        AddMenuAction(pSnapshotMenu, PlaybackMenuEmailSnapshot, tr("Email Snapshot"), QIcon());
        AddMenuAction(pSnapshotMenu, PlaybackMenuCustomSnapshot, tr("Custom Snapshot"), QIcon());
        pOther->setMenu(pSnapshotMenu);
    }
    // Text, tool tip and icon all come from the state setter here, so the look of the stopped
    // state is defined in one place.
    if (add(PlaybackMenuRecord, QString(), QIcon())) {
        SetRecordingState(false);
    }
    add(PlaybackMenuDownload, tr("Download"), ToolbarIcon("Download.png"));
    if (add(PlaybackMenuSound, QString(), QIcon())) {
        SetSoundState(false);
    }
    add(PlaybackMenuSwitchChannel, tr("Switch Channel"), ToolbarIcon("SwitchChannel.png"));
    AddSeparator();

    add(PlaybackMenuFishEyeExpansion, tr("FishEye Expansion"), QIcon(kPublicIcons + "FishEyeExpansion.png"));
    AddSeparator();

    add(PlaybackMenuPanoramicView, tr("Panoramic View"), QIcon(kPublicIcons + "EagleExpand.png"));
    AddSeparator();

    add(PlaybackMenuPreview, tr("Preview"), ToolbarIcon("Switch.png"));
}

// An item's own id is tested before its submenu is entered. A search for 12 passes the items
// before the tag holder, finds that 10 does not match, enters its submenu, passes 11 and returns
// 12.
CAction* CPlaybackMenuManager::FindAction(uint uMenuId, QMenu* pMenu) const
{
    if (!pMenu) {
        return nullptr;
    }
    for (QAction* pAction : pMenu->actions()) {
        CAction* pCAction = qobject_cast<CAction*>(pAction);
        if (!pCAction) {
            continue;
        }
        uint uId = 0;
        if (MenuIdOf(pCAction, uId) && uId == uMenuId) {
            return pCAction;
        }
        // An item without a submenu passes null here, which ends the recursion at once.
        if (CAction* pFound = FindAction(uMenuId, pCAction->menu())) {
            return pFound;
        }
    }
    return nullptr;
}

CAction* CPlaybackMenuManager::GetAction(uint uMenuId) const
{
    // FindAction takes a non-const menu but only reads it, so the cast changes nothing in this
    // object.
    return FindAction(uMenuId, const_cast<CPlaybackMenuManager*>(this));
}

void CPlaybackMenuManager::SetActionEnabled(uint uMenuId, bool bEnable)
{
    if (CAction* pAction = GetAction(uMenuId)) {
        pAction->setEnabled(bEnable);
    }
}

void CPlaybackMenuManager::SetActionVisible(uint uMenuId, bool bVisible)
{
    if (CAction* pAction = GetAction(uMenuId)) {
        pAction->setVisible(bVisible);
    }
}

bool CPlaybackMenuManager::IsActionEnabled(uint uMenuId) const
{
    const CAction* pAction = GetAction(uMenuId);
    return pAction && pAction->isEnabled();
}

bool CPlaybackMenuManager::IsActionVisible(uint uMenuId) const
{
    const CAction* pAction = GetAction(uMenuId);
    // This is the action's own flag and does not tell whether the menu is open on screen.
    return pAction && pAction->isVisible();
}

// Passing true also reveals Pause, which CreateMenu hides, so a caller that wants it hidden must
// hide it again afterwards.
void CPlaybackMenuManager::SetAllActionsVisible(bool bVisible)
{
    for (QAction* pAction : actions()) {
        uint uId = 0;
        if (MenuIdOf(pAction, uId)) {
            pAction->setVisible(bVisible);
        }
    }
}

void CPlaybackMenuManager::SetExtraAction(QAction* pAction)
{
    // The pane may delete its action at any time; the QPointer is null then, and Qt has already
    // taken the action out of the menu.
    if (m_pExtraAction) {
        removeAction(m_pExtraAction);
    }
    m_pExtraAction = pAction;
    AddSeparator();
    if (pAction) {
        addAction(pAction);
    }
}

void CPlaybackMenuManager::AddAction(QAction* pAction)
{
    if (pAction) {
        addAction(pAction);
    }
}

// A null pIcon leaves the present icon and a false bToolTip leaves the present tool tip. The texts
// name what a click will do, not the current state: while recording, the item reads "Stop
// Recording".
void CPlaybackMenuManager::SetStateText(uint uMenuId, const QString& strText, const QIcon* pIcon, bool bToolTip)
{
    CAction* pAction = GetAction(uMenuId);
    if (!pAction) {
        return;
    }
    pAction->setText(strText);
    if (bToolTip) {
        pAction->setToolTip(strText);
    }
    if (pIcon) {
        pAction->setIcon(*pIcon);
    }
}

void CPlaybackMenuManager::SetDigitalZoomState(bool bOpen)
{
    // No icon is passed, so the one set in CreateMenu serves both states.
    SetStateText(PlaybackMenuDigitalZoom, bOpen ? tr("Close Digital Zoom") : tr("Open Digital Zoom"), nullptr, true);
}

void CPlaybackMenuManager::SetTemperatureDisplayState(bool bEnable)
{
    SetStateText(PlaybackMenuTemperatureDisplay,
                 bEnable ? tr("Disable Temperature Display") : tr("Enable Temperature Display"), nullptr, true);
}

void CPlaybackMenuManager::SetRecordingState(bool bRecording)
{
    const QIcon icon = ToolbarIcon(bRecording ? "Recording.png" : "Record.png");
    SetStateText(PlaybackMenuRecord, bRecording ? tr("Stop Recording") : tr("Start Recording"), &icon, true);
}

void CPlaybackMenuManager::SetSoundState(bool bOpen)
{
    // The icon shows the current state while the text names the next action: with sound on,
    // OpenSound.png stands beside "Close Sound".
    const QIcon icon(kVolumeIcons + (bOpen ? "OpenSound.png" : "CloseSound.png"));
    SetStateText(PlaybackMenuSound, bOpen ? tr("Close Sound") : tr("Open Sound"), &icon, true);
}

// CreateMenu does not call this setter; it gives the item the same text and icon as the off state
// here, and the two must be kept equal.
void CPlaybackMenuManager::SetPanoramicViewState(bool bOn)
{
    const QIcon icon(kPublicIcons + (bOn ? "Eagle.png" : "EagleExpand.png"));
    SetStateText(PlaybackMenuPanoramicView, bOn ? tr("Original View") : tr("Panoramic View"), &icon, false);
}

// Without support the resolutions handed over earlier stay in the submenu. The call has an effect
// only after CreateMenu has built the Convert Play item.
void CPlaybackMenuManager::SetConvertPlayAbility(const PlaybackAbilityStruct& ability)
{
    if (m_pConvertPlayWidget && ability.bSupportConvertPlay) {
        m_pConvertPlayWidget->SetConvertPlayResolutions(ability.vecConvertPlayResolution);
    }
}

void CPlaybackMenuManager::OnPopupMenu()
{
    PopupMenu(QCursor::pos());
}

// Only the id is filled in, so the time stays null and the three codes stay 0. An action without
// an id gives no signal here.
void CPlaybackMenuManager::OnActionTriggered(QAction* pAct)
{
    uint uMenuId = 0;
    if (!MenuIdOf(pAct, uMenuId)) {
        return;
    }
    PlaybackMenuParam struParam;
    struParam.uMenuId = uMenuId;
    emit SignalPlaybackMenuTriggered(struParam);
}

// The picker's choice does not come through QMenu::triggered, so the id is set by hand for
// receivers to tell the request apart.
void CPlaybackMenuManager::OnPrecisePosition(const QDateTime& dtPrecisePosition)
{
    PlaybackMenuParam struParam;
    struParam.uMenuId = PlaybackMenuPrecisePosition;
    struParam.dtPosition = dtPrecisePosition;
    emit SignalPlaybackMenuTriggered(struParam);
}

void CPlaybackMenuManager::OnStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate)
{
    // The choice comes from a widget inside the submenu and not from a triggered action, so the
    // menu is closed here, before the receivers act.
    hide();
    PlaybackMenuParam struParam;
    struParam.uMenuId = PlaybackMenuConvertPlay;
    struParam.iResolution = iResolution;
    struParam.iBitRate = iBitRate;
    struParam.iFrameRate = iFrameRate;
    emit SignalPlaybackMenuTriggered(struParam);
}

} // namespace VantrelPlayWindow
