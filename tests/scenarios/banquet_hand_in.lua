-- Materials and stuff handed in through the three ways (drop, right-click quick move,
-- number box), with the exact CommitItem bytes; refused drops; the exchange; the
-- kitchen, menu and stuff texts; a tooltip; the award previews.
local check = require "support.check"
local msg = require "kinhall.messages"

local requestSize = 15210
local commitItemSize = 67

local function sends(list)
    local bytes = {}
    for _, record in ipairs(check.only(list, "send")) do
        bytes[#bytes + 1] = record.bytes
    end
    return bytes
end

local function callbacks(list)
    local shown = {}
    for _, record in ipairs(check.only(list, "ui")) do
        shown[#shown + 1] = record.id .. (record.args ~= "" and ":" .. record.args or "")
    end
    return shown
end

-- A hand-in request under protocol 31: lead 100, context, channel 41, target, kind, count,
-- then the CommitItem entries {item id, source cell, count}.
local function handIn(target, context, kind, entries)
    local bytes = host.pack("u8 u32 u8 u8 u32 x2 u8", 100, context, 41, target, kind, #entries)
    for _, entry in ipairs(entries) do
        bytes = bytes .. host.pack("u8 u32 x8 u8 u8 u8 x1 u32 x46", 0, entry[1], 1, 0, entry[2], entry[3])
        assert(#bytes % commitItemSize == 14 % commitItemSize)
    end
    return bytes .. string.rep("\0", requestSize - #bytes)
end

host.player {id = 5001, name = "Host", level = 40}
host.request_value(4242)
host.cursor(300, 200)
host.start()
host.take()

-- Drop: a single material into cell 2 of bag 28 locks it whole.
host.item {bag = 1, cell = 3, id = 20200423, kind = 188, count = 1}
check.same(host.hook(16, 0, 1, 3, 0, 0, 28, 2), 0, "a placed drop answers 0")
check.same(host.bag(28), {[2] = {id = 20200423, count = 1, link = 3}}, "a proxy of the material")
check.same(host.item_value(1, 3, 4), 1, "the source locked")
check.same(callbacks(host.take()), {"294", "294"}, "the target cleared, then the proxy shown")

-- Refused drops: a locked source, a stuff item into the material bag, another bag kind.
check.same(host.hook(16, 0, 1, 3, 0, 0, 28, 5), 1, "a locked source is refused")
host.item {bag = 1, cell = 4, id = 5005, kind = 75, count = 1}
check.same(host.hook(16, 0, 1, 4, 0, 0, 28, 2), 0, "a stuff item in the material bag")
check.same(host.bag(28), {}, "the occupied target was cleared, nothing placed")
check.same(host.item_value(1, 3, 4), 0, "and its source unlocked")
check.same(host.hook(16, 0, 1, 4, 0, 0, 30, 0), 0, "another bag is not served")
host.take()

-- Right-click quick move: the whole stack into the first free cell of the shown window.
host.window("UI.gameui.dlgFamilyMaterial", true)
host.item {bag = 1, cell = 6, id = 20200425, kind = 188, count = 7}
check.same(host.hook(15, 0, 1, 6), 1, "the quick move is served")
check.same(host.bag(28), {[0] = {id = 20200425, count = 7, link = 6}}, "the whole stack")

-- Number box: a stack dropped opens it; the answer is checked again, then placed.
host.item {bag = 1, cell = 8, id = 20200424, kind = 188, count = 5}
host.take()
host.hook(16, 0, 1, 8, 0, 0, 28, 3)
check.same(callbacks(host.take()), {"294", "56:5, 5, 1, 8, 28, 3, 300, 200"}, "the number box opens")
check.same(host.hook(34, 0, 9, 1, 8, 28, 3), 1, "a count above the stack is refused")
check.same(host.bag(28)[3], nil, "nothing placed for it")
check.same(host.hook(34, 0, 2, 1, 8, 28, 3), 1, "two of five")
check.same(host.bag(28)[3], {id = 20200424, count = 2, link = 8}, "the chosen count")
check.same(host.item_value(1, 8, 4), 5, "the whole stack locked")
check.same(host.hook(34, 0, 1, 1, 8, 28, 4), 1, "the same source again")
check.same(host.bag(28)[4], nil, "a locked source is not placed twice")
check.same(host.bag(28)[3].count, 2, "and the first proxy stays")
host.take()

-- The number box's answer refreshes the bag once for an empty target cell; an occupied one
-- is cleared first, with a refresh of its own.
host.item {bag = 1, cell = 7, id = 5007, kind = 75, count = 5}
host.item {bag = 1, cell = 9, id = 5009, kind = 75, count = 5}
for _, case in ipairs {
    {source = 7, refreshes = {"309"}, what = "into an empty cell"},
    {source = 9, refreshes = {"309", "309"}, what = "over the proxy placed there"},
} do
    host.hook(34, 0, host.pack("i32 i32 i32 i32 i32", 2, 1, case.source, 79, 3))
    check.same(callbacks(host.take()), case.refreshes, "the number box answered " .. case.what)
    check.same(host.bag(79)[3], {id = case.source == 7 and 5007 or 5009, count = 2, link = case.source}, "placed " .. case.what)
end
check.same(host.item_value(1, 7, 4), 0, "the replaced proxy's source unlocked")
lua_Dinner_ClearAllStuffItem()
host.take()

-- The hand-in: the exact entries, with the request context.
lua_Material_CommitMaterial()
check.same(sends(host.take()), {handIn(41, 4242, 32, {{20200425, 6, 7}, {20200424, 8, 2}})}, "the material hand-in")

-- Right-click on a hand-in cell takes the proxy back and unlocks its source.
check.same(host.hook(15, 0, 28, 0), 1, "served")
check.same(host.item_value(1, 6, 4), 0, "unlocked")
lua_Material_ClearAllItem()
check.same(host.bag(28), {}, "emptied")
check.same(host.item_value(1, 8, 4), 0, "every source unlocked")
host.take()

-- Stuff through the stuff window: kind 76 moves when the host marks it ready.
host.window("UI.gameui.dlgFamilyMaterial", false)
host.window("UI.gameui.dlgFamilyDineStuff", true)
host.item {bag = 1, cell = 10, id = 6006, kind = 76, count = 3, state = 1}
host.hook(15, 0, 1, 10)
lua_Dinner_CommitStuffItem()
check.same(sends(host.take()), {handIn(36, 4242, 18, {{6006, 10, 3}})}, "the stuff hand-in")

-- The exchange: indexes 1 to 3 only, any count. An index however far out, or no number at
-- all, sends nothing either.
lua_Material_MaterialExchange(2, 3, 10)
lua_Material_MaterialExchange(0, 1, 10)
lua_Material_MaterialExchange(1, 4, 10)
for _, far in ipairs {-2 ^ 31, -1e300, 2 ^ 31, 1e300, 0 / 0} do
    lua_Material_MaterialExchange(far, 1, 1)
    lua_Material_MaterialExchange(1, far, 1)
end
local exchange = host.pack("u16 u8 u32 u32 u32", 22, 8, 20200425, 20200424, 10)
check.same(sends(host.take()), {exchange .. string.rep("\0", requestSize - #exchange)}, "one exchange")

-- The material award: factor by level, points capped by the points already credited.
host.table(43, 0, host.pack("i32 i32", 10, 2))
host.table(43, 1, host.pack("i32 i32", 50, 5))
local onePointFive = 0x3fc00000  -- the float32 bits of 1.5
host.table(42, 20200423, host.pack("u32 u32 u16", 20200423, onePointFive, 4))
host.item {bag = 1, cell = 12, id = 20200423, kind = 188, count = 3}
host.window("UI.gameui.dlgFamilyDineStuff", false)
host.window("UI.gameui.dlgFamilyMaterial", true)
host.hook(15, 0, 1, 12)
host.reply(msg.materialSum {materialPoints = 95})
check.same(lua_Material_GetAwardInfo(), {nSum = 9, nPoint = 5}, "1.5 x 2 x 3, 12 points capped at 5")

-- The number box's answer for a source gone, or of a kind the bag does not take.
check.same(host.hook(34, 0, 1, 1, 15, 28, 5), 1, "an empty source cell")
check.same(host.hook(34, 0, 1, 1, 4, 28, 5), 1, "a stuff item for the material bag")
check.same(host.bag(28)[5], nil, "nothing placed for either")

-- The stuff award: count capped by the awards already had, the third value in tenths.
host.table("FamilyDineStuffAward", 3, host.pack("u32 u32 u16 u16", 3, onePointFive, 1, 19))
host.item {bag = 1, cell = 14, id = 5003, kind = 75, award_key = 3, count = 1}
host.window("UI.gameui.dlgFamilyMaterial", false)
host.window("UI.gameui.dlgFamilyDineStuff", true)
lua_Dinner_ClearAllStuffItem()
host.hook(16, 0, 1, 14, 0, 0, 79, 0)
check.same(lua_Dinner_GetStuffAwardInfo(), {nSum = 3, nPoint = 1, nExtra = 1}, "1.5 x 2 x 1; 19 tenths")
host.reply(msg.dineInfo {stuffAwardCount = 2})
check.same(lua_Dinner_GetStuffAwardInfo().nPoint, 0, "two awards already had")
