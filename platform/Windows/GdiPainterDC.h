#pragma once
// Device contexts over a QPainter, for the stand-ins that hand a device
// context to a draw callback (the frame is a QImage being painted).
#include "windows.h"

class QPainter;

namespace WinGdi {

// A device context drawing with pPainter (which must outlive it). The
// painter's state is saved here and restored by EndPainterDC. The context
// starts with the stock black pen, white brush and system font selected, a
// black text colour and an opaque white background.
HDC BeginPainterDC(QPainter* pPainter);
// Ends the context: its objects are deselected (and may be deleted then).
void EndPainterDC(HDC hdc);
// Pens, brushes, fonts and device contexts that exist now (stock objects
// not counted): 0 when every created object was deleted again.
int LiveObjectCount();

} // namespace WinGdi
