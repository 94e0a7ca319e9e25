#pragma once
// The base library's logger. Each line carries an author, a message that is
// formatted into a 4096-byte buffer (longer messages are cut) and the
// location of the call: source file, function signature and line. Lines go
// to log4cxx under the logger "Corvane.<author>"; a test can capture them.
#include <functional>
#include <string>

namespace Corvane {

struct LogLine
{
    int nLevel = 0;          // 0 debug, 1 info, 2 warn, 3 error
    std::string strAuthor;
    std::string strMessage;
    std::string strFile;
    std::string strFunction;
    int nLine = 0;
};

namespace details {

class CLog
{
public:
    static void Debug(const char* szAuthor, const char* szFile, const char* szFunction, int nLine, const char* szFormat, ...)
        __attribute__((format(printf, 5, 6)));
    static void Info(const char* szAuthor, const char* szFile, const char* szFunction, int nLine, const char* szFormat, ...)
        __attribute__((format(printf, 5, 6)));
    static void Warn(const char* szAuthor, const char* szFile, const char* szFunction, int nLine, const char* szFormat, ...)
        __attribute__((format(printf, 5, 6)));
    static void Error(const char* szAuthor, const char* szFile, const char* szFunction, int nLine, const char* szFormat, ...)
        __attribute__((format(printf, 5, 6)));

    // Every line is also handed to the sink while one is set (tests).
    static void SetCaptureSink(std::function<void(const LogLine&)> fnSink);

    static constexpr int kBufferSize = 4096;
};

} // namespace details
} // namespace Corvane

#define CORVANE_LOG_DEBUG(author, ...) ::Corvane::details::CLog::Debug(author, __FILE__, __PRETTY_FUNCTION__, __LINE__, __VA_ARGS__)
#define CORVANE_LOG_INFO(author, ...) ::Corvane::details::CLog::Info(author, __FILE__, __PRETTY_FUNCTION__, __LINE__, __VA_ARGS__)
#define CORVANE_LOG_WARN(author, ...) ::Corvane::details::CLog::Warn(author, __FILE__, __PRETTY_FUNCTION__, __LINE__, __VA_ARGS__)
#define CORVANE_LOG_ERROR(author, ...) ::Corvane::details::CLog::Error(author, __FILE__, __PRETTY_FUNCTION__, __LINE__, __VA_ARGS__)
