// The capability library's option element for strings, read from a node's
// "opt" and "attri" attributes, and the splitter under it.
#include "ui/PTZ/OptElement.h"

#include <memory>

#include <QtTest>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

using StringList = std::vector<std::string>;

// Frees the whole tree, so a node taken from the document is valid only while its owner lives. The
// unique_ptr skips this call when it holds null.
struct DocFree
{
    void operator()(xmlDoc* pDoc) const { xmlFreeDoc(pDoc); }
};

// Gives null when the text is not well-formed, since no recovery option is passed. The caller has
// to keep the result alive while it uses the root element.
std::unique_ptr<xmlDoc, DocFree> Parse(const QByteArray& baXml)
{
    return std::unique_ptr<xmlDoc, DocFree>(xmlReadMemory(baXml.constData(), baXml.size(), "node.xml", nullptr, 0));
}

// Lets QCOMPARE work on string lists and report where they differ; the bytes are read as UTF-8.
QStringList ToQt(const StringList& vec)
{
    QStringList lst;
    for (const std::string& str : vec) lst << QString::fromStdString(str);
    return lst;
}

} // namespace

class tst_OptElement : public QObject
{
    Q_OBJECT

private slots:
    // Each row is one node with the lists and flag expected from it. The rows fix two stages:
    // empty pieces between commas are dropped, then each remaining piece is cut down to its first
    // word.
    void read_data()
    {
        QTest::addColumn<QByteArray>("baXml");
        QTest::addColumn<QStringList>("lstOptions");
        QTest::addColumn<QStringList>("lstAttributes");
        QTest::addColumn<bool>("bPresent");

        QTest::newRow("two options") << QByteArray("<focus opt='auto,manual'/>")
                                     << QStringList{"auto", "manual"} << QStringList() << true;
        QTest::newRow("empty pieces skipped") << QByteArray("<focus opt=',a,,b,'/>")
                                              << QStringList{"a", "b"} << QStringList() << true;
        QTest::newRow("blank after the comma") << QByteArray("<focus opt='a, b'/>")
                                               << QStringList{"a", "b"} << QStringList() << true;
        QTest::newRow("first word of a piece") << QByteArray("<focus opt='a b,c'/>")
                                               << QStringList{"a", "c"} << QStringList() << true;
        // The piece before the comma is a blank, not empty, so it survives the split. It holds no
        // word, so it becomes an empty string.
        QTest::newRow("blank piece kept empty") << QByteArray("<focus opt=' ,x'/>")
                                                << QStringList{"", "x"} << QStringList() << true;
        // One piece remains, so the element counts as present although its only option is empty.
        QTest::newRow("blanks only") << QByteArray("<focus opt='   '/>")
                                     << QStringList{""} << QStringList() << true;
        QTest::newRow("one option, no comma") << QByteArray("<focus opt='auto'/>")
                                              << QStringList{"auto"} << QStringList() << true;
        QTest::newRow("neither attribute") << QByteArray("<focus min='1'/>")
                                           << QStringList() << QStringList() << false;
        QTest::newRow("empty attri") << QByteArray("<focus attri=''/>")
                                     << QStringList() << QStringList() << false;
        // Separators alone leave no pieces in either list, which counts the same as having neither
        // attribute.
        QTest::newRow("commas only") << QByteArray("<focus opt=',,,' attri=','/>")
                                     << QStringList() << QStringList() << false;
        QTest::newRow("attributes only") << QByteArray("<focus attri='readonly,hidden'/>")
                                         << QStringList() << QStringList{"readonly", "hidden"} << true;
        QTest::newRow("both, empty opt") << QByteArray("<focus opt='' attri='x'/>")
                                         << QStringList() << QStringList{"x"} << true;
        // The XML parser decodes entities before the split: the value arrives as "a&b,c" and gives
        // two options.
        QTest::newRow("entities decoded") << QByteArray("<focus opt='a&amp;b,&#x63;'/>")
                                          << QStringList{"a&b", "c"} << QStringList() << true;
    }

    void read()
    {
        QFETCH(QByteArray, baXml);
        QFETCH(QStringList, lstOptions);
        QFETCH(QStringList, lstAttributes);
        QFETCH(bool, bPresent);

        auto pDoc = Parse(baXml);
        // Stops here on a failed parse. A null document would give a null root, and the element
        // would then look like one with neither attribute.
        QVERIFY(pDoc);
        const Featurix::OptElement<std::string> element(xmlDocGetRootElement(pDoc.get()));
        QCOMPARE(ToQt(element.vecOptions), lstOptions);
        QCOMPARE(ToQt(element.vecAttributes), lstAttributes);
        QCOMPARE(element.bPresent, bPresent);
    }

    // A null node is accepted by both the constructor and Read, and leaves the element empty and
    // not present.
    void nullNode()
    {
        Featurix::OptElement<std::string> element(nullptr);
        QVERIFY(!element.bPresent);
        QVERIFY(element.vecOptions.empty() && element.vecAttributes.empty());
        element.Read(nullptr);
        QVERIFY(!element.bPresent);
    }

    // A second read refills the lists; present, once set, stays.
    void readAgain()
    {
        auto pFirst = Parse("<a opt='x,y'/>");
        auto pSecond = Parse("<b opt='' attri='z'/>");
        Featurix::OptElement<std::string> element(xmlDocGetRootElement(pFirst.get()));
        element.Read(xmlDocGetRootElement(pSecond.get()));
        QCOMPARE(ToQt(element.vecOptions), QStringList());
        QCOMPARE(ToQt(element.vecAttributes), QStringList{"z"});
        QVERIFY(element.bPresent);

        // The second node had an attribute of its own, so it would set the flag anyway. Only a
        // node with nothing to offer shows that the flag is kept.
        auto pEmpty = Parse("<c opt=''/>");
        element.Read(xmlDocGetRootElement(pEmpty.get()));
        QVERIFY(element.bPresent);
    }

    void splitClearsAndUsesTheSeparator()
    {
        StringList vec{"stale"};
        Featurix::SplitString(vec, "1;2;;3", ';');
        // The extra parentheses keep the commas in the braces from being taken as macro argument
        // separators.
        QCOMPARE(ToQt(vec), (QStringList{"1", "2", "3"}));
        // Empty input still clears the earlier three pieces, and adds no empty one.
        Featurix::SplitString(vec, "", ';');
        QVERIFY(vec.empty());
        QCOMPARE(Featurix::ToString(nullptr), std::string());
        // ToString keeps the blanks, while StringTo skips leading white space and stops at the
        // next.
        QCOMPARE(Featurix::ToString(" a b "), std::string(" a b "));
        QCOMPARE(Featurix::StringTo("\t x y"), std::string("x"));
    }
};

QTEST_MAIN(tst_OptElement)
#include "tst_OptElement.moc"
