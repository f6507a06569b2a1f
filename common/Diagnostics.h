// The library's own checks: assertion reports, the once-per-text log writer and the
// bounded formatter. None of them stops the program.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

// ReportAssertion(expression, file, line) is declared in kernel.h for the module bases.
#include "kernel.h"

namespace kinhall {

// Where assertion reports go. The library never opens it, so reports are discarded
// unless someone attaches a buffer (the tests do).
std::ostream& AssertionStream();

// Off: reports go to the assertion stream. On: a box asks whether to break into a
// debugger. Nothing in the library turns it on.
extern bool g_assertionBoxSwitch;

// Formats into `buffer` of `size` bytes and always terminates it; returns the
// length written, or -1 when the text was cut.
int FormatBounded(char* buffer, int size, const char* format, ...);

// The client log: writes each distinct text once, time-stamped, to a file handle that
// only its owner can give it. Starting it deletes an oversized log left behind.
class LogFile {
public:
    static constexpr long kMaxKeptSize = 1024 * 1024;

    explicit LogFile(const char* path, std::FILE* handle = nullptr);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void Write(const char* text);
    size_t DistinctTexts() const { return m_logged.size(); }

private:
    std::string m_path;
    std::FILE* m_handle;
    std::vector<std::string> m_logged;
};

// Formats a text of at most 1,023 bytes and hands it to the process's client log.
void LogMessage(const char* format, ...);

}  // namespace kinhall
