#pragma once
// The live GDI objects and device contexts of the process, behind the
// functions of windows.h. Every handle the functions take is looked up here
// first, so that a deleted or foreign handle is refused instead of used.
#include <mutex>
#include <unordered_map>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPoint>

#include "windows.h"

class QPainter;

namespace WinGdi {

class CGdiObjectTable
{
public:
    enum class Kind { Pen, Brush, Font };

    struct Object
    {
        Kind kind = Kind::Pen;
        QPen pen;
        QBrush brush;
        QFont font;
        bool bStock = false;
        int nSelected = 0;   // device contexts that have it selected
    };

    struct DC
    {
        QPainter* pPainter = nullptr;
        Object* pPen = nullptr;
        Object* pBrush = nullptr;
        Object* pFont = nullptr;
        COLORREF colorText = RGB(0, 0, 0);
        COLORREF colorBk = RGB(255, 255, 255);
        int nBkMode = OPAQUE;
        QPoint ptCurrent;
    };

    // What a device context draws with, copied under the table's lock.
    struct Tools
    {
        QPainter* pPainter = nullptr;
        QPen pen;
        QBrush brush;
        QFont font;
        QColor colorText;
        QColor colorBk;
        int nBkMode = OPAQUE;
        QPoint ptCurrent;
    };

    static CGdiObjectTable& Instance();
    ~CGdiObjectTable();

    HGDIOBJ Create(Object object);
    HGDIOBJ Stock(int nIndex);                  // null for an unknown index
    HGDIOBJ Select(HDC hdc, HGDIOBJ h);
    BOOL Delete(HGDIOBJ h);

    HDC BeginDC(QPainter* pPainter);
    void EndDC(HDC hdc);

    bool GetTools(HDC hdc, Tools* pTools) const;
    // Changes a device context's state under the lock; false for an unknown one.
    template <typename F>
    bool UpdateDC(HDC hdc, F change)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_mapDCs.find(hdc);
        if (it == m_mapDCs.end()) {
            return false;
        }
        change(*it->second);
        return true;
    }

    int LiveCount() const;

    static QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

private:
    CGdiObjectTable();
    Object* FindObject(HGDIOBJ h) const;        // with m_mutex held
    void Deselect(Object* pObject);             // with m_mutex held

    mutable std::mutex m_mutex;
    std::unordered_map<HGDIOBJ, Object*> m_mapObjects;   // created ones, owned
    std::unordered_map<HDC, DC*> m_mapDCs;               // owned
    std::unordered_map<int, Object*> m_mapStock;          // owned, never deleted
};

} // namespace WinGdi
