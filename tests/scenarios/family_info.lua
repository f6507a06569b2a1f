-- The family-info road: on connection the library asks for the family record; the
-- server's family-info reply (operation 14) fills the family data, refreshes both parts
-- of the family window, warns about unpaid upkeep in the family channel and tells the
-- client's other modules that family info has arrived (4900, 3). An update (operation 3)
-- has the whole record fetched again and raises (4900, 4).
local check = require "support.check"
local msg = require "kinhall.messages"

local playerId = 4242

-- A family-info reply: has family, id, name, the local player's position, the activity's
-- start, one item level, the family level, two member values and the days without upkeep;
-- no family star.
local function familyInfo(days)
    return msg.familyInfo {
        hasFamily = 1, familyId = 77001, familyName = "Oakhall", myPosition = 3, territoryStartHour = 20,
        territoryStartMinute = 30, itemLevels = {entries = {{itemId = 7001, level = 4}}}, familyLevel = 5,
        myMemberValue = 250, myWarScore = 12, daysUnmaintained = days,
    }
end

local function familyUpdate(days)
    return msg.familyInfoUpdate {
        familyId = 77001, familyName = "Oakhall", territoryStartHour = 20, territoryStartMinute = 30,
        itemLevels = {entries = {{itemId = 7001, level = 6}}}, daysUnmaintained = days,
    }
end

local function ofKind(records, kind)
    local found = {}
    for _, record in ipairs(records) do
        if record.kind == kind then
            found[#found + 1] = record
        end
    end
    return found
end

local function refreshes(records)
    local parts = {}
    for _, record in ipairs(ofKind(records, "ui")) do
        -- The banquet window shows the banquet time the same record brings.
        if record.name ~= "OnUpdateFamilyDineTime" then
            check.same(record.name, "OnUpdateFamilyMainUI", "callback")
            parts[#parts + 1] = record.args
        end
    end
    return parts
end

local function news(records)
    local events = {}
    for _, record in ipairs(ofKind(records, "event")) do
        events[#events + 1] = {record.category, record.id}
    end
    return events
end

host.player {id = playerId, name = "Tester", level = 35, camp = 1}
host.start()
check.same(host.take(), {}, "records after start")

host.event(2700, 3)
check.same(host.take(), {{kind = "send", protocol = 50, bytes = host.pack("u16 u8 x15207", 10, 1)}},
    "the family record is asked for on connection")

host.reply(familyInfo(3))
local records = host.take()
check.same(refreshes(records), {"1", "2"}, "family info, then member list")
local chat = ofKind(records, "chat")
check.same(#chat, 1, "one upkeep warning")
check.same(chat[1].channel, 46, "the family channel")
local warning = chat[1].text
check.same(news(records), {{4900, 3}}, "family info arrived")
-- The banquet window, a listener after the main window, shows its time after the news.
local banquet = records[#records]
check.same({banquet.kind, banquet.name}, {"ui", "OnUpdateFamilyDineTime"}, "the banquet time last")
check.same(records[#records - 1].kind, "event", "the news comes last of the main window's records")

-- The day count stands in the text in decimal; a paid-up family is not warned.
host.reply(familyInfo(12))
check.same(ofKind(host.take(), "chat")[1].text, (string.gsub(warning, "3", "12", 1)), "twelve days")
host.reply(familyInfo(0))
records = host.take()
check.same(ofKind(records, "chat"), {}, "no warning for a paid-up family")
check.same(news(records), {{4900, 3}}, "family info arrived again")

host.reply(familyUpdate(0))
records = host.take()
check.same(ofKind(records, "send"), {
    {kind = "send", protocol = 50, bytes = host.pack("u16 u8 x15207", 10, 1)},
    {kind = "send", protocol = 50, bytes = host.pack("u16 u8 x15207", 28, 11)},
}, "the record and the extra info are fetched again")
check.same(refreshes(records), {}, "an update refreshes no window")
check.same(news(records), {{4900, 4}}, "family info updated")
