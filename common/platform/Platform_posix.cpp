/*
 * Carries out the platform operations with POSIX and dynamic-loader calls, and compiles to nothing
 * on Windows. Most functions wrap one system call and keep no state. The profile reader does the
 * real work: it parses the file again on each call, using the two small text helpers. Mail library
 * loading and the message box have no counterpart here and give fixed answers.
 */
#ifndef _WIN32

#include "platform/Platform.h"

#include <dlfcn.h>
#include <sched.h>
#include <signal.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace kinhall::platform {

uint32_t SystemTickCount()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The sum is made in 64 bits and then cut to 32, so it wraps after about 49.7 days; 5 s and
    // 250,000,000 ns give 5250.
    return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u);
}

LocalDateTime Now()
{
    timeval now {};
    gettimeofday(&now, nullptr);
    tm local {};
    localtime_r(&now.tv_sec, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,        local.tm_sec,      static_cast<int>(now.tv_usec / 1000)};
}

bool ToLocalDateTime(int64_t seconds, LocalDateTime& out)
{
    const time_t time = static_cast<time_t>(seconds);
    tm local {};
    // Tested before `out` is written, which is what leaves it untouched on failure.
    if (localtime_r(&time, &local) == nullptr)
        return false;
    out = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0};
    return true;
}

// Sequentially consistent, so what one thread wrote before storing 0 is visible to the thread that
// next takes the lock.
long ExchangeFlag(volatile long* flag, long value) { return __atomic_exchange_n(flag, value, __ATOMIC_SEQ_CST); }

void YieldSlice() { sched_yield(); }

bool DeleteFile(const char* path) { return std::remove(path) == 0; }

namespace {

std::string Trim(const std::string& text)
{
    // The carriage return is in the set because getline leaves it on lines ending in CR LF, where
    // it would hide a closing bracket.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    // For "  a b " the first kept index is 2 and the last is 4, so three characters remain.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool SameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

}  // namespace

// Reads the profile the way Windows does: "[section]" lines, "key=value" lines, names
// compared without regard to case, the first match wins.
std::string ReadProfileString(const char* section, const char* key, const char* fallback)
{
    const char* folder = std::getenv("KINHALL_PROFILE_DIR");
    if (folder == nullptr || *folder == '\0')
        return fallback;
    std::ifstream profile(std::string(folder) + "/WIN.INI");
    std::string line;
    bool inSection = false;
    while (std::getline(profile, line)) {
        line = Trim(line);
        // The size test comes first because front() and back() need a non-empty string.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // Another section's header switches matching off, and a later header with the wanted
            // name switches it on again.
            inSection = SameName(Trim(line.substr(1, line.size() - 2)), section);
            continue;
        }
        const auto equals = line.find('=');
        // Split at the first equals sign, so "key = a=b" yields "a=b"; a key with nothing after
        // the sign yields the empty text, not the fallback.
        if (inSection && equals != std::string::npos && SameName(Trim(line.substr(0, equals)), key))
            return Trim(line.substr(equals + 1));
    }
    return fallback;
}

// There is no mail library here; searching other folders would only find foreign code.
void* LoadSystemLibrary(const char*) { return nullptr; }

void* FindEntryPoint(void*, const char*) { return nullptr; }

void* FindHostFunction(const char*, const char* name) { return dlsym(RTLD_DEFAULT, name); }

std::string OwnExecutablePath()
{
    char path[4096];
    // readlink adds no terminator, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    return std::string(path, static_cast<size_t>(length));
}

bool AskOkCancel(const char*, const char*) { return false; }

void BreakIntoDebugger() { raise(SIGTRAP); }

}  // namespace kinhall::platform

#endif
