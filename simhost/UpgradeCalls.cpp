#include "UpgradeCalls.h"

#include <climits>
#include <cmath>
#include <string>

#include <lua.hpp>

namespace simhost {

namespace {

SimHost& Host(lua_State* state) { return *static_cast<SimHost*>(lua_touserdata(state, lua_upvalueindex(1))); }

// A whole number within the int range, or a Lua error naming what it is.
int WholeNumber(lua_State* state, int index, const char* what)
{
    if (lua_type(state, index) != LUA_TNUMBER)
        return luaL_error(state, "%s must be a number", what);
    const double number = lua_tonumber(state, index);
    if (number != std::floor(number) || number < INT_MIN || number > INT_MAX)
        return luaL_error(state, "%s must be a whole number within 32 bits", what);
    return static_cast<int>(number);
}

int FieldNumber(lua_State* state, int table, const char* key, int fallback)
{
    lua_getfield(state, table, key);
    const int value = lua_isnil(state, -1) ? fallback : WholeNumber(state, -1, key);
    lua_pop(state, 1);
    return value;
}

std::string FieldText(lua_State* state, int table, const char* key)
{
    lua_getfield(state, table, key);
    std::string text;
    if (lua_type(state, -1) == LUA_TSTRING) {
        size_t length = 0;
        const char* bytes = lua_tolstring(state, -1, &length);
        text.assign(bytes, length);
    } else if (!lua_isnil(state, -1))
        luaL_error(state, "%s must be a text", key);
    lua_pop(state, 1);
    return text;
}

// host.table(table, key, row_bytes) adds a row; host.table(table, nil) empties the table.
// A number names a resource-manager table, a text a configuration table.
int Table(lua_State* state)
{
    SimHost& host = Host(state);
    SimTable* table = nullptr;
    if (lua_type(state, 1) == LUA_TNUMBER)
        table = &host.Resources().Table(WholeNumber(state, 1, "host.table: the table number"));
    else if (lua_type(state, 1) == LUA_TSTRING)
        table = &host.Config().Table(lua_tostring(state, 1));
    else
        return luaL_argerror(state, 1, "a table number or name is needed");
    if (lua_isnoneornil(state, 2)) {
        table->Clear();
        return 0;
    }
    const int key = WholeNumber(state, 2, "host.table: the key");
    size_t length = 0;
    const char* bytes = luaL_checklstring(state, 3, &length);
    table->AddRow({key, std::string(bytes, length)});
    return 0;
}

// host.entity{id, kind, name, max_level, info_kind, level_text = {[level] = text}}
int Entity(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TTABLE);
    EntityInfo info;
    info.id = FieldNumber(state, 1, "id", 0);
    info.kind = FieldNumber(state, 1, "kind", 0);
    info.name = FieldText(state, 1, "name");
    info.maxLevel = FieldNumber(state, 1, "max_level", 0);
    info.infoKind = FieldNumber(state, 1, "info_kind", 0);
    if (info.infoKind < 0 || info.infoKind > UCHAR_MAX)
        return luaL_error(state, "info_kind must be a byte");
    lua_getfield(state, 1, "level_text");
    if (lua_istable(state, -1)) {
        lua_pushnil(state);
        while (lua_next(state, -2) != 0) {
            const int level = WholeNumber(state, -2, "a level of level_text");
            if (lua_type(state, -1) != LUA_TSTRING)
                return luaL_error(state, "the text of level %d must be a text", level);
            size_t length = 0;
            const char* text = lua_tolstring(state, -1, &length);
            info.levelTexts[level] = std::string(text, length);
            lua_pop(state, 1);
        }
    } else if (!lua_isnil(state, -1))
        return luaL_error(state, "level_text must be a table");
    lua_pop(state, 1);
    Host(state).Entities().AddEntity(std::move(info));
    return 0;
}

// host.record(id, bytes): a record of the resource manager (IResourceMgr::GetRecord).
int ResourceRecord(lua_State* state)
{
    const int id = WholeNumber(state, 1, "host.record: the id");
    size_t length = 0;
    const char* bytes = luaL_checklstring(state, 2, &length);
    Host(state).Resources().SetRecord(id, std::string(bytes, length));
    return 0;
}

}  // namespace

void InstallUpgradeCalls(SimHost& host)
{
    static constexpr luaL_Reg kFunctions[] = {{"table", Table}, {"entity", Entity}, {"record", ResourceRecord}};
    lua_State* state = host.Lua();
    for (const luaL_Reg& function : kFunctions) {
        lua_pushlightuserdata(state, &host);
        lua_pushcclosure(state, function.func, 1);
        lua_setfield(state, -2, function.name);
    }
}

}  // namespace simhost
