/*
 * Formats a printf-style message and delivers it twice: first to the capture sink, if one is set,
 * then to log4cxx. The four level methods differ only in the number they pass to Write, which does
 * all the work. The sink and its mutex are function-local statics, so they are created on first
 * use, and log4cxx is configured when the first line is written.
 */
#include "Log.h"

#include <cstdarg>
#include <cstdlib>
#include <cstdio>
#include <mutex>

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/location/locationinfo.h>

#include <StandIn/Journal.h>

namespace Corvane {
namespace details {

namespace {

std::mutex& SinkMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

std::function<void(const LogLine&)>& Sink()
{
    static std::function<void(const LogLine&)> s_sink;
    return s_sink;
}

void EnsureConfigured()
{
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
        // Appenders already on the root logger mean the host has set up log4cxx; its configuration
        // and level are then left alone. Otherwise a level name that log4cxx does not know falls
        // back to WARN.
        if (root->getAllAppenders().empty()) {
            log4cxx::BasicConfigurator::configure();
            // Warnings and errors by default; CORVANE_LOG_LEVEL (DEBUG, INFO,
            // WARN, ERROR) asks for more or less.
            const char* szLevel = std::getenv("CORVANE_LOG_LEVEL");
            root->setLevel(log4cxx::Level::toLevel(szLevel ? std::string(szLevel) : std::string("WARN"),
                                                   log4cxx::Level::getWarn()));
        }
    });
}

void Write(int nLevel, const char* szAuthor, const char* szFile, const char* szFunction, int nLine,
           const char* szFormat, va_list args)
{
    char szBuf[CLog::kBufferSize] = {0};
    // vsnprintf writes at most 4095 characters and the closing zero, so a longer message is cut
    // and not overrun.
    std::vsnprintf(szBuf, sizeof(szBuf), szFormat, args);

    LogLine line;
    line.nLevel = nLevel;
    line.strAuthor = szAuthor ? szAuthor : "";
    line.strMessage = szBuf;
    line.strFile = szFile ? szFile : "";
    line.strFunction = szFunction ? szFunction : "";
    line.nLine = nLine;

    {
        // The sink runs with this lock held, so it must not log or call SetCaptureSink itself: the
        // mutex is not recursive. In return, once SetCaptureSink has returned, the previous sink
        // is no longer running.
        std::lock_guard<std::mutex> lock(SinkMutex());
        if (Sink()) {
            Sink()(line);
        }
    }

    EnsureConfigured();
    log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("Corvane." + line.strAuthor);
    log4cxx::spi::LocationInfo location(line.strFile.c_str(), log4cxx::spi::LocationInfo::calcShortFileName(line.strFile.c_str()),
                                        line.strFunction.c_str(), nLine);
    switch (nLevel) {
    case 0: logger->debug(line.strMessage, location); break;
    case 1: logger->info(line.strMessage, location); break;
    case 2: logger->warn(line.strMessage, location); break;
    default: logger->error(line.strMessage, location); break;
    }
}

} // namespace

// A macro because va_start must be used in the variadic function itself; it relies on the
// parameter names those functions share.
#define CORVANE_LOG_IMPL(level)                                          \
    va_list args;                                                        \
    va_start(args, szFormat);                                            \
    Write(level, szAuthor, szFile, szFunction, nLine, szFormat, args);   \
    va_end(args)

void CLog::Debug(const char* szAuthor, const char* szFile, const char* szFunction, int nLine, const char* szFormat, ...) { CORVANE_LOG_IMPL(0); }
void CLog::Info(const char* szAuthor, const char* szFile, const char* szFunction, int nLine, const char* szFormat, ...) { CORVANE_LOG_IMPL(1); }
void CLog::Warn(const char* szAuthor, const char* szFile, const char* szFunction, int nLine, const char* szFormat, ...) { CORVANE_LOG_IMPL(2); }
void CLog::Error(const char* szAuthor, const char* szFile, const char* szFunction, int nLine, const char* szFormat, ...) { CORVANE_LOG_IMPL(3); }

void CLog::SetCaptureSink(std::function<void(const LogLine&)> fnSink)
{
    std::lock_guard<std::mutex> lock(SinkMutex());
    Sink() = std::move(fnSink);
}

} // namespace details
} // namespace Corvane
