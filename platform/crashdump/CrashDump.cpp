/*
 * Builds the names of crash dumps and, on Windows, writes a mini dump when an exception goes
 * unhandled. Installing registers writeCrashDump with the system, which calls it at the crash. The
 * filter and the public name function format through the same helper, so their names agree.
 */
#include "CrashDump.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#include <dbghelp.h>
#endif

namespace {

// With a four-digit year the name takes 28 characters and the terminating zero, well within the 64
// bytes both callers give; snprintf would cut a longer one.
void formatDumpName(char *buffer, std::size_t size, int year, int month, int day, int hour,
                    int minute, int second)
{
    std::snprintf(buffer, size, "%s-%04d%02d%02d-%02d%02d%02d.dmp", "DumpFile", year, month, day,
                  hour, minute, second);
}

#ifdef Q_OS_WIN
using MiniDumpWriteDumpFunction = BOOL(WINAPI *)(HANDLE, DWORD, HANDLE, MINIDUMP_TYPE,
                                                  PMINIDUMP_EXCEPTION_INFORMATION,
                                                  PMINIDUMP_USER_STREAM_INFORMATION,
                                                  PMINIDUMP_CALLBACK_INFORMATION);

// Runs on the crashing thread; touches nothing of the program's state and
// allocates nothing through Qt.
LONG WINAPI writeCrashDump(EXCEPTION_POINTERS *info)
{
    // Passing the exception on leaves the crash to the debugger.
    if (IsDebuggerPresent())
        return EXCEPTION_CONTINUE_SEARCH;
    HMODULE library = LoadLibraryA("DbgHelp.dll");
    if (!library)
        return EXCEPTION_CONTINUE_SEARCH;
    const auto writeDump =
        reinterpret_cast<MiniDumpWriteDumpFunction>(GetProcAddress(library, "MiniDumpWriteDump"));
    // From here on each early exit also has to free the library.
    if (!writeDump) {
        FreeLibrary(library);
        return EXCEPTION_CONTINUE_SEARCH;
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    char name[64];
    formatDumpName(name, sizeof name, now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                   now.wSecond);
    // CREATE_ALWAYS replaces a file of the same name, so a second crash within the same second and
    // folder overwrites the first dump.
    HANDLE file = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        FreeLibrary(library);
        return EXCEPTION_CONTINUE_SEARCH;
    }
    MINIDUMP_EXCEPTION_INFORMATION exception;
    exception.ThreadId = GetCurrentThreadId();
    exception.ExceptionPointers = info;
    // The exception pointers belong to this process's own memory.
    exception.ClientPointers = FALSE;
    writeDump(GetCurrentProcess(), GetCurrentProcessId(), file, MiniDumpWithDataSegs,
              info ? &exception : nullptr, nullptr, nullptr);
    CloseHandle(file);
    FreeLibrary(library);
    return EXCEPTION_EXECUTE_HANDLER;
}
#endif

} // namespace

QString crashDumpFileName(const QDateTime &localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    char name[64];
    formatDumpName(name, sizeof name, date.year(), date.month(), date.day(), time.hour(),
                   time.minute(), time.second());
    // The name is plain ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(name);
}

void installCrashDumpFilter()
{
#ifdef Q_OS_WIN
    // The process has one such filter, so a later call elsewhere would replace it.
    SetUnhandledExceptionFilter(writeCrashDump);
#endif
}
