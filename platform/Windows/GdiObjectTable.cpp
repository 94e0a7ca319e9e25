/*
 * Owns the pens, brushes, fonts and device contexts, and hands out their addresses as handles. A
 * handle is searched in the maps before it is dereferenced, so an address that is not there is
 * refused. Created objects count the contexts that hold them: Select() raises the count,
 * Deselect() lowers it, and Delete() refuses while it is above zero. Stock objects stay outside
 * this counting and live as long as the table. A context lives from BeginDC() to EndDC(), which
 * save and restore its painter. Drawing works on a copy from GetTools() and runs without the lock.
 */
#include "GdiObjectTable.h"

#include <QPainter>

namespace WinGdi {

CGdiObjectTable& CGdiObjectTable::Instance()
{
    static CGdiObjectTable table;
    return table;
}

CGdiObjectTable::CGdiObjectTable()
{
    auto brush = [this](int nIndex, const QBrush& b) {
        Object* p = new Object;
        p->kind = Kind::Brush;
        p->brush = b;
        p->bStock = true;
        m_mapStock[nIndex] = p;
    };
    auto pen = [this](int nIndex, const QPen& q) {
        Object* p = new Object;
        p->kind = Kind::Pen;
        p->pen = q;
        p->bStock = true;
        m_mapStock[nIndex] = p;
    };
    brush(WHITE_BRUSH, QBrush(Qt::white));
    brush(LTGRAY_BRUSH, QBrush(QColor(192, 192, 192)));
    brush(GRAY_BRUSH, QBrush(QColor(128, 128, 128)));
    brush(DKGRAY_BRUSH, QBrush(QColor(64, 64, 64)));
    brush(BLACK_BRUSH, QBrush(Qt::black));
    brush(NULL_BRUSH, QBrush(Qt::NoBrush));
    QPen penWhite(Qt::white, 1);
    QPen penBlack(Qt::black, 1);
    pen(WHITE_PEN, penWhite);
    pen(BLACK_PEN, penBlack);
    pen(NULL_PEN, QPen(Qt::NoPen));
    for (int nIndex : {SYSTEM_FONT, DEFAULT_GUI_FONT}) {
        Object* p = new Object;
        p->kind = Kind::Font;
        p->font.setPixelSize(nIndex == SYSTEM_FONT ? 16 : 12);
        p->bStock = true;
        m_mapStock[nIndex] = p;
    }
}

CGdiObjectTable::~CGdiObjectTable()
{
    // Contexts still open here are freed without touching their painters, which may already be
    // gone.
    for (auto& dc : m_mapDCs) {
        delete dc.second;
    }
    for (auto& object : m_mapObjects) {
        delete object.second;
    }
    for (auto& stock : m_mapStock) {
        delete stock.second;
    }
}

HGDIOBJ CGdiObjectTable::Create(Object object)
{
    // Reset whatever the caller passed: a stock flag would switch off the selection count, and a
    // wrong count would upset Delete().
    object.bStock = false;
    object.nSelected = 0;
    Object* p = new Object(std::move(object));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapObjects[p] = p;
    return p;
}

HGDIOBJ CGdiObjectTable::Stock(int nIndex)
{
    // The stock table is filled in the constructor and never changes.
    const auto it = m_mapStock.find(nIndex);
    return it == m_mapStock.end() ? nullptr : it->second;
}

// Created objects are found by hash. The stock map is keyed by index, not by handle, so its few
// entries are compared one by one.
CGdiObjectTable::Object* CGdiObjectTable::FindObject(HGDIOBJ h) const
{
    const auto it = m_mapObjects.find(h);
    if (it != m_mapObjects.end()) {
        return it->second;
    }
    for (const auto& stock : m_mapStock) {
        if (stock.second == h) {
            return stock.second;
        }
    }
    return nullptr;
}

// Must be paired with the increment in Select(), with the same exception for stock objects;
// otherwise Delete() would refuse for good or free an object in use.
void CGdiObjectTable::Deselect(Object* pObject)
{
    if (pObject && !pObject->bStock) {
        --pObject->nSelected;
    }
}

HGDIOBJ CGdiObjectTable::Select(HDC hdc, HGDIOBJ h)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_mapDCs.find(hdc);
    Object* pObject = FindObject(h);
    if (it == m_mapDCs.end() || !pObject) {
        return nullptr;
    }
    DC& dc = *it->second;
    // The object's kind picks the slot, so selecting a pen leaves the context's brush and font
    // alone.
    Object** ppSlot = pObject->kind == Kind::Pen ? &dc.pPen : pObject->kind == Kind::Brush ? &dc.pBrush : &dc.pFont;
    Object* pOld = *ppSlot;
    // Already selected: the count stands, and the object is returned as its own predecessor.
    if (pOld == pObject) {
        return pOld;
    }
    Deselect(pOld);
    if (!pObject->bStock) {
        ++pObject->nSelected;
    }
    *ppSlot = pObject;
    return pOld;
}

