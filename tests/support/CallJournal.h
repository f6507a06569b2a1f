// What recording doubles were asked, one line a call, in call order across every double
// that writes into the same journal, so that a test reads tips, requests and callbacks
// as one story:
//
//   EXPECT_EQ(host.Take(), Journal({"KickMember 17 3", "tip 22185"}));
#pragma once

#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kinhall::testing {

using Journal = std::vector<std::string>;

// The text of a formatted call, as the host would show it.
inline std::string FormatArguments(const char* format, va_list arguments)
{
    char text[4096];
    std::vsnprintf(text, sizeof text, format, arguments);
    return text;
}

// The values as words of a journal line, each after a space: " 17 3".
inline std::string Words(std::initializer_list<long long> values)
{
    std::string text;
    for (long long value : values)
        text += " " + std::to_string(value);
    return text;
}

// A double that writes a line per call into `journal` when a test gives it one.
class Journaled {
public:
    Journal* journal = nullptr;

protected:
    void Note(std::string line) const
    {
        if (journal != nullptr)
            journal->push_back(std::move(line));
    }
};

}  // namespace kinhall::testing
