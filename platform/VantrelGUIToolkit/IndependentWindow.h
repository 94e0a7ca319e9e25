#pragma once
#include <QString>

class QWidget;

namespace VantrelGUIToolkit {

// The independent (top-level) window that holds pWidget, pWidget itself when
// it is one. With a name, the nearest such window of that object name among
// pWidget and its ancestors. Null for a null widget or when none is found.
QWidget* GetIndependentWindow(QWidget* pWidget, const QString& strName = QString());

} // namespace VantrelGUIToolkit
