-- The territory's scene objects: entering a territory map places an actor for each scene
-- record of the map and hides the listed highlight objects until the activity runs; the
-- territory state (operation 30) chooses which of the two territory objects stands;
-- leaving the map forgets them.
local check = require "support.check"
local msg = require "kinhall.messages"

local territoryMap = 777
local firstObject, secondObject, tree = 49400091, 49400092, 1234

local function sceneRecord(templateId, x, y, actorType)
    return host.pack("x8 i32 i32 x8 i32 x260 u8 x3", x, y, templateId, actorType)
end

local function entered(mapType)
    return string.rep("\0", 84300) .. string.char(mapType)
end

local function territoryState(state)
    return msg.territoryState {state = state}
end

-- Only the records of the given kinds, each reduced to the fields named for it.
local function pick(records, fields)
    local picked = {}
    for _, record in ipairs(records) do
        local names = fields[record.kind]
        if names then
            local row = {kind = record.kind}
            for _, name in ipairs(names) do
                row[name] = record[name]
            end
            picked[#picked + 1] = row
        end
    end
    return picked
end

local sceneFields = {ui = {"id", "args"}, scene = {"call", "id", "value"}, actor = {"call", "id"}}

host.player{id = 4242, name = "Me"}
host.file("map\\fw00000777.fscene", "2 5 7")
host.file("map\\fw00000001.fscene", "1 9")
host.file("map\\fw00000888.fscene", "3 5 0 7")
host.scene_records(territoryMap, {
    sceneRecord(firstObject, 100, 200, 7), sceneRecord(secondObject, 300, 400, 8),
    sceneRecord(firstObject, 500, 600, 9), sceneRecord(tree, 700, 800, 10),
})
host.start()
host.take()

-- Entering: the callbacks, the highlights hidden (no activity yet), one actor per record.
local placed = 16777216
host.event(3500, 101, entered(3), territoryMap)
local records = host.take()
check.same(pick(records, sceneFields), {
    {kind = "ui", id = 180, args = "0"}, {kind = "ui", id = 219, args = "1"},
    {kind = "scene", call = "SetVisible", id = 5, value = 0}, {kind = "scene", call = "SetVisible", id = 7, value = 0},
    {kind = "actor", call = "place", id = placed}, {kind = "actor", call = "place", id = placed + 1},
    {kind = "actor", call = "place", id = placed + 2}, {kind = "actor", call = "place", id = placed + 3},
}, "entering a territory map")
local function placedRecord(index)
    local n = 0
    for _, record in ipairs(records) do
        if record.kind == "actor" then
            n = n + 1
            if n == index then return record.bytes end
        end
    end
end
check.same(host.hex(placedRecord(2):sub(1, 22)),
    host.hex(host.pack("i32 i32 i32 u8 u8 i32 u16 u8 u8", placed + 1, 300, 400, 8, 5, secondObject, 99, 100, 100)),
    "the spawn record of the second object")
check.same(#placedRecord(2), 928, "a spawn record's size")
assert(lua_IsInFamilyTerritory() == 1)

-- The territory state: 50 and more shows the second object (standing already) and hides
-- the first; 0 to 49 re-spawns the first in its slot under a new id and hides the second;
-- -1 hides both; below -1 nothing changes.
host.reply(territoryState(50))
check.same(pick(host.take(), sceneFields), {{kind = "actor", call = "remove", id = placed}}, "state 50")
host.reply(territoryState(49))
check.same(pick(host.take(), sceneFields), {
    {kind = "actor", call = "place", id = placed + 4}, {kind = "actor", call = "remove", id = placed + 1},
}, "state 49")
host.reply(territoryState(-2))
check.same(pick(host.take(), sceneFields), {}, "state -2")
host.reply(territoryState(-1))
check.same(pick(host.take(), sceneFields), {{kind = "actor", call = "remove", id = placed + 4}}, "state -1")
host.reply(territoryState(-1))
check.same(pick(host.take(), sceneFields), {}, "hiding hidden objects again")

-- Leaving: no territory, nothing left to show or hide.
host.event(3500, 101, entered(1), 12)
check.same(pick(host.take(), sceneFields), {}, "leaving")
assert(lua_IsInFamilyTerritory() == 0)
host.reply(territoryState(10))
check.same(pick(host.take(), sceneFields), {}, "the territory state outside the territory")

-- A null map record is no territory; the map-changed record has its type at 13 and its
-- door flag at 58.
host.event(3500, 101, nil, territoryMap)
assert(lua_IsInFamilyTerritory() == 0)
host.event(3500, 103, host.pack("x13 u8 x44 u8", 3, 1), 901)
check.same(pick(host.take(), {scene = {"call", "id", "value"}}), {
    {kind = "scene", call = "SetObjectsState", id = 1143996517, value = 0},
    {kind = "scene", call = "SetVisible", id = 9, value = 0},
}, "a changed map 901 reads the list of map 1")
host.event(3500, 103, host.pack("x13 u8 x44 u8", 1, 0), 5)
check.same(pick(host.take(), {scene = {"call", "value"}}), {{kind = "scene", call = "SetObjectsState", value = 2}},
    "the doors of another map")

-- A malformed list gives no highlights; with no made-up ids left no actor is placed.
host.fake_actor_ids(1)
host.scene_records(888, {sceneRecord(tree, 1, 2, 3), sceneRecord(tree, 4, 5, 6)})
host.event(3500, 101, entered(3), 888)
check.same(pick(host.take(), {scene = {"call"}, actor = {"call"}}), {{kind = "actor", call = "place"}},
    "a malformed list and one made-up id")
-- Without a scene record of its own a territory object is never re-spawned.
host.reply(territoryState(60))
host.reply(territoryState(10))
check.same(pick(host.take(), {actor = {"call", "id"}}), {}, "territory objects the map does not hold")

host.shutdown()
