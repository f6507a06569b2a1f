/*
 * Builds a byte string from a format of blank-separated words and a list of arguments. Pack
 * handles the words from left to right: ParseItem turns each into a kind and a width, then the
 * matching argument is checked and appended at exactly that width, with no padding between items.
 * The first mismatch stops the work with an error text, and arguments left at the end are an error
 * too. Hex renders bytes as readable text.
 */
#include "Pack.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace simhost {

namespace {

// A field width no message needs, kept so a typing slip cannot ask for gigabytes.
constexpr size_t kLargestField = 1 << 20;

struct Item {
    enum class Kind { Unsigned, Signed, Text, Zeros };
    Kind kind;
    // In bytes, for integers as well as texts.
    size_t width;
};

std::optional<size_t> ParseWidth(std::string_view digits)
{
    // Seven digits are enough for the largest field, 1048576, and keep the sum below from
    // overflowing. Leading zeros count towards the seven.
    if (digits.empty() || digits.size() > 7)
        return std::nullopt;
    size_t width = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        width = width * 10 + static_cast<size_t>(c - '0');
    }
    if (width == 0 || width > kLargestField)
        return std::nullopt;
    return width;
}

std::optional<Item> ParseItem(std::string_view word)
{
    static constexpr struct {
        std::string_view name;
        Item item;
    } kIntegers[] = {
        {"u8", {Item::Kind::Unsigned, 1}}, {"u16", {Item::Kind::Unsigned, 2}}, {"u32", {Item::Kind::Unsigned, 4}},
        {"u64", {Item::Kind::Unsigned, 8}}, {"i8", {Item::Kind::Signed, 1}},   {"i16", {Item::Kind::Signed, 2}},
        {"i32", {Item::Kind::Signed, 4}},   {"i64", {Item::Kind::Signed, 8}},
    };
    for (const auto& integer : kIntegers)
        if (word == integer.name)
            return integer.item;
    // A letter alone has no width, so "s" and "x" are refused.
    if (word.size() < 2 || (word[0] != 's' && word[0] != 'x'))
        return std::nullopt;
    const std::optional<size_t> width = ParseWidth(word.substr(1));
    if (!width)
        return std::nullopt;
    return Item {word[0] == 's' ? Item::Kind::Text : Item::Kind::Zeros, *width};
}

// The range of an integer item, as doubles: every bound below is exact in a double.
bool FitsInteger(const Item& item, double value)
{
    // One byte gives 8 bits: 0 to 255 unsigned, -128 to 127 signed. The upper bounds are exclusive
    // because 2^64 - 1 has no exact double while 2^64 has.
    const double bits = static_cast<double>(item.width * 8);
    if (item.kind == Item::Kind::Unsigned)
        return value >= 0 && value < std::exp2(bits);
    return value >= -std::exp2(bits - 1) && value < std::exp2(bits - 1);
}

void AppendLittleEndian(std::string& out, uint64_t value, size_t width)
{
    // Shifting makes the order independent of the machine: 258 in two bytes becomes 02 01. Higher
    // bytes are dropped, so -2 as i16 becomes fe ff.
    for (size_t i = 0; i < width; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::string Describe(size_t argumentNumber, std::string_view word)
{
    return "argument " + std::to_string(argumentNumber) + " (" + std::string(word) + ")";
}

}  // namespace

PackResult Pack(std::string_view format, const std::vector<PackArgument>& arguments)
{
    PackResult result;
    size_t next = 0;
    size_t at = 0;
    while (true) {
        at = format.find_first_not_of(" \t", at);
        if (at == std::string_view::npos)
            break;
        // The last word has no blank behind it; the search then gives npos, which min turns into
        // the end of the format.
        const size_t end = std::min(format.find_first_of(" \t", at), format.size());
        const std::string_view word = format.substr(at, end - at);
        at = end;

        const std::optional<Item> item = ParseItem(word);
        if (!item) {
            result.error = "unknown item '" + std::string(word) + "'";
            return result;
        }
        // Must come before the argument check, since zeros use up no argument: "u8 x3 u8" takes
        // two arguments and gives five bytes.
        if (item->kind == Item::Kind::Zeros) {
            result.bytes.append(item->width, '\0');
            continue;
        }
        if (next >= arguments.size()) {
            result.error = "no argument for item '" + std::string(word) + "'";
            return result;
        }
        // After this step next is the argument's number counted from 1, as the error texts below
        // use it.
        const PackArgument& argument = arguments[next++];
        if (item->kind == Item::Kind::Text) {
            const std::string* text = std::get_if<std::string>(&argument);
            if (text == nullptr) {
                result.error = Describe(next, word) + " is not a text";
                return result;
            }
            // A text may fill its field completely, and then no zero byte follows it: "ab" in s4
            // is padded with two zeros, "abcd" with none.
            if (text->size() > item->width) {
                result.error = Describe(next, word) + " is " + std::to_string(text->size()) + " bytes long";
                return result;
            }
            result.bytes += *text;
            result.bytes.append(item->width - text->size(), '\0');
            continue;
        }
        const double* number = std::get_if<double>(&argument);
        // NaN is unequal to itself and fails here; infinity passes this test and is refused by the
        // range check.
        if (number == nullptr || std::trunc(*number) != *number) {
            result.error = Describe(next, word) + " is not an integer";
            return result;
        }
        if (!FitsInteger(*item, *number)) {
            result.error = Describe(next, word) + " is out of range";
            return result;
        }
        // A negative double can't be converted straight to an unsigned type, so signed values go
        // through int64_t, which keeps their two's complement bits. The range check has to come
        // first, as an out-of-range conversion is undefined.
        const uint64_t bits = item->kind == Item::Kind::Unsigned
                                  ? static_cast<uint64_t>(*number)
                                  : static_cast<uint64_t>(static_cast<int64_t>(*number));
        AppendLittleEndian(result.bytes, bits, item->width);
    }
    if (next < arguments.size()) {
        result.error = std::to_string(arguments.size() - next) + " argument(s) left over";
        return result;
    }
    // Set only here. The error returns leave the bytes packed so far in the result, so a caller
    // must look at ok first.
    result.ok = true;
    return result;
}

std::string Hex(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        // With a signed char, a byte from 80 up would be negative and index outside the digits.
        const auto byte = static_cast<unsigned char>(c);
        if (!hex.empty())
            hex += ' ';
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xf];
    }
    return hex;
}

}  // namespace simhost
