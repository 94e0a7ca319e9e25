/*
 * Joins caption and punctuation into the shown text and turns left-button mouse events into
 * signals. The base class handles each event first.
 */
#include "Label.h"

#include <QMouseEvent>

namespace VantrelGUIToolkit {

CLabel::CLabel(QWidget* parent)
    : QLabel(parent)
{
}

void CLabel::SetText(const QString& strText)
{
    m_strText = strText;
    UpdateText();
}

void CLabel::SetPunctuation(const QString& strPunctuation)
{
    m_strPunctuation = strPunctuation;
    UpdateText();
}

void CLabel::UpdateText()
{
    setText(m_strText + m_strPunctuation);
}

void CLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A release outside the label cancels the click. In a double click both releases count, so
    // SignalClicked comes before and after SignalDoubleClicked.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        emit SignalClicked();
    }
}

void CLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit SignalDoubleClicked();
    }
}

} // namespace VantrelGUIToolkit
