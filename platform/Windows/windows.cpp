// The GDI functions of windows.h, drawing with the QPainter of a device
// context (GdiPainterDC.h).
#include "windows.h"

#include <QPainter>
#include <QString>

#include "GdiObjectTable.h"
#include "GdiPainterDC.h"

using WinGdi::CGdiObjectTable;

namespace {

// An unknown style falls back to a solid line. PS_NULL becomes Qt::NoPen, which OutlineRect() also
// tests for.
Qt::PenStyle ToPenStyle(int iStyle)
{
    switch (iStyle) {
    case PS_SOLID: return Qt::SolidLine;
    case PS_DASH: return Qt::DashLine;
    case PS_DOT: return Qt::DotLine;
    case PS_DASHDOT: return Qt::DashDotLine;
    case PS_DASHDOTDOT: return Qt::DashDotDotLine;
    case PS_NULL: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// A box given by its corners, right and bottom exclusive, as Qt draws it
// with a pen: the outline lies inside the box.
QRectF OutlineRect(int left, int top, int right, int bottom, const QPen& pen)
{
    // Qt centres the stroke on the outline, so the box shrinks by half the pen on each side. For
    // left 10 and right 20, a 1-pixel pen gives 10.5 to 19.5 and a 3-pixel pen 11.5 to 18.5. Width
    // 0 counts as 1, and without a pen the box stays 10 to 20.
    const qreal dHalf = pen.style() == Qt::NoPen ? 0.0 : qMax<qreal>(1.0, pen.widthF()) / 2.0;
    return QRectF(QPointF(left + dHalf, top + dHalf), QPointF(right - dHalf, bottom - dHalf));
}

} // namespace

HPEN CreatePen(int iStyle, int cWidth, COLORREF color)
{
    CGdiObjectTable::Object object;
    object.kind = CGdiObjectTable::Kind::Pen;
    // Width 0 is one pixel, whatever the transformation.
    object.pen = QPen(CGdiObjectTable::ToColor(color), qMax(0, cWidth), ToPenStyle(iStyle), Qt::SquareCap, Qt::MiterJoin);
    // Width 1 and negative widths are treated like 0 and keep one pixel on a scaled painter; from
    // 2 up the width scales with it.
    if (cWidth <= 1) {
        object.pen.setCosmetic(true);
    }
    return static_cast<HPEN>(CGdiObjectTable::Instance().Create(std::move(object)));
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    CGdiObjectTable::Object object;
    object.kind = CGdiObjectTable::Kind::Brush;
    object.brush = QBrush(CGdiObjectTable::ToColor(color));
    return static_cast<HBRUSH>(CGdiObjectTable::Instance().Create(std::move(object)));
}

HFONT CreateFontW(int cHeight, int cWidth, int cEscapement, int /*cOrientation*/, int cWeight,
                  DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD /*iCharSet*/,
                  DWORD /*iOutPrecision*/, DWORD /*iClipPrecision*/, DWORD iQuality,
                  DWORD /*iPitchAndFamily*/, LPCWSTR pszFaceName)
{
    CGdiObjectTable::Object object;
    object.kind = CGdiObjectTable::Kind::Font;
    QFont font;
    // Without a face name the application's default family stays.
    if (pszFaceName && *pszFaceName) {
        font.setFamily(QString::fromWCharArray(pszFaceName));
    }
    // The sign of the height is dropped: 20 and -20 both give 20 pixels. Height 0 gives 16, the
    // size of the stock SYSTEM_FONT.
    font.setPixelSize(cHeight == 0 ? 16 : qAbs(cHeight));
    if (cWidth > 0) {
        // The average character width as a stretch of the font's own,
        // which is about half its height.
        const int nNatural = qMax(1, font.pixelSize() / 2);
        // Height 20 has a natural width of 10, so cWidth 12 gives a stretch of 120 percent. The
        // bounds keep the value within what QFont::setStretch() accepts.
        font.setStretch(qBound(1, cWidth * 100 / nNatural, 4000));
    }
    if (cWeight > 0) {
        // Weights fall into four steps: 1 to 300 light, 301 to 599 normal, 600 to 699 demi-bold,
        // 700 and up bold. So 500 comes out as normal, and 0 leaves the font's default.
        font.setWeight(cWeight >= 700 ? QFont::Bold : cWeight >= 600 ? QFont::DemiBold : cWeight <= 300 ? QFont::Light : QFont::Normal);
    }
    font.setItalic(bItalic != 0);
    font.setUnderline(bUnderline != 0);
    font.setStrikeOut(bStrikeOut != 0);
    font.setStyleStrategy(iQuality == ANTIALIASED_QUALITY ? QFont::PreferAntialias : QFont::PreferDefault);
    object.font = font;
    // Escapement (text at an angle) is not carried: the module draws level text only.
    Q_UNUSED(cEscapement);
    return static_cast<HFONT>(CGdiObjectTable::Instance().Create(std::move(object)));
}

HGDIOBJ GetStockObject(int i)
{
    return CGdiObjectTable::Instance().Stock(i);
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h)
{
    return CGdiObjectTable::Instance().Select(hdc, h);
}

BOOL DeleteObject(HGDIOBJ ho)
{
    return CGdiObjectTable::Instance().Delete(ho);
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    // The old position is read and the new one stored under one lock. For an unknown context the
    // lambda does not run, so lppt stays untouched.
    return CGdiObjectTable::Instance().UpdateDC(hdc, [&](CGdiObjectTable::DC& dc) {
        if (lppt) {
            lppt->x = dc.ptCurrent.x();
            lppt->y = dc.ptCurrent.y();
        }
        dc.ptCurrent = QPoint(x, y);
    }) ? TRUE : FALSE;
}

BOOL LineTo(HDC hdc, int x, int y)
{
    CGdiObjectTable::Tools tools;
    if (!CGdiObjectTable::Instance().GetTools(hdc, &tools)) {
        return FALSE;
    }
    tools.pPainter->setPen(tools.pen);
    tools.pPainter->drawLine(tools.ptCurrent, QPoint(x, y));
    // Moving the position to the end point lets calls chain: from (0,0), LineTo (10,0) and then
    // (10,5) draws two joined lines. It takes a second lookup because tools is only a copy.
    CGdiObjectTable::Instance().UpdateDC(hdc, [&](CGdiObjectTable::DC& dc) { dc.ptCurrent = QPoint(x, y); });
    return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom)
{
    CGdiObjectTable::Tools tools;
    if (!CGdiObjectTable::Instance().GetTools(hdc, &tools)) {
        return FALSE;
    }
    // Pen and brush are set anew for each shape, since the painter keeps those of the previous
    // call. With NULL_BRUSH selected only the outline appears, with NULL_PEN only the filling.
    tools.pPainter->setPen(tools.pen);
    tools.pPainter->setBrush(tools.brush);
    tools.pPainter->drawEllipse(OutlineRect(left, top, right, bottom, tools.pen));
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    CGdiObjectTable::Tools tools;
    if (!CGdiObjectTable::Instance().GetTools(hdc, &tools)) {
        return FALSE;
    }
    tools.pPainter->setPen(tools.pen);
    tools.pPainter->setBrush(tools.brush);
    // A box of 0,0,10,10 with a 1-pixel pen covers pixels 0 to 9 each way, so the right and bottom
    // edges stay exclusive.
    tools.pPainter->drawRect(OutlineRect(left, top, right, bottom, tools.pen));
    return TRUE;
}

COLORREF SetTextColor(HDC hdc, COLORREF color)
{
    // Remains the result when the context is unknown, because the lambda is then not called.
    COLORREF old = CLR_INVALID;
    CGdiObjectTable::Instance().UpdateDC(hdc, [&](CGdiObjectTable::DC& dc) {
        old = dc.colorText;
        dc.colorText = color;
    });
    return old;
}

COLORREF SetBkColor(HDC hdc, COLORREF color)
{
    COLORREF old = CLR_INVALID;
    CGdiObjectTable::Instance().UpdateDC(hdc, [&](CGdiObjectTable::DC& dc) {
        old = dc.colorBk;
        dc.colorBk = color;
    });
    return old;
}

int SetBkMode(HDC hdc, int mode)
{
    // Refused before the context is touched, so its mode stays as it was; an unknown context gives
    // 0 as well.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        return 0;
    }
    int old = 0;
    CGdiObjectTable::Instance().UpdateDC(hdc, [&](CGdiObjectTable::DC& dc) {
        old = dc.nBkMode;
        dc.nBkMode = mode;
    });
    return old;
}

int DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    CGdiObjectTable::Tools tools;
    if (!lpchText || !lprc || !CGdiObjectTable::Instance().GetTools(hdc, &tools)) {
        return 0;
    }
    // A negative length means that the text ends at its null character; otherwise exactly cchText
    // characters are read.
    const QString strText = cchText < 0 ? QString::fromWCharArray(lpchText) : QString::fromWCharArray(lpchText, cchText);
    // A QRect built from two points includes the second one, hence the minus 1: left 0 and right
    // 100 give a width of 100.
    const QRect rect(QPoint(lprc->left, lprc->top), QPoint(lprc->right - 1, lprc->bottom - 1));
    int nFlags = 0;
    // DT_CENTER wins if DT_RIGHT is set as well; with neither, the text is left-aligned.
    nFlags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    // Vertical alignment counts only for single-line text, and word wrap only for the other kind,
    // which starts at the top.
    if (format & DT_SINGLELINE) {
        nFlags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    } else {
        nFlags |= Qt::AlignTop;
        if (format & DT_WORDBREAK) {
            nFlags |= Qt::TextWordWrap;
        }
    }
    if (format & DT_NOCLIP) {
        nFlags |= Qt::TextDontClip;
    }
    QPainter* pPainter = tools.pPainter;
    // Must come before fontMetrics(), which measures with the painter's current font.
    pPainter->setFont(tools.font);
    const QRect rectText = pPainter->fontMetrics().boundingRect(rect, nFlags, strText);
    // Fills just the measured text area, not the whole rectangle, and has to precede drawText() or
    // it would cover the text.
    if (tools.nBkMode == OPAQUE) {
        pPainter->fillRect(rectText, tools.colorBk);
    }
    // Confines the clip and the text colour to this call; a clip that stayed would cut off later
    // drawing.
    pPainter->save();
    if (!(format & DT_NOCLIP)) {
        // Intersecting keeps a clip the painter already has, instead of replacing it.
        pPainter->setClipRect(rect, Qt::IntersectClip);
    }
    pPainter->setPen(tools.colorText);
    pPainter->drawText(rect, nFlags, strText);
    pPainter->restore();
    // The measured height, not cut to the rectangle, so wrapped text can report more than lprc
    // holds.
    return rectText.height();
}

namespace WinGdi {

// A null painter gives a null handle, which the drawing functions then refuse like any unknown
// context.
HDC BeginPainterDC(QPainter* pPainter)
{
    return CGdiObjectTable::Instance().BeginDC(pPainter);
}

// Ending an unknown or already ended context does nothing, so the painter is not restored twice.
void EndPainterDC(HDC hdc)
{
    CGdiObjectTable::Instance().EndDC(hdc);
}

int LiveObjectCount()
{
    return CGdiObjectTable::Instance().LiveCount();
}

} // namespace WinGdi
