// The base library's logger: what a captured line carries.
#include <QtTest>

#include <string>
#include <vector>

#include <Corvane/Log.h>

using Corvane::LogLine;
using Corvane::details::CLog;

// Logs through the macros and checks the level, author, text and source location of what reaches
// the capture sink. Before each test body init() empties m_vecLines and installs a sink that
// appends to it; cleanup() removes the sink, whose lambda holds this object. The tests read the
// vector right after logging, so a line has to arrive before the macro returns.
class tst_CorvaneLog : public QObject
{
    Q_OBJECT

private:
    std::vector<LogLine> m_vecLines;

private slots:
    void init()
    {
        m_vecLines.clear();
        CLog::SetCaptureSink([this](const LogLine& line) { m_vecLines.push_back(line); });
    }

    void cleanup() { CLog::SetCaptureSink(nullptr); }

    void lineCarriesLocation()
    {
        // The log call must stay on the very next line, since nLine is this line's number plus
        // one.
        const int nLine = __LINE__ + 1;
        CORVANE_LOG_WARN("Zorvel", "door %d of %s: %s", 3, "MB", "open");
        QCOMPARE(m_vecLines.size(), size_t(1));
        const LogLine& line = m_vecLines.front();
        QCOMPARE(line.nLevel, 2);
        QCOMPARE(line.strAuthor, std::string("Zorvel"));
        QCOMPARE(line.strMessage, std::string("door 3 of MB: open"));
        QCOMPARE(line.strFile, std::string(__FILE__));
        QVERIFY2(line.strFunction.find("tst_CorvaneLog::lineCarriesLocation") != std::string::npos, line.strFunction.c_str());
        QCOMPARE(line.nLine, nLine);
    }

    void levels()
    {
        CORVANE_LOG_DEBUG("a", "d");
        CORVANE_LOG_INFO("a", "i");
        CORVANE_LOG_WARN("a", "w");
        CORVANE_LOG_ERROR("a", "e");
        QCOMPARE(m_vecLines.size(), size_t(4));
        // The calls above run from debug to error, so a line's index equals its level: debug 0,
        // warning 2, error 3.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(m_vecLines[static_cast<size_t>(i)].nLevel, i);
        }
        QCOMPARE(m_vecLines[3].strMessage, std::string("e"));
    }

    void longMessageIsCut_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("fits") << CLog::kBufferSize - 1;
        QTest::newRow("one over") << CLog::kBufferSize;
        QTest::newRow("far over") << CLog::kBufferSize * 4;
    }

    void longMessageIsCut()
    {
        QFETCH(int, length);
        const std::string strLong(static_cast<size_t>(length), 'x');
        CORVANE_LOG_INFO("Zorvel", "%s", strLong.c_str());
        QCOMPARE(m_vecLines.size(), size_t(1));
        // One place in the buffer goes to the terminator: kBufferSize - 1 characters fit whole,
        // while kBufferSize and four times that are both cut to kBufferSize - 1.
        const size_t nExpected = std::min(static_cast<size_t>(length), static_cast<size_t>(CLog::kBufferSize - 1));
        QCOMPARE(m_vecLines.front().strMessage, std::string(nExpected, 'x'));
    }

    void formatCharactersInArguments()
    {
        // Percent signs in an argument must come out as text, so the finished message may not be
        // used as a format again.
        CORVANE_LOG_ERROR("Zorvel", "name %s", "100% %s %n");
        QCOMPARE(m_vecLines.front().strMessage, std::string("name 100% %s %n"));
    }

    void sinkRemoved()
    {
        CLog::SetCaptureSink(nullptr);
        CORVANE_LOG_INFO("Zorvel", "not captured");
        QVERIFY(m_vecLines.empty());
    }
};

QTEST_GUILESS_MAIN(tst_CorvaneLog)
#include "tst_CorvaneLog.moc"
