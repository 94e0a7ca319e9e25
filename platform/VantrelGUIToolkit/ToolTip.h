#pragma once
// The toolkit's tool tip: a short text shown at a point of the screen,
// used to tell an input error at the offending field.
#include <QPoint>
#include <QString>

class QWidget;

namespace VantrelGUIToolkit {

class CToolTip
{
public:
    // Shows strText at ptGlobal (screen coordinates) for pWidget; an empty
    // text hides the tip. Journalled ("CToolTip::ShowText").
    static void ShowText(const QPoint& ptGlobal, const QString& strText, QWidget* pWidget = nullptr);
    static void HideText();

    // The last text shown and where (tests; empty after HideText or Clear).
    static QString LastText();
    static QPoint LastPos();
    static void Clear();
};

} // namespace VantrelGUIToolkit
