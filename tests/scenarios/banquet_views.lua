-- The kitchen, menu and stuff tables of the banquet window, its cells and a tooltip.
local check = require "support.check"
local msg = require "kinhall.messages"

host.player {id = 5001, name = "Host", level = 40}
host.start()

-- Two dishes: one the kitchen (level 0 without upgrades) can cook, one needing level 3.
host.table("FamilyDineRecipe", 11, host.pack("u32 u32 i8 u8 i32 u16 i32 u16 i32 u16", 11, 900, 0, 2, 5, 3, 6, 1, 0, 0))
host.table("FamilyDineRecipe", 12, host.pack("u32 u32 i8 u8 i32 u16 i32 u16 i32 u16", 12, 901, 3, 7, 0, 0, 0, 0, 0, 0))
host.item {bag = 2, cell = 0, id = 900, name = "Soup", colour = "/C05", description = string.rep("ab", 700)}
host.item {bag = 2, cell = 1, id = 901, name = "Roast"}
host.table("Item", 5, host.pack("u32 x24 s577 i8", 5, "Rice", 3))
host.table("Item", 6, host.pack("u32 x24 s577 i8", 6, "Salt", 9))

-- The banquet information: item 5 listed twice (4, then 7), item 6 once; kitchen values.
local kitchenValues = {}
for value = 1, 7 do
    kitchenValues[value] = {value = value * 10}
end
host.reply(msg.dineInfo {info = {stuff = {{itemId = 5, count = 4}, {itemId = 6, count = 2}, {itemId = 5, count = 7}},
    menuCount = 9, kitchenValues = kitchenValues}, stuffAwardCount = 1})
check.same(check.only(host.take(), "ui")[1].name, "OnUpdateFamilyDineDlgUI", "the information shown")

check.same(lua_Dinner_GetKitchenInfo(), {nMenuCount = 2, nStuffCount = 3, nValidKitchenLevel = 0, nValue1 = 10,
    nValue2 = 20, nValue3 = 30, nValue4 = 40, nValue5 = 50, nValue6 = 60, nValue7 = 70}, "the kitchen")

local soup = lua_Dinner_GetMenuInfo(0)
check.same({soup.nId, soup.szName, soup.nNeedValidKitchenLevel}, {11, "/C05Soup", 0}, "a dish in its own colour")
check.same({soup.nStuffId1, soup.nStuffNeed1, soup.nStuffHave1}, {5, 3, 7}, "the last entry of item 5 counts")
check.same({soup.nStuffId2, soup.nStuffNeed2, soup.nStuffHave2}, {6, 1, 2}, "item 6")
local roast = lua_Dinner_GetMenuInfo(1)
check.same(string.sub(roast.szName, 1, 4), "/C42", "a dish the kitchen cannot cook yet")
check.same(lua_Dinner_GetMenuInfo(2), {nId = 0, szName = "", szQuality = "", nStuffId1 = 0, nStuffNeed1 = 0,
    nStuffHave1 = 0, nStuffId2 = 0, nStuffNeed2 = 0, nStuffHave2 = 0, nStuffId3 = 0, nStuffNeed3 = 0,
    nStuffHave3 = 0}, "past the last row")
check.same(lua_Dinner_GetMenuInfo(-1).nNeedValidKitchenLevel, nil, "before the first row")

check.same(lua_Dinner_GetStuffItemInfo(0), {szName = "/C38Rice", nId = 5, nCount = 4}, "quality 3")
check.same(lua_Dinner_GetStuffItemInfo(1).szName, "/C00Salt", "quality 9 counts as 0")
check.same(lua_Dinner_GetStuffItemInfo(3), {szName = "", nId = 0, nCount = 0}, "past the list")

-- A tooltip of a dish cell: cut after 1,279 bytes, terminated.
local answer, record = host.hook(31, 0, host.pack("i32 i32 i32 i32", 1210, 0, 0, 900))
check.same(answer, 1, "the dish cells are served")
local text = string.sub(record, 29, 29 + 1280)
check.same({#string.match(text, "^[^%z]*"), string.byte(text, 1280)}, {1279, 0}, "the tooltip is cut")
check.same((host.hook(31, 0, host.pack("i32", 77))), 0, "another control")

-- Cell flags and drawing.
local _, flags = host.hook(10, 0, host.pack("i32", 79))
check.same({string.byte(flags, 25, 29)}, {0, 1, 1, 0, 1}, "a bag's cell flags")
check.same(host.hook(17, 1208, host.pack("x16 i32 i32 i32 i32", 1208, 0, 1, 11)), 1, "a menu cell")
check.same(check.only(host.take(), "item_draw"), {{kind = "item_draw", id = 900, mode = 0, control = 1208, cell = 0}},
    "the dish drawn")
host.hook(17, 1564, host.pack("x16 i32 i32 i32 i32", 1564, 3, 0, 900))
host.hook(17, 1564, host.pack("x16 i32 i32 i32 i32", 1564, 3, 0, 901))
host.hook(17, 1564, host.pack("x16 i32 i32 i32 i32", 1564, 6, 0, 901))
local drawn = {}
for _, record in ipairs(check.only(host.take(), "item_draw")) do
    drawn[#drawn + 1] = record.id
end
check.same(drawn, {900, 900}, "cell 3 keeps its first object; cell 6 is not drawn")
host.shutdown()
