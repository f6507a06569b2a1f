-- The upgrade window end to end: the upgrade data and the view over time, a confirmed
-- start with its request, a cancel, requirements met and not met, the friendship list and
-- the tooltip of an upgrade cell.
local check = require "support.check"
local msg = require "kinhall.messages"
local upgrade = require "support.upgrade_records"

local me = 4242
local forge, library = 501, 601
local materialA, materialD, agate = 20200423, 20200426, 20201260

host.table(56, 3, upgrade.friendRow {kind = 3, name = "Merchants", icon = 77, record = 9001, text = "trade",
    stages = {{"cool", 100}, {"warm", 100}, {"close", 100}, {"dear", 100}, {"sworn", 100}}})
host.table(56, 5, upgrade.friendRow {kind = 5, name = "Guards"})
host.record(9001, host.pack("x66 s32", "the merchants' guild"))
-- The library comes first among the entities, but the category-2 forge leads the list.
host.entity {id = library, kind = 8, name = "Library", max_level = 3, info_kind = 25, level_text = {[1] = "books"}}
host.entity {id = forge, kind = 8, name = "Forge", max_level = 5, info_kind = 24,
    level_text = {[1] = "forge one", [2] = "forge two", [3] = "forge three"}}
host.table("FamilyUpgradeItem", 1, upgrade.itemRow {level = 1, item = forge, minutes = 10, upkeep = {{materialA, 5}}})
host.table("FamilyUpgradeItem", 2, upgrade.itemRow {level = 2, item = forge, minutes = 60,
    requirements = {{101, 4}}, upkeep = {{materialA, 7}, {materialD, 2}}, cost = {{materialA, 11}, {agate, 12}}})
host.table("FamilyUpgradeItem", 3, upgrade.itemRow {level = 3, item = forge, minutes = 120})
host.table("FamilyUpgradeItem", 1, upgrade.itemRow {level = 1, item = library, category = 4, minutes = 30,
    requirements = {{3, 150}}, upkeep = {{materialA, 3}}})
host.table("FamilyHallLevel", 3, upgrade.hallRow {level = 3, description = "hall three", highest = 5,
    needCount = 1, needLevel = 2, minutes = 60, upkeep = {{materialA, 8}}})
host.table("FamilyHallLevel", 4, upgrade.hallRow {level = 4, description = "hall four", highest = 6, minutes = 90})

