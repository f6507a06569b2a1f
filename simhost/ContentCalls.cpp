#include "ContentCalls.h"

#include <climits>
#include <string>

#include <lua.hpp>

#include "ProgramPath.h"
#include "ScenarioArgs.h"
#include "SimHost.h"
#include "TextCodec.h"

namespace simhost {

namespace {

// host.table(table, key, row_bytes) adds a row, found by its key and walked in the order
// added; host.table(table, nil) empties the table. A number names a resource-manager
// table, a text a configuration table.
int Table(lua_State* state)
{
    SimHost& host = args::Host(state);
    SimTable* table = nullptr;
    if (lua_type(state, 1) == LUA_TNUMBER)
        table = &host.Resources().Table(args::Int(state, 1));
    else if (lua_type(state, 1) == LUA_TSTRING)
        table = &host.Config().Table(args::Text(state, 1));
    else
        return luaL_argerror(state, 1, "a resource table number or a configuration table name is needed");
    if (lua_isnoneornil(state, 2)) {
        table->Clear();
        return 0;
    }
    const int key = args::Int(state, 2);
    // One byte past the given ones, so that a text at the row's end ends; the table
    // zero-fills short rows to the size the library may read.
    std::string row = args::Text(state, 3);
    row.push_back('\0');
    table->AddRow({key, std::move(row)});
    return 0;
}

// host.entity{id=, kind=, name=, max_level=, info_kind=, level_text = {[level] = text}}: a
// building or technology template.
int Entity(lua_State* state)
{
    const args::Fields fields(state, 1, "host.entity", {"id", "kind", "name", "max_level", "info_kind", "level_text"});
    EntityInfo entity;
    entity.id = fields.Int("id", 0);
    entity.kind = fields.Int("kind", 0);
    entity.name = fields.Text("name").value_or("");
    entity.maxLevel = fields.Int("max_level", 0);
    entity.infoKind = static_cast<int>(fields.Integer("info_kind", 0, UCHAR_MAX).value_or(0));
    if (fields.Has("level_text")) {
        fields.Push("level_text");
        if (!lua_istable(state, -1))
            fields.Fail("level_text must be a table");
        lua_pushnil(state);
        while (lua_next(state, -2) != 0) {
            const int level = fields.ElementInt(-2, "a level of level_text");
            if (lua_type(state, -1) != LUA_TSTRING)
                fields.Fail("the text of level " + std::to_string(level) + " must be a text");
            size_t length = 0;
            const char* text = lua_tolstring(state, -1, &length);
            entity.levelTexts[level] = std::string(text, length);
            lua_pop(state, 1);
        }
        lua_pop(state, 1);
    }
    args::Host(state).Entities().AddEntity(std::move(entity));
    return 0;
}

int Map(lua_State* state)
{
    const int mapId = args::Int(state, 1);
    args::Host(state).Maps().SetMapName(mapId, args::Text(state, 2));
    return 0;
}

int RecallState(lua_State* state)
{
    args::Host(state).Chat().SetRecallState(args::Int(state, 1));
    return 0;
}

// host.executable(path) or host.executable(nil): the program path the client gives.
int Executable(lua_State* state)
{
    if (lua_isnoneornil(state, 1))
        SetProgramPath(std::nullopt);
    else
        SetProgramPath(args::Text(state, 1));
    return 0;
}

// host.utf8(text): the library's GBK text readable on a terminal.
int Utf8(lua_State* state)
{
    const std::string text = GbkToUtf8(args::Text(state, 1));
    lua_pushlstring(state, text.data(), text.size());
    return 1;
}

int FailSends(lua_State* state)
{
    args::Host(state).Network().SetFailing(args::Boolean(state, 1));
    return 0;
}

// host.record(id, bytes): a record of the resource manager (IResourceMgr::GetRecord).
int ResourceRecord(lua_State* state)
{
    const int id = args::Int(state, 1);
    args::Host(state).Resources().SetRecord(id, args::Text(state, 2));
    return 0;
}

constexpr luaL_Reg kContentCalls[] = {
    {"table", Table},
    {"entity", Entity},
    {"record", ResourceRecord},
    {"map", Map},
    {"recall_state", RecallState},
    {"executable", Executable},
    {"fail_sends", FailSends},
    {"utf8", Utf8},
};

}  // namespace

std::span<const luaL_Reg> ContentCalls() { return kContentCalls; }

}  // namespace simhost
