/*
 * Wraps Qt and the standard library behind small locking, file, timing and debug-output functions.
 * Guards lock through XRT_Mutex and the semaphore keeps a counter under its own mutex. The file
 * functions take UTF-8 text, convert it to QString and turn Qt's bool into 0 or -1. Renames and
 * debug output also go to the shared Journal, and a rename asks Script for an answer before it
 * touches the disk.
 */
#include "XRT.h"

#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtDebug>

#include <cstdarg>
#include <cstdio>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

XRT_Mutex& XRT_Mutex::operator=(const XRT_Mutex&)
{
    return *this;
}

XRT_Sema& XRT_Sema::operator=(const XRT_Sema& other)
{
    if (this != &other) {
        m_nCount = other.m_nCount;
    }
    return *this;
}

void XRT_Sema::Post()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nCount;
}

void XRT_Sema::Wait()
{
    // Polls instead of blocking: the inner scope drops the lock before the sleep, otherwise Post
    // could not raise the count while a waiter sleeps.
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_nCount > 0) {
                --m_nCount;
                return;
            }
        }
        QThread::msleep(1);
    }
}

XRT_Guard::XRT_Guard(XRT_Mutex* pMutex) : m_pMutex(pMutex)
{
    if (m_pMutex) {
        m_pMutex->Lock();
    }
}

XRT_Guard::~XRT_Guard()
{
    Release();
}

XRT_Guard& XRT_Guard::operator=(const XRT_Guard& other)
{
    m_pMutex = other.m_pMutex;
    return *this;
}

void XRT_Guard::Release()
{
    if (m_pMutex) {
        m_pMutex->Unlock();
        // Clearing the pointer keeps the destructor from unlocking a second time after an early
        // Release.
        m_pMutex = nullptr;
    }
}

int XRT_MakeDir(const char* szPath)
{
    // The terminator counts towards the limit, so 259 bytes pass and 260 are refused.
    if (!szPath || !*szPath || strnlen(szPath, XRT_MAX_PATH) >= XRT_MAX_PATH) {
        return -1;
    }
    QDir dir;
    const QString strPath = QString::fromUtf8(szPath);
    // Tested first because mkdir reports failure for a folder that already exists.
    if (QFileInfo(strPath).isDir()) {
        return 0;
    }
    return dir.mkdir(strPath) ? 0 : -1;
}

int XRT_DeleteFile(const char* szPath)
{
    if (!szPath) {
        return -1;
    }
    return QFile::remove(QString::fromUtf8(szPath)) ? 0 : -1;
}

int XRT_RenameFile(const char* szFrom, const char* szTo)
{
    if (!szFrom || !szTo) {
        return -1;
    }
    static const QString kCall = QStringLiteral("XRT_RenameFile");
    const QString strFrom = QString::fromUtf8(szFrom);
    const QString strTo = QString::fromUtf8(szTo);
    QVariant vScripted;
    // QFile::rename does not overwrite, so an existing target gives -1.
    const int nResult = StandIn::Script::Instance().TakeAnswer(kCall, &vScripted) ? vScripted.toInt()
                        : QFile::rename(strFrom, strTo)                         ? 0
                                                                                : -1;
    StandIn::Journal::Instance().Record("XRT", kCall, {{"from", strFrom}, {"to", strTo}}, nResult);
    return nResult;
}

bool XRT_OpenDir(const char* szPath)
{
    if (!szPath) {
        return false;
    }
    QFileInfo info(QString::fromUtf8(szPath));
    return info.isDir() && info.isReadable();
}

std::string XRT_GetCurExePath()
{
    if (QCoreApplication::instance()) {
        return QCoreApplication::applicationFilePath().toUtf8().toStdString();
    }
    // applicationFilePath needs an application object; before one exists, the Linux link to the
    // running executable is resolved instead.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toUtf8().toStdString();
}

uint64_t XRT_GetTimeTick()
{
    // Started once, by the first call, which therefore returns about 0.
    static QElapsedTimer s_timer = [] { QElapsedTimer t; t.start(); return t; }();
    return static_cast<uint64_t>(s_timer.elapsed());
}

void XRT_Sleep(unsigned int nMilliseconds)
{
    QThread::msleep(nMilliseconds);
}

void XRT_OutputDebug(const char* szFormat, ...)
{
    // Longer text is cut to 4095 bytes plus the terminator.
    char szBuf[4096] = {0};
    va_list args;
    va_start(args, szFormat);
    std::vsnprintf(szBuf, sizeof(szBuf), szFormat, args);
    va_end(args);
    StandIn::Journal::Instance().Record("XRT", "XRT_OutputDebug", {{"text", QString::fromUtf8(szBuf)}});
    qDebug().noquote() << szBuf;
}
