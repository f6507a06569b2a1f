#include "ContentCalls.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include <lua.hpp>

#include "ProgramPath.h"
#include "TextCodec.h"

namespace simhost {

namespace {


SimHost& Host(lua_State* state) { return *static_cast<SimHost*>(lua_touserdata(state, lua_upvalueindex(1))); }

int CheckInt(lua_State* state, int index)
{
    const double value = luaL_checknumber(state, index);
    if (std::trunc(value) != value || value < INT_MIN || value > INT_MAX)
        return luaL_argerror(state, index, "a 32-bit integer is needed");
    return static_cast<int>(value);
}

std::string CheckBytes(lua_State* state, int index)
{
    size_t length = 0;
    const char* bytes = luaL_checklstring(state, index, &length);
    return std::string(bytes, length);
}

// An integer field of the table at index 1; `fallback` when absent.
int IntField(lua_State* state, const char* call, const char* key, int fallback)
{
    lua_getfield(state, 1, key);
    if (lua_isnil(state, -1)) {
        lua_pop(state, 1);
        return fallback;
    }
    const double value = lua_tonumber(state, -1);
    if (lua_type(state, -1) != LUA_TNUMBER || std::trunc(value) != value || value < INT_MIN || value > INT_MAX)
        return luaL_error(state, "%s: %s must be a 32-bit integer", call, key);
    lua_pop(state, 1);
    return static_cast<int>(value);
}

std::string TextField(lua_State* state, const char* call, const char* key)
{
    lua_getfield(state, 1, key);
    if (!lua_isnil(state, -1) && lua_type(state, -1) != LUA_TSTRING) {
        luaL_error(state, "%s: %s must be a text", call, key);
        return {};
    }
    size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    std::string value = text != nullptr ? std::string(text, length) : std::string();
    lua_pop(state, 1);
    return value;
}

// host.table(table, key, row_bytes) adds a row, found by its key and walked in the order
// added; host.table(table, nil) empties the table. A number names a resource-manager
// table, a text a configuration table.
int Table(lua_State* state)
{
    SimHost& host = Host(state);
    SimTable* table = nullptr;
    if (lua_type(state, 1) == LUA_TNUMBER)
        table = &host.Resources().Table(CheckInt(state, 1));
    else if (lua_type(state, 1) == LUA_TSTRING)
        table = &host.Config().Table(lua_tostring(state, 1));
    else
        return luaL_argerror(state, 1, "a resource table number or a configuration table name is needed");
    if (lua_isnoneornil(state, 2)) {
        table->Clear();
        return 0;
    }
    const int key = CheckInt(state, 2);
    // One byte past the given ones, so that a text at the row's end ends; the table
    // zero-fills short rows to the size the library may read.
    std::string row = CheckBytes(state, 3);
    row.push_back('\0');
    table->AddRow({key, std::move(row)});
    return 0;
}

// host.entity{id=, kind=, name=, max_level=, info_kind=, level_text = {[level] = text}}: a
// building or technology template.
int Entity(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TTABLE);
    EntityInfo entity;
    entity.id = IntField(state, "host.entity", "id", 0);
    entity.kind = IntField(state, "host.entity", "kind", 0);
    entity.name = TextField(state, "host.entity", "name");
    entity.maxLevel = IntField(state, "host.entity", "max_level", 0);
    entity.infoKind = IntField(state, "host.entity", "info_kind", 0);
    if (entity.infoKind < 0 || entity.infoKind > UCHAR_MAX)
        return luaL_error(state, "host.entity: info_kind must be a byte");
    lua_getfield(state, 1, "level_text");
    if (lua_istable(state, -1)) {
        lua_pushnil(state);
        while (lua_next(state, -2) != 0) {
            const int level = CheckInt(state, -2);
            if (lua_type(state, -1) != LUA_TSTRING)
                return luaL_error(state, "host.entity: the text of level %d must be a text", level);
            size_t length = 0;
            const char* text = lua_tolstring(state, -1, &length);
            entity.levelTexts[level] = std::string(text, length);
            lua_pop(state, 1);
        }
    } else if (!lua_isnil(state, -1))
        return luaL_error(state, "host.entity: level_text must be a table");
    lua_pop(state, 1);
    Host(state).Entities().AddEntity(std::move(entity));
    return 0;
}

int Map(lua_State* state)
{
    const int mapId = CheckInt(state, 1);
    Host(state).Maps().SetMapName(mapId, CheckBytes(state, 2));
    return 0;
}

int RecallState(lua_State* state)
{
    Host(state).Chat().SetRecallState(CheckInt(state, 1));
    return 0;
}

// host.executable(path) or host.executable(nil): the program path the client gives.
int Executable(lua_State* state)
{
    if (lua_isnoneornil(state, 1))
        SetProgramPath(std::nullopt);
    else
        SetProgramPath(CheckBytes(state, 1));
    return 0;
}

// host.utf8(text): the library's GBK text readable on a terminal.
int Utf8(lua_State* state)
{
    const std::string text = GbkToUtf8(CheckBytes(state, 1));
    lua_pushlstring(state, text.data(), text.size());
    return 1;
}

int FailSends(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TBOOLEAN);
    Host(state).Network().SetFailing(lua_toboolean(state, 1) != 0);
    return 0;
}

}  // namespace

void InstallContentCalls(SimHost& host)
{
    static constexpr luaL_Reg kFunctions[] = {
        {"table", Table},
        {"entity", Entity},
        {"map", Map},
        {"recall_state", RecallState},
        {"executable", Executable},
        {"fail_sends", FailSends},
        {"utf8", Utf8},
    };
    lua_State* state = host.Lua();
    lua_getglobal(state, "host");
    for (const luaL_Reg& function : kFunctions) {
        lua_pushlightuserdata(state, &host);
        lua_pushcclosure(state, function.func, 1);
        lua_setfield(state, -2, function.name);
    }
    lua_pop(state, 1);
}

}  // namespace simhost
