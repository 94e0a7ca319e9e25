#include "Action.h"

#include <QAbstractButton>

namespace VantrelGUIToolkit {

CAction::CAction(QObject* parent) : QAction(parent)
{
    connect(this, &QAction::toggled, this, &CAction::OnToggled);
}

CAction::CAction(const QString& strText, QObject* parent) : QAction(strText, parent)
{
    connect(this, &QAction::toggled, this, &CAction::OnToggled);
}

CAction::~CAction() = default;

void CAction::SetLinkButton(QAbstractButton* pButton)
{
    m_pLinkButton = pButton;
    if (m_pLinkButton && m_pLinkButton->isCheckable()) {
        m_pLinkButton->setChecked(isChecked());
    }
}

void CAction::OnToggled(bool bChecked)
{
    if (m_pLinkButton && m_pLinkButton->isCheckable()) {
        m_pLinkButton->setChecked(bChecked);
    }
}

} // namespace VantrelGUIToolkit
