#include "SceneCalls.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <lua.hpp>

#include "SimHost.h"

namespace simhost {

namespace {

SimHost& Host(lua_State* state) { return *static_cast<SimHost*>(lua_touserdata(state, lua_upvalueindex(1))); }

int CheckWhole(lua_State* state, int index, double lowest, double highest)
{
    const double value = luaL_checknumber(state, index);
    if (std::trunc(value) != value)
        luaL_argerror(state, index, "an integer is needed");
    if (value < lowest || value > highest)
        luaL_argerror(state, index, "out of range");
    return static_cast<int>(value);
}

int CheckInt(lua_State* state, int index) { return CheckWhole(state, index, INT_MIN, INT_MAX); }

// host.file(path, text): serves the text as the file; nil removes it.
int File(lua_State* state)
{
    const char* path = luaL_checkstring(state, 1);
    std::optional<std::string> contents;
    if (!lua_isnoneornil(state, 2)) {
        size_t length = 0;
        const char* text = luaL_checklstring(state, 2, &length);
        contents.emplace(text, length);
    }
    Host(state).Files().SetFile(path, std::move(contents));
    return 0;
}

// host.scene_records(map_id, {bytes, ...}): the map's scene records, each zero-filled to
// the record's size.
int SceneRecords(lua_State* state)
{
    const int mapId = CheckInt(state, 1);
    luaL_checktype(state, 2, LUA_TTABLE);
    std::vector<std::string> records;
    const int count = static_cast<int>(lua_objlen(state, 2));
    for (int index = 1; index <= count; ++index) {
        lua_rawgeti(state, 2, index);
        if (lua_type(state, -1) != LUA_TSTRING)
            return luaL_error(state, "host.scene_records: record %d must be bytes", index);
        size_t length = 0;
        const char* bytes = lua_tolstring(state, -1, &length);
        if (length > sizeof(MapSceneRecord))
            return luaL_error(state, "host.scene_records: record %d has %d bytes, more than the %d of a scene record",
                              index, static_cast<int>(length), static_cast<int>(sizeof(MapSceneRecord)));
        records.emplace_back(bytes, length);
        lua_pop(state, 1);
    }
    Host(state).Maps().SetSceneRecords(mapId, records);
    return 0;
}

int FakeActorIds(lua_State* state)
{
    Host(state).Actors().SetFakeIdsLeft(CheckWhole(state, 1, 0, INT_MAX));
    return 0;
}

int Actor(lua_State* state)
{
    Host(state).Actors().MakeKnown(CheckInt(state, 1));
    return 0;
}

int IntField(lua_State* state, int table, const char* key)
{
    lua_getfield(state, table, key);
    if (!lua_isnil(state, -1) && lua_type(state, -1) != LUA_TNUMBER)
        luaL_error(state, "host.state_info: %s must be a number", key);
    const int value = lua_isnil(state, -1) ? 0 : CheckInt(state, -1);
    lua_pop(state, 1);
    return value;
}

// host.state_info{[id] = {check =, name =, flag =}}.
int StateInfos(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TTABLE);
    std::map<int, StateInfo> infos;
    lua_pushnil(state);
    while (lua_next(state, 1) != 0) {
        if (lua_type(state, -2) != LUA_TNUMBER || lua_type(state, -1) != LUA_TTABLE)
            return luaL_error(state, "host.state_info: give {[state id] = {check =, name =, flag =}}");
        const int stateId = CheckInt(state, -2);
        const int entry = lua_gettop(state);
        StateInfo info;
        info.check = IntField(state, entry, "check");
        info.flag = IntField(state, entry, "flag");
        lua_getfield(state, entry, "name");
        if (!lua_isnil(state, -1) && lua_type(state, -1) != LUA_TSTRING)
            return luaL_error(state, "host.state_info: name must be a text");
        if (const char* name = lua_tostring(state, -1))
            info.name = name;
        lua_pop(state, 2);
        infos[stateId] = std::move(info);
    }
    Host(state).StateInfos().SetInfo(std::move(infos));
    return 0;
}

int RequestValue(lua_State* state)
{
    Host(state).RequestContext().SetValue(static_cast<uint32_t>(CheckWhole(state, 1, 0, UINT_MAX)));
    return 0;
}

int Widget(lua_State* state)
{
    Host(state).SetWidget(CheckInt(state, 1), CheckInt(state, 2), CheckInt(state, 3));
    return 0;
}

int ImageFrames(lua_State* state)
{
    Host(state).Display().SetImageFrames(CheckWhole(state, 1, 0, INT_MAX));
    return 0;
}

}  // namespace

void InstallSceneCalls(lua_State* state, SimHost& host)
{
    static constexpr luaL_Reg kFunctions[] = {
        {"file", File},           {"scene_records", SceneRecords}, {"fake_actor_ids", FakeActorIds},
        {"actor", Actor},         {"state_info", StateInfos},      {"request_value", RequestValue},
        {"widget", Widget},       {"image_frames", ImageFrames},
    };
    for (const luaL_Reg& function : kFunctions) {
        lua_pushlightuserdata(state, &host);
        lua_pushcclosure(state, function.func, 1);
        lua_setfield(state, -2, function.name);
    }
}

}  // namespace simhost
