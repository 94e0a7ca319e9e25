#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

namespace VantrelGUIToolkit {

// A strip of tool widgets. The widgets it is given (AddWidget) stand left to
// right in the order they were given, a fixed spacing apart, vertically
// centred; a hidden widget takes no place, and showing or hiding one closes
// or opens its place at once. Widgets that were never given to the strip
// keep the place they have. Widgets past the strip's width are cut off.
class CWidgetChoosen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMargin = 1;
    static constexpr int kDefaultSpacing = 6;

    explicit CWidgetChoosen(QWidget* parent = nullptr);

    // Takes pWidget (made a child of the strip) after the widgets given
    // before; null or a widget taken already changes nothing.
    void AddWidget(QWidget* pWidget);
    // Gives the widget up (it stays a child where it stands).
    void RemoveWidget(QWidget* pWidget);
    // The widgets given, in order (deleted ones left out).
    QList<QWidget*> GetWidgets() const;

    void SetSpacing(int iSpacing);
    int GetSpacing() const { return m_iSpacing; }

    // Places the shown widgets (done by the calls above and on show and hide
    // of a widget).
    void LayoutWidgets();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QList<QPointer<QWidget>> m_lstWidgets;
    int m_iSpacing = kDefaultSpacing;
};

} // namespace VantrelGUIToolkit
