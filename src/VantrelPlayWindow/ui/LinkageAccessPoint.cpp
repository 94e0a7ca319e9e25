#include "LinkageAccessPoint.h"

#include <QKeyEvent>
#include <QVariant>

// The form comes with the door group box; until then the dialog is its frame.
namespace Ui {
class CLinkageAccessPointDialog
{
};
} // namespace Ui

namespace VantrelPlayWindow {

CLinkageAccessPoint::CLinkageAccessPoint(QWidget* pParent)
    : VantrelGUIToolkit::CBaseDialogWithBottom(pParent)
{
}

CLinkageAccessPoint::~CLinkageAccessPoint() = default;

void CLinkageAccessPoint::SetLinkageDoorId(uint uDoorId)
{
    m_uDoorId = uDoorId;
}

uint CLinkageAccessPoint::GetLinkageDoorId() const
{
    return m_uDoorId;
}

int CLinkageAccessPoint::exec()
{
    return CBaseDialogWithBottom::exec();
}

void CLinkageAccessPoint::OnOKBtnClicked()
{
    accept();
}

void CLinkageAccessPoint::OnEnableLinkageAccessPoint()
{
}

void CLinkageAccessPoint::OnComboBoxTriggerAccessPointPressed(QModelIndex)
{
}

void CLinkageAccessPoint::keyPressEvent(QKeyEvent* pEvent)
{
    CBaseDialogWithBottom::keyPressEvent(pEvent);
}

int CLinkageAccessPoint::RunScripted(const QVariant&)
{
    return 0;
}

QModelIndex CLinkageAccessPoint::FindDoor(uint) const
{
    return QModelIndex();
}

} // namespace VantrelPlayWindow
