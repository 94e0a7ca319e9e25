/*
 * Lets the operator link a door through a check box and a door combo, and keeps the outcome in one
 * id. SetLinkageDoorId() writes that id before the run and OnOKBtnClicked() at its end, so a
 * cancelled run leaves the id it was opened with. The check box decides whether the combo can be
 * used, and presses in the combo are looked at here only for the "Clear" row. A modal run and a
 * scripted one end in the same slots, and exec() journals both.
 */
#include "LinkageAccessPoint.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QVariant>
#include <QVariantMap>

#include <VantrelGUIToolkit/ModalScript.h>
#include <ViewBroker/PublicClientController.h>

#include "CombinationModelWithClearItem.h"
#include "GroupComboBox.h"
#include "ui_LinkageAccessPoint.h"

namespace VantrelPlayWindow {

namespace {

const QString kExecCall = QStringLiteral("VantrelPlayWindow::CLinkageAccessPoint::exec");
// The host's door group model keeps a door's id under this role.
constexpr int kDoorIdRole = 824;
constexpr int kDialogWidth = 400;
constexpr int kDialogHeight = 200;

} // namespace

CLinkageAccessPoint::CLinkageAccessPoint(QWidget* pParent)
    : VantrelGUIToolkit::CBaseDialogWithBottom(pParent)
    , m_pUi(new Ui::CLinkageAccessPointDialog)
{
    const QString strTitle = tr("Linkage Access Point Configure");
    SetTitle(strTitle);
    setWindowTitle(strTitle);
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(kDialogWidth, kDialogHeight);
    SetCloseBtnVisible(true);
    m_pUi->label->setText(tr("Linkage Access Point") + QLatin1Char(':'));
    m_pUi->m_pEnableCheckBox->setChecked(false);
    m_pUi->label->setEnabled(false);
    m_pUi->m_pLinkageAccessPoint->setEnabled(false);
    connect(m_pUi->m_pEnableCheckBox, &QCheckBox::stateChanged, this,
            &CLinkageAccessPoint::OnEnableLinkageAccessPoint);
    ReConnect(this, &CLinkageAccessPoint::OnOKBtnClicked);

    m_pDoorGroupModel = CObjectSingleton<CPublicClientController>::Instance()->GetDoorGroupMgrModel();
    // Without door groups the combo stays without a location model; SetLinkageDoorId(), FindDoor()
    // and the "clear" step of RunScripted() test for that.
    if (!m_pDoorGroupModel) {
        return;
    }
    auto* pLocationModel = new CCombinationModelWithClearItem(this);
    pLocationModel->AddModel(m_pDoorGroupModel);
    m_pUi->m_pLinkageAccessPoint->SetLocationModel(pLocationModel);
    m_pUi->m_pLinkageAccessPoint->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_pUi->m_pLinkageAccessPoint, &CGroupComboBox::SignalPressed, this,
            &CLinkageAccessPoint::OnComboBoxTriggerAccessPointPressed);
}

CLinkageAccessPoint::~CLinkageAccessPoint() = default;

void CLinkageAccessPoint::SetLinkageDoorId(uint uDoorId)
{
    m_uDoorId = uDoorId;
    if (uDoorId == kNoDoor || !m_pUi->m_pLinkageAccessPoint->GetLocationModel()) {
        return;
    }
    // Checking the box fires stateChanged, through which OnEnableLinkageAccessPoint() makes the
    // label and the combo usable.
    m_pUi->m_pEnableCheckBox->setChecked(true);
    const QModelIndex door = FindDoor(uDoorId);
    if (door.isValid()) {
        m_pUi->m_pLinkageAccessPoint->SetCurrentIndex(door);
    }
}

uint CLinkageAccessPoint::GetLinkageDoorId() const
{
    return m_uDoorId;
}

QModelIndex CLinkageAccessPoint::FindDoor(uint uDoorId) const
{
    const QAbstractItemModel* pModel = m_pUi->m_pLinkageAccessPoint->GetLocationModel();
    if (!pModel || pModel->rowCount() == 0) {
        return QModelIndex();
    }
    // Doors sit one level below the groups, so the search has to be recursive; it starts at the
    // first row and stops after one hit.
    const QModelIndexList lstHits = pModel->match(pModel->index(0, 0), kDoorIdRole, QVariant(uDoorId), 1,
                                                  Qt::MatchExactly | Qt::MatchRecursive);
    return lstHits.isEmpty() ? QModelIndex() : lstHits.first();
}

