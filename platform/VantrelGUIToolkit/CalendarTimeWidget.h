#pragma once
// The toolkit's date-and-time picker: a month calendar, a time field
// (hours, minutes, seconds) and an "OK" button. The operator's choice is
// reported by SignalDateChanged when the button is pressed (or the calendar's
// day is activated by a double click or Enter), once each time, with the
// date and time shown. Setting the date and time from code emits nothing.
#include <QDateTime>
#include <QWidget>

class QCalendarWidget;
class QPushButton;
class QTimeEdit;

namespace VantrelGUIToolkit {

class CCalendarTimeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CCalendarTimeWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCalendarTimeWidget() override;

    void SetDateTime(const QDateTime& dtTime);
    QDateTime GetDateTime() const;

    QCalendarWidget* GetCalendar() const { return m_pCalendar; }
    QTimeEdit* GetTimeEdit() const { return m_pTimeEdit; }
    QPushButton* GetConfirmBtn() const { return m_pBtnConfirm; }

signals:
    void SignalDateChanged(const QDateTime& dtTime);

private slots:
    void OnConfirm();

private:
    QCalendarWidget* m_pCalendar = nullptr;
    QTimeEdit* m_pTimeEdit = nullptr;
    QPushButton* m_pBtnConfirm = nullptr;
};

} // namespace VantrelGUIToolkit
