// Calls of the script functions the library registers, as the fuzzer's bytes choose them:
// the function, then any number of arguments of any type (nil, booleans, numbers with NaN,
// infinities and values past every integer range, numbers in text form, texts with
// embedded zeros, tables, light userdata, functions). A call may raise no Lua error, and
// what it returns can be read.
//
// Input of one call: u8 function, u8 count, then one argument each (see PushArgument).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "FuzzCheck.h"
#include "FuzzInput.h"

namespace kinhall::fuzz {

inline constexpr int kMaxArguments = 8;
inline constexpr size_t kMaxArgumentText = 400;
inline constexpr int kMaxTableEntries = 6;
inline constexpr int kMaxResultDepth = 4;

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The sample family is merged into the family member by member, each merge pushing the
// office rows again: an input loads it this many times at most (a few seconds in the fuzz
// build), as more would add only time.
inline constexpr char kLoadSampleFamily[] = "lua_LoadSampleFamily";
inline constexpr int kMaxSampleFamilies = 32;

// The numbers a careless conversion gets wrong.
inline const double kEdgeNumbers[] = {
    0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 0.999999, 2147483647.0, 2147483648.0, -2147483648.0, -2147483649.0,
    4294967295.0, 4294967296.0, 9223372036854775807.0, -9223372036854775808.0, 1.8446744073709552e19,
    1e300, -1e300, kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::denorm_min(), 255.0, 256.0, 300.0, 7001.0, 65535.0, 65536.0,
};

// Texts that read as numbers, and some that almost do.
inline const char* const kNumberTexts[] = {"12", " 7 ", "0x10", "-3", "1e400", "nan", "inf", "3.9", "", "1 2"};

inline int DoNothing(lua_State*) { return 0; }

// Which arguments a caller passes as they come.
enum class Arguments { kAsTheyCome, kOnlyNumbersAndTexts };

// `functions` in name order (UIHost::FunctionNames), so that an input always calls the same
// function.
class Caller {
public:
    Caller(lua_State* state, FuzzInput& input, std::vector<std::string> functions, Arguments arguments)
        : m_state(state), m_input(input), m_functions(std::move(functions)), m_arguments(arguments)
    {
    }

    // Calls the function the input names and gives what it returned, as text.
    std::string Call()
    {
        const uint8_t choice = m_input.U8();
        const int count = m_input.U8() % (kMaxArguments + 1);
        if (m_functions.empty())
            return {};
        const std::string& name = m_functions[choice % m_functions.size()];
        const bool skipped = name == kLoadSampleFamily && m_sampleFamilies++ >= kMaxSampleFamilies;
        const int base = lua_gettop(m_state);
        lua_getglobal(m_state, name.c_str());
        for (int i = 0; i < count; ++i) {
            PushArgument(true);
            if (m_arguments == Arguments::kOnlyNumbersAndTexts && !lua_isnumber(m_state, -1) &&
                !lua_isstring(m_state, -1)) {
                lua_pop(m_state, 1);
                lua_pushnil(m_state);
            }
        }
        if (skipped) {
            // The arguments are read all the same, so that the rest of the input means
            // what it meant.
            lua_settop(m_state, base);
            return name + ": skipped";
        }
        const int status = lua_pcall(m_state, count, LUA_MULTRET, 0);
        if (status != 0)
            std::fprintf(stderr, "%s raised: %s\n", name.c_str(), lua_tostring(m_state, -1));
        FUZZ_CHECK(status == 0);
        std::string results = name + ":";
        for (int result = base + 1; result <= lua_gettop(m_state); ++result)
            results += " " + ReadValue(result, 0);
        lua_settop(m_state, base);
        return results;
    }

private:
    enum class Kind : uint8_t { kNil, kBoolean, kEdgeNumber, kAnyNumber, kInteger, kText, kNumberText, kTable,
                                kUserdata, kFunction, kCount };

    void PushArgument(bool tableAllowed)
    {
        switch (static_cast<Kind>(m_input.U8() % static_cast<uint8_t>(Kind::kCount))) {
        case Kind::kNil: lua_pushnil(m_state); return;
        case Kind::kBoolean: lua_pushboolean(m_state, m_input.U8() & 1); return;
        case Kind::kEdgeNumber:
            lua_pushnumber(m_state, kEdgeNumbers[m_input.U8() % std::size(kEdgeNumbers)]);
            return;
        case Kind::kAnyNumber: lua_pushnumber(m_state, m_input.F64()); return;
        case Kind::kInteger: lua_pushnumber(m_state, m_input.I32()); return;
        case Kind::kText: {
            const std::string text = m_input.Text(kMaxArgumentText);
            lua_pushlstring(m_state, text.data(), text.size());
            return;
        }
        case Kind::kNumberText: lua_pushstring(m_state, kNumberTexts[m_input.U8() % std::size(kNumberTexts)]); return;
        case Kind::kTable: return tableAllowed ? PushTable() : lua_pushnil(m_state);
        case Kind::kUserdata: lua_pushlightuserdata(m_state, &m_input); return;
        case Kind::kFunction: lua_pushcfunction(m_state, &DoNothing); return;
        case Kind::kCount: return;
        }
    }

    // A table of a few entries, at array places or under text keys.
    void PushTable()
    {
        lua_newtable(m_state);
        const int entries = m_input.U8() % (kMaxTableEntries + 1);
        for (int i = 0; i < entries; ++i) {
            if (m_input.U8() & 1) {
                const std::string key = m_input.Text(16);
                lua_pushlstring(m_state, key.data(), key.size());
            } else {
                lua_pushnumber(m_state, i + 1);
            }
            PushArgument(false);
            lua_settable(m_state, -3);
        }
    }

    // Reads a result as the scripts would, texts to their end and tables entry by entry,
    // and writes it down.
    std::string ReadValue(int index, int depth)
    {
        switch (lua_type(m_state, index)) {
        case LUA_TSTRING: {
            size_t length = 0;
            const char* text = lua_tolstring(m_state, index, &length);
            FUZZ_CHECK(text != nullptr);
            return "'" + std::string(text, length) + "'";
        }
        case LUA_TNUMBER: {
            char number[32];
            std::snprintf(number, sizeof number, "%.17g", lua_tonumber(m_state, index));
            return number;
        }
        case LUA_TTABLE: {
            std::string table = "{";
            if (depth > kMaxResultDepth)
                return table + "...}";
            lua_pushnil(m_state);
            while (lua_next(m_state, index) != 0) {
                table += ReadKey(lua_gettop(m_state) - 1) + "=" + ReadValue(lua_gettop(m_state), depth + 1) + ",";
                lua_pop(m_state, 1);
            }
            return table + "}";
        }
        case LUA_TBOOLEAN: return lua_toboolean(m_state, index) ? "true" : "false";
        default: return lua_typename(m_state, lua_type(m_state, index));
        }
    }

    // A key as it is, without the conversion of lua_tolstring that would upset lua_next.
    std::string ReadKey(int index)
    {
        if (lua_type(m_state, index) == LUA_TSTRING)
            return lua_tostring(m_state, index);
        if (lua_type(m_state, index) == LUA_TNUMBER)
            return std::to_string(lua_tonumber(m_state, index));
        return lua_typename(m_state, lua_type(m_state, index));
    }

    lua_State* m_state;
    FuzzInput& m_input;
    std::vector<std::string> m_functions;
    Arguments m_arguments;
    int m_sampleFamilies = 0;
};

}  // namespace kinhall::fuzz
