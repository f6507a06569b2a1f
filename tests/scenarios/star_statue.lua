-- The family star's statue as the client shows it: placed through (2700, 16) it stands at
-- once (the library sets its flags, and it speaks), a new portrait replaces it, and once
-- removed it is gone (leaving the territory a second time removes nothing). A last look
-- item whose kind the item logic gives as 14 is worn as the statue's special item.
local check = require "support.check"
local msg = require "kinhall.messages"

local playerId = 4242
local firstStatue = 16777216
-- The look part of a star record or portrait message: portrait, look id, the look items.
local function look(items)
    local values = {}
    for i in ipairs(items) do
        values[i] = 10 + i
    end
    return {portrait = {1, 2}, lookId = 7, lookItemIds = items, lookValues = values}
end

local function familyInfo(items)
    return msg.familyInfo {
        hasFamily = 1, familyId = 77001, familyName = "Oakhall", myPosition = 3, territoryStartHour = 20,
        territoryStartMinute = 30, itemLevels = {entries = {{itemId = 7001, level = 4}}}, familyLevel = 5,
        myMemberValue = 250, myWarScore = 12,
        star = {identity = {starMemberId = playerId, name = "Starling", votes = 12}, look = look(items)},
    }
end

local function portrait(items) host.reply(msg.starPortrait {look = look(items)}) end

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
host.reply(familyInfo({501, 502}))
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
