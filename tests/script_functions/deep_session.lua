-- The state in which the script functions go past their first checks: a local player
-- with a named state in the family territory, bags with hand-in items (some handed in),
-- the banquet's and the upgrade window's content with an upgrade chosen, the recall
-- window, a family list page with a selected family's detail, a waiting invitation and a
-- question round; and, with a family, the family record (offices, applicants, logs,
-- stock, queue) with a member selected, its info with a family star, the upgrade data,
-- friendship values, the treasury, the banquet and the lamp's ranking and enemy log.
--
--   local start = dofile("deep_session.lua"); start(withFamily)
local records = require "support.family_records"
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
    host.reply(list.page {first = true, rows = {
        {id = 0x0000010000000011, name = "Moonwell", leader = "Orla", join = 2, a = 120, b = 30, small1 = 5,
            small2 = 3, day = 1, hour = 20, minute = 30},
        {id = 0x80000005, name = string.rep("x", 32), leader = "Bram", join = 1, a = -4, b = 6, day = 7},
        {id = 7, name = "abc", leader = "Cato", join = 3, a = 300, b = 1},
    }, applied = {7}})
    list.click(0)
    host.reply(list.detail(0x0000010000000011, "A quiet family"))
    host.reply(host.pack("i16 u8 u8 u32 u32 u32 u32", 0, 8, 2, 55001, 0, 66001, 0) .. string.rep("R", 32))
    host.event(3500, 101, string.rep("\0", 84300) .. string.char(3), territoryMap)
    host.reply(host.pack("u16 u8 u8 u8 i8 i8 u64 s32 i32 x8 u8 s512 s512 s512 s512 s512", 0, 11, 9,
        1, 5, 2, me, "Me", 31, 3, "Which?", "A", "B", "C", ""))
end

local function familyReplies()
    host.reply(records.reply(10, 1, records.family {
        id = familyId, name = "Oakhall", leader = "Me", level = 5, notice = "Hi all", declaration = "We farm",
        applySetting = 1, memberLimit = 40, talkRoom = 9, hallElapsed = 600,
        members = {
            {id = me, name = "Me", position = 2, online = 1, level = 40, map = 12, warScore = 7},
            {id = ann, name = "Ann", position = 3, online = 1, level = 30, gender = 2, job = 2, column8 = 12},
            {id = bob, name = "Bob", position = 4, level = 35, lastOnline = 1000},
            {id = cy, name = string.rep("C", 32), position = 5, level = 25},
            {id = dee, name = "Dee", position = 1, level = 10, date = 20240101},
        },
        applicants = {{id = 9001, name = "Eve", level = 12, job = 1, text = "Let me in"},
            {id = 9002, name = string.rep("F", 32), text = string.rep("t", 45)}},
        materials = {{item = materialB, amount = 10, second = 2, third = 3}, {item = agate, amount = 6000}},
        logs = {{time = 100, code = 1, name = "Ann", p1 = 1, p2 = 2}, {time = 200, code = 50, name = "Bob"},
            {time = 300, code = 7, name = "Dee", p1 = 3}},
        queue = {{item = library, level = 2, elapsed = 900}},
    }))
    local star = host.pack("x4 u64 s32 i32 u8 u8 x1 i32 u8 i32 i32 x28 u8 u8 x7 s49",
        me, "Me", 12, 1, 2, 7, 2, 501, 502, 11, 12, "")
    host.reply(host.pack("i16 u8", 0, 14) .. host.pack(
        "u8 u64 s32 i8 i8 u8 x1 u8 u8 x3 u8 u32 u8 x195 x4 i8 i32 i32 i32 u8",
        1, familyId, "Oakhall", 2, 0, 0, 20, 30, 1, 7001, 4, 5, 250, 0, 12, 3) .. star)
    host.reply(upgrade.message(2, upgrade.block {hall = 3, hallElapsed = 600, days = 2,
        stock = {{materialA, 40}, {agate, 900}}, levels = {{forge, 2}, {library, 1}, {tower, 1}},
        queue = {{library, 2, 900}, {hallQueueId, 3, 60}}}))
    host.reply(upgrade.friendValues {{3, 250}, {5, 40}})
    -- The material sum: the stock again, and the points already credited.
    local sum = host.pack("x9 i32 i32 i32 i32 i32 i32 x8", materialB, 10, 2, 3, agate, 6000)
    host.reply(records.reply(22, 9, sum .. string.rep("\0", 89 - #sum) .. host.pack("i16", 95)))
    host.reply(finance.wageSettingMessage(2))
    host.reply(finance.wageInfoMessage {setting = 2, wage = 300, firstJade = 10, secondJade = 20})
    host.reply(finance.claimableWageMessage(150))
    host.reply(finance.jadeAmountsMessage(5, 6))
    host.reply(records.reply(19, 1, host.pack("u8 u8 u8", 0, 20, 30)))
    local stuff = host.pack("u8 i32 u16 i32 u16 i32 u16", 3, 5, 4, 6, 2, 5, 7)
    local dine = stuff .. string.rep("\0", 271 - #stuff) .. host.pack("u8 x75", 9)
    for value = 1, 7 do
        dine = dine .. host.pack("i32 x1", value * 10)
    end
    host.reply(records.reply(19, 2, dine .. host.pack("u8", 1)))
    host.reply(records.reply(19, 6, host.pack("u8 u16 u16 u8 u8 u64 u16 u16 u8 u8", 9, 4, 3, 0, 0, 0, 0, 0, 0, 0)))
    host.reply(records.reply(19, 8, host.pack("i8 i8 i8", 1, 2, 3)))
    local function lamp(payload) host.reply(host.pack("i16 u8", 0, 26) .. payload) end
    lamp(host.pack("u8 u8 u8 u8 u64 s32 i32 x8 u64 s32 i32 x8", 7, 2, 2, 2, 5, "Elm", 59, familyId, "Oakhall", 3725)
        .. string.rep("\0", 18 * 52) .. host.pack("u8 u8 u64 s32 i32 x8", 3, 1, familyId, "Oakhall", 4)
        .. string.rep("\0", 19 * 52 + 2 * 1042))
    lamp(host.pack("u8 u8 i32 u64 s32", 1, 2, 31, familyId, "Lamp keeper") .. host.pack("i32 u64 s32", 32, 5, "Guard"))
    lamp(host.pack("u8 u8 x8 s32 s32 i32 u8 s32 i32", 4, 1, "Raider", "Ash", 0, 1, "Me", 12)
        .. string.rep("\0", 6 * 113))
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
