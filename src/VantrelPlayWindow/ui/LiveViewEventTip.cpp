#include "LiveViewEventTip.h"

#include <QFontMetrics>
#include <QTextDocument>

namespace {
// The label renders rich text; the host's message is plain, so the elided
// line is escaped after eliding (an ellipsis never cuts an entity) and the
// tool tip carries the whole text as escaped plain text.
QString PlainToolTip(const QString& strText)
{
    return strText.isEmpty() ? QString() : Qt::convertFromPlainText(strText, Qt::WhiteSpaceNoWrap);
}
} // namespace

CLiveViewEventTip::CLiveViewEventTip(int nMargin, QWidget* parent)
    : QLabel(parent), m_pParent(parent), m_nMargin(nMargin)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(0, 24);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setMargin(3);
    hide();
}

CLiveViewEventTip::~CLiveViewEventTip() = default;

void CLiveViewEventTip::SetTipText(QString strText)
{
    if (strText.isEmpty()) {
        m_strFullText.clear();
        return;
    }
    m_strFullText = strText;
    ShowElided();
    setToolTip(PlainToolTip(m_strFullText));
    UpdateTipGeometry();
}

void CLiveViewEventTip::ClearTip()
{
    m_strFullText.clear();
    setText(QString());
    setToolTip(QString());
    hide();
}

void CLiveViewEventTip::UpdateTipGeometry()
{
    adjustSize();
    if (m_pParent) {
        setGeometry(m_nMargin, m_nMargin, m_pParent->width() - 2 * m_nMargin, m_pParent->height() - 2 * m_nMargin);
    }
    if (m_strFullText.isEmpty()) {
        hide();
        return;
    }
    ShowElided();
}

void CLiveViewEventTip::ShowElided()
{
    const QString strElided = fontMetrics().elidedText(m_strFullText, Qt::ElideRight, width(), 0);
    setText(strElided.toHtmlEscaped());
}
