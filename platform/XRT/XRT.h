#pragma once
// Portable runtime stand-in: mutex and guard, semaphore, directory and file
// operations, time tick, sleep and debugger output.
#include <cstdint>
#include <mutex>
#include <string>

class XRT_Mutex
{
public:
    XRT_Mutex() = default;
    XRT_Mutex(const XRT_Mutex&) {}
    // Copies carry no lock state: each object keeps its own mutex.
    XRT_Mutex& operator=(const XRT_Mutex&);
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

class XRT_Sema
{
public:
    explicit XRT_Sema(unsigned int nInitial = 0) : m_nCount(nInitial) {}
    XRT_Sema& operator=(const XRT_Sema& other);
    void Post();
    void Wait();

private:
    std::mutex m_mutex;
    unsigned int m_nCount;
};

class XRT_Guard
{
public:
    explicit XRT_Guard(XRT_Mutex* pMutex);
    ~XRT_Guard();
    XRT_Guard& operator=(const XRT_Guard& other);
    // Unlocks the kept mutex once, if any, and forgets it.
    void Release();

private:
    XRT_Mutex* m_pMutex;
};

// The longest path the runtime takes, terminator included.
const unsigned int XRT_MAX_PATH = 260;

// Directory and file operations; 0 on success, -1 on failure.
// XRT_RenameFile is journalled ("XRT_RenameFile", from and to) and
// scriptable: a scripted answer (an int, -1 a failure) is returned without
// touching the file.
// XRT_MakeDir creates one level (its parent must exist) and refuses a path
// of XRT_MAX_PATH bytes or more; an existing folder is a success.
int XRT_MakeDir(const char* szPath);
int XRT_DeleteFile(const char* szPath);
int XRT_RenameFile(const char* szFrom, const char* szTo);
// Whether the folder exists and can be read.
bool XRT_OpenDir(const char* szPath);
// Full path of the running executable (UTF-8).
std::string XRT_GetCurExePath();
// Milliseconds since an arbitrary start.
uint64_t XRT_GetTimeTick();
void XRT_Sleep(unsigned int nMilliseconds);
// Debugger output: goes to the journal and to the debug stream.
void XRT_OutputDebug(const char* szFormat, ...);
