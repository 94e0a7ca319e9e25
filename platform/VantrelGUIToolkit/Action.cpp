/*
 * Keeps an action and its linked button in step in both directions. Changes of the action reach
 * the button through OnToggled and OnChanged, and a click comes back through OnLinkButtonClicked.
 * The button is not owned: a guarded pointer turns null when it is deleted, so each use checks it
 * first.
 */
#include "Action.h"

#include <QAbstractButton>

namespace VantrelGUIToolkit {

CAction::CAction(QObject* parent) : QAction(parent)
{
    connect(this, &QAction::toggled, this, &CAction::OnToggled);
    connect(this, &QAction::changed, this, &CAction::OnChanged);
}

CAction::CAction(const QString& strText, QObject* parent) : QAction(strText, parent)
{
    connect(this, &QAction::toggled, this, &CAction::OnToggled);
    connect(this, &QAction::changed, this, &CAction::OnChanged);
}

CAction::~CAction()
{
    Unlink();
}

void CAction::SetLinkButton(QAbstractButton* pButton)
{
    if (pButton == m_pLinkButton) {
        return;
    }
    Unlink();
    m_pLinkButton = pButton;
    if (!m_pLinkButton) {
        return;
    }
    m_connClicked = connect(m_pLinkButton.data(), &QAbstractButton::clicked, this, &CAction::OnLinkButtonClicked);
    // Starting from true, a hidden action hides the button in the OnChanged below, while a visible
    // one leaves the button's own visibility alone.
    m_bMirroredVisible = true;
    OnChanged();
}

void CAction::Unlink()
{
    if (m_connClicked) {
        // Drops just the click connection made here; other listeners of the button stay connected.
        disconnect(m_connClicked);
        m_connClicked = QMetaObject::Connection();
    }
    m_pLinkButton = nullptr;
}

void CAction::OnToggled(bool bChecked)
{
    if (m_pLinkButton && m_pLinkButton->isCheckable()) {
        // setChecked emits toggled but not clicked, so this does not trigger the action again.
        m_pLinkButton->setChecked(bChecked);
    }
}

void CAction::OnChanged()
{
    if (!m_pLinkButton) {
        return;
    }
    m_pLinkButton->setEnabled(isEnabled());
    if (m_pLinkButton->isCheckable()) {
        m_pLinkButton->setChecked(isChecked());
    }
    m_pLinkButton->setIcon(icon());
    m_pLinkButton->setToolTip(toolTip());
    if (isVisible() != m_bMirroredVisible) {
        m_bMirroredVisible = isVisible();
        m_pLinkButton->setVisible(m_bMirroredVisible);
    }
}

void CAction::OnLinkButtonClicked()
{
    // A checkable button has already flipped itself: the action's toggle
    // (or, for a plain action, the mirror below) sets it to the action's state.
    trigger();
    OnChanged();
}

} // namespace VantrelGUIToolkit
