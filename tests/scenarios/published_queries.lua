-- What the client's other modules ask the main, banquet and upgrade logics through their
-- published interfaces (include/FamilyQueries.h): each answer differs from its
-- neighbours', so an operation reached through the wrong slot shows.
local check = require "support.check"
local msg = require "kinhall.messages"
local upgrade = require "support.upgrade_records"

local me, other = 4242, 5151
local forge, library, hallPlace = 501, 601, 900

-- A family-info reply (operation 14) bringing the banquet time.
local function familyInfo(lead, hour, minute)
    return msg.familyInfo {hasFamily = 1, familyId = 77001, familyName = "Oakhall",
        dineTime = {lead = lead, hour = hour, minute = minute}, familyLevel = 3}
end

host.entity {id = hallPlace, kind = 7, name = "Gate", max_level = 1}
host.entity {id = library, kind = 8, name = "Library", max_level = 3}
host.entity {id = forge, kind = 8, name = "Forge", max_level = 5}
host.table("FamilyUpgradeItem", 1, upgrade.itemRow {level = 1, item = forge})
host.table("FamilyUpgradeItem", 2, upgrade.itemRow {level = 2, item = forge, requirements = {{101, 4}}})
host.table("FamilyUpgradeItem", 1, upgrade.itemRow {level = 1, item = library, category = 4})
host.player {id = me, name = "Me", level = 40}
host.start()

-- Outside a family.
check.same(host.ask("FamilyMainUILogic", "GetFamily"), true, "the main logic holds the family data module")
check.same({host.ask("FamilyMainUILogic", "GetMyMemberValue"), host.ask("FamilyMainUILogic", "GetMyTerritoryContribution")},
    {0, 0}, "no member values outside a family")
check.same({host.ask("FamilyDineUILogic", "GetDineTime")}, {0, 0, 0}, "no banquet time yet")
check.same(host.ask("FamilyUpgradeUILogic", "GetFamilyLevel"), 0, "no family level yet")

-- The family info first: it also carries the local member's list value, which the
-- family record then brings anew.
host.reply(familyInfo(2, 19, 30))
host.reply(msg.familyRecord {
    intakeMode = 1, familyId = 77001, leaderName = "Me", familyLevel = 3, notice = "Meet at dusk",
    members = {{memberId = other, name = "Other", column8 = 11, territoryContribution = 22},
        {memberId = me, name = "Me", position = 2, column8 = 250, territoryContribution = 77}}})
host.reply(msg.upgradeBlock {block = {hallState = 3,
    itemLevels = {entries = {{itemId = library, level = 1}, {itemId = forge, level = 3}}}}})
host.take()

check.same({host.ask("FamilyMainUILogic", "GetMyMemberValue"), host.ask("FamilyMainUILogic", "GetMyTerritoryContribution")},
    {250, 77}, "the local member's list value and territory contribution")
check.same(host.ask("FamilyMainUILogic", "PostNoticeToChat"), nil, "posting answers nothing")
local chat = check.only(host.take(), "chat")
check.same(#chat, 1, "one chat line")
check.same(chat[1].channel, 46, "in the family channel")
assert(chat[1].text:find("Meet at dusk", 1, true), "the line carries the notice: " .. chat[1].text)

check.same({host.ask("FamilyDineUILogic", "GetDineTime")}, {2, 19, 30}, "the banquet time as it came, lead byte and all")

check.same({host.ask("FamilyUpgradeUILogic", "GetUpgradeItem", 0, 0), host.ask("FamilyUpgradeUILogic", "GetUpgradeItem", 0, 1),
    host.ask("FamilyUpgradeUILogic", "GetUpgradeItem", 1, 0), host.ask("FamilyUpgradeUILogic", "GetUpgradeItem", 1, 1),
    host.ask("FamilyUpgradeUILogic", "GetUpgradeItem", 1, 2)}, {0, hallPlace, forge, library, 0},
    "the hall, the first place of kind 7, the category-2 forge before the category-4 library, none")
check.same(host.ask("FamilyUpgradeUILogic", "GetFamilyLevel"), 3, "the family level")
check.same({host.ask("FamilyUpgradeUILogic", "GetItemLevel", forge), host.ask("FamilyUpgradeUILogic", "GetItemLevel", 777)},
    {3, 0}, "the forge's stored level; none for an unknown item")
check.same(host.ask("FamilyUpgradeUILogic", "GetValidItemLevel", forge), 2, "a level-3 hall holds the forge at 2")

-- Asking is the host's own business, not a look-up of the library's.
local lookups = #host.lookups()
host.ask("FamilyUpgradeUILogic", "GetFamilyLevel")
check.same(#host.lookups(), lookups, "host.ask looks nothing up")

check.fails("has no operation GetFamilyLevel", host.ask, "FamilyDineUILogic", "GetFamilyLevel")
