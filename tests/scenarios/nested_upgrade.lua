-- The upgrade window, with calls made from inside its callbacks: a slot bought from an
-- office row, the data refreshed, an upgrade asked about and started, the friendship values
-- asked for again. Each gives the records of the outer call followed by those of the
-- nested call made alone.
local msg = require "kinhall.messages"
local nested = require "support.nested_calls"
local upgrade = require "support.upgrade_records"

local me = 4242
local forge, library = 501, 601
local materialA, agate = 20200423, 20201260

host.entity {id = library, kind = 8, name = "Library", max_level = 3, info_kind = 25, level_text = {[1] = "books"}}
host.entity {id = forge, kind = 8, name = "Forge", max_level = 5, info_kind = 24, level_text = {[1] = "forge one"}}
host.table("FamilyUpgradeItem", 1, upgrade.itemRow {level = 1, item = forge, minutes = 10, upkeep = {{materialA, 5}}})
host.table("FamilyUpgradeItem", 2, upgrade.itemRow {level = 2, item = forge, minutes = 60})
host.table("FamilyHallLevel", 3, upgrade.hallRow {level = 3, description = "hall three", highest = 5, minutes = 60})

local levels = {entries = {{itemId = forge, level = 1}, {itemId = library, level = 1}}}
local upgradeData = msg.upgradeBlock {block = {hallState = 3, hallElapsedSeconds = 600,
    stock = {{itemId = materialA, amount = 40}, {itemId = agate, amount = 900}}, itemLevels = levels,
    queue = {{itemId = library, targetLevel = 2, elapsedSeconds = 900}}}}
local moreTime = msg.upgradeBlock {type = 3, block = {hallState = 3, hallElapsedSeconds = 1800, itemLevels = levels,
    queue = {{itemId = library, targetLevel = 2, elapsedSeconds = 1350}}}}
local materialTotals = msg.materialSum {materials = {stock = {{itemId = agate, amount = 2500}}}}

-- The leader of a level-3 family whose upgrade data has come.
local function leading()
    host.reply(msg.familyRecord {intakeMode = 1, familyId = 777, leaderName = "Me", familyLevel = 3,
        members = {{memberId = me, name = "Me", position = 2}, {memberId = 5151, name = "Ann", position = 3}}})
    host.reply(upgradeData)
end

local function forgeAskedAbout()
    leading()
    lua_SelectUpgradeItem(1, 0)
    lua_ConfirmUpgrade()
end

local function friendsAskedFor()
    leading()
    lua_RequestFriendValues()
end

host.player {id = me, name = "Me", level = 40}
host.start()

nested.checkAll {
    {what = "a slot bought from an office row the window shows", state = leading,
     trigger = function() lua_ShowOfficialInfo() end, callback = "OnSetFamilyOfficialInfo",
     nested = function() lua_AddOfficialSlot(3) end},
    {what = "the data refreshed from the upgrade dialog's opening", state = leading,
     trigger = function() host.reply(upgradeData) end, callback = "OnOpenFamilyUpgradeDlg",
     nested = function() lua_RefreshUpgradeData() end},
    {what = "an upgrade asked about from the main window's refresh", state = leading,
     trigger = function() host.reply(moreTime) end, callback = "OnUpdateFamilyMainUI",
     nested = function()
         lua_SelectUpgradeItem(1, 0)
         lua_ConfirmUpgrade()
     end},
    {what = "the upgrade asked about started from the upgrade dialog's refresh", state = forgeAskedAbout,
     trigger = function() host.reply(moreTime) end, callback = "OnOpenFamilyUpgradeDlg",
     nested = function() host.answer(52300, 1, 0) end},
    {what = "the friendship values asked for again as their window opens", state = friendsAskedFor,
     trigger = function() host.reply(msg.friendValues {entries = {{kind = 3, value = 160}}}) end,
     callback = "OnOpenFamilyFriendDlg", nested = function() lua_RequestFriendValues() end},
    {what = "a slot bought from the material totals' refresh", state = leading,
     trigger = function() host.reply(materialTotals) end, callback = "OnUpdateMaterialNum",
     nested = function() lua_AddOfficialSlot(1) end},
}

host.shutdown()
