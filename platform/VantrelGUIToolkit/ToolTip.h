#pragma once
// The toolkit's tool tip: a short text shown at a point of the screen, used
// to tell an input error at the offending field and to show a value read at
// a press. Unlike Qt's own tip, a press or release of the mouse does not take
// it away (the press that asks for it would): it stays until HideText, the
// next ShowText, the widget it was shown for goes, or its time runs out.
#include <QPoint>
#include <QString>

class QWidget;

namespace VantrelGUIToolkit {

class CToolTip
{
public:
    // How long a tip stays: a base time and a little more per character, as
    // a tip of Qt's does.
    static constexpr int kBaseShowMs = 10000;
    static constexpr int kShowMsPerChar = 40;
    // Where the tip lies from the point it is shown at (below right of it,
    // clear of the mouse pointer).
    static constexpr int kOffsetX = 2;
    static constexpr int kOffsetY = 16;

    // Shows strText at ptGlobal (screen coordinates) for pWidget; an empty
    // text hides the tip. Journalled ("CToolTip::ShowText").
    static void ShowText(const QPoint& ptGlobal, const QString& strText, QWidget* pWidget = nullptr);
    static void HideText();

    // The tip's window while it shows, else null (tests, screenshots).
    static QWidget* TipWidget();

    // The last text shown and where (tests; empty after HideText or Clear).
    static QString LastText();
    static QPoint LastPos();
    static void Clear();
};

} // namespace VantrelGUIToolkit
