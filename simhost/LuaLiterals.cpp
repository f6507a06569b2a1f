/*
 * Turns an argument text into typed values in one forward pass, without a Lua state. ReadList
 * alternates between a literal and a comma, and the first character of each literal selects the
 * string, number or keyword reader. All readers advance the same position, m_at, and leave it just
 * behind what they took. An empty optional from one of them ends the pass, and the values read so
 * far are dropped.
 */
#include "LuaLiterals.h"

#include <cstdlib>

namespace simhost {

namespace {

// These tests use fixed ASCII ranges, so they don't depend on the locale and accept negative char
// values, unlike the <cctype> functions.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsWordChar(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

class LiteralReader {
public:
    // Keeps a view, not a copy: the text must outlive the reader.
    explicit LiteralReader(std::string_view text) : m_text(text) {}

    std::optional<std::vector<LuaLiteral>> ReadList()
    {
        std::vector<LuaLiteral> values;
        SkipBlanks();
        // An end is allowed here but not after a comma: "1," goes on to ReadLiteral, which finds
        // no literal and refuses the list.
        if (AtEnd())
            return values;
        while (true) {
            std::optional<LuaLiteral> value = ReadLiteral();
            if (!value)
                return std::nullopt;
            values.push_back(std::move(*value));
            SkipBlanks();
            if (AtEnd())
                return values;
            // Also catches what a reader stopped at: "12ab" reads 12, then fails on the a.
            if (Peek() != ',')
                return std::nullopt;
            ++m_at;
            SkipBlanks();
        }
    }

private:
    bool AtEnd() const { return m_at >= m_text.size(); }
    // Gives a null character past the end, which belongs to no character class, so the scanning
    // loops stop there without a check of their own.
    char Peek(size_t ahead = 0) const { return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0'; }

    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(Peek()))
            ++m_at;
    }

    std::optional<LuaLiteral> ReadLiteral()
    {
        const char c = Peek();
        if (c == '\'' || c == '"')
            return ReadString(c);
        if (c == '-' || c == '.' || IsDigit(c))
            return ReadNumber();
        return ReadKeyword();
    }

    std::optional<LuaLiteral> ReadString(char quote)
    {
        std::string value;
        ++m_at;
        while (!AtEnd()) {
            const char c = m_text[m_at++];
            if (c == quote)
                return value;
            if (c == '\n')
                return std::nullopt;
            if (c != '\\') {
                value += c;
                continue;
            }
            // A backslash at the very end becomes a null character and is refused by the default
            // case.
            switch (AtEnd() ? '\0' : m_text[m_at++]) {
            case '\\': value += '\\'; break;
            case '\'': value += '\''; break;
            case '"': value += '"'; break;
            case 'n': value += '\n'; break;
            case 'r': value += '\r'; break;
            default: return std::nullopt;
            }
        }
        return std::nullopt;
    }

    void SkipDigits()
    {
        while (IsDigit(Peek()))
            ++m_at;
    }

    // A decimal or hexadecimal numeral, with a minus sign directly in front if any.
    std::optional<LuaLiteral> ReadNumber()
    {
        const size_t start = m_at;
        const bool negative = Peek() == '-';
        if (negative)
            ++m_at;
        // Tested before decimals, which would take only the 0 of "0x10" and leave the x behind.
        if (Peek() == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
            m_at += 2;
            const size_t digits = m_at;
            while (IsHexDigit(Peek()))
                ++m_at;
            if (m_at == digits)
                return std::nullopt;
            // The digits are read without the sign, which is applied afterwards: "-0x10" gives 16,
            // then -16.
            const double magnitude =
                static_cast<double>(std::strtoull(std::string(m_text.substr(digits, m_at - digits)).c_str(), nullptr, 16));
            return negative ? -magnitude : magnitude;
        }
        const size_t integerStart = m_at;
        SkipDigits();
        // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" don't.
        bool anyDigit = m_at > integerStart;
        if (Peek() == '.') {
            ++m_at;
            const size_t fractionStart = m_at;
            SkipDigits();
            anyDigit = anyDigit || m_at > fractionStart;
        }
        if (!anyDigit)
            return std::nullopt;
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_at;
            if (Peek() == '+' || Peek() == '-')
                ++m_at;
            const size_t exponentStart = m_at;
            SkipDigits();
            if (m_at == exponentStart)
                return std::nullopt;
        }
        // The view is not terminated, so strtod gets a copy, from the sign through the exponent.
        return std::strtod(std::string(m_text.substr(start, m_at - start)).c_str(), nullptr);
    }

    std::optional<LuaLiteral> ReadKeyword()
    {
        const size_t start = m_at;
        while (IsWordChar(Peek()))
            ++m_at;
        // Takes the whole word before comparing, so "nilx" is not read as nil. A character that
        // starts no literal gives an empty word and is refused below.
        const std::string_view word = m_text.substr(start, m_at - start);
        if (word == "nil")
            return LuaNil {};
        if (word == "true")
            return true;
        if (word == "false")
            return false;
        return std::nullopt;
    }

    std::string_view m_text;
    size_t m_at = 0;
};

}  // namespace

std::optional<std::vector<LuaLiteral>> ParseLuaLiterals(std::string_view text)
{
    return LiteralReader(text).ReadList();
}

}  // namespace simhost
