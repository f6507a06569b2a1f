-- The territory activity's schedule: warnings in chat 15, 10 and 5 minutes before the
-- start on working days, the start at the start minute, the script functions that tell
-- the time, and the requests to enter the territory.
local check = require "support.check"
local msg = require "kinhall.messages"

local monday, wednesday, friday, saturday, sunday = 1797206400, 1797379200, 1797552000, 1797638400, 1797724800
local minute, hour = 60, 3600

local function startTime(h, m) return msg.territoryStartTime {hour = h, minute = m} end
local function eventState(state) return msg.territoryEventState {operation = 18, state = state} end
-- Family info (operation 14): the family id, the activity state and its start.
local function familyInfo(familyId, state, h, m)
    return msg.familyInfo {
        hasFamily = 1, familyId = familyId, territoryState = state, territoryStartHour = h, territoryStartMinute = m,
    }
end

local function chatLines()
    local lines = {}
    for _, record in ipairs(host.take()) do
        if record.kind == "chat" then
            lines[#lines + 1] = record.text
        end
    end
    return lines
end

local function warning(minutes)
    return string.format("\188\210\215\229\193\236\181\216\187\238\182\175\189\171\212\218%d\183\214\214\211\186\243\191\170\202\188", minutes)
end

host.player{id = 4242, name = "Me", states = {46}}
host.start()
host.take()

assert(host.ask("FamilyScene", "GetEventTime") == -1)
check.same({lua_GetTerritoryEventTime()}, {0, 0, 0, 0, 0}, "no schedule yet")

-- Without family info the enter request has no family: tip 22192.
host.event(4900, 2, nil, 5)
check.same(host.take()[1], {kind = "tip", text = 22192}, "entering without a family")

-- Wednesday: 19:45, 19:50, 19:55 each warn once; 20:00 starts the activity.
host.reply(startTime(20, 0))
host.reply(eventState(1))
host.time(wednesday + 19 * hour + 45 * minute)
host.take()
local lines = {}
for _ = 1, 3 do
    host.update(0)
    host.update(1000)
    for _, line in ipairs(chatLines()) do lines[#lines + 1] = line end
    host.update(5 * minute * 1000 - 1000)
end
check.same(lines, {warning(15), warning(10), warning(5)}, "the three warnings")
host.update(0)
check.same({lua_GetTerritoryEventTime()}, {20, 0, 20, 18, 2}, "started at 20:00")
check.same({host.ask("FamilyScene", "GetEventTime")}, {20, 0}, "GetEventTime")

-- Each weekday and the edges of the start time: the warnings a frame at that time gives.
local cases = {
    {day = monday, start = {20, 0}, at = 19 * hour + 45 * minute, lines = {warning(15)}},
    {day = monday, start = {20, 0}, at = 19 * hour + 44 * minute + 59, lines = {}},
    {day = friday, start = {20, 0}, at = 19 * hour + 55 * minute, lines = {warning(5)}},
    {day = friday, start = {0, 5}, at = 23 * hour + 50 * minute, lines = {}},
    {day = saturday, start = {20, 0}, at = 19 * hour + 45 * minute, lines = {}},
    {day = sunday, start = {20, 0}, at = 19 * hour + 50 * minute, lines = {}},
    {day = sunday, start = {0, 5}, at = 23 * hour + 50 * minute, lines = {warning(15)}},
    {day = monday, start = {0, 5}, at = 23 * hour + 50 * minute, lines = {warning(15)}},
}
for i, case in ipairs(cases) do
    host.reply(startTime(case.start[1], case.start[2]))
    host.reply(eventState(1))
    host.time(case.day + case.at)
    host.take()
    host.update(0)
    check.same(chatLines(), case.lines, "case " .. i)
end

-- Start 23:50: the end wraps past midnight; Saturday gives no state.
host.reply(startTime(23, 50))
check.same({lua_GetTerritoryEventTime()}, {23, 50, 0, 8, 1}, "the end past midnight")
host.time(saturday)
check.same({lua_GetTerritoryEventTime()}, {23, 50, 0, 8, 0}, "Saturday")

-- Leaving the family forgets the time but not the family id.
host.reply(familyInfo(77001, 1, 20, 0))
host.event(4900, 5)
check.same({host.ask("FamilyScene", "GetEventTime")}, {-1, -1}, "after leaving the family")

-- Entering: state 46 is cleared first, then the request goes with the context's value.
host.request_value(9)
host.take()
lua_EnterFamilyTerritory()
local records = host.take()
check.same(records[1], {kind = "state", call = "clear", id = 46}, "state 46 cleared")
check.same(records[2].kind, "send", "the enter request")
check.same(host.hex(records[2].bytes:sub(1, 14)), host.hex(host.pack("u16 u64 u32", 18, 77001, 9)),
    "the enter request with the stored family id")
-- Another module's request names the family itself.
host.event(4900, 2, host.pack("u64", 5), 3)
check.same(host.hex(host.take()[1].bytes:sub(1, 14)), host.hex(host.pack("u16 u64 u32", 18, 5, 3)),
    "the enter request of another module")

-- A busy player (state 7) gets tip 22199 instead.
host.player{id = 4242, name = "Me", states = {7}}
lua_EnterFamilyTerritory()
check.same(host.take()[1], {kind = "tip", text = 22199}, "busy")

host.shutdown()
