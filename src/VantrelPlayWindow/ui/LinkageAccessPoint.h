#pragma once
// The linkage access point dialog: the operator switches the camera's link
// to a door on and picks the door from the host's door groups (a "Clear"
// row first, then the groups with their doors). The dialog stores nothing
// on the camera; its caller reads the chosen door after an accepted exec().
//
//   VantrelPlayWindow::CLinkageAccessPoint dlg(pPane);
//   if (uOldId != VantrelPlayWindow::CLinkageAccessPoint::kNoDoor) dlg.SetLinkageDoorId(uOldId);
//   if (dlg.exec() == QDialog::Accepted) { const uint uNewId = dlg.GetLinkageDoorId(); ... }
//
// OK (and Return, Enter, Select) gives the chosen door's id when the link is
// switched on and a door is chosen, otherwise kNoDoor.
//
// exec() takes a scripted next answer ("VantrelPlayWindow::CLinkageAccessPoint::exec")
// and is then never shown: 0 cancels; 1 presses OK on the dialog as it
// stands; a map acts as the operator would, then presses OK unless "ok" is
// false:
//   {"enable": bool}  checks or unchecks the box (a "door" checks it unless
//                     "enable" says otherwise),
//   {"door": id}      presses that door in the pop-up (an id the groups do
//                     not hold presses nothing),
//   {"clear": true}   presses the "Clear" row.
// Every run is journalled with the door id it opened with, the box and the
// result.
#include <memory>

#include <QModelIndex>

#include <VantrelGUIToolkit/BaseDialogWithBottom.h>

class QAbstractItemModel;
class QKeyEvent;
class QVariant;

namespace Ui {
class CLinkageAccessPointDialog;
}

namespace VantrelPlayWindow {

class CLinkageAccessPoint : public VantrelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT
public:
    // The door id of "no linked door".
    static constexpr uint kNoDoor = 0xFFFFFFFFu;

    explicit CLinkageAccessPoint(QWidget* pParent = nullptr);
    ~CLinkageAccessPoint() override;

    // Shows the linked door: the box checked and the door chosen when the
    // groups hold it (the box checked and nothing chosen when not).
    // kNoDoor, or no door groups from the host: only stored.
    void SetLinkageDoorId(uint uDoorId);
    uint GetLinkageDoorId() const;

    int exec() override;

public slots:
    void OnOKBtnClicked();
    void OnEnableLinkageAccessPoint();
    void OnComboBoxTriggerAccessPointPressed(QModelIndex miIndex);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    // Runs a scripted answer of exec(); the dialog's result afterwards.
    int RunScripted(const QVariant& vAnswer);
    // The location model's door with the id; invalid when it holds none.
    QModelIndex FindDoor(uint uDoorId) const;

    // The host's door groups (not owned); null when the host has none.
    QAbstractItemModel* m_pDoorGroupModel = nullptr;
    uint m_uDoorId = kNoDoor;
    std::unique_ptr<Ui::CLinkageAccessPointDialog> m_pUi;
};

} // namespace VantrelPlayWindow