void CLinkageAccessPoint::OnEnableLinkageAccessPoint()
{
    const bool bEnabled = m_pUi->m_pEnableCheckBox->isChecked();
    m_pUi->label->setEnabled(bEnabled);
    m_pUi->m_pLinkageAccessPoint->setEnabled(bEnabled);
}

void CLinkageAccessPoint::OnComboBoxTriggerAccessPointPressed(QModelIndex miIndex)
{
    if (miIndex.isValid()
        && miIndex.data(CCombinationModelWithClearItem::kClearRole).toString()
               == QLatin1String(CCombinationModelWithClearItem::kClearText)) {
        // The combo leaves its pop-up open after a press on a top-level row, and Clear() does not
        // close it either, so that is done here.
        m_pUi->m_pLinkageAccessPoint->Clear();
        m_pUi->m_pLinkageAccessPoint->hidePopup();
    }
}

void CLinkageAccessPoint::OnOKBtnClicked()
{
    const QModelIndex current = m_pUi->m_pLinkageAccessPoint->GetCurrentIndex();
    const QVariant vDoorId = current.isValid() ? current.data(kDoorIdRole) : QVariant();
    // An unchecked box wins over a door still shown in the combo: the id becomes kNoDoor.
    m_uDoorId = m_pUi->m_pEnableCheckBox->isChecked() && vDoorId.isValid() ? vDoorId.toUInt() : kNoDoor;
    QDialog::accept();
}

void CLinkageAccessPoint::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOKBtnClicked();
        return;
    default:
        VantrelGUIToolkit::CBaseDialog::keyPressEvent(pEvent);
    }
}

int CLinkageAccessPoint::exec()
{
    // Taken before the run, since OK overwrites m_uDoorId and the journal needs both values.
    const uint uOpenedWith = m_uDoorId;
    QVariant vAnswer;
    const int nResult = VantrelGUIToolkit::CModalScript::TakeAnswer(kExecCall, &vAnswer)
                            ? RunScripted(vAnswer)
                            : CBaseDialogWithBottom::exec();
    VantrelGUIToolkit::CModalScript::Record(kExecCall,
                                            {{"openedWith", uOpenedWith},
                                             {"enabled", m_pUi->m_pEnableCheckBox->isChecked()},
                                             {"shown", m_pUi->m_pLinkageAccessPoint->currentText()},
                                             {"doorId", m_uDoorId}},
                                            parentWidget(), nResult);
    return nResult;
}

int CLinkageAccessPoint::RunScripted(const QVariant& vAnswer)
{
    setResult(QDialog::Rejected);
    if (vAnswer.type() != QVariant::Map) {
        // An answer that does not convert to a number counts as 0 and cancels.
        if (vAnswer.toInt() != 0) {
            OnOKBtnClicked();
        } else {
            reject();
        }
        return result();
    }
    const QVariantMap mapAnswer = vAnswer.toMap();
    CGroupComboBox* pCombo = m_pUi->m_pLinkageAccessPoint;
    if (mapAnswer.contains(QStringLiteral("enable"))) {
        m_pUi->m_pEnableCheckBox->setChecked(mapAnswer.value(QStringLiteral("enable")).toBool());
    } else if (mapAnswer.contains(QStringLiteral("door"))) {
        m_pUi->m_pEnableCheckBox->setChecked(true);
    }
    // The presses go where the operator's would: through the pop-up, and only
    // while the box is enabled.
    if (pCombo->isEnabled() && mapAnswer.value(QStringLiteral("clear")).toBool() && pCombo->GetLocationModel()) {
        // Row 0 is the "Clear" row. It is pressed before the door, so an answer holding both ends
        // with the door chosen.
        pCombo->OnPressed(pCombo->GetLocationModel()->index(0, 0));
    }
    // The check box has already switched the combo by now, so a "door" together with "enable"
    // false finds it disabled and presses nothing.
    if (pCombo->isEnabled() && mapAnswer.contains(QStringLiteral("door"))) {
        const QModelIndex door = FindDoor(mapAnswer.value(QStringLiteral("door")).toUInt());
        if (door.isValid()) {
            pCombo->OnPressed(door);
        }
    }
    if (mapAnswer.value(QStringLiteral("ok"), true).toBool()) {
        OnOKBtnClicked();
    } else {
        reject();
    }
    return result();
}

} // namespace VantrelPlayWindow
