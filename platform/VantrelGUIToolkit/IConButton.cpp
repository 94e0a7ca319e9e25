/*
 * Shows a pixmap as a push button and repeats clicked as SignalClicked. Both setters end in
 * UpdateLook, which derives the flat state and style sheet from the border flag.
 */
#include "IConButton.h"

namespace VantrelGUIToolkit {

CIConButton::CIConButton(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, &CIConButton::SignalClicked);
}

void CIConButton::SetBorderVisible(bool bVisible)
{
    m_bBorderVisible = bVisible;
    UpdateLook();
}

void CIConButton::SetNormalPixmap(const QPixmap& pixmap)
{
    m_pixNormal = pixmap;
    setIcon(QIcon(pixmap));
    setIconSize(pixmap.size());
    // A null pixmap clears the icon but leaves the last fixed size in place.
    if (!pixmap.isNull()) {
        setFixedSize(pixmap.size());
    }
    UpdateLook();
}

void CIConButton::UpdateLook()
{
    setFlat(!m_bBorderVisible);
    // Replaces any style sheet set on the button from outside.
    setStyleSheet(m_bBorderVisible ? QString()
                                   : QStringLiteral("QPushButton{border: none; margin: 0; padding: 0; background: transparent;}"));
}

} // namespace VantrelGUIToolkit
