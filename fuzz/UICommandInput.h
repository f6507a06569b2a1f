// A UI script command (2600, 1301) read from the fuzzer's bytes: mostly a type near the
// family commands' range, sometimes any integer; a text that is null or a terminated copy
// that lives for the call, as the host hands it over.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzInput.h"

namespace kinhall::fuzz {

struct UICommandInput {
    int type;
    int number;
    std::unique_ptr<char[]> text;
};

inline UICommandInput ReadUICommand(FuzzInput& input)
{
    // One below the first command to one above the last.
    constexpr int kFirstType = 7000;
    constexpr int kTypeSpan = 27;
    constexpr size_t kMaxText = 400;

    UICommandInput command;
    const uint8_t choice = input.U8();
    command.type = (choice & 0x80) ? input.I32() : kFirstType + choice % kTypeSpan;
    command.number = input.I32();
    const bool null = input.U8() & 1;
    const std::string text = input.Text(kMaxText);
    if (!null) {
        command.text.reset(new char[text.size() + 1]);
        std::memcpy(command.text.get(), text.data(), text.size());
        command.text[text.size()] = '\0';
    }
    return command;
}

}  // namespace kinhall::fuzz
