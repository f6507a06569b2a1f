#include "SceneCalls.h"

#include <climits>
#include <string>
#include <vector>

#include <lua.hpp>

#include "ScenarioArgs.h"
#include "SimHost.h"

namespace simhost {

namespace {

// host.file(path, text): serves the text as the file; nil removes it.
int File(lua_State* state)
{
    const std::string path = args::Text(state, 1);
    args::Host(state).Files().SetFile(path, args::OptText(state, 2));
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
    args::Host(state).Maps().SetSceneRecords(mapId, records);
    return 0;
}

int FakeActorIds(lua_State* state)
{
    args::Host(state).Actors().SetFakeIdsLeft(static_cast<int>(args::Integer(state, 1, 0, INT_MAX)));
    return 0;
}

int Actor(lua_State* state)
{
    args::Host(state).Actors().MakeKnown(args::Int(state, 1));
    return 0;
}

constexpr char kStateInfoCall[] = "host.state_info";

// host.state_info{[id] = {check =, name =, flag =}}.
int StateInfos(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TTABLE);
    std::map<int, StateInfo> infos;
    lua_pushnil(state);
    while (lua_next(state, 1) != 0) {
        if (lua_type(state, -2) != LUA_TNUMBER || lua_type(state, -1) != LUA_TTABLE)
            args::Fail(state, kStateInfoCall, "give {[state id] = {check =, name =, flag =}}");
        const int stateId = args::ElementInt(state, -2, kStateInfoCall, "a state id");
        const args::Fields fields(state, -1, kStateInfoCall, {"check", "name", "flag"});
        StateInfo info;
        info.check = fields.Int("check", 0);
        info.flag = fields.Int("flag", 0);
        info.name = fields.Text("name").value_or("");
        lua_pop(state, 1);
        infos[stateId] = std::move(info);
    }
    args::Host(state).StateInfos().SetInfo(std::move(infos));
    return 0;
}

int RequestValue(lua_State* state)
{
    args::Host(state).RequestContext().SetValue(static_cast<uint32_t>(args::Integer(state, 1, 0, UINT_MAX)));
    return 0;
}

int Widget(lua_State* state)
{
    args::Host(state).SetWidget(args::Int(state, 1), args::Int(state, 2), args::Int(state, 3));
    return 0;
}

int ImageFrames(lua_State* state)
{
    args::Host(state).Display().SetImageFrames(static_cast<int>(args::Integer(state, 1, 0, INT_MAX)));
    return 0;
}

constexpr luaL_Reg kSceneCalls[] = {
    {"file", File},     {"scene_records", SceneRecords}, {"fake_actor_ids", FakeActorIds},
    {"actor", Actor},   {"state_info", StateInfos},      {"request_value", RequestValue},
    {"widget", Widget}, {"image_frames", ImageFrames},
};

}  // namespace

std::span<const luaL_Reg> SceneCalls() { return kSceneCalls; }

}  // namespace simhost