host.player {id = me, name = "Me", level = 40}
host.start()
-- Before any family data the hall reads as level 1, and the internal check reports it.
check.same(lua_GetHallInfo(), {nValid = 0}, "no hall row of level 1")
local reported = check.only(host.take(), "report")
check.same({#reported, reported[1].file, reported[1].line}, {1, "FamilyUpgradeUILogic", 426},
    "the hall level 0 is reported")
host.reply(msg.familyRecord {intakeMode = 1, familyId = 777, leaderName = "Me", familyLevel = 3,
    members = {{memberId = me, name = "Me", position = 2}}})
host.take()

local function uiCalls(taken)
    local calls = {}
    for _, record in ipairs(check.only(taken, "ui")) do
        calls[#calls + 1] = record.id .. ":" .. record.args
    end
    return calls
end

local function request(sub, id)
    return host.pack("u16 u8 u32 x15203", 22, sub, id)
end

-- Entries of the upgrade block: an item's level, and an upgrade running towards a level.
local function level(item, itemLevel)
    return {itemId = item, level = itemLevel}
end
local function running(item, targetLevel, elapsed)
    return {itemId = item, targetLevel = targetLevel, elapsedSeconds = elapsed}
end

-- The upgrade data: the library runs, and so does the hall, which started later.
host.reply(msg.upgradeBlock {block = {hallState = 3, hallElapsedSeconds = 600,
    stock = {{itemId = materialA, amount = 40}, {itemId = agate, amount = 900}},
    itemLevels = {entries = {level(forge, 2), level(library, 1)}}, queue = {running(library, 2, 900)}}})
check.same(uiCalls(host.take()), {"179:1", "324:1"}, "the view reaches the main window, then the upgrade window")

local progress = lua_GetUpgradeProgress()
check.same({progress.nBuildingState, progress.nBuildingPercent, progress.nBuildingId, progress.nTechnologyState,
    progress.nTechnologyPercent, progress.nTechnologyId}, {1, 16, 0, 1, 50, library}, "both upgrades run")
assert(progress.szTechnologyName:find("Library"), "the technology slot names the library")

-- Two days without upkeep pause both upgrades; the main window, refreshed by the view,
-- already reads the days. The next upgrade data brings 0 days, and they run again.
local daysSeen
function OnUpdateFamilyMainUI()
    daysSeen = lua_GetHallInfo().nDaysUnmaintained
end
local unpaid = {hallState = 3, hallElapsedSeconds = 600, itemLevels = {entries = {level(forge, 2), level(library, 1)}},
    queue = {running(library, 2, 900)}}
unpaid.daysUnmaintained = 2
host.reply(msg.upgradeBlock {block = unpaid})
check.same(daysSeen, 2, "the main window reads the new days when the view refreshes it")
progress = lua_GetUpgradeProgress()
check.same({progress.nBuildingState, progress.nTechnologyState}, {2, 2}, "both upgrades paused")
unpaid.daysUnmaintained = 0
host.reply(msg.upgradeBlock {block = unpaid})
OnUpdateFamilyMainUI = nil
host.take()
progress = lua_GetUpgradeProgress()
check.same({daysSeen, progress.nBuildingState, progress.nTechnologyState}, {0, 1, 1}, "paid up, both run again")

-- The forge stored at level 3 counts only as level 2 while its level-2 row asks for a
-- hall of level 4.
host.reply(msg.levelsChanged {levels = {level(forge, 3)}})
host.take()
check.same({lua_GetItemDetail(1, 0).nLevel, lua_GetItemDetail(1, 0).nValidLevel}, {3, 2}, "the hall caps the forge")
host.reply(msg.levelsChanged {levels = {level(forge, 2)}})
host.take()

-- Time passes on the server: the next block reports more elapsed seconds.
host.reply(msg.upgradeBlock {type = 3, block = {hallState = 3, hallElapsedSeconds = 1800,
    itemLevels = {entries = {level(forge, 2), level(library, 1)}}, queue = {running(library, 2, 1350)}}})
check.same(uiCalls(host.take()), {"179:1", "324:2"}, "a new block refreshes both windows")
progress = lua_GetUpgradeProgress()
check.same({progress.nBuildingPercent, progress.nTechnologyPercent}, {50, 75}, "the upgrades progress")

-- The library reaches level 2: it leaves the queue; the hall still runs.
host.reply(msg.levelsChanged {levels = {level(library, 2)}})
host.take()
progress = lua_GetUpgradeProgress()
check.same({progress.nBuildingState, progress.nTechnologyState, progress.nTechnologyId}, {1, 0, 0},
    "the finished library left the queue")

-- The hall is finished: the family is at level 4 and nothing runs.
host.reply(msg.hallFinished())
host.take()
progress = lua_GetUpgradeProgress()
check.same({progress.nBuildingState, progress.nTechnologyState}, {0, 0}, "nothing runs once the hall is finished")
check.same(lua_GetHallInfo().nHallLevel, 4, "the hall is at level 4")

-- A start: the question names the forge, OK sends exactly the forge's start.
lua_SelectUpgradeItem(1, 0)
lua_ConfirmUpgrade()
check.same(host.take(), {{kind = "tip", text = 52300, args = "Forge"}}, "the start question")
lua_SelectUpgradeItem(1, 1)
host.answer(52300, 1, 0)
check.same(host.take(), {{kind = "send", protocol = 50, bytes = request(1, forge)}},
    "the start asked about is sent, not the place selected since")
host.answer(52300, 1, 0)
check.same(host.take(), {}, "a second answer starts nothing")
host.reply(msg.upgradeBlock {type = 1, block = {hallState = 2,
    itemLevels = {entries = {level(forge, 2), level(library, 2)}}, queue = {running(forge, 3, 0)}}})
local started = check.only(host.take(), "tip")
check.same(#started, 1, "the start tip")
check.same(started[1].text, 52302, "the start tip's text")
assert(started[1].args:find("Forge"), "the start tip names the forge")

-- A cancel: OK sends the cancel once; a refused question sends nothing.
lua_ConfirmCancelUpgrade(forge)
check.same(host.take(), {{kind = "tip", text = 52301, args = "Forge"}}, "the cancel question")
host.answer(52301, 1, 0)
check.same(host.take(), {{kind = "send", protocol = 50, bytes = request(7, forge)}}, "the cancel is sent")
host.answer(52301, 1, 0)
check.same(host.take(), {}, "the answered question is closed")
lua_ConfirmCancelUpgrade(0)
host.take()
host.answer(52301, 2, 0)
check.same(host.take(), {}, "a refused cancel sends nothing")

-- Requirements: the forge's next level needs hall level 4, which the family now has; the
-- library needs 150 with the merchants.
local forgeDetail = lua_GetItemDetail(1, 0)
check.same({forgeDetail.nValid, forgeDetail.nLevel, forgeDetail.nValidLevel, forgeDetail.nHallLevelMet,
    forgeDetail.nFriendshipMet, forgeDetail.nCost1, forgeDetail.nCost2, forgeDetail.nUpkeep1, forgeDetail.nNextUpkeep1},
    {1, 2, 2, 1, 1, 11, 12, 7, 0}, "the forge's detail")
check.same({forgeDetail.szDescription, forgeDetail.szNextDescription}, {"forge two", "forge three"},
    "the forge's level texts")
local libraryDetail = lua_GetItemDetail(1, 1)
check.same(libraryDetail, {nValid = 0}, "the library has no level-2 row: no detail")
host.reply(msg.levelsChanged {levels = {level(library, 1)}})
host.take()
libraryDetail = lua_GetItemDetail(1, 1)
check.same({libraryDetail.nValid, libraryDetail.nFriendshipMet}, {1, 0}, "the merchants' friendship is not enough")
assert(libraryDetail.szNeedFriendship:find("Merchants") and libraryDetail.szNeedFriendship:find("warm"),
    "the requirement names the kind and the stage")

-- The friendship list: asked for, it opens the friendship window once.
lua_RequestFriendValues()
check.same(host.take(), {{kind = "send", protocol = 50, bytes = host.pack("u16 u8 x15207", 24, 1)}},
    "the friendship values are asked for")
host.reply(msg.friendValues {entries = {{kind = 3, value = 160}, {kind = 9, value = 1}}})
check.same(uiCalls(host.take()), {"411:1"}, "the friendship window opens")
host.reply(msg.friendValues {entries = {{kind = 3, value = 160}}})
check.same(host.take(), {}, "values not asked for open nothing")
check.same(lua_GetFriendCount(), 2, "two friendship kinds")
local merchants = lua_GetFriendInfo(0)
check.same({merchants.nValid, merchants.szName, merchants.szRecordText, merchants.szText, merchants.nRemaining,
    merchants.nThreshold, merchants.szStage, merchants.nMark}, {1, "Merchants", "the merchants' guild", "trade", 60,
    100, "warm", 2}, "the merchants")
check.same(lua_GetFriendInfo(1), {nValid = 0}, "a kind without its record")
check.same(lua_GetFriendInfo(2), {nValid = 0}, "past the list")
check.same(lua_GetItemDetail(1, 1).nFriendshipMet, 1, "the merchants' friendship is enough now")

-- The icon of a friendship kind is made once and drawn.
check.same(host.hook(17, 1401, host.pack("i32 i32 x8 i32 i32", 0, 0, 1401, 0)), 0, "the icon is drawn")
check.same(host.hook(17, 1401, host.pack("i32 i32 x8 i32 i32", 0, 0, 1401, 0)), 0, "drawn again")
local icons = check.only(host.take(), "icon")
check.same(#icons, 3, "one module made, drawn twice")
check.same({icons[1].call, icons[1].image, icons[2].call, icons[3].call}, {"image", 0xCA0000 + 77, "draw", "draw"},
    "the icon's image")
check.same(host.hook(17, 1401, host.pack("i32 i32 x8 i32 i32", 0, 0, 1401, 2)), 1, "no icon past the list")

-- The tooltip of the forge's cell.
lua_SelectUpgradeItem(1, 0)
local served, tooltip = host.hook(31, 1216, host.pack("i32 i32", 1216, 0))
check.same(served, 1, "the tooltip is served")
local text = tooltip:sub(29):match("^[^%z]*")
assert(text:find("Forge") and text:find("forge two"), "the tooltip names the forge and its level text: " .. text)
check.same(host.hook(31, 1218, host.pack("i32 i32", 1218, 0)), 0, "control 1218 has no tooltip")

-- A description longer than the tooltip's area is cut at 4,095 bytes, never inside a
-- double-byte character.
host.entity {id = 701, kind = 7, name = "Tower", level_text = {[0] = string.rep("\188\210", 3000)}}
lua_SelectUpgradeItem(0, 1)
served, tooltip = host.hook(31, 1216, host.pack("i32 i32", 1216, 1))
text = tooltip:sub(29):match("^[^%z]*")
-- Here byte 4,095 would be the first half of a character.
check.same({served, #text}, {1, 4094}, "the tooltip is cut before the character that does not fit")
local at = 1
while at <= #text do
    at = at + ((text:byte(at) >= 0x81 and text:byte(at) <= 0xfe) and 2 or 1)
end
check.same(at, #text + 1, "the cut text ends on a whole character")
-- The upkeep of every stored level and of the hall.
-- The family's territory state is 0, so the first three materials carry 10 more.
local upkeep = lua_GetUpkeepList()
check.same({upkeep.nUpkeepValid, upkeep.nMaterial1, upkeep.nMaterial2, upkeep.nMaterial3, upkeep.nMaterial4,
    upkeep.szUpkeepList, upkeep.nDaysUnmaintained}, {1, 20, 0, 0, 2, "#20200423 x10\n#20200426 x2\n", 0},
    "the upkeep of the forge at level 2 and the library at level 1")

-- Office slots are bought with the agate of the material totals (reply 22/9).
local function materialTotals(agateAmount)
    return msg.materialSum {materials = {stock = {{itemId = agate, amount = agateAmount}}}}
end
host.reply(materialTotals(999))
check.same(uiCalls(host.take()), {"293:"}, "the material totals arrive")
lua_AddOfficialSlot(2)
check.same(host.take(), {{kind = "tip", text = 55214}}, "999 agate do not buy a slot of 1000")
host.reply(materialTotals(1000))
host.take()
lua_AddOfficialSlot(2)
check.same(#check.only(host.take(), "send"), 1, "1000 agate buy it")
lua_AddOfficialSlot(4)
lua_AddOfficialSlot(1, 2)
check.same(host.take(), {}, "an unknown option or two arguments buy nothing")

-- Refused requests: no later message reports them.
lua_RequestFriendValues()
host.take()
host.reply(msg.reply {result = 5, operation = 24, subOperation = 1})
host.take()
host.reply(msg.friendValues {entries = {{kind = 3, value = 1}}})
check.same(uiCalls(host.take()), {}, "after a refused request the values open no window")
lua_SelectUpgradeItem(0, 0)
lua_ConfirmUpgrade()
host.answer(52300, 1, 0)
check.same(check.only(host.take(), "send"),
    {{kind = "send", protocol = 50, bytes = host.pack("u16 u8 x15207", 22, 3)}}, "the hall's start is sent")
host.reply(msg.reply {result = 3, operation = 22, subOperation = 3})
host.take()
host.reply(msg.upgradeBlock {type = 1, block = {hallState = 3}})
check.same(check.only(host.take(), "tip"), {}, "a refused start shows no start tip")

-- A block cut short reads as zeros behind what came; counts past the arrays read as
-- the arrays' sizes.
host.reply(msg.upgradeBlock {type = 3, block = {queue = {running(library, 2, 10), running(forge, 3, 20)},
    queueCount = 5, itemLevels = {entries = {level(forge, 2)}, count = 200}}})
progress = lua_GetUpgradeProgress()
check.same({progress.nTechnologyId, progress.nBuildingId}, {library, forge}, "two of five queue entries shown")
local frameSize = #msg.reply {}  -- the block follows the result, the operation and the type
host.reply(string.sub(msg.upgradeBlock {type = 3, block = {hallState = 3, hallElapsedSeconds = 77}}, 1, frameSize + 3))
check.same(lua_GetHallInfo().nHallState, 3, "the hall state of a short block")
progress = lua_GetUpgradeProgress()
check.same({progress.nBuildingState, progress.nBuildingPercent, progress.nTechnologyState}, {1, 1, 0},
    "the hall's 77 seconds of 90 minutes came in the two bytes sent; the queue is empty in the zeros")

-- Only the leader and the sub-leader start and cancel upgrades.
host.reply(msg.familyRecord {intakeMode = 1, familyId = 777, leaderName = "Ann", familyLevel = 4,
    members = {{memberId = me, name = "Me", position = 4}}})
host.take()
lua_SelectUpgradeItem(1, 0)
lua_ConfirmUpgrade()
lua_ConfirmCancelUpgrade(forge)
check.same(host.take(), {{kind = "tip", text = 22233}, {kind = "tip", text = 22267}}, "an elder may do neither")

host.shutdown()
local released = check.only(host.take(), "item")
check.same(#released, 2, "the stock's two item objects are released")
