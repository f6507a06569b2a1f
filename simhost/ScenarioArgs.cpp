#include "ScenarioArgs.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "SimHost.h"

namespace simhost::args {

namespace {

// Lua's own formatting knows no precision, so numbers are written here.
std::string Whole(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Why the number is no good, or nothing.
std::optional<std::string> IntegerProblem(double value, double lowest, double highest)
{
    if (std::trunc(value) != value)
        return "an integer is needed";
    if (value < lowest || value > highest)
        return OutOfRange(value, lowest, highest);
    return std::nullopt;
}

std::string KeyText(lua_State* state, int index)
{
    if (lua_type(state, index) == LUA_TSTRING)
        return std::string("'") + lua_tostring(state, index) + "'";
    if (lua_type(state, index) == LUA_TNUMBER) {
        char number[64];
        std::snprintf(number, sizeof number, "[%.14g]", lua_tonumber(state, index));
        return number;
    }
    return std::string("of type ") + luaL_typename(state, index);
}

int Absolute(lua_State* state, int index) { return index < 0 ? lua_gettop(state) + index + 1 : index; }

}  // namespace

SimHost& Host(lua_State* state) { return *static_cast<SimHost*>(lua_touserdata(state, lua_upvalueindex(1))); }

void Install(lua_State* state, SimHost& host, std::span<const luaL_Reg> calls)
{
    for (const luaL_Reg& call : calls) {
        lua_pushlightuserdata(state, &host);
        lua_pushcclosure(state, call.func, 1);
        lua_setfield(state, -2, call.name);
    }
}

std::string OutOfRange(double value, double lowest, double highest)
{
    return Whole(value) + " is out of range: " + Whole(lowest) + " to " + Whole(highest);
}

void Fail(lua_State* state, const char* call, const std::string& message)
{
    luaL_error(state, "%s: %s", call, message.c_str());
    // Not reached: luaL_error raises, though Lua's header does not declare it so.
    std::abort();
}

int64_t Element(lua_State* state, int index, const char* call, const std::string& label, double lowest,
                double highest)
{
    if (lua_type(state, index) != LUA_TNUMBER)
        Fail(state, call, label + " must be a number, got " + luaL_typename(state, index));
    const double value = lua_tonumber(state, index);
    if (std::trunc(value) != value)
        Fail(state, call, label + " must be an integer");
    if (value < lowest || value > highest)
        Fail(state, call, label + " " + OutOfRange(value, lowest, highest));
    return static_cast<int64_t>(value);
}

int ElementInt(lua_State* state, int index, const char* call, const std::string& label)
{
    return static_cast<int>(Element(state, index, call, label, INT_MIN, INT_MAX));
}

int64_t Integer(lua_State* state, int index, double lowest, double highest)
{
    if (lua_type(state, index) != LUA_TNUMBER)
        luaL_typerror(state, index, "number");
    const double value = lua_tonumber(state, index);
    if (const std::optional<std::string> problem = IntegerProblem(value, lowest, highest))
        luaL_argerror(state, index, problem->c_str());
    return static_cast<int64_t>(value);
}

int Int(lua_State* state, int index) { return static_cast<int>(Integer(state, index, INT_MIN, INT_MAX)); }

int OptInt(lua_State* state, int index) { return lua_isnoneornil(state, index) ? 0 : Int(state, index); }

std::string Text(lua_State* state, int index)
{
    if (lua_type(state, index) != LUA_TSTRING) {
        const std::string message = std::string("a text is needed, got ") + luaL_typename(state, index);
        luaL_argerror(state, index, message.c_str());
    }
    size_t length = 0;
    const char* text = lua_tolstring(state, index, &length);
    return std::string(text, length);
}

std::optional<std::string> OptText(lua_State* state, int index)
{
    if (lua_isnoneornil(state, index))
        return std::nullopt;
    return Text(state, index);
}

bool Boolean(lua_State* state, int index, std::optional<bool> fallback)
{
    if (fallback && lua_isnoneornil(state, index))
        return *fallback;
    if (lua_type(state, index) != LUA_TBOOLEAN)
        luaL_typerror(state, index, "boolean");
    return lua_toboolean(state, index) != 0;
}

Fields::Fields(lua_State* state, int table, const char* call, std::initializer_list<const char*> known)
    : m_state(state), m_table(Absolute(state, table)), m_call(call)
{
    if (lua_type(state, m_table) != LUA_TTABLE)
        Fail(std::string("a table of fields is needed, got ") + luaL_typename(state, m_table));
    lua_pushnil(state);
    while (lua_next(state, m_table) != 0) {
        lua_pop(state, 1);
        bool isKnown = false;
        for (const char* name : known)
            isKnown = isKnown || (lua_type(state, -1) == LUA_TSTRING && std::string(lua_tostring(state, -1)) == name);
        if (isKnown)
            continue;
        std::string list;
        for (const char* name : known)
            list += (list.empty() ? "" : ", ") + std::string(name);
        Fail("unknown field " + KeyText(state, -1) + " (the fields: " + list + ")");
    }
}

bool Fields::Has(const char* key) const
{
    Push(key);
    const bool present = !lua_isnil(m_state, -1);
    lua_pop(m_state, 1);
    return present;
}

std::optional<int64_t> Fields::Integer(const char* key, double lowest, double highest) const
{
    Push(key);
    if (lua_isnil(m_state, -1)) {
        lua_pop(m_state, 1);
        return std::nullopt;
    }
    const int64_t value = Element(m_state, -1, m_call, key, lowest, highest);
    lua_pop(m_state, 1);
    return value;
}

int Fields::Int(const char* key, int fallback) const
{
    return static_cast<int>(Integer(key, INT_MIN, INT_MAX).value_or(fallback));
}

std::optional<std::string> Fields::Text(const char* key) const
{
    Push(key);
    if (lua_isnil(m_state, -1)) {
        lua_pop(m_state, 1);
        return std::nullopt;
    }
    if (lua_type(m_state, -1) != LUA_TSTRING)
        Fail(std::string(key) + " must be a text, got " + luaL_typename(m_state, -1));
    size_t length = 0;
    const char* text = lua_tolstring(m_state, -1, &length);
    std::string value(text, length);
    lua_pop(m_state, 1);
    return value;
}

void Fields::Push(const char* key) const { lua_getfield(m_state, m_table, key); }

int Fields::ElementInt(int index, const std::string& label) const
{
    return args::ElementInt(m_state, index, m_call, label);
}

void Fields::Fail(const std::string& message) const { args::Fail(m_state, m_call, message); }

}  // namespace simhost::args
