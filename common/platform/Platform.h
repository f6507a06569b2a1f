// The few operating-system calls the library makes, behind one portable face: Win32 on
// Windows, POSIX elsewhere. Nothing else in the library includes a platform header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kinhall::platform {

// Milliseconds since some fixed moment; wraps like the Windows tick count. The host
// process's own tick function when it exports one (so that a host's clock drives the
// library's deadlines), else the system's.
uint32_t TickCount();
// The system's tick count, whatever the host exports.
uint32_t SystemTickCount();

struct LocalDateTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
    int millisecond;
};

LocalDateTime Now();

// The local calendar time of `seconds` since 1970 (milliseconds 0); false when the time
// cannot be converted, with `out` untouched.
bool ToLocalDateTime(int64_t seconds, LocalDateTime& out);

// Atomically stores `value` into `flag` and returns what was there before.
long ExchangeFlag(volatile long* flag, long value);

// Gives the rest of the time slice to another thread (a zero-length sleep).
void YieldSlice();

bool DeleteFile(const char* path);

// A key of a section of the Windows profile "WIN.INI", or `fallback` when absent. Off
// Windows the profile is a "WIN.INI" file in the folder named by KINHALL_PROFILE_DIR;
// without that setting there is no profile.
std::string ReadProfileString(const char* section, const char* key, const char* fallback);

// Loads a library from the system's own library folder only; null when it cannot be loaded.
void* LoadSystemLibrary(const char* fileName);
void* FindEntryPoint(void* library, const char* name);

// An entry point of the host process, found without loading anything: in the named
// library when the host has loaded it, else in the program itself; null when neither has
// it. Off Windows the host's program and libraries share one symbol namespace, so the
// entry point is looked for by name alone.
void* FindHostFunction(const char* libraryName, const char* name);

// Path of the running program, empty when unknown.
std::string OwnExecutablePath();

// A modal OK/Cancel box without owner window; true for OK. Off Windows there is no box
// and the answer is Cancel.
bool AskOkCancel(const char* text, const char* caption);

void BreakIntoDebugger();

}  // namespace kinhall::platform
