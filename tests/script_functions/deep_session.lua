-- The state in which the script functions go past their first checks: a local player
-- with a named state in the family territory, bags with hand-in items (some handed in),
-- the banquet's and the upgrade window's content with an upgrade chosen, the recall
-- window, a family list page with a selected family's detail, a waiting invitation and a
-- question round; and, with a family, the family record (offices, applicants, logs,
-- stock, queue) with a member selected, its info with a family star, the upgrade data,
-- friendship values, the treasury, the banquet and the lamp's ranking and enemy log.
--
--   local start = dofile("deep_session.lua"); start(withFamily)
local msg = require "kinhall.messages"
local list = require "support.family_list"
local upgrade = require "support.upgrade_records"
local finance = require "support.finance"

local me, ann, bob, cy, dee = 4242, 8589934609, 12884901921, 17179869185, 21474836481
local forge, library, tower = 501, 601, 401
local materialA, materialB, agate = 20200423, 20200424, 20201260
local territoryMap = 777
local familyId = 77001
local hallQueueId = 1
local materialBag, stuffBag = 28, 79
local onePointFive = 0x3fc00000  -- the float32 bits of 1.5

-- Every UI callback has a script function, so that each argument text the library
-- formats is read as Lua literals: one that is not data shows as a script error.
local function takeEveryCallback()
    local function take() end
    setmetatable(_G, {__index = function(_, name)
        if type(name) == "string" and name:sub(1, 2) == "On" then
            return take
        end
    end})
end

local function upgradeContent()
    host.table(56, 3, upgrade.friendRow {kind = 3, name = "Merchants", icon = 77, record = 9001, text = "trade",
        items = {materialA, materialB},
        stages = {{"cool", 100}, {"warm", 200}, {"close", 300}, {"dear", 400}, {"sworn", 500}}})
    host.table(56, 5, upgrade.friendRow {kind = 5, name = "Guards"})
    host.record(9001, host.pack("x66 s32", "the merchants' guild"))
    host.entity {id = library, kind = 8, name = "Library", max_level = 3, info_kind = 25,
        level_text = {[1] = "books", [2] = string.rep("b", 300)}}
    host.entity {id = forge, kind = 8, name = "Forge", max_level = 5, info_kind = 24,
        level_text = {[1] = "forge one", [2] = "forge two", [3] = "forge three"}}
    host.entity {id = tower, kind = 7, name = "Tower", max_level = 2, info_kind = 24, level_text = {[1] = "tower"}}
    for level = 1, 3 do
        host.table("FamilyUpgradeItem", level, upgrade.itemRow {level = level, item = forge, minutes = 30 * level,
            requirements = {{101, level + 1}}, cost = {{materialA, 10 * level}, {agate, 12}},
            upkeep = {{materialA, level}, {materialB, 2}}})
        host.table("FamilyUpgradeItem", level, upgrade.itemRow {level = level, item = library, category = 4,
            minutes = 60, requirements = {{3, 150 * level}}, upkeep = {{materialA, 3}}})
        host.table("FamilyUpgradeItem", level, upgrade.itemRow {level = level, item = tower, minutes = 10})
    end
    for level = 1, 6 do
        host.table("FamilyHallLevel", level, upgrade.hallRow {level = level, description = "hall " .. level,
            highest = level + 1, needCount = 1, needLevel = level, minutes = 60 * level,
            cost = {{materialA, 20}}, upkeep = {{materialA, 5}}})
    end
end

-- The banquet's dishes and stuff, and a bag holding a stack and single items of each
-- hand-in kind, one of them held by the host.
local function banquetContent()
    local recipe = "u32 u32 i8 u8 i32 u16 i32 u16 i32 u16"
    host.table("FamilyDineRecipe", 11, host.pack(recipe, 11, 900, 0, 2, 5, 3, 6, 1, 0, 0))
    host.table("FamilyDineRecipe", 12, host.pack(recipe, 12, 901, 3, 7, 0, 0, 0, 0, 0, 0))
    host.table("Item", 5, host.pack("u32 x24 s577 i8", 5, "Rice", 3))
    host.table("Item", 6, host.pack("u32 x24 s577 i8", 6, "Salt", 9))
    host.item {bag = 2, cell = 0, id = 900, name = "Soup", colour = "/C05", description = string.rep("ab", 700)}
    host.item {bag = 2, cell = 1, id = 901, name = "Roast"}
    host.item {cell = 0, id = materialA, kind = 188, count = 5}
    host.item {cell = 1, id = 5005, kind = 75, award_key = 3, name = "Rice", description = "Rice"}
    host.item {cell = 2, id = 6006, kind = 76, count = 3, state = 1}
    host.item {cell = 3, id = materialA, kind = 188, values = {[3] = 1}}
    host.item {cell = 4, id = materialA, kind = 188}
    host.window("UI.gameui.dlgFamilyDineStuff", true)
    host.window("UI.gameui.dlgFamilyMaterial", true)
    host.table(43, 0, host.pack("i32 i32", 10, 2))
    host.table(43, 1, host.pack("i32 i32", 50, 5))
    host.table(42, materialA, host.pack("u32 u32 u16", materialA, onePointFive, 4))
    host.table("FamilyDineStuffAward", 3, host.pack("u32 u32 u16 u16", 3, onePointFive, 1, 19))
