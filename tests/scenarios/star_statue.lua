-- The family star's statue as the client shows it: placed through (2700, 16) it stands at
-- once (the library sets its flags, and it speaks), a new portrait replaces it, and once
-- removed it is gone (leaving the territory a second time removes nothing). A last look
-- item whose kind the item logic gives as 14 is worn as the statue's special item.
local check = require "support.check"

local playerId = 4242
local firstStatue = 16777216
local lookEntries = 9

-- The look part of a star record or portrait message: portrait, look id, the look items.
local function look(items)
    local ids, values = "", ""
    for i = 1, lookEntries do
        ids = ids .. host.pack("i32", items[i] or 0)
        values = values .. host.pack("u8", items[i] and 10 + i or 0)
    end
    return host.pack("u8 u8 x1 i32 u8", 1, 2, 7, #items) .. ids .. values
end

local function familyInfo(items)
    local star = host.pack("x4 u64 s32 i32", playerId, "Starling", 12) .. look(items) .. host.pack("s49", "")
    return host.pack("u8 u64 s32 i8 i8 u8 x1 u8 u8 x3 u8 u32 u8 x195 x4 i8 i32 i32 i32 u8",
        1, 77001, "Oakhall", 3, 0, 0, 20, 30, 1, 7001, 4, 5, 250, 0, 12, 0) .. star
end

local function portrait(items) host.reply(host.pack("i16 u8 u8", 0, 25, 3) .. look(items)) end

-- (3500, 103) with the map-type byte at offset 13: 3 is a territory.
local function changeMap(mapType, mapId) host.event(3500, 103, host.pack("x13 u8", mapType), mapId) end

local function actorCalls(records)
    local calls = {}
    for _, record in ipairs(records) do
        if record.kind == "actor" then calls[#calls + 1] = {record.call, record.id, record.flag} end
    end
    return calls
end

local function placedRecord(records)
    for _, record in ipairs(records) do
        if record.kind == "actor" and record.call == "place" then return record.bytes end
    end
end

-- The spawn record's look: count and first item (offset 74), flags and special item (170).
local function wornLook(bytes) return {bytes:sub(75, 79), bytes:sub(171, 175)} end

host.player {id = playerId, name = "Tester", level = 35}
host.item_kind(502, 14)
host.item {cell = 0, id = 503, kind = 14}
host.start()
host.reply(host.pack("i16 u8", 0, 14) .. familyInfo({501, 502}))
host.take()

changeMap(3, 12)
local records = host.take()
check.same(actorCalls(records), {{"place", firstStatue}, {"flag", firstStatue, 1}, {"flag", firstStatue, 2}},
    "the placed statue stands at once: the library sets its flags")
check.same(wornLook(placedRecord(records)), {host.pack("i8 i32", 1, 501), host.pack("u8 i32", 32, 502)},
    "item 502, of kind 14 (host.item_kind), is the special item")

host.update(10001)
host.update(16)
local bubbles = {}
for _, record in ipairs(host.take()) do
    if record.kind == "bubble" then bubbles[#bubbles + 1] = record.actor end
end
check.same(bubbles, {firstStatue}, "the standing statue speaks after ten seconds")

local kinds = {
    {{501, 503}, host.pack("i8 i32", 1, 501), host.pack("u8 i32", 32, 503), "item 503, of kind 14 (host.item)"},
    {{502, 501}, host.pack("i8 i32", 2, 502), host.pack("u8 i32", 0, 0), "a last item of kind 0 is worn as a look"},
}
for i, case in ipairs(kinds) do
    portrait(case[1])
    records = host.take()
    local replaced, placed = firstStatue + i - 1, firstStatue + i
    check.same(actorCalls(records), {{"remove", replaced}, {"place", placed}, {"flag", placed, 1},
        {"flag", placed, 2}}, "a new portrait replaces the standing statue")
    check.same(wornLook(placedRecord(records)), {case[2], case[3]}, case[4])
end

local last = firstStatue + #kinds
changeMap(1, 13)
check.same(actorCalls(host.take()), {{"remove", last}}, "off the territory the statue goes")
changeMap(1, 14)
check.same(actorCalls(host.take()), {}, "a removed statue is not found, so not removed again")
changeMap(3, 12)
check.same(actorCalls(host.take()), {{"place", last + 1}, {"flag", last + 1, 1}, {"flag", last + 1, 2}},
    "back on the territory a new statue is placed, with none to remove first")
host.shutdown()
