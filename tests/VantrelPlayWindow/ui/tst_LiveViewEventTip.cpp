// The event tip: eliding to the pane's width, the whole text as tool tip,
// the host's text shown as written, geometry following the pane, and the
// empty-text and clear rules.
#include "ui/LiveViewEventTip.h"

#include <QTextDocument>
#include <QtTest>

namespace {

// Turns the label's rich text back into the characters a reader sees: "&lt;b&gt;" comes back as
// "<b>", while a real tag would vanish. Comparing through it checks the display without fixing the
// exact markup.
QString Shown(const QString& strRich)
{
    QTextDocument doc;
    doc.setHtml(strRich);
    return doc.toPlainText();
}

const QChar kEllipsis(0x2026);

struct Fixture
{
    Fixture() : tip(1, &pane)
    {
        pane.resize(120, 80);
        pane.show();
    }
    // Declared before the tip on purpose: members are built in this order, so the pane exists when
    // the tip takes its address and is destroyed after it.
    QWidget pane;
    CLiveViewEventTip tip;
};

} // namespace

class tst_LiveViewEventTip : public QObject
{
    Q_OBJECT

private slots:
    void look();
    void longTextElides();
    void enlargingShowsMore();
    void hostTextShowsAsWritten_data();
    void hostTextShowsAsWritten();
    void emptyTextForgetsTheMessage();
    void clearTip();
};

void tst_LiveViewEventTip::look()
{
    Fixture f;
    QVERIFY(f.tip.isHidden());
    QCOMPARE(f.tip.textFormat(), Qt::RichText);
    QCOMPARE(f.tip.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(f.tip.margin(), 3);
    QCOMPARE(f.tip.minimumSize(), QSize(0, 24));
    f.tip.SetTipText(QStringLiteral("Reconnecting."));
    // One pixel stays free on each side of the 120 by 80 pane: 120 - 2 = 118 and 80 - 2 = 78.
    QCOMPARE(f.tip.geometry(), QRect(1, 1, 118, 78));
    QVERIFY(f.tip.isHidden());  // the pane shows it
}

void tst_LiveViewEventTip::longTextElides()
{
    Fixture f;
    const QString strText = QStringLiteral("Reconnecting. The network is unreachable and the device does not answer.");
    f.tip.SetTipText(strText);
    f.tip.show();
    const QString strShown = Shown(f.tip.text());
    QVERIFY2(strShown.endsWith(kEllipsis), qPrintable(strShown));
    // Without its last character, the ellipsis, what is shown must be an unaltered beginning of
    // the message.
    QVERIFY(strText.startsWith(strShown.chopped(1)));
    // The text is cut to the tip's full width, 118 here, with the label's margin not subtracted.
    QCOMPARE(strShown, f.tip.fontMetrics().elidedText(strText, Qt::ElideRight, f.tip.width()));
    QCOMPARE(Shown(f.tip.toolTip()), strText);
    QCOMPARE(f.tip.GetTipText(), strText);
}

void tst_LiveViewEventTip::enlargingShowsMore()
{
    Fixture f;
    const QString strText = QStringLiteral("Reconnecting. The network is unreachable and the device does not answer.");
    f.tip.SetTipText(strText);
    const int nShortLength = Shown(f.tip.text()).length();
    f.pane.resize(2000, 80);
    // Lays the tip out again for the pane's new size and elides anew from the kept whole message,
    // not from the shortened text on the label.
    f.tip.UpdateTipGeometry();
    QCOMPARE(f.tip.geometry(), QRect(1, 1, 1998, 78));
    QCOMPARE(Shown(f.tip.text()), strText);
    // Guards the test itself: the message must really have been cut at the first width.
    QVERIFY(strText.length() > nShortLength);
}

void tst_LiveViewEventTip::hostTextShowsAsWritten_data()
{
    QTest::addColumn<int>("paneWidth");
    QTest::addColumn<QString>("text");
    QTest::newRow("fits") << 600 << "Error <5>: a < b & c > d";
    // Unescaped, this would show as "not bold" without its tags.
    QTest::newRow("a tag") << 600 << "<b>not bold</b>";
    // Elided first, escaped after: the cut never falls inside an entity.
    QTest::newRow("elided") << 90 << "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";
}

void tst_LiveViewEventTip::hostTextShowsAsWritten()
{
    QFETCH(int, paneWidth);
    QFETCH(QString, text);
    Fixture f;
    f.pane.resize(paneWidth, 80);
    f.tip.SetTipText(text);
    // Measured after SetTipText(), when the tip already has its width from the pane: 598 for a
    // pane of 600, 88 for one of 90.
    const QString strElided = f.tip.fontMetrics().elidedText(text, Qt::ElideRight, f.tip.width());
    QCOMPARE(Shown(f.tip.text()), strElided);
    QCOMPARE(Shown(f.tip.toolTip()), text);
}

void tst_LiveViewEventTip::emptyTextForgetsTheMessage()
{
    Fixture f;
    f.pane.resize(400, 80);
    f.tip.SetTipText(QStringLiteral("connecting to device."));
    f.tip.show();
    f.tip.SetTipText(QString());
    // The label is unchanged and still on screen...
    QVERIFY(f.tip.isVisible());
    QCOMPARE(Shown(f.tip.text()), QStringLiteral("connecting to device."));
    // ...but its text is forgotten, so the next layout hides it.
    f.tip.UpdateTipGeometry();
    QVERIFY(f.tip.isHidden());
}

// Unlike an empty SetTipText(), clearing takes effect at once: the tip hides and loses label, tool
// tip and message without waiting for a layout.
void tst_LiveViewEventTip::clearTip()
{
    Fixture f;
    f.tip.SetTipText(QStringLiteral("Reconnecting."));
    f.tip.show();
    f.tip.ClearTip();
    QVERIFY(f.tip.isHidden());
    QVERIFY(f.tip.text().isEmpty());
    QVERIFY(f.tip.toolTip().isEmpty());
    QVERIFY(f.tip.GetTipText().isEmpty());
}

QTEST_MAIN(tst_LiveViewEventTip)
#include "tst_LiveViewEventTip.moc"
