// The device configuration documents: the request text, the device target,
// and the walk of the controller's answer, malformed answers included.
#include <cstring>

#include <QtTest>

#include <Gatrix/Gatrix.h>

#include "../DoorFixture.h"
#include "ui/DoorMonitor/TinyXml/TinyXml.h"

using StatusMonitorPlugin::CTinyXml;

namespace {

// Joins the sections as they are, without parsing or escaping them, so a test can pass a malformed
// section or an empty one.
QByteArray Reply(const QByteArray& head, const QByteArray& params, const QByteArray& data)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<table>" + head + params + data + "</table>";
}

// The answer's head must say gbk although the request's head says utf-8. The rows "head says
// utf-8" and "charset before version" show that both the value and the attribute order count.
const QByteArray kHead = "<head version=\"1.0\" charset=\"gbk\"/>";
// The command number must be the one the door status request carries; an answer with 4128 is
// refused.
const QByteArray kParams = "<params configCmd=\"4100\"/>";

// Writes the attributes in the order the walk expects. With cfgValue before cfgKey the same data
// is refused.
QByteArray Param(const QByteArray& id, const QByteArray& key, const QByteArray& value)
{
    return "<devparam id=\"" + id + "\" cfgKey=\"" + key + "\" cfgValue=\"" + value + "\" optValue=\"\" option=\"\"/>";
}

// The lock list comes first and the door state list second, with one comma-terminated entry per
// door: "1,0," stands for two doors.
QByteArray StatusData(const QByteArray& lock, const QByteArray& state)
{
    return "<data>" + Param("1", "doorLockSt", lock) + Param("2", "doorSt", state) + "</data>";
}

} // namespace

