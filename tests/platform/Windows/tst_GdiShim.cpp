// The GDI subset over a QPainter: object selection hands back what it
// replaced, selected objects cannot be deleted, every created object can be
// accounted for, and the drawing calls land where the GDI would put them.
#include <thread>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <Windows/GdiPainterDC.h>
#include <Windows/windows.h>

namespace {

// A white image with a device context over it for the length of a test.
class CCanvas
{
public:
    // The order matters: the image is filled before a painter is opened on it, and the context is
    // opened last because it draws through that painter. Being white, the image shows anything
    // drawn in another colour as ink.
    explicit CCanvas(QSize size = QSize(100, 60)) : m_image(size, QImage::Format_RGB32)
    {
        m_image.fill(Qt::white);
        m_painter.begin(&m_image);
        m_hdc = WinGdi::BeginPainterDC(&m_painter);
    }
    ~CCanvas() { End(); }
    // Closes the context before the painter it draws through. The null handle marks it as closed,
    // so the destructor does nothing after a test has called this early to free selected objects
    // for deletion.
    void End()
    {
        if (m_hdc) {
            WinGdi::EndPainterDC(m_hdc);
            m_hdc = nullptr;
            m_painter.end();
        }
    }
    HDC dc() const { return m_hdc; }
    QPainter& painter() { return m_painter; }
    QColor Pixel(int x, int y) const { return m_image.pixelColor(x, y); }
    // Counts exact matches only, so a blended edge pixel is not counted. QRect's right and bottom
    // are the last column and row inside it, hence the <= in both loops.
    int CountColor(const QColor& color, const QRect& rect) const
    {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                n += m_image.pixelColor(x, y) == color ? 1 : 0;
            }
        }
        return n;
    }
    // Grows a rectangle pixel by pixel from an empty one. With no ink at all it stays empty, with
    // width 0.
    QRect InkBounds(const QColor& background) const
    {
        QRect rect;
        for (int y = 0; y < m_image.height(); ++y) {
            for (int x = 0; x < m_image.width(); ++x) {
                if (m_image.pixelColor(x, y) != background) {
                    rect |= QRect(x, y, 1, 1);
                }
            }
        }
        return rect;
    }

private:
    // Declared before the painter so that it is destroyed after it.
    QImage m_image;
    QPainter m_painter;
    HDC m_hdc = nullptr;
};

} // namespace

class tst_GdiShim : public QObject
{
    Q_OBJECT

private slots:
    void init() { QCOMPARE(WinGdi::LiveObjectCount(), 0); }
    // Runs once the test's locals are gone, so a canvas has closed its context by then. Whatever
    // is still counted is an object the test failed to delete.
    void cleanup() { QCOMPARE(WinGdi::LiveObjectCount(), 0); }

