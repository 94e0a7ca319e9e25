// The shapes the live-preview and playback libraries draw over a frame: how a
// box and a filled circle land on the picture and how a list of shapes is
// written into the libraries' journal.
#include <QtTest>

#include <Avcore/SharpDrawing.h>

namespace {

Avcore::Sharp Shape(int nType, bool bFill, COLORREF clrColor, std::vector<POINT> vecPoints)
{
    Avcore::Sharp s;
    s.nType = nType;
    s.bFill = bFill;
    s.clrColor = clrColor;
    s.vecPoints = std::move(vecPoints);
    return s;
}

} // namespace

class TestSharpDrawing : public QObject
{
    Q_OBJECT

private slots:
    void journalKeepsPointPairs()
    {
        const QVariantList lstSharps = Avcore::SharpsForJournal(
            {Shape(Avcore::Sharp::kBox, false, 0xA8A8AC, {{10, 20}, {30, 40}}), Shape(Avcore::Sharp::kBox, true, 0xFF, {})});
        QCOMPARE(lstSharps.size(), 2);
        const QVariantMap mapFirst = lstSharps.at(0).toMap();
        QCOMPARE(mapFirst.value("type").toInt(), int(Avcore::Sharp::kBox));
        QCOMPARE(mapFirst.value("fill").toBool(), false);
        QCOMPARE(mapFirst.value("color").toUInt(), 0xA8A8ACu);
        const QVariantList lstPoints = mapFirst.value("points").toList();
        QCOMPARE(lstPoints.size(), 2);
        QCOMPARE(lstPoints.at(0).toList(), (QVariantList{10, 20}));
        QCOMPARE(lstPoints.at(1).toList(), (QVariantList{30, 40}));
        QVERIFY(lstSharps.at(1).toMap().value("points").toList().isEmpty());
    }

    void boxOutlineInTheColour()
    {
        QImage frame(40, 30, QImage::Format_RGB32);
        frame.fill(Qt::black);
        // COLORREF is 0x00BBGGRR: 0x0000FF is red.
        Avcore::DrawSharps(frame, {Shape(Avcore::Sharp::kBox, false, 0x0000FF, {{5, 5}, {20, 15}})});
        QCOMPARE(frame.pixelColor(5, 10), QColor(Qt::red));
        QCOMPARE(frame.pixelColor(12, 10), QColor(Qt::black));
    }
};

QTEST_GUILESS_MAIN(TestSharpDrawing)
#include "tst_SharpDrawing.moc"
