/*
 * Turns failed checks and log messages into bounded text and passes it on. ReportAssertion either
 * streams the report and returns, or, with the switch on, formats it, asks the user and then sends
 * it through LogMessage to the client log. The stream and the log both live in the load-time
 * services, so that object must be built before anything is reported.
 */
#include "Diagnostics.h"

#include <cstdarg>
#include <cstring>

#include "LoadTime.h"
#include "platform/Platform.h"

namespace kinhall {

bool g_assertionBoxSwitch = false;

std::ostream& AssertionStream() { return LoadTimeServices().assertionStream; }

int FormatBounded(char* buffer, int size, const char* format, ...)
{
    if (buffer == nullptr || size <= 0)
        return -1;
    va_list arguments;
    va_start(arguments, format);
    const int result = std::vsnprintf(buffer, static_cast<size_t>(size), format, arguments);
    va_end(arguments);
    buffer[size - 1] = '\0';
    // vsnprintf returns the length the whole text needs: with size 8, a text of eight characters
    // returns 8, seven are kept and the result is -1.
    return result >= size ? -1 : result;
}

LogFile::LogFile(const char* path, std::FILE* handle) : m_path(path), m_handle(handle)
{
    if (std::FILE* old = std::fopen(path, "rb")) {
        std::fseek(old, 0, SEEK_END);
        const long size = std::ftell(old);
        std::fclose(old);
        // A log of exactly 1,048,576 bytes stays, and so does one whose size cannot be read, since
        // ftell then gives -1.
        if (size > kMaxKeptSize)
            platform::DeleteFile(path);
    }
    if (m_handle != nullptr)
        std::fputs("\n\n", m_handle);
}

LogFile::~LogFile()
{
    if (m_handle != nullptr)
        std::fclose(m_handle);
}

void LogFile::Write(const char* text)
{
    for (const std::string& logged : m_logged)
        if (logged == text)
            return;
    // Recorded even without a handle, so DistinctTexts also counts texts that were not written.
    m_logged.emplace_back(text);
    if (m_handle == nullptr)
        return;
    const platform::LocalDateTime now = platform::Now();
    std::fprintf(m_handle, "[%d-%.2d-%.2d %.2d:%.2d:%.2d.%.3d]%s\n", now.year, now.month, now.day, now.hour,
                 now.minute, now.second, now.millisecond, text);
    std::fflush(m_handle);
}

void LogMessage(const char* format, ...)
{
    static char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    text[sizeof text - 1] = '\0';
    LoadTimeServices().clientLog.Write(text);
}

}  // namespace kinhall

void ReportAssertion(const char* expression, const char* file, int line)
{
    using namespace kinhall;
    expression = expression ? expression : "";
    file = file ? file : "";
    if (!g_assertionBoxSwitch) {
        AssertionStream() << "ASSERT Detected:\n  expression is: " << expression << "\n  file = " << file
                          << "\n  line=" << line << "\n\n";
        return;
    }
    char text[256];
    FormatBounded(text, sizeof text,
                  " expression: %s\n file: %s\n line: %d\n \"OK\" to debug(Only in debug mode), \"Cancel\" to "
                  "continue.",
                  expression, file, line);
    if (platform::AskOkCancel(text, "ASSERT"))
        platform::BreakIntoDebugger();
    // Reached after either answer. Passing the text through "%s" keeps percent signs in the
    // expression from being read as conversions.
    LogMessage("%s", text);
}
