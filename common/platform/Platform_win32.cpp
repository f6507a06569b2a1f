/*
 * Carries out the platform operations with Win32 calls, and compiles to nothing elsewhere. The
 * functions keep no state of their own and turn Win32 results into the plain values the shared
 * header promises.
 */
#ifdef _WIN32

#include <windows.h>
// <windows.h> maps DeleteFile to DeleteFileA, which would rename our own function.
#undef DeleteFile

#include "platform/Platform.h"

#include <ctime>

namespace kinhall::platform {

uint32_t SystemTickCount() { return GetTickCount(); }

LocalDateTime Now()
{
    SYSTEMTIME local {};
    GetLocalTime(&local);
    // SYSTEMTIME holds the full year and counts months from 1, so it needs none of the offsets
    // that a tm does.
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond, local.wMilliseconds};
}

bool ToLocalDateTime(int64_t seconds, LocalDateTime& out)
{
    const __time64_t time = seconds;
    tm local {};
    if (_localtime64_s(&local, &time) != 0)
        return false;
    out = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0};
    return true;
}

long ExchangeFlag(volatile long* flag, long value) { return InterlockedExchange(flag, value); }

void YieldSlice() { Sleep(0); }

bool DeleteFile(const char* path) { return ::DeleteFileA(path) != 0; }

std::string ReadProfileString(const char* section, const char* key, const char* fallback)
{
    char value[256] = {};
    // A value longer than 255 characters is cut to fit the buffer and its terminator.
    GetProfileStringA(section, key, fallback, value, sizeof value);
    return value;
}

void* LoadSystemLibrary(const char* fileName)
{
    // The flag limits the search to the system folder, so a library of the same name beside the
    // program is not picked up.
    return LoadLibraryExA(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

void* FindEntryPoint(void* library, const char* name)
{
    // The mail probe passes on the result of LoadSystemLibrary untested, so a failed load arrives
    // here as null and each look-up gives null.
    if (library == nullptr)
        return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void* FindHostFunction(const char* libraryName, const char* name)
{
    // The order lets the named library win over the program. With a null name both handles are the
    // program itself, and the second pass only repeats the first.
    for (const HMODULE module : {GetModuleHandleA(libraryName), GetModuleHandleA(nullptr)}) {
        if (module == nullptr)
            continue;
        if (const FARPROC entry = GetProcAddress(module, name))
            return reinterpret_cast<void*>(entry);
    }
    return nullptr;
}

std::string OwnExecutablePath()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(GetModuleHandleA(nullptr), path, sizeof path);
    // A path that does not fit returns the full buffer size, so it counts as unknown instead of
    // being handed out cut.
    if (length == 0 || length >= sizeof path)
        return {};
    return std::string(path, length);
}

bool AskOkCancel(const char* text, const char* caption)
{
    // A box that cannot be shown returns 0, which reads as Cancel.
    return MessageBoxA(nullptr, text, caption, MB_OKCANCEL) == IDOK;
}

void BreakIntoDebugger() { DebugBreak(); }

}  // namespace kinhall::platform

#endif
