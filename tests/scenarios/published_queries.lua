-- What the client's other modules ask the main, banquet and upgrade logics through their
-- published interfaces (include/FamilyQueries.h): each answer differs from its
-- neighbours', so an operation reached through the wrong slot shows.
local check = require "support.check"
local records = require "support.family_records"
local upgrade = require "support.upgrade_records"

local me, other = 4242, 5151
local forge, library, hallPlace = 501, 601, 900

-- The family record's member records leave the territory contribution (byte 132) to us.
local plainMember = records.member
function records.member(m)
    local bytes = plainMember(m)
    return bytes:sub(1, 132) .. host.pack("i32", m.territory or 0) .. bytes:sub(137)
end

-- A family-info reply (operation 14) bringing the banquet time.
local function familyInfo(lead, hour, minute)
    return host.pack("i16 u8", 0, 14) ..
        host.pack("u8 u64 s32 x6 u8 u8 u8 x201 x4 i8 x12 u8 x150", 1, 77001, "Oakhall", lead, hour, minute, 3, 0)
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
host.reply(records.reply(10, 1, records.family {id = 77001, leader = "Me", level = 3, notice = "Meet at dusk",
    members = {{id = other, name = "Other", column8 = 11, territory = 22},
        {id = me, name = "Me", position = 2, column8 = 250, territory = 77}}}))
host.reply(upgrade.message(2, upgrade.block {hall = 3, levels = {{library, 1}, {forge, 3}}}))
host.take()

check.same({host.ask("FamilyMainUILogic", "GetMyMemberValue"), host.ask("FamilyMainUILogic", "GetMyTerritoryContribution")},
    {250, 77}, "the local member's list value and territory contribution")
check.same(host.ask("FamilyMainUILogic", "PostNoticeToChat"), nil, "posting answers nothing")
local chat = records.only(host.take(), "chat")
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
