#pragma once
// Acts on the door page's card log as an operator does, for --card-video:
// it finds the log's views by their object names (the host knows the page
// only as a widget) and uses them through their buttons and tabs.
#include <QString>

class QTabWidget;
class QWidget;

class CCardLogOperator
{
public:
    // Ticks the card log's automatic selection, so that each new swipe
    // becomes the current record, and chooses its video tab, so that the
    // current swipe's linked video plays there. False with the reason when
    // pPage holds no card log with these views.
    static bool OpenVideoTab(QWidget* pPage, QString* pError);

    // The card log's tab widget of the page's own window (the details
    // window, a window of its own, has one too); null without one.
    static QTabWidget* FindTabWidget(QWidget* pPage);

    static const char* const kTabWidgetName;
    static const char* const kVideoTabName;
    static const char* const kAutoSelectName;
};
