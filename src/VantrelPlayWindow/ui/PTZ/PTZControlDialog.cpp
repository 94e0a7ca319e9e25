#include "ui/PTZ/PTZControlDialog.h"

CPTZControlDialog::CPTZControlDialog(QWidget* pParent)
    : VantrelGUIToolkit::CBaseDialog(pParent)
{
    setFixedSize(kWidth, kHeight);
}

CPTZControlDialog::~CPTZControlDialog() = default;

void CPTZControlDialog::OnClickedCloseBtn()
{
    hide();
}
