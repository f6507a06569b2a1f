#include "SceneCalls.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <lua.hpp>

#include "ScenarioArgs.h"
#include "SimHost.h"

namespace simhost {

namespace {

SimHost& Host(lua_State* state) { return *static_cast<SimHost*>(lua_touserdata(state, lua_upvalueindex(1))); }

// host.file(path, text): serves the text as the file; nil removes it.
int File(lua_State* state)
{
    const std::string path = args::Text(state, 1);
    Host(state).Files().SetFile(path, args::OptText(state, 2));
    return 0;
}

// host.scene_records(map_id, {bytes, ...}): the map's scene records, each zero-filled to
// the record's size.
int SceneRecords(lua_State* state)
{
    const int mapId = args::Int(state, 1);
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
    Host(state).Actors().SetFakeIdsLeft(static_cast<int>(args::Integer(state, 1, 0, INT_MAX)));
    return 0;
}

int Actor(lua_State* state)
{
    Host(state).Actors().MakeKnown(args::Int(state, 1));
    return 0;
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
        const double stateId = lua_tonumber(state, -2);
        if (std::trunc(stateId) != stateId)
            return luaL_error(state, "host.state_info: a state id must be an integer");
        if (stateId < INT_MIN || stateId > INT_MAX)
            return luaL_error(state, "host.state_info: state id %s",
                              args::OutOfRange(stateId, INT_MIN, INT_MAX).c_str());
        const args::Fields fields(state, -1, "host.state_info", {"check", "name", "flag"});
        StateInfo info;
        info.check = fields.Int("check", 0);
        info.flag = fields.Int("flag", 0);
        info.name = fields.Text("name").value_or("");
        lua_pop(state, 1);
        infos[static_cast<int>(stateId)] = std::move(info);
    }
    Host(state).StateInfos().SetInfo(std::move(infos));
    return 0;
}

int RequestValue(lua_State* state)
{
    Host(state).RequestContext().SetValue(static_cast<uint32_t>(args::Integer(state, 1, 0, UINT_MAX)));
    return 0;
}

int Widget(lua_State* state)
{
    Host(state).SetWidget(args::Int(state, 1), args::Int(state, 2), args::Int(state, 3));
    return 0;
}

int ImageFrames(lua_State* state)
{
    Host(state).Display().SetImageFrames(static_cast<int>(args::Integer(state, 1, 0, INT_MAX)));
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