end

-- Members away since a week before the recall window (2009 to 2010) may be called back.
local function recallContent()
    host.table(92, 3, host.pack("x2 i32 i32 i32 i32 i32 i32", 1, 7, 901010000, 1012312359, 30, 0))
    host.time(1240902471)  -- 2009-04-28
    host.recall_state(5)
end

-- The choices a player makes in the windows before the functions are called.
local function choices()
    host.hook(16, 0, 1, 4, 0, 0, materialBag, 0)
    host.hook(16, 0, 1, 1, 0, 0, stuffBag, 0)
    lua_SelectUpgradeItem(1, 0)
    lua_SetSelectedMemberIndex(1)
    lua_SetLampRankType(3)
end

local function territoryContent()
    local function sceneRecord(templateId, x, y, actorType)
        return host.pack("x8 i32 i32 x8 i32 x260 u8 x3", x, y, templateId, actorType)
    end
    host.file("map\\fw00000777.fscene", "3 11 12 13")
    host.scene_records(territoryMap, {sceneRecord(49400091, 100, 200, 7), sceneRecord(49400092, 300, 400, 8)})
    host.map(12, "Oak Vale")
    host.file("map\\fw00000012.fstar", "2 5 6")
end

-- What a player meets with or without a family: the list of families, an invitation, a
-- question round on the territory map.
local function everyonesReplies()
    host.reply(msg.familyList {firstPage = 1, rows = {
        {familyId = 0x0000010000000011, familyName = "Moonwell", leaderName = "Orla", joinMode = 2, valueA = 120,
            valueB = 30, smallValue1 = 5, smallValue2 = 3, weekday = 1, hour = 20, minute = 30},
        {familyId = 0x80000005, familyName = string.rep("x", 32), leaderName = "Bram", joinMode = 1, valueA = -4,
            valueB = 6, weekday = 7},
        {familyId = 7, familyName = "abc", leaderName = "Cato", joinMode = 3, valueA = 300, valueB = 1},
    }, applied = {{familyId = 7}}})
    list.click(0)
    host.reply(msg.familyDetail {familyId = 0x0000010000000011, detail = "A quiet family"})
    host.reply(msg.invitation {invitationId = 55001, echoedWords = {66001, 0}, name = string.rep("R", 32)})
    host.event(3500, 101, string.rep("\0", 84300) .. string.char(3), territoryMap)
    host.reply(msg.questionRound {roundState = 1, questionCount = 5, questionNumber = 2, turnPlayerId = me,
        turnPlayerName = "Me", questionId = 31, kind = 3, texts = {"Which?", "A", "B", "C"}})
end