BOOL CGdiObjectTable::Delete(HGDIOBJ h)
{
    Object* pObject = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_mapObjects.find(h);
        if (it == m_mapObjects.end()) {
            // A stock object is not deleted, and that is no failure.
            return FindObject(h) ? TRUE : FALSE;
        }
        // A context still points to it; the caller has to select another object or end the context
        // first.
        if (it->second->nSelected > 0) {
            return FALSE;
        }
        pObject = it->second;
        m_mapObjects.erase(it);
    }
    // Already out of the map, so no other thread can find it any more and the delete needs no
    // lock.
    delete pObject;
    return TRUE;
}

HDC CGdiObjectTable::BeginDC(QPainter* pPainter)
{
    if (!pPainter) {
        return nullptr;
    }
    pPainter->save();
    DC* pDC = new DC;
    pDC->pPainter = pPainter;
    // Starting with stock objects keeps the three pointers non-null from the start, which
    // GetTools() relies on when it dereferences them.
    pDC->pPen = m_mapStock.at(BLACK_PEN);
    pDC->pBrush = m_mapStock.at(WHITE_BRUSH);
    pDC->pFont = m_mapStock.at(SYSTEM_FONT);
    HDC hdc = reinterpret_cast<HDC>(pDC);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapDCs[hdc] = pDC;
    return hdc;
}

void CGdiObjectTable::EndDC(HDC hdc)
{
    DC* pDC = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_mapDCs.find(hdc);
        if (it == m_mapDCs.end()) {
            return;
        }
        pDC = it->second;
        // Gives back the counts taken by Select(), so that the objects can be deleted after the
        // context ends.
        Deselect(pDC->pPen);
        Deselect(pDC->pBrush);
        Deselect(pDC->pFont);
        m_mapDCs.erase(it);
    }
    // Matches the save() in BeginDC(), so the painter must still be alive and its saves in between
    // must be balanced.
    pDC->pPainter->restore();
    delete pDC;
}

bool CGdiObjectTable::GetTools(HDC hdc, Tools* pTools) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_mapDCs.find(hdc);
    if (it == m_mapDCs.end()) {
        return false;
    }
    const DC& dc = *it->second;
    pTools->pPainter = dc.pPainter;
    // Pen, brush and font are copied by value, so deleting the objects afterwards does not disturb
    // a drawing in progress. The painter is only a pointer and must outlive the drawing.
    pTools->pen = dc.pPen->pen;
    pTools->brush = dc.pBrush->brush;
    pTools->font = dc.pFont->font;
    pTools->colorText = ToColor(dc.colorText);
    pTools->colorBk = ToColor(dc.colorBk);
    pTools->nBkMode = dc.nBkMode;
    pTools->ptCurrent = dc.ptCurrent;
    return true;
}

int CGdiObjectTable::LiveCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Open contexts count too, so one missing EndDC() keeps this above 0.
    return static_cast<int>(m_mapObjects.size() + m_mapDCs.size());
}

} // namespace WinGdi
