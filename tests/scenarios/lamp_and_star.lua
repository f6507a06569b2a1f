-- The loyalty lamp and the family star seen from the client: lamp requests throttled per
-- kind by the server clock and the host's own requests not; a ranking with its selection
-- kept across a new ranking; the enemy log; the reward; the star's statue raised on the
-- territory map from the star in the family info, replaced on the next map event and
-- taken away on leaving; the star's dialogs only for the real star.
local check = require "support.check"
local msg = require "kinhall.messages"

local playerId = 4242

local function star(id, lookId)
    return {
        identity = {starMemberId = id, name = "Starling", votes = 12},
        look = {portrait = {1, 2}, lookId = lookId, lookItemIds = {501, 502}, lookValues = {11, 12}},
    }
end

local function familyInfo(starRecord)
    return msg.familyInfo {
        hasFamily = 1, familyId = 77001, familyName = "Oakhall", myPosition = 3, territoryStartHour = 20,
        territoryStartMinute = 30, itemLevels = {entries = {{itemId = 7001, level = 4}}}, familyLevel = 5,
        myMemberValue = 250, myWarScore = 12, star = starRecord,
    }
end

local function lampRequest(kind)
    return {kind = "send", protocol = 50, bytes = host.pack("u16 u8 x15207", 26, kind)}
end

