/*
 * Puts a calendar and a time field together into one date-and-time value. SetDateTime splits a
 * value over the two fields and GetDateTime joins them again, so the fields themselves are the
 * only state. The button and the calendar's activation both end in OnConfirm, which reports the
 * joined value.
 */
#include "CalendarTimeWidget.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace VantrelGUIToolkit {

CCalendarTimeWidget::CCalendarTimeWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("CCalendarTimeWidget"));
    m_pCalendar = new QCalendarWidget(this);
    m_pCalendar->setObjectName(QStringLiteral("m_pCalendar"));
    m_pCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_pTimeEdit = new QTimeEdit(this);
    m_pTimeEdit->setObjectName(QStringLiteral("m_pTimeEdit"));
    m_pTimeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_pBtnConfirm = new QPushButton(tr("OK"), this);
    m_pBtnConfirm->setObjectName(QStringLiteral("m_pBtnConfirm"));

    auto* pRow = new QHBoxLayout();
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->addWidget(new QLabel(tr("Time"), this));
    pRow->addWidget(m_pTimeEdit, 1);
    pRow->addWidget(m_pBtnConfirm);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(4, 4, 4, 4);
    pLayout->setSpacing(4);
    pLayout->addWidget(m_pCalendar);
    pLayout->addLayout(pRow);

    // Starts at the current moment, so the picker has a usable value before anyone sets one.
    SetDateTime(QDateTime::currentDateTime());
    connect(m_pBtnConfirm, &QPushButton::clicked, this, &CCalendarTimeWidget::OnConfirm);
    // The activated date is not passed on; the slot reads both fields, so the time is included.
    connect(m_pCalendar, &QCalendarWidget::activated, this, &CCalendarTimeWidget::OnConfirm);
}

CCalendarTimeWidget::~CCalendarTimeWidget() = default;

void CCalendarTimeWidget::SetDateTime(const QDateTime& dtTime)
{
    m_pCalendar->setSelectedDate(dtTime.date());
    m_pTimeEdit->setTime(dtTime.time());
}

QDateTime CCalendarTimeWidget::GetDateTime() const
{
    // The result is in local time, whatever the value set before was: 12:00:00 UTC put in comes
    // back as 12:00:00 local time.
    return QDateTime(m_pCalendar->selectedDate(), m_pTimeEdit->time());
}

void CCalendarTimeWidget::OnConfirm()
{
    emit SignalDateChanged(GetDateTime());
}

} // namespace VantrelGUIToolkit
