-- The main window's script tables with a family: the info table's offices for a small and
-- a large family, the material stock, the progress of the hall upgrade and of the queue,
-- the selected member's table and the sample family.
local check = require "support.check"
local msg = require "kinhall.messages"

local me, ann, bob = 4242, 8589934609, 12884901921
local vacant, locked = "\191\213\200\177", "\206\180\191\170\198\244"  -- GBK
local levelMark = "\188\182"  -- GBK of the level's unit

host.player {id = me, name = "Me", level = 40}
host.start()

local function family(f)
    f.intakeMode, f.familyId, f.familyName, f.leaderName = 1, 777, "Kin", "Me"
    f.members = f.members or {
        {memberId = me, name = "Me", position = 2, online = 1, level = 40},
        {memberId = ann, name = "Ann", position = 3, level = 30, gender = 2, job = 2, column8 = 12},
        {memberId = bob, name = "Bob", position = 4, level = 20},
    }
    host.reply(msg.familyRecord(f))
    host.take()
end

local function offices(info)
    local found = {}
    for key, value in pairs(info) do
        if string.find(key, "^sz[%a]+%d+$") and not string.find(key, "^szUpgrade") then
            found[key] = value
        end
    end
    return found
end

-- Offices: a level-2 family has a sub-leader, one elder and four locked hall slots; a
-- level-5 family opens more, and an opened slot without holder is vacant.
family {familyLevel = 2}
check.same(offices(lua_GetFamilyInfo()), {
    szSubFamilyLeader0 = "Ann", szLeder0 = "Bob",
    szHaller0 = locked, szHaller1 = locked, szHaller2 = locked, szHaller3 = locked,
}, "the offices of a level-2 family")
family {familyLevel = 5}
local large = offices(lua_GetFamilyInfo())
check.same({large.szSubFamilyLeader0, large.szSubFamilyLeader1, large.szLeder0, large.szLeder3, large.szHaller7},
    {"Ann", locked, "Bob", locked, locked}, "the offices of a level-5 family")

-- Values, texts and materials; the agate of the stock is in both tables.
family {familyLevel = 3, notice = "Hi all", declaration = "We farm", applySetting = 1,
        materials = {{itemId = 20200424, amount = 10, second = 2, third = 3}, {itemId = 20201260, amount = 6000}}}
local info = lua_GetFamilyInfo()
check.same({info.nInfoValid, info.nHasFamily, info.szFamilyName, info.szLeaderName, info.nFamilyLevel, info.szNotice,
            info.szDeclaration, info.nMemberCount, info.nOnlineCount, info.nIsLeader, info.nMyPosition},
    {1, 1, "Kin", "Me", 3, "Hi all", "We farm", 3, 1, 1, 2}, "the family's values")
check.same({info.nMaterialB, info.nMaterialBValue3, info.nMaterialBValue2, info.nMaterialA, info.nAgateAmount},
    {10, 3, 2, 0, 6000}, "the stock: amount, third and second value; none for a material not held")
check.same({info.LastStar, info.VoteSum}, {"", 0}, "no family star without the star window's data")
check.same(lua_GetFamilyAgateInfo(), {nInfoValid = 1, nAgateAmount = 6000}, "the agate table")
check.same(lua_GetFamilyFlag(), {nApplySetting = 1}, "the application setting")

-- The hall: 30 minutes' upgrade, 900 seconds run: half done; its rows' shown values.
local function hallRow(minutes, shown)
    return host.pack("x194 i32 x49 i16", minutes, shown)
end
host.table("FamilyHallLevel", 3, hallRow(30, 11))
host.table("FamilyHallLevel", 4, hallRow(0, 12))
family {familyLevel = 3, upgradeState = 3, hallElapsedSeconds = 900}
info = lua_GetFamilyInfo()
check.same({info.nUpgradePercent1, info.nHallRowValue, info.nNextHallRowValue, info.nUpgradePercent2, info.szUpgrade2},
    {50, 11, 12, 0, ""}, "the hall upgrade half done")
check.same(info.szUpgradeTime1, "\210\209\211\195" .. "15\183\214\214\211/\185\178\208\232" .. "30\183\214\214\211",
    "the time text: 15 minutes run of 30")
family {familyLevel = 4, upgradeState = 3, hallElapsedSeconds = 900}
check.same({lua_GetFamilyInfo().nUpgradePercent1, lua_GetFamilyInfo().nNextHallRowValue}, {0, -1},
    "a hall step without duration is 0 done; no next row")

-- The queue: a building and a technology, named by their templates; the third entry is
-- past the two the record holds.
local function stepRow(level, item, category, minutes)
    return host.pack("i16 u16 x2 u8 x46 i32", level, item, category, minutes)
end
host.table("FamilyUpgradeItem", 1, stepRow(1, 501, 1, 10))
host.table("FamilyUpgradeItem", 2, stepRow(2, 502, 2, 100))
host.entity {id = 501, kind = 1, name = "Forge", max_level = 5}
host.entity {id = 502, kind = 2, name = "Lore", max_level = 5}
family {familyLevel = 3, queueCount = 5, queue = {
    {itemId = 501, targetLevel = 2, elapsedSeconds = 300},
    {itemId = 502, targetLevel = 3, elapsedSeconds = 1500},
}}
info = lua_GetFamilyInfo()
check.same({info.nUpgradePercent1, info.nUpgradePercent2}, {50, 25}, "the queue's percentages")
check.same(info.szUpgrade2, "3" .. levelMark .. " Lore  25%", "the technology's line")
assert(string.find(info.szUpgrade1, "Forge", 1, true), "the building's line names its template")

-- The selected member's table, and the empty one for a row past the members.
lua_SetSelectedMemberIndex(1)
local member = lua_GetSelectedMemberInfo()
check.same({member.nMemberValid, member.nIsMe, member.szMemberName, member.nMemberLevel, member.nColumn8,
            member.szMemberId, member.nOnline}, {1, 0, "Ann", 30, 12, tostring(ann), 0}, "Ann's table")
check.same(lua_GetSelectedMemberIndex(), 1, "Ann is still row 1")
lua_SetSelectedMemberIndex(3)
check.same(lua_GetSelectedMemberInfo(), {nMemberValid = 0}, "no member at row 3")
check.same(lua_GetSelectedMemberIndex(), 1, "the selected member is found again")

-- The sample family: seven member records, the fourth of them the local player's (at
-- position 5); the others have no id, so the merge keeps one of them.
lua_LoadSampleFamily()
info = lua_GetFamilyInfo()
check.same({info.szFamilyName, info.nMyPosition, info.nUpgradeState}, {"Samplehall", 5, 3}, "the sample family")
