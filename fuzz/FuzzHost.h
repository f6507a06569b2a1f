// Host services for the fuzz targets that drive modules directly (with the unit tests'
// kernel and module manager, tests/support/FakeHost.h): doubles of the neutral services
// (tests/support/NeutralHost.h) that take every call the library makes as a caller
// outside would: each formatted text is formatted (so that a bad argument shows under the
// sanitizers) and each argument text checked.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "support/NeutralHost.h"

namespace kinhall::fuzz {

// Formats like the host would; the text itself is not kept.
inline std::string Format(const char* format, va_list arguments)
{
    FUZZ_CHECK(format != nullptr);
    char text[8192];
    std::vsnprintf(text, sizeof text, format, arguments);
    return text;
}

using kinhall::testing::Neutral;

class GameUI : public Neutral<IGameUI> {
public:
    void FireUIEvent(int, const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        const std::string text = Format(format, arguments);
        va_end(arguments);
        FUZZ_CHECK(QuotesBalanced(text.c_str()));
        ++callbacks;
    }
    void RegisterLuaFunction(const char* name, ScriptFunction function, int) override
    {
        FUZZ_CHECK(name != nullptr && function != nullptr);
    }
    void ShowMessageBox(const char* text, const char* caption, int, int, int, int, int, int,
                        const char* boxName) override
    {
        FUZZ_CHECK(text != nullptr && caption != nullptr && boxName != nullptr);
        Use(std::strlen(text));
    }

    int callbacks = 0;
};

class RemindSystem : public Neutral<IRemindSystem> {
public:
    void ShowTipFormatted(int, int, const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        Format(format, arguments);
        va_end(arguments);
    }
    void ShowConfirm(int, int, int, int, const char* format, ...) override
    {
        if (format == nullptr)
            return;
        va_list arguments;
        va_start(arguments, format);
        Format(format, arguments);
        va_end(arguments);
    }
};

class ChatSystem : public Neutral<IChatSystem> {
public:
    void AddChannelLine(int, int, const char* text, int, int, int, int, int, int, int, int, int, int, int) override
    {
        FUZZ_CHECK(text != nullptr);
        Use(std::strlen(text));
    }
    void AddSystemLine(const char* format, intptr_t) override { FUZZ_CHECK(format != nullptr); }
    // The name of a member record the library took in: terminated inside its field.
    void RememberName(const char* name, uint32_t, uint32_t, int) override
    {
        FUZZ_CHECK(TerminatedWithin(name, 32));
    }
};

}  // namespace kinhall::fuzz
