// Environment settings for one test, put back as they were afterwards.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace kinhall::testing {

// Sets `name` to `value` (or removes it for null) until the end of the scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_previous = old;
        Set(value);
    }
    ~ScopedEnvironment() { Set(m_previous ? m_previous->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Set(const char* value)
    {
#ifdef _WIN32
        _putenv_s(m_name.c_str(), value ? value : "");
#else
        if (value)
            setenv(m_name.c_str(), value, 1);
        else
            unsetenv(m_name.c_str());
#endif
    }

    std::string m_name;
    std::optional<std::string> m_previous;
};

// The local calendar of the C library in the given zone ("CST-8": eight hours east).
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) : m_zone("TZ", zone) { ReadZone(); }

private:
    static void ReadZone()
    {
#ifdef _WIN32
        _tzset();
#else
        tzset();
#endif
    }

    // Members end in reverse order: the old setting is back before the zone is read again.
    struct ZoneReader {
        ~ZoneReader() { ReadZone(); }
    } m_reader;
    ScopedEnvironment m_zone;
};

}  // namespace kinhall::testing