local function familyReplies()
    host.reply(msg.familyRecord {
        intakeMode = 1, familyId = familyId, familyName = "Oakhall", leaderName = "Me", familyLevel = 5,
        notice = "Hi all", declaration = "We farm", applySetting = 1, memberLimit = 40, talkRoomId = 9,
        hallElapsedSeconds = 600,
        members = {
            {memberId = me, name = "Me", position = 2, online = 1, level = 40, mapId = 12, warScore = 7},
            {memberId = ann, name = "Ann", position = 3, online = 1, level = 30, gender = 2, job = 2, column8 = 12},
            {memberId = bob, name = "Bob", position = 4, level = 35, lastOnline = 1000},
            {memberId = cy, name = string.rep("C", 32), position = 5, level = 25},
            {memberId = dee, name = "Dee", position = 1, level = 10, column15Time = 20240101},
        },
        applicants = {{playerId = 9001, name = "Eve", level = 12, job = 1, text = "Let me in"},
            {playerId = 9002, name = string.rep("F", 32), text = string.rep("t", 45)}},
        materials = {{itemId = materialB, amount = 10, second = 2, third = 3}, {itemId = agate, amount = 6000}},
        logs = {entries = {
            {time = 100, wEvent = 1, name = "Ann", param1 = 1, param2 = 2},
            {time = 200, wEvent = 50, name = "Bob"},
            {time = 300, wEvent = 7, name = "Dee", param1 = 3},
        }},
        queue = {{itemId = library, targetLevel = 2, elapsedSeconds = 900}},
    })
    host.reply(msg.familyInfo {
        hasFamily = 1, familyId = familyId, familyName = "Oakhall", myPosition = 2, territoryStartHour = 20,
        territoryStartMinute = 30, itemLevels = {entries = {{itemId = 7001, level = 4}}}, familyLevel = 5,
        myMemberValue = 250, myWarScore = 12, daysUnmaintained = 3,
        star = {
            identity = {starMemberId = me, name = "Me", votes = 12},
            look = {portrait = {1, 2}, lookId = 7, lookItemIds = {501, 502}, lookValues = {11, 12}},
        },
    })
    host.reply(msg.upgradeBlock {block = {hallState = 3, hallElapsedSeconds = 600, daysUnmaintained = 2,
        stock = {{itemId = materialA, amount = 40}, {itemId = agate, amount = 900}},
        itemLevels = {entries = {
            {itemId = forge, level = 2}, {itemId = library, level = 1}, {itemId = tower, level = 1},
        }},
        queue = {{itemId = library, targetLevel = 2, elapsedSeconds = 900},
            {itemId = hallQueueId, targetLevel = 3, elapsedSeconds = 60}}}})
    host.reply(msg.friendValues {entries = {{kind = 3, value = 250}, {kind = 5, value = 40}}})
    -- The material sum: the stock again, and the points already credited.
    host.reply(msg.materialSum {materials = {stock = {{itemId = materialB, amount = 10, second = 2, third = 3},
        {itemId = agate, amount = 6000}}}, materialPoints = 95})
    host.reply(msg.wageSetting {wageSetting = 2})
    host.reply(msg.wageInfo {wage = {wageSetting = 2, wageAmount = 300, firstJadeAmount = 10, secondJadeAmount = 20}})
    host.reply(msg.claimableWage {claimableWage = 150})
    host.reply(finance.markedJadeExchange(5, 6))
    host.reply(msg.dineTime {time = {hour = 20, minute = 30}})
    local kitchenValues = {}
    for value = 1, 7 do
        kitchenValues[value] = {value = value * 10}
    end
    host.reply(msg.dineInfo {info = {
        stuff = {{itemId = 5, count = 4}, {itemId = 6, count = 2}, {itemId = 5, count = 7}},
        menuCount = 9, kitchenValues = kitchenValues,
    }, stuffAwardCount = 1})
    host.reply(msg.guessRound {round = {roundKey = 9, mine = {firstCount = 4, firstHits = 3}}})
    host.reply(msg.guessResult {result = 1, answer = 2, value = 3})
    host.reply(msg.ranking {ranking = {groups = {
        {kind = 2, entries = {{familyId = 5, familyName = "Elm", value = 59}, {familyId = familyId,
            familyName = "Oakhall", value = 3725}}},
        {kind = 3, entries = {{familyId = familyId, familyName = "Oakhall", value = 4}}},
    }}})
    host.reply(msg.lampTitles {titles = {
        {actorId = 31, familyId = familyId, title = "Lamp keeper"},
        {actorId = 32, familyId = 5, title = "Guard"},
    }})
    host.reply(msg.enemyLog {enemyLog = {entries = {
        {attackerName = "Raider", attackerFamilyName = "Ash", kind = 1, killedMemberName = "Me", mapId = 12},
    }}})
end

return function(withFamily)
    takeEveryCallback()
    host.player {id = me, name = "Me", level = 40, camp = 1, states = {12, 46}}
    host.state_info {[12] = {check = 0, name = "Fishing", flag = 1}}
    upgradeContent()
    banquetContent()
    territoryContent()
    host.start()
    host.widget(72, 10, 10)
    host.widget(69, 10, 20)
    recallContent()
    host.event(2700, 3)
    if withFamily then
        familyReplies()
    end
    everyonesReplies()
    choices()
end