// The tests go through one shared CTinyXml instance, while the host is set up again for each of
// them. Scripted answers replace what the simulated library would otherwise reply from the site.
class tst_TinyXml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    void requestDocumentText()
    {
        // Compares the whole text, indentation and final line break included. A status request has
        // no data section.
        QCOMPARE(QString::fromStdString(CTinyXml::BuildRequest(CTinyXml::RequestDoorStatus)),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<table>\n"
                                "    <head version=\"1.0\" charset=\"utf-8\" />\n"
                                "    <params configCmd=\"4100\" />\n</table>\n"));
        // The two numbers land in order: 2 becomes picSize and 1 becomes picQuality.
        QCOMPARE(QString::fromStdString(CTinyXml::BuildRequest(CTinyXml::RequestManualCapture, 2, 1)),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<table>\n"
                                "    <head version=\"1.0\" charset=\"utf-8\" />\n"
                                "    <params configCmd=\"4128\" />\n"
                                "    <data>\n"
                                "        <devparam id=\"1\" cfgKey=\"picSize\" cfgValue=\"2\" optValue=\"\" option=\"\" />\n"
                                "        <devparam id=\"2\" cfgKey=\"picQuality\" cfgValue=\"1\" optValue=\"\" option=\"\" />\n"
                                "    </data>\n</table>\n"));
    }

    void targetHoldsAtMost256Bytes()
    {
        struGatrixDevTarget target;
        // Filling the field with 'x' first shows that FillTarget also clears what lies behind a
        // short id: after "ABC" the last byte is zero.
        std::memset(target.szDevID, 'x', sizeof(target.szDevID));
        CTinyXml::FillTarget("ABC", target);
        QCOMPARE(QByteArray(target.szDevID), QByteArray("ABC"));
        QCOMPARE(target.szDevID[255], '\0');
        // An id of 300 characters is cut to the first 256, which fill the field and leave no room
        // for a terminator. Whoever reads szDevID must therefore limit the read to the field size,
        // as the next comparison does.
        const std::string strLong(300, 'G');
        CTinyXml::FillTarget(strLong, target);
        QCOMPARE(QByteArray(target.szDevID, 256), QByteArray(256, 'G'));
        // The stand-in reads the unterminated field within its size.
        QString strText;
        QVERIFY(!CTinyXml::Instance().RequestData(strLong, CTinyXml::RequestDoorStatus, strText));
        // The request did go out, with the shortened id; the failure comes from the answer to it.
        QCOMPARE(StandIn::Journal::Instance().Last("Gatrix_GetDevConfig").mapArgs.value("device").toString(), QString(256, 'G'));
    }

    void replyWalk_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        // The text expected afterwards, for failed walks too, since a failed walk can leave part
        // of its result behind.
        QTest::addColumn<QString>("text");

        // The trailing comma of each list is dropped and the lists are joined by a bar: "1,0," and
        // "4,4," give "1,0|4,4".
        QTest::newRow("two doors") << Reply(kHead, kParams, StatusData("1,0,", "4,4,")) << true << "1,0|4,4";
        // Empty lists are a valid answer; just the bar between them remains.
        QTest::newRow("empty values") << Reply(kHead, kParams, StatusData("", "")) << true << "|";
        QTest::newRow("third devparam ignored")
            << Reply(kHead, kParams, "<data>" + Param("1", "doorLockSt", "1,") + Param("2", "doorSt", "2,") + Param("3", "x", "y") + "</data>")
            << true << "1|2";
        QTest::newRow("head says utf-8")
            << Reply("<head version=\"1.0\" charset=\"utf-8\"/>", kParams, StatusData("1,", "4,")) << false << "";
        QTest::newRow("charset before version")
            << Reply("<head charset=\"gbk\" version=\"1.0\"/>", kParams, StatusData("1,", "4,")) << false << "";
        QTest::newRow("cfgValue before cfgKey")
            << Reply(kHead, kParams, "<data><devparam id=\"1\" cfgValue=\"1,\" cfgKey=\"doorLockSt\" optValue=\"\" option=\"\"/>"
                                     + Param("2", "doorSt", "4,") + "</data>") << false << "";
        // The first list is already in the text when the second devparam turns out to be absent,
        // so "1,0" stays without a bar. Callers have to go by the return value, not by whether
        // there is text.
        QTest::newRow("stops after the first devparam")
            << Reply(kHead, kParams, "<data>" + Param("1", "doorLockSt", "1,0,") + "</data>") << false << "1,0";
        // The second value is taken before the absent option attribute ends the walk, so the text
        // looks complete although the result is false.
        QTest::newRow("second devparam lacks option")
            << Reply(kHead, kParams, "<data>" + Param("1", "doorLockSt", "1,") + "<devparam id=\"2\" cfgKey=\"doorSt\" cfgValue=\"3,\" optValue=\"\"/></data>")
            << false << "1|3";
        QTest::newRow("other command") << Reply(kHead, "<params configCmd=\"4128\"/>", StatusData("1,", "4,")) << false << "";
        QTest::newRow("key case differs")
            << Reply(kHead, kParams, "<data>" + Param("1", "DoorLockSt", "1,") + Param("2", "doorSt", "4,") + "</data>") << false << "";
        QTest::newRow("root is not table") << QByteArray("<tables><head version=\"1.0\" charset=\"gbk\"/></tables>") << false << "";
        QTest::newRow("no data") << Reply(kHead, kParams, "") << false << "";
        QTest::newRow("not xml") << QByteArray("garbage <<<") << false << "";
        // With no reply at all the caller's text is left as it was, whereas "not xml" above
        // empties it.
        QTest::newRow("empty reply") << QByteArray() << false << "unchanged";
    }

    void replyWalk()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        StandIn::Script::Instance().SetAnswer("Gatrix_GetDevConfig.reply", reply, 1);
        // A text that no reply contains, to tell a cleared result from an untouched one.
        QString strText = QStringLiteral("unchanged");
        QCOMPARE(CTinyXml::Instance().RequestData(DoorTest::kMainController, CTinyXml::RequestDoorStatus, strText), ok);
        QCOMPARE(strText, text);
    }

    void overlongReplyIsReadWithinTheBuffer()
    {
        // 9000 bytes: the library fills all 8192 bytes and writes no terminator.
        QByteArray reply = Reply(kHead, kParams, StatusData("1,", "4,"));
        // The document is complete well before byte 8192, so the cut takes away padding blanks and
        // the walk still succeeds.
        reply += QByteArray(9000 - reply.size(), ' ');
        StandIn::Script::Instance().SetAnswer("Gatrix_GetDevConfig.reply", reply, 1);
        QString strText;
        QVERIFY(CTinyXml::Instance().RequestData(DoorTest::kMainController, CTinyXml::RequestDoorStatus, strText));
        QCOMPARE(strText, QStringLiteral("1|4"));
        QCOMPARE(StandIn::Journal::Instance().Last("Gatrix_GetDevConfig").mapArgs.value("replyBytes").toInt(), 8192);
    }

    void siteAnswerAndLibraryFailure()
    {
        QString strText;
        // No reply is scripted here, so the text comes from the simulated site, with one entry per
        // door in each list.
        QVERIFY(CTinyXml::Instance().RequestData(DoorTest::kMainController, CTinyXml::RequestDoorStatus, strText));
        QCOMPARE(strText, QStringLiteral("0,1,1,0|4,2,4,4"));   // the default site's doors 1 to 4
        // A nonzero result from the library call makes the request fail before the text is
        // touched.
        StandIn::Script::Instance().SetAnswer("Gatrix_GetDevConfig", 7, 1);
        strText = QStringLiteral("kept");
        QVERIFY(!CTinyXml::Instance().RequestData(DoorTest::kMainController, CTinyXml::RequestDoorStatus, strText));
        QCOMPARE(strText, QStringLiteral("kept"));
        QVERIFY(!CTinyXml::Instance().RequestData("UNKNOWN-CONTROLLER", CTinyXml::RequestDoorStatus, strText));
    }

    void captureRequestInput_data()
    {
        QTest::addColumn<QString>("input");
        // Gives the expected return value and also tells whether the library is called at all.
        QTest::addColumn<bool>("sent");
        // The input has the form size|quality|third part, and all three parts have to be there.
        QTest::newRow("two parts") << "2|1" << false;
        QTest::newRow("size not a number") << "x|1|a" << false;
        QTest::newRow("quality negative") << "2|-1|a" << false;
        // This is the largest 32-bit unsigned number. It would still fit, yet it is refused, as is
        // the next number up in "size beyond unsigned".
        QTest::newRow("size all bits") << "4294967295|1|a" << false;
        // The numbers are digits only.
        QTest::newRow("size with a leading blank") << " 2|1|a" << false;
        QTest::newRow("size with a trailing blank") << "2 |1|a" << false;
        QTest::newRow("size with a plus") << "+2|1|a" << false;
        QTest::newRow("quality with a plus") << "2|+1|a" << false;
        QTest::newRow("quality with blanks") << "2| 1 |a" << false;
        QTest::newRow("size empty") << "|1|a" << false;
        QTest::newRow("size beyond unsigned") << "4294967296|1|a" << false;
        QTest::newRow("size not ASCII digits") << QString::fromUtf8("\xd9\xa2|1|a") << false;
        QTest::newRow("three parts") << "2|1|x" << true;
        // Leading zeros pass but do not reach the device: 002 and 01 are sent as 2 and 1.
        QTest::newRow("leading zeros") << "002|01|x" << true;
    }

    void captureRequestInput()
    {
        QFETCH(QString, input);
        QFETCH(bool, sent);
        // A capture answer is walked less strictly than a status answer: the head has no
        // attributes, there is a single devparam, and its value becomes the text.
        StandIn::Script::Instance().SetAnswer("Gatrix_GetDevConfig.reply", QByteArray(
            "<table><head/><params configCmd=\"4128\"/><data><devparam id=\"9\" cfgKey=\"picURL\" cfgValue=\"http://pic/1.jpg\" optValue=\"\" option=\"\"/></data></table>"), 1);
        // The same string carries the parameters in and the picture address out.
        QString strText = input;
        QCOMPARE(CTinyXml::Instance().RequestData(DoorTest::kMainController, CTinyXml::RequestManualCapture, strText), sent);
        // Refused input is caught before the library is reached, so there is no call to find.
        QCOMPARE(m_host.Calls("Gatrix_GetDevConfig"), sent ? 1 : 0);
        if (sent) {
            QCOMPARE(strText, QStringLiteral("http://pic/1.jpg"));
            const QString strRequest = StandIn::Journal::Instance().Last("Gatrix_GetDevConfig").mapArgs.value("request").toString();
            QVERIFY(strRequest.contains("cfgKey=\"picSize\" cfgValue=\"2\""));
            QVERIFY(strRequest.contains("cfgKey=\"picQuality\" cfgValue=\"1\""));
        }
    }

    void otherCodeSendsNothing()
    {
        QString strText = QStringLiteral("same");
        // A code without a request of its own counts as success: the text stays and nothing is
        // sent.
        QVERIFY(CTinyXml::Instance().RequestData(DoorTest::kMainController, static_cast<CTinyXml::RequestCode>(4200), strText));
        QCOMPARE(strText, QStringLiteral("same"));
        QCOMPARE(m_host.Calls("Gatrix_GetDevConfig"), 0);
    }

private:
    DoorTest::CDoorHost m_host;
};

QTEST_GUILESS_MAIN(tst_TinyXml)
#include "tst_TinyXml.moc"
