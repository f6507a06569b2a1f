// How the scenario calls read their arguments, so that every call refuses bad input the
// same way and says what is wrong with it: a number that is not whole or not within its
// range (with the range), a text where a number goes and a number where a text goes (Lua
// would turn one into the other without a word), and a field of an option table that the
// call does not know (named, with the fields it knows).
//
// Each check raises a Lua error, so it returns only with a good value.
//
// Every call is a C function installed in the `host` table as a closure over the simulated
// client, in lauxlib's manner: a file of calls lists its rows, and the calls reach the
// client through Host(state).
//
//   int Time(lua_State* state) { args::Host(state).SetServerTime(args::Int(state, 1)); return 0; }
//   constexpr luaL_Reg kCalls[] = {{"time", Time}};
//   args::Install(state, host, kCalls);
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include <lua.hpp>

namespace simhost {
class SimHost;
}

namespace simhost::args {

// The simulated client whose call is running.
SimHost& Host(lua_State* state);
// Sets each call into the table on top of the stack, as a closure over `host`.
void Install(lua_State* state, SimHost& host, std::span<const luaL_Reg> calls);

// Integers in Lua numbers are exact up to 2^53.
inline constexpr double kLargestExactInteger = 9007199254740992.0;

// Argument `index`: a whole number within [lowest, highest].
int64_t Integer(lua_State* state, int index, double lowest, double highest);
// A 32-bit integer.
int Int(lua_State* state, int index);
// A 32-bit integer, or 0 for nil or none.
int OptInt(lua_State* state, int index);
// Argument `index`: a text, as its bytes.
std::string Text(lua_State* state, int index);
// A text, or nothing for nil or none.
std::optional<std::string> OptText(lua_State* state, int index);
// true or false; nil or none when `fallback` is given.
bool Boolean(lua_State* state, int index, std::optional<bool> fallback = std::nullopt);

// "<value> is out of range: <lowest> to <highest>", the words every range check uses.
std::string OutOfRange(double value, double lowest, double highest);

// Raises "<call>: <message>".
[[noreturn]] void Fail(lua_State* state, const char* call, const std::string& message);

// The value at stack `index`, a field or an element of a table given to `call` and named
// `label` in the message ("host.player: states[2] must be an integer"): a whole number
// within [lowest, highest].
int64_t Element(lua_State* state, int index, const char* call, const std::string& label, double lowest,
                double highest);
// A 32-bit integer element.
int ElementInt(lua_State* state, int index, const char* call, const std::string& label);

// The fields of an option table given to `call` (host.item{...}): any field other than
// the known ones is refused by name when the table is first read.
class Fields {
public:
    Fields(lua_State* state, int table, const char* call, std::initializer_list<const char*> known);

    bool Has(const char* key) const;
    // The field's whole number within [lowest, highest]; nothing when absent.
    std::optional<int64_t> Integer(const char* key, double lowest, double highest) const;
    // A 32-bit field, `fallback` when absent.
    int Int(const char* key, int fallback) const;
    // A text field; nothing when absent.
    std::optional<std::string> Text(const char* key) const;
    // Pushes the field's value, nil when absent.
    void Push(const char* key) const;
    // A 32-bit integer element of a table field pushed on the stack, named `label`.
    int ElementInt(int index, const std::string& label) const;
    // Raises "<call>: <message>".
    [[noreturn]] void Fail(const std::string& message) const;

private:
    lua_State* m_state;
    int m_table;
    const char* m_call;
};

}  // namespace simhost::args