local function ofKind(records, kind)
    local found = {}
    for _, record in ipairs(records) do
        if record.kind == kind then found[#found + 1] = record end
    end
    return found
end

-- The records of the kind whose call is one of `calls`.
local function ofCalls(records, kind, calls)
    local found = {}
    for _, record in ipairs(ofKind(records, kind)) do
        if calls[record.call] then found[#found + 1] = record end
    end
    return found
end

local function uiArgs(records)
    local calls = {}
    for _, record in ipairs(ofKind(records, "ui")) do calls[#calls + 1] = {record.id, record.args} end
    return calls
end

-- (3500, 103) with the map-type byte at offset 13: 3 is a territory.
local function changeMap(mapType, mapId) host.event(3500, 103, host.pack("x13 u8", mapType), mapId) end

host.player {id = playerId, name = "Tester", level = 35, camp = 1}
host.map(12, "Oak Vale")
host.file("map\\fw00000012.fstar", "2 5 6")
host.start()
host.reply(familyInfo(star(playerId, 7)))
host.take()

-- Lamp requests
host.time(100)
lua_ReqFamilyLampInfo(3)
host.time(115)
lua_ReqFamilyLampInfo(3)
lua_ReqFamilyLampInfo(20)
host.time(116)
lua_ReqFamilyLampInfo(3)
check.same(ofKind(host.take(), "send"), {lampRequest(3), lampRequest(3)}, "one request of a kind in 15 seconds")
host.event(4900, 9)
host.event(4900, 9)
host.event(4900, 10)
lua_FamilyLampRequestBonus()
check.same(ofKind(host.take(), "send"), {lampRequest(8), lampRequest(8), lampRequest(7), lampRequest(9)},
    "the host's requests and the reward are not throttled")

-- A ranking of kind 3 (by count) and of kind 2 (by time), the own family second in kind 2
local function ranking(ownCount)
    return msg.ranking {ranking = {groups = {
        {kind = 2, entries = {{familyId = 5, familyName = "Elm", value = 59}, {familyId = 77001, familyName = "Oakhall",
            value = 3725}}},
        {kind = 3, entries = {{familyId = 77001, familyName = "Oakhall", value = ownCount}}},
    }}}
end
host.reply(ranking(4))
check.same(uiArgs(host.take()), {{432, "1"}}, "the rank dialog opens")
lua_SetLampRankType(3)
check.same(host.hook(17, 96, 10, 20, 0, 0, 96, 0), 1, "the ranking row is served")
local rows = ofKind(host.take(), "draw")
check.same(#rows, 3, "place, name and count")
check.same(rows[2].text, "Oakhall", "the family name")
host.reply(ranking(9))
host.take()
host.hook(17, 96, 10, 20, 0, 0, 96, 0)
rows = ofKind(host.take(), "draw")
check.same(string.find(rows[3].text, "9", 1, true) ~= nil, true, "kind 3 still selected after the new ranking")

-- The honour objects and titles the host asks for
check.same(host.ask("FamilyLampUILogic", "GetActorLampTitle", 31), nil, "no title yet")
host.reply(msg.lampTitles {titles = {
    {actorId = 31, familyId = 77001, title = "Lamp keeper"},
    {actorId = 32, familyId = 5, title = "Guard"},
}})
local title, own = host.ask("FamilyLampUILogic", "GetActorLampTitle", 31)
check.same({title, own}, {"Lamp keeper", true}, "a title of the own family")
title, own = host.ask("FamilyLampUILogic", "GetActorLampTitle", 32)
check.same({title, own}, {"Guard", false}, "a title of another family")
host.reply(msg.ranking {type = 6, ranking = {groups = {{kind = 4, entries = {{familyId = 5, familyName = "Elm",
    value = 1}}}}}})
check.same(host.ask("FamilyLampUILogic", "GetHonourObjectName", 48009001, 3), "El", "cut to the buffer")
check.same(host.ask("FamilyLampUILogic", "GetHonourObjectName", 48009001, 0), nil, "no room")
check.same(host.ask("FamilyLampUILogic", "GetHonourObjectName", 48009002, 32), nil, "no name")
check.same(host.ask("FamilyLampUILogic", "IsHonourObject", 48009007), false, "past the honour objects")
check.same(host.ask("FamilyLampUILogic", "IsLampObject", 40100802), true, "a lamp")
check.same(host.ask("FamilyStarUILogic", "GetStarName"), "Starling", "the star from the family info")
check.same(host.ask("FamilyStarUILogic", "GetStarVoteCount"), 12, "and its votes")
local info = lua_GetFamilyInfo()
check.same({info.LastStar, info.VoteSum}, {"Starling", 12}, "the main window shows the star and its votes")
host.take()

-- The enemy log: an attacker of another family killed a member on map 12
host.reply(msg.enemyLog {enemyLog = {entries = {
    {attackerName = "Raider", attackerFamilyName = "Ash", kind = 1, killedMemberName = "Tester", mapId = 12},
}}})
check.same(uiArgs(host.take()), {{179, "6"}}, "the enemy part is refreshed")
check.same(lua_GetFamilyEnemyLog(-1), 1, "one entry")
local line = lua_GetFamilyEnemyLog(0)
check.same(string.find(line, "Oak Vale", 1, true) ~= nil, true, "the kill names the map")
check.same(string.find(line, "Raider", 1, true) ~= nil, true, "and the attacker")

-- The reward: nothing, then the reward was collected
host.reply(msg.lampBonus {result = 1})
check.same(check.kinds(host.take()), {"box"}, "no reward: a box")
host.reply(msg.lampBonusCollected())
local records = host.take()
check.same(uiArgs(records), {{433, "0, 0, 0, 0, 0, ''"}}, "the reward dialog closes")
check.same(check.kinds(records), {"ui", "box"}, "then the box")

-- The star's statue on the territory map
changeMap(3, 12)
records = host.take()
check.same(ofCalls(records, "scene", {PlayEffect = true, SetVisible = true}), {
    {kind = "scene", call = "PlayEffect", id = 5, id2 = 0, value = 70},
    {kind = "scene", call = "SetVisible", id = 5, id2 = 0, value = 1},
    {kind = "scene", call = "PlayEffect", id = 6, id2 = 0, value = 70},
    {kind = "scene", call = "SetVisible", id = 6, id2 = 0, value = 1},
}, "the star objects are shown")
local placed = ofCalls(records, "actor", {place = true})
check.same(#placed, 1, "one statue")
check.same(host.ask("FamilyStarUILogic", "GetStatueActorId"), 16777216, "the statue's fake id")
check.same({placed[1].call, placed[1].id, #placed[1].bytes}, {"place", 16777216, 928},
    "placed with (2700, 16) and its spawn record")
-- The host places the statue as the first fake actor; from then on it is found and ready.
local statue = 16777216
changeMap(3, 12)
records = host.take()
local actorCalls = {}
for _, record in ipairs(ofKind(records, "actor")) do actorCalls[#actorCalls + 1] = {record.call, record.id} end
check.same(actorCalls, {{"remove", statue}, {"place", statue + 1}, {"flag", statue + 1}, {"flag", statue + 1}},
    "the standing statue is removed before the new one is placed, which stands at once")

-- The new statue speaks after ten seconds.
host.update(10000)
check.same(ofKind(host.take(), "bubble"), {}, "ten seconds are not yet past")
host.update(1)
host.update(16)
local bubbles = ofKind(host.take(), "bubble")
check.same(#bubbles, 1, "one bubble")
check.same({bubbles[1].actor, bubbles[1].style}, {statue + 1, 5}, "over the statue")
host.update(16)
check.same(ofKind(host.take(), "bubble"), {}, "the timer restarted")

changeMap(1, 13)
check.same(ofKind(host.take(), "actor"), {{kind = "actor", call = "remove", id = statue + 1}},
    "the statue goes off the territory")

-- Without fake ids left nothing is placed.
host.fake_actor_ids(0)
changeMap(3, 12)
check.same(ofKind(host.take(), "event"), {}, "no statue without an id")
changeMap(1, 13)
host.take()

-- The star's dialogs: the local player is the star
host.event(4900, 6)
host.event(4900, 7)
check.same(uiArgs(host.take()), {{430, "1"}, {431, "1, 1"}}, "the star's own dialogs")
host.reply(familyInfo(star(99, 7)))
host.take()
host.event(4900, 6)
host.event(4900, 7)
local tips = {}
for _, tip in ipairs(ofKind(host.take(), "tip")) do tips[#tips + 1] = tip.text end
check.same(tips, {22275, 22277}, "anyone else is told by tips")
host.shutdown()
