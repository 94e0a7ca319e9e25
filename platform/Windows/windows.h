#pragma once
// The part of the Windows GDI that the play-window module draws with over
// the video: pens, brushes, fonts, lines, ellipses, rectangles and text on a
// device context. A device context here wraps a QPainter (GdiPainterDC.h
// makes one for a painter); the functions keep the GDI's rules for object
// selection and deletion, so that code written against the GDI behaves the
// same: SelectObject hands back the object it replaced, DeleteObject refuses
// an object that is selected into a device context.
//
// Every function may be called from any thread; one device context is used
// by one thread at a time, as with the GDI.
#include <cstdint>

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef std::uint32_t DWORD;
typedef unsigned int UINT;
typedef std::int32_t LONG;
typedef wchar_t WCHAR;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef DWORD COLORREF;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

struct POINT
{
    LONG x;
    LONG y;
};
typedef POINT* LPPOINT;

struct RECT
{
    LONG left;
    LONG top;
    LONG right;    // exclusive, as in the GDI
    LONG bottom;   // exclusive
};
typedef RECT* LPRECT;

// Handles. A pen, brush or font converts to HGDIOBJ; the object SelectObject
// returns is cast back to its kind by the caller.
typedef struct HDC__* HDC;
typedef struct HPEN__* HPEN;
typedef struct HBRUSH__* HBRUSH;
typedef struct HFONT__* HFONT;
typedef void* HGDIOBJ;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// Pen styles.
enum : int {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_DASHDOTDOT = 4,
    PS_NULL = 5
};

// Stock objects (never deleted; DeleteObject on one does nothing).
enum : int {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    HOLLOW_BRUSH = NULL_BRUSH,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    SYSTEM_FONT = 13,
    DEFAULT_GUI_FONT = 17
};

// Background modes.
enum : int {
    TRANSPARENT = 1,
    OPAQUE = 2
};

// Font weights, character sets, precisions, qualities, pitches (CreateFontW).
enum : int {
    FW_DONTCARE = 0,
    FW_NORMAL = 400,
    FW_BOLD = 700,
    DEFAULT_CHARSET = 1,
    OUT_DEFAULT_PRECIS = 0,
    CLIP_DEFAULT_PRECIS = 0,
    DEFAULT_QUALITY = 0,
    ANTIALIASED_QUALITY = 4,
    DEFAULT_PITCH = 0,
    FF_DONTCARE = 0
};

// DrawTextW formats.
enum : UINT {
    DT_TOP = 0x0000,
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_BOTTOM = 0x0008,
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_NOCLIP = 0x0100
};

#define CLR_INVALID 0xFFFFFFFFu

HPEN CreatePen(int iStyle, int cWidth, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
// Height in pixels (negative: the character height, positive: the cell
// height, both taken as the pixel size); width 0 for the font's own.
HFONT CreateFontW(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight,
                  DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet,
                  DWORD iOutPrecision, DWORD iClipPrecision, DWORD iQuality,
                  DWORD iPitchAndFamily, LPCWSTR pszFaceName);
HGDIOBJ GetStockObject(int i);
// The object of the same kind that was selected before; null for a null or
// unknown device context or object.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h);
// FALSE for a null or unknown object and for one selected into a device
// context; TRUE otherwise (a stock object stays).
BOOL DeleteObject(HGDIOBJ ho);

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL LineTo(HDC hdc, int x, int y);
// Outline with the selected pen, filled with the selected brush; right and
// bottom are exclusive.
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);

// The previous colour or mode; CLR_INVALID / 0 for a null device context.
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF SetBkColor(HDC hdc, COLORREF color);
int SetBkMode(HDC hdc, int mode);
// cchText -1: up to the terminator. The height of the text drawn, 0 on failure.
int DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format);