    void selectReturnsTheReplacedObject()
    {
        CCanvas canvas;
        HPEN hThin = CreatePen(PS_SOLID, 1, RGB(172, 168, 168));
        HPEN hThick = CreatePen(PS_SOLID, 2, RGB(169, 172, 172));
        HBRUSH hBrush = CreateSolidBrush(RGB(213, 65, 65));
        HFONT hFont = CreateFontW(20, 10, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"");
        QVERIFY(hThin && hThick && hBrush && hFont);
        QCOMPARE(WinGdi::LiveObjectCount(), 5);   // four objects and the device context

        // A fresh context holds the stock black pen, white brush and system font.
        QCOMPARE(SelectObject(canvas.dc(), hThin), GetStockObject(BLACK_PEN));
        // QCOMPARE wants the same type on both sides, hence the casts to the general handle type.
        QCOMPARE(SelectObject(canvas.dc(), hThick), static_cast<HGDIOBJ>(hThin));
        QCOMPARE(SelectObject(canvas.dc(), hBrush), GetStockObject(WHITE_BRUSH));
        QCOMPARE(SelectObject(canvas.dc(), hFont), GetStockObject(SYSTEM_FONT));
        // Each kind has its own slot.
        QCOMPARE(SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH)), static_cast<HGDIOBJ>(hBrush));
        // The pen slot still holds the thick pen, although a brush and a font were selected in
        // between.
        QCOMPARE(SelectObject(canvas.dc(), hThin), static_cast<HGDIOBJ>(hThick));

        // Unknown or null handles select nothing.
        QCOMPARE(SelectObject(nullptr, hThick), HGDIOBJ(nullptr));
        QCOMPARE(SelectObject(canvas.dc(), nullptr), HGDIOBJ(nullptr));
        // A valid address that no create call ever returned: it has to be turned down as a handle,
        // not read as an object.
        int nNotAnObject = 0;
        QCOMPARE(SelectObject(canvas.dc(), &nNotAnObject), HGDIOBJ(nullptr));

        // The thin pen and the font are still selected at this point and their deletion would be
        // refused, so the context is ended first.
        canvas.End();
        for (HGDIOBJ h : {HGDIOBJ(hThin), HGDIOBJ(hThick), HGDIOBJ(hBrush), HGDIOBJ(hFont)}) {
            QVERIFY(DeleteObject(h));
        }
    }

    void deleteRefusesASelectedObject()
    {
        CCanvas canvas;
        HPEN hPen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        const HGDIOBJ hOld = SelectObject(canvas.dc(), hPen);
        QCOMPARE(DeleteObject(hPen), FALSE);
        // The pen and the device context: the refused deletion took nothing away.
        QCOMPARE(WinGdi::LiveObjectCount(), 2);
        // Still usable after the refusal.
        MoveToEx(canvas.dc(), 10, 10, nullptr);
        QVERIFY(LineTo(canvas.dc(), 50, 10));
        QCOMPARE(canvas.Pixel(30, 10), QColor(255, 0, 0));

        QCOMPARE(SelectObject(canvas.dc(), hOld), static_cast<HGDIOBJ>(hPen));
        QCOMPARE(DeleteObject(hPen), TRUE);
        QCOMPARE(DeleteObject(hPen), FALSE);             // gone
        QCOMPARE(DeleteObject(nullptr), FALSE);
        QCOMPARE(DeleteObject(GetStockObject(BLACK_PEN)), TRUE);   // stock objects stay
        QVERIFY(SelectObject(canvas.dc(), GetStockObject(BLACK_PEN)));

        // Ending a context releases what it held selected.
        HBRUSH hBrush = CreateSolidBrush(RGB(0, 0, 255));
        SelectObject(canvas.dc(), hBrush);
        QCOMPARE(DeleteObject(hBrush), FALSE);
        canvas.End();
        QCOMPARE(DeleteObject(hBrush), TRUE);
        // dc() returns null once the canvas has ended, so this selects into a null context.
        QCOMPARE(SelectObject(canvas.dc(), GetStockObject(BLACK_PEN)), HGDIOBJ(nullptr));
    }

    void linesAndShapes()
    {
        CCanvas canvas;
        HPEN hPen = CreatePen(PS_SOLID, 1, RGB(0, 128, 0));
        HBRUSH hBrush = CreateSolidBrush(RGB(213, 65, 65));
        const HGDIOBJ hOldPen = SelectObject(canvas.dc(), hPen);
        const HGDIOBJ hOldBrush = SelectObject(canvas.dc(), hBrush);

        // Starts at -1 so that the zeros below can only come from the call: a fresh context has
        // its current point at the origin.
        POINT ptWas{-1, -1};
        QVERIFY(MoveToEx(canvas.dc(), 5, 5, &ptWas));
        QCOMPARE(ptWas.x, 0);
        QCOMPARE(ptWas.y, 0);
        QVERIFY(LineTo(canvas.dc(), 5, 40));     // the current point moves on
        QVERIFY(LineTo(canvas.dc(), 40, 40));
        QCOMPARE(canvas.Pixel(5, 20), QColor(0, 128, 0));
        QCOMPARE(canvas.Pixel(20, 40), QColor(0, 128, 0));
        // Lies in the corner between the two lines, so it also shows that LineTo neither closes
        // the path nor fills it.
        QCOMPARE(canvas.Pixel(20, 20), QColor(Qt::white));

        // A filled circle in its bounding box (right and bottom exclusive).
        QVERIFY(Ellipse(canvas.dc(), 50, 10, 76, 36));
        QCOMPARE(canvas.Pixel(63, 23), QColor(213, 65, 65));
        QCOMPARE(canvas.Pixel(51, 11), QColor(Qt::white));   // outside the round
        QCOMPARE(canvas.Pixel(80, 23), QColor(Qt::white));

        // The hollow brush draws the outline only.
        SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
        QVERIFY(Rectangle(canvas.dc(), 80, 10, 95, 30));
        QCOMPARE(canvas.Pixel(80, 20), QColor(0, 128, 0));
        // The right side is exclusive, so with 95 passed in the edge is drawn in column 94.
        QCOMPARE(canvas.Pixel(94, 20), QColor(0, 128, 0));
        QCOMPARE(canvas.Pixel(87, 20), QColor(Qt::white));

        // The pen must leave the context before it can be deleted. The red brush already left when
        // the hollow one was selected.
        SelectObject(canvas.dc(), hOldPen);
        SelectObject(canvas.dc(), hOldBrush);
        QVERIFY(DeleteObject(hPen));
        QVERIFY(DeleteObject(hBrush));

        QCOMPARE(LineTo(nullptr, 1, 1), FALSE);
        QCOMPARE(Ellipse(nullptr, 0, 0, 1, 1), FALSE);
    }

    void thickPenIsWider()
    {
        CCanvas canvas;
        HPEN hThin = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        HPEN hThick = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
        const HGDIOBJ hOld = SelectObject(canvas.dc(), hThin);
        MoveToEx(canvas.dc(), 10, 10, nullptr);
        LineTo(canvas.dc(), 90, 10);
        SelectObject(canvas.dc(), hThick);
        MoveToEx(canvas.dc(), 10, 30, nullptr);
        LineTo(canvas.dc(), 90, 30);
        SelectObject(canvas.dc(), hOld);
        // Looks down column 50 only. Rows 0 to 19 hold just the thin line at 10 and rows 20 to 39
        // just the thick one at 30, so each count is that line's width in pixels.
        QCOMPARE(canvas.CountColor(Qt::black, QRect(50, 0, 1, 20)), 1);
        QCOMPARE(canvas.CountColor(Qt::black, QRect(50, 20, 1, 20)), 3);
        QVERIFY(DeleteObject(hThin));
        QVERIFY(DeleteObject(hThick));
    }

    void text_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addRow("transparent") << int(TRANSPARENT);
        QTest::addRow("opaque") << int(OPAQUE);
    }

    void text()
    {
        QFETCH(int, mode);
        CCanvas canvas(QSize(200, 40));
        HFONT hFont = CreateFontW(20, 10, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"");
        const HGDIOBJ hOldFont = SelectObject(canvas.dc(), hFont);
        // The setters return the value they replace, which shows the defaults: black text here,
        // and opaque mode below in both data rows.
        QCOMPARE(SetTextColor(canvas.dc(), RGB(0, 255, 0)), RGB(0, 0, 0));
        SetBkColor(canvas.dc(), RGB(0, 0, 80));
        QCOMPARE(SetBkMode(canvas.dc(), mode), int(OPAQUE));
        QCOMPARE(SetBkMode(canvas.dc(), 7), 0);    // no such mode: nothing changes

        RECT rc{0, 0, 200, 40};
        const wchar_t szText[] = L"<Zoom>";
        // A length of -1 means the text runs to its terminating null. The result is the height of
        // the text, so above zero means it was drawn.
        QVERIFY(DrawTextW(canvas.dc(), szText, -1, &rc, DT_CENTER | DT_SINGLELINE | DT_VCENTER) > 0);
        // Only pure green pixels count, not smoothed edges, and glyph shapes vary with the fonts
        // installed, so the limit is kept low.
        QVERIFY(canvas.CountColor(QColor(0, 255, 0), QRect(0, 0, 200, 40)) > 20);
        const QRect rectInk = canvas.InkBounds(Qt::white);
        // The canvas is 200 wide, so centred text has its middle near 100. The few pixels of slack
        // allow for uneven space beside the first and last glyph.
        QVERIFY2(qAbs(rectInk.center().x() - 100) <= 3, qPrintable(QString::number(rectInk.center().x())));
        // Transparent leaves the picture around the glyphs; opaque fills the text's box.
        const int nBackground = canvas.CountColor(QColor(0, 0, 80), QRect(0, 0, 200, 40));
        // One check serves both rows: background pixels must be present when opaque and absent
        // when transparent.
        QCOMPARE(nBackground > 0, mode == OPAQUE);

        // A count of characters draws only those.
        CCanvas second(QSize(200, 40));
        SelectObject(second.dc(), hFont);
        SetBkMode(second.dc(), TRANSPARENT);
        DrawTextW(second.dc(), szText, 1, &rc, DT_LEFT | DT_SINGLELINE);
        QVERIFY(second.InkBounds(Qt::white).width() < rectInk.width() / 3);
        // The font is selected in both contexts. This one ends and the first gets its old font
        // back before the deletion, which would otherwise be refused.
        second.End();

        SelectObject(canvas.dc(), hOldFont);
        QVERIFY(DeleteObject(hFont));
        QCOMPARE(DrawTextW(canvas.dc(), nullptr, -1, &rc, 0), 0);
    }

    void painterStateComesBack()
    {
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::blue, 4));
        painter.setBrush(Qt::yellow);
        HDC hdc = WinGdi::BeginPainterDC(&painter);
        HPEN hPen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
        HGDIOBJ hOld = SelectObject(hdc, hPen);
        // Draws with the context's own pen, unlike the painter's blue one, so the comparisons
        // below test a painter that has been used in between.
        Ellipse(hdc, 0, 0, 5, 5);
        SelectObject(hdc, hOld);
        WinGdi::EndPainterDC(hdc);
        QCOMPARE(painter.pen(), QPen(Qt::blue, 4));
        QCOMPARE(painter.brush(), QBrush(Qt::yellow));
        QVERIFY(DeleteObject(hPen));
        // Without a painter no context is made, so there is nothing to end; cleanup would count
        // one left open.
        QCOMPARE(WinGdi::BeginPainterDC(nullptr), HDC(nullptr));
    }

    // Draw callbacks run on the player's threads: objects made, selected,
    // drawn with and freed on many threads at once all come out even.
    void manyThreads()
    {
        std::vector<std::thread> vecThreads;
        for (int t = 0; t < 8; ++t) {
            // The number is captured by value, since the loop goes on changing its variable while
            // the threads run. Each thread has its own image and painter, so what they share is
            // the bookkeeping of the objects.
            vecThreads.emplace_back([t]() {
                QImage image(64, 64, QImage::Format_RGB32);
                QPainter painter(&image);
                for (int i = 0; i < 300; ++i) {
                    HDC hdc = WinGdi::BeginPainterDC(&painter);
                    // Widths go through 1, 2 and 3. The colour parts stay within a byte: t * 30 is
                    // at most 210 and i % 255 at most 254.
                    HPEN hPen = CreatePen(PS_SOLID, 1 + i % 3, RGB(t * 30, i % 255, 0));
                    HBRUSH hBrush = CreateSolidBrush(RGB(0, t * 30, i % 255));
                    HGDIOBJ hOldPen = SelectObject(hdc, hPen);
                    HGDIOBJ hOldBrush = SelectObject(hdc, hBrush);
                    MoveToEx(hdc, 0, i % 64, nullptr);
                    LineTo(hdc, 63, (i * 7) % 64);
                    Ellipse(hdc, 10, 10, 30, 30);
                    // Both objects are swapped out before they are deleted. Otherwise the
                    // deletions would be refused and the objects would remain in the count.
                    SelectObject(hdc, hOldPen);
                    SelectObject(hdc, hOldBrush);
                    DeleteObject(hPen);
                    DeleteObject(hBrush);
                    WinGdi::EndPainterDC(hdc);
                }
            });
        }
        for (std::thread& thread : vecThreads) {
            // All threads must finish before the test returns, because cleanup then checks that
            // the count is back to zero; the threads check nothing themselves. Destroying a
            // std::thread that was not joined would also end the program.
            thread.join();
        }
    }
};

// Drawing text with QPainter needs the font system of a GUI application, which this main sets up.
QTEST_MAIN(tst_GdiShim)
#include "tst_GdiShim.moc"
